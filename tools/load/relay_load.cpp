/*
 * Measures a relay under load inside one process: the relay runs on its own thread, while driver
 * threads step simulated clients that reach it over loopback. Each driver has one Crowd and is the
 * only writer of its tally and traffic; the main thread steers them all through one atomic phase
 * and, until they are joined, reads nothing of theirs but the atomic `playing`. The order is
 * fixed: wait until the clients are in, measure, drain, join the drivers, and only then merge the
 * crowds into the report.
 */
#include "load/relay_load.h"

#include <fmt/format.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <list>
#include <numeric>
#include <random>
#include <stdexcept>
#include <thread>

#include "load/load_client.h"
#include "server/relay/player_listener.h"
#include "server/relay/relay.h"

namespace windup::load {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kMostWarmUp{20};
// Serves as the polling interval while clients get in, as the pause before measuring and as the
// length of the drain.
constexpr Seconds kSettling{1};
constexpr Seconds kRestBetweenSweeps{0.0002};
constexpr float kPromptDelay = 0.020f;

enum class Phase { WarmUp, Measure, Drain };

// The clients that one thread drives.
struct Crowd {
  void Run(const std::stop_token& stop, const std::atomic<Phase>& phase) {
    while (!stop.stop_requested()) {
      // Read once per sweep, so that a step and its byte count agree on the phase even if it
      // changes midway.
      const bool measuring = phase == Phase::Measure;
      int count = 0;
      for (LoadClient& client : clients) {
        const protocol::Traffic before = client.Traffic();
        client.Step(measuring, tally);
        count += client.IsPlaying();
        if (!measuring) continue;
        traffic.sent += client.Traffic().sent - before.sent;
        traffic.received += client.Traffic().received - before.received;
      }
      // Published after the whole sweep, so that the main thread never sees a half-counted crowd.
      playing = count;
      std::this_thread::sleep_for(kRestBetweenSweeps);
    }
  }

