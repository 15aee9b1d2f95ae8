/*
 * Walks the object tree of a canvas and has its live widgets draw into the world or screen
 * triangles of one draw list. PaintFrame runs a callback, inside which PaintOnScreen and
 * PaintInWorld set the output, scale and matrix that the drawing methods read. PaintTree then sets
 * `state` for an object before its widgets paint.
 */
#include "platform/ui/paint/painter.h"

#include <cmath>

#include "platform/ui/layout.h"

namespace windup {
namespace {

constexpr float kInvisible = 1 / 255.f;
constexpr float kOverhang = 60;  // canvas units by which what is drawn may reach beyond a rectangle in a list

template <class Visit>
void ForEachLiveWidget(const Object& object, Visit&& visit) {
  object.ForEachComponent([&](Component& component) {
    if (auto* widget = component.IsLive() ? dynamic_cast<Widget*>(&component) : nullptr) visit(*widget);
  });
}

void Apply(const Look& look, Placement& placement) {
  placement.origin += placement.axes * look.offset;
  // Without scale or turn the axes stay exactly as they were, and IsOnPixelGrid compares them
  // exactly.
  if (look.scale == 1 && look.turn == 0) return;
  const Vec2 right = Vec2(std::cos(glm::radians(look.turn)), std::sin(glm::radians(look.turn))) * look.scale;
  placement.Transform({right, Vec2(-right.y, right.x)}, placement.size * 0.5f);
}

}  // namespace

const DrawList& Painter::PaintFrame(const std::function<void()>& paint) {
  if (std::exchange(handedOut, true)) atlas.ForgetChanges();
  const auto paintAfresh = [&] {
    for (CanvasTriangles* triangles : {&list.world, &list.screen}) {
      triangles->vertices.clear();
      triangles->indices.clear();
    }
    list.insets.clear();
    paint();
  };

  paintAfresh();
  // Quads hold texel coordinates in the atlas, so once it is emptied they all have to be painted
  // again.
  if (atlas.HasOverflowed()) {
    atlas.Empty();
    paintAfresh();
    while (atlas.IsCrowded() && atlas.Grow()) paintAfresh();
  }
  list.atlas = &atlas.Pixels();
  return list;
}

void Painter::PaintOnScreen(const Canvas& canvas, float pixelsPerUnit) {
  output = &list.screen;
  screenSize = canvas.Size();
  scale = pixelsPerUnit;
  toOutput = Mat4(glm::mat2(pixelsPerUnit));
  PaintCanvas(canvas);
}

void Painter::PaintInWorld(const Canvas& canvas, const Mat4& toWorld, float pixelsPerUnit) {
  output = &list.world;
  scale = pixelsPerUnit;
  toOutput = toWorld;
  PaintCanvas(canvas);
}

void Painter::PaintCanvas(const Canvas& canvas) {
  const Area whole{Vec2(0), canvas.Size()};
  // A canvas in the world may draw beyond its edges; one on the screen is clipped to them.
  PaintTree(*canvas.object, {{canvas.Size()}, kWhite, canvas.IsInWorld() ? whole.Inset(-kUnbounded) : whole});
}

void Painter::PaintTree(const Object& object, State inherited) {
  Look look;
  ForEachLiveWidget(object, [&](Widget& widget) { widget.Restyle(look); });
  inherited.tint *= look.tint;
  if (inherited.tint.a < kInvisible) return;
  Apply(look, inherited.placement);

  // Children overwrite `state`, so an object's own widgets paint before the descent, and the
  // children's state comes from `inherited`.
  state = inherited;
  ForEachLiveWidget(object, [&](Widget& widget) { widget.Paint(*this); });

  const Rect* rect = object.Get<Rect>();
  // Set after the widgets have painted: a rectangle clips its children but not itself.
  if (rect && rect->clipsChildren) inherited.clip = inherited.clip.Within(inherited.placement.Bounds());
  const bool isList = object.Get<Layout>();
  for (const PlacedChild& child : PlaceChildren(object, inherited.placement)) {
    const bool outOfSight = isList && child.placement.Bounds().Inset(-kOverhang).Within(inherited.clip).IsEmpty();
    if (outOfSight || child.object->Get<Canvas>()) continue;
    PaintTree(*child.object, {child.placement, inherited.tint, inherited.clip});
  }
}

void Painter::DropWhatIsCovered() {
  // The clip starts as the whole canvas, so a visible size equal to the screen's means that it is
  // covered. Half a pixel may be missing: at 2 pixels per unit, a quarter of a unit.
  const Vec2 uncovered = screenSize - state.placement.Bounds().Within(state.clip).Size();
  if (output != &list.screen || state.tint.a < 1 || std::max(uncovered.x, uncovered.y) * scale > 0.5f) return;
  list.screen.vertices.clear();
  list.screen.indices.clear();
  list.insets.clear();
}

void Painter::DrawInset(Widget& widget) {
  const Area bounds = state.placement.Bounds();
  if (output != &list.screen || bounds.Within(state.clip).IsEmpty()) return;
  const auto inPixels = [this](const Area& area) { return Area{area.min * scale, area.max * scale}; };
  // The index count marks the inset's place in the drawing order, after the triangles added so
  // far.
  list.insets.push_back({&widget, output->indices.size(), inPixels(bounds), inPixels(state.clip), state.tint.a});
}

}  // namespace windup
