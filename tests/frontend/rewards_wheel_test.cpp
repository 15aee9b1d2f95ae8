/*
 * Makes sure that the fortune wheel stops on the prize that the server pays. The WheelPrizes tests
 * need no screen: they turn a roll into an angle and a prize with the game's own functions and
 * hold it against the backend's balances. The RewardWheel tests go through the home screen, where
 * an advert earns a spin, the server's forced roll decides where the wheel stops, and the sector,
 * the notice and the balances have to agree.
 */
#include <fmt/format.h>

#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/rewards/fortune_wheel_manager.h"
#include "frontend/rewards/wheel_prizes.h"
#include "platform/ads/adverts.h"
#include "platform/audio/mixer.h"
#include "platform/ui/rect.h"
#include "sim/memory_backend.h"
#include "support/home_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using namespace protocol;

constexpr int kRolls = 1000;  // the server rolls 0 to 999

// Goes the way of the wheel itself: the roll gives the final angle, this is reduced to the angle
// at rest, and its whole degrees pick the prize. Null means that no sector covers the angle.
const WheelPrize* PrizeShownFor(int roll) { return PrizeAt(static_cast<int>(RestingAngle(FinalAngleOfRoll(roll)))); }

TEST(WheelPrizes, TheServerGrantsExactlyThePrizeThatTheWheelStopsOnForEveryRoll) {
  VirtualClock clock;
  server::BackendSettings settings = MemoryBackend::Settings();
  // Together with a "time_ads" of 0 this lifts both limits on advert rewards, so none of the
  // thousand spins is turned down.
  settings.advertRewardsPerDay = kRolls;
  MemoryBackend backend(clock, R"({"time_ads": 0})", settings);
  const Session ann = backend.AddPlayer("Annie");

  Amounts before = backend.InventoryOf(ann).balances;
  for (int roll = 0; roll < kRolls; ++roll) {
    backend.ForceRoll(roll);
    clock.Advance(1);
    const ScriptResult result = backend.Do(ann, RunScriptCall::Of("LuckyRotate"));
    const Amounts after = backend.InventoryOf(ann).balances;

    // The roll travels back as text, and the prize is worked out from this answer, not from the
    // forced number, just as the game has to do it.
    const WheelPrize* shown = PrizeShownFor(std::stoi(result.messageValue));
    ASSERT_NE(shown, nullptr) << "roll " << roll;
    // Both currencies are compared for each roll, so a payment in the wrong one shows up too; on a
    // blank sector neither may change.
    for (const char* currency : {kIronKeys, kGoldKeys}) {
      const int expected = shown->currency == currency ? shown->amount : 0;
      EXPECT_EQ(after.at(currency) - before.at(currency), expected) << "roll " << roll << ", " << currency;
    }
    before = after;
  }
}

TEST(WheelPrizes, RollsOutsideTheServersRangeStillStopOnASector) {
  const struct {
    int roll;
    int amount;
    // Empty for a blank sector, together with an amount of 0. Rolls 998 and 999 are the last that
    // the server makes; 1000 and above land on small gold prizes, and -7 on a blank.
    std::string_view currency;
  } cases[] = {{-7, 0, ""},          {50, 0, ""},          {998, 50, kGoldKeys}, {999, 100, kGoldKeys},
               {1000, 2, kGoldKeys}, {1049, 2, kGoldKeys}, {5000, 3, kGoldKeys}};
  for (const auto& [roll, amount, currency] : cases) {
    const WheelPrize* prize = PrizeShownFor(roll);
    ASSERT_NE(prize, nullptr) << roll;
    EXPECT_EQ(prize->amount, amount) << roll;
    EXPECT_EQ(prize->currency, currency) << roll;
  }
}

class RewardWheel : public HomeTest {
 protected:
  // Adverts rewards are at least "time_ads" apart, which is longer than the way to the first one.
  static constexpr float kAdvertPause = 100;  // seconds

  // Two adverts earn spins before a game has to be played. "time_ads" has to stay equal to
  // kAdvertPause, which a test uses to wait it out.
  RewardWheel() : HomeTest(R"({"time_ads": 100, "max_ads_spin": 2})") {}

  static FortuneWheelManager& Wheel() { return *FortuneWheelManager::instan; }

  void EarnSpin(Visitor& visitor) {
    visitor.hands.Tap("SpinButton");
    EXPECT_TRUE(visitor.hands.Sees("Watch a video to get 1 more spin?"));
    visitor.hands.Tap("Question/Confirm");
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(game.RunUntil([] { return Current<Adverts>().IsShowing(); }, 1));
    // Lets the advert play to the point where it can be closed.
    game.Run(10.5f);
    visitor.hands.Tap("Advert/Close");
    game.Run(0.3f);
    EXPECT_EQ(visitor.hands.Read("SpinButton"), "Spin");
  }

  // The painted sector that stands upright, under the pointer.
  static std::string SectorUnderPointer() {
    for (Object* sector : Wheel().Circle->Children()) {
      // The sector's own upward axis, with its length taken out. Above 0.999 it leans by less than
      // 3 degrees, which leaves room for rounding but not for a neighbour.
      const Vec2 up = glm::normalize(PlacementOf(*sector).axes[1]);
      if (up.y > 0.999f) return sector->name;
    }
    return "none";
  }

