/*
 * Records the gap to each received position, then closes it at a steady speed in the frame updates
 * of copies that this client does not own.
 */
#include "core/net/sync_position_net.h"

#include "platform/realtime/realtime.h"
#include "platform/world/engine.h"

namespace windup {

void SyncPositionNet::SerializeState(StateRecord& record) {
  Vec3 position = tr->Position();
  record.Carry(position);
  if (!record.WasRead()) return;

  m_NetworkPosition = position;
  if (std::exchange(m_firstTake, false)) tr->SetPosition(position);
  // Measured after the first-take jump, so the first record leaves a distance of 0 and the copy
  // does not glide in from its old place.
  m_Distance = Distance(tr->Position(), position);
}

void SyncPositionNet::OnUpdate() {
  if (netView->IsMine()) return;
  tr->SetPosition(MoveTowards(tr->Position(), m_NetworkPosition, m_Distance * Time::Delta() * Realtime::kSendRate));
}

}  // namespace windup
