#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/paint/atlas.h"

namespace windup {

// Cuts away what lies behind a line.
struct Cut {
  Vec2 point;
  Vec2 inward;
};

// Turns canvases into a draw list. A widget draws with it in its rectangle's own coordinates, from (0, 0) to `Size()`.
class Painter {
 public:
  Vec2 Size() const { return state.placement.size; }

  void DrawPlate(const Plate& plate, const Area& area, Color color);
  void DrawPicture(const std::shared_ptr<const Picture>& picture, const Area& area, Color color);
  void DrawSlicedPicture(const std::shared_ptr<const Picture>& picture, Edges border, const Area& area, Color color);
  void DrawGlyph(const Font& font, unsigned glyph, float em, float spread, Vec2 pen, Color color);
  // Leaves the whole rectangle to the renderer.
  void DrawInset(Widget& widget);
  // Forgets all that is on the screen so far, if the rectangle covers it and is not fading.
  void DropWhatIsCovered();

  // They hold until they are set again.
  void SetCuts(std::vector<Cut> newCuts) { cuts = std::move(newCuts); }
  void CutTo(const Area& area);

  // For the screen. `paint` may be run more than once.
  const DrawList& PaintFrame(const std::function<void()>& paint);
  void PaintOnScreen(const Canvas& canvas, float pixelsPerUnit);
  void PaintInWorld(const Canvas& canvas, const Mat4& toWorld, float pixelsPerUnit);

 private:
  // What an object hands down to its children.
  struct State {
    Placement placement;
    Color tint = kWhite;
    Area clip;  // canvas units
  };

  void PaintCanvas(const Canvas& canvas);
  void PaintTree(const Object& object, State inherited);
  // Whether own coordinates keep in step with the screen's pixels, so that stamps can be put on them exactly.
  bool IsOnPixelGrid() const;
  Vec2 Snapped(Vec2 own) const;
  const Atlas::Entry& PictureEntry(const std::shared_ptr<const Picture>& picture, glm::ivec2 size);
  void AddSlices(const Area& outer, const Area& inner, const Area& texels, const Area& innerTexels, Color color,
                 bool hollow);
  void AddQuad(const Area& area, const Area& texels, Color color) {
    AddQuad(area, texels, color, Vec2(atlas.Pixels().size));
  }
  // `texels` over `textureSize` are the texture's coordinates.
  void AddQuad(const Area& area, const Area& texels, Color color, Vec2 textureSize);
  void AddPictureOfItsOwn(const std::shared_ptr<const Picture>& picture, const Area& area, Color color);

  Atlas atlas;
  DrawList list;
  bool handedOut = false;

  CanvasTriangles* output = nullptr;
  Mat4 toOutput{1};
  float scale = 1;     // pixels per canvas unit
  Vec2 screenSize{0};  // canvas units
  State state;
  std::vector<Cut> cuts;
};

}  // namespace windup
