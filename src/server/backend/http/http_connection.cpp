/*
 * Lets the HTTP library read and write a non-blocking socket under limits of time and size.
 * AwaitRequest must come before the reads of each request, as it renews the byte allowance and the
 * deadline that read then uses up. Fill and write try the operation first and leave the waiting to
 * CanRetry. Any failure sets `broken`, after which no further request is read.
 */
#include "server/backend/http/http_connection.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "protocol/backend/http_message.h"

namespace windup::server {
namespace {

constexpr std::chrono::seconds kPatience(5);  // for a request to begin, for it to arrive whole, and for each write
constexpr int kPollSlice = 20;                // milliseconds
constexpr std::size_t kMaxRequestBytes = protocol::kMaxRequestBody + 4 * 1024;

auto AfterPatience() { return std::chrono::steady_clock::now() + kPatience; }

}  // namespace

// `stopping` is captured by reference and must outlive the connection.
HttpConnection::HttpConnection(int descriptor, SSL_CTX* tls, std::string peerAddress, const std::atomic<bool>& stopping)
    : descriptor(descriptor),
      ssl(tls ? SSL_new(tls) : nullptr, SSL_free),
      peerAddress(std::move(peerAddress)),
      isStopping([&stopping] { return stopping.load(); }),
      broken(tls && !ssl) {
  // Calls on the socket now return at once, so all waiting happens in poll, where it can be cut
  // short.
  fcntl(descriptor, F_SETFL, O_NONBLOCK);
  if (!ssl) return;
  SSL_set_fd(ssl.get(), descriptor);
  SSL_set_accept_state(ssl.get());  // the first read shakes hands
}

HttpConnection::~HttpConnection() {
  // OpenSSL forbids SSL_shutdown after a fatal error, so a broken connection is just closed.
  if (ssl && !broken) SSL_shutdown(ssl.get());
  close(descriptor);
}

bool HttpConnection::AwaitRequest(const std::function<bool()>& giveUp) {
  // Bytes left over from the last read may already be the start of the next request; then there is
  // nothing to wait for.
  if (broken || (unread.empty() && !Fill(AfterPatience(), giveUp))) return false;
  allowance = kMaxRequestBytes;
  requestDeadline = AfterPatience();
  return true;
}

ssize_t HttpConnection::read(char* data, std::size_t size) {
  if (allowance == 0) broken = true;
  if (broken || (unread.empty() && !Fill(requestDeadline, isStopping))) return -1;
  size = std::min({size, unread.size(), allowance});
  std::ranges::copy(unread.first(size), data);
  unread = unread.subspan(size);
  allowance -= size;
  return static_cast<ssize_t>(size);
}

ssize_t HttpConnection::write(const char* data, std::size_t size) {
  const Deadline deadline = AfterPatience();
  for (;;) {
    // SSL_get_error also looks at the thread's error queue, where an old entry could pass for a
    // failure of this call.
    ERR_clear_error();
    const ssize_t sent =
        ssl ? SSL_write(ssl.get(), data, static_cast<int>(size)) : send(descriptor, data, size, MSG_NOSIGNAL);
    if (sent > 0) return sent;
    if (!CanRetry(sent, POLLOUT, deadline, isStopping)) break;
  }
  broken = true;
  return -1;
}

// Overwrites the buffer, so it may be called only when `unread` is empty.
bool HttpConnection::Fill(Deadline deadline, const std::function<bool()>& giveUp) {
  for (;;) {
    ERR_clear_error();
    const ssize_t received = ssl ? SSL_read(ssl.get(), buffer.data(), static_cast<int>(buffer.size()))
                                 : recv(descriptor, buffer.data(), buffer.size(), 0);
    if (received > 0) {
      unread = std::span(buffer).first(received);
      return true;
    }
    if (!CanRetry(received, POLLIN, deadline, giveUp)) break;
  }
  broken = true;
  return false;
}

// Must directly follow the operation, while errno and the TLS state still describe it.
bool HttpConnection::CanRetry(ssize_t result, short plainEvent, Deadline deadline,
                              const std::function<bool()>& giveUp) const {
  pollfd wanted{descriptor, plainEvent};
  if (ssl) {
    const int reason = SSL_get_error(ssl.get(), static_cast<int>(result));
    if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) return false;
    // TLS may have to read in order to write, or the reverse, so its own wish replaces
    // `plainEvent`.
    wanted.events = reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  } else if (result == 0 || (errno != EAGAIN && errno != EINTR)) {
    return false;
  }
  // Waiting in slices of 20 ms lets `giveUp` be heard long before the deadline.
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&wanted, 1, kPollSlice) > 0) return true;
    if (giveUp()) return false;
  }
  return false;
}

}  // namespace windup::server
