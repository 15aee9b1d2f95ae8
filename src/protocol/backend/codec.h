/*
 * Converts calls, records and errors between C++ values and HTTP bodies. A client passes a call to
 * MakeRequest and the reply to ReadResponse, which yields either the call's result or a
 * BackendError. Both rest on Encode and Decode, which use the field lists below and the limits of
 * ParseBody.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "protocol/backend/backend_error.h"
#include "protocol/backend/calls.h"
#include "protocol/backend/http_message.h"
#include "protocol/backend/records.h"

// The JSON form of the backend's calls and records.
namespace windup::protocol {

// Each name listed is both a member and a JSON key. Reading throws if a key is missing, which
// Decode turns into nothing, while extra keys are ignored. The lists must stand in the namespace
// of their types for the JSON library to find them. Types without fields are not listed, as Encode
// and Decode treat them apart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Session, playerId, token)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, playerId, displayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogItem, itemId, itemClass, tags, displayName, description, prices)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InventoryItem, itemId, itemClass, displayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Inventory, items, balances)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Balance, currency, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Statistic, name, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardEntry, position, displayName, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServerTime, utc, dayOfYear)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScriptResult, messageValue)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RelayAccess, host, port, ticket)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RegisterCall, title, username, password, displayName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginCall, title, username, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetProfileCall, playerId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetUserDataCall, playerId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetStatisticCall, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetLeaderboardCall, name, start, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetRelayAccessCall, region)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SetUserDataCall, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SetStatisticCall, name, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PurchaseCall, itemId, currency, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GrantCurrencyCall, currency, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RunScriptCall, name, parameters)

// Bytes that are not UTF-8 become replacement characters.
std::string WriteBody(const nlohmann::json& json);
// Nothing unless the text is shallow JSON whose numbers all fit an int.
std::optional<nlohmann::json> ParseBody(std::string_view text);

template <typename T>
std::string Encode(const T& value) {
  // Static members and aliases do not count, so a call with only a path and a result type is empty
  // here.
  if constexpr (std::is_empty_v<T>) {
    return "{}";
  } else {
    return WriteBody(value);
  }
}

// Nothing if a field is missing or of another type.
template <typename T>
std::optional<T> Decode(std::string_view text) {
  const std::optional<nlohmann::json> json = ParseBody(text);
  if (!json) return std::nullopt;
  // The text must still be acceptable JSON, but its content is not looked at.
  if constexpr (std::is_empty_v<T>) {
    return T{};
  } else {
    try {
      return json->get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
}

// Fills HttpRequest by position, so the order here must follow the order of its fields. The
// address is left empty.
template <typename Call>
HttpRequest MakeRequest(const Call& call, std::string token = {}, std::string requestId = {}) {
  return {"POST", Call::kPath, std::move(token), std::move(requestId), Encode(call)};
}

HttpResponse ErrorResponse(const BackendError& error);
// The error that a response carries, or kBadAnswer.
BackendError ReadError(const HttpResponse& response);

template <typename Result>
using Outcome = std::variant<Result, BackendError>;

// A 200 whose body does not decode as the result falls through to ReadError, as does every other
// status, 204 included.
template <typename Result>
Outcome<Result> ReadResponse(const HttpResponse& response) {
  if (response.status == kHttpOk) {
    if (std::optional<Result> result = Decode<Result>(response.body)) return std::move(*result);
  }
  return ReadError(response);
}

}  // namespace windup::protocol
