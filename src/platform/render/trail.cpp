/*
 * Keeps the path that an object took in the last `style.life` seconds and submits it as a ribbon
 * that narrows and fades towards its oldest end. OnEnable has to come first, since Record reads
 * the last mark. Submit records before it draws.
 */
#include "platform/render/trail.h"

#include "platform/render/render_queue.h"
#include "platform/world/time.h"

namespace windup {
namespace {

// Shares of the picture's height. A trail can be seen from afar, and does not blind the one who fired.
constexpr float kThinnest = 0.004f;
constexpr float kWidest = 0.025f;

}  // namespace

void Trail::OnEnable() { marks = {{object->Position(), Time::Now()}}; }

void Trail::Record() {
  const float now = Time::Now();
  if (now > marks.back().time) marks.push_back({object->Position(), now});
  const float oldest = now - style.life;
  while (marks.size() > 2 && marks[1].time <= oldest) marks.erase(marks.begin());
  if (marks.size() > 1 && marks[0].time < oldest) {
    // Cuts the tail at exactly `oldest`, so that it shortens smoothly: marks at 3.8 and 4.3 with
    // `oldest` at 4 give 0.4. Times rise strictly, so the divisor is not zero.
    const float cut = (oldest - marks[0].time) / (marks[1].time - marks[0].time);
    marks[0] = {Lerp(marks[0].position, marks[1].position, cut), oldest};
  }
}

void Trail::Submit(RenderQueue& queue) {
  Record();
  std::vector<RibbonPoint> ribbon;
  for (const Mark& mark : marks) {
    const float freshness = Clamp01(1 - (Time::Now() - mark.time) / style.life);
    const float height = queue.world.view.HeightAt(mark.position);
    const float width = glm::clamp(style.width, height * kThinnest, height * kWidest);
    ribbon.push_back(
        {mark.position, width * glm::mix(0.3f, 1.f, freshness), Paint(style.color * tint, style.glow) * freshness});
  }
  queue.world.AddRibbon(ribbon);
}

}  // namespace windup
