/*
 * Turns a script of effects into encoded Effect files. Each top statement fills a fresh Effect,
 * whose child lines add particle and trail styles in the order written, and the result is emitted
 * through the job. The particle readers pass one style along and change the fields that a line
 * names, so the defaults of ParticleStyle stand where nothing is said. Options that no reader
 * asked for are rejected at the end.
 */
#include "bake/effect/effect_baker.h"

#include <algorithm>
#include <sstream>

#include "platform/render/effect.h"

namespace windup::bake {
namespace {

// In the order of SpriteShape, as ReadShape turns a position into the enum's value: `puff` gives
// 1. The check below catches a missing name but not two that are swapped.
constexpr std::string_view kShapeNames[] = {"dot",   "puff",  "star",  "sparkle", "ring", "chip",
                                            "cross", "burst", "flame", "shadow",  "band"};
static_assert(std::size(kShapeNames) == static_cast<size_t>(SpriteShape::Count));

SpriteShape ReadShape(const Value& name) {
  const auto found = std::ranges::find(kShapeNames, name.text);
  if (found == std::end(kShapeNames)) name.Fail("there is no such particle shape");
  return static_cast<SpriteShape>(found - std::begin(kShapeNames));
}

// Cuts the text at commas: `red,gold` looks up `red` and then `gold`. Spaces are not trimmed. Each
// name keeps the place of the whole value.
std::vector<Color> ReadColors(const Value& names, const Palette& palette) {
  std::vector<Color> colors;
  std::istringstream list(names.text);
  for (std::string name; std::getline(list, name, ',');) colors.push_back(palette.Get(Value{name, names.where}));
  return colors;
}

// The style's present value is the fallback for each option, which lets a later line add to an
// earlier one.
void ReadMotion(const Statement& line, ParticleStyle& style) {
  style.burst = line.Integer("burst", style.burst);
  style.rate = line.Number("rate", style.rate);
  style.delay = line.Number("delay", style.delay);
  style.life = line.Vector2("life", style.life);
  style.offset = line.Vector3("offset", style.offset);
  style.scatter = line.Vector3("scatter", style.scatter);
  style.direction = line.Vector3("direction", style.direction);
  style.spread = line.Vector2("spread", style.spread);
  style.speed = line.Vector2("speed", style.speed);
  style.drag = line.Number("drag", style.drag);
  style.gravity = line.Number("gravity", style.gravity);
}

void ReadLook(const Statement& line, const Palette& palette, ParticleStyle& style) {
  style.size = line.Vector2("size", style.size);
  if (const Value* steps = line.Find("growth")) style.growth = steps->Numbers();
  if (const Value* steps = line.Find("opacity")) style.opacity = steps->Numbers();
  if (const Value* names = line.Find("fade")) style.fade = ReadColors(*names, palette);
  if (const Value* names = line.Find("colors")) style.colors = ReadColors(*names, palette);
  style.glow = line.Number("glow", style.glow);
  style.roll = line.Number("roll", style.roll);
  style.spin = line.Number("spin", style.spin);
  style.flutter = line.Number("flutter", style.flutter);
  style.stretch = line.Number("stretch", style.stretch);
}

ParticleStyle ReadParticles(const Statement& line, const Palette& palette) {
  ParticleStyle style{.shape = ReadShape(line.Arg(0))};
  style.attached = line.HasArg("attached");
  style.flat = line.HasArg("flat");
  ReadMotion(line, style);
  ReadLook(line, palette, style);
  // Later lines win: a burst of 5 followed by a `with` line that has a burst of 8 ends at 8.
  // `attached` and `flat` count on the first line alone.
  for (const Statement& more : line.children) {
    if (more.keyword != "with") more.Fail("expected `with`");
    ReadMotion(more, style);
    ReadLook(more, palette, style);
  }
  return style;
}

TrailStyle ReadTrail(const Statement& line, const Palette& palette) {
  return {.life = line.Get("life").Number(),
          .width = line.Get("width").Number(),
          .color = palette.Get(line.Get("color")),
          .glow = line.Number("glow", 0)};
}

void ReadParts(const Script& lines, const Palette& palette, Effect& effect) {
  for (const Statement& line : lines) {
    if (line.keyword == "particles") {
      effect.particles.push_back(ReadParticles(line, palette));
    } else if (line.keyword == "trail") {
      effect.trails.push_back(ReadTrail(line, palette));
    } else {
      line.Fail("expected `particles` or `trail`");
    }
  }
}

}  // namespace

void BakeEffects(Job& job) {
  const Script script = job.ReadScript();
  for (const Statement& statement : script) {
    if (statement.keyword != "effect") statement.Fail("expected `effect`");
    Effect effect;
    ReadParts(statement.children, job.Colors(), effect);
    job.Emit(statement.Arg(0).text + std::string(Effect::kExtension), effect.Encode());
  }
  // Comes last, since an option counts as read once a reader has asked for it.
  RejectUnreadOptions(script);
}

}  // namespace windup::bake
