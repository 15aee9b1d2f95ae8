#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/backend/records.h"

namespace windup::server {

// Names the file and the key or item that is wrong.
class GameDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DailyReward {
  std::string itemId;  // empty for gold keys
  int quantity = 0;
};

// The title data and the catalog, checked. Whatever makes one throws GameDataError.
class GameData {
 public:
  static constexpr char kTitleDataFile[] = "title_data.json";
  static constexpr char kCatalogFile[] = "catalog.json";
  static constexpr int kDailyCycle = 8;  // days

  // The built-in data, with the keys of the JSON object `titleChanges` replaced, and another catalog if one is given.
  explicit GameData(std::string_view titleChanges = "{}", std::string_view catalogJson = {});
  // The same from the two files, as far as they exist in `folder`.
  static GameData Load(const std::filesystem::path& folder);

  const protocol::TextMap& TitleData() const { return titleData; }
  // The value of a key that is known to be a whole number.
  int Number(const std::string& key) const { return std::stoi(titleData.at(key)); }
  // `day` is 1 to kDailyCycle.
  const DailyReward& RewardOfDay(int day) const { return dailyRewards.at(day - 1); }

  const std::vector<protocol::CatalogItem>& Catalog() const { return catalog; }
  const protocol::CatalogItem* FindItem(const std::string& itemId) const;

 private:
  void ReadCatalog(std::string_view text);
  void ReadTitleData(std::string_view changes);
  void CheckTitleKey(const std::string& key, const std::string& value);
  void ReadDailyRewards(const std::string& text);

  protocol::TextMap titleData;
  std::vector<DailyReward> dailyRewards;
  std::vector<protocol::CatalogItem> catalog;
};

}  // namespace windup::server
