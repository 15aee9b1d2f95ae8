/*
 * Copies the camera's whole rotation, roll included, to the object at each submit.
 */
#include "platform/render/billboard.h"

#include "platform/render/render_queue.h"

namespace windup {

void Billboard::Submit(RenderQueue& queue) { object->SetRotation(queue.camera.object->Rotation()); }

}  // namespace windup
