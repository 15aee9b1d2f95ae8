#pragma once

#include "platform/world/engine.h"

namespace windup {

// Destroys an entry of a list, and takes it out of the list at once.
inline void Discard(Object& entry) {
  entry.SetActive(false);
  entry.SetParent(nullptr);
  Destroy(entry);
}

inline void DiscardChildren(Object& list) {
  while (list.ChildCount() > 0) Discard(list.Child(0));
}

}  // namespace windup
