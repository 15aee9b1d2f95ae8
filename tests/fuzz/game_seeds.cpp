// Writes the seeds of the game's fuzzers, made from its own files and from what real players' clients send in a fight
// (hits, a kill and a respawn, a taunt, a jump, a heal, a cloak, a sentry upgraded until it fires rockets, the flag and
// the bomb on a hero, and the master's calls of every mode), and the dictionaries of those fuzzers:
//
//   build/fuzz-game-seeds tests/fuzz/cases

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

#include "bake/bundle_writer.h"
#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "core/net/character_rpc_functions.h"
#include "fuzz/live_match.h"
#include "fuzz/seeds.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/classes/engineer_controller.h"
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
constexpr float kLongestBuild = 10;
constexpr float kLongestRocketWait = 20;
constexpr std::size_t kMaxSeedFile = 8192;  // bytes; the larger a seed, the slower the fuzzer

void WritePreferencesSeeds(const fs::path& folder) {
  const TempFolder scratch;
  {
    Preferences preferences(scratch / "preferences.json");
    preferences.SetInt("volume", 7);
    preferences.SetFloat("sensitivity", 0.75f);
    preferences.SetString("name", "Annie");
  }
  const std::string saved = ReadFile(scratch / "preferences.json");
  WriteSeed(folder, "saved", saved);
  Dictionary words;
  words.AddJson(nlohmann::json::parse(saved));
  words.Write(folder.string() + ".dict");
}

