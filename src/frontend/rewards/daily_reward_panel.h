#pragma once

#include "platform/world/engine.h"

namespace windup {

// The daily rewards' panel, which opens by itself on a server day on which nothing has been claimed yet.
class DailyRewardPanel : public Component {
 public:
  static inline Instance<DailyRewardPanel> instan;
  static constexpr int kTiles = 8;

  void OnCreate() override { instan = this; }
  void OnStart() override;

  // Stays shut without a full reward table or without the server's day.
  void OpenDailyReward();
  void CloseDailyReward() { dailyRewardPanel->SetActive(false); }

  Ref<Object> dailyRewardPanel;
  Ref<Object> dailyRewardPos;
  Template dailyRewardItemPref;
};

}  // namespace windup
