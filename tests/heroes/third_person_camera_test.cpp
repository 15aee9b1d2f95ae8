#include "core/layers.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/cameras/camera_overview_rotate.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queue.h"
#include "platform/world/world.h"
#include "support/contact_sheet.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr int kDollhouse = kFirstMatchScene + 7;
constexpr float kAspect = 16.f / 9;
constexpr Vec3 kChest{0, 2, 0};
constexpr glm::ivec2 kSmallShot{640, 360};
// Of a hero's weapon, what the camera behind it must see past its body.
constexpr float kLeastShown = 0.3f;

// How far from the lens the corners of its near plane lie: whatever comes nearer is cut open on the screen.
float NearPlaneReach(const Camera& lens) {
  const float halfHeight = lens.nearest * std::tan(glm::radians(lens.fieldOfView / 2));
  return glm::length(Vec3(halfHeight * kAspect, halfHeight, lens.nearest));
}

struct ThirdPersonCamera : MatchTest {
  // Each player's hero in its garage, facing away from the wall behind it.
  void Garage(const std::vector<Playground::Seat>& seats) {
    Fight(seats, kDollhouse);
    for (int player = 0; player < std::ssize(seats); ++player) {
      const Object& hero = *As(player).object;
      const auto behind = Physics::CastRay(hero.Position() + kChest, -hero.Forward(), 30, kSceneryMask);
      ASSERT_TRUE(behind) << player;
      walls.push_back(*behind);
      AimAt(player, hero.Position() + kChest + Flat(behind->normal) * 100.f);
    }
  }

  // Steps that far out from the wall and looks in third person; with no gap, backs into the wall first.
  void StandOff(int player, float gap) {
    Character& hero = As(player);
    const Vec3 feet = hero.object->Position();
    const Vec3 wall = walls[player].point;
    Place(player, Vec3(wall.x, feet.y, wall.z) + Flat(walls[player].normal) * (gap + 1.2f));
    hero.characterController->SwitchTPS();
    if (gap == 0) Current<Input>().Push(KeyEvent{.key = Key::S, .down = true});
    game.Run(1);
    Current<Input>().Push(KeyEvent{.key = Key::S, .down = false});
    game.Run(1);
  }

  static Object& Lens() { return *Arena().cameraController->cameraC; }

  // Whether the third-person lens would draw any part of that hero.
  static bool LensDraws(Character& hero) {
    const RenderQueue queue(*Lens().Get<Camera>(), kAspect);
    for (MeshRenderer* renderer : hero.object->GetAllInChildren<MeshRenderer>()) {
      for (const MeshDraw& draw : queue.world.meshes) {
        if (draw.materials == &renderer->materials) return true;
      }
    }
    return false;
  }

  // The share of the picture that the weapon changes, in front of the rest of the body or, given it, with it unseen.
  static float WeaponShare(Runtime& runtime, Object& weapon, Object* body = nullptr) {
    std::vector<MeshRenderer*> hidden;
    if (body) {
      for (MeshRenderer* part : body->GetAllInChildren<MeshRenderer>()) {
        if (!part->object->IsInside(weapon) && part->IsEnabled()) hidden.push_back(part);
      }
    }
    for (MeshRenderer* part : hidden) part->SetEnabled(false);
    const Shot armed = TakeShot(runtime, kSmallShot);
    weapon.SetActive(false);
    const float share = armed.DifferenceFrom(TakeShot(runtime, kSmallShot));
    weapon.SetActive(true);
    for (MeshRenderer* part : hidden) part->SetEnabled(true);
    return share;
  }

  static float Reach() { return NearPlaneReach(*Lens().Get<Camera>()); }

  static bool NearPlaneCutsIntoScenery() { return Physics::AnyInSphere(Lens().Position(), Reach(), kSceneryMask); }

  // Its hit box stands for its body.
  static bool NearPlaneCutsInto(const Character& hero) {
    const auto touched = Physics::AllInSphere(Lens().Position(), Reach(), MaskOf(kHitBoxLayer), Triggers::Include);
    return std::ranges::any_of(touched, [&](const Collider* box) { return hero.takeDamage == box->object; });
  }

