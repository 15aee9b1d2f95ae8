#pragma once

#include <nlohmann/json.hpp>

namespace windup::load {

struct RelayLoadOptions {
  int clients = 500;
  int roomSize = 10;
  double seconds = 10;
  int threads = 2;             // that drive the clients
  bool overWebSocket = false;  // the clients dial as browsers do
};

// Runs a relay on one thread and clients against it over loopback, and reports delays, traffic and the relay's share
// of its core. Throws if not all clients get into their rooms.
nlohmann::ordered_json MeasureRelay(const RelayLoadOptions& options);

}  // namespace windup::load
