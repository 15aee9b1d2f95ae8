#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "sim/playground.h"
#include "support/hands.h"

namespace windup::test {

// Real clients that come the player's way, through the start-up scene and the sign-in, to the home screen.
//
//   Visitor& ann = Arrive("Annie");  // or AddVisitor, `game.backend.Give(ann.session, ...)`, then Launch
//   ann.hands.Tap("Shop");
//
// The runtime of the last one to be started, or named in `As`, is the current one. An error in a log fails the test.
class HomeTest : public testing::Test {
 protected:
  struct Visitor {
    Playground::Player& player;
    Runtime& runtime;
    Hands hands;
    protocol::Session session;  // for the test's own calls to the backend
  };

  // The changes to the title data come on top of one that switches the taunt gift off.
  explicit HomeTest(const std::string& titleChanges = "{}", server::RelaySettings relay = {});
  ~HomeTest() override;

  // A device on which nobody has signed in yet, and which is not started.
  Visitor& AddDevice(ClientSetup setup = {});
  // A returning player with saved credentials, over whose home screen no panel opens; not started.
  Visitor& AddVisitor(const std::string& name);
  void Start(Visitor& visitor);
  // Starts it and runs until its home screen has settled.
  void Launch(Visitor& visitor);
  Visitor& Arrive(const std::string& name);
  bool RunUntilHome(Visitor& visitor, float longest = 20);

  void As(Visitor& visitor);
  // Leaves NAME, NAME_wide (21:9) and NAME_tall (4:3) in build/shots/.
  void SaveShots(Visitor& visitor, const std::string& name);

  Playground game;
  int expectedErrors = 0;

 private:
  std::deque<Visitor> visitors;
  std::optional<Runtime::Scope> scope;
};

}  // namespace windup::test
