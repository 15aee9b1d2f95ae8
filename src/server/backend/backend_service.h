#pragma once

#include <string>

#include "protocol/backend/http_message.h"
#include "protocol/clock.h"
#include "server/backend/accounts/accounts.h"
#include "server/backend/backend_settings.h"
#include "server/backend/dice.h"
#include "server/backend/game_data.h"
#include "server/backend/storage/database.h"

namespace windup::server {

// The account backend, free of any transport. It keeps nothing between requests but what is in its database, so any
// number of them may share one.
class BackendService {
 public:
  // Throws DatabaseError if the database cannot be opened.
  BackendService(BackendSettings settings, GameData data, const Clock& clock, Dice dice = SystemDice());

  // Answers any request at all and never throws. Any number of threads may call it at once.
  protocol::HttpResponse Handle(const protocol::HttpRequest& request);

  const BackendSettings& Settings() const { return settings; }
  const GameData& Data() const { return data; }

 private:
  std::string Route(const protocol::HttpRequest& request);
  std::string Register(const protocol::HttpRequest& request);
  std::string Login(const protocol::HttpRequest& request);
  template <typename Call>
  std::string Read(const protocol::HttpRequest& request);
  template <typename Call>
  std::string Change(const protocol::HttpRequest& request);

  const BackendSettings settings;
  const GameData data;
  const Clock& clock;
  const Dice dice;
  Database database;
  Accounts accounts;
};

}  // namespace windup::server
