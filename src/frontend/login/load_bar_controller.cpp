/*
 * Fills the bar from a random start of at most 0.3, with the speed redrawn each frame, and hides
 * the parent once it passes 0.98.
 */
#include "frontend/login/load_bar_controller.h"

namespace windup {
namespace {

constexpr float kLargestHeadStart = 0.3f;
constexpr float kFull = 0.98f;
constexpr int kLongestFill = 4;  // seconds

}  // namespace

Routine LoadBarController::Fill() {
  fill->fillAmount = Random::Float(0, kLargestHeadStart);
  while (fill->fillAmount <= kFull) {
    co_await NextFrame();
    fill->fillAmount += Time::Delta() / Random::Int(1, kLongestFill);
  }
  object->Parent()->SetActive(false);
}

}  // namespace windup
