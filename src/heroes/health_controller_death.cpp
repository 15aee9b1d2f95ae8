/*
 * Takes a figure through death, the wait and the return. Death ends its actions, lets the body
 * fall and, on the owner's client, tells the others and starts the wait. The wait is a countdown
 * for heroes and a poll for robots, and both go on to Respawn only on a client that owns the
 * figure. Respawn then switches back on what Death switched off. The `death` flag guards both
 * ends, so a repeated call to either changes nothing.
 */
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/match/spawn_room.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "heroes/visuals/ragdoll.h"
#include "modes/robots/arena_robots_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

// One is drawn at each death; the empty ones drop nothing.
constexpr std::array<const char*, 4> kDrops = {"Items/Medkit", "Items/Ammo", nullptr, nullptr};
constexpr float kDropRayLift = 0.5f;
constexpr float kDropRayLength = 10;
constexpr int kImpostorRespawnTime = 5;    // seconds
constexpr int kSecondsOnOwnBody = 3;       // before the security cameras take over
constexpr float kRobotWreckTime = 1;       // seconds
constexpr float kRobotRespawnPoll = 0.5f;  // seconds

}  // namespace

void HealthController::Death(std::uint8_t killerCharacterID) {
  // The first death in the impostor mode sets isGhost, and Respawn leaves it set, so later deaths
  // stop here.
  if (death || isGhost) return;
  character->takeDamage->SetActive(false);
  // Only the owner sends the death and creates the pickup; otherwise each client would add a
  // pickup of its own.
  if (character->IsMine()) {
    character->characterRPC_Functions->SendDeath(killerCharacterID);
    DropPickup();
  }
  // The character's flag and this one change together, here and in Respawn, because other code
  // reads either of them.
  character->death = death = true;
  isGhost = IsMode(ArenaMode::Impostor);
  ArenaManager::instan->AddKilled(character->playerID, killerCharacterID);

  CharacterControllerM& controller = *character->characterController;
  controller.FinishUltimate();
  controller.CeaseFire();
  controller._EndShoot();
  controller.CancelDance();
  controller.DropVali();
  // A bot keeps its controller enabled and loses its collider instead. Respawn has to make the
  // same choice in reverse.
  character->IsBot() ? character->capsuleCollider->SetEnabled(false) : controller.SetEnabled(false);

  Character* killer = MatchProperties::instance->getCharacter(killerCharacterID);
  if (character->IsLocalPlayer()) ShowKiller(killer);
  FallDown(killer);

  if (character->IsMine()) {
    character->characterRPC_Functions->SendStartWaitRespawn();
    StartWaitRespawn();
  }
}

void HealthController::DropPickup() {
  const char* drop = Random::Pick(kDrops);
  if (!drop) return;
  const Vec3 above = object->Position() + kUp * kDropRayLift;
  // A body with no ground within reach drops nothing.
  if (const auto ground = Physics::CastRay(above, kDown, kDropRayLength, character->characterMovement->groundMask)) {
    Current<Realtime>().Create(drop, ground->point, object->Rotation());
  }
}

void HealthController::ShowKiller(const Character* killer) {
  character->gUIController->ShowNotice(
      killer ? fmt::format("Killed by {0} ({1})", killer->characterName, killer->heroName) : "Killed");
  character->characterController->SwitchTPS();
  // Without a ragdoll there is no thrown body to follow, so the camera keeps its target.
  if (!character->ragdoll || character->ragdoll->col.empty()) return;
  // The body is thrown out of the picture unless the camera goes with it.
  CameraController& camera = *ArenaManager::instan->cameraController;
  camera.targetLook = character->ragdoll->col.front()->object;
  camera.freeCamera = true;
}

void HealthController::FallDown(Character* killer) {
  // A death without a known killer counts as plain damage: no flames, and no push on the ragdoll.
  const DamageType cause = killer ? killer->damageType : kPlainDamage;
  if (cause == kBlastDamage || cause == kFireDamage) SetFires(true);
  HeadUI->SetActive(false);
  if (character->ragdoll) {
    // Nobody drives a dead hero, so the player's own falls as any other does.
    character->ragdoll->isMainCharacter = false;
    // The push points from the killer to the victim with length 1: a killer at (0, 0, 0) and a
    // victim at (3, 0, 4) give (0.6, 0, 0.8).
    character->ragdoll->isRagdoll(true, killer ? Normalized(object->Position() - killer->object->Position()) : kZero);
  }
  character->tPSLookAt->SetEnabled(false);
  if (killer) killer->PlayAudioRandom();
  character->characterMovement->Death(cause);
  if (!character->isROBOT) SetActive(character->characterController->weapon, false);
  character->audioSource->Stop();
  Audio::PlayAt(deathSound, object->Position());
}