// Small bundles of the game's own files, one of each kind; the dictionary has the names of all, and how each kind
// begins.
void WriteBundleSeeds(const fs::path& folder) {
  constexpr std::size_t kMagicBytes = 4;
  const TempFolder scratch;
  Dictionary words;
  for (const char* zipRecord : {"PK\x03\x04", "PK\x01\x02", "PK\x05\x06"}) words.Add(zipRecord);
  for (const auto& entry : fs::directory_iterator(test::BuildFolder() / "streaming")) {
    const Bundle bundle(entry.path());
    std::map<std::string, std::string> smallest;  // by extension
    for (const std::string& name : bundle.FileNames()) {
      std::string bytes = bundle.Read(name);
      words.Add(name);
      words.Add(std::string_view(bytes).substr(0, kMagicBytes));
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
  words.Write(folder.string() + ".dict");
}

// Acts as that player, on its own hero.
template <class Act>
void As(Playground& game, int player, Act act) {
  const Runtime::Scope scope(game[player].runtime);
  act(*ArenaManager::instan->playerCharacter);
}

bool AnyHeroDown(Playground& game) {
  bool down = false;
  for (int player = 0; player < kPlayers; ++player) {
    As(game, player, [&](const Character& hero) { down |= hero.death; });
  }
  return down;
}

// Whether the intruder has heard that call, by its name.
bool Heard(const LiveMatch& match, const char* name) {
  const std::uint16_t id = RemoteCall<>{name, To::Others, From::Owner}.id;
  return std::ranges::any_of(match.heard, [&](const Step& step) {
    const auto* call = std::get_if<request::Call>(&step);
    return call && call->body.id == id;
  });
}

// A taunt, a jump, the medic's beam on a target, the spy's cloak, and weapons switched back and forth.
void Show(LiveMatch& match) {
  As(match.game, kEngineerPlayer, [](Character& hero) { hero.characterController->Dance(kTaunt); });
  As(match.game, kSpyPlayer, [](Character& hero) {
    hero.characterMovement->Jump();
    hero.characterController->Ultimate();
  });
  As(match.game, kMedicPlayer, [](Character& hero) {
    hero.characterController->SwitchWeapon(kBeam);
    hero.characterController->UITouchFireDown();
    hero.characterRPC_Functions->SendBeamTarget(kEngineerPlayer);
  });
  match.Run(kShowTime);
  As(match.game, kEngineerPlayer, [](Character& hero) { hero.characterController->CancelDance(); });
  As(match.game, kSpyPlayer, [](Character& hero) { hero.characterController->FinishUltimate(); });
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

// The engineer raises the sentry to its last stage, and it fires a rocket at the medic, who is kept alive meanwhile.
void UpgradeSentry(LiveMatch& match) {
  Runtime& engineer = match.game[kEngineerPlayer].runtime;
  const auto sentry = [&] {
    const Runtime::Scope scope(engineer);
    return ArenaManager::instan->playerCharacter->object->Get<EngineerController>()->sentry;
  }();
  const auto reaches = [&](auto condition) {
    const auto met = [&] {
      const Runtime::Scope scope(engineer);
      return condition(*sentry);
    };
    return match.RunUntil(met, kLongestBuild);
  };
  for (int level = 0; level < StagedBuilding::kTopLevel; ++level) {
    if (!reaches([](const SentryController& built) { return built.CanUpgrade(); }))
      throw std::runtime_error("the sentry was never ready");
    const Runtime::Scope scope(engineer);
    sentry->Upgrade();
  }
  if (!reaches([](const SentryController& built) { return built.stage == SentryController::kRocketStage; }))
    throw std::runtime_error("the sentry never reached its last stage");
  const auto fired = [&] {
    As(match.game, kMedicPlayer, [](Character& hero) {
      hero.healthController->currentHealth = static_cast<float>(hero.healthController->maxHealth);
    });
    return Heard(match, "RPC_FireRocket");
  };
  if (!match.RunUntil(fired, kLongestRocketWait)) throw std::runtime_error("the sentry fired no rocket");
}

// What heroes send of the flag and the bomb.
void CarryObjectives(LiveMatch& match) {
  As(match.game, kEngineerPlayer, [](Character& hero) {
    hero.characterRPC_Functions->SendValiBackHome();
    hero.characterRPC_Functions->SendDeployGame();
    hero.characterRPC_Functions->SendDeployBoomEndGame();
  });
  match.Run(kShowTime);
}

// Both fire until a hero dies, and wait for it to come back.
void FightToTheDeath(LiveMatch& match) {
  for (const int player : {kEngineerPlayer, kMedicPlayer}) {
    As(match.game, player, [](Character& hero) { hero.characterController->UITouchFireDown(); });
  }
  if (!match.RunUntil([&] { return AnyHeroDown(match.game); }, kLongestFight)) throw std::runtime_error("nobody died");
  for (const int player : {kEngineerPlayer, kMedicPlayer}) {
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
  UpgradeSentry(match);
  FightToTheDeath(match);
  CarryObjectives(match);
  CallEveryMode(match);
  for (const char* name : {"RPC_JumpAnimator", "RPC_SpyUltimate", "RPC_Upgrade", "RPC_ValiBackHome", "RPC_DeployBoom",
                           "RPC_DeployBoomEndGame", "RPC_Death", "RPC_Respawn"}) {
    if (!Heard(match, name)) throw std::runtime_error(fmt::format("nobody sent {}", name));
  }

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

  // Each call and stream as it begins, without its arguments, and a change of each property.
  Dictionary words;
  for (const Step& step : calls) {
    request::Call call = std::get<request::Call>(step);
    call.body.arguments.clear();
    words.Add(WireBytes(std::array{Step(call)}));
  }
  for (const Step& step : streams) words.Add(WireBytes(std::array{Step(ViewState{std::get<ViewState>(step).view})}));
  for (const char* key : kPropertyKeys) {
    words.Add(WireBytes(std::array{Step(request::SetPlayerProperties{{{key, 1}}})}));
    words.Add(WireBytes(std::array{Step(request::SetRoomProperties{{{key, 1}}})}));
  }
  words.Write(folder.string() + ".dict");
}

void WriteOrderSeeds(const fs::path& folder) {
  const int hero = MakeViewId(1, 1);
  const std::vector<Step> orders = {request::Kick{1},
                                    request::LoadLevel{3},
                                    request::SetRoomAccess{false, false},
                                    request::SetRoomProperties{{{property::kGameMode, 1}}},
                                    request::Destroy{hero},
                                    request::Create{{MakeViewId(kIntruderActor, 1), NameHash("Heroes/Scout")}},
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
