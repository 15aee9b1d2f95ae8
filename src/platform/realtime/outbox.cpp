/*
 * Holds requests in order until `Take` and saves traffic in two ways: `AddCall` merges equal
 * calls, and `Restate` skips a value equal to the one last taken. `EndTick` forgets the values not
 * restated since the tick before, so their next restatement travels even if unchanged.
 */
#include "platform/realtime/outbox.h"

namespace windup {

void Outbox::Restate(protocol::request::Call call) {
  const Subject subject{call.body.view, call.body.id};
  // Must come before the comparison: if 5 was sent, restating 6 and then 5 leaves nothing waiting.
  std::erase_if(waiting, [&](const Waiting& entry) { return entry.subject == subject; });
  Restated& value = restated[subject];
  value.inThisTick = true;
  if (value.sent != call.body.arguments) waiting.push_back({std::move(call), subject});
}

void Outbox::AddCall(protocol::request::Call call) {
  if (protocol::request::Call* earlier = RepeatedBy(call)) {
    ++earlier->body.times;
  } else {
    waiting.push_back({std::move(call)});
  }
}

// The search ends at the first request that is no call: what comes after a change of level, say, must stay after it.
protocol::request::Call* Outbox::RepeatedBy(const protocol::request::Call& call) {
  for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry) {
    auto* earlier = std::get_if<protocol::request::Call>(&entry->request);
    if (!earlier) return nullptr;
    if (earlier->body.view != call.body.view) continue;
    const bool isSame = !entry->subject && earlier->target == call.target && earlier->body.id == call.body.id &&
                        earlier->body.arguments == call.body.arguments;
    // Only the newest waiting call to the view can match. After A and B, another A is appended, so
    // the view still gets A, B, A.
    return isSame && earlier->body.times < protocol::kMaxCallTimes ? earlier : nullptr;
  }
  return nullptr;
}

std::vector<protocol::Request> Outbox::Take() {
  std::vector<protocol::Request> requests;
  for (Waiting& entry : std::exchange(waiting, {})) {
    // Noted here and not in `Restate`, as a value replaced while waiting was never sent.
    if (entry.subject) restated[*entry.subject].sent = std::get<protocol::request::Call>(entry.request).body.arguments;
    requests.push_back(std::move(entry.request));
  }
  return requests;
}

void Outbox::EndTick() {
  std::erase_if(restated, [](const auto& entry) { return !entry.second.inThisTick; });
  for (auto& [subject, value] : restated) value.inThisTick = false;
}

}  // namespace windup
