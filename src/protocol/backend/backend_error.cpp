/*
 * Keeps one table that ties each error code to its wire name and HTTP status. The sending side
 * looks rows up by code and the receiving side by name, so one row serves both directions.
 */
#include "protocol/backend/backend_error.h"

#include <algorithm>
#include <iterator>

namespace windup::protocol {
namespace {

struct ErrorKind {
  ErrorCode code;
  const char* name;
  int httpStatus;
};

constexpr ErrorKind kKinds[] = {
    {ErrorCode::kBadAnswer, "BadAnswer", 502},
    {ErrorCode::kNoConnection, "NoConnection", 502},
    {ErrorCode::kTimeout, "Timeout", 504},
    {ErrorCode::kBadRequest, "BadRequest", 400},
    {ErrorCode::kTooLarge, "TooLarge", 413},
    {ErrorCode::kUnknownCall, "UnknownCall", 404},
    {ErrorCode::kUnknownTitle, "UnknownTitle", 404},
    {ErrorCode::kNotSignedIn, "NotSignedIn", 401},
    {ErrorCode::kUserNotFound, "UserNotFound", 404},
    {ErrorCode::kWrongPassword, "WrongPassword", 401},
    {ErrorCode::kNameTaken, "NameTaken", 409},
    {ErrorCode::kForbidden, "Forbidden", 403},
    {ErrorCode::kUnknownItem, "UnknownItem", 404},
    {ErrorCode::kWrongPrice, "WrongPrice", 409},
    {ErrorCode::kAlreadyOwned, "AlreadyOwned", 409},
    {ErrorCode::kInsufficientFunds, "InsufficientFunds", 409},
    {ErrorCode::kOutOfOrder, "OutOfOrder", 409},
    {ErrorCode::kTooSoon, "TooSoon", 429},
    {ErrorCode::kBusy, "Busy", 503},
    {ErrorCode::kServerFault, "ServerFault", 500},
};
// The last enumerator must stay kServerFault, since its value gives the number of codes: 19 + 1 =
// 20 rows.
static_assert(std::size(kKinds) == static_cast<std::size_t>(ErrorCode::kServerFault) + 1);

// Needs a row for the code, as the match is dereferenced directly. The order of the rows does not
// matter.
const ErrorKind& KindOf(ErrorCode code) { return *std::ranges::find(kKinds, code, &ErrorKind::code); }

}  // namespace

std::string BackendError::CodeName() const { return KindOf(code).name; }

int BackendError::HttpStatus() const { return KindOf(code).httpStatus; }

std::string BackendError::Report() const { return CodeName() + ": " + message; }

// Compares exactly, so "NameTaken" is found while "nametaken" gives kBadAnswer.
ErrorCode ErrorCodeNamed(const std::string& name) {
  for (const ErrorKind& kind : kKinds) {
    if (name == kind.name) return kind.code;
  }
  return ErrorCode::kBadAnswer;
}

}  // namespace windup::protocol
