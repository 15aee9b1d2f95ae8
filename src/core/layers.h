#pragma once

#include "platform/world/layer.h"

namespace windup {

inline constexpr Layer kGroundLayer = 1;  // the map's solids
inline constexpr Layer kUnseenLayer = 2;  // no cast looks at it
inline constexpr Layer kWallLayer = 3;    // doors
inline constexpr Layer kPropLayer = 4;    // the solid bodies of buildings and vehicles
inline constexpr Layer kFenceLayer = 5;   // invisible walls that stop heroes alone
inline constexpr Layer kHeroLayer = 6;    // heroes' bodies
inline constexpr Layer kHitBoxLayer = 7;  // triggers that take damage and pickups
inline constexpr Layer kAttackLayer = 8;  // projectiles, blasts, melee boxes and flames
inline constexpr Layer kPickupLayer = 9;  // medkits, ammunition and the reach of dispensers
inline constexpr Layer kZoneLayer = 10;   // triggers that notice bodies, and each other
inline constexpr Layer kRagdollLayer = 11;
inline constexpr Layer kTargetLayer = 12;  // the bodies of what bots attack besides heroes
inline constexpr Layer kTeleportLayer = 13;
inline constexpr Layer kFirstPersonLayer = 14;  // arms and weapon, drawn in a pass of their own
inline constexpr Layer kBlueprintLayer = 15;

// What a hero stands on, and what hides one thing from another.
inline constexpr LayerMask kSceneryMask = MaskOf(kGroundLayer, kWallLayer, kPropLayer);

}  // namespace windup
