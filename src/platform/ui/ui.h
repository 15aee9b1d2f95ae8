#pragma once

// The canvas and all its controls.
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/flourish.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
