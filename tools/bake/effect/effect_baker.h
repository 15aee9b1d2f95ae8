#pragma once

#include "bake/job.h"

namespace windup::bake {

// Bakes each `effect NAME` of a source. Its lines are `particles SHAPE` and `trail`, whose options are the fields of
// ParticleStyle and TrailStyle, with the words `attached` and `flat`. Options may go on in indented `with` lines.
void BakeEffects(Job& job);

}  // namespace windup::bake
