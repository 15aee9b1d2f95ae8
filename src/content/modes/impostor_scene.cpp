/*
 * Adds the minimap of the impostor scene, scaled so that the area under the map's "plan" marker
 * fills a picture 300 units wide. The controller gets the scale and offset for turning world
 * positions into places on that picture.
 */
#include "content/modes/impostor_scene.h"

#include "content/maps/add_map.h"
#include "content/ui/kit.h"
#include "modes/impostor/minimap_impostor_controller.h"

namespace windup {
namespace {

constexpr float kPlanWidth = 300;  // canvas units
constexpr float kFrameWidth = 6;
constexpr float kIconSize = 26;

// The icon's name is kept as a pointer until the template is used, so pass a literal.
Template IconTemplate(const char* icon) {
  return {icon, [icon](Object& root) {
            root.Add<Rect>().Place(Anchor::kCentre, {0, 0}, Vec2(kIconSize));
            root.Add<Image>(ui::Icon(icon));
          }};
}

}  // namespace

void AddImpostorMode(const MatchScene& scene) {
  const Object& covered = Marker(scene.markers, "plan");
  // Canvas units per world unit. An area 60 wide and 40 deep gives 5, a plan of 300 by 200 and,
  // with 6 of frame on each side, 312 by 212. The marker's width must not be zero.
  const float ratio = kPlanWidth / covered.Scale().x;
  const ui::Node frame = ui::AddImage(scene.overlay, "Minimap", ui::WithRadius(ui::kGlass, 10));
  frame.Size(kPlanWidth + 2 * kFrameWidth, covered.Scale().z * ratio + 2 * kFrameWidth);
  frame.At(Anchor::kTopRight, {-ui::kMargin, -104});
  const ui::Node plan = ui::AddImage(frame, "Plan", Sprite(fmt::format("{}/plan", scene.slot.map)));
  plan.Fill({kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth});

  MinimapImpostorController& minimap = frame->Add<MinimapImpostorController>();
  minimap.ratio = ratio;
  // World x and z become x and y on the plan, and the centre of the area lands on zero: at ratio
  // 5, a centre of x 10, z -4 gives the offset (-50, 20, 0).
  minimap.offset = -ratio * Vec3(covered.Position().x, covered.Position().z, 0);
  minimap.mPos = ui::AddIcon(plan, "Hero", "pointer", kIconSize).Tint(ui::kGoldInk);
  minimap.taskIconTemplate = IconTemplate("wrench");
  minimap.timerBombIcon = IconTemplate("bomb");
}

}  // namespace windup
