/*
 * Sends the player's lines over the network and shows those that arrive. `OnsubmisMess` picks the
 * audience, `RPC_NewMess` filters by side on each receiver, and both the network and the offline
 * path end in `ShowMess`. That method also trims the list and reacts to a call for a medic.
 */
#include "frontend/chat/chat_manager.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/chat/chat_item_controller.h"
#include "frontend/discard.h"
#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "platform/audio/audio.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/utf8.h"

namespace windup {
namespace {

constexpr int kEverybody = -1;
constexpr int kMaxLines = 5;
constexpr int kMaxCharacterBytes = 4;
constexpr int kMedicCallClip = 0;

// The content may take 80 characters of up to 4 bytes, 320 bytes in all. The team runs from -1 for
// everybody to 1 for blue.
constexpr RemoteCall<arg::Text<protocol::kMaxNameBytes>, arg::Text<ChatManager::kMaxLength * kMaxCharacterBytes>,
                     arg::Int<kEverybody, kBlueTeam>>
    kNewMess{"RPC_NewMess", To::All, From::Anyone};

int OwnSide() { return ArenaManager::instan ? ArenaManager::instan->playerTeam : kEverybody; }

// Empty slots are skipped, and only the first character with the name responds.
void CallMedicFor(const std::string& name) {
  if (!MatchProperties::instance) return;
  for (const Ref<Character>& character : MatchProperties::instance->characters) {
    if (!character || character->characterName != name) continue;
    character->PlayAudioOnShot(kMedicCallClip);
    return character->healthController->CallMedic();
  }
}

}  // namespace

void ChatManager::OnCreate() {
  inputMess->maxLength = kMaxLength;
  netView->On(kNewMess, this, &ChatManager::RPC_NewMess);
}

void ChatManager::OnUpdate() { SetActive(composer, inputMess->IsFocused()); }

void ChatManager::Compose() {
  SetActive(composer, true);
  inputMess->Focus();
}

void ChatManager::OnsubmisMess(std::string content) {
  // Comes before the test for empty content, so that submitting nothing still closes the composer.
  if (composer) inputMess->Blur();
  if (content.empty()) return;
  const std::string& name = GameManagerAll::instan->user.username;
  // Offline there is no relay to send the line back, so it is shown directly.
  if (Current<Realtime>().IsOffline()) {
    ShowMess(name, content);
  } else if (content.starts_with('*')) {
    // "*hello" goes to both sides as "hello".
    netView->Send(kNewMess, name, content.substr(1), kEverybody);
  } else {
    netView->Send(kNewMess, name, content, OwnSide());
  }
  inputMess->SetValue("");
}

// Anyone can claim a name, so the one shown is the one that the relay vouches for.
void ChatManager::RPC_NewMess(const std::string&, const std::string& content, int team, const Caller& caller) {
  if (caller.nickname.empty() || (team != kEverybody && team != OwnSide())) return;
  // Cut after decoding, so the limit counts characters and cannot split one in the middle of its
  // bytes.
  ShowMess(caller.nickname, EncodeUtf8(DecodeUtf8(content).substr(0, kMaxLength)));
}

void ChatManager::ShowMess(const std::string& name, const std::string& content) {
  // The sixth line pushes out the oldest. `Discard` detaches it at once, so the list does not
  // exceed five.
  if (allChat->ChildCount() >= kMaxLines) Discard(allChat->Child(0));
  Instantiate(chatItem, *allChat).Get<ChatItemController>()->Init(name, content);
  Audio::Play(lineSound);
  // Only a line that is the whole word counts, in upper or lower case.
  if (LowerCase(content) == "medic") CallMedicFor(name);
}

}  // namespace windup
