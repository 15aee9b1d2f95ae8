#pragma once

#include "platform/realtime/net_view.h"
#include "platform/realtime/state_stream.h"
#include "platform/world/object.h"

namespace windup {

// Shares a position. A copy covers the way to each received one in about one send tick.
class SyncPositionNet : public StateStream {
 public:
  void OnCreate() override { netView = object->Get<NetView>(); }
  void OnEnable() override { m_firstTake = true; }
  void OnUpdate() override;
  void SerializeState(StateRecord& record) override;

  Ref<Object> tr;

 private:
  Ref<NetView> netView;
  Vec3 m_NetworkPosition = kZero;
  float m_Distance = 0;
  bool m_firstTake = true;
};

}  // namespace windup
