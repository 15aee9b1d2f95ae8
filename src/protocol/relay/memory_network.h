#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/clock.h"
#include "protocol/relay/transport.h"

namespace windup::protocol {

// What a client's line does to packets, in each direction.
struct LineConditions {
  double delay = 0;   // seconds
  double jitter = 0;  // up to this many seconds more
  double loss = 0;    // 0 to 1
  bool cut = false;   // nothing passes; after kLinkTimeout both ends lose the connection
};

class MemoryLine : public Dialer {
 public:
  // Holds from now on, also for open connections.
  virtual void SetConditions(const LineConditions& conditions) = 0;
};

// A network inside one thread, on the given clock: the same seed gives the same delays and losses. It counts bytes as
// the real transport would. Its transports and lines may outlive it, but not the clock.
class MemoryNetwork {
 public:
  explicit MemoryNetwork(const Clock& clock, std::uint64_t seed = 1);

  std::unique_ptr<Transport> Listen(const std::string& address);
  // One for each client.
  std::unique_ptr<MemoryLine> AddLine();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared;
};

}  // namespace windup::protocol
