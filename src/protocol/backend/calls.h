/*
 * Ties each backend call's path, request fields and answer type together in one struct, so that
 * generic code can work from the call type alone. MakeRequest in codec.h takes the path and
 * encodes the fields, and ReadResponse decodes the answer type. Field names double as JSON keys,
 * so renaming one changes the wire format and needs the same change in codec.h.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/records.h"

// The backend's calls. Each is posted to its `kPath` with its fields as a JSON object and answered with its `Result`.
namespace windup::protocol {

struct RegisterCall {
  static constexpr char kPath[] = "/v1/register";
  using Result = Session;
  std::string title;
  std::string username;
  std::string password;
  std::string displayName;  // the user name, or empty for none
};

struct LoginCall {
  static constexpr char kPath[] = "/v1/login";
  using Result = Session;
  std::string title;
  std::string username;
  std::string password;
};

struct GetProfileCall {
  static constexpr char kPath[] = "/v1/profile";
  using Result = Profile;
  std::string playerId;
};

// With no fields to send, this call is posted as an empty JSON object.
struct GetTitleDataCall {
  static constexpr char kPath[] = "/v1/title-data";
  using Result = TextMap;
};

struct GetCatalogCall {
  static constexpr char kPath[] = "/v1/catalog";
  using Result = std::vector<CatalogItem>;
};

struct GetInventoryCall {
  static constexpr char kPath[] = "/v1/inventory";
  using Result = Inventory;
};

struct GetUserDataCall {
  static constexpr char kPath[] = "/v1/user-data";
  using Result = TextMap;
  std::string playerId;
};

struct GetStatisticCall {
  static constexpr char kPath[] = "/v1/statistic";
  using Result = std::vector<Statistic>;  // empty while the player has no value
  std::string name;
};

struct GetLeaderboardCall {
  static constexpr char kPath[] = "/v1/leaderboard";
  using Result = std::vector<LeaderboardEntry>;
  std::string name;
  int start = 0;
  int count = 0;
};

struct GetServerTimeCall {
  static constexpr char kPath[] = "/v1/time";
  using Result = ServerTime;
};

struct GetRelayAccessCall {
  static constexpr char kPath[] = "/v1/relay";
  using Result = RelayAccess;  // an empty host stands for the backend's own
  std::string region;
};

// The map is nested under its field name, as in {"data": {"key": "text"}}.
struct SetUserDataCall {
  static constexpr char kPath[] = "/v1/set-user-data";
  using Result = Done;
  TextMap data;
};

struct SetStatisticCall {
  static constexpr char kPath[] = "/v1/set-statistic";
  using Result = Done;
  std::string name;
  int value = 0;
};

struct PurchaseCall {
  static constexpr char kPath[] = "/v1/purchase";
  using Result = Balance;
  std::string itemId;
  std::string currency;
  int price = 0;
};

struct GrantCurrencyCall {
  static constexpr char kPath[] = "/v1/grant";
  using Result = Balance;
  std::string currency;
  int amount = 0;
};

struct RunScriptCall {
  static constexpr char kPath[] = "/v1/script";
  using Result = ScriptResult;

  // Of("x", 5) gives the parameters {"inputValue": "5"}. The test is for presence, not for a
  // nonzero number, so 0 is sent as "0"; without a value the key is left out.
  static RunScriptCall Of(std::string name, std::optional<int> inputValue = {}) {
    return {std::move(name), inputValue ? TextMap{{"inputValue", std::to_string(*inputValue)}} : TextMap{}};
  }

  // Of fills the fields by position, so the name must stay ahead of the parameters.
  std::string name;
  TextMap parameters;  // empty, or {"inputValue": a decimal integer}
};

}  // namespace windup::protocol
