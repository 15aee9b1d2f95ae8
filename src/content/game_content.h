#pragma once

namespace windup {

// Makes the game's templates, scenes and collision rules known to the current runtime.
void RegisterContent();
// Creates the objects that live from the start of a run to its end.
void AddPersistentObjects();

}  // namespace windup
