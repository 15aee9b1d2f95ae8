/*
 * Signs a new account in and, for an offline plan, loads the match's scene. Prepare is one routine
 * that sends requests and waits for the backend to fall idle before it uses their results. It
 * needs GameManagerAll and the backend client to exist already.
 */
#include "app/quick_match.h"

#include "core/state/game_manager_all.h"
#include "platform/backend/backend_client.h"
#include "platform/realtime/realtime.h"
#include "platform/world/scenes.h"
#include "protocol/secrets.h"

namespace windup {
namespace {

constexpr int kPasswordBytes = 12;

void ReportFailure(const protocol::BackendError& error) { Log::Error("Cannot prepare the match: {}", error.Report()); }

}  // namespace

Routine QuickMatch::Prepare() {
  GameManagerAll& state = *GameManagerAll::instan;
  BackendClient& backend = Current<BackendClient>();
  state.user.username = plan.name;
  state.user.character_use = plan.hero;
  state.autoMatching = plan.bots;

  const auto keepID = [&state](const std::string& playerID) { state.user.userID = playerID; };
  backend.Register(this, plan.name, protocol::RandomHex(kPasswordBytes), plan.name, keepID, ReportFailure);
  // The account must be registered before its data is asked for.
  co_await Until([&backend] { return backend.IsIdle(); });

  // These requests go out without a pause between them, and the one wait below covers them all.
  backend.GetTitleData(
      this, [&state](const protocol::TextMap& data) { state.ReadTitleData(data); }, ReportFailure);
  state.GetCatalogs();
  state.GetUserInventory();
  co_await Until([&backend] { return backend.IsIdle(); });
  signedIn = true;

  if (!plan.offline) co_return;
  // Set before the scene loads, so that its objects start out offline.
  Current<Realtime>().SetOffline(true);
  Current<Scenes>().Load(plan.scene);
}

}  // namespace windup