  void ExpectBalancesAgree(Visitor& visitor) {
    const Amounts balances = game.backend.InventoryOf(visitor.session).balances;
    EXPECT_EQ(visitor.hands.Read("GoldKeys"), std::to_string(balances.at(kGoldKeys)));
    EXPECT_EQ(visitor.hands.Read("IronKeys"), std::to_string(balances.at(kIronKeys)));
  }
};

TEST_F(RewardWheel, EachSectorStopsUnderThePointerWithThePrizeThatItPays) {
  Visitor& ann = Arrive("Annie");
  ann.hands.Tap("Wheel");
  for (const WheelPrize& prize : kWheelPrizes) {
    // Sectors are named after the turn that brings them upright, without its sign: a stop angle of
    // -270 belongs to Sector270.
    const std::string name = fmt::format("Sector{}", -prize.stopAngle);
    Wheel().Circle->SetLocalRotation(AngleAxis(static_cast<float>(prize.stopAngle), kForward));
    EXPECT_EQ(SectorUnderPointer(), name);
    EXPECT_EQ(ann.hands.Read("WheelPanel/" + name), prize.IsBlank() ? "" : std::to_string(prize.amount));
    EXPECT_EQ(ann.hands.Find(fmt::format("WheelPanel/{}/NoPrize", name)) != nullptr, prize.IsBlank()) << name;
  }
}

TEST_F(RewardWheel, AnAdvertEarnsASpinThatTurnsOntoTheServersRollAndPaysIt) {
  Visitor& ann = Arrive("Annie");
  const int goldKeys = game.backend.InventoryOf(ann.session).balances.at(kGoldKeys);
  ann.hands.Tap("Wheel");
  EXPECT_EQ(ann.hands.Read("SpinButton"), "Get 1 Spin");
  EarnSpin(ann);

  game.backend.ForceRoll(999);
  ann.hands.Tap("SpinButton");
  // Halfway through: the wheel turns at 3 seconds and has stopped by 6.2.
  game.Run(3);
  EXPECT_TRUE(Wheel().IsTurning());
  ann.hands.Tap("SpinButton");  // while it turns: nothing
  SaveShots(ann, "reward_wheel");
  game.Run(3.2f);
  EXPECT_FALSE(Wheel().IsTurning());
  EXPECT_EQ(Wheel().StartAngle(), -270);
  EXPECT_EQ(SectorUnderPointer(), "Sector270");
  EXPECT_EQ(ann.hands.Read("WheelPanel/Sector270"), "100");
  EXPECT_TRUE(Current<Mixer>().IsPlaying(Sound("sounds/wheel_win")));
  EXPECT_TRUE(ann.hands.Sees("Receive 100 Gold Keys"));
  // Exactly one prize of 100, so the tap during the turn did not buy a second spin.
  EXPECT_EQ(game.backend.InventoryOf(ann.session).balances.at(kGoldKeys), goldKeys + 100);
  ann.hands.Tap("Notice/Confirm");
  game.Run(2.5f);
  ExpectBalancesAgree(ann);
  EXPECT_EQ(ann.hands.Read("SpinButton"), "Get 1 Spin");
}

TEST_F(RewardWheel, ASpinThatTheServerFailsOrHoldsBackIsGivenBack) {
  Visitor& ann = Arrive("Annie");
  ann.hands.Tap("Wheel");
  EarnSpin(ann);
  ann.player.backendLink->Fail("LuckyRotate");
  ann.hands.Tap("SpinButton");
  game.Run(1);
  EXPECT_FALSE(Wheel().IsTurning());
  // The button still offers the spin, so the failed call has not used up the advert.
  EXPECT_EQ(ann.hands.Read("SpinButton"), "Spin");
  ExpectBalancesAgree(ann);

  // Nothing holds back the first reward of a run; the next one waits for "time_ads".
  game.backend.ForceRoll(150);
  ann.hands.Tap("SpinButton");
  game.Run(6.5f);
  EXPECT_EQ(Wheel().StartAngle(), -60);
  EXPECT_TRUE(ann.hands.Sees("Receive 10 Iron Keys"));
  ann.hands.Tap("Notice/Confirm");
  game.Run(2.5f);
  ExpectBalancesAgree(ann);

  EarnSpin(ann);
  // Taken before the tap to show that a spin within "time_ads" of the last reward is held back on
  // the device: no request goes out and the spin is kept.
  const int asked = ann.player.backendLink->Count("LuckyRotate");
  ann.hands.Tap("SpinButton");
  game.Run(1);
  EXPECT_EQ(ann.player.backendLink->Count("LuckyRotate"), asked);
  EXPECT_EQ(ann.hands.Read("SpinButton"), "Spin");
  game.Run(kAdvertPause);
  // A roll of 50 ends on a blank sector, so the spin is used up without a notice.
  game.backend.ForceRoll(50);
  ann.hands.Tap("SpinButton");
  game.Run(6.5f);
  EXPECT_EQ(Wheel().StartAngle(), -150);
  EXPECT_FALSE(ann.hands.Sees("Receive"));
  // Two adverts have been watched by now, the limit set by "max_ads_spin", so the button no longer
  // offers a video.
  EXPECT_EQ(ann.hands.Read("SpinButton"), "Play 1 game to continue");
  ann.hands.Tap("SpinButton");
  EXPECT_FALSE(ann.hands.Sees("Watch a video to get 1 more spin?"));
  ExpectBalancesAgree(ann);
}

}  // namespace
}  // namespace windup::test
