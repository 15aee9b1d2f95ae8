/*
 * Checks that crates and daily rewards are granted by the server and that the home screen ends up
 * showing the same balances. A test prepares the account on the backend, launches the game, taps
 * through a claim or an opening, and compares both sides. The backend and the clock outlast a
 * single game, so days pass by advancing the clock and opening the player's game again with
 * Restart. Calls made with game.backend.Do bypass the visitor's link and are neither counted nor
 * failed there.
 */
#include <fmt/format.h>

#include "core/state/game_manager_all.h"
#include "frontend/login/login_manager.h"
#include "frontend/rewards/daily_reward_item.h"
#include "heroes/hero_id.h"
#include "platform/ads/adverts.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secret_store.h"
#include "support/home_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using namespace protocol;

constexpr double kDay = 24 * 60 * 60;  // seconds

class Rewards : public HomeTest {
 protected:
  // The player's game is closed, and opened again on the same device.
  Visitor& Restart(Visitor& visitor, const std::string& name) {
    visitor.player.running = false;
    // The same device is played by a new one, so what it would have kept is written by hand: name,
    // privacy answer, hero and password. Callers must go on with the returned visitor; the old one
    // is closed.
    Visitor& again = AddDevice();
    again.session = visitor.session;
    Preferences& preferences = again.runtime.Get<Preferences>();
    preferences.SetString(LoginManager::USERNAME, name);
    preferences.SetInt(Adverts::kPrivacyAnswered, 1);
    preferences.SetInt("character_use", kScout);
    again.runtime.Get<SecretStore>().Set(LoginManager::PASS, MemoryBackend::kPassword);
    Launch(again);
    return again;
  }

  void ExpectBalancesAgree(Visitor& visitor) {
    // Asked of the backend itself, so failures and delays set on the visitor's link don't touch
    // the expected values.
    const Amounts balances = game.backend.InventoryOf(visitor.session).balances;
    EXPECT_EQ(visitor.hands.Read("GoldKeys"), std::to_string(balances.at(kGoldKeys)));
    EXPECT_EQ(visitor.hands.Read("IronKeys"), std::to_string(balances.at(kIronKeys)));
    EXPECT_EQ(visitor.hands.Read("CrateCount"), std::to_string(balances.at(kCrates)));
  }

  bool Owns(Visitor& visitor, const std::string& itemId) {
    const Inventory inventory = game.backend.InventoryOf(visitor.session);
    return std::ranges::any_of(inventory.items, [&](const InventoryItem& item) { return item.itemId == itemId; });
  }

  // Lets no time pass after the confirmation, so the waits in the tests count from the moment the
  // crate is ordered.
  static void OpenCrate(Visitor& visitor) {
    visitor.hands.Tap("Crates");
    EXPECT_TRUE(visitor.hands.Sees("Are you sure you want to open 1 crate with 10 Gold Key?"));
    visitor.hands.Tap("Question/Confirm");
  }
};

TEST_F(Rewards, ACrateOpensOnTheServerAndShowsItsPrize) {
  Visitor& ann = AddVisitor("Annie");
  // Adds to what a new account holds: two openings succeed in this test before no crate is left.
  game.backend.Give(ann.session, kCrates, 1);
  game.backend.Give(ann.session, kGoldKeys, 25);
  Launch(ann);

  game.backend.ForceRoll(9);
  OpenCrate(ann);
  game.Run(0.2f);
  EXPECT_TRUE(ann.hands.Find("CrateScreen"));
  EXPECT_FALSE(ann.hands.Find("Play"));
  // The prize is still hidden 3.8 seconds after the confirmation and has to be there at 4.2.
  game.Run(3.6f);
  EXPECT_FALSE(ann.hands.Find("UnboxResult"));
  game.Run(0.4f);
  const std::string prize = ann.hands.Read("PrizeName");
  EXPECT_FALSE(prize.empty());
  // The screen gives a display name but the inventory goes by item id, so the catalog is searched
  // to get from one to the other.
  const auto owned = std::ranges::find_if(GameManagerAll::instan->allItems,
                                          [&](const CatalogItem& item) { return item.displayName == prize; });
  ASSERT_NE(owned, GameManagerAll::instan->allItems.end());
  EXPECT_TRUE(Owns(ann, owned->itemId));
  SaveShots(ann, "crate_prize");

  // The server fails the next one, and the watchdog brings the home screen back.
  ann.player.backendLink->Fail("Unboxing");
  ann.hands.Tap("OpenAnother");
  ann.hands.Tap("Question/Confirm");
  // Brackets the watchdog: at 4.5 seconds the home screen is still away, a second later it is
  // back.
  game.Run(4.5f);
  EXPECT_FALSE(ann.hands.CanPress("Play"));
  const auto& lines = ann.runtime.log.RecentLines();
  EXPECT_TRUE(std::ranges::any_of(lines, [](const Log::Line& line) {
    return line.text ==
           "There was error in the server script Unboxing:\n Error Code: ServerFault\n Message: The server "
           "ran into a problem";
  }));
  game.Run(1);
  EXPECT_TRUE(ann.hands.CanPress("Play"));
  ExpectBalancesAgree(ann);

  // A late answer still shows its prize after the watchdog has given up.
  ann.player.backendLink->Delay("Unboxing", 6);
  OpenCrate(ann);
  // At 5.5 seconds the watchdog has given up and the answer is still to come. It arrives at about
  // 6, and the roughly 4 seconds of the opening fit into the 5 that follow.
  game.Run(5.5f);
  EXPECT_TRUE(ann.hands.CanPress("Play"));
  game.Run(5);
  EXPECT_TRUE(ann.hands.CanPress("CollectPrize"));
  ann.hands.Tap("CollectPrize");
  EXPECT_TRUE(ann.hands.CanPress("Play"));
  ExpectBalancesAgree(ann);

  ann.hands.Tap("Crates");
  EXPECT_TRUE(ann.hands.Sees("You don't have any crates left"));
}

