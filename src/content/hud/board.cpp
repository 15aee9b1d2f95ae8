/*
 * Builds the score board: a card with the hero's portrait and a table for each team, a footer of
 * buttons, and the title with the result. The builders store each text and picture in
 * `GUIController`, which later writes the scores there. Players are numbered straight through the
 * teams, so one row index serves the five lists of cells. Parts that a mode does not use are still
 * built, and then hidden, so that those lists are complete in each mode.
 */
#include "content/hud/hud_parts.h"

namespace windup::ui {
namespace {

constexpr float kTableWidth = 484;
constexpr float kPortraitWidth = 170;
constexpr float kCardHeight = 476;
constexpr float kCardPadding = 22;
constexpr float kRowHeight = 52;
constexpr float kCountWidth = 62;
constexpr float kDamageWidth = 82;
constexpr Edges kRowPadding{6, 0, 6, 4};
constexpr PerTeam<const char*> kTeamNames = {"Red team", "Blue team"};

// Uses the rows' side padding and the same three widths, with a spacer in place of the class and
// the name, so that the words stand over their numbers.
void AddColumnHeads(Node table) {
  const Node heads = AddRow(table, "Heads", 0).Size(0, 22).Pad({kRowPadding.left, 0});
  AddSpacer(heads);
  for (const auto& [word, width] :
       {std::pair("Kills", kCountWidth), std::pair("Deaths", kCountWidth), std::pair("Damage", kDamageWidth)}) {
    AddCaption(heads, word, word, 15).Size(width, 22);
  }
}

// `row` counts across both teams. Of a table's 484, 20 goes to its padding, 12 to the row's, 44 to
// the class and 206 to the numbers, which leaves 202 for the name.
void AddBoardRow(GUIController& display, Node table, int row) {
  const Node line = AddImage(table, fmt::format("Row{}", row), kTile).Size(0, kRowHeight).Row(0).Pad(kRowPadding);
  display.heroClasses[row] = AddImage(line, "Class").Size(44, 38);
  const Node name = AddLabel(line, "Name", "", 21).Size(0, kRowHeight - 8).Grow().Align(Anchor::kLeft);
  name.Get<Text>().margin = {6, 0, 0, 0};
  display.txtPlayerName[row] = name;
  display.txtKills[row] = AddHeading(line, "Kills", "", 24).Size(kCountWidth, 40);
  display.txtDeaths[row] = AddHeading(line, "Deaths", "", 24).Size(kCountWidth, 40).Tint(kSoftInk);
  display.txtDamage[row] = AddHeading(line, "Damage", "", 24).Size(kDamageWidth, 40);
}

void AddTeamTable(const Hud& hud, Node parent, int team) {
  const Hue& hue = kTeamHues[team];
  const Node table = AddImage(parent, kTeamNames[team], kTintable).Size(kTableWidth, 0).Tint(kSlate.light);
  table.Column(4, Anchor::kTop).Pad(10);
  hud.display.playerResult[team] = table;
  // With a single team this table stays hidden, but its rows are filled in below all the same.
  if (team == windup::kBlueTeam && !hud.HasTwoTeams()) table.Hidden();

  const Node banner = AddImage(table, "Banner", ButtonPlate(hue, 16)).Size(0, 58).Row().Pad({18, 0, 18, 6});
  AddTitle(banner, "Name", kTeamNames[team], 28, hue.rim);
  AddSpacer(banner);
  hud.display.txtTeamScore[team] = AddTitle(banner, "Score", "0", 38, hue.rim);
  AddColumnHeads(table);
  // Team 0 has the rows from 0 and team 1 those from `kTeamSize`: if a team had five players, team
  // 1 would get rows 5 to 9.
  for (int row = team * kTeamSize; row < (team + 1) * kTeamSize; ++row) AddBoardRow(hud.display, table, row);
}

void AddCardOfTables(const Hud& hud, Node board) {
  // Counts one gap for each table, since the portrait stands before the first. With two teams the
  // card is 2 * 484 + 170 + 44 = 1182 wide, plus two gaps.
  const float tables = (hud.HasTwoTeams() ? 2 : 1) * (kTableWidth + kGap);
  const Node card = AddCard(board, "Card").Size(tables + kPortraitWidth + 2 * kCardPadding, kCardHeight).Pop();
  card.At(Anchor::kCentre, {0, -6});
  // Hides the card alone, so the footer's buttons can still appear on the board in this mode.
  if (hud.scene.slot.mode == ArenaMode::Impostor) card.Hidden();

  // The 64 at the bottom leaves a strip for the hint, which takes 20 + 36 = 56 of it.
  const Node columns = AddRow(card, "Columns").Fill({kCardPadding, kCardPadding, kCardPadding, 64});
  const Node well = AddImage(columns, "Hero", kWell).Size(kPortraitWidth, 0).Clipped();
  AddRays(well, 420, kCream.light);
  // The portrait is 40 wider than the well on either side, 250 against 170, and the well clips
  // what sticks out.
  hud.display.avtInEndGamePanel = AddImage(well, "Portrait").Fill({-40, 10});
  for (int team = 0; team < kTeamCount; ++team) AddTeamTable(hud, columns, team);
  hud.display.txtHint = AddLabel(card, "Hint", "", 21).AlongBottom(36, {kCardPadding, 20}).Tint(kSoftInk);

  const Node close = AddCloseButton(card).CentredAt(Anchor::kTopRight, {-16, -6});
  hud.states.untilEnd.push_back(close.OnClick(hud.display, &GUIController::_HideBoard));
}

}  // namespace

void AddBoard(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  const Node board = AddBox(parent, "Board").Hidden();
  // Covers the card and the footer together. The footer's buttons are hidden on their own as well,
  // so a board opened during the match need not show them.
  display.endGamePanel = board;
  AddCardOfTables(hud, board);

  const Node footer = AddRow(board, "Footer").Size(1200, kMedium.y).At(Anchor::kCentre, {0, -300});
  display.wathcAdsDonate = AddButton(footer, "Donate", "Support us", "advert", kPlum)
                               .OnClick(display, &GUIController::WatchAdsDonate)
                               .Hidden()
                               .Pop();
  display.goHomeButton = AddButton(footer, "Home", "Home", "home", kGreen)
                             .OnClick(hud.scene.arena, &ArenaManager::_GoHome)
                             .Shortcut(Key::Enter)
                             .Hidden()
                             .Pop();

  // A child of `parent` and not of the board, so the result can be shown while the board is
  // hidden.
  display.txtResult = AddTitle(parent, "Result", "", 88).Tint(kGoldInk).At(Anchor::kCentre, {0, 292}).Hidden().Pop();
}

}  // namespace windup::ui
