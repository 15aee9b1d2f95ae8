/*
 * Plays adverts through the manager and checks when a reward is paid. The fixture records each
 * payout in a list, and the tests tell the adverts' progress from log lines and from what can be
 * tapped. StartInitAds has to succeed before an advert can be shown, and it waits for the privacy
 * question unless that was answered before.
 */
#include "frontend/ads_manager.h"

#include "content/ads/advert_looks.h"
#include "platform/ads/ad_card.h"
#include "platform/storage/preferences.h"
#include "platform/world/scenes.h"
#include "support/hands.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public WorldTest {
 protected:
  Ads() {
    Current<Adverts>().looks = AdvertLooks();
    manager.onRewarded.Connect(&manager, [this](AdRewardKind kind) { rewards.push_back(kind); });
  }

  // Marks the privacy question as answered, so the start needs no tap and one step settles it.
  void StartWithoutDialog() {
    Current<Preferences>().SetInt(Adverts::kPrivacyAnswered, 1);
    manager.StartInitAds();
    Step();
  }
  bool Logged(std::string_view line) { return runtime.log.Mentions(line); }

  AdsManager& manager = NewObject("AdsManager").Add<AdsManager>();
  std::vector<AdRewardKind> rewards;
  Hands hands{runtime, [this] { Step(); }};
};

TEST_F(Ads, AsksAboutPrivacyOnceAndStartsOnlyThen) {
  manager.StartInitAds();
  Run(0.5f);
  SaveShot(runtime, "advert_privacy");
  // This beginning is common to the success and the failure line, so neither outcome may have been
  // logged yet.
  EXPECT_FALSE(Logged("The initialization has"));
  hands.Tap("Privacy/Accept");
  Step();
  EXPECT_TRUE(Logged("[Ads] The initialization has succeeded"));

  manager.StartInitAds();
  Step();
  EXPECT_FALSE(hands.Find("Privacy"));
  manager.ShowBoxReward();
  Run(AdCard::kRewardedSeconds + 5);
  EXPECT_THAT(rewards, ElementsAre(AdRewardKind::Crate));
}

TEST_F(Ads, ClosingEarlyPaysNothingAndThePayoutIsForTheLatestRequest) {
  StartWithoutDialog();
  manager.ShowSpinReward();
  Run(3);
  SaveShot(runtime, "advert_rewarded");
  // Together with the 3 seconds above this stops 0.2 seconds short of the payout; the 2 seconds
  // after closing show that none comes late.
  Run(AdCard::kRewardedSeconds - 3.2f);
  hands.Tap("Advert/Close");
  Run(2);
  EXPECT_THAT(rewards, IsEmpty());
  EXPECT_TRUE(Logged("[Ads] Rewarded ad opened") && Logged("[Ads] Rewarded ad closed"));

  manager.ShowBoxReward();
  // This request is refused because the crate advert is showing, but it still changes what that
  // advert pays: one payout, in gold keys.
  manager.ShowGoldKeyReward();
  Run(AdCard::kRewardedSeconds + 0.1f);
  EXPECT_TRUE(Logged("[Ads] Rewarded ad error - another advert is showing"));
  EXPECT_THAT(rewards, ElementsAre(AdRewardKind::GoldKeys));
}

TEST_F(Ads, AnInterstitialOutlivesItsSceneAndClosesOnlyAfterItsCountdown) {
  StartWithoutDialog();
  // With game time stopped the countdown must run all the same, or the advert could not be closed.
  Time::SetScale(0);
  Current<Input>().cursorCaptured = true;
  Current<Scenes>().Register({"Next", 1, [] {}});
  manager.ShowInterAds();
  Current<Scenes>().Load(1);
  Run(1.5f);
  EXPECT_EQ(hands.Read("Seconds"), "2");
  EXPECT_FALSE(hands.CanPress("Advert/Close"));
  EXPECT_FALSE(Current<Input>().cursorCaptured);

  Run(AdCard::kInterstitialSeconds);
  hands.Hit(Key::Escape);
  EXPECT_TRUE(Logged("[Ads] Interstitial ad closed"));
  EXPECT_FALSE(hands.Find("Advert"));
  EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(Ads, AfterAFailedStartNothingIsShownOrGranted) {
  Current<Adverts>().looks = {};
  StartWithoutDialog();
  EXPECT_TRUE(Logged("[Ads] False there are no adverts") && Logged("[Ads] The initialization has failed"));
  manager.ShowBoxReward();
  EXPECT_FALSE(Current<Adverts>().IsShowing());
  // Even a payout signal must grant nothing, since no request was accepted after the failed start.
  Current<Adverts>().onPaidOut.Emit();
  EXPECT_THAT(rewards, IsEmpty());
}

}  // namespace
}  // namespace windup::test
