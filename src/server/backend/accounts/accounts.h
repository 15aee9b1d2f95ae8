#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/backend/calls.h"
#include "protocol/backend/http_message.h"
#include "protocol/clock.h"
#include "server/backend/accounts/password_hasher.h"
#include "server/backend/backend_settings.h"
#include "server/backend/dice.h"
#include "server/backend/storage/database.h"
#include "server/backend/storage/player_store.h"

namespace windup::server {

// Registration, login and sessions. Passwords are hashed outside any transaction, so that nobody waits for them.
class Accounts {
 public:
  Accounts(Database& database, const BackendSettings& settings, const Clock& clock, const Dice& dice);

  protocol::Session Register(const protocol::RegisterCall& call, const protocol::HttpRequest& request);
  protocol::Session Login(const protocol::LoginCall& call, const protocol::HttpRequest& request);

  // Whose session this is. Refuses a token that is unknown or has expired.
  Player Authenticate(Sql& sql, const std::string& token) const;

 private:
  void CheckTitle(const std::string& title) const;
  std::string NewPlayerId() const;
  protocol::Session OpenSession(Sql& sql, const std::string& playerId) const;

  Database& database;
  const BackendSettings& settings;
  const Clock& clock;
  const Dice& dice;
  PasswordHasher hasher;
};

}  // namespace windup::server
