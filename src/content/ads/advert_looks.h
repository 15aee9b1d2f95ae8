#pragma once

#include "platform/ads/adverts.h"

namespace windup {

// The game's own posters, and its privacy notice.
Adverts::Looks AdvertLooks();

}  // namespace windup
