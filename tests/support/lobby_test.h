#pragma once

#include <string>
#include <vector>

#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "platform/realtime/realtime.h"
#include "support/home_test.h"

namespace windup::test {

// A `HomeTest` whose players find their way into rooms and matches, by the real controls.
class LobbyTest : public HomeTest {
 protected:
  static constexpr float kLongestMatching = 12;  // seconds

  using HomeTest::HomeTest;

  static int SceneOf(Visitor& visitor) { return visitor.runtime.Get<Scenes>().ActiveIndex(); }
  static Realtime& NetOf(Visitor& visitor) { return visitor.runtime.Get<Realtime>(); }

  // Long enough for the relay to pass something on, and for a dialog to pop in.
  void Settle() { game.Run(0.5f); }

  void Tap(Visitor& visitor, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      visitor.hands.Tap(control);
      Settle();
    }
  }

  void TapWhenThere(Visitor& visitor, std::string_view control, float longest = 15) {
    game.RunUntil([&] { return visitor.hands.CanPress(control); }, longest);
    visitor.hands.Tap(control);
  }

  // These two start from the main screen.
  void Host(Visitor& owner, std::string_view size = "", std::string_view name = "Toy box") {
    Tap(owner, {"Friends", "NewRoom"});
    owner.hands.Type("CreateRoom/RoomName", name);
    owner.hands.Type("MaxPlayers", size);
    Tap(owner, {"Create"});
  }
  void Join(Visitor& guest) { Tap(guest, {"Friends", "RoomLine/Join"}); }

  // The first is the owner.
  void StartRoom(const std::vector<Visitor*>& members) {
    for (Visitor* member : members) Tap(*member, {"Ready"});
    Tap(*members.front(), {"Start"});
  }

  bool RunUntilHeroes() {
    return game.RunUntilAll([] { return ArenaManager::instan && ArenaManager::instan->playerCharacter; },
                            kLongestMatching + 2);
  }
};

}  // namespace windup::test
