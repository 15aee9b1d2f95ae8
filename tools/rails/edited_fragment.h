#pragma once

#include <array>

#include "modes/rail/bezier_fragment.h"
#include "platform/render/line_renderer.h"
#include "rails/rotation_sphere.h"

namespace windup::rails {

// A segment while it is edited: its curve follows four objects that it makes below its own, and is sampled anew and
// drawn every frame.
class EditedFragment : public BezierFragment {
 public:
  static EditedFragment& AddTo(Object& track, const RailSegment& segment);
  using BezierFragment::BezierFragment;

  RailSegment Curve() const;
  // The start's or the end's.
  Object& Point(typeOfBeier side) const { return side == left ? *pointA : *pointB; }

  void OnLateUpdate() override;

  Ref<Object> pointA, pointB;  // their roll is the bank
  std::array<Ref<Object>, 2> bezierPoint;
  std::array<Ref<RotationSphere>, 2> bankHandles;
  Ref<LineRenderer> linR, lin_L, lin_R;
};

}  // namespace windup::rails
