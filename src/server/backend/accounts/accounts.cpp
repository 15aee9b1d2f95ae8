/*
 * Creates player accounts, checks passwords and opens sessions in the database. Register() and
 * Login() do their password hashing between or before their Write() calls and both end in
 * OpenSession(), which hands out a random token and stores only its hash. Authenticate() hashes
 * the token it is given to find that row again. Failures leave through Refuse(), and the code
 * after such calls relies on its not returning.
 */
#include "server/backend/accounts/accounts.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cctype>

#include "protocol/secrets.h"
#include "server/backend/accounts/login_attempt.h"
#include "server/backend/calendar.h"
#include "server/backend/refusal.h"
#include "server/backend/storage/sql.h"
#include "server/backend/text_rules.h"

namespace windup::server {
namespace {

using std::string;

constexpr std::size_t kMinNameLength = 4;
constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 128;
constexpr std::size_t kTokenBytes = 32;

// Clients move on to the next title when they read exactly this.
constexpr char kUserNotFound[] = "User not found";

struct Credentials {
  string playerId;
  string passwordHash;
};

// Names that differ only in case are one name.
string NameKey(string name) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The title is part of the key, so one username can belong to different players in different
// titles.
std::optional<Credentials> FindCredentials(Sql& sql, const string& title, const string& username) {
  constexpr char kQuery[] = "SELECT id, password_hash FROM players WHERE title = :1 AND name_key = :2";
  return sql.First<Credentials, string, string>(kQuery, title, NameKey(username));
}

// The hash takes no key or salt, so the same token gives the same text each time and can be looked
// up by equality.
string HashToken(const string& token) {
  string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
  return protocol::ToHex(hash);
}

void CheckNewAccount(const protocol::RegisterCall& call) {
  if (call.username.size() < kMinNameLength || !IsPlainName(call.username, kMaxNameLength)) {
    Refuse(ErrorCode::kBadRequest,
           fmt::format("Username must be {} to {} letters, digits or _ - .", kMinNameLength, kMaxNameLength));
  }
  if (call.password.size() < kMinPasswordLength || call.password.size() > kMaxPasswordLength) {
    Refuse(ErrorCode::kBadRequest,
           fmt::format("Password must be {} to {} characters", kMinPasswordLength, kMaxPasswordLength));
  }
  // An empty display name passes; any other must match the username exactly, including case.
  if (!call.displayName.empty() && call.displayName != call.username) {
    Refuse(ErrorCode::kBadRequest, "The display name must be the username");
  }
}

}  // namespace

// The database, settings, clock and dice are kept by reference and must outlive this object.
Accounts::Accounts(Database& database, const BackendSettings& settings, const Clock& clock, const Dice& dice)
    : database(database),
      settings(settings),
      clock(clock),
      dice(dice),
      hasher(settings.hashCost, settings.concurrentHashes) {
  protocol::StartCrypto();
}

protocol::Session Accounts::Register(const protocol::RegisterCall& call, const protocol::HttpRequest& request) {
  CheckTitle(call.title);
  CheckNewAccount(call);
  const string passwordHash = hasher.Hash(call.password);
  const Player player{NewPlayerId(), call.title, call.displayName};

