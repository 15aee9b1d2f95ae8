/*
 * Walks through the home screen as a player would, against a game server run by the test. A
 * visitor is added, given scores, items or network faults, and launched; the tests then tap
 * controls and compare the screen with the global state, the preferences and the server's
 * inventory. What must be there at launch is set before Launch. Revisit reloads the scene to show
 * what outlasts it. Derived fixtures start the server with other title data.
 */
#include "core/scene_ids.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/medals/leader_board_item.h"
#include "platform/ads/adverts.h"
#include "platform/audio/mixer.h"
#include "platform/storage/preferences.h"
#include "platform/world/device.h"
#include "platform/world/scenes.h"
#include "support/home_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using namespace protocol;

class HomeScreenTest : public HomeTest {
 protected:
  using HomeTest::HomeTest;

  static GameManagerAll& State() { return *GameManagerAll::instan; }
  // Looked up at each call, so it gives the current manager after the scene has been loaded again.
  static HomeManager& Home() { return *HomeManager::instan; }
  static bool Plays(const char* sound) { return Current<Mixer>().IsPlaying(Sound(sound)); }

  void Revisit() {
    Current<Scenes>().Load(kHomeScene);
    game.Run(0.5f);
  }

  // Waits for the advert, lets it run long enough to pay and closes it. A failed ASSERT leaves
  // only this helper, not the calling test.
  void SitThroughAdvert(Visitor& visitor) {
    ASSERT_TRUE(game.RunUntil([] { return Current<Adverts>().IsShowing(); }, 1));
    game.Run(10.5f);
    visitor.hands.Tap("Advert/Close");
    game.Run(0.3f);
  }
};

