#pragma once

namespace windup {

inline constexpr char kPlayerTag[] = "Player";    // a hero's body
inline constexpr char kBulletTag[] = "Bullet";    // a projectile, blast or melee box with a `Damage`
inline constexpr char kFlameTag[] = "ThrowFire";  // a flame volume with a `Damage`
inline constexpr char kMedkitTag[] = "Medkit";
inline constexpr char kAmmoTag[] = "Ammo";
inline constexpr char kTurretTag[] = "Turret";        // a sentry gun's hit box
inline constexpr char kDispenserTag[] = "Dispenser";  // the reach of a dispenser
inline constexpr char kFlagTag[] = "Vali";
inline constexpr char kCageTag[] = "Cage";

}  // namespace windup
