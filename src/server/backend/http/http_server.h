#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "server/backend/backend_service.h"
#include "server/backend/http/http_front.h"

namespace windup::server {

class HttpConnection;

// The backend's HTTP: what is read off a connection, what is refused before a handler, and how the workers are
// shared. HttpFront gives it the connections that it accepts.
class HttpServer final : public httplib::Server {
 public:
  HttpServer(BackendService& backend, HttpSettings settings);

  // Returns the port. Throws std::runtime_error if it cannot listen.
  int Bind();
  // Answers the requests that arrive on an accepted socket, from `peerAddress`, until it closes; then closes it.
  void ServeConnection(int descriptor, const std::string& peerAddress);

  std::atomic<bool> stopping = false;

 private:
  bool process_and_close_socket(socket_t descriptor) override;
  void Serve(HttpConnection& connection);
  // False if one other machine would take more than half of the workers.
  bool Enter(const std::string& address);
  void Leave(const std::string& address);

  const HttpSettings settings;
  std::atomic<int> busyWorkers = 0;
  std::mutex mutex;
  std::map<std::string, int> workersByAddress;
};

}  // namespace windup::server
