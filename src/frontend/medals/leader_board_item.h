/*
 * Shows one player's name beside a rank icon; Init takes both by value and moves them into the
 * widgets.
 */
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// One row of the leaderboard.
class LeaderBoardItem : public Component {
 public:
  void Init(std::string plName, Sprite icon) {
    playerName->text = std::move(plName);
    rankImg->sprite = std::move(icon);
  }

  Ref<Image> rankImg;
  Ref<Text> playerName;
};

}  // namespace windup
