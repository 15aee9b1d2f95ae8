#pragma once

#include <string>

#include "heroes/hero_id.h"
#include "platform/world/engine.h"

namespace windup {

// Goes straight into a match on a throw-away account, past the start-up and home scenes.
class QuickMatch : public Component {
 public:
  struct Plan {
    int scene = 0;  // its build index
    HeroId hero = kScout;
    std::string name = "Player";
    bool offline = true;  // otherwise it stops once it is signed in, and someone else brings it into a room
    bool bots = true;
  };

  explicit QuickMatch(Plan plan) : plan(std::move(plan)) {}
  void OnStart() override { StartRoutine(Prepare()); }

  bool IsSignedIn() const { return signedIn; }

 private:
  Routine Prepare();

  Plan plan;
  bool signedIn = false;
};

}  // namespace windup
