// The heroes' motions on their own models: what the game counts on, and contact sheets for the eye.
#include "platform/animation/animator.h"
#include "platform/render/add_model.h"
#include "platform/render/camera.h"
#include "support/contact_sheet.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

// The kinds differ in the events they send: with Shoot held, Shot and Blow must fire again and
// again, while Spray and Bow stay below three Fire events. Blow alone must send a FinishFire for
// each Fire.
enum class Attack { Shot, Blow, Spray, Bow };

// The attacks are indexed by weapon slot, 0 and 1.
struct Hero {
  std::string name;
  std::array<Attack, 2> attacks;
};

using enum Attack;
const Hero kHeroes[] = {{"scout", {Shot, Blow}}, {"soldier", {Shot, Blow}},  {"dovadar", {Shot, Blow}},
                        {"heavy", {Shot, Blow}}, {"pyro", {Spray, Blow}},    {"sniper", {Shot, Bow}},
                        {"spy", {Blow, Shot}},   {"engineer", {Blow, Shot}}, {"medic", {Spray, Shot}}};
constexpr int kTaunts = 9;
constexpr int kFalls = 4;
constexpr Layer kArmsLayer = 1;

class HeroMotion : public WorldTest {
 protected:
  // Replaces whatever stood there.
  void Show(const std::string& model, const std::string& motion, const std::string& weaponModel) {
    if (figure) Destroy(*figure);
    figure = AddModel(stage, "heroes/" + model);
    weapon = AddModel(figure->Require("grip"), "heroes/" + weaponModel);
    animator = figure->Add<Animator>("motion/" + motion);
    // Counts the motion's events by name. The counts are cleared for each new figure, so a test
    // reads only what this figure has sent since it was shown.
    animator->onEvent.Connect(&stage, [this](const std::string& name) { ++heard[name]; });
    heard.clear();
  }

  void ShowHero(const std::string& hero, int slot = 0) {
    // Robots have models and weapons of their own but share one motion: "robot_1" plays
    // "motion/robot" and holds "robot_1_weapon_0".
    Show(hero, hero.starts_with("robot") ? "robot" : hero, fmt::format("{}_weapon_{}", hero, slot));
    animator->SetInteger("Weapon", slot);
    Run(0.6f);
  }

  void Dance(int id) {
    weapon->SetActive(false);
    // The flag and the number are set ahead of the trigger, so that they already hold when the
    // animator acts on it.
    animator->SetBool("Dancing", true);
    animator->SetInteger("DanceId", id);
    animator->SetTrigger("Dance");
  }

  void Die(int type) {
    weapon->SetActive(false);
    animator->SetInteger("DeathType", type);
    animator->SetTrigger("Death");
  }

  // From `yaw` degrees round to its right.
  void Watch(float yaw, float distance = 15) {
    camera.fieldOfView = 20;
    camera.object->SetPosition(Euler(0, yaw, 0) * Vec3(0, 4, distance));
    // The point looked at rises with the distance: height 2 from 15 away, 2.4 from 18.
    camera.object->LookAt({0, distance / 7.5f, 0});
  }

  void Film(ContactSheet& sheet, int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
      // Each picture covers an equal share of the time. The share is cut into a whole number of
      // steps, rounded up so that none is longer than kFrame, and the picture therefore falls
      // exactly at the end of a step.
      Run(seconds / frames, seconds / frames / std::ceil(seconds / frames / kFrame));
      sheet.Add(runtime);
    }
  }

  Object& stage = NewObject("stage");
  Camera& camera = NewObject("camera").Add<Camera>();
  Ref<Object> figure;
  Ref<Object> weapon;
  Ref<Animator> animator;
  std::map<std::string, int> heard;
};

