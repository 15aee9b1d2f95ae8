/*
 * Checks how the game's global state reads its title data, gives way to a newer instance and
 * stores equipment. CompleteTitleData supplies a map that is read without error, and the fault
 * test spoils one key of it at a time. Expected errors are counted along the way, one for each bad
 * map.
 */
#include "core/state/game_manager_all.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::ElementsAre;

protocol::TextMap CompleteTitleData() {
  protocol::TextMap data;
  for (const char* key :
       {"diamond_per_ads", "diamonds_daily", "max_coin_per_match", "give_taunt", "qc", "match_time", "match_time_1",
        "match_time_2", "match_time_3", "match_time_4", "match_time_5", "max_player", "max_ads_spin", "time_ads",
        "price_unbox", "number_box_can_get", "time_skip_ads", "min_time_wait_respawn_ads"}) {
    // The spaces and the plus sign are deliberate: the number must still be read as 7.
    data[key] = " +7 ";
  }
  data["show_panel_qc"] = "False";
  data["show_ads_start"] = data["show_ads_matching"] = "TRUE";
  data["invite_link"] = "no";
  data["character_config"] = R"({"characterConfigs": [{"characterName": "Scout", "timeShoot": [0.5, 1]}]})";
  // "other" is a field the reward does not need, and it must not upset the reading.
  data["daily_reward"] = R"({"dailyRewards": [{"name": "Gold Keys", "quantity": 5, "other": 1}]})";
  data["moc_medals"] = "100-300-600";
  return data;
}

struct GlobalState : WorldTest {
  static GameManagerAll& NewState() { return NewObject("state").Add<GameManagerAll>(); }
};

TEST_F(GlobalState, ReadsEveryKindOfTitleValue) {
  GameManagerAll& state = NewState();
  state.ReadTitleData(CompleteTitleData());

  // Six match times are given, so the last two of the eight places stay 0.
  EXPECT_THAT(state.matchTime, ElementsAre(7, 7, 7, 7, 7, 7, 0, 0));
  // The flag is the reverse of its key: "False" for show_panel_qc counts as already shown.
  EXPECT_TRUE(state.showedPanelQC);
  EXPECT_TRUE(state.showAdsStart);
  // The map has no time_koth, so this is the default, as is the ultimate's wait of 10 below.
  EXPECT_EQ(state.timePointKoth, 75);
  EXPECT_THAT(state.mocScoreMedals, ElementsAre(100, 300, 600));
  EXPECT_EQ(state.listDailyReward->dailyRewards.at(0).quantity, 5);
  const CharacterConfig* scout = state.listCharacters.Find("Scout");
  ASSERT_TRUE(scout);
  EXPECT_THAT(scout->timeShoot, ElementsAre(0.5f, 1.f));
  EXPECT_EQ(scout->timeWaitUltimate, 10);
}

TEST_F(GlobalState, StopsReadingAtABadKeyAndNamesIt) {
  // A null value stands for a key left out. The two large numbers are well formed and fail by
  // their size alone.
  const std::pair<const char*, const char*> faults[] = {
      {"max_coin_per_match", "70000"},
      {"show_panel_qc", "yes"},
      {"give_taunt", nullptr},
      {"time_ads", "99999999999"},
      {"character_config", R"({"characterConfigs": [{"damage": -1}]})"},
      {"daily_reward", "{"},
      {"time_koth", "1.5"},
      {"moc_medals", "-100"},
  };
  for (const auto& [key, value] : faults) {
    protocol::TextMap data = CompleteTitleData();
    data.erase(key);
    if (value) data[key] = value;
    GameManagerAll& state = NewState();
    state.ReadTitleData(data);

    // diamonds_daily is read ahead of all these keys and moc_medals after the others, so the first
    // is set and the second still empty wherever reading stops.
    EXPECT_EQ(state.diamondDaily, 7) << key;
    EXPECT_TRUE(state.mocScoreMedals.empty()) << key;
    EXPECT_THAT(runtime.log.RecentLines().back().text, testing::HasSubstr(key));
    ++expectedErrors;
  }
}

TEST_F(GlobalState, IsReplacedByANewerOne) {
  const Ref<GameManagerAll> older = NewState();
  older->user.username = "Pat";
  NewState();
  // The older object goes away during the step, which clears the Ref to it.
  Step();
  EXPECT_FALSE(older);
  EXPECT_EQ(GameManagerAll::instan->user.username, "Loading...");
}

TEST_F(GlobalState, StoresAllEightEquipmentSlots) {
  GameManagerAll& state = NewState();
  state.user.heroEquipments.equipments["Scout"][1] = "scarf";
  state.SetCharacterEquipment("Scout");
  state.SetCharacterEquipment("Spy");
  // Seven commas part eight slots, and index 1 lands after the first comma. A class without
  // equipment is stored as eight empty slots too.
  EXPECT_EQ(Current<Preferences>().GetString("Scout"), ",scarf,,,,,,");
  EXPECT_EQ(Current<Preferences>().GetString("Spy"), ",,,,,,,");
}

}  // namespace
}  // namespace windup::test
