#pragma once

#include "platform/render/line_renderer.h"
#include "platform/world/object.h"

namespace windup::rails {

class EditedFragment;

enum typeOfBeier { left, right };  // a segment's start and its end

// A bank handle: it stands on a circle round one of a segment's handles, at `angle`, and rolls that end as far.
class RotationSphere : public Component {
 public:
  void OnUpdate() override;

  Ref<Object> origin;  // of its guide line
  Ref<LineRenderer> linR;
  float angle = 0;  // degrees up from the track's right
  Ref<EditedFragment> bzS;
  typeOfBeier type = left;
  float radii = 0.8f;
};

}  // namespace windup::rails
