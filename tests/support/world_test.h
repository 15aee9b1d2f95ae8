#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/world/engine.h"

namespace windup::test {

// A bare runtime on virtual time, current for the whole test. A logged error that the test did not expect fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void TearDown() override { EXPECT_EQ(runtime.log.ErrorCount(), expectedErrors); }

  void Step(float seconds = kFrame) {
    clock.Advance(seconds);
    runtime.Step(seconds);
  }

  void Run(float seconds, float frame = kFrame) {
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) Step(frame);
  }

  VirtualClock clock;
  Runtime runtime{clock};
  Runtime::Scope scope{runtime};
  int expectedErrors = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("is ({}, {}, {}), not ({}, {}, {})", arg.x, arg.y, arg.z, expected.x, expected.y,
                                  expected.z);
  return Distance(arg, expected) <= tolerance;
}

}  // namespace windup::test
