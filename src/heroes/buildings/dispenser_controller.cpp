/*
 * Gives a dispenser its healing rate by completed stage, and starts its hum after the first build.
 */
#include "heroes/buildings/dispenser_controller.h"

#include <array>

#include "platform/audio/audio_source.h"

namespace windup {
namespace {

constexpr std::array<float, 3> kSpeedUpHealth = {0.05f, 0.075f, 0.1f};

}  // namespace

// Ask only while it supplies: before the first build the stage is -1, for which at() throws.
float DispenserController::healthToAdd() const { return kSpeedUpHealth.at(stage); }

void DispenserController::StartWork() { audioSource->Play(); }

}  // namespace windup
