#pragma once

#include "core/state/daily_reward.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// One day's tile of the daily rewards.
class DailyRewardItem : public Component {
 public:
  // The reward's picture, or the gold key's when it names none.
  static Sprite IconOf(const Reward& reward);

  void Init(Reward reward, int mocDaNhan);
  // The tile's button.
  void Recive();

  bool IsClaimed() const { return daNhan->IsActive(); }

  Ref<Image> rewardIcon;
  Ref<Text> txtDay;
  Ref<Text> txtQuantity;
  Ref<Object> daNhan;  // the claimed mark
  Ref<Object> today;   // the today mark

 private:
  void Answered(bool granted);

  Reward reward;
  int mocDaNhan = 0;      // the last claimed day when the tile was filled
  bool claiming = false;  // asked of the server, and not yet answered
};

}  // namespace windup
