#pragma once

#include <optional>
#include <string>

#include "protocol/backend/http_message.h"

namespace windup {

// Carries one request at a time to the backend, without ever waiting.
class HttpTransport {
 public:
  // The status of a response that stands for none: the backend was not reached or trusted, or hung up. Its body says
  // why.
  static constexpr int kNoConnection = 0;

  virtual ~HttpTransport() = default;

  // Abandons the request that is out, if any.
  virtual void Send(const protocol::HttpRequest& request) = 0;
  // Nothing until the response to the last request has arrived.
  virtual std::optional<protocol::HttpResponse> Poll() = 0;

  virtual std::string Host() const = 0;
};

}  // namespace windup
