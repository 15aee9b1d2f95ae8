#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protocol/relay/wire.h"

namespace windup::protocol {

// The named values of a room or a player: `Properties{{"GameMode", 2}, {"Region", "eu"}}`.
class Properties {
 public:
  static constexpr std::size_t kMaxEntries = 16;
  static constexpr std::size_t kMaxText = 64;  // bytes of a key or a text value

  struct Text {
    Text() = default;
    Text(std::string text) : text(std::move(text)) {}
    Text(const char* text) : text(text) {}
    void Fields(auto& wire) { wire(AtMost(kMaxText, text)); }

    std::string text;
  };

  struct Entry {
    void Fields(auto& wire) { wire(AtMost(kMaxText, key), value); }

    std::string key;
    std::variant<bool, int, Text> value;
  };

  Properties() = default;
  Properties(std::initializer_list<Entry> entries) : entries(entries) {}

  // Each gives nothing when the key is missing or holds another type.
  std::optional<bool> Bool(std::string_view key) const;
  std::optional<int> Int(std::string_view key) const;
  std::optional<std::string> String(std::string_view key) const;

  // Takes over the changed values; changes nothing and fails if that would make too many.
  bool Merge(const Properties& changes);

  void Fields(auto& wire) { wire(AtMost(kMaxEntries, entries)); }

 private:
  template <class T>
  std::optional<T> Find(std::string_view key) const;

  std::vector<Entry> entries;
};

}  // namespace windup::protocol
