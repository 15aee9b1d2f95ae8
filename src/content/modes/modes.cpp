#include "content/modes/modes.h"

#include "content/modes/flags_scene.h"
#include "content/modes/hill_scene.h"
#include "content/modes/impostor_scene.h"

namespace windup {

void AddMode(const MatchScene& scene) {
  switch (scene.slot.mode) {
    case ArenaMode::CaptureTheFlag: return AddFlagsMode(scene);
    case ArenaMode::KingOfTheHill: return AddHillMode(scene);
    case ArenaMode::Impostor: return AddImpostorMode(scene);
    default: return;
  }
}

}  // namespace windup
