#pragma once

#include <memory>
#include <optional>

#include "platform/assets/model.h"
#include "rails/edited_fragment.h"

namespace windup::rails {

// Keeps the `MeshRenderer` of its object, which stands at the origin, bent along a segment.
class MeshDeformer : public Component {
 public:
  void OnLateUpdate() override;
  // Throws AssetError for a piece without a mesh or a length.
  void updateMesh();

  Ref<EditedFragment> bezier;
  bool autoUpdate = true;
  std::shared_ptr<const Model> templateObject;

 private:
  std::optional<RailSegment> bentAlong;
};

}  // namespace windup::rails
