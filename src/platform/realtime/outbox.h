#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "protocol/relay/messages.h"

namespace windup {

// The requests that wait for the next packet, in order.
class Outbox {
 public:
  void Add(protocol::Request request) { waiting.push_back({std::move(request)}); }
  // A call that repeats a waiting one, with no other call to the same view since, makes that one run once more. A flame
  // that hurts at every physics step thus costs a call a send tick.
  void AddCall(protocol::request::Call call);
  // Replaces a waiting call of the same name and view. While a value is restated without a break, it is sent only when
  // it changes.
  void Restate(protocol::request::Call call);
  // Makes the next restatement of every value travel.
  void ForgetRestatements() { restated.clear(); }

  std::vector<protocol::Request> Take();
  // Marks the end of a send tick.
  void EndTick();

 private:
  using Subject = std::pair<int, std::uint16_t>;  // view and call

  struct Waiting {
    protocol::Request request;
    std::optional<Subject> subject;  // of a restatement
  };

  struct Restated {
    std::optional<protocol::Bytes> sent;
    bool inThisTick = false;
  };

  protocol::request::Call* RepeatedBy(const protocol::request::Call& call);

  std::vector<Waiting> waiting;
  std::map<Subject, Restated> restated;
};

}  // namespace windup
