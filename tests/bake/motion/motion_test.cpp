// Motions are tested from their source text to the objects that they move.
#include "platform/animation/motion.h"

#include "bake/motion/motion_baker.h"
#include "bake/motion/motion_encoder.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/files.h"
#include "support/folders.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Bakes a motion from text, decodes it and plays it on a small tree of objects. Clips find arm and
// leg by their names below top, so a test adds further bones simply by naming them.
class MotionTest : public WorldTest {
 protected:
  // The lines of a `motion` statement.
  std::string Bake(const std::string& lines) {
    WriteFile(folder / "test.motion", "motion test\n" + lines);
    bake::Job job(folder.Path(), "test.motion");
    bake::BakeMotions(job);
    return job.Outputs().at(0).bytes;
  }

  Animator& Play(const std::string& lines) {
    Animator& animator = top.Add<Animator>(Motion::Decode(Bake(lines)));
    // Collects the names in the order in which they fire, for tests that compare whole sequences.
    animator.onEvent.Connect(&top, [this](const std::string& name) { events.push_back(name); });
    return animator;
  }

  TempFolder folder;
  // Declared before arm and leg, whose initialisers already use it.
  Object& top = NewObject("top");
  Object& arm = top.AddChild("arm");
  Object& leg = top.AddChild("leg");
  std::vector<std::string> events;
};

TEST_F(MotionTest, TracksCountFromTheRestAndUndoOtherChanges) {
  // Set before Play, so that this pose is the rest from which the clip counts.
  arm.SetLocalPose({1, 2, 3}, Euler(0, 90, 0));
  arm.SetLocalScale(Vec3(2));
  Play(R"(
    clip swing 1
      key 1 ease=linear
        arm at=2,0,0 turn=60,0,0 scale=3
        missing at=1
      track leg shown 0 1 .7 0 ease=step
    layer
      state swing)");
  Run(0.5f);
  // Half way, the offset of 2 adds 1 to the rest's x, the turn adds 30 degrees, and the scale of 2
  // is multiplied by 2, midway from 1 to 3. The part named missing has no object and is passed
  // over.
  EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(2, 2, 3), 0.001f));
  EXPECT_THAT(arm.Forward(), IsNear(Euler(30, 90, 0) * kForward, 0.001f));
  EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(4), 0.001f));
  EXPECT_TRUE(leg.IsActive());

  Run(1);
  EXPECT_FALSE(leg.IsActive());
  // A turn from outside lasts until the next step, which sets the pose anew from the rest instead
  // of adding to it.
  arm.Rotate(kUp, 45);
  Step();
  EXPECT_THAT(arm.Forward(), IsNear(Euler(60, 90, 0) * kForward, 0.001f));
}

TEST_F(MotionTest, EventsComeOncePerPassAtAnyFrameRate) {
  // Worked out: the wait ends at .125 and 3.5 passes of burst take .21875, so shot starts at
  // .34375 and again at .59375 and .84375. The half pass gives the seventh event, a first without
  // its last. The lengths are exact in binary, so passes add up without rounding.
  Animator& animator = Play(R"(
    clip wait .125
    clip burst .0625 loop
      event 0 first
      event .0625 last
    clip shot .25
      event 0 shot
    layer
      state wait
        then burst
      state burst
        to shot after=3.5
      state shot
        then shot)");
  for (const auto& [frame, speed] : {std::pair{0.1f, 1.f}, {0.02f, 1.f}, {0.004f, 1.f}, {0.1f, 5.f}}) {
    // Hiding and showing restarts the motion. The list is cleared afterwards, so that each round
    // starts empty.
    top.SetActive(false);
    top.SetActive(true);
    events.clear();
    animator.speed = speed;
    // Dividing by the speed plays one second of the motion in each case. At speed 5 a frame of .1
    // covers half a second, in which several passes and changes of state must still fire in order.
    Run(1 / speed, frame);
    EXPECT_THAT(events, ElementsAre("first", "last", "first", "last", "first", "last", "first", "shot", "shot", "shot"))
        << frame << " s at speed " << speed;
  }
}

TEST_F(MotionTest, AnEventSeesTheLastFramesAim) {
  Vec3 heardFacing = kZero;
  Play(R"(
    clip fire 1
      track arm turn 0 0
      event .03 Fire
    layer
      state fire)")
      .OnEvent("Fire", {&top, [&] { heardFacing = arm.Forward(); }});
  Step();
  // The event falls into the second step, and the track sets the arm's turn back to 0 in that same
  // step. The handler sees the turn made here only if events fire before the new pose is written.
  arm.Rotate(kUp, 90);
  Step();
  EXPECT_THAT(heardFacing, IsNear(kRight, 0.001f));
}

