/*
 * Keeps the health of a body on each client: hits, heals, burning and the call for a Medic. A hit
 * enters through TouchDamage on the attacker's client, which sends it on and applies it through
 * TakeDamage; only the owner's client goes from there to Death. The heal beam instead sends the
 * new total, and RPC_UpdateHealth checks who sent it. StartRun has to fill the health before any
 * of this has meaning.
 */
#include "heroes/health_controller.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/text.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "heroes/test_keys.h"
#include "platform/audio/audio.h"
#include "platform/render/floating_texts.h"

namespace windup {
namespace {

// Open to any sender, since a Medic's client need not own the patient; the handler does the
// checking.
constexpr RemoteCall<arg::Amount> kUpdateHealth{"RPC_UpdateHealth", To::OthersRestated, From::Anyone};

constexpr float kBeamHealing = 0.15f;  // per frame
constexpr float kBurnTime = 5;         // seconds
constexpr float kMedicCallTime = 5;    // seconds

bool ControlsMedicOf(int actor, int team) {
  // Entries of the list may be null, so each is tested before its fields are read.
  return std::ranges::any_of(MatchProperties::instance->characters, [=](const Ref<Character>& each) {
    return each && each->heroID == kMedic && each->team == team && each->netView->Owner() == actor;
  });
}

}  // namespace

// A building's character is its builder, whose object is a different one. Without this test a
// building's health would appear on the builder's display.
bool HealthController::IsHero() const { return character && character->object == object; }

void HealthController::OnCreate() {
  defaltPos = object->Position();
  if (IsHero()) character->netView->On(kUpdateHealth, this, &HealthController::RPC_UpdateHealth);
}

void HealthController::OnStart() {
  if (!IsMode(ArenaMode::Impostor)) SetActive(HeadUI, false);
}

void HealthController::OnUpdate() {
  if (IsTestKeyHeld(kKillTestKey)) Death(0);
}

void HealthController::StartRun() {
  if (character) {
    team = character->team;
    maxHealth = character->characterConfig.maxHealth;
  }
  currentHealth = static_cast<float>(maxHealth);
  ShowHealth();
}

void HealthController::ShowHealth() {
  if (IsHero() && character->IsLocalPlayer()) character->gUIController->ShowHealth(currentHealth);
}

void HealthController::TouchDamage(float damage, std::uint8_t otherCharacterID, bool nl) {
  // The self-damage flag stays on this client, so the others would drop a hit from the victim's own team.
  const Character* attacker = MatchProperties::instance->getCharacter(otherCharacterID);
  if (!attacker || attacker->team != team) character->characterRPC_Functions->SendTakeDamage(damage, otherCharacterID);
  TakeDamage(damage, otherCharacterID, nl);
}

void HealthController::TakeDamage(float damage, std::uint8_t otherCharacterID, bool nl) {
  const Character* attacker = MatchProperties::instance->getCharacter(otherCharacterID);
  // A null attacker or a dead victim ends the hit here, before any state changes.
  if (character->death || !attacker || (attacker->team == team && !nl)) return;

  isTakeDamage = true;
  currentHealth -= damage;
  // While activeFire is set, further fire hits do not light a second effect.
  if (attacker->damageType == kFireDamage && !activeFire && !fires.empty()) StartRoutine(Burn());
  character->characterController->FinishUltimate();
  ArenaManager::instan->AddDamageGaven(otherCharacterID, damage);
  if (!character->IsLocalPlayer()) ShowDamageNumber(damage, *attacker);

  // With 20 health and a hit of 25, the owner sets 0 and dies, while the other clients stay at -5
  // until the death call comes.
  if (character->IsMine() && currentHealth <= 0) {
    currentHealth = 0;
    Death(otherCharacterID);
  }
  ShowHealth();
}

void HealthController::ShowDamageNumber(float damage, const Character& attacker) {
  if (attacker.IsLocalPlayer()) attacker.gUIController->ShowHit();
  // The hit mark above shows for each hit, but the number and the hit sound share this interval.
  if (Time::Now() <= nextTimeTextDamage) return;
  nextTimeTextDamage = Time::Now() + numberInterval;
  ArenaManager::instan->textDamageManager->Show("-" + WholeNumberText(damage), object->Position() + kUp * numberHeight);
  if (attacker.IsLocalPlayer()) Audio::Play(hitSound);
}

Routine HealthController::Burn() {
  const Ref<Object> fire = Random::Pick(fires);
  activeFire = true;
  fire->SetActive(true);
  co_await Seconds(kBurnTime);
  activeFire = false;
  // A body that died while burning keeps its flames until Respawn puts them out.
  if (!death) fire->SetActive(false);
}

void HealthController::SetFires(bool state) {
  for (const Ref<Object>& fire : fires) fire->SetActive(state);
  activeFire = state;
}

void HealthController::UpHealth(float healthAdd) {
  if (currentHealth >= maxHealth) return;
  currentHealth = std::min<float>(currentHealth + healthAdd, maxHealth);
  ShowHealth();
}

void HealthController::MedicUpHealth() {
  if (death || currentHealth >= maxHealth) return;
  // The last step may pass the maximum: 99.9 of 100 becomes 100.05. The receiver's limit leaves
  // room for exactly one such step.
  currentHealth += kBeamHealing;
  character->netView->Send(kUpdateHealth, std::max(currentHealth, 0.f));
  ShowHealth();
}

void HealthController::RPC_UpdateHealth(float currHealth, const Caller& caller) {
  if (!ControlsMedicOf(caller.actor, team)) return Log::Info("Actor {} heals without a Medic", caller.actor);
  if (death) return;
  // A heal never hurts: the patient's own client, which decides its death, keeps more health than a heal says.
  const float healed = std::min(currHealth, maxHealth + kBeamHealing);
  // If the owner has 60 and the heal says 45.15, the owner stays at 60 and the other clients take
  // 45.15.
  currentHealth = character->IsMine() ? std::max(currentHealth, healed) : healed;
  ShowHealth();
}

void HealthController::CallMedic() {
  // A second call during the first would have its sign hidden early by the first routine's end.
  if (!callingMedic && !death && HeadUI) StartRoutine(ShowMedicCall());
}

Routine HealthController::ShowMedicCall() {
  HeadUI->SetActive(true);
  callingMedic = true;
  if (IsHero()) character->PlayAudioOnShot(0);
  co_await Seconds(kMedicCallTime);
  HeadUI->SetActive(false);
  callingMedic = false;
}

}  // namespace windup
