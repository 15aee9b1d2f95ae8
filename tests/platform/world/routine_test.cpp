/*
 * Checks how coroutine routines are started, timed and ended, using a component that raises a
 * counter as its routine advances. Each test starts a routine, moves the clock with Run and reads
 * the counter to see how far the routine got. StartRoutine runs the body up to its first wait
 * before it returns.
 */
#include "support/world_test.h"

namespace windup::test {
namespace {

struct Counter : Component {
  // Since count is raised before the comparison, the default stopAt of 0 never matches and the
  // loop runs until something outside ends it.
  Routine Count(int stopAt) {
    while (true) {
      if (++count == stopAt) handle.Stop();
      co_await Tick();
    }
  }
  Routine Tick() { co_await Seconds(1); }
  Routine CountWhenAllowed() {
    co_await Until([this] { return allowed; });
    ++count;
    co_await RealSeconds(1);
    ++count;
  }

  RoutineHandle handle;
  int count = 0;
  bool allowed = false;
};

struct Routines : WorldTest {
  void StartCounting(int stopAt = 0) { counter.handle = counter.StartRoutine(counter.Count(stopAt)); }
  Counter& counter = NewObject("counter").Add<Counter>();
};

TEST_F(Routines, RunAtOnceThenOnGameTimeAndCanStopThemselves) {
  StartCounting(4);
  EXPECT_EQ(counter.count, 1);
  Run(1);
  EXPECT_EQ(counter.count, 2);
  // At half speed 2 real seconds are 1 game second, so count goes from 2 to 3. The next 10 give 5
  // game seconds, yet the routine ends itself at 4.
  Time::SetScale(0.5f);
  Run(2);
  EXPECT_EQ(counter.count, 3);
  Run(10);
  EXPECT_EQ(counter.count, 4);
  EXPECT_FALSE(counter.handle.IsRunning());
}

TEST_F(Routines, OutliveASwitchedOffComponentButNotAHiddenObject) {
  StartCounting();
  counter.SetEnabled(false);
  Run(1);
  EXPECT_EQ(counter.count, 2);

  counter.object->SetActive(false);
  // Started on an inactive object, the routine does not run even its first pass, and showing the
  // object later does not revive it or the earlier one.
  StartCounting();
  counter.object->SetActive(true);
  Run(3);
  EXPECT_EQ(counter.count, 2);
}

TEST_F(Routines, EndWithTheirObject) {
  StartCounting();
  // The handle is copied because the component that holds it goes away with its object.
  const RoutineHandle handle = counter.handle;
  Destroy(*counter.object);
  Run(2);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, WaitForConditionsAndForRealTime) {
  Time::SetScale(0);
  counter.StartRoutine(counter.CountWhenAllowed());
  Run(2);
  EXPECT_EQ(counter.count, 0);
  counter.allowed = true;
  Run(0.5f);
  EXPECT_EQ(counter.count, 1);
  // 0.5 + 0.6 real seconds exceed the one-second wait although game time stands at zero.
  Run(0.6f);
  EXPECT_EQ(counter.count, 2);
}

}  // namespace
}  // namespace windup::test
