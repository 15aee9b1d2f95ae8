#pragma once

// A character with all the parts that its hub links.
#include "core/net/character_rpc_functions.h"
#include "heroes/character.h"
#include "heroes/character_controller_m.h"
#include "heroes/character_movement.h"
#include "heroes/character_stat.h"
#include "heroes/equipment/character_equipment.h"
#include "heroes/health_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/realtime/net_view.h"
