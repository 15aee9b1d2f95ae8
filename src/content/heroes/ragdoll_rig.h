#pragma once

namespace windup {

class Character;
class TPSLookAt;

// Gives the bones of a hero's body the shapes and joints of a ragdoll.
void AddRagdoll(Character& hero, TPSLookAt& lookAt);

}  // namespace windup
