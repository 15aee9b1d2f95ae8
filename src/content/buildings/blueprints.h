#pragma once

namespace windup {

class EngineerController;

// Hidden, in front of him: one for each `BuildKind`.
void AddBlueprints(EngineerController& engineer);

}  // namespace windup
