/*
 * Sets up the payload mode: a cart on the map's rail, pushed by the attackers towards the target,
 * with the deploy scene at its end. The cart object joins the rail follower, the scan for nearby
 * heroes, the network view and the wagon's looks, and the rules hold the cart as their bomb.
 * `onDeploy` lights the flare, sounds the alarm and jolts the deploy camera.
 */
#include "content/modes/payload_scene.h"

#include "content/heroes/asset_names.h"
#include "content/maps/add_rail.h"
#include "content/modes/deploy_scene.h"
#include "content/modes/mode_display.h"
#include "content/modes/mode_props.h"
#include "core/layers.h"
#include "core/net/sync_position_net.h"
#include "heroes/cameras/camera_shake.h"
#include "heroes/character.h"
#include "modes/payload/arena_payload_manager.h"
#include "modes/payload/bomb_cart_controller.h"
#include "modes/payload/cart_motion.h"
#include "modes/payload/network_payload_manager.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/realtime/net_view.h"
#include "platform/realtime/transform_stream.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

constexpr int kCartView = 20;
constexpr float kPushRadius = 8;
// The bed and the firecracker on it; shots pass on either side of the latter.
constexpr std::array kCartBody = {BoxShape{{3.6f, 2, 4.6f}, {0, 1, 0}}, BoxShape{{1.6f, 1.6f, 4}, {0, 2.8f, 0}}};

void AddWagon(Object& cart, ArenaPayloadManager& rules) {
  Object& wagon = AddDyedModel(cart, "props/wagon", ArenaPayloadManager::kAttackers);
  cart.Add<BlobShadow>(3.2f, MaskOf(kGroundLayer));
  // The colliders have an object of their own, so the prop layer applies to them and not to the
  // whole cart.
  Object& body = cart.AddChild("Body");
  body.SetLayer(kPropLayer);
  for (const BoxShape& box : kCartBody) body.Add<Collider>(box);

  CartMotion& motion = cart.Add<CartMotion>();
  motion.wheels = wagon.Add<Animator>("motion/wagon");
  motion.rattle = cart.Add<AudioSource>();
  motion.rattle->clip = SoundNamed("cart_loop");
  motion.rattle->loop = motion.rattle->playWhenShown = true;
  // The loop starts silent and keeps running, so the sound of rolling is a matter of volume alone.
  motion.rattle->volume = 0;

  AddEffect(wagon.Require("fuse"), "effects/fuse");
  // Shares the fuse's place with the steady effect, and waits there hidden until the bomb is
  // deployed.
  Object& flare = AddEffect(wagon.Require("fuse"), "effects/fuse_flare");
  flare.SetActive(false);
  rules.onDeploy.Connect(&flare, [&flare] { flare.SetActive(true); });
}

void AddCart(const MatchScene& scene, ArenaPayloadManager& rules) {
  Object& cart = NewObject("Cart");
  rules.bomb = cart;
  // The same follower goes to the rules and to the scan, so both deal with one position on the
  // rail.
  CoasterfollowerAdv& follower = AddRailRider(cart, scene.slot.map);
  rules.coasterfollowerAdv = follower;

  BombCartController& scan = cart.Add<BombCartController>();
  scan.coasterfollowerAdv = follower;
  scan.viewRadius = kPushRadius;
  scan.targetMask = MaskOf(kHeroLayer);
  // The cart rolls at a steady pace and never jumps, so its copies go from one record to the next at an even speed.
  NetView& view = cart.Add<NetView>(kCartView);
  SyncPositionNet& position = cart.Add<SyncPositionNet>();
  position.tr = cart;
  // The position and the turn travel separately: the sync component carries the first, so the
  // stream after it has its position switched off and sends only the full turn.
  view.Observe(position);
  view.Observe(
      cart.Add<TransformStream>(TransformStream::Settings{.position = false, .turn = TransformStream::Turn::Full}));
  AddWagon(cart, rules);
}

void AddDisplay(const MatchScene& scene, ArenaPayloadManager& rules) {
  const ui::Node row = AddDeployDisplay(scene, "Payload", "wagon");
  rules.direcValies = row["Arrow"];
  // "Fill" and "Caption" are parts of the bar inside the row, found by name.
  rules.progressFill = row["Fill"];
  Text& order = row["Caption"].Get<Text>();
  // The wording depends on the team, so the caption is set when a hero spawns: attackers read
  // "Push the cart!" and the others "Stop the cart!".
  scene.arena.OnSpawnCharacter.Connect(&order, [&order](const Character& hero) {
    order.text = hero.team == ArenaPayloadManager::kAttackers ? "Push the cart!" : "Stop the cart!";
  });
  ui::AddGoalLine(scene, {"Stand by the cart to hold it up until the time runs out",
                          "Stay by the cart to push it into the red station"});
}

}  // namespace

void AddPayloadMode(const MatchScene& scene) {
  ArenaPayloadManager& rules = NewObject("Payload").Add<ArenaPayloadManager>();
  rules.object->Add<NetworkPayloadManager>();
  scene.arena.rules = rules;
  AddCart(scene, rules);
  // The call builds the deploy scene first, and the jolt it returns then listens for the
  // deployment.
  rules.onDeploy.Connect(&AddDeployScene(scene, rules), &CameraShake::ShakeCamera);
  AddDisplay(scene, rules);
}

}  // namespace windup
