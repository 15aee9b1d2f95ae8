// What a caller sends the account backend, on a database that already holds a player.
//
// The input is a byte of choices (bit 0: carry that player's session token; bit 1: a request id of its own, else the
// one before), then the text of the method, the path and the body, one line each; the body runs to the end. The
// backend must answer every request, and an answer that says OK must be a JSON document.

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/fuzz_backend.h"
#include "fuzz/fuzz_input.h"

namespace windup::fuzz {
namespace {

std::string Line(Input& input) {
  std::string line;
  for (char c = 0; !input.Empty() && (c = static_cast<char>(input.Byte())) != '\n';) line += c;
  return line;
}

struct Backend : FuzzBackend {
  int requests = 0;
};

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup::fuzz;
  static Backend backend;  // it keeps nothing between requests but its database
  Input input(data, size);
  const std::uint8_t choices = input.Byte();
  windup::protocol::HttpRequest request;
  request.method = Line(input);
  request.path = Line(input);
  request.token = choices & 1 ? backend.player.token : "";
  request.requestId = std::to_string(choices & 2 ? ++backend.requests : backend.requests);
  request.body = input.RestAsText();
  request.address = "127.0.0.1";
  backend.clock.Advance(1);
  const windup::protocol::HttpResponse response = backend.service.Handle(request);
  if (response.status == windup::protocol::kHttpOk && !nlohmann::json::accept(response.body)) std::abort();
  return 0;
}
