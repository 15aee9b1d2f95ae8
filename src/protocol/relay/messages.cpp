/*
 * Encodes single requests and events, and decodes a run of messages laid end to end, with one
 * template behind the three Decode overloads.
 */
#include "protocol/relay/messages.h"

#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

namespace windup::protocol {
namespace {

template <class Message>
bool DecodeAll(ByteSpan bytes, std::vector<Message>& messages) {
  WireReader reader(bytes);
  while (!reader.AtEnd()) {
    Message message = reader.Read<Message>();
    // A message whose read failed may be only partly filled, so it is left out; those before it
    // stay in the list.
    if (reader.Ok()) messages.push_back(std::move(message));
  }
  return reader.Ok();
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeEvent(const Event& event) { return Encode(event); }

bool Decode(ByteSpan bytes, std::vector<Request>& requests) { return DecodeAll(bytes, requests); }
bool Decode(ByteSpan bytes, std::vector<Event>& events) { return DecodeAll(bytes, events); }
bool Decode(ByteSpan bytes, std::vector<ViewState>& states) { return DecodeAll(bytes, states); }

}  // namespace windup::protocol
