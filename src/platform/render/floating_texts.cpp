#include "platform/render/floating_texts.h"

#include "platform/render/render_queue.h"
#include "platform/world/log.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kNearHeight = 16;  // units; where the picture is higher than this, texts begin to shrink
constexpr float kSmallest = 0.55f;

// 0 to 1 over its life.
float AgeOf(const FloatingTexts::Entry& entry) { return (Time::Now() - entry.birth) / entry.style.lifetime; }

}  // namespace

void FloatingTexts::Show(std::string text, Vec3 position, std::string_view style) {
  const auto found = styles.find(style);
  if (found == styles.end()) return Log::Error("there is no floating text style '{}'", style);
  std::erase_if(entries, [](const Entry& entry) { return AgeOf(entry) >= 1; });
  entries.push_back({std::move(text), position, found->second, Time::Now()});
}

void FloatingTexts::Submit(RenderQueue& queue) {
  const View& view = queue.world.view;
  for (const Entry& entry : entries) {
    const float age = AgeOf(entry);
    const Vec3 position = entry.position + kUp * (entry.style.rise * age * (2 - age));
    const auto center = queue.camera.WorldToScreen(position, view.aspect);
    if (age >= 1 || !center) continue;
    const float pop = 1 + 0.5f * Clamp01(1 - age * 6);
    const float distanceScale = glm::clamp(std::sqrt(kNearHeight / view.HeightAt(position)), kSmallest, 1.f);
    const Color color = entry.style.color * Color(1, 1, 1, Clamp01((1 - age) * 4));
    queue.labels.push_back({entry.text, *center, entry.style.size * pop * distanceScale, color});
  }
}

}  // namespace windup
