/*
 * Gives access to the current runtime's clocks, and throws if there is none.
 */
#include "platform/world/time.h"

#include "platform/world/runtime.h"

namespace windup::Time {

// The sum is kept as a double and narrowed only here, so float rounding does not build up.
float Now() { return static_cast<float>(Runtime::Current().time.now); }
float Delta() { return Runtime::Current().time.delta; }
float Real() { return static_cast<float>(Runtime::Current().time.real); }
float RealDelta() { return Runtime::Current().time.realDelta; }
std::int64_t Frame() { return Runtime::Current().time.frame; }
std::int64_t UnixSeconds() { return Runtime::Current().clock.UnixSeconds(); }
float Scale() { return Runtime::Current().time.scale; }
// Takes effect from the next frame; this one's delta is already worked out.
void SetScale(float scale) { Runtime::Current().time.scale = scale; }

}  // namespace windup::Time
