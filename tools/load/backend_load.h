#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace windup::load {

struct BackendLoadOptions {
  std::string database;  // "postgresql://..." of a scratch database, or empty for a temporary SQLite file
  int clients = 16;
  double seconds = 5;  // of each of the two measurements
  bool tls = false;
};

// Runs a backend and clients against it over loopback, and reports the rate and delays of purchases and of signed-in
// reads. Throws if any call fails.
nlohmann::ordered_json MeasureBackend(const BackendLoadOptions& options);

}  // namespace windup::load
