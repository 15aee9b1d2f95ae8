#pragma once

#include <functional>
#include <vector>

#include "bake/kit/triangle.h"

namespace windup::bake {

struct Paint {
  Color color = kWhite;
  Finish finish = Finish::Paint;
};

using Ring = std::vector<Vec3>;

// The skin of one shape, as flat faces, from which smooth-shaded triangles are made.
class Hull {
 public:
  // A flat outline, convex or not. Repeated corners count once.
  void AddFace(Ring corners, Paint paint);
  // Joins each ring to the next, all being of one length.
  void Loft(const std::vector<Ring>& rings, const std::function<Paint(int band, int side)>& paintOf);
  // Closes a loft's two ends.
  void Cap(const std::vector<Ring>& rings, Paint first, Paint last);

  // Fronts face away from the volume that is enclosed. Faces that meet at less than `crease` degrees share normals,
  // weighted by area, so that a large face stays flat and its bevel takes the curve.
  Triangles Triangulate(float crease, bool insideOut) const;

 private:
  struct Face {
    Ring corners;
    Vec3 area;  // the normal, as long as the face is large
    Paint paint;
  };

  float Volume() const;

  std::vector<Face> faces;
};

}  // namespace windup::bake
