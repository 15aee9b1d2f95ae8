/*
 * Calls the backend function inside `Send` and holds its response until the clock reaches
 * `arrival`. Each request is recorded by path and script name, which `Count` and the planned
 * faults match against.
 */
#include "platform/backend/memory_http_transport.h"

#include <algorithm>
#include <utility>

#include "protocol/backend/codec.h"

namespace windup {

using protocol::HttpRequest;
using protocol::HttpResponse;

int MemoryHttpTransport::Count(const std::string& call) const {
  return static_cast<int>(std::ranges::count_if(sent, [&](const CallName& name) { return name.Is(call); }));
}

void MemoryHttpTransport::Send(const HttpRequest& request) {
  CallName& name = sent.emplace_back(CallName{request.path});
  if (!request.token.empty()) token = request.token;
  if (const auto script = protocol::Decode<protocol::RunScriptCall>(request.body)) name.script = script->name;

  const std::optional<Fault> fault = TakeFault(name);
  response = Answer(request, fault);
  // Lost answers wait too: sent at 10 s with a latency of 0.5 and a delay of 3, the response
  // arrives at 13.5 s.
  arrival = clock.Seconds() + latency + (fault ? fault->seconds : 0);
}

std::optional<HttpResponse> MemoryHttpTransport::Poll() {
  if (clock.Seconds() < arrival) return std::nullopt;
  return std::exchange(response, std::nullopt);
}

std::optional<MemoryHttpTransport::Fault> MemoryHttpTransport::TakeFault(const CallName& name) {
  for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
    // Only matching calls count down: a `skip` of 2 passes two of them and strikes the third.
    if (!name.Is(fault->call) || fault->skip-- > 0) continue;
    const Fault due = *fault;
    faults.erase(fault);
    return due;
  }
  return std::nullopt;
}

HttpResponse MemoryHttpTransport::Answer(const HttpRequest& request, const std::optional<Fault>& fault) const {
  if (!reachable) return {kNoConnection, "the backend is unreachable"};
  if (fault && fault->kind == Fault::kFail) {
    return protocol::ErrorResponse({protocol::ErrorCode::kServerFault, "The server ran into a problem"});
  }
  // Runs before the answer is lost, so a resend meets a backend that has already acted.
  HttpResponse answer = backend(request);
  if (fault && fault->kind == Fault::kLoseAnswer) return {kNoConnection, "the answer was lost"};
  return answer;
}

}  // namespace windup
