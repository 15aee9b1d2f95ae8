#pragma once

#include "platform/world/component.h"
#include "platform/world/math.h"
#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

namespace windup {

// One record of a state stream. The same `Carry` calls write it on the owner's copy and read it on the others.
class StateRecord {
 public:
  explicit StateRecord(protocol::WireWriter& writer) : writer(&writer) {}
  explicit StateRecord(protocol::WireReader& reader) : reader(&reader) {}

  bool IsWriting() const { return writer; }
  // This is a copy, and all that it has read so far is sound: only then may it use the values.
  bool WasRead() const { return reader && reader->Ok(); }

  // Exact values: bool, std::uint8_t, int, float, Vec3 or Quat.
  void Carry(auto&... values) { writer ? (*writer)(values...) : (*reader)(values...); }
  // To 1/64 unit, in about six bytes.
  void CarryPosition(Vec3& position);
  // Degrees, read as -180 to 180, in two bytes.
  void CarryAngle(float& angle);

 private:
  protocol::WireWriter* writer = nullptr;
  protocol::WireReader* reader = nullptr;
};

// A component that shares state through a `NetView` that observes it, for as long as it is live. The owner writes a
// record at every send tick; a record may be lost, and one that stays the same soon stops being sent.
class StateStream : public Component {
 public:
  virtual void SerializeState(StateRecord& record) = 0;
};

}  // namespace windup
