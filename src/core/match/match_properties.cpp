/*
 * Keeps the list of heroes and one record per player id, and derives team scores and coins from
 * them. AddCharacter has to register a player before hits and kills count, as OpenRecordOf finds
 * nothing for an unknown id. Settle closes the board, after which only a settled tally changes a
 * record. Team scores need the living character object to know its team, whereas coins need the
 * record alone.
 */
#include "core/match/match_properties.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "core/state/game_manager_all.h"
#include "heroes/character.h"
#include "platform/realtime/net_view.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr double kScorePerDamage = 0.01;
constexpr float kCoinsPerDamage = 0.1f;
constexpr int kCoinsPerKill = 10;
constexpr float kLeastCoins = 50;

template <class Test>
Character* FirstThat(const std::vector<Ref<Character>>& characters, Test test) {
  // Destroyed characters leave empty references in the list, so these are skipped before the test
  // runs.
  const auto found = std::ranges::find_if(characters, [&](const Ref<Character>& each) { return each && test(*each); });
  return found == characters.end() ? nullptr : found->Get();
}

}  // namespace

void MatchProperties::OnCreate() {
  if (instance) return;
  instance = this;
  Current<Realtime>().SetAttackerLookup(this, [this](int playerID) -> const NetView* {
    const Character* attacker = getCharacter(playerID);
    return attacker ? attacker->netView.Get() : nullptr;
  });
}

bool MatchProperties::AddCharacter(Character& character) {
  // Once the match has ended a newcomer is neither listed nor destroyed, and the caller is told
  // that all is well.
  if (ArenaManager::instan->endGame) return true;
  if (std::find(characters.begin(), characters.end(), &character) != characters.end() ||
      AllProperties.contains(character.playerID)) {
    // The hero's own client removes it through the realtime layer; other clients destroy just
    // their copy.
    if (character.IsMine()) {
      Current<Realtime>().Destroy(*character.object);
    } else {
      Destroy(*character.object);
    }
    return false;
  }
  characters.emplace_back(character);
  AllProperties[character.playerID] = {};
  return true;
}

Character* MatchProperties::getCharacter(int playerID) const {
  return FirstThat(characters, [=](const Character& character) { return character.playerID == playerID; });
}

Character* MatchProperties::GetPlayerCharacterInGui(int row) const {
  return FirstThat(characters, [=](const Character& character) { return character.indexInGui == row; });
}

int MatchProperties::GetNumberPlayerInATeam(int team) const {
  return std::ranges::count_if(characters, [=](const Ref<Character>& each) { return each && each->team == team; });
}

MatchProperties::Properties* MatchProperties::OpenRecordOf(int playerID) {
  const auto found = AllProperties.find(playerID);
  return settled || found == AllProperties.end() ? nullptr : &found->second;
}

void MatchProperties::Settle(int playerID, const Properties& record) {
  // A tally for an unregistered id adds no record, but it still closes the board.
  if (AllProperties.contains(playerID)) AllProperties[playerID] = record;
  Settle();
}

void MatchProperties::AddDamage(int attackerID, float damage) {
  if (Properties* record = OpenRecordOf(attackerID)) record->damage += damage;
}

void MatchProperties::AddKill(int deadID, int killerID) {
  if (Properties* record = OpenRecordOf(deadID)) ++record->deaths;
  if (Properties* record = OpenRecordOf(killerID)) ++record->kill;
}

int MatchProperties::GetTeamScore(int team) const {
  double score = 0;
  for (const auto& [playerID, record] : AllProperties) {
    const Character* character = getCharacter(playerID);
    // 250 damage, 3 kills and 1 death give 2.5 + 3 - 1 = 4.5. Fractions are summed over the team
    // and cut off at the end, and a negative total becomes 0.
    if (character && character->team == team) score += record.damage * kScorePerDamage + record.kill - record.deaths;
  }
  return static_cast<int>(std::clamp<double>(score, 0, protocol::kMaxAmount));
}

float MatchProperties::GetPlayerCharacter(int playerID) const {
  const auto found = AllProperties.find(playerID);
  if (found == AllProperties.end()) return kLeastCoins;
  const Properties& record = found->second;
  // 420 damage, 2 kills and 1 death give 42 + 20 + 50 - 1 = 111 coins. The cap is applied before
  // the floor, so the floor wins if the two conflict.
  const float earned = record.damage * kCoinsPerDamage + record.kill * kCoinsPerKill + kLeastCoins - record.deaths;
  return std::max(std::min<float>(earned, GameManagerAll::instan->maxCoinPerMatch), kLeastCoins);
}

}  // namespace windup
