#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/http_transport.h"
#include "protocol/clock.h"

namespace windup {

// Hands requests straight to a backend in this process, for tests and simulations. It can be told to go wrong: `call`
// is a path, such as `protocol::PurchaseCall::kPath`, or the name of a script.
class MemoryHttpTransport final : public HttpTransport {
 public:
  using Handler = std::function<protocol::HttpResponse(const protocol::HttpRequest&)>;

  static constexpr char kHost[] = "memory";

  MemoryHttpTransport(Handler backend, const Clock& clock) : backend(std::move(backend)), clock(clock) {}

  // Each of these strikes once, after letting `skip` such calls pass.
  // The backend answers with a fault and changes nothing.
  void Fail(std::string call, int skip = 0) { faults.push_back({Fault::kFail, std::move(call), skip}); }
  // The backend acts, but the connection breaks before its answer.
  void LoseAnswer(std::string call, int skip = 0) { faults.push_back({Fault::kLoseAnswer, std::move(call), skip}); }
  // The backend acts, but its answer is late.
  void Delay(std::string call, double seconds, int skip = 0) {
    faults.push_back({Fault::kDelay, std::move(call), skip, seconds});
  }

  // How often the call has been sent.
  int Count(const std::string& call) const;
  // That of the last request that carried a session, so that a test can read back what the backend holds for it.
  const std::string& Token() const { return token; }

  void Send(const protocol::HttpRequest& request) override;
  std::optional<protocol::HttpResponse> Poll() override;
  std::string Host() const override { return kHost; }

  bool reachable = true;
  double latency = 0;  // seconds, for every answer

 private:
  struct Fault {
    enum Kind { kFail, kLoseAnswer, kDelay } kind;
    std::string call;
    int skip = 0;
    double seconds = 0;
  };

  // What a request is known by.
  struct CallName {
    bool Is(const std::string& call) const { return call == path || call == script; }

    std::string path;
    std::optional<std::string> script;
  };

  std::optional<Fault> TakeFault(const CallName& name);
  protocol::HttpResponse Answer(const protocol::HttpRequest& request, const std::optional<Fault>& fault) const;

  Handler backend;
  const Clock& clock;
  std::vector<Fault> faults;
  std::vector<CallName> sent;
  std::string token;
  std::optional<protocol::HttpResponse> response;
  double arrival = 0;
};

}  // namespace windup
