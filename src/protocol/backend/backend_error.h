#pragma once

#include <string>

namespace windup::protocol {

enum class ErrorCode {
  // Found by the client.
  kBadAnswer,
  kNoConnection,
  kTimeout,
  // Sent by the backend.
  kBadRequest,
  kTooLarge,
  kUnknownCall,
  kUnknownTitle,
  kNotSignedIn,
  kUserNotFound,
  kWrongPassword,
  kNameTaken,
  kForbidden,
  kUnknownItem,
  kWrongPrice,
  kAlreadyOwned,
  kInsufficientFunds,
  kOutOfOrder,
  kTooSoon,
  kBusy,
  kServerFault,
};

// Why a backend call failed.
struct BackendError {
  // The code's name on the wire, such as "UserNotFound".
  std::string CodeName() const;
  int HttpStatus() const;
  // Code and message in one line, for the log.
  std::string Report() const;

  ErrorCode code = ErrorCode::kBadAnswer;
  std::string message;  // fit to show to the player
};

// kBadAnswer for a name that is not known.
ErrorCode ErrorCodeNamed(const std::string& name);

}  // namespace windup::protocol
