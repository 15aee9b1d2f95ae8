/*
 * Checks how the backend moves money and items: purchases, grants, advert, daily and match
 * rewards, crates, and requests it must refuse. Each test starts with one player who holds 500
 * iron keys, 30 gold keys and one crate, and the expected totals build on those numbers. Several
 * tests open a second backend with other settings on the same database and clock, so the player's
 * token works there too and the fixture's own backend can read the resulting balances. Steps
 * within a test depend on the ones before them.
 */
#include <set>

#include "server/backend/backend_test.h"
#include "server/backend/calendar.h"
#include "server/backend/storage/sql.h"

namespace windup::test {
namespace {

using server::kSecondsPerDay;
using testing::ElementsAre;

class EconomyTest : public BackendTest {
 protected:
  std::string Script(std::string name, std::optional<int> input = {}) { return Try(RunScriptCall::Of(name, input)); }
  // The script's own answer, not a verdict. A script can decline and still succeed as a call:
  // Unboxing then answers "false".
  std::string ValueOf(std::string script) { return backend.Do(ann, RunScriptCall{script}).messageValue; }
};

TEST_F(EconomyTest, APurchaseChecksPriceBalanceAndOwnership) {
  // The order matters, since each purchase changes what the next one meets. The bow tie leaves 500
  // - 150 = 350 iron keys, too few for the funnel hat at 400. The top hat takes the last 30 gold
  // keys, and the dance at price 0 still goes through.
  const std::pair<PurchaseCall, std::string> cases[] = {
      {{"bow_tie", kIronKeys, 149}, "WrongPrice"},
      {{"bow_tie", kCrates, 0}, "WrongPrice"},
      {{"rosette_medal", kGoldKeys, 0}, "WrongPrice"},
      {{"nothing", kIronKeys, 0}, "UnknownItem"},
      {{"bow_tie", kIronKeys, 150}, "OK"},
      {{"bow_tie", kGoldKeys, 8}, "AlreadyOwned"},
      {{"funnel_hat", kIronKeys, 400}, "InsufficientFunds"},
      {{"top_hat", kGoldKeys, 30}, "OK"},
      {{"6_dance", kGoldKeys, 0}, "OK"},
  };
  for (const auto& [call, verdict] : cases) EXPECT_EQ(Try(call), verdict) << call.itemId;
  // The ids come back sorted, not in the order of purchase.
  EXPECT_THAT(Items(), ElementsAre("6_dance", "bow_tie", "top_hat"));
  EXPECT_EQ(Balances(), Holding(350, 0, 1));
}

TEST_F(EconomyTest, ARepeatedRequestGetsTheFirstAnswerAndChangesNothing) {
  // Shares the database but no memory with the first backend, so a repeat is recognised only if
  // the record of answers lives in the database.
  MemoryBackend second(clock, "{}", Settings());
  for (int round = 1; round <= 4; ++round) {
    // One request with one id, sent eight times at once. AllAtOnce joins its threads before it
    // returns, so a round is over before the next one begins and its answer is exact.
    const HttpRequest request = MakeRequest(GrantCurrencyCall{kIronKeys, 10}, ann.token, fmt::format("id-{}", round));
    AllAtOnce(8, [&](int index) {
      // Odd threads go to the second backend and even ones to the first, four each.
      const HttpResponse response = (index % 2 ? second : backend).Service().Handle(request);
      EXPECT_EQ(response.body, Encode(Balance{kIronKeys, 500 + 10 * round}));
    });
  }
  // Four rounds paid 10 each. Had repeats counted, the 32 requests would have paid 320.
  EXPECT_EQ(Balances(), Holding(540, 30, 1));

  // The id "id-1" already belongs to a grant, so a different call under it is refused instead of
  // being given the grant's answer.
  for (const char* id : {"id-1", ""}) {
    EXPECT_EQ(ReadError(backend.Service().Handle(MakeRequest(RunScriptCall{"AddBox"}, ann.token, id))).CodeName(),
              "BadRequest");
  }
}

TEST_F(EconomyTest, ClientsGrantThemselvesNothingUnlessAllowedAndNeverOverflow) {
  server::BackendSettings settings = Settings();
  // The fixture's settings let clients grant themselves currency, which other tests rely on. This
  // puts back the default, which must refuse.
  settings.allowClientGrants = server::BackendSettings().allowClientGrants;
  MemoryBackend strict(clock, "{}", settings);
  EXPECT_EQ(Verdict(strict.Try(ann, GrantCurrencyCall{kGoldKeys, 5})), "Forbidden");
  EXPECT_EQ(Verdict(strict.Try(ann, SetStatisticCall{kScoreStatistic, 5})), "Forbidden");

  // The fixture's backend does allow grants, so these refusals are about the amount and the
  // currency.
  EXPECT_EQ(Try(GrantCurrencyCall{kGoldKeys, -5}), "BadRequest");
  EXPECT_EQ(Try(GrantCurrencyCall{"XX", 5}), "BadRequest");
  // Gold stops at kMaxAmount, although 30 + 3 * kMaxAmount was given.
  for (int times = 0; times < 3; ++times) backend.Give(ann, kGoldKeys, kMaxAmount);
  EXPECT_EQ(Balances(), Holding(500, kMaxAmount, 1));
}

TEST_F(EconomyTest, TheWheelPaysThePrizeOfItsRoll) {
  // The sectors cover the rolls 0 to 999 without a gap. Trying both ends of each one catches a
  // border that is off by one.
  const struct {
    int first, last, iron, gold;
  } sectors[] = {{0, 99, 0, 0},      {100, 199, 10, 0}, {200, 299, 100, 0}, {300, 499, 300, 0},
                 {500, 549, 500, 0}, {550, 649, 50, 0}, {650, 749, 0, 1},   {750, 849, 0, 2},
                 {850, 949, 0, 3},   {950, 989, 0, 10}, {990, 998, 0, 50},  {999, 999, 0, 100}};
  Amounts expected = Balances();
  for (const auto& sector : sectors) {
    for (const int roll : {sector.first, sector.last}) {
      // As long as time_ads, so that the wheel is ready again for each roll.
      clock.Advance(30);
      backend.ForceRoll(roll);
      EXPECT_EQ(ValueOf("LuckyRotate"), std::to_string(roll));
      expected[kIronKeys] += sector.iron;
      expected[kGoldKeys] += sector.gold;
      // The expected balances are a running sum, so after one wrong prize the later comparisons
      // would mean nothing.
      ASSERT_EQ(Balances(), expected) << roll;
    }
  }
}

TEST_F(EconomyTest, AdvertRewardsShareAnIntervalAndADailyLimit) {
  server::BackendSettings settings = Settings();
  settings.advertRewardsPerDay = 2;
  MemoryBackend limited(clock, kTuning, settings);
  const struct {
    // Seconds since the step before, not since the start.
    double after;
    std::string script, verdict;
  } steps[] = {{0, "AddBox", "OK"},           {29, "WatchedAdsInHome_2", "TooSoon"},
               {0, "LuckyRotate", "TooSoon"}, {1, "WatchedAdsInHome_2", "OK"},
               {3600, "AddBox", "TooSoon"},   {kSecondsPerDay / 2, "AddBox", "OK"}};
  // The refusals at 29 seconds do not restart the interval: one second later a reward is due. The
  // next AddBox comes an hour on and fails on the limit of two a day. The clock starts at noon, so
  // half a day more passes midnight and the count begins again.
  for (const auto& step : steps) {
    clock.Advance(step.after);
    EXPECT_EQ(Verdict(limited.Try(ann, RunScriptCall{step.script})), step.verdict) << clock.Seconds();
  }
  // One video paid 7 gold keys and two gave a crate each.
  EXPECT_EQ(Balances(), Holding(500, 37, 3));
}

TEST_F(EconomyTest, TheAdvertSwitchDecidesWhichAdvertsPay) {
  const struct {
    int qc;
    std::string rewarded, wheel;  // the verdicts on the videos for gold keys and a crate, and on the wheel
  } cases[] = {{0, "Forbidden", "Forbidden"}, {1, "OK", "OK"}, {2, "OK", "OK"}, {3, "Forbidden", "OK"}};
  for (const auto& expected : cases) {
    MemoryBackend switched(clock, fmt::format(R"({{"time_ads": 30, "qc": {}}})", expected.qc), Settings());
    // A roll that pays gold, so that a paid spin shows in the balance compared below.
    switched.ForceRoll(999);  // 100 gold keys
    const struct {
      const char* script;
      std::string verdict;
      const char* pays;
    } calls[] = {{"WatchedAdsInHome_2", expected.rewarded, kGoldKeys},
                 {"AddBox", expected.rewarded, kCrates},
                 {"LuckyRotate", expected.wheel, kGoldKeys}};
    for (const auto& [script, verdict, pays] : calls) {
      clock.Advance(30);
      const int before = Balances().at(pays);
      EXPECT_EQ(Verdict(switched.Try(ann, RunScriptCall{script})), verdict) << script << " at " << expected.qc;
      // Checks both ways: a call that is OK must raise the balance, and a forbidden one must not.
      EXPECT_EQ(Balances().at(pays) > before, verdict == "OK") << script << " at " << expected.qc;
    }
  }
}

TEST_F(EconomyTest, DailyRewardsComeOncePerServerDayAndInOrder) {
  EXPECT_EQ(Script("AddDailyReward", 2), "OutOfOrder");
  EXPECT_EQ(Script("AddDailyReward", 1), "OK");
  // The clock starts at noon, so this is 23:59:59 of the same day. The next second begins a new
  // one, though only half a day has passed since the claim.
  clock.Advance(kSecondsPerDay / 2 - 1);
  EXPECT_EQ(Script("AddDailyReward", 2), "TooSoon");
  clock.Advance(1);
  // 2 June is day 153 of 2026: 151 days to the end of May, and 2.
  EXPECT_THAT(backend.Do(ann, GetServerTimeCall{}), testing::FieldsAre("2026-06-02T00:00:00Z", 153));
  EXPECT_EQ(Script("AddDailyReward", 1), "OutOfOrder");
  EXPECT_EQ(Script("AddDailyReward", 2), "OK");
  EXPECT_EQ(backend.Do(ann, GetUserDataCall{ann.playerId}), (TextMap{{"day_last", "153"}, {"moc_da_nhan", "2"}}));

  // Missed days do not reset the cycle. The second party hat comes as its 8 gold keys.
  for (const int day : {3, 4, 5, 6, 7, 8, 1, 2, 3}) {
    // Two days at a time, so that one day is missed before each claim.
    clock.Advance(2 * kSecondsPerDay);
    EXPECT_EQ(Script("AddDailyReward", day), "OK") << day;
  }
  EXPECT_THAT(Items(), ElementsAre("balloon", "paper_crown", "party_hat"));
  // The first cycle pays 110 gold keys and three items. The second pays 10 and 15, then 8 in place
  // of the hat, for 173 with the first 30.
  EXPECT_EQ(Balances(), Holding(500, 30 + (10 + 15 + 20 + 25 + 40) + (10 + 15 + 8), 1));
}

TEST_F(EconomyTest, AMatchRewardIsCappedCountsAsScoreAndIsRecorded) {
  // The last one does not fit an int. None of these uses up the interval, as the first good claim
  // below succeeds at once.
  for (const char* bad : {"", "-1", "12x", "99999999999"}) {
    EXPECT_EQ(Try(RunScriptCall{"AddCoinEndGame", {{"inputValue", bad}}}), "BadRequest") << bad;
  }
  for (const int claimed : {167, 1'000'000, 3}) {
    EXPECT_EQ(Script("AddCoinEndGame", claimed), "OK");
    clock.Advance(Settings().matchRewardInterval - 1);
    EXPECT_EQ(Script("AddCoinEndGame", claimed), "TooSoon");
    clock.Advance(1);
  }
  // 167 is paid as claimed, 1'000'000 is cut to max_coin_per_match, and 3 is raised to 50.
  const int paid = 167 + 400 + 50;
  EXPECT_EQ(Balances(), Holding(500 + paid, 30, 1));
  EXPECT_EQ(backend.Do(ann, GetStatisticCall{kScoreStatistic}).at(0).value, paid);
  server::Database(database.Location()).Read([](server::Sql& sql) {
    // Only the three paid claims are recorded, not the seven refused ones.
    EXPECT_EQ(sql.First<int>("SELECT COUNT(*) FROM events WHERE script = 'AddCoinEndGame'"), 3);
  });
}

TEST_F(EconomyTest, CratesHoldOnlyItemsNotOwnedAndCostNothingWhenEmpty) {
  std::set<std::string> won{ValueOf("Unboxing")};
  // The first crate cost 20 of the 30 gold keys. This makes up the price again, so only the crate
  // is missing.
  backend.Give(ann, kGoldKeys, 10);
  EXPECT_EQ(ValueOf("Unboxing"), "false") << "no crate";
  backend.Give(ann, kCrates, 500);
  won.insert(ValueOf("Unboxing"));
  backend.Give(ann, kGoldKeys, 19);
  EXPECT_EQ(ValueOf("Unboxing"), "false") << "one key short";

  // Two items are won by now.
  const int others = static_cast<int>(backend.Service().Data().Catalog().size()) - 2;
  // With the 19 keys in hand this makes 20 * (others + 1), the price of one crate more than there
  // are items. The last refusal is therefore not for want of keys.
  backend.Give(ann, kGoldKeys, 20 * others + 1);
  // The insertion fails on a repeat, so each crate must hold something new.
  for (int crate = 0; crate < others; ++crate) EXPECT_TRUE(won.insert(ValueOf("Unboxing")).second);
  EXPECT_EQ(ValueOf("Unboxing"), "false") << "nothing left to win";
  EXPECT_THAT(Items(), testing::ElementsAreArray(won));
  EXPECT_EQ(Balances(), Holding(500, 20, 499 - others));
}

TEST_F(EconomyTest, MalformedRequestsAreRefusedAndChangeNothing) {
  const std::string purchase = PurchaseCall::kPath;
  // The price 4294967446 is 2^32 + 150. Cut to 32 bits it would be 150, the bow tie's right price,
  // so it must be refused before any narrowing. The 4000 nested brackets must end in an error, not
  // in an exhausted stack.
  const struct {
    std::string method, path, body, verdict;
  } cases[] = {
      {"GET", purchase, "", "UnknownCall"},
      {"POST", "/v1/../etc", "{}", "UnknownCall"},
      {"POST", RunScriptCall::kPath, R"({"name": "Rob", "parameters": {}})", "UnknownCall"},
      {"POST", purchase, "", "BadRequest"},
      {"POST", purchase, "[1, 2]", "BadRequest"},
      {"POST", purchase, "{\"itemId\": \"\xff\"}", "BadRequest"},
      {"POST", purchase, std::string(4000, '[') + std::string(4000, ']'), "BadRequest"},
      {"POST", purchase, R"({"itemId": "bow_tie", "currency": "CO", "price": "150"})", "BadRequest"},
      {"POST", purchase, R"({"itemId": "bow_tie", "currency": "CO", "price": 150.5})", "BadRequest"},
      {"POST", purchase, R"({"itemId": "bow_tie", "currency": "CO", "price": 4294967446})", "BadRequest"},
      {"POST", purchase, std::string(kMaxRequestBody + 1, ' '), "TooLarge"},
      {"POST", SetUserDataCall::kPath, R"({"data": {"ban": "1\u0000"}})", "BadRequest"},
  };
  for (const auto& c : cases) {
    const HttpResponse response = backend.Service().Handle({c.method, c.path, ann.token, "id", c.body});
    EXPECT_EQ(ReadError(response).CodeName(), c.verdict) << c.body.substr(0, 70);
  }
  EXPECT_EQ(Balances(), Holding(500, 30, 1));
}

}  // namespace
}  // namespace windup::test