// The first three lines of the layer apply from any state and are tried from the top. Death fits
// both burnt and fallen, so the stricter line has to come first. The three poses differ, which
// lets a test read the state from the arm's position.
constexpr char kLife[] = R"(
    clip alive 1 loop
      track arm at 0 0
    clip fallen 1
      track arm at 0 0,-4,0
    clip burnt 1
      track arm at 0 8,0,0
    layer
      to burnt on=Death Type=3 Heat>.5 !Wet fade=0
      to fallen on=Death fade=.4
      to alive on=Relive fade=.4
      state alive
      state fallen
      state burnt)";

TEST_F(MotionTest, TriggersActInOrderAndDoNotLinger) {
  Animator& animator = Play(kLife);
  // Triggers set while the object is hidden wait until it is shown. Relive is set as well, but
  // burnt stands higher in the list.
  top.SetActive(false);
  for (const char* trigger : {"Relive", "Unknown", "Death"}) animator.SetTrigger(trigger);
  animator.SetInteger("Type", 3);
  animator.SetFloat("Heat", 0.6f);
  Step();
  top.SetActive(true);
  Run(0.1f);
  // Several frames have passed, so a Relive that lingered would have led back to alive by now.
  EXPECT_EQ(animator.StateName(), "burnt");

  // Wet rules out burnt, so Death now falls through to the next line. The name is that of the new
  // state as soon as the fade begins.
  animator.SetBool("Wet", true);
  animator.SetTrigger("Death");
  animator.SetTrigger("Relive");
  animator.ResetTrigger("Relive");
  Step();
  EXPECT_EQ(animator.StateName(), "fallen");
}

TEST_F(MotionTest, AFadeCanBeInterruptedWithoutAJump) {
  Animator& animator = Play(kLife);
  Step();
  animator.SetTrigger("Death");
  Run(0.2f);
  // Half of the .4 second fade has passed, so the arm is half way down to -4.
  EXPECT_NEAR(arm.LocalPosition().y, -2, 0.01f);
  animator.SetTrigger("Relive");
  Step();
  // The new fade starts from the blended pose; starting from the full fallen pose would show -4
  // here.
  EXPECT_NEAR(arm.LocalPosition().y, -2, 0.05f);
  Run(0.4f);
  EXPECT_EQ(arm.LocalPosition(), kZero);
}

TEST_F(MotionTest, SwitchingOffFreezesAndShowingAgainRestarts) {
  Animator& animator = Play(kLife);
  animator.SetTrigger("Death");
  Step();
  animator.SetEnabled(false);
  arm.SetLocalPosition(kOne);
  Step();
  EXPECT_EQ(arm.LocalPosition(), kOne);

  animator.SetEnabled(true);
  Step();
  // Still in fallen, but at its full pose: the fade that had just begun is not resumed.
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, -4, 0));
  animator.SetTrigger("Death");
  top.SetActive(false);
  top.SetActive(true);
  Step();
  // Showing the object again starts in the first state, and the Death set before it was hidden is
  // gone. Were it still there, the fade to fallen would already have moved the arm a little.
  EXPECT_EQ(arm.LocalPosition(), kZero);
}

TEST_F(MotionTest, BlendsFollowTheirParameters) {
  Animator& animator = Play(R"(
    clip idle 2 loop
    clip ahead 1 loop
      track leg at 0 0,0,1
    clip aside 1 loop
      track leg at 0 1,0,0
    layer
      state move x=X y=Y
        blend idle
        blend ahead y=1
        blend aside x=1)");
  // Idle sits at 0,0 and leaves the leg at rest, so a y of .25 gives a quarter of ahead. Inputs
  // beyond the clips do not overshoot, 1,1 shares evenly between ahead and aside, and -1,0 is left
  // with idle.
  const std::pair<Vec2, Vec3> cases[] = {
      {{0, 0}, kZero}, {{0, 0.25f}, {0, 0, 0.25f}}, {{0, 2}, kForward}, {{1, 1}, {0.5f, 0, 0.5f}}, {{-1, 0}, kZero}};
  for (const auto& [input, expected] : cases) {
    animator.SetFloat("X", input.x);
    animator.SetFloat("Y", input.y);
    Step();
    EXPECT_THAT(leg.LocalPosition(), IsNear(expected, 0.001f));
  }

  // Y starts at 0 from the last case. The third argument is the time of the damping: after ten
  // frames with a time of ten frames, 1 - 1/e = .632 of the way is done.
  for (int frame = 0; frame < 10; ++frame) animator.SetFloat("Y", 1, 10 * kFrame);
  EXPECT_NEAR(animator.GetFloat("Y"), 0.632f, 0.001f);
}

