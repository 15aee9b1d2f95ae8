// Writes the seeds of the game's fuzzers, made from its own files and from what real players' clients send in a fight
// (hits, a kill and a respawn, a taunt, a heal, a sentry, and the master's calls of every mode):
//
//   build/fuzz-game-seeds tests/fuzz/cases

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

#include "bake/bundle_writer.h"
#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "fuzz/live_match.h"
#include "fuzz/seeds.h"
#include "heroes/hero.h"
#include "platform/assets/bundle.h"
#include "platform/assets/files.h"
#include "platform/realtime/realtime.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temp_folder.h"
#include "protocol/relay/wire_writer.h"
#include "support/folders.h"
#include "support/hands.h"
#include "support/match_test.h"

namespace windup::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace protocol;

constexpr std::size_t kStepsPerSeed = 24;
constexpr int kEngineerPlayer = 0;  // as the live match seats them
constexpr int kMedicPlayer = 1;
constexpr std::uint8_t kTaunt = 2;
constexpr std::uint8_t kBeam = 0;  // the medic's weapons
constexpr std::uint8_t kGun = 1;
constexpr float kFightDistance = 14;  // metres
constexpr float kSentryDistance = 5;
constexpr float kEyeHeight = 1.8f;
constexpr int kWaitTime = 30;      // seconds
constexpr float kShowTime = 0.5f;  // seconds
constexpr float kLongestFight = 40;
constexpr float kLongestWait = 20;
constexpr std::size_t kMaxSeedFile = 8192;  // bytes; the larger a seed, the slower the fuzzer

void WritePreferencesSeeds(const fs::path& folder) {
  const TempFolder scratch;
  {
    Preferences preferences(scratch / "preferences.json");
    preferences.SetInt("volume", 7);
    preferences.SetFloat("sensitivity", 0.75f);
    preferences.SetString("name", "Annie");
  }
  WriteSeed(folder, "saved", ReadFile(scratch / "preferences.json"));
}

// Small bundles of the game's own files, one of each kind.
void WriteBundleSeeds(const fs::path& folder) {
  const TempFolder scratch;
  for (const auto& entry : fs::directory_iterator(test::BuildFolder() / "streaming")) {
    const Bundle bundle(entry.path());
    std::map<std::string, std::string> smallest;  // by extension
    for (const std::string& name : bundle.FileNames()) {
      std::string bytes = bundle.Read(name);
      if (bytes.size() > kMaxSeedFile) continue;
      std::string& kept = smallest[fs::path(name).extension()];
      if (kept.empty() || bytes.size() < kept.size()) kept = name + '\n' + bytes;
    }
    if (smallest.empty()) continue;
    std::map<std::string, std::string_view> files;
    for (const auto& [extension, kept] : smallest) {
      const std::size_t split = kept.find('\n');
      files[kept.substr(0, split)] = std::string_view(kept).substr(split + 1);
    }
    bake::WriteBundle(scratch / "bundle", files, "seed");
    WriteSeed(folder, entry.path().filename(), ReadFile(scratch / "bundle"));
  }
}

// Acts as that player, on its own hero.
template <class Act>
void As(Playground& game, int player, Act act) {
  const Runtime::Scope scope(game[player].runtime);
  act(*ArenaManager::instan->playerCharacter);
}

bool AnyHeroDown(Playground& game) {
  bool down = false;
  for (int player = 0; player < 2; ++player) As(game, player, [&](const Character& hero) { down |= hero.death; });
  return down;
}

// A taunt, the medic's beam on a target, and weapons switched back and forth.
void Show(LiveMatch& match) {
  As(match.game, kEngineerPlayer, [](Character& hero) { hero.characterController->Dance(kTaunt); });
  As(match.game, kMedicPlayer, [](Character& hero) {
    hero.characterController->SwitchWeapon(kBeam);
    hero.characterController->UITouchFireDown();
    hero.characterRPC_Functions->SendBeamTarget(kEngineerPlayer);
  });
  match.Run(kShowTime);
  As(match.game, kEngineerPlayer, [](Character& hero) { hero.characterController->CancelDance(); });
  As(match.game, kMedicPlayer, [](Character& hero) {
    hero.characterController->UITouchFireUp();
    hero.characterController->SwitchWeapon(kGun);
  });
  match.Run(kShowTime);
}

// A sentry, through the build menu, between the engineer and the medic.
void BuildSentry(LiveMatch& match) {
  Vec3 engineer, medic;
  As(match.game, kEngineerPlayer, [&](Character& hero) { engineer = hero.object->Position(); });
  As(match.game, kMedicPlayer, [&](Character& hero) { medic = hero.object->Position(); });
  test::AimAt(match.game, kEngineerPlayer,
              engineer + Normalized(medic - engineer) * kSentryDistance + kUp * kEyeHeight);
  test::Hands hands(match.game[kEngineerPlayer].runtime, [&] { match.Run(match.game.settings.frame); });
  As(match.game, kEngineerPlayer, [](Character& hero) { hero.characterController->Ultimate(); });
  match.Run(kShowTime);
  hands.Tap("BuildMenu/Sentry");
  match.Run(kShowTime);
  hands.Tap("BuildMenu/Build");
  test::AimAt(match.game, kEngineerPlayer, medic + kUp * kEyeHeight);
  match.Run(kShowTime);
}