TEST_F(HeroMotion, ABotAttacksWhileShootIsOnAndItsShotsLeaveStraightAhead) {
  for (const Hero& hero : kHeroes) {
    for (const int slot : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} {}", hero.name, slot));
      const Attack attack = hero.attacks[slot];
      ShowHero(hero.name, slot);
      // Directions are checked inside the Fire event, because the pose that matters is the one at
      // the moment of the shot, not the one at the end of a run.
      animator->OnEvent("Fire", {&stage, [&] {
                                   if (attack != Shot) return;
                                   EXPECT_LT(AngleBetween(weapon->Require("muzzle").Forward(), kForward), 3);
                                   EXPECT_LT(AngleBetween(figure->Require("spine").Forward(), kForward), 3);
                                 }});
      animator->SetFloat("Y", 2);
      animator->SetBool("Shoot", true);
      Run(5);
      animator->SetBool("Shoot", false);
      // Time for an attack already under way to finish; after that the count must not grow any
      // more.
      Run(1);
      const int attacks = heard["Fire"];
      Run(3);
      EXPECT_EQ(heard["Fire"], attacks);
      // Compares two truths: Shot and Blow need at least three attacks, and the other kinds must
      // have fewer than three.
      EXPECT_EQ(attacks >= 3, attack == Shot || attack == Blow);
      EXPECT_EQ(heard["FinishFire"], attack == Blow ? attacks : 0);
    }
  }
}

TEST_F(HeroMotion, ATauntEndsByItselfUnlessItIsCancelled) {
  ShowHero("heavy");
  for (int id = 0; id < kTaunts; ++id) {
    Dance(id);
    Run(3);
    // The figure is not replaced in this loop, so the count runs on: 3 seconds into taunt 4 it
    // must still be 4, and after another 2.1 it must be 5. Taunt 6 is the long one and gets 12.3
    // seconds in all.
    EXPECT_EQ(heard["EndDance"], id);
    Run(id == 6 ? 9.3f : 2.1f);
    EXPECT_EQ(heard["EndDance"], id + 1);
  }
  // A taunt cut short by clearing Dancing sends no EndDance, so the count stays where the loop
  // left it.
  Dance(0);
  Run(1);
  animator->SetBool("Dancing", false);
  Run(5);
  EXPECT_EQ(heard["EndDance"], kTaunts);
}

TEST_F(HeroMotion, TheFallenLieStillAndComeBackWhole) {
  // One round more than there are falls: types 0 to 3 are the scout's, and the last round is the
  // robot's.
  for (int type = 0; type <= kFalls; ++type) {
    ShowHero(type == kFalls ? "robot_1" : "scout");
    const Object& key = figure->Require("key");
    Object& head = figure->Require("head");
    const Vec3 standing = head.Position();
    // Held on through the fall, so that the zero Fire count below shows that the dead do not
    // attack.
    animator->SetBool("Shoot", true);
    Die(type);
    Run(2.5f);
    const Quat stopped = key.LocalRotation();
    Run(0.5f);
    // An exact comparison: half a second later the key must not have turned at all.
    EXPECT_EQ(key.LocalRotation(), stopped);
    EXPECT_LT(head.Position().y, 1);
    EXPECT_EQ(heard["Fire"], 0);

    head.Translate(kOne);  // as a ragdoll would
    animator->SetBool("Shoot", false);
    animator->SetTrigger("Relive");
    Run(1.3f);
    EXPECT_NE(key.LocalRotation(), stopped);
    // The head was shifted by hand above, so it gets back near its standing height only if the
    // motion sets its position as well as its rotation.
    EXPECT_THAT(head.Position(), IsNear(standing, 0.3f));
  }
}

TEST_F(HeroMotion, SheetsOfWeapons) {
  for (const Hero& hero : kHeroes) {
    // Ten pictures to a row. Each weapon fills two rows, first two stills and eight frames of
    // attack, then ten of the blow, bow shot or reload. The last row is 6 of running, 2 of jumping
    // and 2 of landing.
    ContactSheet sheet(10, {190, 220});
    for (const int slot : {0, 1}) {
      ShowHero(hero.name, slot);
      for (const float yaw : {-35, 25}) {
        Watch(yaw);
        sheet.Add(runtime);
      }
      Watch(65);
      for (const char* parameter : {"Shoot", "Aim"}) animator->SetBool(parameter, true);
      Film(sheet, 8, 0.64f);
      if (hero.attacks[slot] == Bow) animator->SetTrigger("ShootX");
      if (hero.attacks[slot] == Blow || hero.attacks[slot] == Bow) {
        Film(sheet, 10, 0.8f);
      } else {
        animator->SetTrigger("Reload");
        Watch(10);
        Film(sheet, 10, 1.8f);
      }
    }
    ShowHero(hero.name);
    Watch(70);
    animator->SetFloat("Y", 1);
    Run(0.3f);
    Film(sheet, 6, 0.42f);
    animator->SetBool("Jump", true);
    Film(sheet, 2, 0.3f);
    animator->SetBool("Jump", false);
    Film(sheet, 2, 0.16f);
    sheet.Save("motion_" + hero.name);
  }
}

