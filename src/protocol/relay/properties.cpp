/*
 * Looks values up by key and type with a linear search over a short list, and merges changes into
 * a copy that replaces the list only if it fits.
 */
#include "protocol/relay/properties.h"

#include <algorithm>

namespace windup::protocol {

template <class T>
std::optional<T> Properties::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries, key, &Entry::key);
  if (entry == entries.end() || !std::holds_alternative<T>(entry->value)) return std::nullopt;
  return std::get<T>(entry->value);
}

std::optional<bool> Properties::Bool(std::string_view key) const { return Find<bool>(key); }

std::optional<int> Properties::Int(std::string_view key) const { return Find<int>(key); }

std::optional<std::string> Properties::String(std::string_view key) const {
  const auto found = Find<Text>(key);
  return found ? std::optional(found->text) : std::nullopt;
}

bool Properties::Merge(const Properties& changes) {
  std::vector<Entry> merged = entries;
  for (const Entry& change : changes.entries) {
    const auto entry = std::ranges::find(merged, change.key, &Entry::key);
    if (entry == merged.end()) {
      merged.push_back(change);
    } else {
      entry->value = change.value;
    }
  }
  // Counted after merging, so overwriting a key costs no space: 15 entries and changes with one
  // known and one new key make 16, which fits; two new keys make 17 and fail.
  if (merged.size() > kMaxEntries) return false;
  entries = std::move(merged);
  return true;
}

}  // namespace windup::protocol
