/*
 * Plays the shop as a player does, by tapping named elements, then compares what the screen reads,
 * what the hero on show wears, what the client saves and what the in-memory backend holds.
 * Accounts get their keys and items on the backend before the client launches. Some tests edit the
 * client's catalogue before opening the shop, or make a purchase request fail, to reach rarer
 * cases. The mixed cart is followed into a hosted match and looked at from two clients.
 */
#include <gmock/gmock.h>

#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/shop/shop_manager.h"
#include "heroes/character.h"
#include "heroes/equipment/item_rules.h"
#include "heroes/hud/dance_button.h"
#include "heroes/hud/gui_controller.h"
#include "platform/backend/memory_http_transport.h"
#include "platform/storage/preferences.h"
#include "platform/world/scenes.h"
#include "support/lobby_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using namespace protocol;

// The instan pointers read in these tests belong to the client that is current, while a Visitor
// carries its own hands and session. With two visitors, call As before reading such a pointer.
class ShopTest : public LobbyTest {
 protected:
  using LobbyTest::LobbyTest;

  // A Scout with keys of both kinds, in the shop.
  Visitor& Shopper(const std::string& name, int ironKeys = 5000, int goldKeys = 500) {
    Visitor& visitor = AddVisitor(name);
    game.backend.Give(visitor.session, kIronKeys, ironKeys);
    game.backend.Give(visitor.session, kGoldKeys, goldKeys);
    Launch(visitor);
    Tap(visitor, {"Shop"});
    return visitor;
  }

  // A tap toggles: a card goes into the cart in place of whatever held its slot, and a chosen card
  // comes out again.
  void Pick(Visitor& visitor, std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) visitor.hands.Tap(fmt::format("Items/{}", item));
    Settle();
  }

  // The total on that button of the buy bar, or "hidden".
  static std::string Total(Visitor& visitor, const char* button) {
    return visitor.hands.Find(button) ? visitor.hands.Read(fmt::format("{}/Caption", button)) : "hidden";
  }

  int OnServer(Visitor& visitor, const char* currency) {
    return game.backend.InventoryOf(visitor.session).balances.at(currency);
  }

  bool OwnsOnServer(Visitor& visitor, std::string_view itemId) {
    return std::ranges::count(game.backend.InventoryOf(visitor.session).items, itemId, &InventoryItem::itemId) > 0;
  }

  // After the counters have run.
  void ExpectBalancesAgree(Visitor& visitor) {
    game.Run(2.5f);
    EXPECT_EQ(visitor.hands.Read("IronKeys"), std::to_string(OnServer(visitor, kIronKeys)));
    EXPECT_EQ(visitor.hands.Read("GoldKeys"), std::to_string(OnServer(visitor, kGoldKeys)));
  }

  static const HeroEquipments::Outfit& Outfit(const char* hero) {
    return GameManagerAll::instan->user.heroEquipments.equipments[hero];
  }
};

TEST_F(ShopTest, TotalsCountWhatIsNotOwnedAndOnlyInACurrencyThatBuysItAll) {
  // Set up without Shopper because the hat has to be on the account before launch. No keys are
  // given, as totals show whether or not the player could pay.
  Visitor& ann = AddVisitor("Annie");
  game.backend.GiveItem(ann.session, "party_hat");
  Launch(ann);
  Tap(ann, {"Shop"});

  struct Case {
    std::vector<std::string_view> cart;
    std::string iron, gold;
  };
  // The second cart is 200 + 400 + 250 + 600 = 1450 iron keys. With 8_dance, which has no iron
  // price, the gold total is 10 + 45 = 55 and the iron button goes, since iron could not pay for
  // the whole cart.
  const Case cases[] = {
      {{"round_glasses"}, "200", "10"},
      {{"round_glasses", "balloon", "0_dance", "trumpet_popper"}, "1450", "72"},
      {{"party_hat"}, "hidden", "hidden"},                        // owned, so nothing to buy
      {{"party_hat", "yo_yo"}, "250", "12"},                      // the owned hat counts for nothing
      {{"round_glasses", "8_dance"}, "hidden", "55"},             // the taunt is for gold keys only
      {{"round_glasses", "bottle_rockets"}, "hidden", "hidden"},  // and the rockets come from crates
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cart.front());
    for (const std::string_view item : test.cart) ann.hands.Tap(fmt::format("Items/{}", item));
    Settle();
    EXPECT_EQ(Total(ann, "BuyWithIronKeys"), test.iron);
    EXPECT_EQ(Total(ann, "BuyWithGoldKeys"), test.gold);
    EXPECT_EQ(ann.hands.Find("BuyBar") != nullptr, test.iron != "hidden" || test.gold != "hidden");
    // A second tap on the same cards empties the cart, so the next case starts from nothing. This
    // works as long as no two items of a case share a slot.
    for (const std::string_view item : test.cart) ann.hands.Tap(fmt::format("Items/{}", item));
    Settle();
    EXPECT_FALSE(ann.hands.Find("BuyBar"));
  }
}

