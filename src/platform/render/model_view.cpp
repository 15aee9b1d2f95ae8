/*
 * Draws the widget's inset only while its camera is live and has a subject.
 */
#include "platform/render/model_view.h"

#include "platform/ui/paint/painter.h"

namespace windup {

void ModelView::Paint(Painter& painter) {
  if (camera && camera->IsLive() && camera->subject) painter.DrawInset(*this);
}

}  // namespace windup
