/*
 * Builds the display pieces that the modes put together: a row, a compass, a team's figure and a
 * line with the goal. They hang from the match overlay or a given parent, and callers reach inner
 * parts by name.
 */
#include "content/modes/mode_display.h"

#include "heroes/character.h"

namespace windup::ui {
namespace {

constexpr float kCompassSize = 104;
constexpr float kGoalLinger = 3;  // seconds of battle

}  // namespace

Node AddModeRow(const MatchScene& scene, std::string name) {
  return AddRow(scene.overlay, std::move(name), 4).Size(600, kCompassSize).At(Anchor::kTop, {0, -78});
}

Node AddCompass(Node parent, std::string name, std::string_view icon, const Hue& hue) {
  const Node compass = AddBox(parent, std::move(name)).Size(kCompassSize);
  AddImage(compass, "Face", CompassFace(hue)).Size(66, 68);
  AddIcon(compass, "Icon", icon, 48).At(Anchor::kCentre, {0, 3});
  // The head hangs at the right edge of a box as large as the compass, so turning the box carries
  // the head round the face.
  const Node arrow = AddBox(compass, "Arrow").Turn(90);
  AddIcon(arrow, "Head", "pointer", 34).CentredAt(Anchor::kRight, {-9, 0}).Tint(kGoldInk);
  return compass;
}

Node AddTeamFigure(Node parent, std::string name, int team, std::string text, float width) {
  const Hue& hue = kTeamHues[team];
  const Node slab = AddImage(parent, std::move(name), ButtonPlate(hue, 14)).Size(width, 52);
  AddTitle(slab, "Figure", std::move(text), 30, hue.rim).Fill({6, 0, 6, 6});
  return slab;
}

void AddGoalLine(const MatchScene& scene, PerTeam<std::string> goals) {
  const Node line = AddImage(scene.overlay, "GoalLine", kGlass).Size(0, 44).FitWidth().Row().Pad({18, 0, 18, 0});
  line.At(Anchor::kTop, {0, -190}).Hidden();
  Text& text = AddCaption(line, "Text").Get<Text>();
  // The goals are copied into the handler, since the parameter is gone by the time a hero spawns.
  // The line stays hidden until then, because the team decides the wording.
  scene.arena.OnSpawnCharacter.Connect(&text, [line, &text, goals](const Character& hero) {
    text.text = goals[hero.team];
    line->SetActive(true);
  });
  scene.arena.OnGameStarted.Connect(&text, [line] { Destroy(*line, kGoalLinger); });
}

}  // namespace windup::ui