  static Vec3 Flat(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

  std::vector<Hit> walls;
};

TEST_F(ThirdPersonCamera, AWallBehindTheHeroNeitherCutsIntoThePictureNorShowsTheHerosInside) {
  Garage({kHeavy, kScout});
  for (const int player : {0, 1}) {
    // Out from the wall, back against it, and out again: the hero must come back into the picture.
    for (const float gap : {12.f, 0.f, 1.5f, 3.f, 12.f}) {
      SCOPED_TRACE(fmt::format("player {}, {} units from the wall", player, gap));
      StandOff(player, gap);
      Character& hero = As(player);
      if (gap == 0) SaveShot(game[player].runtime, fmt::format("camera_back_to_wall_{}", player));
      EXPECT_FALSE(NearPlaneCutsIntoScenery());
      EXPECT_FALSE(NearPlaneCutsInto(hero) && LensDraws(hero));
      if (gap > 10) {
        EXPECT_TRUE(LensDraws(hero));
        EXPECT_THAT(Lens().LocalPosition(), IsNear(kZero, 0.1f));
      }
    }
  }
}

// The lens looks over the right shoulder, so a wall close on that side stood between it and the hero, or hid the hero
// from a lens pulled in onto it; so too when the player looks round the hero either way.
TEST_F(ThirdPersonCamera, KeepsTheHeroInViewBesideAWallAtItsRight) {
  Fight({kScout});
  Character& hero = As(0);
  const Lane lane = FindOpenLane(20);
  const Vec3 right = glm::cross(kUp, lane.direction);
  constexpr float kBody = 0.9f;  // from the hero's middle to its side
  constexpr float kThickness = 1;
  Object& wall = NewObject("Wall", kZero, LookRotation(right));
  wall.SetLayer(kWallLayer);
  wall.Add<Collider>(BoxShape{{40, 30, kThickness}});
  Place(0, lane.start);
  AimAt(0, lane.start + lane.direction * 20.f + kChest);
  hero.characterController->SwitchTPS();
  CameraOverviewRotate& lookAround = *World::Current().Find<CameraOverviewRotate>();

  ContactSheet sheet(3, kSmallShot);
  for (const float gap : {0.f, 0.4f, 1.5f}) {
    wall.SetPosition(lane.start + right * (kBody + gap + kThickness / 2));
    for (const float turn : {0.f, 100.f, -100.f}) {
      SCOPED_TRACE(fmt::format("{} units from the wall, looking round by {}", gap, turn));
      lookAround.Reset();
      lookAround.Turn(turn);
      game.Run(1);
      sheet.Add(game[0].runtime);
      EXPECT_LT(wall.ToLocal(Lens().Position()).z, -kThickness / 2);
      EXPECT_FALSE(Physics::CastLine(Lens().Position(), hero.object->Position() + kChest, kSceneryMask));
      EXPECT_FALSE(NearPlaneCutsIntoScenery());
      EXPECT_TRUE(LensDraws(hero));
    }
  }
  lookAround.Reset();
  sheet.Save("third_person_wall_at_right");
}

// Held before the chest, a weapon hid behind the hero's back from a camera straight behind it.
TEST_F(ThirdPersonCamera, ShowsTheWeaponInTheOwnHerosHand) {
  std::vector<Playground::Seat> seats;
  for (int id = 0; id < kHeroCount; ++id) seats.emplace_back(static_cast<HeroId>(id));
  Fight(seats, kDollhouse);
  const Lane lane = FindOpenLane(20);
  ContactSheet sheet(5, {384, 216});
  for (int player = 0; player < kHeroCount; ++player) {
    Character& hero = As(player);
    Place(player, lane.start);
    AimAt(player, lane.start + lane.direction * 20.f + kChest);
    hero.characterController->SwitchTPS();
    game.Run(1.5f);
    sheet.Add(game[player].runtime);
    Object& weapon = *hero.characterController->weapon;
    const float seen = WeaponShare(game[player].runtime, weapon);
    const float whole = WeaponShare(game[player].runtime, weapon, hero.characterMovement->TPS.Get());
    EXPECT_GT(seen, kLeastShown * whole) << hero.heroName;
    hero.characterController->SwitchFPS();
    Place(player, lane.start - lane.direction * 8.f);
  }
  sheet.Save("third_person_weapons");
}

}  // namespace
}  // namespace windup::test