TEST_F(ShopTest, APriceThatIsMissingShowsItsWordWithoutItsKey) {
  Visitor& ann = Shopper("Annie");
  // The text joins the iron side and the gold side. For 8_dance these are the word Only and the
  // price 45, so just the gold icon may exist; for bottle_rockets both sides are words.
  const struct {
    const char* item;
    const char* prices;
    bool ironKey, goldKey;
  } cards[] = {{"round_glasses", "200 10", true, true},
               {"8_dance", "Only 45", false, true},
               {"bottle_rockets", "Only Unbox", false, false}};
  for (const auto& card : cards) {
    const std::string prices = fmt::format("Items/{}/Prices", card.item);
    EXPECT_EQ(ann.hands.Read(prices), card.prices);
    EXPECT_EQ(ann.hands.Find(prices + "/CoinPrice/Icon") != nullptr, card.ironKey) << card.item;
    EXPECT_EQ(ann.hands.Find(prices + "/DiamondPrice/Icon") != nullptr, card.goldKey) << card.item;
  }
}

TEST_F(ShopTest, PickingTriesOnAtOnceAndTheCartKeepsOnePerSlot) {
  Visitor& ann = AddVisitor("Annie");
  game.backend.GiveItem(ann.session, "party_hat");
  Launch(ann);
  Tap(ann, {"Shop"});
  // The stand is the hero shown at home and wears what is being tried on, while Outfit gives what
  // the client keeps for the class.
  const CharacterEquipment& stand = *HomeManager::instan->characterEquipment;
  const ShopManager& shop = *ShopManager::instan;

  Pick(ann, {"party_hat", "paper_wings"});
  EXPECT_EQ(stand.slotItemID[kBackSlot], "paper_wings");
  // The cart counts its places from one, the outfit from zero: the hat, first in the outfit, is
  // currentItem[1], and the weapon, seventh there, is currentItem[7]. The wings' place 4 is also
  // the Place4 button.
  EXPECT_EQ(shop.currentItem[4]->ID(), "paper_wings");
  EXPECT_EQ(Outfit("Scout")[kHatSlot], "party_hat") << "owned, so kept";
  EXPECT_EQ(Outfit("Scout")[kBackSlot], "") << "only tried on";
  EXPECT_TRUE(ann.hands.Find("Place4/Item/NotOwned"));
  EXPECT_FALSE(ann.hands.Find("Place1/Item/NotOwned"));

  Pick(ann, {"acorn_cap"});
  EXPECT_EQ(stand.slotItemID[kHatSlot], "acorn_cap");
  EXPECT_EQ(shop.currentItem[1]->ID(), "acorn_cap");
  EXPECT_FALSE(ann.hands.Find("Items/party_hat/Chosen"));
  // The cap displaces the owned hat but is not owned itself, so the kept outfit has an empty slot
  // rather than the old hat.
  EXPECT_EQ(Outfit("Scout")[kHatSlot], "");

  Pick(ann, {"party_hat", "party_hat"});
  EXPECT_EQ(stand.slotItemID[kHatSlot], "");
  EXPECT_FALSE(shop.currentItem[1]);
  // An outfit is saved as eight places joined by seven commas, so this is one with nothing in it.
  EXPECT_EQ(Current<Preferences>().GetString("Scout", ""), ",,,,,,,") << "the owned hat is taken off too";

  // Taps on the cart take things out of it.
  ann.hands.Tap("Place4");
  Settle();
  EXPECT_EQ(stand.slotItemID[kBackSlot], "");

  // The number at the front of a taunt's id becomes the animator's DanceId: 3_dance gives 3.
  Pick(ann, {"3_dance"});
  EXPECT_EQ(HomeManager::instan->animatorCharacterShow->GetInteger("DanceId"), 3);
  EXPECT_TRUE(HomeManager::instan->animatorCharacterShow->GetBool("Dancing"));
  Pick(ann, {"paper_wings"});
  EXPECT_FALSE(ann.hands.Find("Items/top_hat")) << "not for the Scout";
  Tap(ann, {"Shop/Back"});
  EXPECT_EQ(stand.slotItemID[kBackSlot], "") << "what was not bought comes off";
  EXPECT_FALSE(HomeManager::instan->animatorCharacterShow->GetBool("Dancing"));
  EXPECT_TRUE(ann.hands.CanPress("Play"));
}