  std::optional<protocol::Session> session;
  database.Write([&](Sql& sql) {
    // The insert itself decides whether the name is free, with no separate lookup before it. A
    // result of 0 rows means that the title already has this name in some capitalisation.
    if (sql.Run("INSERT INTO players VALUES (:1, :2, :3, :4, :5, :6) ON CONFLICT (title, name_key) DO NOTHING",
                player.id, player.title, NameKey(call.username), player.displayName, passwordHash,
                clock.UnixSeconds()) == 0) {
      PlayerStore holder(sql, {FindCredentials(sql, call.title, call.username).value().playerId});
      // If the holder has a stored answer to this request id, the same request created the account
      // earlier and the client is merely repeating it. `session` then stays empty, and the Login()
      // below still checks the password.
      if (!holder.AnswerTo(request.requestId)) Refuse(ErrorCode::kNameTaken, "Username not available");
      return;
    }
    PlayerStore store(sql, player);
    for (const auto& [currency, amount] : settings.startingBalances) store.AddToBalance(currency, amount);
    // Stored in the same Write() as the player, so a repeat that finds the name taken can find
    // this answer too. It only marks the request as done; the token is not in it.
    store.StoreAnswer(request.requestId, {request.path, "{}"}, clock.UnixSeconds());
    session = OpenSession(sql, player.id);
  });
  // The first answer's token is not kept, so a repeated registration is a login.
  return session ? *session : Login({call.title, call.username, call.password}, request);
}

protocol::Session Accounts::Login(const protocol::LoginCall& call, const protocol::HttpRequest& request) {
  CheckTitle(call.title);
  // A name that could not have been registered gets the same refusal as an unknown one, before the
  // database is touched.
  if (!IsPlainName(call.username, kMaxNameLength)) Refuse(ErrorCode::kUserNotFound, kUserNotFound);

  // Folding the case here makes "Anna" and "ANNA" count as attempts on one account.
  const LoginAttempt attempt(call.title + " " + NameKey(call.username), request.address);
  std::optional<Credentials> credentials;
  database.Write([&](Sql& sql) {
    credentials = FindCredentials(sql, call.title, call.username);
    // Both refusals come after this Write() has ended, so what Begin() stored stands for failed
    // logins too, and the slow password check holds up no other writer.
    attempt.Begin(sql, clock.UnixSeconds(), credentials.has_value());
  });
  if (!credentials) Refuse(ErrorCode::kUserNotFound, kUserNotFound);
  if (!hasher.Matches(credentials->passwordHash, call.password)) {
    Refuse(ErrorCode::kWrongPassword, "Invalid username or password");
  }

  protocol::Session session;
  database.Write([&](Sql& sql) {
    attempt.Succeed(sql, clock.UnixSeconds());
    session = OpenSession(sql, credentials->playerId);
  });
  return session;
}

// A session is over in the very second of `expires_at`, which agrees with the `<=` in
// OpenSession()'s clean-up.
Player Accounts::Authenticate(Sql& sql, const string& token) const {
  constexpr char kQuery[] = R"(SELECT id, title, display_name FROM sessions JOIN players ON id = player_id
                               WHERE token_hash = :1 AND expires_at > :2)";
  std::optional<Player> player =
      sql.First<Player, string, string, string>(kQuery, HashToken(token), clock.UnixSeconds());
  if (!player) Refuse(ErrorCode::kNotSignedIn, "You are not signed in");
  return std::move(*player);
}

void Accounts::CheckTitle(const string& title) const {
  if (std::ranges::count(settings.titles, title) == 0)
    Refuse(ErrorCode::kUnknownTitle, "This server has no such title");
}

string Accounts::NewPlayerId() const {
  string id;
  // Each group is padded to four digits, so the id has 16: a roll of 10 adds "000A".
  for (int group = 0; group < 4; ++group) id += fmt::format("{:04X}", dice(0x10000));
  return id;
}

protocol::Session Accounts::OpenSession(Sql& sql, const string& playerId) const {
  const std::int64_t now = clock.UnixSeconds();
  // Opening a session doubles as housekeeping for this player: stored answers more than a day old
  // and expired sessions go. Sessions still running are kept, so a player can be signed in several
  // times.
  PlayerStore(sql, {playerId}).ForgetAnswersBefore(now - kSecondsPerDay);
  sql.Run("DELETE FROM sessions WHERE player_id = :1 AND expires_at <= :2", playerId, now);

  // The plain token exists only in the returned session, as 64 hex digits for its 32 bytes; it
  // cannot be read back from the table later.
  protocol::Session session{playerId, protocol::RandomHex(kTokenBytes)};
  sql.Run("INSERT INTO sessions VALUES (:1, :2, :3)", HashToken(session.token), playerId,
          now + settings.sessionDays * kSecondsPerDay);
  return session;
}

}  // namespace windup::server
