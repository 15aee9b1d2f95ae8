/*
 * Decides whether a target hears pointers: it must be live, with no live control group on its
 * object or above it that has `interactable` off.
 */
#include "platform/ui/pointer_target.h"

#include "platform/ui/control_group.h"

namespace windup {

bool PointerTarget::IsUsable() const {
  if (!IsLive()) return false;
  for (const Object* ancestor = object; ancestor; ancestor = ancestor->Parent()) {
    const ControlGroup* group = ancestor->Get<ControlGroup>();
    if (group && group->IsLive() && !group->interactable) return false;
  }
  return true;
}

}  // namespace windup
