#pragma once

#include "core/teams.h"
#include "modes/deploy_rules.h"

namespace windup {

class CoasterfollowerAdv;
class Image;

// The rules of payload: blue wins by pushing the cart (`bomb`) to the target, red by holding out. The master client
// moves the cart and decides the deploy.
class ArenaPayloadManager : public DeployRules {
 public:
  static inline Instance<ArenaPayloadManager> instan;
  static constexpr int kAttackers = kBlueTeam;
  static constexpr int kDefenders = kRedTeam;
  static constexpr float kDeployDistance = 10;

  void OnCreate() override;
  void OnUpdate() override;
  std::optional<int> WinningTeam() const override { return teamWin; }

  void StartBattle();
  void SetCharacter(Object& character) { player = character; }
  void Deploy();

  Ref<CoasterfollowerAdv> coasterfollowerAdv;
  Ref<Object> direcValies;  // the display's arrow toward the cart
  Ref<Image> progressFill;

  bool deployed = false;
  int teamWin = kDefenders;

 private:
  Ref<Object> player;
};

}  // namespace windup
