/*
 * Looks up in one table how each kind of control is named, where it rests and how it mirrors.
 * Parse turns the row it finds into the Kind, and TraitsOf goes back from Kind to row, so table
 * and enum must change together.
 */
#include "bake/motion/control.h"

#include <algorithm>
#include <array>

namespace windup::bake {
namespace {

struct KindTraits {
  std::string_view name;
  Vec3 rest;
  Vec3 mirror;
};

constexpr Vec3 kPointMirror{-1, 1, 1};
// Mirroring swaps left and right along x: a point flips x, while a turn of (10, 20, 30) becomes
// (10, -20, -30).
constexpr Vec3 kAnglesMirror{1, -1, -1};

// In the order of Control::Kind.
constexpr std::array<KindTraits, 12> kKinds{{
    {"at", kZero, kPointMirror},
    {"turn", kZero, kAnglesMirror},
    {"scale", kOne, kOne},
    {"shown", kOne, kOne},
    {"shift", kZero, kPointMirror},
    {"place", kZero, kPointMirror},
    {"reach", kDown, kPointMirror},
    {"step", kZero, kPointMirror},
    {"flare", kZero, kOne},
    {"aim", kZero, kAnglesMirror},
    {"hold", kZero, kOne},
    {"slide", kZero, kPointMirror},
}};

const KindTraits& TraitsOf(Control::Kind kind) { return kKinds[static_cast<size_t>(kind)]; }

}  // namespace

Control Control::Parse(const std::string& part, const Value& kind) {
  const auto found = std::find_if(kKinds.begin(), kKinds.end(), [&](auto& traits) { return traits.name == kind.text; });
  if (found == kKinds.end()) kind.Fail("a part has no " + kind.text);
  return {part, static_cast<Kind>(found - kKinds.begin())};
}

Vec3 Control::RestValue() const { return TraitsOf(kind).rest; }

Control Control::Mirrored() const {
  Control other = *this;
  // Both tests look at the original name, so the second cannot undo the first. Other names stay as
  // they are.
  if (part.ends_with("_l")) other.part.back() = 'r';
  if (part.ends_with("_r")) other.part.back() = 'l';
  return other;
}

Vec3 Control::Mirror(Vec3 value) const { return value * TraitsOf(kind).mirror; }

}  // namespace windup::bake