void HealthController::StartWaitRespawn() {
  if (!death) return;
  // A wait left over from before is stopped first, or two routines could each bring the figure
  // back.
  respawnWait.Stop();
  respawnWait = StartRoutine(character->isROBOT ? WaitRobotRespawn() : WaitRespawn());
}

Routine HealthController::WaitRespawn() {
  ArenaManager& arena = *ArenaManager::instan;
  GUIController& display = *arena.gUIController;
  timeRespawn = IsMode(ArenaMode::Impostor) ? kImpostorRespawnTime : arena.maxTimeRespawn;
  ShowRespawnCount();

  while (timeRespawn > 0) {
    --timeRespawn;
    co_await Seconds(1);
    // Once the match has ended nobody comes back, so the count stops without a respawn.
    if (arena.endGame) co_return;
    ShowRespawnCount();
    // For a count that starts at a maximum of 10, this first holds after the fourth second, when 6
    // are left. Hiding the notice makes the test fail from then on, so the camera moves to a
    // teammate once.
    if (character->IsLocalPlayer() && arena.maxTimeRespawn - timeRespawn > kSecondsOnOwnBody && display.ShowsNotice()) {
      arena.GetTeamMate();
      display.HideNotice();
    }
  }

  if (character->IsLocalPlayer()) {
    display.HideRespawnCount();
    display.HideNotice();
    // The camera may be on the ragdoll or a teammate by now, and returns to the hero before it
    // comes back.
    arena.cameraController->targetLook = object;
  } else {
    character->characterMovement->TPS->SetActive(true);
  }
  // The owner may leave at the last moment, and the hero pass to this client.
  co_await Until([this] { return character->IsMine(); });
  Respawn();
}

// The body comes back with the respawn itself, so that it is never seen standing where it fell.
Routine HealthController::WaitRobotRespawn() {
  co_await Seconds(kRobotWreckTime);
  ShowBody(false);
  // The robot stays hidden until this client owns it and the robots' controller exists and allows
  // a spawn. Ownership may change meanwhile, so it is read again at each poll.
  while (!character->IsMine() || !ArenaRobotsController::instan || !ArenaRobotsController::instan->spawnRobot) {
    co_await Seconds(kRobotRespawnPoll);
  }
  Respawn();
}

void HealthController::ShowBody(bool shown) {
  character->characterMovement->TPS->SetActive(shown);
  SetActive(character->shadow, shown);
}

void HealthController::ShowRespawnCount() {
  GUIController& display = *ArenaManager::instan->gUIController;
  display.CoverRow(*character, timeRespawn);
  if (character->IsLocalPlayer()) display.ShowRespawnCount(timeRespawn);
}

void HealthController::Respawn() {
  if (!death || ArenaManager::instan->endGame) return;
  // On a client that does not own the hero, the routine may still be waiting for ownership; it
  // must not outlive this death.
  respawnWait.Stop();
  if (character->isROBOT) ShowBody(true);
  character->takeDamage->SetActive(true);
  if (character->IsMine()) character->characterRPC_Functions->SendRespawn();
  character->death = death = false;
  ArenaManager::instan->gUIController->UncoverRow(*character);

  CharacterControllerM& controller = *character->characterController;
  character->IsBot() ? character->capsuleCollider->SetEnabled(true) : controller.SetEnabled(true);
  character->characterMovement->Respawn();
  TakeUpWeapon();
  SetFires(false);
  SetActive(ghost, isGhost);
  controller.PickupAmmopack();
  // The spawn place is looked for near the position stored at creation, and a bot is not moved
  // here.
  if (!character->IsBot()) object->SetPosition(FreeSpawnPlace(character->team, defaltPos, character.Get()));
  character->PlayAudioRandom();

  // The refill has to come before ShowHealth, or the display would show the health from the time
  // of death.
  currentHealth = static_cast<float>(maxHealth);
  character->characterMovement->UpdateSpeed(character->characterConfig.speed);
  character->tPSLookAt->SetEnabled(true);
  ShowHealth();
  if (character->ragdoll) {
    // The ragdoll is switched off before it counts as the player's own again, the reverse of the
    // order in FallDown.
    character->ragdoll->isRagdoll(false, kZero);
    character->ragdoll->isMainCharacter = character->IsLocalPlayer();
  }
}

void HealthController::TakeUpWeapon() {
  if (character->isROBOT) return;
  CharacterControllerM& controller = *character->characterController;
  SetActive(controller.weapon, true);
  if (character->IsLocalPlayer()) return controller.SwitchFPS();
  if (IsMode(ArenaMode::Impostor)) return;

  const bool gunIsSecond = character->heroID == kSpy || character->heroID == kMedic;
  // For a bot the truth value serves as the weapon index: a Spy or Medic takes weapon 1, the
  // others weapon 0. A player's hero keeps the weapon it had.
  controller.SwitchWeapon(character->IsBot() ? gunIsSecond : controller.currentWeapon);
}

}  // namespace windup
