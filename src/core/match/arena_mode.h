#pragma once

namespace windup {

// The number also picks the match length in the title data and the template of the mode's bots.
enum class ArenaMode { ScoreMatch, CaptureTheFlag, Robots, Payload, Impostor, KingOfTheHill };

}  // namespace windup
