/*
 * Writes a backend error's report to the info log, for requests that need no other reaction to a
 * failure.
 */
#pragma once

#include "platform/world/log.h"
#include "protocol/backend/backend_error.h"

namespace windup {

inline void LogBackendError(const protocol::BackendError& error) { Log::Info("{}", error.Report()); }

}  // namespace windup
