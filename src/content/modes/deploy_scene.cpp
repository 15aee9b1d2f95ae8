/*
 * Builds what happens at the target when a bomb is delivered: a camera that watches, an alarm, the
 * explosion, and the row that shows the way there. It works through two events of the rules,
 * `onDeploy` for the alarm and `onExplosion` for hiding the bomb and shaking the lens. The caller
 * connects the returned jolt to whatever should thump, and sets the rules' bomb before the
 * explosion comes.
 */
#include "content/modes/deploy_scene.h"

#include "content/heroes/asset_names.h"
#include "content/heroes/projectiles.h"
#include "content/maps/add_map.h"
#include "content/match/cameras.h"
#include "content/modes/mode_display.h"
#include "heroes/cameras/camera_shake.h"
#include "heroes/cameras/stress_receiver.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

constexpr Vec2 kBarSize{300, 44};

// The camera creeps in on "dolly", is jolted on "jolt", and shakes from the blast on its lens.
CameraShake& AddCamera(DeployRules& rules, const Object& marker) {
  Object& rig = NewObject("DeployCamera", marker.Position(), marker.Rotation());
  // Inactive until wanted, so that this camera doesn't take the picture from the others during
  // play.
  rig.SetActive(false);
  rules.camDeploy = rig;
  // Each motion has a node of its own, so they add up instead of overwriting one another: the lens
  // shakes within the jolt, which rides on the dolly.
  Object& lens = rig.AddChild("dolly").AddChild("jolt").AddChild("Lens");
  AddWorldCamera(lens);

  StressReceiver& blast = lens.Add<StressReceiver>();
  blast.cameraM = lens;
  // Needs the target already set, which is why `AddDeployScene` assigns it before it calls this.
  blast.exPos = rules.targetBomb;
  blast.explosive = EffectTemplate("confetti");
  rules.onExplosion.Connect(&blast, [&blast] {
    blast.InduceStress(1);
    blast.StartShake();
  });

  CameraShake& jolt = rig.Add<CameraShake>();
  jolt.CamerShakeAnimator = rig.Add<Animator>("motion/deploy_camera");
  return jolt;
}

}  // namespace

Template GrandFirework(const char* effect) {
  // The template keeps the bare pointer, so the effect's name must outlive it, as a string literal
  // does.
  return {"Effects/GrandFirework", [effect](Object& root) {
            AddEffect(root, effect);
            AudioSource& bang = root.Add<AudioSource>();
            bang.clip = SoundNamed("explosion_big");
            bang.playWhenShown = true;
            bang.positioned = false;
          }};
}

CameraShake& AddDeployScene(const MatchScene& scene, DeployRules& rules) {
  rules.targetBomb = Marker(scene.markers, "target");
  rules.expolosion = GrandFirework("effects/finale");
  rules.onDeploy.Connect(&rules, [] { Audio::Play(SoundNamed("alarm")); });
  // Reads the bomb when the event fires, not now, so it may be assigned after this call.
  rules.onExplosion.Connect(&rules, [&rules] { rules.bomb->SetActive(false); });
  return AddCamera(rules, Marker(scene.markers, "deploy_camera"));
}

// Compass, bar and target disc side by side: 104 + 300 + 104 units make 508, which fits the row's
// 600.
ui::Node AddDeployDisplay(const MatchScene& scene, std::string name, std::string_view icon) {
  const ui::Node row = ui::AddModeRow(scene, std::move(name));
  ui::AddCompass(row, "Compass", icon, ui::kBlueTeam);
  ui::AddProgressBar(row, "Bar", ui::kBlueTeam).Size(kBarSize.x, kBarSize.y);
  // As wide as the compass, so that the bar is in the middle of the screen.
  const ui::Node target = ui::AddBox(row, "Target").Size(104);
  ui::AddImage(target, "Disc", ui::CompassFace(ui::kRedTeam)).Size(56, 58).At(Anchor::kLeft, {6, 0});
  ui::AddIcon(target["Disc"], "Shield", "shield", 38).At(Anchor::kCentre, {0, 3});
  return row;
}

}  // namespace windup
