#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

// Reading the title data's JSON documents, in which a field that is left out keeps its default.
namespace windup {

template <class T>
void ReadValue(const nlohmann::json& source, T& target) {
  if constexpr (std::is_arithmetic_v<T>) {
    const double number = source.get<double>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
      throw std::range_error("a number is out of range");
    }
    target = static_cast<T>(number);
  } else {
    source.get_to(target);
  }
}

template <class T>
void ReadValue(const nlohmann::json& source, std::vector<T>& target) {
  for (const auto& element : source.get_ref<const nlohmann::json::array_t&>())
    ReadValue(element, target.emplace_back());
}

template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& target) {
  if (!object.is_object()) throw std::invalid_argument("an object is expected");
  if (const auto found = object.find(key); found != object.end()) ReadValue(*found, target);
}

// Nothing if the text is not JSON, or a field has the wrong type or range.
template <class Record>
std::optional<Record> ParseDocument(std::string_view text) {
  try {
    return nlohmann::json::parse(text).get<Record>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace windup
