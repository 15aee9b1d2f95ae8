#include "platform/ads/ad_card.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/world/runtime.h"

namespace windup {

void AdCard::CountDown(float seconds, bool canCloseEarly) {
  length = left = seconds;
  closesEarly = canCloseEarly;
  Show();
}

void AdCard::OnLateUpdate() {
  // A match may go on below the card, and want the mouse for looking.
  Current<Input>().cursorCaptured = false;
  Current<Input>().cursorVisible = true;

  if (left <= 0) return;
  left -= Time::RealDelta();
  Show();
  if (left <= 0) onWatched.Emit();
}

void AdCard::Show() {
  const bool watched = left <= 0;
  secondsText->text = std::to_string(static_cast<int>(std::ceil(left)));
  timeLeft->fillAmount = left / length;
  closeButton->object->SetActive(watched || closesEarly);
  SetActive(whileCounting, !watched);
  SetActive(whenWatched, watched);
}

}  // namespace windup
