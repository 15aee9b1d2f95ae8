/*
 * Asks the backend for access to a region's relay and turns either reply into one answer: a pass
 * with a "host:port" address and the ticket, or, after a log line, nothing.
 */
#include "platform/realtime/backend_passes.h"

#include "platform/backend/backend_client.h"
#include "platform/world/runtime.h"

namespace windup {

void AskBackendForPass(const std::string& region, const Callback<std::optional<RelayPass>>& answer) {
  BackendClient& backend = Current<BackendClient>();
  backend.GetRelayAccess(
      &backend, region,
      [answer](const protocol::RelayAccess& access) {
        answer(RelayPass{fmt::format("{}:{}", access.host, access.port), access.ticket});
      },
      [answer](const protocol::BackendError& error) {
        Log::Info("No ticket for the relay: {}", error.Report());
        answer(std::nullopt);
      });
}

}  // namespace windup
