#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/http_transport.h"

namespace windup {

// The backend from a page that it served: same-origin fetches of its paths, so the browser brings the page's own
// connection and its TLS.
class FetchHttpTransport final : public HttpTransport {
 public:
  explicit FetchHttpTransport(std::string host) : host(std::move(host)) {}
  ~FetchHttpTransport() override;

  void Send(const protocol::HttpRequest& request) override;
  std::optional<protocol::HttpResponse> Poll() override;
  std::string Host() const override { return host; }

 private:
  struct Request;

  std::string host;
  Request* out = nullptr;  // owned by its fetch
  std::optional<protocol::HttpResponse> arrived;
};

}  // namespace windup