TEST_F(ShopTest, EachClassListsWhatItIsOfferedAndWearsWhatItOwns) {
  Visitor& ann = AddVisitor("Annie");
  game.backend.GiveItem(ann.session, "thimble_helmet");
  game.backend.GiveItem(ann.session, "popcorn_cranker");
  // Written before launch, so that the client starts with an outfit saved for the Heavy. Six
  // commas after the helmet put the cranker in the seventh place, the weapon's.
  ann.runtime.Get<Preferences>().SetString("Heavy", "thimble_helmet,,,,,,popcorn_cranker,");
  Launch(ann);
  Tap(ann, {"Shop", "Class"});
  SaveShots(ann, "shop_classes");

  const ShopManager& shop = *ShopManager::instan;
  for (const HeroId hero : {kHeavy, kSpy, kEngineer}) {
    // Choosing a class closes the list; on the first turn it is still open from the tap above the
    // loop.
    if (!ann.hands.Find("ShopClasses")) Tap(ann, {"Class"});
    Tap(ann, {fmt::format("ShopClasses/{}", kHeroNamesById[hero])});
    EXPECT_FALSE(ann.hands.Find("ShopClasses"));
    EXPECT_EQ(ann.hands.Read("Shop/Class"), UpperCase(kHeroNamesById[hero]));
    EXPECT_EQ(HomeManager::instan->characterEquipment->hearoName, kHeroNamesById[hero]);
    std::vector<std::string> offered, listed;
    // The expected cards come from the catalogue and the game's own offer rule. Comparing whole
    // vectors also checks the order and the number of cards.
    for (const CatalogItem& item : GameManagerAll::instan->allItems) {
      if (IsOfferedTo(item, kHeroNamesById[hero])) offered.push_back(item.itemId);
    }
    for (const Ref<ItemController>& card : shop.itemControllers) listed.push_back(card->ID());
    EXPECT_EQ(listed, offered);
    SaveShot(ann.runtime, fmt::format("shop_class_{}", kHeroNamesById[hero]), {640, 360});
  }

  Tap(ann, {"Class", "ShopClasses/Home"});
  EXPECT_FALSE(ann.hands.Find("ShopClasses")) << "a tap beside the list closes it";
  EXPECT_EQ(ann.hands.Read("Shop/Class"), UpperCase(kHeroNamesById[kEngineer]));

  Tap(ann, {"Class", "ShopClasses/Heavy"});
  const CharacterEquipment& stand = *HomeManager::instan->characterEquipment;
  EXPECT_EQ(stand.slotItemID[kHatSlot], "thimble_helmet");
  EXPECT_EQ(stand.weapons[0], "popcorn_cranker");
  EXPECT_EQ(shop.currentItem[1]->ID(), "thimble_helmet");
  EXPECT_EQ(shop.currentItem[7]->ID(), "popcorn_cranker");
  EXPECT_TRUE(ann.hands.Find("Items/popcorn_cranker/Chosen"));
  EXPECT_FALSE(ann.hands.Find("BuyBar"));

  Tap(ann, {"Class", "Use"});
  EXPECT_EQ(GameManagerAll::instan->user.character_use, kHeavy);
  EXPECT_FALSE(ann.hands.Find("ShopClasses"));
}

// Starts the game with settings for two offers at home, a gift of a taunt and a promotion panel.
// They pass through the constructor that ShopTest inherits.
class ShopOffersTest : public ShopTest {
 protected:
  ShopOffersTest() : ShopTest(R"({"give_taunt": 1, "show_panel_qc": true})") {}
};

