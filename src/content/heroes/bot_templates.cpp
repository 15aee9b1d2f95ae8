/*
 * Makes the template for each kind of bot brain. The recipes differ only in the brain's type: each
 * adds its brain to the root, then leaves the agent, movement, eyes and network streams to
 * `WireBrain`.
 */
#include "content/heroes/bot_templates.h"

#include "bots/ai_controller.h"
#include "bots/ai_ctf_controller.h"
#include "bots/ai_defender_controller.h"
#include "bots/ai_koth_controller.h"
#include "bots/ai_pay_load_controller.h"
#include "bots/ai_robot_controller.h"
#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "core/layers.h"
#include "modes/robots/arena_robots_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/realtime/transform_stream.h"

namespace windup {
namespace {

// A player's eyes take in about this much without turning; wider, a bot sees what walks behind it and turns on it.
constexpr float kViewAngle = 90;  // degrees

// Works on the base class, so the brains all get the same parts. The brain must already be on its
// object, because the parts go beside it.
void WireBrain(AIControllerBase& brain) {
  Object& root = *brain.object;
  brain.agent = root.Add<NavAgent>();
  brain.botMoment = root.Add<BotMovement>();
  brain.botMoment->targetLook = root.AddChild("Target");

  FieldOfView& eyes = root.Add<FieldOfView>();
  eyes.viewRadius = 50;
  eyes.viewAngle = kViewAngle;
  eyes.targetMask = MaskOf(kHeroLayer, kTargetLayer);
  // Only ground and walls block the view, so one hero does not hide another.
  eyes.obstacleMask = MaskOf(kGroundLayer, kWallLayer);

  NetView& view = root.Add<NetView>();
  // One stream carries the bot's own pose, the other the point it looks at, as a local position
  // without a rotation.
  view.Observe(root.Add<TransformStream>());
  view.Observe(root.Add<TransformStream>(TransformStream::Settings{
      .target = brain.botMoment->targetLook, .turn = TransformStream::Turn::None, .local = true}));
}

template <class Brain>
Template BrainTemplate(const char* name) {
  return {fmt::format("Characters/Bot/{}", name), [](Object& root) { WireBrain(root.Add<Brain>()); }};
}

}  // namespace

std::vector<Template> BotTemplates() {
  // The number in a name is not a place in this list: 4 is skipped, and the robots' brain takes
  // its name from their controller.
  return {
      BrainTemplate<AIController>("AIController0"),
      BrainTemplate<AICTFController>("AIController1"),
      BrainTemplate<AIDefenderController>("AIController2"),
      BrainTemplate<AIPayLoadController>("AIController3"),
      BrainTemplate<AIKothController>("AIController5"),
      BrainTemplate<AIRobotController>(ArenaRobotsController::kRobotBrain),
  };
}

}  // namespace windup
