/*
 * Fills the teams in two passes, named wishes before coin tosses, and sends a player to the other
 * side when the wanted one is full.
 */
#include "core/match/team_choice.h"

#include "core/teams.h"

namespace windup {

std::vector<std::uint8_t> ShareOutTeams(const std::vector<int>& wishes, RandomSource coin) {
  std::vector<std::uint8_t> teams(wishes.size());
  PerTeam<int> sizes{};
  const auto join = [&](std::size_t player, int wanted) {
    teams[player] = sizes[wanted] < kTeamSize ? wanted : EnemyOf(wanted);
    ++sizes[teams[player]];
  };
  const auto namesTeam = [](int wish) { return wish == kRedTeam || wish == kBlueTeam; };

  for (std::size_t player = 0; player < wishes.size(); ++player) {
    if (namesTeam(wishes[player])) join(player, wishes[player]);
  }
  for (std::size_t player = 0; player < wishes.size(); ++player) {
    // Tosses happen in list order and just for these players, so equal input uses up equal random
    // numbers.
    if (!namesTeam(wishes[player])) join(player, coin.Int(kRedTeam, kBlueTeam));
  }
  return teams;
}

}  // namespace windup
