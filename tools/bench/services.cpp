/*
 * Runs the load generators against the relay and the backend with short durations, and turns their
 * JSON into lines of the report. The keys read here must match those that the generators write.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "bench/parts.h"
#include "bench/report.h"
#include "load/backend_load.h"
#include "load/relay_load.h"

namespace windup::bench {
namespace {

void MeasureDatabase(const std::string& address) {
  // The variable may share the namespace's name, because a lookup in front of :: passes over
  // variables.
  const nlohmann::ordered_json load = load::MeasureBackend({.database = address, .seconds = 3});
  const std::string name = load["database"];
  AtLeast(name + ": signed-in reads", load["reads"]["perSecond"], 1000, "a second");
  AtLeast(name + ": purchases", load["purchases"]["perSecond"], 300, "a second");
}

}  // namespace

void MeasureRelay() {
  const load::RelayLoadOptions options{.seconds = 8};
  Heading(fmt::format("The relay on one core, with {} clients in rooms of {}", options.clients, options.roomSize));
  const nlohmann::ordered_json load = load::MeasureRelay(options);
  // The target is the number that started, so a single lost client marks the line as missed.
  AtLeast("clients at the end", load["clientsAtEnd"], options.clients, "");
  AtLeast("calls delivered within 20 ms", load["percentWithin20Ms"], 99, "%");
  // This figure and the next have no target and so can't be missed.
  Figure("traffic down to each client", load["bytesDownPerClientSecond"], "bytes/s");
  Figure("the relay's share of its core", load["relayPercentOfCore"], "%");
}

void MeasureBackend() {
  Heading("The backend");
  MeasureDatabase("");
  // The second database is measured only when the environment names one; otherwise a line in the
  // report says that it was left out.
  const char* postgres = std::getenv("WINDUP_TEST_DATABASE");
  postgres ? MeasureDatabase(postgres) : Heading("  PostgreSQL is left out: run this through scripts/postgres.sh.");
}

}  // namespace windup::bench
