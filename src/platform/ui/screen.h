#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/pointer_router.h"
#include "platform/world/roster.h"
#include "platform/world/system.h"

namespace windup {

class InputField;
class Painter;

// All canvases of a runtime: it hands them their input, and turns them into triangles when the renderer asks. A frame
// without input or drawing costs nothing.
class Screen : public System {
 public:
  // The screen measures at least this many canvas units each way, and exactly so many one way.
  static constexpr Vec2 kReferenceSize{1280, 720};

  Screen();
  ~Screen() override;

  void SetPixelSize(int width, int height);
  float PixelsPerUnit() const;
  Vec2 Size() const { return pixelSize / PixelsPerUnit(); }

  // Valid until the next call. Without a viewpoint the canvases in the world are left out.
  const DrawList& Draw(const std::optional<CanvasViewpoint>& viewpoint = {});

  // The topmost object that stops a pointer at a point; null if there is none.
  Object* HitAt(Vec2 point);
  // Whether a pointer at the object's centre would reach it.
  bool IsExposed(const Object& object);

  InputField* FocusedField() const;
  void SetFocusedField(InputField* field);

  void ReadInput() override;

  PointerRouter pointers{*this};

 private:
  friend class Canvas;

  // Bottom first.
  std::vector<Canvas*> ScreenCanvases();
  void PaintWorld(const CanvasViewpoint& viewpoint);
  void Handle(const KeyEvent& event);
  void TapShortcut(Key key);

  Vec2 pixelSize = kReferenceSize;
  Roster<Canvas> canvases;
  Ref<InputField> focusedField;
  bool shift = false;
  std::unique_ptr<Painter> painter;  // made at the first drawing of each scene
};

}  // namespace windup
