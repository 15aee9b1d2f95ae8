#include "content/heroes/robot_templates.h"

#include "bots/bot_gun.h"
#include "bots/robot_bot.h"
#include "content/heroes/figure.h"
#include "content/heroes/projectiles.h"
#include "heroes/classes/robot_controller.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr float kPelletSpeed = 70;  // slow enough to dodge
constexpr Vec3 kBombOverHead{0, 1.9f, 0};

// The tuning is only a stand-by: the title data holds the one that is played.
FigureDesign Design(const char* name, const char* model, float range) {
  const CharacterConfig tuning{.characterName = name,
                               .speed = 9,
                               .damage = 14,
                               .maxHealth = 110,
                               .timeWaitShoot = {0},
                               .timeShoot = {0.9f, 0.9f},
                               .timeReload = {0}};
  // No rule treats the Soldier's id in a way of its own.
  return {.id = kSoldier, .model = model, .motion = "robot", .ranges = {range}, .tuning = tuning, .isRobot = true};
}

Template RobotTemplate(FigureDesign design) {
  return {"Characters/Robot/" + design.tuning.characterName, [design](Object& root) {
            RobotController& robot = BuildFigure<RobotController>(root, design);
            UseAsGun(robot, 0);
            robot.bulletPrefap = BulletTemplate("sentry_pellet", kPelletSpeed);
            // Its free hand swings at whoever comes too close, from its firing animation.
            robot.damageNear = AddThirdPersonMeleeBox(*robot.character);
            robot.weapon->Add<BotGun>().robotController = robot;
            root.Add<RobotBot>().bombPos = root.Require("head").AddChild("BombMount", kBombOverHead);
          }};
}

}  // namespace

std::vector<Template> RobotTemplates() {
  return {
      RobotTemplate(Design("Clank", "robot_0", 20)),
      RobotTemplate(Design("Boiler", "robot_1", 16)),
      RobotTemplate(Design("Stilts", "robot_2", 26)),
  };
}

}  // namespace windup
