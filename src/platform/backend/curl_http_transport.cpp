/*
 * Carries requests over libcurl's multi interface, so that `Send` starts a transfer and each
 * `Poll` moves it along without waiting. One easy handle serves every request and keeps its
 * options between them, while `received` gathers the body. When a transfer ends, `Poll` detaches
 * the handle and returns the response, or `kNoConnection` with curl's reason. `Exchange` loops
 * over the two for callers that can wait.
 */
#include "platform/backend/curl_http_transport.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>

#include "protocol/secrets.h"

namespace windup {
namespace {

// Longer than `BackendClient::kTimeout`, so the client gives up first. `Exchange` has no other
// limit.
constexpr long kGiveUpAfter = 30;  // seconds

// Gets the body piece by piece. Returning less than `size` makes curl fail the transfer, so a body
// over the limit ends as `kNoConnection`.
std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
  auto& received = *static_cast<std::string*>(target);
  if (received.size() + size > protocol::kMaxResponseBody) return 0;
  received.append(data, size);
  return size;
}

void PinKey(CURL* easy, const std::string& hexKey) {
  const std::string key = protocol::FromHex(hexKey).value();
  // The length includes a closing NUL: 32 key bytes need 44 characters and 1 more. `c_str()` below
  // ends at that NUL.
  std::string base64(sodium_base64_ENCODED_LEN(key.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(base64.data(), base64.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // Must succeed before the usual checks go off below, or nothing would verify the server.
  if (curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, ("sha256//" + base64).c_str()) != CURLE_OK) {
    throw std::runtime_error("This libcurl cannot check the server's key");
  }
  // The pin takes the place of the certificate authorities and of the host name.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

}  // namespace

struct CurlHttpTransport::Handles {
  ~Handles() {
    EndRequest();
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  void EndRequest() {
    // May run with no request out: curl accepts a handle that is not attached and a null list. The
    // headers are freed only after the detaching, as curl does not copy them.
    curl_multi_remove_handle(multi, easy);
    curl_slist_free_all(headers);
    headers = nullptr;
  }

  void AddHeader(std::string_view name, const std::string& value) {
    if (value.find_first_of("\r\n") != value.npos) return;
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
};

CurlHttpTransport::CurlHttpTransport(protocol::ServerAddress server) : address(std::move(server)) {
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!started) throw std::runtime_error("libcurl could not be started");

  curl = std::make_unique<Handles>();
  curl_easy_setopt(curl->easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl->easy, CURLOPT_TIMEOUT, kGiveUpAfter);
  curl_easy_setopt(curl->easy, CURLOPT_WRITEFUNCTION, Append);
  // curl keeps this pointer. `curl` is declared after `received`, so it is destroyed first.
  curl_easy_setopt(curl->easy, CURLOPT_WRITEDATA, &received);
  // Room traffic cannot pass a proxy either, and a password sent to loopback must not leave the machine.
  curl_easy_setopt(curl->easy, CURLOPT_PROXY, "");
  if (!address.pinnedKey.empty()) PinKey(curl->easy, address.pinnedKey);
}

CurlHttpTransport::~CurlHttpTransport() = default;

void CurlHttpTransport::Send(const protocol::HttpRequest& request) {
  curl->EndRequest();
  received.clear();

  curl_easy_setopt(curl->easy, CURLOPT_URL, (address.Origin() + request.path).c_str());
  if (request.method == "GET") {
    curl_easy_setopt(curl->easy, CURLOPT_HTTPGET, 1L);
  } else {
    // The size comes first because curl copies that many bytes; without it, the copy would end at
    // the first NUL.
    curl_easy_setopt(curl->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl->easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl->AddHeader("Content-Type", "application/json");
    curl->AddHeader(protocol::kRequestIdHeader, request.requestId);
    if (!request.token.empty()) curl->AddHeader("Authorization", protocol::kBearerPrefix + request.token);
  }
  // For a GET the list is null, which clears the headers of an earlier POST.
  curl_easy_setopt(curl->easy, CURLOPT_HTTPHEADER, curl->headers);

  int running = 0;
  curl_multi_add_handle(curl->multi, curl->easy);
  curl_multi_perform(curl->multi, &running);
}

std::optional<protocol::HttpResponse> CurlHttpTransport::Poll() {
  int remaining = 0;
  curl_multi_perform(curl->multi, &remaining);
  const CURLMsg* done = curl_multi_info_read(curl->multi, &remaining);
  if (!done) return std::nullopt;

  // Copied out because `done` does not survive the detaching in `EndRequest`.
  const CURLcode result = done->data.result;
  long status = 0;
  curl_easy_getinfo(curl->easy, CURLINFO_RESPONSE_CODE, &status);
  curl->EndRequest();
  if (result != CURLE_OK) return protocol::HttpResponse{kNoConnection, curl_easy_strerror(result)};
  return protocol::HttpResponse{static_cast<int>(status), std::move(received)};
}

protocol::HttpResponse CurlHttpTransport::Exchange(const protocol::HttpRequest& request) {
  constexpr int kPatience = 100;  // milliseconds
  Send(request);
  for (;;) {
    if (std::optional<protocol::HttpResponse> response = Poll()) return std::move(*response);
    // Sleeps until the connection has something to do or the time is up, so the loop does not
    // spin.
    curl_multi_poll(curl->multi, nullptr, 0, kPatience, nullptr);
  }
}

}  // namespace windup
