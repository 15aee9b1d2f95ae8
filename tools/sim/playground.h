#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/client.h"
#include "core/teams.h"
#include "heroes/hero_equipments.h"
#include "platform/assets/asset_library.h"
#include "sim/memory_backend.h"
#include "sim/memory_relay.h"

namespace windup {

// A whole game on virtual time: the real backend and relay, and any number of real clients. The same seed gives the
// same game.
//
//   Playground game;
//   game.StartMatch(kFirstMatchScene, {kScout, kSoldier});
//   game.RunUntilBattle();
//   const Runtime::Scope first(game[0].runtime);  // to look into a client, or act as its player
class Playground {
 public:
  struct Settings {
    std::uint64_t seed = 1;
    std::string titleChanges = "{}";  // JSON whose keys replace those of the title data
    float frame = 0.02f;              // seconds
    bool touchScreen = false;
    server::RelaySettings relay;
    // How far each client's bundles have come, as a browser's from its site; by default all lie in the folder.
    AssetLibrary::Arrivals bundleArrivals;
  };

  struct Player : Client {
    using Client::Client;
    MemoryHttpTransport* backendLink = nullptr;
    protocol::MemoryLine* line = nullptr;
    bool running = true;  // false: it is no longer stepped, as if its process had died
  };

  struct Seat {
    Seat(HeroId hero, int team = kAnyTeam, HeroEquipments::Outfit outfit = {})
        : hero(hero), team(team), outfit(std::move(outfit)) {}
    HeroId hero;
    int team;
    HeroEquipments::Outfit outfit;  // as if it had been saved on the home screen
  };

  Playground() : Playground(Settings{}) {}
  explicit Playground(Settings settings);

  // Connected to both services, and not yet started.
  Player& AddPlayer(ClientSetup setup = {});
  // Adds a player for each seat and returns once they all have their heroes. One plays offline; more meet in a room.
  void StartMatch(int scene, const std::vector<Seat>& seats, bool bots = true);
  // Adds a player to the room's running match, and returns once it has its hero.
  void JoinLate(int scene, const Seat& seat);

  // One frame of everything.
  void Step();
  void Run(float seconds);
  // False if the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, float longest);
  // The condition is asked inside each running player's runtime.
  bool RunUntilAll(const std::function<bool()>& condition, float longest);
  bool RunUntilBattle();

  Player& operator[](std::size_t index) { return *players.at(index); }
  std::size_t PlayerCount() const { return players.size(); }
  int LoggedErrors() const;

  const Settings settings;
  VirtualClock clock;
  MemoryBackend backend;
  MemoryRelay relay;

 private:
  void SeatPlayer(int scene, const Seat& seat, bool offline, bool bots);
  void WaitForSignIn();
  void WaitForHeroes();
  void MeetAndLoad(int scene);

  std::vector<std::unique_ptr<Player>> players;
};

}  // namespace windup
