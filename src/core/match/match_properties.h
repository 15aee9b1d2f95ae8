#pragma once

#include <map>
#include <vector>

#include "platform/world/engine.h"

namespace windup {

class Character;

// The scoreboard. Every client keeps its own and fills it from the same hits and deaths.
class MatchProperties : public Component {
 public:
  struct Properties {
    float damage = 0;  // dealt
    int kill = 0;
    int deaths = 0;
  };

  static inline Instance<MatchProperties> instance;

  void OnCreate() override;

  // A character that is listed already, or whose id is taken, is destroyed instead. False for that one.
  bool AddCharacter(Character& character);
  // These two give null for no match.
  Character* getCharacter(int playerID) const;
  Character* GetPlayerCharacterInGui(int row) const;
  int GetNumberPlayerInATeam(int team) const;

  void AddDamage(int attackerID, float damage);
  void AddKill(int deadID, int killerID);
  // Clients see hits and deaths in slightly different orders, so their boards can differ by a hit or two. When time
  // is up, all take the master client's figures; from then on nothing more is counted.
  void Settle() { settled = true; }
  void Settle(int playerID, const Properties& record);
  int GetTeamScore(int team) const;
  // The coins that a player has earned.
  float GetPlayerCharacter(int playerID) const;

  std::vector<Ref<Character>> characters;   // in order of registration; a destroyed one stays listed
  std::map<int, Properties> AllProperties;  // by player id

 private:
  Properties* OpenRecordOf(int playerID);

  bool settled = false;
};

}  // namespace windup