TEST_F(ShopOffersTest, TheGiftIsBoughtForNothingAndThePromotionLeadsToTheShop) {
  Visitor& ann = Arrive("Annie");
  const int goldKeys = OnServer(ann, kGoldKeys);
  Tap(ann, {"TauntGift/Accept"});
  EXPECT_TRUE(ann.hands.Sees("Success"));
  EXPECT_EQ(HomeManager::instan->getPanel->imgAvt->sprite, LayoutManagerAll::instan->goldkey);
  Tap(ann, {"Notice/Confirm"});
  EXPECT_TRUE(OwnsOnServer(ann, HomeManager::kGiftTaunt));
  EXPECT_EQ(OnServer(ann, kGoldKeys), goldKeys);
  ExpectBalancesAgree(ann);

  // Home is loaded afresh so that its offers are decided again, now that the taunt is owned.
  Current<Scenes>().Load(kHomeScene);
  game.Run(1);
  Tap(ann, {"Promotion/Visit"});
  EXPECT_TRUE(ann.hands.Find("Items/6_dance/Owned"));
  EXPECT_FALSE(ann.hands.Find("TauntGift")) << "it is owned";
}

TEST_F(ShopTest, FeaturesOnlyWhatItSellsAndItsButtonShowsThatItemOnTheHero) {
  Visitor& ann = Arrive("Annie");
  // Of the Scout's featured sets, crates alone give all but the collar.
  for (CatalogItem& item : GameManagerAll::instan->allItems) {
    // The sum of the two counts becomes a bool, so either tag is enough. Without prices on the
    // others, the collar is the one featured item left for the shop to sell.
    const bool featured = std::ranges::count(item.tags, "Scout2") + std::ranges::count(item.tags, "Scout3");
    if (featured && item.itemId != "jingle_collar") item.prices.clear();
  }
  Current<Scenes>().Load(kHomeScene);
  game.Run(1);
  for (int turn = 0; turn < 6; ++turn) {
    EXPECT_EQ(ann.hands.Read("Featured"), "In the shop Jingle Collar") << "turn " << turn;
    game.Run(5);
  }
  SaveShots(ann, "home_featured");

  Tap(ann, {"Featured/Offer"});
  EXPECT_TRUE(ann.hands.CanPress("Items/jingle_collar") && ann.hands.Find("Items/jingle_collar/Chosen"));
  EXPECT_EQ(HomeManager::instan->characterEquipment->slotItemID[kMiscSlot], "jingle_collar");
  EXPECT_EQ(Total(ann, "BuyWithIronKeys"), "350");
  SaveShots(ann, "shop_featured");
}

TEST_F(ShopTest, LeavesOutWhatItCannotShowWithALogLine) {
  Visitor& ann = Arrive("Annie");
  std::vector<CatalogItem>& catalog = GameManagerAll::instan->allItems;
  // These entries go in before the shop is opened, because it makes its cards from the catalogue.
  // The tag All keeps the hero's class from being the reason for a missing card.
  catalog.push_back({.itemId = "odd_socks", .itemClass = "socks", .tags = {"All"}});
  catalog.push_back({.itemId = "tin_medal", .itemClass = "medal", .tags = {"All"}});
  catalog.push_back({.itemId = "ninth_slot", .itemClass = "9", .tags = {"All"}});
  catalog.push_back({.itemId = "unmade_hat", .itemClass = "helmet", .tags = {"All"}, .prices = {{kIronKeys, 1}}});
  catalog.push_back({.itemId = "jig_dance", .itemClass = "dance", .tags = {"All"}});
  Tap(ann, {"Shop"});

  for (const char* id : {"odd_socks", "tin_medal", "ninth_slot", "unmade_hat", "jig_dance"}) {
    EXPECT_FALSE(ann.hands.Find(fmt::format("Items/{}", id))) << id;
    EXPECT_TRUE(ann.runtime.log.Mentions(fmt::format("leaves out {}", id)) ||
                ann.runtime.log.Mentions(fmt::format("leaves out the taunt {}", id)))
        << id;
  }
}

TEST_F(ShopTest, TotalsTooLargeForABalanceBuyNothing) {
  Visitor& ann = Arrive("Annie");
  std::vector<CatalogItem>& catalog = GameManagerAll::instan->allItems;
  for (const char* id : {"round_glasses", "paper_wings"}) {
    std::ranges::find(catalog, id, &CatalogItem::itemId)->prices[kIronKeys] = INT32_MAX;
  }
  Tap(ann, {"Shop"});
  Pick(ann, {"round_glasses"});
  EXPECT_EQ(Total(ann, "BuyWithIronKeys"), std::to_string(INT32_MAX));
  // One item at INT32_MAX, 2147483647, still fits a balance. Two come to 4294967294, so the iron
  // total must become kNoPrice instead of wrapping round to -2. Gold is summed apart and stays at
  // 10 + 45 = 55.
  Pick(ann, {"paper_wings"});
  EXPECT_EQ(Total(ann, "BuyWithIronKeys"), "hidden");
  EXPECT_EQ(ShopManager::instan->CoinInCart(), kNoPrice);
  EXPECT_EQ(Total(ann, "BuyWithGoldKeys"), "55");
}

