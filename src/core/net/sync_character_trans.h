#pragma once

#include "platform/realtime/state_stream.h"

namespace windup {

// Shares a position and the y component of the rotation, and applies both as they arrive.
class SyncCharacterTrans : public StateStream {
 public:
  void SerializeState(StateRecord& record) override;

  Ref<Object> trans;
};

}  // namespace windup
