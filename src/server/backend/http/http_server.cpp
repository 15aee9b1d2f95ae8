/*
 * Turns away ill-formed requests early and passes the others on to the backend or the site's
 * files. Serve keeps one worker on one connection and has the library process each request, which
 * runs the pre-routing check and then a GET or POST handler set up in the constructor. Translate
 * and Answer turn the library's types into the protocol's and back. Enter and Leave bracket a
 * connection and keep the counts that decide when an address is refused and when a connection must
 * give up its worker.
 */
#include "server/backend/http/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "protocol/backend/codec.h"
#include "protocol/backend/server_address.h"
#include "server/backend/http/http_connection.h"

namespace windup::server {
namespace {

using protocol::ErrorCode;

constexpr std::size_t kMaxPathLength = 256;
constexpr std::string_view kCallPrefix = "/v1/";

// Reads IPv4 addresses, the one family that the server listens on. If the peer cannot be asked,
// the text stays empty, and such connections share one count in workersByAddress.
std::string PeerAddress(int descriptor) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  char text[INET_ADDRSTRLEN] = "";
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0) {
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
  }
  return text;
}

void Answer(httplib::Response& response, const protocol::HttpResponse& answer) {
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
}

// What is refused before its body is read.
std::optional<protocol::BackendError> Objection(const httplib::Request& request) {
  const bool known = request.method == "GET" || request.method == "HEAD" || request.method == "POST";
  if (!known || request.path.size() > kMaxPathLength) {
    return {{ErrorCode::kUnknownCall, "There is no such call"}};
  }
  // A POST must state its length, so that the size check below has a number to judge.
  if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
      (request.method == "POST" && !request.has_header("Content-Length"))) {
    return {{ErrorCode::kBadRequest, "A request is sent unencoded and with its length"}};
  }
  // A missing header counts as zero here, which lets a plain GET pass.
  if (request.get_header_value<std::uint64_t>("Content-Length") > protocol::kMaxRequestBody) {
    return {{ErrorCode::kTooLarge, "The request is too large"}};
  }
  return std::nullopt;
}

protocol::HttpRequest Translate(const httplib::Request& request) {
  // A header that is missing or lacks the prefix gives an empty token, not an error.
  const std::string authorization = request.get_header_value("Authorization");
  const std::string_view bearer = protocol::kBearerPrefix;
  return {.method = request.method,
          .path = request.path,
          .token = authorization.starts_with(bearer) ? authorization.substr(bearer.size()) : "",
          .requestId = request.get_header_value(protocol::kRequestIdHeader),
          .body = request.body,
          .address = request.remote_addr};
}

}  // namespace

// The lambdas keep `this` and a reference to the backend, so the server must stay where it is and
// the backend must outlive it. They read `this->settings` because the parameter of the same name
// has been moved from.
HttpServer::HttpServer(BackendService& backend, HttpSettings settings) : settings(std::move(settings)) {
  new_task_queue = [this] { return new httplib::ThreadPool(this->settings.workers); };
  set_address_family(AF_INET);
  set_tcp_nodelay(true);
  // The library's own choice would let a second server share the port.
  set_socket_options([](int descriptor) {
    const int yes = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    const auto objection = Objection(request);
    if (objection) Answer(response, protocol::ErrorResponse(*objection));
    return objection ? HandlerResponse::Handled : HandlerResponse::Unhandled;
  });
  const Handler handle = [&backend](const httplib::Request& request, httplib::Response& response) {
    Answer(response, backend.Handle(Translate(request)));
  };
  // HEAD comes here too.
  Get(".*", [this, handle](const httplib::Request& request, httplib::Response& response) {
    // Calls and the health check skip the site, so no file can hide them. Other paths reach the
    // backend too when there is no site or it has no such file.
    const bool call = request.path.starts_with(kCallPrefix) || request.path == protocol::kHealthPath;
    if (call || !this->settings.site || !this->settings.site->Answer(request, response)) handle(request, response);
  });
  Post(".*", handle);
}

int HttpServer::Bind() {
  // Port 0 lets the system choose a free port, which is then returned. Both ways of binding report
  // failure as a negative number.
  const int port = settings.port == 0 ? bind_to_any_port(settings.host)
                                      : (bind_to_port(settings.host, settings.port) ? settings.port : -1);
  if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on TCP {}:{}", settings.host, settings.port));
  ::listen(svr_sock_, SOMAXCONN);  // the library queues only five connections
  return port;
}

void HttpServer::ServeConnection(int descriptor, const std::string& peerAddress) {
  HttpConnection connection(descriptor, settings.tls ? settings.tls->Context() : nullptr, peerAddress, stopping);
  // Leave follows even when Enter refuses, because Enter has counted the connection by then.
  if (Enter(peerAddress)) Serve(connection);
  Leave(peerAddress);
}

bool HttpServer::process_and_close_socket(socket_t descriptor) {
  ServeConnection(descriptor, PeerAddress(descriptor));
  return true;
}

void HttpServer::Serve(HttpConnection& connection) {
  // A connection that has had its answer yields its worker as soon as all are taken.
  bool answered = false;
  const auto giveUp = [&] { return stopping || (answered && busyWorkers >= settings.workers); };
  while (!stopping && connection.AwaitRequest(giveUp)) {
    bool closed = false;
    // Stays false if processing fails before `inspect` runs, so a broken request also ends the
    // connection.
    bool wellFormed = false;
    const auto inspect = [&](httplib::Request& request) {
      request.ranges.clear();  // repeated ranges would multiply the answer
      // The body of a refused request is still unread and would be taken for the next request, so
      // the connection must end after the answer.
      wellFormed = !Objection(request);
    };
    // Settled before the answer, so that the library can announce the close in it.
    const bool last = busyWorkers >= settings.workers;
    if (!process_request(connection, last, closed, inspect) || last || closed || !wellFormed) return;
    answered = true;
  }
}

bool HttpServer::Enter(const std::string& address) {
  const std::scoped_lock lock(mutex);
  ++busyWorkers;
  // Counts first, then compares: with 8 workers, the fourth connection from one address is let in
  // and the fifth refused. Loopback addresses are counted but not limited.
  return ++workersByAddress[address] <= settings.workers / 2 || protocol::IsLoopback(address);
}

void HttpServer::Leave(const std::string& address) {
  const std::scoped_lock lock(mutex);
  --busyWorkers;
  // Dropping the entry at zero keeps the map to addresses that have a connection now.
  if (--workersByAddress[address] == 0) workersByAddress.erase(address);
}

}  // namespace windup::server
