/*
 * Takes the object's children as a ring of points once, at the start, joins them with quads if
 * wanted, and then moves the seat along them with each physics step.
 */
#include "rails/extras/roller_coaster_planes.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace windup::rails {
namespace {

constexpr int kMarksPerPoint = 3;

void HideMarks(const Object& point) {
  for (int i = 0; i < std::min(point.ChildCount(), kMarksPerPoint); ++i) {
    if (auto* renderer = point.Child(i).Get<MeshRenderer>()) renderer->SetEnabled(false);
  }
}

}  // namespace

void RollerCoasterPlanes::OnStart() {
  points.assign(object->Children().begin(), object->Children().end());
  for (size_t i = 0; i < points.size(); ++i) {
    if (hidepoints) HideMarks(*points[i]);
    // The remainder joins the last point back to the first.
    if (showPath) AddQuad(*points[i], *points[(i + 1) % points.size()]);
  }
}

void RollerCoasterPlanes::OnPhysicsStep() {
  if (canMove && seatObject && ride.Advance(*seatObject, points)) Log::Info("setting new point");
}

void RollerCoasterPlanes::AddQuad(const Object& from, const Object& to) {
  Object& rail = NewObject("rail");
  rail.SetParent(pathcontainer.Get());
  Mesh quad{.indices = {0, 2, 1, 2, 3, 1}};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Object& point = uv.x == 0 ? from : to;
    // The factor is 1 for v = 0 and -1 for v = 1, so the quad is twice `railWidht` across. Corners
    // 0 and 1 lie at `from`, 2 and 3 at `to`, as the indices expect.
    const Vec3 corner = point.Position() + point.Forward() * railWidht * (1 - 2 * uv.y);
    quad.vertices.push_back({.position = corner, .normal = -kForward, .uv = uv});
  }
  quad.FitBounds();
  rail.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(quad)), Materials{matLin});
}

}  // namespace windup::rails
