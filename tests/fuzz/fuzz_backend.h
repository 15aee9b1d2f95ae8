#pragma once

#include <cstdlib>
#include <optional>

#include "protocol/backend/codec.h"
#include "server/backend/backend_service.h"

namespace windup::fuzz {

// The account backend on a database of its own that holds one signed-in player, on virtual time.
struct FuzzBackend {
  FuzzBackend() {
    using namespace protocol;
    const HttpResponse answer =
        service.Handle(MakeRequest(RegisterCall{kTitles[1], "Annie", "secret-1", "Annie"}, {}, "1"));
    const std::optional<Session> session = Decode<Session>(answer.body);
    if (!session) std::abort();
    player = *session;
  }

  VirtualClock clock;
  server::BackendService service{{.hashCost = server::HashCost::Least(), .allowClientGrants = true},
                                 server::GameData(),
                                 clock,
                                 server::SeededDice(1)};
  protocol::Session player;
};

}  // namespace windup::fuzz
