/*
 * Checks that GameData accepts good title data and catalogs and refuses bad ones with a message
 * that leads an operator to the mistake. The bad cases start from valid data with one flaw put in,
 * or are short texts of their own, and Complaint turns the exception from the constructor into
 * text to compare. The last test looks at the built-in catalog itself.
 */
#include "server/backend/game_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace windup::test {
namespace {

using nlohmann::json;
using server::GameData;
using testing::HasSubstr;

// The message of the refusal, or "none" if the data is accepted. An exception of another type is
// not caught and fails the test.
std::string Complaint(const std::string& titleChanges, const std::string& catalog = "") {
  try {
    GameData(titleChanges, catalog);
    return "none";
  } catch (const server::GameDataError& error) {
    return error.what();
  }
}

// The built-in document under `key`, with one value replaced.
std::string Changed(const std::string& key, const std::string& pointer, const json& value) {
  // Title data holds documents as text, so this one is parsed, changed and put back as JSON. The
  // pointer counts from 0: "/dailyRewards/1/name" is the name for day 2. A path that does not
  // exist would be added, not reported.
  json document = json::parse(GameData().TitleData().at(key));
  document[json::json_pointer(pointer)] = value;
  return json{{key, document}}.dump();
}

TEST(GameDataTest, AnOperatorsKeysReplaceTheBuiltInOnesAsText) {
  protocol::TextMap expected = GameData().TitleData();
  // The number 45 becomes the text "45", and keys that the operator leaves out keep their built-in
  // values.
  expected["match_time"] = "45";
  expected["show_ads_start"] = "TRUE";
  EXPECT_EQ(GameData(R"({"match_time": 45, "show_ads_start": "TRUE"})").TitleData(), expected);
}

TEST(GameDataTest, BadTitleDataIsRefusedWithFileAndKey) {
  // Each case pairs the changes with a part of the message that tells where the fault is. Renaming
  // Heavy's record to Bear is reported as the missing Heavy.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "parse error"},
      {"[]", "array"},
      {R"({"diamond_per_ads": 70000})", "\"diamond_per_ads\""},
      {R"({"match_time_2": 0})", "\"match_time_2\""},
      {R"({"qc": "one"})", "\"qc\""},
      {R"({"mach_time": 60})", "\"mach_time\""},
      {R"({"show_panel_qc": 1})", "\"show_panel_qc\""},
      {R"({"moc_medals": "100-300-"})", "\"moc_medals\""},
      {R"({"moc_medals": "300-100"})", "\"moc_medals\""},
      {R"({"daily_reward": {"dailyRewards": []}})", "\"daily_reward\""},
      {Changed("daily_reward", "/dailyRewards/1/name", "Pony"), "\"daily_reward\": day 2"},
      {Changed("character_config", "/characterConfigs/1/timeShoot", {0.1}), "\"character_config\": Heavy"},
      {Changed("character_config", "/characterConfigs/1/characterName", "Bear"), "Heavy has no record"},
  };
  for (const auto& [changes, place] : cases) {
    EXPECT_THAT(Complaint(changes), testing::AllOf(testing::StartsWith("title_data.json: "), HasSubstr(place)));
  }
}

TEST(GameDataTest, ABadCatalogIsRefusedWithFileAndItem) {
  const json good = {{"itemId", "cap"}, {"itemClass", "helmet"}, {"displayName", "Cap"}};
  for (const char* flaw : {R"({"itemClass": "6"})", R"({"itemClass": "dance"})", R"({"displayName": null})",
                           R"({"prices": {"CO": -1}})", R"({"prices": {"BX": 1}})", R"({"tags": "All"})"}) {
    json item = good;
    // A merge patch replaces the members it names, and null removes one: the third flaw is a cap
    // without a displayName.
    item.merge_patch(json::parse(flaw));
    EXPECT_THAT(Complaint("{}", json::array({item}).dump()), HasSubstr("catalog.json: item \"cap\"")) << flaw;
  }
  EXPECT_THAT(Complaint("{}", json::array({good, good}).dump()), HasSubstr("used twice"));
}

TEST(GameDataTest, TheBuiltInCatalogDressesEveryBot) {
  const GameData data;
  for (const std::string hero :
       {"Dovadar", "Heavy", "Sniper", "Spy", "Pyro", "Medic", "Engineer", "Scout", "Soldier"}) {
    // Heavy, for one, needs a helmet tagged "Heavy2", a misc tagged "Heavy3" and a p_weapon tagged
    // "Heavy". One item may serve several heroes, as it can carry several tags.
    for (const auto& wanted : {std::pair("helmet", hero + "2"), {"misc", hero + "3"}, {"p_weapon", hero}}) {
      const auto fits = [&](const protocol::CatalogItem& item) {
        return item.itemClass == wanted.first && std::ranges::count(item.tags, wanted.second) > 0;
      };
      EXPECT_TRUE(std::ranges::any_of(data.Catalog(), fits)) << hero << " has no " << wanted.first;
    }
  }
}

}  // namespace
}  // namespace windup::test
