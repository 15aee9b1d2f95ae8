/*
 * Places colliders in a physics world, steps it and compares what the watched objects heard with
 * an exact, ordered list of lines. Watch makes an object record its messages, and HeardInAStep
 * runs a step and hands over the lines that came from it. The trigger tests move, switch or
 * destroy objects between steps. ProjectileTest adds a bullet whose Flight moves it by plain
 * translation, while ProjectileSweep has to find what lies along the way and stop it at the first
 * solid hit.
 */
#include "platform/physics/physics_fixture.h"
#include "platform/physics/projectile_sweep.h"
#include "platform/physics/rigid_body.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TriggerTest : PhysicsFixture {
  Object& Zone(std::string name, Vec3 position) {
    Object& zone = Place(std::move(name), position, SphereShape{1}, Collider::Kind::Trigger);
    Watch(zone);
    return zone;
  }
};

TEST_F(TriggerTest, BothSidesHearEnterStayAndExitWhenMovedByTheirTransforms) {
  Zone("a", kZero);
  Object& b = Zone("b", {1.5f, 1.5f, 0});
  // The centres are about 2.12 apart, more than the two radii together (2), though the bounding
  // boxes overlap. A check by boxes alone would report an enter here.
  EXPECT_THAT(HeardInAStep(), IsEmpty());
  b.SetPosition({1.9f, 0, 0});
  EXPECT_THAT(HeardInAStep(), ElementsAre("a: enter b", "b: enter a"));
  b.SetPosition(kZero);
  EXPECT_THAT(HeardInAStep(), ElementsAre("a: stay b", "b: stay a"));
  b.SetPosition({2.1f, 0, 0});
  EXPECT_THAT(HeardInAStep(), ElementsAre("a: exit b", "b: exit a"));
  EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(TriggerTest, AnyShapeInsideAnyOtherIsNoticed) {
  const Shape shapes[] = {BoxShape{{4, 3, 2}}, SphereShape{1}, CapsuleShape{1, 4}};
  for (int i = 0; i < 900; ++i) {
    // The first nine rounds cover each pair of shapes at the same centre, the rounds up to 89
    // shift the thing upwards by less than 1, and the rest shift it by up to 1.8 in a random
    // direction. Even two spheres of radius 1 still overlap at that distance.
    const Vec3 offset = i < 9 ? kZero : i < 90 ? kUp * (i / 90.f) : runtime.random.Direction() * (i / 500.f);
    Object& zone = Place("zone", kOne, shapes[i % 3], Collider::Kind::Trigger);
    Object& thing = Place("thing", kOne + offset, shapes[i / 3 % 3]);
    Watch(zone);
    // Both objects still take part in the coming step and are gone after it, so each round hears
    // of its own pair alone.
    Destroy(zone);
    Destroy(thing);
    ASSERT_THAT(HeardInAStep(), ElementsAre("zone: enter thing")) << i;
  }
}

TEST_F(TriggerTest, SwitchingOnReportsWhatIsInsideAsEntering) {
  Object& hero = Place("hero", kZero, CapsuleShape{});
  Collider& zone = *Zone("zone", kZero).Get<Collider>();
  EXPECT_THAT(HeardInAStep(), ElementsAre("zone: enter hero"));
  // Off and on again between two steps makes the zone forget who was inside: the hero enters a
  // second time, without an exit in between.
  zone.SetEnabled(false);
  zone.SetEnabled(true);
  EXPECT_THAT(HeardInAStep(), ElementsAre("zone: enter hero"));

  hero.SetActive(false);
  EXPECT_THAT(HeardInAStep(), ElementsAre("zone: exit hero"));
  hero.SetActive(true);
  // Destroyed in the frame it came back, the hero is still heard entering, but no exit follows
  // once it is gone.
  Destroy(hero);
  EXPECT_THAT(HeardInAStep(), ElementsAre("zone: enter hero"));
  EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(TriggerTest, SceneryOtherLayersAndIgnoredCollidersGoUnnoticed) {
  Floor();
  Collider& zone = *Zone("zone", kZero).Get<Collider>();
  Object& ghost = Place("ghost", kZero, BoxShape{});
  ghost.SetLayer(3);
  Physics::SetLayersMeet(3, kDefaultLayer, false);
  Place("friend", kZero, BoxShape{}).Get<Collider>()->Ignore(zone);
  EXPECT_THAT(HeardInAStep(), IsEmpty());

  // The floor block counts from now on, and layer 4 meets the zone's layer, so the ghost does too.
  // The friend stays out, because its Ignore still holds.
  zone.noticesScenery = true;
  ghost.SetLayer(4);
  EXPECT_THAT(HeardInAStep(), ElementsAre("zone: enter block", "zone: enter ghost"));
}

TEST_F(TriggerTest, ARigidBodyHearsForItsPartsButNotOfThem) {
  Object& grenade = Place("grenade", kZero, SphereShape{});
  // The fuse surrounds the grenade's own sphere, yet that pair is not reported. The hero is, and
  // under the name of the object with the body, not the fuse's.
  grenade.AddChild("fuse").Add<Collider>(SphereShape{2}, Collider::Kind::Trigger);
  grenade.Add<RigidBody>().useGravity = false;
  Watch(grenade);
  Place("hero", {2, 0, 0}, CapsuleShape{});
  EXPECT_THAT(HeardInAStep(), ElementsAre("grenade: enter hero"));
}

TEST_F(TriggerTest, APickupThatHidesItselfIsTakenOnce) {
  struct Pickup : Component {
    // Both boxes overlap the medkit in the same step. Hiding it during the first message has to
    // cancel the second pair, which was already due.
    void OnTriggerEnter(Object&) override { object->SetActive(false); }
  };
  Place("medkit", kZero, SphereShape{}, Collider::Kind::Trigger).Add<Pickup>();
  Watch(Place("first", kZero, BoxShape{}));
  Watch(Place("second", kZero, BoxShape{}));
  EXPECT_THAT(HeardInAStep(), ElementsAre("first: enter medkit"));
}

struct ProjectileTest : TriggerTest {
  struct Flight : Component {
    // At 0.1 s a frame this is a leap of 30 units, past everything in the scene. At 0.001 s it is
    // 0.3 units.
    void OnUpdate() override { object->Translate(kRight * speed * Time::Delta()); }
    void OnContact(const Contact&) override { speed = 0; }
    float speed = 300;
  };

  static Object& Shoot() {
    Object& bullet = NewObject("bullet");
    bullet.Add<Flight>();
    bullet.Add<ProjectileSweep>(0.1f);
    return bullet;
  }
};

TEST_F(ProjectileTest, TriggersHearOfItInOrderUpToTheFirstWallAtAnyFrameRate) {
  Zone("far", {8, 0, 0});
  Zone("near", {4, 0, 0});
  // The sheet stands at x = 10 and "behind" begins at 10.2, so a sweep that reads on past the wall
  // would be heard. "far" is placed before "near" to show that the order comes from the distance
  // and not from creation.
  Watch(Sheet(10));
  Zone("behind", {11.2f, 0, 0});
  for (const float frame : {0.1f, 0.02f, 0.001f}) {
    heard.clear();
    Object& bullet = Shoot();
    Run(0.2f, frame);
    EXPECT_THAT(heard, ElementsAre("near: enter bullet", "far: enter bullet", "sheet: contact bullet")) << frame;
    // The bullet rests with its surface on the sheet: 10 less its radius of 0.1.
    EXPECT_THAT(bullet.Position(), IsNear(Vec3(9.9f, 0, 0), 0.01f));
  }
}

TEST_F(ProjectileTest, ItLeavesItsShooterAndAHitBoxHearsBeforeTheBodyStopsIt) {
  const auto hero = [&](std::string name, float x) -> Object& {
    Object& body = Place(name, {x, 0, 0}, CapsuleShape{1, 4});
    Object& hitBox = body.AddChild(name + " box");
    // The hit box has the same shape and place as the body, so without this it would hear its own
    // body enter.
    hitBox.Add<Collider>(CapsuleShape{1, 4}, Collider::Kind::Trigger).Ignore(*body.Get<Collider>());
    Watch(hitBox);
    return body;
  };
  Object& bullet = Shoot();
  // The bullet starts in the middle of the shooter. Ignoring the tree covers the body and also the
  // hit box below it, which is watched and must stay silent.
  bullet.Get<ProjectileSweep>()->ignoredTree = hero("shooter", 0);
  hero("victim", 5);
  const Witness& witness = Watch(bullet);

  EXPECT_THAT(HeardInAStep(),
              ElementsAre("victim box: enter bullet", "bullet: enter victim box", "bullet: contact victim"));
  // The contact lies on the victim's surface, 5 less the capsule's radius of 1, and not at the
  // bullet's centre.
  EXPECT_THAT(witness.point, IsNear(Vec3(4, 0, 0), 0.01f));
  EXPECT_THAT(witness.normal, IsNear(-kRight, 0.01f));
}

TEST_F(ProjectileTest, OneFiredFromInsideAWallHitsIt) {
  // The block encloses the origin, where the bullet starts. The sweep has to count this as a hit
  // at once and leave the bullet in place.
  Block(-kOne, kOne);
  Object& bullet = Shoot();
  Watch(bullet);
  EXPECT_THAT(HeardInAStep(), ElementsAre("bullet: contact block"));
  EXPECT_EQ(bullet.Position(), kZero);
}

}  // namespace
}  // namespace windup::test