TEST_F(Rewards, APrizeWithNoPlaceInTheCrateComesOutOfItAsItsPicture) {
  Visitor& ann = AddVisitor("Annie");
  game.backend.Give(ann.session, kCrates, 2);
  game.backend.Give(ann.session, kGoldKeys, 25);
  Launch(ann);
  const struct {
    int roll;
    const char* prize;
    // Whether the prize appears in the crate as a picture card.
    bool card;
  } cases[] = {{1, "Spinning Top", true}, {8, "Party Hat", false}};
  for (const auto& expected : cases) {
    game.backend.ForceRoll(expected.roll);
    // The second round starts from the prize screen of the first, where another crate can be
    // opened without going home.
    if (ann.hands.CanPress("OpenAnother")) {
      ann.hands.Tap("OpenAnother");
      ann.hands.Tap("Question/Confirm");
    } else {
      OpenCrate(ann);
    }
    game.Run(4.5f);
    EXPECT_EQ(ann.hands.Read("PrizeName"), expected.prize);
    EXPECT_EQ(ann.hands.Find("CrateView/PrizeCard") != nullptr, expected.card) << expected.prize;
    if (expected.card) SaveShots(ann, "crate_taunt");
  }
}

TEST_F(Rewards, ACrateNeedsEnoughGoldKeys) {
  Visitor& ann = AddVisitor("Annie");
  // Spends gold until less than the price of 10 is left; the assertion after it guards this
  // premise should the starting balance change.
  game.backend.Do(ann.session, PurchaseCall{"thimble_helmet", kGoldKeys, 22});
  ASSERT_LT(game.backend.InventoryOf(ann.session).balances.at(kGoldKeys), 10);
  Launch(ann);
  ann.hands.Tap("Crates");
  EXPECT_FALSE(ann.hands.Sees("Are you sure"));
  EXPECT_EQ(ann.player.backendLink->Count("Unboxing"), 0);
  ExpectBalancesAgree(ann);
}