TEST_F(MotionTest, ALayerOverridesWhatItMovesOrStandsAlone) {
  Animator& animator = Play(R"(
    clip walk .1 loop
      key 0
        arm at=1,0,0
        leg at=1,0,0
      event .05 step
    clip point 1
      track arm at 0 0,5,0
    layer
      state walk
    layer
      to point Mode=1 fade=0
      to faint Mode=2 fade=0
      state none empty
      state point
      state faint clip=point alone)");
  animator.SetInteger("Mode", 1);
  Run(0.1f);
  // The upper layer has a track for the arm alone, so the leg still follows walk.
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(leg.LocalPosition(), kRight);
  animator.SetInteger("Mode", 2);
  Run(0.5f);
  // A state marked alone silences the layer below: the leg returns to its rest, and five further
  // passes of walk add no step event.
  EXPECT_EQ(leg.LocalPosition(), kZero);
  EXPECT_THAT(events, ElementsAre("step"));
}

TEST_F(MotionTest, TravelMovesTheObjectOnlyWithRootMotion) {
  top.SetRotation(Euler(0, 90, 0));
  Animator& animator = Play(R"(
    clip walk .3 loop
      track travel at 0 0 .3 0,0,3 ease=linear
    layer
      state walk)");
  // Without root motion these .2 seconds must not move the object, though the clip goes on.
  Run(0.2f);
  animator.rootMotion = true;
  Run(1);
  // Three units in .3 seconds make 10 in a second, along x because of the quarter turn. The second
  // runs across several ends of the loop, none of which may jump back.
  EXPECT_THAT(top.Position(), IsNear(Vec3(10, 0, 0), 0.01f));
}

TEST_F(MotionTest, IkBringsTheHandToItsGoalAndTurnsTheHead) {
  // Two bones of length 1 hang straight down, so the hand rests at 0,-2,0 and reaches 2 at most.
  Object& hand = arm.AddChild("forearm", kDown).AddChild("hand_l", kDown);
  Object& head = top.AddChild("head");
  IkGoals wanted;
  // The tracks bring the bones back to their rest in each frame, so that one frame's goals do not
  // build up on the last one's.
  Play(R"(
    clip stand 1
      for bone arm forearm hand_l head
        track $bone turn 0 0
    layer
      state stand)")
      .onIkPass.Connect(&top, [&](IkGoals& goals) { goals = wanted; });

  struct Case {
    Vec3 goal;
    float weight;
    Vec3 expected;
  };
  // A goal within reach is met, one at a distance of 9 stretches the arm to 2, a weight of .5 ends
  // half way between the rest and the goal, and a weight of 0 changes nothing.
  for (const Case& test : {Case{{0.5f, 0, 1}, 1, {0.5f, 0, 1}}, Case{{0, 0, 9}, 1, {0, 0, 2}},
                           Case{{0, 0, 2}, 0.5f, {0, -1, 1}}, Case{kOne, 0, {0, -2, 0}}}) {
    wanted.leftHand = {.position = test.goal, .positionWeight = test.weight};
    Run(0.1f);
    EXPECT_THAT(hand.Position(), IsNear(test.expected, 0.001f));
  }

  // The position weight is back to 0 here, so the hand turns without being drawn anywhere.
  wanted = {.leftHand = {.rotation = Euler(0, 90, 0), .rotationWeight = 1}, .lookAt = {5, 0, 5}, .lookWeight = 1};
  Step();
  EXPECT_THAT(hand.Forward(), IsNear(kRight, 0.001f));
  EXPECT_THAT(head.Forward(), IsNear(Normalized({1, 0, 1}), 0.001f));
}

TEST_F(MotionTest, FaultsInASourceNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"  clip a 1\n    key 0\n      arm tunr=1", "test.motion:4: a part has no tunr"},
      {"  clip a 1\n    key .5\n    key .2", "test.motion:4: keys must come in order"},
      {"  clip a 1\n    event 2 Late", "test.motion:3: this time lies outside"},
      {"  clip a 1\n    key 0\n      arm reach=1", "test.motion:2: this clip needs a rig"},
      {"  pose p p\n  clip a 1 from=p", "test.motion:2: a pose is made from itself"},
      {"  clip a 1\n  layer\n    state a\n      then b", "test.motion:5: there is no state b"},
      {"  clip a 1\n  layer\n    state a sped=2", "test.motion:4: unknown option sped"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Bake(test.first); }, testing::ThrowsMessage<bake::BakeError>(HasSubstr(test.second)));
  }
}

TEST_F(MotionTest, ADamagedOrMissingFileIsRefused) {
  Graph graph = Motion::Decode(Bake(kLife))->graph;
  // There are three states, 0 to 2, so 3 is the first index out of range.
  graph.layers[0].fromAny[0].target = 3;
  EXPECT_THROW(Motion::Decode(bake::EncodeMotion(graph, {})), AssetError);
  EXPECT_THROW(Motion::Decode(Bake(kLife).substr(0, 200)), AssetError);

  // An animator without a motion must accept calls and steps, and has no state to name.
  Animator& animator = top.Add<Animator>(std::shared_ptr<const Motion>());
  animator.SetTrigger("Death");
  Step();
  EXPECT_EQ(animator.StateName(), "");
}

}  // namespace
}  // namespace windup::test
