#pragma once

#include "content/ui/theme.h"

namespace windup::rails {

// A guide line has the colour of the knob that moves it.
inline constexpr ui::Hue kJointHue = ui::kYellow;
inline constexpr ui::Hue kHandleHue = ui::kPlum;
inline constexpr ui::Hue kBankHue = ui::kCoral;

}  // namespace windup::rails
