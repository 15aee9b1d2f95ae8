#include "platform/realtime/outbox.h"

namespace windup {

void Outbox::Restate(protocol::request::Call call) {
  const Subject subject{call.body.view, call.body.id};
  std::erase_if(waiting, [&](const Waiting& entry) { return entry.subject == subject; });
  Restated& value = restated[subject];
  value.inThisTick = true;
  if (value.sent != call.body.arguments) waiting.push_back({std::move(call), subject});
}

std::vector<protocol::Request> Outbox::Take() {
  std::vector<protocol::Request> requests;
  for (Waiting& entry : std::exchange(waiting, {})) {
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
