/*
 * Assembles a turret by hand and lets it guard a lane. The turret is registered as a template on
 * both clients and then created over the network, after which two heroes are moved in and out of
 * its trigger and its firing is read from the animator.
 */
#include "heroes/extras/engineer_turret_controller.h"

#include "content/heroes/projectiles.h"
#include "core/layers.h"
#include "heroes/buildings/teleport_health_controller.h"
#include "platform/physics/collider.h"
#include "platform/realtime/realtime.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

void BuildTurret(Object& root) {
  root.SetLayer(kZoneLayer);
  NetView& view = root.Add<NetView>();
  EngineerTurretController& turret = root.Add<EngineerTurretController>();
  turret.netView = view;
  turret.health = root.Add<TeleportHealthController>();
  turret.health->takeDamage = root.AddChild("HitBox");
  turret.audioSource = root.Add<AudioSource>();
  turret.dust = root.AddChild("Dust");
  turret.top = root.AddChild("Top");
  turret.animators = {turret.top->Add<Animator>("motion/robot")};
  turret.shootPoints = {turret.top->AddChild("Muzzle", kUp * 5.f)};
  turret.bulletPrefap = BulletTemplate("pea", 100);
  // With a radius of 8, the enemy at 6 is inside and at 16 outside.
  turret.sphereCollider = root.Add<Collider>(SphereShape{8}, Collider::Kind::Trigger);
}

using EngineerTurretTest = MatchTest;

TEST_F(EngineerTurretTest, TurnsToAnEnemyInItsTriggerAndFiresUntilHeLeaves) {
  Fight({{kEngineer, kRedTeam}, {kScout, kBlueTeam}});
  // Player 0 comes last, so his client is the current one when the turret is created below.
  for (const int player : {1, 0}) {
    As(player);
    Current<Templates>().Register({"Turret", BuildTurret});
  }
  const Lane lane = FindOpenLane(16);
  auto& turret = *Current<Realtime>().Create("Turret", lane.start).Get<EngineerTurretController>();
  turret.Setup(0);
  const auto fires = [&] { return turret.animators[0]->GetBool("Shoot"); };

  // The owner stands well inside the trigger for five seconds, so being in reach is not enough to
  // draw fire.
  Place(0, lane.start + lane.direction * 2.f);
  EXPECT_FALSE(game.RunUntil(fires, 5));
  Place(1, lane.start + lane.direction * 6.f);
  EXPECT_TRUE(game.RunUntil(fires, 4));
  EXPECT_LT(AngleBetween(turret.top->Forward(), lane.direction), 3);
  Place(1, lane.start + lane.direction * 16.f);
  game.Run(1);
  EXPECT_FALSE(fires());
}

}  // namespace
}  // namespace windup::test
