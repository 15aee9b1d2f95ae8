/*
 * Painting it only has the painter drop what it covers.
 */
#include "platform/ui/occluder.h"

#include "platform/ui/paint/painter.h"

namespace windup {

void Occluder::Paint(Painter& painter) { painter.DropWhatIsCovered(); }

}  // namespace windup