TEST_F(HomeScreenTest, ShowsThePlayerAndTheTopTen) {
  int score = 180'000;
  for (const char* name : {"Wilhelmina_the_Third", "Tock", "MarbleMax", "Juno", "TinCan", "Pip-Pip", "Otto", "Keyhole",
                           "Lulu", "Eleventh"}) {
    // Halving gives 90000, 45000, 22500, 11250 and so on, so Annie's 17000 puts her fourth,
    // between MarbleMax and Juno. She makes eleven players, and the last drops off the list.
    game.backend.SetScore(game.backend.AddPlayer(name), score /= 2);
  }
  Visitor& ann = AddVisitor("Annie");
  game.backend.SetScore(ann.session, 17'000);
  game.backend.Give(ann.session, kIronKeys, 12'000);
  Launch(ann);
  game.Run(2);

  EXPECT_EQ(ann.hands.Read("Profile"), "Annie Gold I");
  EXPECT_EQ(ann.hands.Read("IronKeys"), std::to_string(game.backend.InventoryOf(ann.session).balances[kIronKeys]));
  EXPECT_TRUE(ann.hands.Read("LeaderBoard").find("3 MarbleMax 4 Annie 5 Juno") != std::string::npos);
  EXPECT_FALSE(ann.hands.Sees("Eleventh"));
  EXPECT_TRUE(ann.hands.Sees("ver 2.2.0"));
  EXPECT_TRUE(Plays("sounds/music_home"));
  SaveShots(ann, "home");
}

TEST_F(HomeScreenTest, EveryClassComesOntoTheStandAndTheChosenOneIsKept) {
  Visitor& ann = Arrive("Annie");
  ann.hands.Tap("Heroes");
  for (int hero = 0; hero < kHeroCount; ++hero) {
    ann.hands.Tap(fmt::format("Classes/{}", kHeroNamesById[hero]));
    game.Run(2);
    // The stand keeps one child of its own and the model is the second, so a model left over from
    // the class before would make three.
    EXPECT_EQ(Home().heroPos->ChildCount(), 2);
    EXPECT_EQ(Home().characterEquipment->hearoName, kHeroNamesById[hero]);
    SaveShot(ann.runtime, fmt::format("class_chooser_{}", hero), {640, 360});
  }
  // The loop ends on the soldier, whose model the next checks turn and show again.
  EXPECT_EQ(ann.hands.Read("ClassName"), "SOLDIER");
  SaveShots(ann, "class_chooser");

  const Ref<Object> model = Home().heroPos->Child(1);
  ann.hands.Drag("ClassChooser/HeroView", {100, 0});
  // A drag of 100 to the right turns the model by 60 degrees the negative way.
  EXPECT_NEAR(EulerAngles(model->Rotation()).y, -60, 1);
  Home().Show(kSoldier);
  game.Step();
  // Showing the class already on the stand must keep its model; a rebuilt one would leave this Ref
  // empty.
  EXPECT_TRUE(model);

  ann.hands.Tap("Choose");
  Revisit();
  EXPECT_EQ(Home().heroShowIndex, kSoldier);
  EXPECT_EQ(Current<Preferences>().GetInt("character_use"), kSoldier);
}

TEST_F(HomeScreenTest, TauntsTakeTheMusicAndTheWeaponAndGiveThemBack) {
  Visitor& ann = AddVisitor("Annie");
  // Set through the visitor's own runtime and before the launch, so that the engineer is on the
  // stand from the start.
  ann.runtime.Get<Preferences>().SetInt("character_use", kEngineer);
  for (const char* taunt : {"6_dance", "8_dance"}) game.backend.GiveItem(ann.session, taunt);
  Launch(ann);
  const CharacterStat& stat = *Home().characterStat;

  ann.hands.Tap("Taunt");
  game.Run(1);
  EXPECT_TRUE(Plays("sounds/music_taunt"));
  EXPECT_FALSE(Plays("sounds/music_home"));
  EXPECT_FALSE(stat.weapon->IsShown());

  // The second taunt cuts the first short. It has a prop but no music of its own, so the home
  // music returns while it still runs.
  ann.hands.Tap("Taunt");
  game.Run(1.5f);
  EXPECT_FALSE(Plays("sounds/music_taunt"));
  EXPECT_TRUE(Plays("sounds/music_home"));
  EXPECT_TRUE(stat.tauntProp->IsShown());
  SaveShot(ann.runtime, "home_taunt");
  // The weapon and the prop must change places in the same moment, within the 15 seconds allowed.
  EXPECT_TRUE(game.RunUntil([&] { return stat.weapon->IsShown() && !stat.tauntProp->IsShown(); }, 15));

  ann.hands.Tap("Taunt");
  EXPECT_FALSE(Plays("sounds/music_home"));
  EXPECT_TRUE(game.RunUntil([] { return Plays("sounds/music_home"); }, 15));
}

TEST_F(HomeScreenTest, SettingsAndQuittingActOnlyWhenConfirmed) {
  Visitor& ann = Arrive("Annie");
  const Device& device = Current<Device>();
  ann.hands.Tap("Settings");
  ann.hands.Slide("Quality", 1);
  game.Run(0.4f);
  SaveShots(ann, "settings");
  ann.hands.Hit(Key::Escape);
  EXPECT_EQ(device.qualityLevel, 1);
  ann.hands.Tap("Settings");
  // Opened again, the slider shows the level in force.
  EXPECT_EQ(Home().settingSlider->Value(), 1);
  ann.hands.Slide("Quality", 0);
  ann.hands.Tap("Save");
  EXPECT_EQ(device.qualityLevel, 0);
  // The fallback of -1 tells a stored 0 from a setting that was not stored.
  EXPECT_EQ(Current<Preferences>().GetInt("GraphicSetting", -1), 0);

  ann.hands.Tap("Quit");
  game.Run(0.5f);
  SaveShots(ann, "question");
  ann.hands.Tap("Question/No");
  EXPECT_FALSE(device.quitRequested);
  ann.hands.Tap("Quit");
  EXPECT_EQ(ann.hands.Read("Question/Confirm"), "Yes");
  // Enter stands for the confirming button here, as the Escape above stands for closing.
  ann.hands.Hit(Key::Enter);
  EXPECT_TRUE(device.quitRequested);
}

TEST_F(HomeScreenTest, AnAdvertPaysGoldKeysOnlyIfTheServerDoesAndOnlySoOften) {
  Visitor& ann = Arrive("Annie");
  State().maxAdsSpin = 1;
  const int before = State().user.diamond;
  // The server call fails for the first advert and works for the second, which is the order of the
  // loop below.
  ann.player.backendLink->Fail("WatchedAdsInHome_2");
  // The limit is one advert, so the second round also shows that an advert the server did not pay
  // does not use it up.
  for (const bool granted : {false, true}) {
    ann.hands.Tap("MoreKeys");
    EXPECT_TRUE(ann.hands.Sees("Watch a video and get 5 Gold Keys?"));
    ann.hands.Tap("Question/Confirm");
    SitThroughAdvert(ann);
    EXPECT_EQ(ann.hands.Sees("Receive 5 Gold Keys"), granted);
  }
  SaveShots(ann, "notice");
  ann.hands.Tap("Notice/Confirm");
  // The counter climbs by one at a time from the moment the notice closes, and reaches the full 5
  // within the second that follows.
  EXPECT_EQ(ann.hands.Read("GoldKeys"), std::to_string(before + 1));
  game.Run(1);
  EXPECT_EQ(ann.hands.Read("GoldKeys"), std::to_string(before + 5));
  EXPECT_EQ(game.backend.InventoryOf(ann.session).balances[kGoldKeys], before + 5);

  ann.hands.Tap("MoreKeys");
  EXPECT_TRUE(ann.hands.Sees("Let's play a few matches"));
}

TEST_F(HomeScreenTest, GrantsShowANoticeAndCountersEndOnTheBalance) {
  Visitor& ann = Arrive("Annie");
  const int before = State().user.coin;
  State().AddVirtualCurrency(107, kIronKeys);
  game.Run(0.2f);
  EXPECT_TRUE(ann.hands.Sees("Receive 107 COs"));
  EXPECT_TRUE(Plays("sounds/ui_notice"));
  ann.hands.Hit(Key::Escape);
  // The first step is 5. As 107 is no multiple of 5, the counter has to stop on the balance and
  // not run past it.
  EXPECT_EQ(ann.hands.Read("IronKeys"), std::to_string(before + 5));
  game.Run(3);
  EXPECT_EQ(ann.hands.Read("IronKeys"), std::to_string(before + 107));

  // The balance is lowered first and SubCoin then counts down to it: 107 - 47 leaves 60 above the
  // start, and the first step shows 104.
  State().user.coin -= 47;
  Home().SubCoin();
  EXPECT_EQ(ann.hands.Read("IronKeys"), std::to_string(before + 104));
  game.Run(3);
  EXPECT_EQ(ann.hands.Read("IronKeys"), std::to_string(before + 60));

  State().AddDiamonDaily();
  game.Run(4);
  State().AddDiamonDaily();
  game.Run(0.2f);
  EXPECT_TRUE(ann.hands.Sees("Daily reward 5 Gold Keys"));
  // The test asks for three grants and the server gets two calls, as the daily reward is not
  // requested twice.
  EXPECT_EQ(ann.player.backendLink->Count(GrantCurrencyCall::kPath), 2);
}

TEST_F(HomeScreenTest, TheAdvertSwitchAndTheBanLevelDecideWhatIsShown) {
  Visitor& ann = Arrive("Annie");
  int adverts = 0;
  // Openings and failures are counted alike, so an attempt that is refused also shows up in the
  // number.
  Current<Adverts>().interstitial.onOpened.Connect(&State(), [&] { ++adverts; });
  Current<Adverts>().interstitial.onFailed.Connect(&State(), [&](const AdError&) { ++adverts; });
  const struct {
    int QC, goldKeys;
    bool button, banned;
    int adverts;
  } cases[] = {{0, 100'001, false, false, 0},
               {2, 15'000, true, false, 0},
               {3, 15'001, false, true, 1},
               {1, 100'001, true, true, 2}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.QC);
    // Both are cleared so that a round does not inherit the ban or the count of the one before.
    adverts = State().user.ban = 0;
    State().QC = expected.QC;
    State().user.diamond = expected.goldKeys;
    // The check has to come before the scene is loaded again, as the new scene shows the ban it
    // finds.
    State().CheckBan();
    Revisit();
    EXPECT_EQ(ann.hands.Find("MoreKeys") != nullptr, expected.button);
    EXPECT_EQ(ann.hands.Find("Ban") != nullptr, expected.banned);
    game.Run(7);
    EXPECT_EQ(adverts, expected.adverts);
    // An advert left open would cover the screen in the next round.
    if (adverts > 0) ann.hands.Tap("Advert/Close");
  }
  EXPECT_EQ(game.backend.Do(ann.session, GetUserDataCall{ann.session.playerId}).at("ban"), "11");
}

// The title data's advert switch, as both the game and the server read it, and crates dearer than a new player's keys.
class AdvertSwitch : public HomeScreenTest, public testing::WithParamInterface<int> {
 protected:
  // The doubled braces are fmt's escape for the braces of the JSON text; the single pair takes the
  // parameter.
  AdvertSwitch() : HomeScreenTest(fmt::format(R"({{"qc": {}, "price_unbox": 100}})", GetParam())) {}
  bool OffersVideos() const { return GetParam() == 1 || GetParam() == 2; }
};

TEST_P(AdvertSwitch, ANoticeOfTooFewKeysOffersAVideoOnlyWhereTheHomeScreenDoes) {
  Visitor& ann = Arrive("Annie");
  const int goldKeys = game.backend.InventoryOf(ann.session).balances.at(kGoldKeys);
  ann.hands.Tap("Crates");
  ASSERT_TRUE(ann.hands.Find("NotEnough"));
  EXPECT_EQ(ann.hands.Find("NotEnough/MoreKeys") != nullptr, OffersVideos()) << "from the crates";
  EXPECT_EQ(ann.hands.Sees("watch a video"), OffersVideos());
  game.Run(0.5f);
  if (GetParam() == 0) SaveShots(ann, "crate_not_enough");
  if (OffersVideos()) {
    ann.hands.Tap("NotEnough/MoreKeys");
    ann.hands.Tap("Question/Confirm");
    SitThroughAdvert(ann);
    // The five keys are on the server before the notice is confirmed.
    EXPECT_EQ(game.backend.InventoryOf(ann.session).balances.at(kGoldKeys), goldKeys + 5);
    ann.hands.Tap("Notice/Confirm");
  } else {
    ann.hands.Tap("NotEnough/Close");
  }

  ann.hands.Tap("Shop");
  // Where a video was watched the player has five keys more by now, and the crown must still be
  // too dear for the same notice to appear.
  ann.hands.Tap("Items/paper_crown");
  ann.hands.Tap("BuyWithGoldKeys");
  ann.hands.Tap("Buy");
  ASSERT_TRUE(ann.hands.Find("NotEnough"));
  EXPECT_EQ(ann.hands.Find("NotEnough/MoreKeys") != nullptr, OffersVideos()) << "from the shop";
  EXPECT_EQ(ann.hands.Sees("watch a video"), OffersVideos());
}

// Names the runs Qc0, Qc2 and Qc3 after the switch instead of numbering them.
INSTANTIATE_TEST_SUITE_P(, AdvertSwitch, testing::Values(0, 2, 3),
                         [](const auto& test) { return fmt::format("Qc{}", test.param); });

class HomeOffersTest : public HomeScreenTest {
 protected:
  HomeOffersTest()
      : HomeScreenTest(R"({"give_taunt": 1, "show_panel_qc": true, "invite_link": "https://example.org/"})") {}
};

TEST_F(HomeOffersTest, TheGiftComesBeforeThePromotionWhichIsShownOnceInARun) {
  Visitor& ann = Arrive("Annie");
  EXPECT_FALSE(ann.hands.Find("Promotion"));
  SaveShots(ann, "taunt_gift");
  ann.hands.Tap("TauntGift/Close");

  std::vector<std::string> opened;
  Current<Device>().onOpenUrl.Connect(&Home(), [&](const std::string& address) { opened.push_back(address); });
  ann.hands.Tap("Invite");
  game.Run(0.5f);
  SaveShots(ann, "invitation");
  // Only the web address may reach the device; the word "no" and the file address must open
  // nothing.
  for (const char* link : {"https://example.org/", "no", "file:///etc/passwd"}) {
    State().inviteLink = link;
    ann.hands.Tap("Invitation/Open");
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
  ann.hands.Tap("Invitation/Close");
  EXPECT_TRUE(ann.hands.CanPress("TauntGift/Accept"));

  // Once the player owns a taunt the gift is no longer offered, which makes way for the promotion.
  game.backend.GiveItem(ann.session, "6_dance");
  State().GetUserInventory();
  game.Run(0.2f);
  Revisit();
  SaveShots(ann, "promotion");
  ann.hands.Tap("Promotion/Close");
  Revisit();
  // With neither gift nor promotion in the way the settings can be pressed, so the promotion did
  // not come back.
  EXPECT_TRUE(ann.hands.CanPress("Settings"));
}

TEST_F(HomeScreenTest, ALeaderboardThatComesLateOrNeverDoesNoHarm) {
  Visitor& ann = AddVisitor("Annie");
  game.backend.SetScore(ann.session, 50);
  // The reply is held back for 3 seconds so that it arrives after the scene that asked for it has
  // been replaced.
  ann.player.backendLink->Delay(GetLeaderboardCall::kPath, 3);
  Launch(ann);
  Revisit();
  game.Run(4);
  // One player has a score, so there must be one line; a late reply added to the new scene's own
  // would make two.
  EXPECT_EQ(Home().leaderBoardPos->GetAllInChildren<LeaderBoardItem>().size(), 1);

  // From here on no reply comes at all, and the rest of the screen must stay usable.
  ann.player.backendLink->reachable = false;
  Revisit();
  game.Run(10);
  EXPECT_TRUE(ann.hands.CanPress("Heroes"));
  SaveShot(ann.runtime, "home_server_down");
}

}  // namespace
}  // namespace windup::test
