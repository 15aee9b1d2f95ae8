#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

// What the backend answers with.
namespace windup::protocol {

// The titles that a backend serves unless its operator names others. Each has its own players.
inline constexpr std::array<const char*, 2> kTitles = {"windup-1", "windup-2"};

inline constexpr char kIronKeys[] = "CO";
inline constexpr char kGoldKeys[] = "DM";
inline constexpr char kCrates[] = "BX";
inline constexpr std::array<const char*, 3> kCurrencies = {kIronKeys, kGoldKeys, kCrates};

inline constexpr char kScoreStatistic[] = "TopPlayer";

// No balance, price or statistic exceeds this.
constexpr int kMaxAmount = 1'000'000'000;

// Title data and user data.
using TextMap = std::map<std::string, std::string>;
// Amounts by currency code.
using Amounts = std::map<std::string, int>;

// The answer of a call that has nothing to tell.
struct Done {};

struct Session {
  std::string playerId;
  std::string token;
};

struct Profile {
  std::string playerId;
  std::string displayName;  // empty if the account has none
};

struct CatalogItem {
  std::string itemId;
  std::string itemClass;          // "dance", "helmet", "misc", "p_weapon", "m_weapon", "medal", or a slot "2" to "5"
  std::vector<std::string> tags;  // the heroes that it fits
  std::string displayName;
  std::string description;  // empty, or a text whose "sale" or "new" picks the card's badge
  Amounts prices;           // only the currencies that buy it
};

struct InventoryItem {
  std::string itemId;
  std::string itemClass;
  std::string displayName;
};

struct Inventory {
  std::vector<InventoryItem> items;
  Amounts balances;  // of all three currencies
};

struct Balance {
  std::string currency;
  int amount = 0;
};

struct Statistic {
  std::string name;
  int value = 0;
};

struct LeaderboardEntry {
  int position = 0;  // from 0
  std::string displayName;
  int value = 0;
};

struct ServerTime {
  std::string utc;    // "2026-06-01T12:00:00Z"
  int dayOfYear = 0;  // 1 to 366
};

struct ScriptResult {
  std::string messageValue;  // "LuckyRotate": the roll; "Unboxing": an item id or "false"; otherwise empty
};

// Where the relay of a region is, and the ticket that lets the player in.
struct RelayAccess {
  std::string host;
  int port = 0;
  std::string ticket;
};

}  // namespace windup::protocol
