#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace windup::server {

// An accepted socket, plain or under TLS, that gives each request only so many bytes and so much time. The HTTP
// library alone would read endless headers, however slowly they came.
class HttpConnection final : public httplib::Stream {
 public:
  // `tls` may be null. The socket is closed with this object.
  HttpConnection(int descriptor, SSL_CTX* tls, std::string peerAddress, const std::atomic<bool>& stopping);
  ~HttpConnection() override;

  // Waits for the next request to begin. False if none does, or once `giveUp` says so.
  bool AwaitRequest(const std::function<bool()>& giveUp);

  ssize_t read(char* data, std::size_t size) override;
  ssize_t write(const char* data, std::size_t size) override;
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& ip, int&) const override { ip = peerAddress; }
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return descriptor; }

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  bool Fill(Deadline deadline, const std::function<bool()>& giveUp);
  // Waits if an operation that returned `result` only needs the socket to be ready. False if it has failed for good.
  bool CanRetry(ssize_t result, short plainEvent, Deadline deadline, const std::function<bool()>& giveUp) const;

  const int descriptor;
  const std::unique_ptr<SSL, decltype(&SSL_free)> ssl;
  const std::string peerAddress;
  const std::function<bool()> isStopping;

  std::array<char, 4096> buffer;
  std::span<char> unread;
  std::size_t allowance = 0;  // bytes that this request may still take
  Deadline requestDeadline;
  bool broken = false;
};

}  // namespace windup::server
