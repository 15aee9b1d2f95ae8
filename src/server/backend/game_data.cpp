/*
 * Builds the game data from JSON text and checks it on the way, so that a GameData which exists
 * has passed every check. The constructor reads the catalog and then the title data, and each step
 * adds its place to the front of a complaint, from the file down to the item.
 */
#include "server/backend/game_data.h"

#include <algorithm>

#include "built_in/catalog.json.h"
#include "protocol/atomic_file.h"
#include "server/backend/data_checks.h"
#include "server/backend/text_rules.h"

namespace windup::server {
namespace {

using nlohmann::json;
using protocol::CatalogItem;

constexpr std::string_view kItemClasses[] = {"dance", "helmet", "misc", "p_weapon", "m_weapon",
                                             "medal", "2",      "3",    "4",        "5"};

// Only a missing file gives `fallback`. One that exists but is empty or unreadable is an error, so
// a damaged file does not go unnoticed.
std::string ReadFileOr(const std::filesystem::path& path, const char* fallback) {
  if (!std::filesystem::exists(path)) return fallback;
  const std::string text = ReadWholeFile(path).value_or("");
  Require(!text.empty(), path.filename().string() + ": it is empty or cannot be read");
  return text;
}

// The id, class and display name must be there, as `at` throws without them; tags, description and
// prices may be left out.
CatalogItem ReadItem(const json& record) {
  CatalogItem item{.itemId = record.at("itemId"),
                   .itemClass = record.at("itemClass"),
                   .tags = record.value("tags", std::vector<std::string>()),
                   .displayName = record.at("displayName"),
                   .description = record.value("description", "")};
  // "false" is how a crate says that it held nothing.
  Require(IsPlainName(item.itemId) && item.itemId != "false", "an id is made of letters, digits and \"_\"");
  Require(std::ranges::count(kItemClasses, item.itemClass) == 1, "unknown class \"" + item.itemClass + "\"");
  const std::string& id = item.itemId;
  // For a one-character id such as "3", id[1] is the string's terminating null, so the check fails
  // without reading out of bounds. "3_spin" would pass.
  Require(item.itemClass != "dance" || (id[0] >= '0' && id[0] <= '8' && id[1] == '_'),
          "a taunt's id begins with its number, 0 to 8, and \"_\"");

  const json prices = record.value("prices", json::object());
  for (const auto& price : prices.items()) {
    Require(price.key() == protocol::kIronKeys || price.key() == protocol::kGoldKeys, "prices are in \"CO\" or \"DM\"");
    item.prices[price.key()] = WholeNumberField(prices, price.key(), 0, protocol::kMaxAmount);
  }
  return item;
}

}  // namespace

GameData::GameData(std::string_view titleChanges, std::string_view catalogJson) {
  // The catalog must come first, because the daily rewards in the title data are looked up in it.
  ReadWithin(kCatalogFile, [&] { ReadCatalog(catalogJson.empty() ? built_in::kCatalog : catalogJson); });
  ReadWithin(kTitleDataFile, [&] { ReadTitleData(titleChanges); });
}

GameData GameData::Load(const std::filesystem::path& folder) {
  return GameData(ReadFileOr(folder / kTitleDataFile, "{}"), ReadFileOr(folder / kCatalogFile, ""));
}

// The pointer leads into the catalog's own storage, so it is valid only as long as this object
// stays in place and its catalog is unchanged.
const CatalogItem* GameData::FindItem(const std::string& itemId) const {
  const auto found = std::ranges::find(catalog, itemId, &CatalogItem::itemId);
  return found == catalog.end() ? nullptr : &*found;
}

void GameData::ReadCatalog(std::string_view text) {
  const json records = json::parse(text);
  Require(records.is_array(), "it must be a list of items");
  for (const json& record : records) {
    // Each earlier record was either added or ended the reading, so size + 1 is this record's
    // position. If the third has no id, the complaint begins "catalog.json: item 3: ".
    const json name = record.contains("itemId") ? record["itemId"] : json(catalog.size() + 1);
    ReadWithin("item " + name.dump(), [&] {
      CatalogItem item = ReadItem(record);
      Require(!FindItem(item.itemId), "the id is used twice");
      catalog.push_back(std::move(item));
    });
  }
}

}  // namespace windup::server
