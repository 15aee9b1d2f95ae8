/*
 * Gives the display tests one pair of hands on client 0 and short ways to its hero, controller and
 * stored preferences. The static shortcuts need a running match with a player's character.
 */
#pragma once

#include "core/state/game_manager_all.h"
#include "platform/storage/preferences.h"
#include "platform/world/scenes.h"
#include "support/hands.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {

// A match as the first player sees and plays it.
class DisplayTest : public MatchTest {
 protected:
  using MatchTest::MatchTest;

  Hands& Me() {
    // Made on first use and then kept, so that fingers held down in one call are still down in the
    // next. The callback lets the hands move the match on.
    if (!hands) hands.emplace(game[0].runtime, [this] { game.Step(); });
    return *hands;
  }
  static Character& MyHero() { return *Arena().playerCharacter; }
  static CharacterControllerM& Controller() { return *MyHero().characterController; }
  static float Yaw() { return EulerAngles(MyHero().object->Rotation()).y; }
  static Preferences& Stored() { return Current<Preferences>(); }

  void StandInTheOpen() {
    const Lane lane = FindOpenLane(16);
    Place(0, lane.start);
    AimAt(0, lane.start + lane.direction * 100.f);
    game.Run(1);
  }

  // Another offline match on the same device.
  void PlayAgain() {
    // The reference turns false once the old arena is gone, so the wait below cannot be satisfied
    // by the hero of the match being left.
    const Ref<ArenaManager> old = Arena();
    Current<Scenes>().Load(kFirstMatchScene);
    ASSERT_TRUE(game.RunUntil([&] { return !old && Arena().playerCharacter; }, 5));
    game.Run(1);
  }

  // Plays again as the owner of these items.
  void Own(const std::vector<std::string>& itemIds) {
    GameManagerAll& state = *GameManagerAll::instan;
    for (const std::string& id : itemIds) {
      const protocol::CatalogItem* item = state.FindItem(id);
      // An id that the catalog does not know is still added, as a dance named by its id.
      state.user.userItems.push_back({id, item ? item->itemClass : "dance", item ? item->displayName : id});
    }
    PlayAgain();
  }

  void Shoot(const std::string& name) { SaveShot(game[0].runtime, "match_" + name); }
  void ShootEveryShape(const std::string& name) {
    SaveShot(game[0].runtime, "match_" + name + "_wide", {1680, 720});
    SaveShot(game[0].runtime, "match_" + name + "_tablet", {1024, 768});
    Shoot(name);
  }

 private:
  std::optional<Hands> hands;
};

}  // namespace windup::test
