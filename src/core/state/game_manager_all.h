#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/daily_reward.h"
#include "core/state/user.h"
#include "heroes/character_config.h"
#include "platform/world/engine.h"
#include "protocol/backend/records.h"

namespace windup {

// Everything that outlives a scene: the player, the title's tuning, the catalog, and the operations on the account.
class GameManagerAll : public Component {
 public:
  static inline Instance<GameManagerAll> instan;
  static constexpr char version[] = "2.2.0";
  // The preference keys of the equipment. Their order is not that of the hero ids.
  static constexpr std::array heros = {"Dovadar", "Heavy", "Sniper",  "Spy",  "Engineer",
                                       "Pyro",    "Scout", "Soldier", "Medic"};

  void OnCreate() override;
  void OnStart() override;

  void SetCharacterLastUse(int id);
  void SetCharacterEquipment(const std::string& heroName);
  bool ItemBought(std::string_view itemID) const;
  // Null if the catalog has no such item.
  const protocol::CatalogItem* FindItem(std::string_view itemID) const;
  const std::string& GetARandomName() const { return Random::Pick(names); }

  // Title data

  // Takes the keys in their fixed order, and stops at the first that is missing or unreadable.
  void ReadTitleData(const protocol::TextMap& data);

  // Catalog and inventory

  void GetCatalogs();
  void GetUserInventory();
  // Buys the items one after another, each at its price in currency VC; the shop covers its buttons meanwhile. A
  // failure stops the chain, and what was bought before it stays bought.
  void PurchaseItemToUser(std::vector<std::string> itemId, std::vector<int> price, std::string VC);
  // The backend refuses these two unless its operator lets clients grant currency.
  void AddVirtualCurrency(int amount, const std::string& VC);
  void AddDiamonDaily();

  // Rewards

  void AddCoinForMatch(int coinNumber);
  void AddBoxReward();
  void AddDiamondRewardInHome();
  // The server rolls the wheel; the wheel then turns onto the roll, or has its spin given back.
  void RequestSpin();
  // Mirrors the prize that the server granted with the roll.
  void AddSpinReWard(int amount, const std::string& currency);
  // Claims day `mocNhan` (1 to 8) of the cycle. Nothing is recorded, shown or added until the server has granted it;
  // `answered` hears whether it did. Without the server's day nothing is asked.
  void RecieveDailyReward(int dayLast, int mocNhan, Callback<bool> answered);
  void SetDayLast(int daylast, int mocDaNhan);
  // Opens a crate on the server, and hands the prize to the crate screen.
  void Unboxing();
  bool IsShowAds() const { return QC == 1; }
  // Whether the home screen and the not-enough notice offer a video for gold keys.
  bool OffersKeyAdverts() const { return QC == 1 || QC == 2; }
  bool IsShowAdsMatching() const { return false; }

  // User data, score and ranks

  void SetBan(int baned);
  void CheckBan();
  // Asks for the server's day, once in a run.
  void checkDailyReward();
  void GetMyStatistics();
  void SetLeaderBoard(int score);
  // Fills the home screen's list.
  void GetLeaderBoard();
  // The number of thresholds that the score has reached, which may be more than there are medals.
  int GetMedalIndex(int score) const;

  User user;
  std::vector<std::string> names;               // for bots
  std::vector<protocol::CatalogItem> allItems;  // by ascending id
  bool itemAssetBundle = false;                 // items come from bundles, not from the resource folders
  bool showAdsOnDeath = false;
  int oldScore = 0;         // where the medal screen starts from
  int toDayOfTheYear = -1;  // the server's, 1 to 366

  // From the lobby to the match

  bool autoMatching = false;    // bots fill the empty places
  std::vector<int> roomActors;  // ascending

  // From the title data

  int diamondPerAdsInHome = 0;
  int diamondDaily = 0;
  int maxCoinPerMatch = 0;
  bool showedPanelQC = false;
  int giveTaunt = 0;
  int QC = 0;                      // adverts: 0 none, 1 all, 2 no interstitials
  std::array<int, 8> matchTime{};  // seconds, by `ArenaMode`
  int maxPlayer = 0;
  std::string inviteLink;  // "no" for none
  int maxAdsSpin = 0;
  int timeAds = 0;  // seconds between advert rewards
  int priceUnbox = 0;
  int numberBoxCanGetEndgame = 0;
  bool showAdsStart = false;
  ListCharacters listCharacters;
  std::optional<ListDailyReward> listDailyReward;
  int timePointKoth = 75;           // seconds
  std::vector<int> mocScoreMedals;  // ascending score thresholds

 private:
  bool IsAdvertRewardThrottled() const;
  void LoadInventory(std::function<void()> then);
  void BuyNextItem();
  void EndPurchase(bool succeeded);

  struct Purchase {
    std::vector<std::string> itemId;
    std::vector<int> price;
    std::string VC;
  };
  Purchase purchase;  // the chain under way, or the last one
  std::size_t indexItemBuy = 0;
  bool IsCrateGuarded() const;
  void RequestAddDailyReward(int mocNhan, std::function<void()> granted, std::function<void()> failed);
  void AnnounceDailyReward(const Reward& reward);

  std::optional<float> lastTimeAdd;     // of the last advert reward, wheel roll or crate opening
  std::optional<float> timeAddDiamond;  // of the last daily grant
  bool checkDailyrewarded = false;
};

}  // namespace windup
