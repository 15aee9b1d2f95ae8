#pragma once

#include <string>

#include "protocol/backend/backend_error.h"

namespace windup::server {

using protocol::ErrorCode;

// Ends the call with an error answer and undoes its transaction.
[[noreturn]] inline void Refuse(ErrorCode code, std::string message) {
  throw protocol::BackendError{code, std::move(message)};
}

}  // namespace windup::server
