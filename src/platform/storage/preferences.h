#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/world/system.h"

namespace windup {

// Small settings that stay on this device. Changes are written at the end of the frame, atomically. A key that is
// missing, or holds another type, gives the fallback.
class Preferences : public System {
 public:
  // Kept in memory only.
  Preferences() = default;
  // A damaged file gives the defaults and is moved aside.
  explicit Preferences(std::filesystem::path file);
  ~Preferences() override { Save(); }

  bool Has(std::string_view key) const { return values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const { return Read(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Read(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const { return Read(key, fallback); }

  void SetInt(std::string_view key, int value) { Write(key, value); }
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
  void Delete(std::string_view key);

  void Save();
  void Send() override { Save(); }

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Read(std::string_view key, const T& fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Write(std::string_view key, Value value);
  bool Load();
  void MoveAside();

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
};

}  // namespace windup
