/*
 * Hands a built match to the one function that adds its mode.
 */
#include "content/modes/modes.h"

#include "content/modes/flags_scene.h"
#include "content/modes/hill_scene.h"
#include "content/modes/impostor_scene.h"
#include "content/modes/payload_scene.h"
#include "content/modes/robots_scene.h"

namespace windup {

void AddMode(const MatchScene& scene) {
  switch (scene.slot.mode) {
    case ArenaMode::CaptureTheFlag: return AddFlagsMode(scene);
    case ArenaMode::Robots: return AddRobotsMode(scene);
    case ArenaMode::Payload: return AddPayloadMode(scene);
    case ArenaMode::KingOfTheHill: return AddHillMode(scene);
    case ArenaMode::Impostor: return AddImpostorMode(scene);
    // A score match needs no objects of its own. There is no default case, so compiler warnings
    // can point out a mode that is missing here.
    case ArenaMode::ScoreMatch: return;
  }
}

}  // namespace windup