TEST_F(ShopTest, ConfirmationListsTheCartAndItsRowsTakeThingsOut) {
  Visitor& ann = Shopper("Annie");
  Pick(ann, {"round_glasses", "balloon", "yo_yo"});
  Tap(ann, {"BuyWithGoldKeys"});
  EXPECT_THAT(ann.hands.Read("Confirmation"), HasSubstr("Buy item(s) with 42 gold keys ?"));
  EXPECT_THAT(ann.hands.Read("Confirmation"), HasSubstr("T0tal: 42"));
  SaveShots(ann, "shop_confirmation");

  // Rows are numbered by slot, as the Place buttons are. Row 5 is the balloon at 20 gold keys,
  // which leaves 10 + 12 = 22 for the glasses and the yo-yo.
  Tap(ann, {"Row5/Remove"});
  EXPECT_THAT(ann.hands.Read("Confirmation"), HasSubstr("T0tal: 22"));
  EXPECT_FALSE(ann.hands.Find("Row5"));
  EXPECT_EQ(Total(ann, "BuyWithGoldKeys"), "22");
  Tap(ann, {"Row3/Remove", "Row6/Remove"});
  EXPECT_FALSE(ann.hands.Find("Confirmation"));
  EXPECT_FALSE(ann.hands.Find("Busy"));
  EXPECT_EQ(HomeManager::instan->characterEquipment->slotItemID, (std::array<std::string, kItemSlotCount>{}));

  Pick(ann, {"yo_yo"});
  Tap(ann, {"BuyWithIronKeys"});
  EXPECT_THAT(ann.hands.Read("Confirmation"), HasSubstr("Buy item(s) with 250 iron keys ? 250 Total: 250"));
  Tap(ann, {"Confirmation/Close"});
  EXPECT_TRUE(ann.hands.CanPress("Items/yo_yo"));
  EXPECT_EQ(ann.player.backendLink->Count(PurchaseCall::kPath), 0);
}

TEST_F(ShopTest, WithTooFewKeysNothingIsBought) {
  Visitor& ann = Shopper("Annie", 0, 0);
  // The account may hold keys that the test did not give, so the test stops here if there are too
  // many for its premise.
  ASSERT_LT(OnServer(ann, kIronKeys), 1200);
  Pick(ann, {"paper_crown"});
  Tap(ann, {"BuyWithIronKeys", "Buy"});
  EXPECT_TRUE(ann.hands.Find("NotEnough"));
  SaveShots(ann, "shop_not_enough");
  Tap(ann, {"NotEnough/Close"});
  EXPECT_TRUE(ann.hands.CanPress("Items/paper_crown"));
  EXPECT_FALSE(OwnsOnServer(ann, "paper_crown"));
  // The client turns the purchase down by itself, without asking the backend.
  EXPECT_EQ(ann.player.backendLink->Count(PurchaseCall::kPath), 0);
}

TEST_F(ShopTest, BalancesFollowTheServerWhenAPurchaseBreaksOffMidway) {
  // Items are bought one request at a time in this order, so an item's index tells whether its
  // turn came before the failure.
  const std::vector<std::string_view> cart = {"round_glasses", "balloon", "yo_yo"};
  const int prices[] = {200, 400, 250};
  for (const int failing : {0, 1}) {
    SCOPED_TRACE(failing);
    Visitor& ann = Shopper(failing == 0 ? "Annie" : "Bobby");
    const int before = OnServer(ann, kIronKeys);
    Pick(ann, {"round_glasses", "balloon", "yo_yo"});
    MemoryHttpTransport& link = *ann.player.backendLink;
    // The number says how many purchases go through before one fails. With 1, the glasses are
    // bought, the balloon fails and the yo-yo is not asked for: two requests, and 400 + 250 = 650
    // left. With 0 it is one request and 850 left.
    link.Fail(PurchaseCall::kPath, failing);
    Tap(ann, {"BuyWithIronKeys", "Buy"});
    game.Run(1);

    EXPECT_EQ(link.Count(PurchaseCall::kPath), failing + 1) << "nothing is asked for after the failure";
    EXPECT_FALSE(ann.hands.Sees("Success"));
    EXPECT_FALSE(ann.hands.Find("Busy"));
    ExpectBalancesAgree(ann);
    int left = 0;
    for (int item = 0; item < 3; ++item) {
      const bool bought = item < failing;
      EXPECT_EQ(OwnsOnServer(ann, cart[item]), bought) << cart[item];
      EXPECT_EQ(ann.hands.Find(fmt::format("Items/{}/Owned", cart[item])) != nullptr, bought) << cart[item];
      if (!bought) left += prices[item];
    }
    EXPECT_EQ(Total(ann, "BuyWithIronKeys"), std::to_string(left));

    // Trying again buys just what is left, so the account has paid 850 in either round and nothing
    // twice.
    Tap(ann, {"BuyWithIronKeys", "Buy"});
    game.Run(1);
    EXPECT_TRUE(ann.hands.Sees("Success"));
    Tap(ann, {"Notice/Confirm"});
    ExpectBalancesAgree(ann);
    EXPECT_EQ(OnServer(ann, kIronKeys), before - 200 - 400 - 250);
    EXPECT_FALSE(ann.hands.Find("BuyBar"));
    Tap(ann, {"Shop/Back"});
  }
}

