#pragma once

namespace windup {

void BuildMedalScene();

}  // namespace windup
