/*
 * Turns a collider's shape into Bullet geometry that has the object's scale baked in, with the
 * offset of that geometry from its object. `BuildScaledShape` lets the variant pick the `Build`
 * for the kind that it holds. Centres are scaled as well, while the object's own position and
 * rotation play no part here.
 */
#include "platform/physics/scaled_shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/bullet_math.h"

namespace windup {
namespace {

constexpr float kLeastSize = 1e-3f;

// The object's scale along the axes of a shape that is turned within it.
Vec3 ScaleAlong(Quat rotation, Vec3 scale) {
  // Under a scale of (2, 1, 1), a shape turned by 90 degrees about z gets 1 along its own x and 2
  // along its own y. A length is never negative, so mirroring drops out.
  const auto along = [&](Vec3 axis) { return glm::length(scale * (rotation * axis)); };
  return {along(kRight), along(kUp), along(kForward)};
}

// Bullet's margin would round a box's edges and swell a hull, so that two which meet flush would have a seam.
std::shared_ptr<btCollisionShape> WithoutMargin(std::shared_ptr<btCollisionShape> geometry) {
  geometry->setMargin(0);
  return geometry;
}

ScaledShape Build(const BoxShape& box, Vec3 scale) {
  const Vec3 size = glm::max(box.size * ScaleAlong(box.rotation, scale), kLeastSize);
  return {WithoutMargin(std::make_shared<btBoxShape>(ToBullet(size / 2.f))),
          ToBullet(box.centre * scale, box.rotation)};
}

ScaledShape Build(const SphereShape& sphere, Vec3 scale) {
  // A sphere stays a sphere and takes the largest radius: 0.5 under a scale of (1, -3, 2) becomes
  // 1.5.
  const Vec3 radii = glm::abs(scale) * sphere.radius;
  return {std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z, kLeastSize})),
          ToBullet(sphere.centre * scale, kNoRotation)};
}

ScaledShape Build(const CapsuleShape& capsule, Vec3 scale) {
  const Vec3 own = ScaleAlong(capsule.rotation, scale);
  const float radius = std::max(capsule.radius * std::max(own.x, own.z), kLeastSize);
  // Bullet wants the distance between the caps' centres, not the height from tip to tip: a height
  // of 2 with a radius of 0.5 gives 1. One squashed below its diameter ends up as a sphere.
  return {std::make_shared<btCapsuleShape>(radius, std::max(capsule.height * own.y - 2 * radius, 0.f)),
          ToBullet(capsule.centre * scale, capsule.rotation)};
}

ScaledShape Build(const HullShape& hull, Vec3 scale) {
  Vec3 centre = kZero;
  for (const Vec3 point : hull.points) centre += point * scale / static_cast<float>(hull.points.size());
  auto geometry = std::make_shared<btConvexHullShape>();
  geometry->setMargin(0);
  // The points are kept relative to their mean, which the offset adds back. `false` puts off the
  // bounds until the one call after the loop.
  for (const Vec3 point : hull.points) geometry->addPoint(ToBullet(point * scale) - ToBullet(centre), false);
  geometry->recalcLocalAabb();
  return {geometry, ToBullet(centre, kNoRotation)};
}

ScaledShape Build(const TriangleShape& triangles, Vec3 scale) {
  if (triangles.corners.size() < 3) return Build(SphereShape{.radius = 0}, scale);
  struct Storage {
    btTriangleMesh mesh;
    std::unique_ptr<btBvhTriangleMeshShape> geometry;
  };
  const auto storage = std::make_shared<Storage>();
  const auto corner = [&](std::size_t index) { return ToBullet(triangles.corners[index] * scale); };
  for (std::size_t i = 0; i + 2 < triangles.corners.size(); i += 3)
    storage->mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  storage->geometry = std::make_unique<btBvhTriangleMeshShape>(&storage->mesh, true);
  // This pointer leads to the geometry but owns the whole storage, since Bullet's shape refers to
  // the mesh without copying it.
  return {std::shared_ptr<btCollisionShape>(storage, storage->geometry.get())};
}

}  // namespace

ScaledShape BuildScaledShape(const Shape& shape, Vec3 scale) {
  return std::visit([scale](const auto& kind) { return Build(kind, scale); }, shape);
}

}  // namespace windup
