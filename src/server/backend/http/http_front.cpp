/*
 * Runs the HTTP server on a thread of its own, from the constructor until the destructor has
 * joined it.
 */
#include "server/backend/http/http_front.h"

#include <stdexcept>

#include "protocol/backend/server_address.h"
#include "server/backend/http/http_server.h"

namespace windup::server {

HttpFront::HttpFront(BackendService& backend, HttpSettings settings) {
  if (!settings.tls && !protocol::IsLoopback(settings.host))
    throw std::runtime_error("Plain HTTP is for loopback only");
  listener = std::make_unique<HttpServer>(backend, std::move(settings));
  // Binding here and not on the thread makes the port known before the constructor returns.
  port = listener->Bind();
  acceptor = std::thread([this] { listener->listen_after_bind(); });
  // Until then a stop would go unheard.
  while (!listener->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
  listener->stopping = true;
  listener->stop();
  acceptor.join();
}

}  // namespace windup::server
