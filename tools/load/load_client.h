#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/clock.h"
#include "protocol/relay/enet_transport.h"
#include "protocol/relay/relay_connection.h"

namespace windup::load {

struct ClientPlan {
  std::string address;
  std::string ticket;
  std::string room;
  bool createsRoom = false;
  double phase = 0;            // of its send tick, 0 to 1
  bool overWebSocket = false;  // as a browser; else over UDP
};

// What the clients saw of the calls that were sent while the measurement ran.
struct Tally {
  long callsSent = 0;
  std::vector<float> delays;  // seconds from one client's socket to another's handler
};

// A player who runs, turns, fires and hits at every tick, over a real socket.
class LoadClient {
 public:
  LoadClient(ClientPlan plan, const Clock& clock);

  // `tally` counts the calls that are sent while `measuring`, and times them whenever they arrive.
  void Step(bool measuring, Tally& tally);

  bool IsPlaying() const { return view != 0 && !connection.Ended(); }
  protocol::Traffic Traffic() const { return dialer->Total(); }

 private:
  void Handle(const protocol::Event& event, Tally& tally);
  void SendTick(bool measuring);
  std::uint32_t Microseconds() const;

  ClientPlan plan;
  const Clock& clock;
  std::unique_ptr<protocol::Dialer> dialer;
  protocol::RelayConnection connection;
  int view = 0;
  double nextTick;
};

}  // namespace windup::load
