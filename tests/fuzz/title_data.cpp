// Title data as the backend is given it and as a client receives it: the input is a JSON object whose keys replace
// those of the built-in title data. What the backend refuses, it must refuse with a clear error; what it accepts, the
// game must read without a fault; and whatever it is sent, the game must not break.

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/state/game_manager_all.h"
#include "fuzz/fuzz_runtime.h"
#include "platform/world/engine.h"
#include "server/backend/game_data.h"

namespace windup::fuzz {
namespace {

constexpr float kFrame = 0.02f;

void ReadInGame(const protocol::TextMap& data, bool mustRead) {
  Runtime& runtime = QuietRuntime();
  const Runtime::Scope scope(runtime);
  const int errors = runtime.log.ErrorCount();
  Object& holder = NewObject("state");
  holder.Add<GameManagerAll>().ReadTitleData(data);
  if (mustRead && runtime.log.ErrorCount() != errors) std::abort();
  Destroy(holder);
  runtime.Step(kFrame);
}

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup;
  const std::string_view changes(reinterpret_cast<const char*>(data), size);
  try {
    const server::GameData checked(changes);
    fuzz::ReadInGame(checked.TitleData(), true);
  } catch (const server::GameDataError&) {
  }

  // A client takes what it is sent at its word, so it must also survive what no sound backend sends.
  const auto document = nlohmann::json::parse(changes, nullptr, false);
  if (!document.is_object()) return 0;
  protocol::TextMap raw;
  for (const auto& [key, value] : document.items())
    raw[key] = value.is_string() ? value.get<std::string>() : value.dump();
  fuzz::ReadInGame(raw, false);
  return 0;
}
