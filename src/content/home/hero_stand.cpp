/*
 * Builds the stage on which the home screens show a hero, the camera that looks at it, and the
 * views that put its picture on a screen. `AddHeroStand` sets `heroPos`, which `AddHeroView` hands
 * to the component that turns the hero, so the stand must exist before the first view. The views
 * share one camera and one stage.
 */
#include "content/home/home_parts.h"
#include "frontend/home/rota_object.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/model_view.h"

namespace windup {
namespace {

constexpr float kPedestalScale = 0.82f;
// 0.7 * 0.82 = 0.574, the height of the pedestal once scaled.
constexpr float kPedestalHeight = 0.7f * kPedestalScale;
// The hero faces +z, and is seen a little from its weapon's side.
constexpr Vec3 kEye{6.6f, 4.6f, 11.6f};
constexpr Vec3 kLookedAt{0, 2.55f, 0};
constexpr float kFieldOfView = 26;
// The direction to the sun has a negative z, so this light comes from behind the hero as the
// camera sees it.
const Lighting kRoomLight{.toSun = glm::normalize(Vec3{0.45f, 0.5f, -0.75f}),
                          .sun = {0.38f, 0.34f, 0.26f, 1},
                          .shade = {0.68f, 0.66f, 0.72f, 1}};

}  // namespace

Camera& AddHeroStand(HomeManager& home) {
  Object& stage = NewObject("Stage");
  stage.Add<BlobShadow>(2.6f, 0);
  home.heroPos = stage.AddChild("Stand", kUp * kPedestalHeight);
  Object& pedestal = AddModel(*home.heroPos, "props/hero_stand");
  // The stand's origin is where the hero's feet go. The pedestal goes down by as much as the stand
  // was raised, so its foot is back on the stage's floor.
  pedestal.SetLocalPosition(kDown * kPedestalHeight);
  pedestal.SetLocalRotation(Euler(0, 40, 0));
  pedestal.SetLocalScale(Vec3(kPedestalScale));
  pedestal.Require("top").Add<BlobShadow>(1.1f, 0);

  Object& eye = NewObject("HeroCamera", kEye);
  eye.LookAt(kLookedAt);
  eye.Add<AudioListener>();
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.subject = stage;
  camera.subjectLighting = kRoomLight;
  return camera;
}

ui::Node AddHeroView(ui::Node parent, const HomeScene& scene) {
  const ui::Node view = ui::AddBox(parent, "HeroView");
  view->Add<ModelView>(scene.heroCamera);
  view->Add<RotaObject>().baseHero = scene.home.heroPos;
  return view;
}

void AddHeroOnRug(ui::Node screen, const HomeScene& scene) {
  AddHeroView(screen, scene).Between({0.2f, 0}, {0.8f, 0.91f});
}

}  // namespace windup
