#pragma once

#include <string>

#include "frontend/rewards/wheel_prizes.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The reward wheel of the home screen. A spin is earned by a rewarded advert and rolled by the server; the disc then
// turns for six seconds onto the sector of that roll, and the prize painted there is what the server has granted.
class FortuneWheelManager : public Component {
 public:
  static inline Instance<FortuneWheelManager> instan;
  static constexpr float kTurnTime = 6;  // seconds

  void OnCreate() override { instan = this; }
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

  void SetState();
  void Open();
  void Close();
  // The spin button.
  void TurnWheel();
  void Confirm();
  // A rewarded advert for a spin has paid out.
  void WatchedAds();
  // The server's roll.
  void StartSpin(int r);
  // The server has refused or failed the spin, which the player keeps.
  void GiveBackSpin();

  bool IsTurning() const { return _isStarted; }
  float StartAngle() const { return _startAngle; }

  Ref<Object> Circle;        // the disc
  Ref<Object> panel;         // the wheel's screen
  Ref<Object> hidePopup;     // its way in, hidden with it when there are no adverts
  Ref<Text> txtRotateState;  // on the spin button, which is its parent
  Sprite SpinAvt;
  Sound tickSound;  // as each peg passes the pointer
  Sound winSound;

 private:
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);
  void SetLabel(const char* label) { txtRotateState->text = label; }

  bool _isStarted = false;
  float _finalAngle = 0;               // degrees about the disc's z axis
  float _startAngle = 0;               // degrees, 0 to -330
  float _currentLerpRotationTime = 0;  // seconds
  float shownAngle = 0;                // degrees, where the pegs were last heard
  bool canRotate = false;              // a spin is earned and not used
  bool isClose = true;
  bool rotating = false;  // asked of the server, and not yet awarded
  int adsWatched = 0;     // spins in this visit
};

}  // namespace windup
