#pragma once

#include <optional>

#include "platform/world/component.h"

namespace windup {

// What the match asks of a mode's rule object. The rule object hears of the rest through `ArenaManager`'s signals.
class ModeRules : public Component {
 public:
  // The side that wins if the match ends now; none leaves it to the team scores.
  virtual std::optional<int> WinningTeam() const = 0;
  // On the master client alone, right after it has started the battle for all.
  virtual void OnBattleOrdered() {}
};

}  // namespace windup
