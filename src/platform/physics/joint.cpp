/*
 * Takes the connected body's rotation out of the object's: 30 and 50 degrees about the same axis
 * leave 20.
 */
#include "platform/physics/joint.h"

#include "platform/world/object.h"

namespace windup {

void Joint::OnCreate() { restRotation = glm::conjugate(connected->object->Rotation()) * object->Rotation(); }

}  // namespace windup
