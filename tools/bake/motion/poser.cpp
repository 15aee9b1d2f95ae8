/*
 * Solves a stance into changes from the rest, part by part. The constructor does all the work: it
 * first writes down the controls that need no solving, then places the ends of limbs, and Channels
 * only lists the outcome. PlaceOf reads the same parts that the solving steps fill in, so each
 * step sees the bones as the earlier ones left them, and the order of the steps matters.
 */
#include "bake/motion/poser.h"

#include <cmath>
#include <set>

#include "platform/animation/ik.h"

namespace windup::bake {
namespace {

using Kind = Control::Kind;

// A hand that cannot reach the foregrip holds the weapon further back, by this many steps at most.
constexpr int kSlideSteps = 200;
// As a share of the full length of arm and palm. Staying below 1 keeps the elbow from locking
// straight.
constexpr float kComfortableStretch = 0.98f;

// A hand hangs down at rest; with an aim of 0 it points forward.
const Quat kHandForward = Euler(-90, 0, 0);

// The rotation of a bone that hangs down at rest and bends about its x axis.
Quat BoneAlong(Vec3 direction, Vec3 hinge) { return LookRotation(glm::cross(direction, hinge), -direction); }

}  // namespace

Poser::Poser(const Rig& rig, const Stance& stance, const Statement& clip) : rig(rig), stance(stance), clip(clip) {
  // The hand that holds the foregrip comes last, when the weapon is in its place.
  std::set<std::pair<bool, std::string>> ends;
  for (const auto& [control, value] : stance) {
    SetPlainly(control, value);
    // The order of the kinds counts: those from Reach on send their part to SolveEnd. The set
    // keeps a part with several such controls from being solved twice, and sorts false before
    // true, which puts the holding hand last.
    if (control.kind >= Kind::Reach) ends.emplace(stance.contains({control.part, Kind::Hold}), control.part);
  }
  for (const auto& [holds, part] : ends) SolveEnd(part);
}

std::vector<std::pair<Channel, Vec4>> Poser::Channels() const {
  std::vector<std::pair<Channel, Vec4>> channels;
  for (const auto& [name, part] : parts) {
    if (part.offset) channels.push_back({{name, Channel::Property::Position}, Vec4(*part.offset, 0)});
    if (part.rotation) channels.push_back({{name, Channel::Property::Rotation}, ToValue(*part.rotation)});
    if (part.scale) channels.push_back({{name, Channel::Property::Scale}, Vec4(*part.scale, 0)});
    if (part.shown) channels.push_back({{name, Channel::Property::Shown}, Vec4(*part.shown)});
  }
  return channels;
}

void Poser::SetPlainly(const Control& control, Vec3 value) {
  Part& part = parts[control.part];
  // At, Shift and Place all add to one offset, so a part can have more than one of them.
  const auto move = [&](Vec3 by) { part.offset = part.offset.value_or(kZero) + by; };
  switch (control.kind) {
    case Kind::At: move(value); break;
    // A shift is a share of the part's height at rest: at a height of 0.9, a shift of 0,-0.1,0
    // lowers it by 0.09.
    case Kind::Shift: move(value * rig.figure.RestMatrix(NodeOf(control.part))[3].y); break;
    // Place gives the position itself, in the parent's space, so the rest position is taken off to
    // leave a change.
    case Kind::Place: move(value - NodeAt(NodeOf(control.part)).position); break;
    case Kind::Turn: part.rotation = Euler(value); break;
    case Kind::Scale: part.scale = value; break;
    case Kind::Shown: part.shown = value.x; break;
    default: break;
  }
}

void Poser::SolveEnd(const std::string& part) {
  const int node = NodeOf(part);
  const bool isHand = Has(node, Kind::Reach);
  if (isHand) {
    Reach(node);
  } else if (Has(node, Kind::Step)) {
    Step(node);
  } else if (Has(node, Kind::Hold)) {
    Hold(node);
  }
  if (Has(node, Kind::Aim) || Has(node, Kind::Step)) {
    // TurnTo replaces the rotation that SetPlainly wrote, so the turn is applied again here,
    // innermost. With neither aim nor step, the end simply follows the bone above it.
    TurnTo(node, Euler(Get(node, Kind::Aim)) * (isHand ? kHandForward : kNoRotation) * Euler(Get(node, Kind::Turn)));
  }
}

void Poser::Reach(int hand) {
  const int upperArm = ParentOf(ParentOf(hand));
  const float length = glm::length(NodeAt(hand).position) + glm::length(NodeAt(ParentOf(hand)).position);
  const Vec3 shoulder = PlaceOf(upperArm).position;
  // Reach is measured in arm lengths from the shoulder, so one stance fits rigs of different
  // sizes.
  const Vec3 goal = shoulder + Get(hand, Kind::Reach) * length;
  const float hold = Clamp01(Get(hand, Kind::Hold).x);
  if (hold == 0) return BendLimb(hand, goal, 0, -1);

  const float palm = glm::length(Palm());
  const Vec3 slide = (PlaceOf(NodeOf("grip")).position - Foregrip(hand)) / float{kSlideSteps};
  Vec3 held = Foregrip(hand);
  // Walks from the foregrip towards the grip and stops at the first point within range. An arm of
  // 0.6 with a palm of 0.1 reaches 0.686. If no point is near enough, it ends at the grip itself.
  for (int i = 0; i < kSlideSteps && Distance(shoulder, held) > (length + palm) * kComfortableStretch; ++i)
    held += slide;
  // A partial hold blends both goal and length: at 0.5 the goal lies halfway to the foregrip and
  // half the palm is added to the forearm. At 1 it is the palm, not the wrist, that meets the
  // foregrip.
  BendLimb(hand, Lerp(goal, held, hold), palm * hold, -1);
}

void Poser::Step(int foot) {
  const float length = glm::length(NodeAt(foot).position) + glm::length(NodeAt(ParentOf(foot)).position);
  // Measured from where the foot rests, not from where it is now, so moving a bone between it and
  // the top bone bends the leg and leaves the foot in place.
  BendLimb(foot, Vec3(rig.figure.RestMatrix(foot)[3]) + Get(foot, Kind::Step) * length, 0, 1);
}

// A hand without an arm.
void Poser::Hold(int hand) {
  const Place own = PlaceOf(hand);
  const Vec3 way = Foregrip(hand) - own.rotation * Palm() - own.position;
  Part& part = parts[NodeAt(hand).name];
  // Offsets are in the parent's space, so the way is rotated back out of the figure's space first.
  part.offset =
      part.offset.value_or(kZero) + glm::conjugate(PlaceOf(ParentOf(hand)).rotation) * way * Get(hand, Kind::Hold).x;
}

// With a sign of 1 the middle joint points forward like a knee, with -1 backward like an elbow.
void Poser::BendLimb(int end, Vec3 goal, float extraLength, float kneeSign) {
  const int lower = ParentOf(end);
  const int upper = ParentOf(lower);
  const Vec3 start = PlaceOf(upper).position;
  const Vec3 along = Normalized(goal - start);
  const Vec3 natural = Normalized(glm::cross(along, PlaceOf(ParentOf(upper)).rotation * kRight)) * kneeSign;
  // The side of the body that the limb is on, so that the same flare swings left and right limbs
  // as mirror images.
  const float outward = std::copysign(1.f, NodeAt(upper).position.x);
  const Vec3 bend = AngleAxis(-Get(end, Kind::Flare).x * outward * kneeSign, along) * natural;
  // The sign is already in the bend, and applying it again cancels it. The hinge therefore points
  // the same way for elbows and knees, and the bones do not roll over.
  const Vec3 hinge = glm::cross(bend, along) * kneeSign;
  // The length of a bone is the distance at which its child rests.
  const Vec3 joint = MiddleJoint(start, goal, glm::length(NodeAt(lower).position),
                                 glm::length(NodeAt(end).position) + extraLength, bend);
  // The upper bone goes first, because turning the lower one reads its parent's new rotation.
  TurnTo(upper, BoneAlong(joint - start, hinge));
  TurnTo(lower, BoneAlong(goal - joint, hinge));
}

void Poser::TurnTo(int node, Quat rotation) {
  // PlaceOf multiplies parent, rest and change in that order. This solves for the change that
  // makes the product equal the wanted rotation.
  parts[NodeAt(node).name].rotation =
      glm::conjugate(PlaceOf(ParentOf(node)).rotation * NodeAt(node).rotation) * rotation;
}

Vec3 Poser::Foregrip(int hand) const {
  const Place grip = PlaceOf(NodeOf("grip"));
  return grip.position + grip.rotation * (rig.foregrip + Get(hand, Kind::Slide));
}

Vec3 Poser::Palm() const { return NodeAt(NodeOf("grip")).position * Vec3(-1, 1, 1); }

int Poser::NodeOf(const std::string& part) const {
  const int node = rig.figure.FindNode(part);
  if (node < 0) clip.Fail("this clip needs a rig with the part " + part);
  return node;
}

const ModelNode& Poser::NodeAt(int node) const {
  // Also catches the negative parent that ParentOf returns when a part has too few bones above it.
  if (node < 0) clip.Fail("reach and step are for the end of a limb");
  return rig.figure.nodes[node];
}

Poser::Place Poser::PlaceOf(int node) const {
  const ModelNode& rest = NodeAt(node);
  Place own{rest.position, rest.rotation};
  // The top bone returns before its own changes are looked up, so limbs are solved as if it had
  // not moved.
  if (rest.parent < 0) return own;
  if (const auto part = parts.find(rest.name); part != parts.end()) {
    own.position += part->second.offset.value_or(kZero);
    own.rotation *= part->second.rotation.value_or(kNoRotation);
  }
  const Place parent = PlaceOf(rest.parent);
  return {parent.position + parent.rotation * own.position, parent.rotation * own.rotation};
}

}  // namespace windup::bake
