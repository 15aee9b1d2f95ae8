#pragma once

#include <array>

namespace windup {

// The slots of the Engineer's build menu.
enum BuildKind { kSentry, kTeleportEnter, kTeleportExit, kDispenser, kBuildKindCount };

template <class T>
using PerBuildKind = std::array<T, kBuildKindCount>;

inline constexpr PerBuildKind<const char*> kBuildingTemplatePaths = {
    "Characters/Robot/Sentry", "Characters/Robot/TeleportEnter", "Characters/Robot/TeleportExit",
    "Characters/Robot/Dispenser"};

}  // namespace windup
