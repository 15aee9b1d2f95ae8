#pragma once

#include <optional>
#include <string>

#include "platform/realtime/realtime.h"

namespace windup {

// The `RelayPassSource` of a signed-in player:
// `runtime.Install<Realtime>(std::make_shared<protocol::EnetDialer>(), AskBackendForPass)`.
void AskBackendForPass(const std::string& region, const Callback<std::optional<RelayPass>>& answer);

}  // namespace windup
