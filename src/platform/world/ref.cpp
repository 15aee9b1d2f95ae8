#include "platform/world/ref.h"

namespace windup {

Referable::Referable() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  handle = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Referable::~Referable() {
  // A slot whose generations have run out is retired.
  if (++generations[handle.index] != 0) freeSlots.push_back(handle.index);
}

void ThrowStaleReference() { throw std::logic_error("followed an empty or stale reference"); }

}  // namespace windup
