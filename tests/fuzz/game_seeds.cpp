// Writes the seeds of the game's fuzzers, made from its own files and from what real players' clients send in a fight:
//
//   build/fuzz-game-seeds tests/fuzz/cases

#include <fmt/format.h>

#include <map>

#include "bake/bundle_writer.h"
#include "core/match/arena_manager.h"
#include "fuzz/live_match.h"
#include "fuzz/seeds.h"
#include "heroes/character.h"
#include "heroes/character_controller_m.h"
#include "platform/assets/bundle.h"
#include "platform/assets/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temp_folder.h"
#include "protocol/relay/wire_writer.h"
#include "support/folders.h"

namespace windup::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace protocol;

constexpr std::size_t kStepsPerSeed = 24;
constexpr float kFiring = 3;                // seconds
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

// What real players' clients send in a fight, as the intruder would say it again.
void WriteMatchSeeds(const fs::path& folder) {
  LiveMatch match;
  for (int player = 0; player < 2; ++player) {
    const Runtime::Scope scope(match.game[player].runtime);
    ArenaManager::instan->playerCharacter->characterController->UITouchFireDown();
  }
  match.Run(kFiring);
  for (std::size_t first = 0; first < match.heard.size(); first += kStepsPerSeed) {
    Bytes bytes;
    WireWriter writer(bytes);
    for (std::size_t i = first; i < std::min(first + kStepsPerSeed, match.heard.size()); ++i) writer(match.heard[i]);
    WriteSeed(folder, fmt::format("fight-{}", first / kStepsPerSeed), bytes);
  }
  const int hero = MakeViewId(1, 1);
  const std::vector<Step> orders = {request::Kick{1},
                                    request::LoadLevel{3},
                                    request::SetRoomAccess{false, false},
                                    request::SetRoomProperties{{{"GameMode", 1}}},
                                    request::Destroy{hero},
                                    request::Create{{MakeViewId(3, 1), NameHash("Heroes/Scout")}},
                                    ViewState{hero, {1, 2, 3}},
                                    Pause{10}};
  Bytes bytes;
  WireWriter writer(bytes);
  for (const Step& step : orders) writer(step);
  WriteSeed(folder, "orders", bytes);
}

void WriteGameSeeds(const fs::path& cases) {
  WritePreferencesSeeds(cases / "preferences_file");
  WriteBundleSeeds(cases / "asset_bundle");
  WriteMatchSeeds(cases / "live_match");
}

}  // namespace
}  // namespace windup::fuzz

int main(int argc, char** argv) { return windup::fuzz::WriteSeeds(argc, argv, windup::fuzz::WriteGameSeeds); }
