/*
 * Plays the game as one drawn player, so that the other measurements can steer it and time its
 * frames. GoHome signs in and reaches the home screen, Load enters an offline match and
 * StartBattle begins the fighting, each building on the state that the one before left. Watch
 * draws and times each frame, while SkipUntil passes time cheaply by drawing rarely. Current<...>
 * and the instan pointers refer to this player through the scope that the constructor opens.
 */
#include "bench/viewer.h"

#include <algorithm>
#include <stdexcept>

#include "bench/machine.h"
#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "core/state/game_manager_all.h"
#include "frontend/login/login_manager.h"
#include "platform/ads/adverts.h"
#include "platform/render/offscreen.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "platform/ui/screen.h"
#include "platform/world/device.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"

namespace windup::bench {
namespace {

constexpr glm::ivec2 kScreenSize{1280, 720};
constexpr char kPlayerName[] = "Viewer";
constexpr float kLongestSkip = 240;  // seconds
constexpr float kSkipDrawInterval = 2;
constexpr int kShortCountdown = 4;  // seconds

// The caller's changes must be a JSON object; whatever they say of give_taunt is overwritten.
std::string WithoutGift(const std::string& titleChanges) {
  nlohmann::json changes = nlohmann::json::parse(titleChanges);
  changes["give_taunt"] = 0;
  return changes.dump();
}

}  // namespace

// The members are built in the order of their declaration, which matters here: the player comes
// out of the game, and the scope needs the player's runtime.
Viewer::Viewer(std::string titleChanges)
    : game({.titleChanges = WithoutGift(titleChanges), .frame = 1.f / kLeastFrameRate}),
      player(game.AddPlayer({.speakers = Speakers::OpenRecorder()})),
      scope(player.runtime) {
  // Asks for the current Device, so it has to wait until the scope is open.
  Offscreen::Get().WarmUp(Current<Device>().qualityLevel, kScreenSize);
}

void Viewer::GoHome() {
  const protocol::Session session = game.backend.AddPlayer(kPlayerName);
  // The day is the server's own, so the machine's date and time zone have no say in it.
  const int today = game.backend.Do(session, protocol::GetServerTimeCall{}).dayOfYear;
  game.backend.Do(session, protocol::SetUserDataCall{{{"day_last", std::to_string(today)}}});
  // Name, password and answers are stored before the player starts, so that they are in place when
  // the start-up scene runs.
  Current<Preferences>().SetString(LoginManager::USERNAME, kPlayerName);
  Current<Preferences>().SetInt(Adverts::kPrivacyAnswered, 1);
  Current<Preferences>().SetInt("character_use", kScout);
  Current<SecretStore>().Set(LoginManager::PASS, MemoryBackend::kPassword);

  player.Start();
  SkipUntil("the home screen", [] { return Current<Scenes>().ActiveIndex() == kHomeScene; });
  game.Run(1);
  Draw();
}

void Viewer::Load(int scene, HeroId hero) {
  GameManagerAll::instan->user.character_use = hero;
  GameManagerAll::instan->autoMatching = true;
  Current<Realtime>().SetOffline(true);
  // The waiting is done by watching one frame at a time, so the frames of the load are drawn as
  // well. The manager is checked before its character, since it may not exist yet.
  Current<Scenes>().Load(scene);
  while (!ArenaManager::instan || !ArenaManager::instan->playerCharacter) Watch(game.settings.frame);
}

void Viewer::StartBattle() {
  ArenaManager::instan->timeWaitBattle = kShortCountdown;
  SkipUntil("the battle", [] { return ArenaManager::instan->startedGame; });
}

FrameTally Viewer::Watch(float seconds) {
  FrameTally tally;
  // Rounding keeps a float error from costing a frame: 10 seconds at 36 frames a second are 360
  // steps. Less than half a frame gives none, and then PerSecond has no time to divide by.
  for (; tally.frames < std::lround(seconds / game.settings.frame); ++tally.frames) {
    const Stopwatch watch;
    game.Step();
    const FrameStats stats = Draw();
    tally.wall += watch.Wall();
    tally.processor += watch.Processor();
    tally.longest = std::max(tally.longest, watch.Wall());
    tally.longestOwnThread = std::max(tally.longestOwnThread, watch.OwnThread());
    // Each peak is kept by itself, so the most triangles and the most draw calls may belong to
    // different frames.
    tally.peak.triangles = std::max(tally.peak.triangles, stats.triangles);
    tally.peak.drawCalls = std::max(tally.peak.drawCalls, stats.drawCalls);
  }
  return tally;
}

void Viewer::SkipUntil(std::string_view what, const std::function<bool()>& condition) {
  // Each pass runs up to 2 seconds undrawn and then draws one frame. `waited` leaves out the
  // stretch just run, so the throw comes at 242, after 244 seconds of game time.
  for (float waited = 0; !game.RunUntil(condition, kSkipDrawInterval); waited += kSkipDrawInterval) {
    if (waited > kLongestSkip) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    Draw();
  }
}

bool Viewer::Tap(std::string_view button) {
  for (Object* root : World::Current().Roots()) {
    for (Button* candidate : root->GetAllInChildren<Button>()) {
      const Object& object = *candidate->object;
      // A button that is unusable or covered does not end the search, as another of the same name
      // may be exposed.
      if (object.name != button || !candidate->IsUsable() || !Current<Screen>().IsExposed(object)) continue;
      candidate->Tap();
      // Leaves both loops at once, since the tap may have changed the objects that they walk
      // through.
      return true;
    }
  }
  return false;
}

FrameStats Viewer::Draw() { return Offscreen::Get().Draw(player.runtime, kScreenSize); }

}  // namespace windup::bench
