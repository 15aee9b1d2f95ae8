/*
 * Adjusts an already animated figure so that its hands and head meet given goals. Each arm is
 * solved as two bones: `MiddleJoint` works out where the elbow belongs, then the upper arm and the
 * forearm are swung into place. The bones must hold this frame's animated pose beforehand, since
 * weights blend from it and the bend of the elbow is read from it.
 */
#include "platform/animation/ik.h"

#include <algorithm>
#include <cmath>

namespace windup {
namespace {

constexpr float kWidestLook = 80;  // degrees from the animated pose
constexpr float kNearestGoal = 0.001f;

// Turns a bone so that what lies towards `from` comes to lie towards `to`.
void Swing(Object& bone, Vec3 from, Vec3 to) {
  bone.SetRotation(FromToRotation(from - bone.Position(), to - bone.Position()) * bone.Rotation());
}

void Reach(Object& hand, Vec3 goal) {
  Object* forearm = hand.Parent();
  Object* upperArm = forearm ? forearm->Parent() : nullptr;
  if (!upperArm) return;

  // The elbow stays on the side where the clip put it; that of a straight arm goes backward.
  const Vec3 shoulder = upperArm->Position();
  const Vec3 elbow = forearm->Position();
  // In a straight arm the two unit vectors cancel and only the small backward part is left. At a
  // right angle their sum is about 1.4 long and outweighs it.
  const Vec3 bend = Normalized(elbow - shoulder) + Normalized(elbow - hand.Position()) - upperArm->Forward() * 0.1f;
  const Vec3 joint = MiddleJoint(shoulder, goal, Distance(shoulder, elbow), Distance(elbow, hand.Position()), bend);
  Swing(*upperArm, elbow, joint);
  // The first swing has carried the hand along, so its position is read afresh here, while the
  // elbow above is the one from before.
  Swing(*forearm, hand.Position(), goal);
}

void SolveHand(Object& hand, const IkGoals::Hand& goal) {
  if (goal.positionWeight > 0) Reach(hand, Lerp(hand.Position(), goal.position, goal.positionWeight));
  // The rotation comes second because reaching turns the hand with its forearm.
  if (goal.rotationWeight > 0) hand.SetRotation(Slerp(hand.Rotation(), goal.rotation, goal.rotationWeight));
}

void Look(Object& head, Vec3 point, float weight) {
  const Quat animated = head.Rotation();
  head.LookAt(point);
  // The limit applies before the weight. A point 120 degrees away is cut to 80, and a weight of
  // 0.5 then turns the head by 40.
  head.SetRotation(Slerp(animated, RotateTowards(animated, head.Rotation(), kWidestLook), weight));
}

}  // namespace

Vec3 MiddleJoint(Vec3 start, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
  const Vec3 along = Normalized(goal - start);
  const Vec3 across = Normalized(bend - along * glm::dot(bend, along));
  const float span = std::max(Distance(start, goal), kNearestGoal);
  const float upperSquared = upperLength * upperLength;
  // The law of cosines gives how far along the line to the goal the joint lies. Lengths 3 and 4
  // with a span of 5 give 1.8 along and 2.4 across. At a span of 8 the result 3.56 is clamped to
  // 3, nothing is left for across, and the limb points straight at its goal.
  const float run =
      std::clamp((span * span + upperSquared - lowerLength * lowerLength) / (2 * span), -upperLength, upperLength);
  return start + along * run + across * std::sqrt(std::max(upperSquared - run * run, 0.f));
}

IkRig::IkRig(Object& figure)
    : leftHand(figure.Find("hand_l")), rightHand(figure.Find("hand_r")), head(figure.Find("head")) {}

void IkRig::Solve(const IkGoals& goals) const {
  if (head && goals.lookWeight > 0) Look(*head, goals.lookAt, goals.lookWeight);
  if (rightHand) SolveHand(*rightHand, goals.rightHand);
  if (leftHand) SolveHand(*leftHand, goals.leftHand);
}

}  // namespace windup