TEST_F(ShopTest, AMixedCartIsBoughtKeptAndWornInTheMatchForAllToSee) {
  Visitor& ann = Shopper("Annie");
  Pick(ann, {"party_hat", "round_glasses", "pinwheel", "trumpet_popper", "0_dance"});
  EXPECT_EQ(Total(ann, "BuyWithIronKeys"), std::to_string(150 + 200 + 350 + 600 + 250));
  SaveShots(ann, "shop");
  Tap(ann, {"BuyWithIronKeys", "Buy"});
  game.Run(1);
  EXPECT_TRUE(ann.hands.Sees("Success"));
  Tap(ann, {"Notice/Confirm"});
  ExpectBalancesAgree(ann);
  for (const char* item : {"party_hat", "round_glasses", "pinwheel", "trumpet_popper", "0_dance"}) {
    EXPECT_TRUE(OwnsOnServer(ann, item)) << item;
    EXPECT_TRUE(ann.hands.Find(fmt::format("Items/{}/Owned", item))) << item;
  }
  // The taunt is bought too, but has no place among the eight of an outfit.
  const HeroEquipments::Outfit bought = {"party_hat", "", "round_glasses", "", "pinwheel", "", "trumpet_popper", ""};
  EXPECT_EQ(Outfit("Scout"), bought);
  EXPECT_EQ(Current<Preferences>().GetString("Scout", ""), "party_hat,,round_glasses,,pinwheel,,trumpet_popper,");
  SaveShots(ann, "shop_bought");
  Tap(ann, {"Shop/Back"});

  Visitor& bob = Arrive("Bobby");
  Host(ann);
  Join(bob);
  StartRoom({&ann, &bob});
  ASSERT_TRUE(RunUntilHeroes());
  ASSERT_TRUE(game.RunUntilBattle());
  for (Visitor* viewer : {&ann, &bob}) {
    // Each client has its own copy of the match, and the instance pointers follow the current one.
    // Looking from both shows that the outfit reached Bobby's client too.
    As(*viewer);
    const auto annie = std::ranges::find(MatchProperties::instance->characters, "Annie",
                                         [](const Ref<Character>& hero) { return hero->characterName; });
    ASSERT_NE(annie, MatchProperties::instance->characters.end());
    const CharacterEquipment& worn = *(*annie)->characterEquipment;
    EXPECT_EQ(worn.slotItemID,
              (std::array<std::string, kItemSlotCount>{"party_hat", "", "round_glasses", "", "pinwheel"}));
    EXPECT_EQ(worn.weapons[0], "trumpet_popper");
    EXPECT_TRUE((*annie)->object->Find("party_hat"));
  }
  // The loop ends on Bobby's client, so this switch is needed before Annie's own hands and buttons
  // are read.
  As(ann);
  EXPECT_TRUE(ArenaManager::instan->playerCharacter->characterEquipment->defaultWeaponFPS[0]->Find("trumpet_popper"))
      << "in her own hands too";
  Object& taunts = *ArenaManager::instan->gUIController->danceButtons;
  ASSERT_EQ(taunts.ChildCount(), 1) << "and the taunt has its button";
  EXPECT_EQ(taunts.Child(0).Get<DanceButton>()->txtNameDance->text, "Tin March");
}

}  // namespace
}  // namespace windup::test