// Both fire until a hero dies, and wait for it to come back.
void FightToTheDeath(LiveMatch& match) {
  for (int player = 0; player < 2; ++player) {
    As(match.game, player, [](Character& hero) { hero.characterController->UITouchFireDown(); });
  }
  if (!match.RunUntil([&] { return AnyHeroDown(match.game); }, kLongestFight)) throw std::runtime_error("nobody died");
  for (int player = 0; player < 2; ++player) {
    As(match.game, player, [](Character& hero) { hero.characterController->UITouchFireUp(); });
  }
  if (!match.RunUntil([&] { return !AnyHeroDown(match.game); }, kLongestWait))
    throw std::runtime_error("nobody came back");
  match.Run(kShowTime);
}

// The master's calls of every mode, the ones that end the match last.
void CallEveryMode(LiveMatch& match) {
  for (std::size_t player = 0; player < match.game.PlayerCount(); ++player) {
    const Runtime::Scope scope(match.game[player].runtime);
    if (!Current<Realtime>().IsMaster()) continue;
    ArenaRPC_Functions& arena = *ArenaRPC_Functions::instance;
    arena.SyncWaitTimer(kWaitTime);
    arena.SendPlayAudio(0);
    arena.SendSetVali(kRedTeam, FlagState::Carried);
    arena.SendOnAValiDone(kBlueTeam);
    arena.SendSetTime(kRedTeam, kWaitTime);
    arena.SendInitEmptyPoint();
    arena.SendDeployPayload();
    arena.SendStartTimeLine();
    arena.SendSetSatrtBoom(true);
    arena.SendSetSpawnBot(true);
    arena.SendStartTank();
    arena.SendTankGo();
    arena.SendKothEndGame();
    arena.SendEndGame();
  }
  match.Run(kShowTime);
}

Bytes WireBytes(std::span<const Step> steps) {
  Bytes bytes;
  WireWriter writer(bytes);
  for (const Step& step : steps) writer(step);
  return bytes;
}

// So many steps to a seed.
void WriteSteps(const fs::path& folder, const std::string& name, std::span<const Step> steps) {
  for (std::size_t first = 0; first < steps.size(); first += kStepsPerSeed) {
    const std::size_t count = std::min(kStepsPerSeed, steps.size() - first);
    WriteSeed(folder, fmt::format("{}-{}", name, first / kStepsPerSeed), WireBytes(steps.subspan(first, count)));
  }
}

// What real players' clients send in a fight, as the intruder would say it again: the first of each call to each
// view, so that forging one is a step away, and the first of the streams.
void WriteFightSeeds(const fs::path& folder) {
  LiveMatch match;
  test::FaceOff(match.game, kEngineerPlayer, kMedicPlayer, kFightDistance);
  Show(match);
  BuildSentry(match);
  FightToTheDeath(match);
  CallEveryMode(match);

  std::vector<Step> calls, streams;
  std::set<std::pair<int, int>> seen;  // view and call
  for (const Step& step : match.heard) {
    if (const auto* call = std::get_if<request::Call>(&step)) {
      if (seen.emplace(call->body.view, call->body.id).second) calls.push_back(step);
    } else if (streams.size() < kStepsPerSeed) {
      streams.push_back(step);
    }
  }
  WriteSteps(folder, "calls", calls);
  WriteSteps(folder, "streams", streams);
}

void WriteOrderSeeds(const fs::path& folder) {
  const int hero = MakeViewId(1, 1);
  const std::vector<Step> orders = {request::Kick{1},
                                    request::LoadLevel{3},
                                    request::SetRoomAccess{false, false},
                                    request::SetRoomProperties{{{"GameMode", 1}}},
                                    request::Destroy{hero},
                                    request::Create{{MakeViewId(3, 1), NameHash("Heroes/Scout")}},
                                    ViewState{hero, {1, 2, 3}},
                                    Pause{10}};
  WriteSeed(folder, "orders", WireBytes(orders));
}

void WriteGameSeeds(const fs::path& cases) {
  WritePreferencesSeeds(cases / "preferences_file");
  WriteBundleSeeds(cases / "asset_bundle");
  WriteFightSeeds(cases / "live_match");
  WriteOrderSeeds(cases / "live_match");
}

}  // namespace
}  // namespace windup::fuzz

int main(int argc, char** argv) { return windup::fuzz::WriteSeeds(argc, argv, windup::fuzz::WriteGameSeeds); }