TEST_F(Rewards, NineDaysRunningClaimTheCycleInOrderAndOnceADay) {
  // A pointer, because every restart yields another visitor.
  Visitor* ann = &Arrive("Annie");
  EXPECT_FALSE(ann->hands.Find("DailyRewards"));
  const std::vector<Reward>& table = GameManagerAll::instan->listDailyReward->dailyRewards;
  // A copy, since the table belongs to the game that is closed in the first round of the loop.
  const std::vector<Reward> rewards(table.begin(), table.end());

  for (int day = 1; day <= 9; ++day) {
    ann->player.running = false;
    game.clock.Advance(kDay);
    ann = &Restart(*ann, "Annie");
    ASSERT_TRUE(ann->hands.Find("DailyRewards")) << "day " << day;
    // The cycle has eight days: day 8 gives 8, and day 9 gives 8 % 8 + 1 = 1, the first tile
    // again.
    const int cycleDay = (day - 1) % 8 + 1;
    const Reward& reward = rewards.at(cycleDay - 1);
    const std::string tile = fmt::format("Day{}", cycleDay);
    EXPECT_EQ(ann->hands.Read(tile + "/Day"), "Today");
    if (day == 5) SaveShots(*ann, "daily_rewards");

    // A failed claim must leave the tile unclaimed and the balances alone. The normal claim below
    // then repeats it on the same day, which makes two calls instead of one.
    if (day == 4) {
      ann->player.backendLink->Fail("AddDailyReward");
      ann->hands.Tap(tile);
      game.Run(0.5f);
      EXPECT_TRUE(ann->hands.Sees("could not be claimed"));
      ann->hands.Tap("Notice/Confirm");
      EXPECT_FALSE(ann->hands.Find(tile + "/Claimed"));
      ExpectBalancesAgree(*ann);
    }
    ann->hands.Tap(tile);
    game.Run(0.5f);
    EXPECT_TRUE(ann->hands.Find(tile + "/Claimed")) << "day " << day;
    EXPECT_TRUE(ann->hands.Sees(fmt::format(
        "Receive {}", reward.name == "Gold Keys" ? fmt::format("{} Gold Keys", reward.quantity) : reward.name)));
    ann->hands.Tap("Notice/Confirm");
    game.Run(2.5f);
    ExpectBalancesAgree(*ann);
    // For rewards other than gold keys the icon name is also the item id in the inventory.
    if (reward.name != "Gold Keys") EXPECT_TRUE(Owns(*ann, reward.iconName)) << reward.name;

    // Tomorrow's tile answers with a notice and sends no request, as the count below confirms. The
    // eighth tile has no successor to tap.
    if (cycleDay < 8) {
      ann->hands.Tap(fmt::format("Day{}", cycleDay + 1));
      EXPECT_TRUE(ann->hands.Sees("Come back in the next days to claim this reward!"));
      ann->hands.Tap("Notice/Confirm");
    }
    // The count starts afresh with the new device of each round, so it covers this day alone.
    EXPECT_EQ(ann->player.backendLink->Count("AddDailyReward"), day == 4 ? 2 : 1);
  }

  // Opened again on the same day: nothing more to claim.
  ann = &Restart(*ann, "Annie");
  EXPECT_FALSE(ann->hands.Find("DailyRewards"));
  EXPECT_EQ(GameManagerAll::instan->user.moc_da_nhan, 1);
  ExpectBalancesAgree(*ann);
  // Today's reward is already claimed, so the second is refused. A day later the third is refused
  // because it skips one, and the second goes through; as Do throws on a refusal, that last call
  // is a check in itself.
  EXPECT_ANY_THROW(game.backend.Do(ann->session, RunScriptCall::Of("AddDailyReward", 2)));
  game.clock.Advance(kDay);
  EXPECT_ANY_THROW(game.backend.Do(ann->session, RunScriptCall::Of("AddDailyReward", 3)));
  game.backend.Do(ann->session, RunScriptCall::Of("AddDailyReward", 2));
}

TEST_F(Rewards, AClaimMadeAfterMidnightCountsForTheDayOnWhichTheServerGrantedIt) {
  Visitor& ann = AddVisitor("Annie");
  // A last claim on another day leaves today's reward open, so the panel is up when the game
  // starts.
  game.backend.Do(ann.session, SetUserDataCall{{{"day_last", "1"}}});
  Launch(ann);
  ASSERT_TRUE(ann.hands.Find("DailyRewards"));
  game.clock.Advance(kDay / 2);  // the game is left open from noon into the next day
  ann.hands.Tap("Day1");
  game.Run(0.5f);
  ASSERT_TRUE(ann.hands.Find("Day1/Claimed"));
  ann.hands.Tap("Notice/Confirm");
  game.Run(1);
  // The day is read after the claim, from the server. Had the game stored the day on which it was
  // opened, the restart below would offer a second reward.
  const int grantedOn = game.backend.Do(ann.session, GetServerTimeCall{}).dayOfYear;
  EXPECT_EQ(game.backend.Do(ann.session, GetUserDataCall{ann.session.playerId}).at("day_last"),
            std::to_string(grantedOn));

  Visitor& again = Restart(ann, "Annie");
  EXPECT_FALSE(again.hands.Find("DailyRewards")) << "opened again on the day of the claim";
}

TEST_F(Rewards, WithoutTheServersDayTheDailyRewardsStayShut) {
  Visitor& ann = AddVisitor("Annie");
  // The stored day 5 has nothing to be compared with once the server's day fails to arrive, and
  // the panel must not open on a guess.
  game.backend.Do(ann.session, SetUserDataCall{{{"day_last", "5"}}});
  ann.player.backendLink->Fail(GetServerTimeCall::kPath);
  Launch(ann);
  EXPECT_FALSE(ann.hands.Find("DailyRewards"));
  EXPECT_EQ(ann.player.backendLink->Count("AddDailyReward"), 0);
}

}  // namespace
}  // namespace windup::test