TEST_F(HeroMotion, SheetOfTaunts) {
  ContactSheet sheet(16, {124, 170});
  Watch(20, 18);
  for (int id = 0; id < kTaunts; ++id) {
    // Each taunt is danced by another hero, which works while kHeroes has at least kTaunts
    // entries.
    ShowHero(kHeroes[id].name);
    Dance(id);
    Film(sheet, 16, id == 6 ? 11.8f : 4.4f);
  }
  sheet.Save("motion_taunts");
}

TEST_F(HeroMotion, SheetOfFallsAndRobots) {
  // Four rows of falls, one of the robot's deployment, and a last one shared by two robots with
  // five frames each.
  ContactSheet sheet(10, {190, 180});
  Watch(60, 17);
  for (int type = 0; type < kFalls; ++type) {
    ShowHero(kHeroes[type].name);
    Die(type);
    Film(sheet, 10, 1.7f);
  }
  ShowHero("robot_0");
  animator->SetTrigger("Deploy");
  Film(sheet, 10, 2.5f);
  Watch(15, 17);
  for (const char* robot : {"robot_1", "robot_2"}) {
    ShowHero(robot);
    animator->SetFloat("X", 1);
    animator->SetBool("Shoot", true);
    Film(sheet, 5, 0.5f);
  }
  sheet.Save("motion_falls");
}

TEST_F(HeroMotion, FirstPersonWeaponsLeaveTheCrosshairClear) {
  // The camera's own mask holds just the default layer; the arms reach the picture through
  // firstPersonLayer.
  camera.firstPersonLayer = kArmsLayer;
  camera.layers = MaskOf(kDefaultLayer);
  stage.SetLayer(kArmsLayer);
  const auto atCrosshair = [this] { return TakeShot(runtime, {160, 90}).ColorAt({0.5f, 0.5f}); };
  // Taken before any arms are shown, so this is the colour of the empty scene that later shots
  // must match exactly.
  const Vec3 sky = atCrosshair();
  for (const int slot : {0, 1}) {
    // Eight pictures per hero whatever the attack: 1 + 3 + 4 for a bow, 1 + 3 + 2 + 2 for blows, 1
    // + 1 + 6 for the rest. A change to one branch must keep the sum, or the heroes no longer line
    // up.
    ContactSheet sheet(8, {248, 140});
    for (const Hero& hero : kHeroes) {
      Show(hero.name + "_arms", fmt::format("{}_fp_{}", hero.name, slot), fmt::format("{}_weapon_{}", hero.name, slot));
      Film(sheet, 1, 0.6f);
      EXPECT_EQ(atCrosshair(), sky) << hero.name << slot;
      if (hero.attacks[slot] == Bow) {
        animator->SetBool("Aim", true);
        Film(sheet, 3, 0.8f);
        animator->SetTrigger("Fire");
        Film(sheet, 4, 0.6f);
      } else if (hero.attacks[slot] == Blow) {
        animator->SetTrigger("Fire");
        Film(sheet, 3, 0.18f);
        for (const int blow : {1, 2}) {
          Run(0.5f);
          // The number has to be in place before the trigger. The first blow goes out without
          // setting it, so the row shows three blows in all.
          animator->SetInteger("Random", blow);
          animator->SetTrigger("Fire");
          Film(sheet, 2, 0.18f);
        }
      } else {
        animator->SetTrigger("Fire");
        Film(sheet, 1, 0.06f);
        // Checked again just after firing, when the weapon has been set in motion.
        EXPECT_EQ(atCrosshair(), sky) << hero.name << slot;
        animator->SetTrigger("Reload");
        Film(sheet, 6, 1.8f);
      }
    }
    sheet.Save(fmt::format("motion_first_person_{}", slot));
  }
}

}  // namespace
}  // namespace windup::test
