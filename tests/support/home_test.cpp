/*
 * Takes simulated clients from a bare device to the home screen. AddDevice makes a client that is
 * held back, AddVisitor gives it an account and saved credentials, and Start sets it running and
 * makes it the current one. Launch also waits for the home scene. The hands of every visitor step
 * the whole game, so the other running clients move on too. At the end the number of logged errors
 * must equal `expectedErrors`.
 */
#include "support/home_test.h"

#include <nlohmann/json.hpp>

#include "core/scene_ids.h"
#include "frontend/login/login_manager.h"
#include "heroes/hero_id.h"
#include "platform/ads/adverts.h"
#include "platform/backend/backend_client.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "platform/world/scenes.h"
#include "support/shots.h"

namespace windup::test {
namespace {

std::string WithoutGift(const std::string& titleChanges) {
  nlohmann::json changes = {{"give_taunt", 0}};
  // The test's own changes win: a "give_taunt" of 1 in them replaces the 0 above.
  changes.update(nlohmann::json::parse(titleChanges));
  return changes.dump();
}

}  // namespace

HomeTest::HomeTest(const std::string& titleChanges, server::RelaySettings relay)
    : game({.titleChanges = WithoutGift(titleChanges), .relay = std::move(relay)}) {}

HomeTest::~HomeTest() { EXPECT_EQ(game.LoggedErrors(), expectedErrors); }

HomeTest::Visitor& HomeTest::AddDevice(ClientSetup setup) {
  Playground::Player& player = game.AddPlayer(std::move(setup));
  // Held until Start, so that the test can still prepare the device and the account.
  player.running = false;
  // The deque keeps references to earlier visitors valid when one is added at the end; a vector
  // could move them.
  visitors.push_back({player, player.runtime, Hands(player.runtime, [this] { game.Step(); })});
  return visitors.back();
}

HomeTest::Visitor& HomeTest::AddVisitor(const std::string& name) {
  Visitor& visitor = AddDevice();
  visitor.session = game.backend.AddPlayer(name);
  // The day is asked of the backend, so it agrees with the server's clock and not just this
  // machine's.
  const int today = game.backend.Do(visitor.session, protocol::GetServerTimeCall{}).dayOfYear;
  game.backend.Do(visitor.session, protocol::SetUserDataCall{{{"day_last", std::to_string(today)}}});

  Preferences& preferences = visitor.runtime.Get<Preferences>();
  preferences.SetString(LoginManager::USERNAME, name);
  preferences.SetInt(Adverts::kPrivacyAnswered, 1);
  preferences.SetInt("character_use", kScout);
  visitor.runtime.Get<SecretStore>().Set(LoginManager::PASS, MemoryBackend::kPassword);
  return visitor;
}

void HomeTest::Start(Visitor& visitor) {
  visitor.player.running = true;
  visitor.player.Start();
  As(visitor);
}

void HomeTest::Launch(Visitor& visitor) {
  Start(visitor);
  if (!RunUntilHome(visitor)) throw std::runtime_error("the home scene did not open");
}

HomeTest::Visitor& HomeTest::Arrive(const std::string& name) {
  Visitor& visitor = AddVisitor(name);
  Launch(visitor);
  return visitor;
}

bool HomeTest::RunUntilHome(Visitor& visitor, float longest) {
  // On a timeout this returns at once; the extra half second below, for the screen to settle, is
  // run only on success.
  if (!game.RunUntil([&] { return visitor.runtime.Get<Scenes>().ActiveIndex() == kHomeScene; }, longest)) return false;
  game.Run(0.5f);
  return true;
}

void HomeTest::As(Visitor& visitor) {
  scope.reset();
  scope.emplace(visitor.runtime);
}

void HomeTest::SaveShots(Visitor& visitor, const std::string& name) {
  SaveShot(visitor.runtime, name + "_wide", {1680, 720});
  SaveShot(visitor.runtime, name + "_tall", {1024, 768});
  // Comes last because a shot resizes the screen: the client is left at the default size.
  SaveShot(visitor.runtime, name);
}

}  // namespace windup::test
