/*
 * Reads and writes JSON bodies within fixed limits, and carries errors as a map of "error" and
 * "message".
 */
#include "protocol/backend/codec.h"

#include <limits>

namespace windup::protocol {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 6;

// Refuses 2147483648 as too large and 3.0 as a floating-point number, even though its value is
// whole.
bool FitsAnInt(const json& number) {
  const double value = number.get<double>();
  return number.is_number_integer() && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

}  // namespace

std::string WriteBody(const json& json) { return json.dump(-1, ' ', false, json::error_handler_t::replace); }

std::optional<json> ParseBody(std::string_view text) {
  bool acceptable = true;
  // Returning false would only drop the value and let the rest pass, so a flag condemns the whole
  // text.
  const auto inspect = [&](int depth, json::parse_event_t, const json& value) {
    if (depth > kMaxDepth || (value.is_number() && !FitsAnInt(value))) acceptable = false;
    return true;
  };
  json parsed = json::parse(text, inspect, /*allow_exceptions=*/false);
  if (!acceptable || parsed.is_discarded()) return std::nullopt;
  return parsed;
}

HttpResponse ErrorResponse(const BackendError& error) {
  return {error.HttpStatus(), Encode(TextMap{{"error", error.CodeName()}, {"message", error.message}})};
}

// Both fields must be strings. An unknown error name becomes kBadAnswer but keeps its message.
BackendError ReadError(const HttpResponse& response) {
  const std::optional<TextMap> fields = Decode<TextMap>(response.body);
  if (!fields || !fields->contains("error") || !fields->contains("message")) {
    return {ErrorCode::kBadAnswer, "The server's answer could not be read"};
  }
  return {ErrorCodeNamed(fields->at("error")), fields->at("message")};
}

}  // namespace windup::protocol
