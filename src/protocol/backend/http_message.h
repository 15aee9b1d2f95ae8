#pragma once

#include <cstddef>
#include <string>

namespace windup::protocol {

inline constexpr char kHealthPath[] = "/health";
inline constexpr char kRequestIdHeader[] = "X-Request-Id";
inline constexpr char kBearerPrefix[] = "Bearer ";

constexpr int kHttpOk = 200;
constexpr std::size_t kMaxRequestBody = 8 * 1024;          // bytes
constexpr std::size_t kMaxResponseBody = 4 * 1024 * 1024;  // bytes

// All that the backend reads of a request, whatever carried it.
struct HttpRequest {
  std::string method;
  std::string path;
  std::string token;      // of the session, if signed in
  std::string requestId;  // the same on every attempt at one call
  std::string body;
  std::string address;  // the sender's, filled in on arrival
};

struct HttpResponse {
  int status = kHttpOk;
  std::string body;
};

}  // namespace windup::protocol
