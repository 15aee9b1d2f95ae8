#pragma once

// The part of the world that nearly every component uses.
#include "platform/world/instance.h"
#include "platform/world/log.h"
#include "platform/world/object.h"
#include "platform/world/random.h"
#include "platform/world/runtime.h"
#include "platform/world/signal.h"
#include "platform/world/template.h"
#include "platform/world/time.h"
