/*
 * Shows texts over points of the world by way of labels on a canvas of its own. Show creates a
 * label and records it with its time of birth; Submit then sets the colour, anchor and scale of
 * each living label anew for the frame's camera. A label's object is destroyed by a timer, and the
 * next Show clears out the entries that have lost theirs.
 */
#include "platform/render/floating_texts.h"

#include "platform/physics/physics.h"
#include "platform/render/render_queue.h"
#include "platform/ui/canvas.h"
#include "platform/world/log.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr int kBelowAllScreens = -100;
constexpr Vec2 kLabelSize{600, 100};
constexpr Color kOutline = Rgb(0x2b2233);
constexpr float kNearHeight = 16;  // units; where the picture is higher than this, texts begin to shrink
constexpr float kSmallest = 0.6f;

// 0 to 1 over its life.
float AgeOf(const FloatingTexts::Entry& entry) { return (Time::Now() - entry.birth) / entry.style.lifetime; }

}  // namespace

void FloatingTexts::Show(std::string text, Vec3 position, std::string_view style) {
  const auto found = styles.find(style);
  if (found == styles.end()) return Log::Error("there is no floating text style '{}'", style);
  std::erase_if(entries, [](const Entry& entry) { return !entry.label; });
  // Has to come before the entry is made, since that moves `text` away.
  Text& label = AddLabel(text, found->second);
  entries.push_back({std::move(text), position, found->second, Time::Now(), label});
}

Text& FloatingTexts::AddLabel(const std::string& text, const Style& style) {
  if (!canvas) {
    canvas = object->AddChild("Floating texts");
    canvas->Add<Canvas>(kBelowAllScreens);
  }
  Object& holder = canvas->AddChild("Label");
  holder.Add<Rect>().size = kLabelSize;
  Destroy(holder, style.lifetime);

  Text& label = holder.Add<Text>(text);
  label.typeface = Typeface::Display;
  label.size = style.size;
  label.outline = style.size / 12;
  label.outlineColor = kOutline;
  label.color = Color(0);  // until a camera has placed it
  return label;
}

void FloatingTexts::Submit(RenderQueue& queue) {
  for (const Entry& entry : entries) {
    if (entry.label) Place(entry, queue);
  }
}

bool FloatingTexts::IsHidden(Vec3 position, const Camera& camera) const {
  return occluders && Physics::CastLine(camera.object->Position(), position, occluders).has_value();
}

void FloatingTexts::Place(const Entry& entry, const RenderQueue& queue) const {
  const View& view = queue.world.view;
  const float age = Clamp01(AgeOf(entry));
  // Rises fast, then slows: at half its life a text has done 0.5 x 1.5 = 0.75 of its rise.
  const Vec3 position = entry.position + kUp * (entry.style.rise * age * (2 - age));
  const auto center =
      IsHidden(position, queue.camera) ? std::nullopt : queue.camera.WorldToScreen(position, view.aspect);
  // Full strength for three quarters of its life, then fading: at age 0.9 the factor is 0.4. A
  // hidden text keeps its label, so it can come back into sight.
  entry.label->color = entry.style.color * Color(1, 1, 1, center ? Clamp01((1 - age) * 4) : 0);
  if (!center) return;

  Object& holder = *entry.label->object;
  Rect& rect = *holder.Get<Rect>();
  // Anchors count from the bottom, WorldToScreen from the top.
  rect.anchorMin = rect.anchorMax = {center->x, 1 - center->y};
  // Starts at 1.5 times its size and settles within the first sixth of its life.
  const float pop = 1 + 0.5f * Clamp01(1 - age * 6);
  // Where the picture is 25 units high, the factor is sqrt(16 / 25) = 0.8; from about 44 units on
  // it stays at 0.6.
  holder.SetLocalScale(Vec3(pop * glm::clamp(std::sqrt(kNearHeight / view.HeightAt(position)), kSmallest, 1.f)));
}

}  // namespace windup