  std::list<LoadClient> clients;
  std::atomic<int> playing = 0;
  Tally tally;
  protocol::Traffic traffic;
};

// CPU time that the thread has used so far, not wall time, so its sleep costs nothing. The thread
// must not have been joined yet.
double CpuSeconds(std::jthread& thread) {
  clockid_t cpuClock{};
  timespec time{};
  pthread_getcpuclockid(thread.native_handle(), &cpuClock);
  clock_gettime(cpuClock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

int CountPlaying(const std::vector<Crowd>& crowds) {
  return std::accumulate(crowds.begin(), crowds.end(), 0,
                         [](int sum, const Crowd& crowd) { return sum + crowd.playing; });
}

std::vector<Crowd> MakeCrowds(const RelayLoadOptions& options, const Clock& clock, int port,
                              const protocol::TicketKey& key) {
  // Sized once, because the atomic member keeps a Crowd from being copied or moved, and so the
  // vector from growing.
  std::vector<Crowd> crowds(options.threads);
  std::mt19937 random(1);
  for (int i = 0; i < options.clients; ++i) {
    const std::string name = fmt::format("player{}", i);
    const ClientPlan plan{
        .address = fmt::format("127.0.0.1:{}", port),
        .ticket = protocol::IssueTicket(key, {name, name, clock.UnixSeconds() + protocol::kTicketLifetime}),
        .room = fmt::format("room{}", i / options.roomSize),
        .createsRoom = i % options.roomSize == 0,
        .phase = std::uniform_real_distribution()(random),
        .overWebSocket = options.overWebSocket};
    // Clients are dealt out in turn while rooms fill in order: with 2 threads and rooms of 10,
    // room0 holds clients 0 to 9, the even ones on the first thread, the odd ones on the second.
    crowds[i % options.threads].clients.emplace_back(plan, clock);
  }
  return crowds;
}

nlohmann::ordered_json Report(const RelayLoadOptions& options, const std::vector<Crowd>& crowds, double relayCpu) {
  std::vector<float> delays;
  protocol::Traffic traffic;
  long expected = 0;
  for (const Crowd& crowd : crowds) {
    delays.insert(delays.end(), crowd.tally.delays.begin(), crowd.tally.delays.end());
    // A call is due at everyone else in the room: 100 calls in rooms of 10 make 900 deliveries.
    expected += crowd.tally.callsSent * (options.roomSize - 1);
    traffic.sent += crowd.traffic.sent;
    traffic.received += crowd.traffic.received;
  }
  if (delays.empty()) throw std::runtime_error("no call was delivered");
  std::ranges::sort(delays);
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  // Needs the delays sorted. Among 900 of them the median is at 0.5 * 899 = 449.5, rounded to
  // index 450, and the maximum at 899.
  const auto delayMs = [&](double rank) { return rounded(delays[std::lround(rank * (delays.size() - 1))] * 1000); };
  // Counts delays up to and including the limit. The percentage divides this by the expected
  // calls, not the delivered ones, so lost calls lower it.
  const auto prompt = std::ranges::upper_bound(delays, kPromptDelay) - delays.begin();
  const double clientSeconds = options.clients * options.seconds;
  return {{"clients", options.clients},
          {"wire", options.overWebSocket ? "WebSocket" : "UDP"},
          {"clientsAtEnd", CountPlaying(crowds)},
          {"rooms", options.clients / options.roomSize},
          {"timedCalls", expected},
          {"delivered", delays.size()},
          {"percentWithin20Ms", rounded(100.0 * prompt / expected)},
          {"delayMs", {{"median", delayMs(0.5)}, {"p99", delayMs(0.99)}, {"max", delayMs(1)}}},
          {"bytesDownPerClientSecond", std::lround(traffic.received / clientSeconds)},
          {"bytesUpPerClientSecond", std::lround(traffic.sent / clientSeconds)},
          {"relayPercentOfCore", rounded(100 * relayCpu / options.seconds)}};
}

}  // namespace

nlohmann::ordered_json MeasureRelay(const RelayLoadOptions& options) {
  if (options.clients % options.roomSize != 0) throw std::invalid_argument("the clients must fill whole rooms");
  const SystemClock clock;
  const auto key = protocol::TicketKey::Generate();
  server::WebRelayListener listener = server::ListenForPlayers({});
  server::Relay relay(std::move(listener.transport), clock, key);
  // Declared after the relay, so that it is stopped and joined before the relay goes, also when an
  // exception leaves this function.
  std::jthread relayThread([&relay](const std::stop_token& stop) {
    while (!stop.stop_requested()) relay.Service(0.1);
  });

  std::vector<Crowd> crowds = MakeCrowds(options, clock, listener.port, key);
  std::atomic<Phase> phase = Phase::WarmUp;
  // Declared after the crowds and the phase, which the drivers use by reference, so that a throw
  // below joins them first.
  std::vector<std::jthread> drivers;
  for (Crowd& crowd : crowds) drivers.emplace_back([&](const std::stop_token& stop) { crowd.Run(stop, phase); });
  for (Seconds waited{}; CountPlaying(crowds) < options.clients; waited += kSettling) {
    if (waited > kMostWarmUp) throw std::runtime_error(fmt::format("only {} clients got in", CountPlaying(crowds)));
    std::this_thread::sleep_for(kSettling);
  }
  std::this_thread::sleep_for(kSettling);

  const double cpuBefore = CpuSeconds(relayThread);
  phase = Phase::Measure;
  std::this_thread::sleep_for(Seconds(options.seconds));
  phase = Phase::Drain;
  const double relayCpu = CpuSeconds(relayThread) - cpuBefore;
  std::this_thread::sleep_for(kSettling);
  // Stops and joins each driver. The tallies have no lock, so they may be read only from here on.
  drivers.clear();
  return Report(options, crowds, relayCpu);
}

}  // namespace windup::load
