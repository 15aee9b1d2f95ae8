#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/http_transport.h"
#include "protocol/backend/server_address.h"

namespace windup {

// The backend over a real connection, which stays open between calls. Under TLS it accepts only the address's pinned
// key or, without one, a certificate for that host which the system trusts.
class CurlHttpTransport final : public HttpTransport {
 public:
  explicit CurlHttpTransport(protocol::ServerAddress address);
  ~CurlHttpTransport() override;

  void Send(const protocol::HttpRequest& request) override;
  std::optional<protocol::HttpResponse> Poll() override;
  std::string Host() const override { return address.host; }

  // Sends a request and waits for its response: for tools and tests, which have no frames to keep.
  protocol::HttpResponse Exchange(const protocol::HttpRequest& request);

 private:
  struct Handles;

  protocol::ServerAddress address;
  std::string received;
  std::unique_ptr<Handles> curl;
};

}  // namespace windup
