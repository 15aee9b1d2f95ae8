#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/backend/backend_service.h"
#include "server/backend/http/site/site.h"
#include "server/backend/http/tls_identity.h"

namespace windup::server {

class HttpServer;

struct HttpSettings {
  std::string host = "127.0.0.1";
  int port = 0;  // 0 takes any free one
  std::optional<TlsIdentity> tls;
  int workers = 128;                 // threads; each serves one connection at a time
  std::shared_ptr<const Site> site;  // the browser's client, if it is served
};

// Serves a backend over HTTP, on threads of its own, for as long as it lives. Calls in progress are finished first.
class HttpFront {
 public:
  // Throws std::runtime_error if it cannot listen, or is to speak plain HTTP beyond loopback.
  HttpFront(BackendService& backend, HttpSettings settings);
  ~HttpFront();

  int Port() const { return port; }

 private:
  std::unique_ptr<HttpServer> listener;
  int port = 0;
  std::thread acceptor;
};

}  // namespace windup::server
