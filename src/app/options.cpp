/*
 * Turns the command line into Options and picks the folder that a profile lives in. Parse starts
 * from the defaults, Declare ties each option to a handler that writes into the same Options, and
 * the library calls those handlers while parsing. Values are read strictly, and a bad one throws
 * std::invalid_argument with a message that names the option.
 */
#include "app/options.h"

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "core/scene_ids.h"

namespace windup {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};
constexpr glm::ivec2 kLargestSize{7680, 4320};

std::filesystem::path DefaultDataFolder() {
  // An empty variable counts as unset. With HOME at /home/me the result is then
  // /home/me/.local/share/windup, and without HOME it lies below the current folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "windup";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/windup";
}

// The whole text must be the number: "12x", " 5", "+5", an empty text and a value too large for
// the type all give nothing. A minus sign is accepted for signed types alone.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // A half that is missing or unreadable becomes 0, which is below the smallest size and so
  // refused. "1280x720" gives 1280 and 720, while "1280" gives 1280 and 0.
  const glm::ivec2 size(WholeNumber<int>(text.substr(0, cross)).value_or(0),
                        cross == text.npos ? 0 : WholeNumber<int>(text.substr(cross + 1)).value_or(0));
  // Clamping leaves a size unchanged only if both sides are in range: 100x720 would become
  // 320x720, so it is refused.
  if (size == glm::clamp(size, kSmallestSize, kLargestSize)) return size;
  throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT from {}x{} to {}x{}, not '{}'", kSmallestSize.x,
                                          kSmallestSize.y, kLargestSize.x, kLargestSize.y, text));
}

std::uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = WholeNumber<std::uint64_t>(text)) return *seed;
  throw std::invalid_argument(fmt::format("--seed takes a whole number, not '{}'", text));
}

void Declare(CLI::App& app, Options& options) {
  // Handlers take the raw text so that the parsers here word the complaint. They run after Declare
  // has returned, so `options` must live until parsing is over.
  const auto add = [&](const char* name, const char* value, const char* help, auto&& take) {
    return app.add_option_function<std::string>(name, take, help)->option_text(value);
  };
  add("--data-dir", "DIR", "Preferences and local accounts (default: the XDG data folder)",
      [&](const std::string& text) { options.dataFolder = text; });
  add("--size", "WxH", "The window's size in pixels", [&](const std::string& text) { options.size = ParseSize(text); });
  app.add_flag("--touch", options.touch, "The phone's controls (automatic on a touch screen)");
  add("--server", "ADDRESS", "Play on that server instead of on this machine alone",
      [&](const std::string& text) { options.server = protocol::ServerAddress::Parse(text); });
  auto* match = add("--match", "SCENE", "Go straight into an offline match: 0 to 8 against bots, or impostor alone",
                    [&](const std::string& text) { options.match = ParseMatchScene(text); });
  // Without --match this option is an error.
  add("--hero", "NAME", "The hero to play in that match", [&](const std::string& text) {
    options.hero = ParseHero(text);
  })->needs(match);
  add("--seed", "N", "Of the game's random numbers", [&](const std::string& text) { options.seed = ParseSeed(text); });
  app.add_flag("--developer", options.developer,
               "Test keys, the whole log, frame statistics and commands on standard input");
}

}  // namespace

int ParseMatchScene(std::string_view text) {
  if (text == "impostor") return kImpostorScene;
  // Text that is no number becomes -1 and fails the range test below. A slot of 3 gives the third
  // scene after kFirstMatchScene.
  const int slot = WholeNumber<int>(text).value_or(-1);
  if (slot >= 0 && slot < kMapSlotCount) return kFirstMatchScene + slot;
  throw std::invalid_argument(fmt::format("--match takes 0 to {} or impostor, not '{}'", kMapSlotCount - 1, text));
}

HeroId ParseHero(std::string_view text) {
  if (const auto hero = HeroNamed(text)) return *hero;
  throw std::invalid_argument(fmt::format("--hero takes one of {}, not '{}'", fmt::join(kHeroNamesById, ", "), text));
}

Options Options::Parse(int argc, const char* const* argv) {
  Options options{.dataFolder = DefaultDataFolder()};
  CLI::App app("Windup: wind-up toys fight over an empty house.", "windup");
  Declare(app, options);
  try {
    // The help request is itself a kind of ParseError, so it must be caught first. The
    // std::invalid_argument of our own parsers is neither, and passes through with its message
    // unchanged.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    options.help = app.help();
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(fmt::format("{} (try --help)", error.what()));
  }
  return options;
}

std::filesystem::path Options::ProfileFolder() const {
  if (!server) return dataFolder;
  // The kind of trust is part of the name, so the same host and port under another pinned key get
  // another folder. A secure server without a pinned key, on port 7000, ends in "_7000_certified".
  const std::string trust = !server->secure ? "plain" : server->pinnedKey.empty() ? "certified" : server->pinnedKey;
  return dataFolder / "servers" / fmt::format("{}_{}_{}", server->host, server->port, trust);
}

}  // namespace windup
