/*
 * Creates this client's hero and its share of the bots, and ties the hero to the cameras, the
 * display and the sound. The master client waits for the players' heroes, then has every client
 * call SpawnBot, where each one works out alone which slots are its own. That works without
 * further messages as long as the clients see the same room and team counts. Whatever spawns after
 * the battle has begun is started on the spot, since StartBattle has already gone through the
 * heroes and bots it knew.
 */
#include <algorithm>

#include "bots/ai_controller_base.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/match/spawn_room.h"
#include "core/net/arena_rpc_functions.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "modes/robots/arena_robots_controller.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kSpawnScatter = 0.1f;
constexpr float kLongestWaitForHeroes = 25;  // seconds
constexpr PerTeam<int> kFirstBotID = {20, 25};
constexpr int kFirstRobotID = 40;

void WearSavedOutfit(Character& hero) {
  for (const std::string& itemID : GameManagerAll::instan->user.heroEquipments.equipments[hero.heroName]) {
    if (!itemID.empty()) hero.characterController->EquipItem(itemID);
  }
}

bool TauntFits(const protocol::CatalogItem& taunt, const std::string& hero) {
  // For a hero named "Ann", the tags "All", "Ann", "Ann2", "Ann3" and "Ann4" fit; one match is
  // enough.
  const std::array tags = {std::string("All"), hero, hero + "2", hero + "3", hero + "4"};
  return std::ranges::find_first_of(taunt.tags, tags) != taunt.tags.end();
}

}  // namespace

// Its place among the players who were there when matching started; a latecomer's is after them all.
int ArenaManager::OwnIndex() const {
  const Realtime& realtime = Current<Realtime>();
  const std::vector<int>& actors = GameManagerAll::instan->roomActors;
  // A player alone is listed as actor 1, whatever number the room gave it.
  if (realtime.IsOffline() || actors.size() < 2) return 0;
  return static_cast<int>(std::ranges::find(actors, realtime.LocalActor()) - actors.begin());
}

void ArenaManager::SpawnPlayer() {
  Realtime& realtime = Current<Realtime>();
  const int playerID = realtime.IsOffline() ? 0 : realtime.LocalActor() - 1;
  // A player whose ID is already on the board has a hero, so a second call creates nothing.
  if (MatchProperties::instance->AllProperties.contains(playerID)) return;

  // Before the battle the players spread over the team's points by index, 6 wrapping round to
  // point 1; during it a newcomer takes point 0. FreeSpawnPlace has the last word on the position.
  const Object& point = tranformTeams[playerTeam]->Child(startedGame ? 0 : OwnIndex() % kTeamSize);
  const Vec3 scatter{Random::Float(-kSpawnScatter, kSpawnScatter), 0, Random::Float(-kSpawnScatter, kSpawnScatter)};
  const Vec3 place = FreeSpawnPlace(playerTeam, point.Position() + scatter);
  Character& hero = *realtime.Create(heroes.at(playerHero).path, place, point.Rotation()).Get<Character>();
  playerCharacter = hero;

  BindLocalHero(hero);
  hero.SetInfor(playerTeam, GameManagerAll::instan->user.username, playerID);
  audioListener->AttachTo(*hero.object);
  PlayMusic();
  WearSavedOutfit(hero);
  // Emitted once the hero has its team, name and outfit, so that listeners find it complete.
  OnSpawnCharacter.Emit(hero);
  if (startedGame) hero.characterController->StartBattle();
}

void ArenaManager::BindLocalHero(Character& hero) {
  hero.characterMovement->SetFPSMode();
  camFPS->AttachTo(*hero.camFPSPos);
  gUIController->SetCharacter(hero);
  AddTauntButtons(hero);
  gUIController->ShowHeroPictures(playerTeam);
  hero.gUIController = gUIController;
  cameraController->targetLook = hero.object;
}

void ArenaManager::SetAvatarInGUI(const Sprite& avatar, const Sprite& heroClass, Character& character) {
  gUIController->SetUIAllCharacter(avatar, heroClass, character);
}

void ArenaManager::AddTauntButtons(const Character& hero) {
  const GameManagerAll& state = *GameManagerAll::instan;
  for (const protocol::InventoryItem& owned : state.user.userItems) {
    const protocol::CatalogItem* taunt = owned.itemClass == "dance" ? state.FindItem(owned.itemId) : nullptr;
    if (!taunt || !TauntFits(*taunt, hero.heroName)) continue;
    // The number before the first underscore is the taunt's: "7_wave" gives 7. An ID without a
    // number, or with one outside the range of dances, is logged and gets no button.
    const std::optional<int> id = ParseInt(Split(owned.itemId, '_').front());
    if (id && *id >= 0 && *id < CharacterControllerM::kDanceCount) {
      gUIController->InstanDanceButton(owned.displayName, *id, owned.itemId);
    } else {
      Log::Error("The item {} names no taunt", owned.itemId);
    }
  }
}

