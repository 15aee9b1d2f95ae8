/*
 * Holds settings in a map that is filled from a JSON file once, on construction, and written back
 * by Save. Setters go through Write, which, like Delete, raises `changed` only on a real
 * difference, so Save costs nothing on quiet frames. A file that Load rejects is renamed before
 * anything can overwrite it.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/world/log.h"
#include "platform/world/page.h"
#include "protocol/atomic_file.h"

namespace windup {
namespace {

// Checked as a double, which holds every 32-bit int exactly, so that a number too large is
// rejected and not narrowed.
template <class T>
bool Fits(const nlohmann::json& number) {
  const double value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) || Load()) return;
  // Load may have stored some entries before it met a bad one.
  values.clear();
  MoveAside();
}

bool Preferences::Load() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  // With exceptions off, a syntax error gives a discarded value, which is not an object and so
  // fails the next check.
  const auto document = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && Fits<int>(value)) {
      // Integers and floats stay apart across a save, because a float of 1 is written as `1.0`.
      values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value)) {
      values[key] = value.get<float>();
    } else {
      return false;
    }
  }
  return true;
}

void Preferences::MoveAside() {
  std::error_code error;
  std::filesystem::path aside;
  int number = 0;
  do {
    // Takes the first free number, so that earlier damaged copies survive: `.damaged-1`, then
    // `.damaged-2`.
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (std::filesystem::exists(aside, error));

  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error("The preferences in {} are damaged, and changes will not be saved: {}", file.string(), error.message());
    // An empty path makes Save do nothing, which leaves the damaged file as it is.
    file.clear();
  } else {
    Log::Error("The preferences were damaged; they are kept as {}", aside.string());
  }
}

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; they would be written as null, and Load would then reject the
  // whole file.
  if (std::isfinite(value)) Write(key, value);
}

void Preferences::Write(std::string_view key, Value value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key), value);
  changed |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::Save() {
  if (!std::exchange(changed, false) || file.empty()) return;
  auto document = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& held) { document[entry.first] = held; }, entry.second);
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const std::error_code error = WriteAtomically(file, text)) {
    Log::Error("Cannot save the preferences to {}: {}", file.string(), error.message());
  } else {
    page::KeepWrittenFiles();
  }
}

}  // namespace windup
