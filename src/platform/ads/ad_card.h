#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/signal.h"

namespace windup {

// An advert on the screen. It counts down in real time, which stands still while the app is in the background.
class AdCard : public Component {
 public:
  static constexpr float kInterstitialSeconds = 3;
  static constexpr float kRewardedSeconds = 10;

  Ref<Text> secondsText;
  Ref<Image> timeLeft;  // its fill runs out
  Ref<Button> closeButton;
  Ref<Object> whileCounting;
  Ref<Object> whenWatched;
  Signal<> onWatched;

  void CountDown(float seconds, bool canCloseEarly);

  void OnLateUpdate() override;

 private:
  void Show();

  float length = 1;
  float left = 1;
  bool closesEarly = false;
};

}  // namespace windup