Routine ArenaManager::WaitSpawnBot() {
  const float deadline = Time::Now() + kLongestWaitForHeroes;
  // The time limit keeps a player who never finishes loading from holding up the bots for good.
  co_await Until([deadline] {
    return std::ssize(MatchProperties::instance->characters) >= Current<Realtime>().PlayerCount() ||
           Time::Now() >= deadline;
  });
  ArenaRPC_Functions::instance->SendSpawnBot();
  SpawnBot();
}

void ArenaManager::SpawnBot() {
  // The flag makes a repeated order harmless, as after a change of master; without it the teams
  // would be filled twice.
  if (gameMode == ArenaMode::Impostor || std::exchange(spawnBoted, true)) return;
  if (GameManagerAll::instan->autoMatching) {
    const int reds = MatchProperties::instance->GetNumberPlayerInATeam(kRedTeam);
    const int blues = MatchProperties::instance->GetNumberPlayerInATeam(kBlueTeam);
    // Not by the room's count: with a player still loading, the red bots' ids would run into the blue ones'.
    FillTeam(kRedTeam, reds, kFirstBotID[kRedTeam] + reds + blues);
    // With two reds and one blue, the red bots get 23 to 25 and the blue ones 26 to 29. The red
    // range ends just below the blue one whatever the reds' number, and both stay below the
    // robots' 40. Against robots the blue side is left to SpawnMachine.
    if (gameMode != ArenaMode::Robots) FillTeam(kBlueTeam, blues, kFirstBotID[kBlueTeam] + blues);
  }
  if (gameMode == ArenaMode::Robots) SpawnMachine();
}

// The clients take the slots in turn, so that the bots' work is spread over the room.
bool ArenaManager::IsOwnSlot(int slot) const {
  // With two players, the first takes slots 0, 2 and 4, and the second 1 and 3.
  return slot % std::max(Current<Realtime>().PlayerCount(), 1) == OwnIndex();
}

void ArenaManager::FillTeam(int team, int taken, int firstID) {
  const std::string brain = fmt::format("AIController{}", static_cast<int>(gameMode));
  for (int slot = 0; slot < kTeamSize - taken; ++slot) {
    if (!IsOwnSlot(slot)) continue;
    // Skips as many points as the team has players: with two, slot 0 stands at point 2.
    const Object& point = trasformAITeams[team]->Child(taken + slot);
    DriveBot(CreateBot(brain, Random::Pick(heroes), point, team, slot, firstID + slot));
  }
}

void ArenaManager::SpawnMachine() {
  for (int slot = 0; slot < kTeamSize; ++slot) {
    if (!IsOwnSlot(slot)) continue;
    const Template& robot = Random::Pick(ArenaRobotsController::instan->allRobots);
    // The robots can use the blue players' own points, because ChooseTeam puts all players on the
    // red team in this mode.
    const Object& point = tranformTeams[kBlueTeam]->Child(slot);
    DriveBot(CreateBot(ArenaRobotsController::kRobotBrain, robot, point, kBlueTeam, slot, kFirstRobotID + slot));
  }
}

void ArenaManager::DriveBot(AIControllerBase& bot) {
  // A bot already marked for destruction must not enter the list that StartBattle and StopPlay go
  // through.
  if (bot.object->IsDoomed()) return;
  aiMineSpawns.emplace_back(bot);
  if (startedGame) bot.StartBattle();
}

AIControllerBase& ArenaManager::CreateBot(std::string_view brain, const Template& hero, const Object& place, int team,
                                          int slot, int id) {
  const std::string path = fmt::format("Characters/Bot/{}", brain);
  const Vec3 position = FreeSpawnPlace(team, place.Position());
  AIControllerBase& bot = *Current<Realtime>().Create(path, position, place.Rotation()).Get<AIControllerBase>();
  // Entered before its hero is created. A slot beyond the array throws; the one after the team's
  // five is still valid.
  aIInteams[team].aIControllerBases.at(slot) = bot;
  bot.CreateCharacter(hero, slot, team, id, bot.netView->Id());
  return bot;
}

}  // namespace windup
