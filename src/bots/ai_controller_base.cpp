/*
 * Holds what the bots' brains have in common: making and dressing a hero, roaming before the
 * battle, setting out at its start, and taking over a bot from another client. CreateCharacter
 * makes the hero and starts WaitMatch; SetUpAi ties the hero to the navigation agent and the field
 * of view. Only the client that owns a bot drives it, and SetDriven is the switch for that. What
 * the bot is doing runs as a routine given to Behave.
 */
#include "bots/ai_controller_base.h"

#include <algorithm>

#include "bots/ai_run_around.h"
#include "bots/bot_movement.h"
#include "bots/field_of_view.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "heroes/hero.h"
#include "platform/navigation/nav_agent.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kScanInterval = 0.75f;  // seconds
// Of the hero's attack distance: with 10, the bot stops 9 short of its first goal.
constexpr float kOpeningStoppingShare = 0.9f;
constexpr float kWanderStoppingDistance = 2;
// Must exceed the stopping distance above: the agent halts about 2 from its goal, so a smaller
// value might never count as arrived.
constexpr float kWanderArrival = 3;

}  // namespace

void AIControllerBase::OnCreate() {
  netView = object->Get<NetView>();
  fieldOfView = object->Get<FieldOfView>();
  path = ArenaManager::instan->pathPoint;
}

void AIControllerBase::CreateCharacter(const Template& hero, std::uint8_t index, std::uint8_t team, std::uint8_t id,
                                       int viewID) {
  character = Current<Realtime>().Create(hero.path, object->Position(), object->Rotation()).Get<Character>();
  character->SetInfor(team, DrawFreeName(), id);
  // The board turns away a hero whose id is taken.
  if (character->object->IsDoomed()) return Current<Realtime>().Destroy(*object);
  character->SetParentAndSkin(index, team, viewID);
  // The tag joins the hero's name and a digit: for a heroName of "Scout" these look for "Scout2",
  // "Scout3" and plain "Scout".
  MaybeWear("helmet", character->heroName + "2");
  MaybeWear("misc", character->heroName + "3");
  MaybeWear("p_weapon", character->heroName);
  Behave(WaitMatch());
}

void AIControllerBase::MaybeWear(std::string_view itemClass, const std::string& tag) {
  // Drawn afresh for each class, so a bot may wear any mix and gets through all three draws once
  // in 27 times. The draw is made for an isROBOT hero too; swapping the tests would shift the
  // random numbers that follow.
  if (!Random::OneIn(3) || character->isROBOT) return;
  std::vector<std::string> choices;
  for (const protocol::CatalogItem& item : GameManagerAll::instan->allItems) {
    if (item.itemClass == itemClass && std::ranges::count(item.tags, tag) > 0) choices.push_back(item.itemId);
  }
  if (!choices.empty()) character->characterController->EquipItem(Random::Pick(choices));
}

std::string AIControllerBase::DrawFreeName() const {
  // Draws until no character present bears the name, so there must be more names than characters.
  while (true) {
    const std::string& name = GameManagerAll::instan->GetARandomName();
    const auto bearsIt = [&](const Ref<Character>& other) { return other && other->characterName == name; };
    if (std::ranges::none_of(MatchProperties::instance->characters, bearsIt)) return name;
  }
}

void AIControllerBase::SetUpAi(int team, Character& hero) {
  character = hero;
  fieldOfView->character = hero;
  fieldOfView->team = team;
  aIRunAround = hero.object->Get<AIRunAround>();
  defaultPos = object->Position();
  agent->stoppingDistance = kStoppingShare * hero.distanceActtack;
  agent->speed = defaultSpeedAI = hero.characterConfig.speed;
  botMoment->SetCharacter(hero);
  // Comes last, since it uses the character, the agent and aIRunAround set above.
  SetDriven(IsMine());
}

void AIControllerBase::SetDriven(bool driven) {
  // A dead hero's agent stays off even on the client that drives it.
  agent->SetEnabled(driven && !character->death);
  aIRunAround->SetEnabled(driven);
  fieldOfView->SetEnabled(driven);
  // Each driven call starts another scan, so this must not be called for a bot that is driven
  // already.
  if (driven) StartRoutine(fieldOfView->FindTargetsWithDelay(kScanInterval));
}

Routine AIControllerBase::WaitMatch() {
  const ArenaManager& arena = *ArenaManager::instan;
  // A random pause, so that the bots do not all stir at the same moment.
  co_await Seconds(Random::Float(1, 2));
  if (arena.startedGame) co_return;
  UseAbility();

  // One bot in three does not wander: it stands still and calls a medic within ten seconds, or
  // does nothing more if it is an isROBOT.
  if (Random::OneIn(3)) {
    if (character->isROBOT) co_return;
    co_await Seconds(Random::Float(0, 10));
    co_return character->healthController->CallMedic();
  }

  // Among the players waiting at the spawn, whom the bot must not jostle.
  agent->stoppingDistance = kWanderStoppingDistance;
  agent->roundObstacles = true;
  GoToSpawnPoint();
  while (!arena.startedGame) {
    MovementStep();
    if (Distance(object->Position(), agent->Destination()) < kWanderArrival) {
      botMoment->Move(kZero);
      co_await Seconds(Random::Float(1, 3));
      // The match may have started during the pause. Leaving the loop, not the routine, lets the
      // reset below it run.
      if (arena.startedGame) break;
      GoToSpawnPoint();
    }
    UseAbility();
    co_await NextFrame();
  }
  agent->roundObstacles = false;
}

void AIControllerBase::GoToSpawnPoint() {
  const Object& points = *ArenaManager::instan->tranformTeams[character->team];
  // Picks one of the team's points by index, so each team's object needs at least kTeamSize
  // children.
  agent->SetDestination(points.Child(Random::Int(0, kTeamSize - 1)).Position());
}

void AIControllerBase::StartBattle() {
  if (!IsMine()) return;
  agent->Resume();
  // Replaces the short distance that wandering may have left behind.
  agent->stoppingDistance = kOpeningStoppingShare * character->distanceActtack;
  GoToPatrolPoint();
  character->characterController->StartBattle();
}

void AIControllerBase::UpdateSpeed(float speed) { agent->speed = speed; }

void AIControllerBase::EndGame() {
  // Stopped first, so that no further step of the routine steers the bot after it is shut down.
  behaviour.Stop();
  fieldOfView->enemy = nullptr;
  engineerCanBuild = false;
  agent->speed = 0;
  agent->SetEnabled(false);
}

void AIControllerBase::OnSwitchMaster() {
  // Skips a bot without a hero, one that another client owns, and one driven here already, which
  // an enabled field of view gives away.
  if (!character || fieldOfView->IsEnabled() || !character->IsMine()) return;
  Log::Info("Taking over a {}", character->heroName);
  SetDriven(true);
  agent->stoppingDistance = kStoppingShare * character->distanceActtack;
  // Clears the movement and the attack animation that may still be running from the former owner.
  character->StandStill();
  character->characterRPC_Functions->SendAttackAnimator(false);
  ArenaManager::instan->aiMineSpawns.emplace_back(this);
  // Before the battle there is no fight to break off: its start sets the bot going like those this client made.
  if (!ArenaManager::instan->startedGame) return;
  GoToPatrolPoint();
  character->characterController->StartBattle();
  Behave(Walk());
}

Routine AIControllerBase::Walk() {
  while (CanAct()) {
    MovementStep();
    co_await NextFrame();
  }
}

}  // namespace windup
