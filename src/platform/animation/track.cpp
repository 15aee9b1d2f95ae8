#include "platform/animation/track.h"

#include <algorithm>

namespace windup {

Vec4 Track::Sample(float phase) const {
  if (phase >= phases.back()) return values.back();
  if (phase <= phases.front()) return values.front();

  // Keys are evenly spaced as a rule, and then the first guess is right.
  std::size_t key = std::min(static_cast<std::size_t>(phase * (phases.size() - 1)), phases.size() - 2);
  while (phases[key] > phase) --key;
  while (phases[key + 1] <= phase) ++key;
  return glm::mix(values[key], values[key + 1], (phase - phases[key]) / (phases[key + 1] - phases[key]));
}

}  // namespace windup
