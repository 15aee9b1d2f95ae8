#include "platform/web/fetch_http_transport.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <cstring>
#include <vector>

namespace windup {
namespace {

constexpr unsigned long kGiveUpAfterMs = 30'000;

// Name, value, name, value, ..., as the fetch wants them; it copies them.
class Headers {
 public:
  void Add(std::string name, std::string value) {
    if (value.find_first_of("\r\n") != value.npos) return;
    texts.push_back(std::move(name));
    texts.push_back(std::move(value));
  }

  const char* const* Terminated() {
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
    return pointers.data();
  }

 private:
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

protocol::HttpResponse Answer(const emscripten_fetch_t& fetch) {
  // No status at all: the browser did not reach the backend, or refused what it said.
  if (fetch.status == 0) {
    const std::string_view why = fetch.statusText[0] ? fetch.statusText : "the server did not answer";
    return {HttpTransport::kNoConnection, fmt::format("Cannot reach the server: {}", why)};
  }
  if (fetch.numBytes > protocol::kMaxResponseBody) {
    return {HttpTransport::kNoConnection, "The server's answer is too long"};
  }
  return {fetch.status, std::string(fetch.data, fetch.numBytes)};
}

}  // namespace

// The browser cannot call off a fetch, so each owns one of these, which forgets its transport when that moves on.
struct FetchHttpTransport::Request {
  // On success and on failure alike: an answer with an error status is the backend's, which explains it in its body.
  static void Ended(emscripten_fetch_t* fetch) {
    const auto* request = static_cast<Request*>(fetch->userData);
    if (FetchHttpTransport* owner = request->owner) {
      owner->out = nullptr;
      owner->arrived = Answer(*fetch);
    }
    // Closing a fetch that timed out would report it failed once more.
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
    delete request;
  }

  FetchHttpTransport* owner;
};

FetchHttpTransport::~FetchHttpTransport() {
  if (out) out->owner = nullptr;
}

void FetchHttpTransport::Send(const protocol::HttpRequest& request) {
  if (out) out->owner = nullptr;
  arrived.reset();

  Headers headers;
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strncpy(attributes.requestMethod, request.method.c_str(), sizeof(attributes.requestMethod) - 1);
  if (request.method != "GET") {
    headers.Add("Content-Type", "application/json");
    headers.Add(protocol::kRequestIdHeader, request.requestId);
    if (!request.token.empty()) headers.Add("Authorization", protocol::kBearerPrefix + request.token);
    // The browser copies the body as the fetch starts.
    attributes.requestData = request.body.data();
    attributes.requestDataSize = request.body.size();
  }
  attributes.requestHeaders = headers.Terminated();
  // Straight to the network: without "replace" a fetch looks for an answer cached in IndexedDB first.
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attributes.timeoutMSecs = kGiveUpAfterMs;
  attributes.onsuccess = Request::Ended;
  attributes.onerror = Request::Ended;
  attributes.userData = out = new Request{this};
  // A path alone: the browser adds the page's scheme, host and port.
  if (!emscripten_fetch(&attributes, request.path.c_str())) {
    delete std::exchange(out, nullptr);
    arrived = protocol::HttpResponse{kNoConnection, "The browser could not start the request"};
  }
}

std::optional<protocol::HttpResponse> FetchHttpTransport::Poll() { return std::exchange(arrived, std::nullopt); }

}  // namespace windup
