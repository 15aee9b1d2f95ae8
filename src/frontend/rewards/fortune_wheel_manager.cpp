/*
 * Runs a wheel spin from the advert to the award. TurnWheel offers an advert or, with a spin
 * earned, asks the server; StartSpin turns the roll into a final angle, OnUpdate eases the disc
 * there, and GiveAwardByAngle reads the prize from where it rests. `rotating` covers the time from
 * request to award and `_isStarted` only the visible turn, so the two together tell a pending
 * request from a moving disc.
 */
#include "frontend/rewards/fortune_wheel_manager.h"

#include <cmath>
#include <utility>

#include "core/state/game_manager_all.h"
#include "frontend/ads_manager.h"
#include "frontend/home/home_manager.h"
#include "platform/audio/audio.h"

namespace windup {
namespace {

constexpr char kEarnLabel[] = "Get 1 Spin";
constexpr char kSpinLabel[] = "Spin";
constexpr char kSpentLabel[] = "Play 1 game to continue";
constexpr int kBlankSectorCoins = 200;  // only written to the log
constexpr int kUnknownSectorCoins = 300;

// Smootherstep: starts and ends at rest.
float Eased(float a) { return a * a * a * (a * (6 * a - 15) + 10); }

// Which gap between two sectors the pointer is in.
int PegOf(float angle) { return static_cast<int>(std::floor((angle + kSectorAngle / 2) / kSectorAngle)); }

}  // namespace

void FortuneWheelManager::OnStart() {
  canRotate = false;
  adsWatched = 0;
  SetLabel(kEarnLabel);
  // A `QC` of 0 hides the button, the wheel and its way in; Open tests the same value.
  if (GameManagerAll::instan->QC != 0) return;
  txtRotateState->object->Parent()->SetActive(false);
  SetActive(panel, false);
  SetActive(hidePopup, false);
}

void FortuneWheelManager::OnEnable() { isClose = !panel || !panel->IsActive(); }

void FortuneWheelManager::SetState() { isClose ? Open() : Close(); }

void FortuneWheelManager::Open() {
  if (GameManagerAll::instan->QC == 0) return;
  panel->SetActive(true);
  isClose = false;
}

void FortuneWheelManager::Close() {
  panel->SetActive(false);
  isClose = true;
}

void FortuneWheelManager::TurnWheel() {
  // Tested before the advert is offered, so nobody watches one for a spin beyond the limit.
  if (rotating || adsWatched >= GameManagerAll::instan->maxAdsSpin) return;
  if (!canRotate) {
    HomeManager::instan->ConfirmPanel->Create("Watch a video to get 1 more spin?", SpinAvt,
                                              {this, &FortuneWheelManager::Confirm});
    return;
  }
  rotating = true;
  // The spin is used up before the server answers; GiveBackSpin restores it if the request fails.
  canRotate = false;
  SetLabel(kEarnLabel);
  _currentLerpRotationTime = 0;
  GameManagerAll::instan->RequestSpin();
}

void FortuneWheelManager::Confirm() { AdsManager::instan->ShowSpinReward(); }

void FortuneWheelManager::WatchedAds() {
  canRotate = true;
  SetLabel(kSpinLabel);
}

void FortuneWheelManager::GiveBackSpin() {
  // Valid only between the request and the start of the turn, so a late failure cannot return a
  // spin that is already turning.
  if (!rotating || _isStarted) return;
  rotating = false;
  WatchedAds();
}

void FortuneWheelManager::StartSpin(int r) {
  // A roll that nobody waits for, or a second one during the turn, is ignored.
  if (!rotating || _isStarted) return;
  _finalAngle = FinalAngleOfRoll(r);
  _currentLerpRotationTime = 0;
  shownAngle = _startAngle;
  _isStarted = true;
}

void FortuneWheelManager::OnUpdate() {
  if (!_isStarted) return;
  _currentLerpRotationTime += Time::Delta();
  const bool done = _currentLerpRotationTime >= kTurnTime;
  // Capping the time makes the easing end at exactly 1, so the disc stops on the final angle even
  // after a long frame.
  if (done) _currentLerpRotationTime = kTurnTime;

  const float angle = glm::mix(_startAngle, _finalAngle, Eased(_currentLerpRotationTime / kTurnTime));
  Circle->SetLocalRotation(AngleAxis(angle, kForward));
  // The exchange yields the previous angle while storing the new one. A frame that crosses several
  // pegs gives a single tick.
  if (PegOf(std::exchange(shownAngle, angle)) != PegOf(angle)) Audio::Play(tickSound);
  if (!done) return;
  _isStarted = false;
  // The resting angle has to be set before the award, which looks up its prize by it, and the next
  // turn starts from it.
  _startAngle = RestingAngle(_finalAngle);
  GiveAwardByAngle();
}

void FortuneWheelManager::GiveAwardByAngle() {
  rotating = false;
  const WheelPrize* prize = PrizeAt(static_cast<int>(_startAngle));
  if (!prize) {
    RewardCoins(kUnknownSectorCoins);
  } else if (prize->IsBlank()) {
    RewardCoins(kBlankSectorCoins);
  } else {
    Audio::Play(winSound);
    GameManagerAll::instan->AddSpinReWard(prize->amount, std::string(prize->currency));
  }
  // Spins count when awarded, so one given back costs nothing. With a limit of 3, the third award
  // goes on to lock the button.
  if (++adsWatched < GameManagerAll::instan->maxAdsSpin) return;
  SetLabel(kSpentLabel);
  canRotate = false;
}

void FortuneWheelManager::RewardCoins(int awardCoins) { Log::Info("Wheel: {}", awardCoins); }

}  // namespace windup
