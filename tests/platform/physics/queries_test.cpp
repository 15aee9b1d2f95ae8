/*
 * Casts rays and spheres and tests overlaps against placed colliders, comparing the hits with
 * known surface points. Queries are often made right after a collider is placed, moved or
 * switched, without a step between, so they must see the change at once. Loops switch off each
 * target when done with it, so that it cannot block the next cast.
 */
#include "platform/physics/physics_fixture.h"

namespace windup::test {
namespace {

using Queries = PhysicsFixture;

TEST_F(Queries, RaysAndSpheresMeetEveryShapeAtItsSurface) {
  // Each shape meets the x axis first at x = -1, such as the sphere of radius 2 centred at 1.
  // Scaled by 2 and placed at 12, each has its near surface at 12 - 2 = 10.
  const Shape shapes[] = {
      BoxShape{{2, 4, 4}},
      BoxShape{{4, 4, 2}, kZero, Euler(0, 90, 0)},
      SphereShape{2, {1, 0, 0}},
      CapsuleShape{1, 6},
      CapsuleShape{0.5f, 2, kZero, Euler(0, 0, 90)},
      HullShape{{{-1, -2, -2}, {-1, -2, 2}, {-1, 2, 0}, {3, 0, 0}}},
      TriangleShape{{{-1, -2, -2}, {-1, -2, 2}, {-1, 2, 0}}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(&shape - shapes);
    Object& target = Place("target", {12, 0, 0}, shape);
    target.SetLocalScale(kOne * 2.f);
    for (const float radius : {0.f, 0.5f}) {
      // The direction has length 3, yet distance is in world units. A sphere of radius 0.5 travels
      // 9.5, while the contact point stays at 10.
      const auto hit = Physics::CastSphere(kZero, radius, kRight * 3.f, 50);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->object, &target);
      EXPECT_NEAR(hit->distance, 10 - radius, 0.002f);
      EXPECT_THAT(hit->point, IsNear(Vec3(10, 0, 0), 0.002f));
      EXPECT_THAT(hit->normal, IsNear(-kRight, 0.002f));
    }
    EXPECT_FALSE(Physics::CastLine(kZero, {9.9f, 0, 0}));
    EXPECT_TRUE(Physics::AnyInSphere({9, 0, 0}, 1.1f));
    EXPECT_FALSE(Physics::AnyInSphere({9, 0, 0}, 0.9f));
    target.SetActive(false);
  }
}

TEST_F(Queries, RaysAreExactOnHugeAndTinyBoxesFromAnySide) {
  RandomSource random(7);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 size{random.Float(0.1f, 200), random.Float(0.1f, 2), random.Float(0.1f, 200)};
    Object& box = Place("box", random.Direction() * 80.f, BoxShape{size});
    if (i % 2) box.SetRotation(LookRotation(random.Direction()));
    // A point on the box's top face, kept just inside its edges so that the expected normal is
    // plain.
    const Vec3 aim = box.ToWorld(size * Vec3(random.Float(-0.49f, 0.49f), 0.5f, random.Float(-0.49f, 0.49f)));
    // Every third ray stands straight up from the face; the others lean, down to 3 degrees above
    // it. Casting back along the same line must land on the aimed point.
    const Vec3 away = box.Rotation() * Euler(i % 3 ? random.Float(-90, -3) : -90, random.Float(0, 360), 0) * kForward;

    const auto hit = Physics::CastRay(aim + away * random.Float(0.1f, 100), -away, 200);
    ASSERT_TRUE(hit) << i;
    ASSERT_THAT(hit->point, IsNear(aim, 0.01f)) << i;
    ASSERT_THAT(hit->normal, IsNear(box.Up(), 0.01f)) << i;
    box.SetActive(false);
  }
}

TEST_F(Queries, ChooseByLayerAndKindAndPassWhatTheyStartIn) {
  // The two shapes named "around" enclose the start of the rays and must not be hit.
  Place("around", kZero, SphereShape{1});
  Place("around", {0.2f, 0.1f, 0}, BoxShape{});
  Place("zone", {3, 0, 0}, BoxShape{}, Collider::Kind::Trigger);
  Place("far", {9, 0, 0}, BoxShape{}).SetLayer(4);
  Place("near", {6, 0, 0}, BoxShape{});

  EXPECT_EQ(Physics::CastRay(kZero, kRight, 20)->object->name, "near");
  // The mask passes over "near" at x = 6 and finds "far" on layer 4 behind it.
  EXPECT_EQ(Physics::CastRay(kZero, kRight, 20, MaskOf(4))->object->name, "far");
  EXPECT_EQ(Physics::CastRay(kZero, kRight, 20, kAllLayers, Triggers::Include)->object->name, "zone");
  EXPECT_FALSE(Physics::CastLine(kZero, kZero));
  EXPECT_TRUE(Physics::AnyInSphere({6, 0, 0}, 0.1f));
}

TEST_F(Queries, SeeAnAncestorsMoveAtOnce) {
  Object& parent = NewObject("parent");
  parent.AddChild("child", kForward * 5.f).Add<Collider>(SphereShape{1});
  ASSERT_TRUE(Physics::AnyInSphere({0, 0, 5}, 0.1f));

  // The quarter turn carries the child from z = 5 to x = 5 with no step between.
  parent.SetRotation(Euler(0, 90, 0));
  EXPECT_FALSE(Physics::AnyInSphere({0, 0, 5}, 0.1f));
  EXPECT_TRUE(Physics::AnyInSphere({5, 0, 0}, 0.1f));

  Destroy(parent);
  Step();
  EXPECT_FALSE(Physics::AnyInSphere({5, 0, 0}, 0.1f));
}

TEST_F(Queries, OverlapsKeepTheirOrderHoweverThingsMove) {
  std::vector<Collider*> colliders;
  for (int i = 0; i < 20; ++i) colliders.push_back(Place("ball", kZero, SphereShape{}).Get<Collider>());
  ASSERT_EQ(Physics::AllInSphere(kZero, 30), colliders);

  for (Collider* collider : colliders) collider->object->SetPosition(runtime.random.Direction() * 20.f);
  // Switching a collider off and on must not send it to the end of the results, which stay in the
  // order of creation.
  colliders[3]->SetEnabled(false);
  colliders[3]->SetEnabled(true);
  EXPECT_EQ(Physics::AllInSphere(kZero, 30), colliders);
}

}  // namespace
}  // namespace windup::test
