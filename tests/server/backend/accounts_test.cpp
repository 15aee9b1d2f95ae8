/*
 * Checks the account side of the backend: sign-in, sessions, stored secrets, slowed guessing, user
 * data, the leaderboard and relay tickets. Most calls are made as ann, a player the fixture has
 * registered on the second title, and Verdict turns each answer into "OK" or the name of the
 * error. Time comes from a clock that the tests move by hand, so expiry and waiting can be checked
 * to the second. Some tests start another backend on the same settings to show which state is kept
 * in the database.
 */
#include <atomic>

#include "protocol/ticket.h"
#include "server/backend/backend_test.h"
#include "server/backend/calendar.h"
#include "server/backend/storage/sql.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountsTest : public BackendTest {
 protected:
  std::string LoginFrom(const std::string& address, const std::string& name, const std::string& password) {
    // The request is built and handled directly here because the sender's address has to be set,
    // which the usual calls leave no room for.
    HttpRequest request = MakeRequest(LoginCall{kTitles[1], name, password});
    request.address = address;
    return Verdict(ReadResponse<Session>(backend.Service().Handle(request)));
  }

  const std::string password = MemoryBackend::kPassword;
};

TEST_F(AccountsTest, AnAccountExistsOnItsOwnTitleOnly) {
  // Names are matched without regard to case, but the profile keeps the spelling used at
  // registration.
  const Session again = backend.Do({}, LoginCall{kTitles[1], "aNNie", password});
  EXPECT_EQ(again.playerId, ann.playerId);
  EXPECT_EQ(backend.Do(again, GetProfileCall{ann.playerId}).displayName, "Annie");

  EXPECT_EQ(std::get<BackendError>(backend.Try({}, LoginCall{kTitles[0], "Annie", password})).message,
            "User not found");
  EXPECT_EQ(Try(LoginCall{kTitles[1], "Annie", "secret-2"}), "WrongPassword");
  EXPECT_EQ(Try(LoginCall{"elsewhere", "Annie", password}), "UnknownTitle");

  // The same name may be taken once per title, and players of one title cannot see those of
  // another.
  const Session namesake = backend.Do({}, RegisterCall{kTitles[0], "Annie", "another", ""});
  EXPECT_EQ(backend.Do(namesake, GetProfileCall{namesake.playerId}).displayName, "");
  EXPECT_EQ(Try(GetProfileCall{namesake.playerId}), "UserNotFound");
}

TEST_F(AccountsTest, RegistrationChecksNameAndPassword) {
  const struct {
    std::string name, password, displayName, verdict;
  } cases[] = {
      {"Bobo", "123456", "Bobo", "OK"},
      {"ANNIE", password, "ANNIE", "NameTaken"},
      {"Bob", password, "Bob", "BadRequest"},
      {std::string(21, 'b'), password, "", "BadRequest"},
      {"x'; DROP TABLE--", password, "", "BadRequest"},
      {"Carla", "12345", "Carla", "BadRequest"},
      {"Carla", std::string(129, 'p'), "Carla", "BadRequest"},
      {"Carla", password, "Annie", "BadRequest"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Try(RegisterCall{kTitles[1], c.name, c.password, c.displayName}), c.verdict) << c.name;
  }
}

TEST_F(AccountsTest, ASessionHoldsOnEveryBackendUntilItExpires) {
  MemoryBackend second(clock, "{}", Settings());
  EXPECT_EQ(Verdict(second.Try(ann, GetInventoryCall{})), "OK");
  EXPECT_EQ(Verdict(second.Try({}, GetInventoryCall{})), "NotSignedIn");
  // The player's id without the matching token is worth nothing.
  EXPECT_EQ(Verdict(second.Try({ann.playerId, RandomHex(32)}, RunScriptCall{"AddBox"})), "NotSignedIn");

  // One second before the end the session still works. That use does not prolong it, since one
  // second later it is over.
  clock.Advance(Settings().sessionDays * server::kSecondsPerDay - 1);
  EXPECT_EQ(Try(GetInventoryCall{}), "OK");
  clock.Advance(1);
  EXPECT_EQ(Try(GetInventoryCall{}), "NotSignedIn");
}

TEST_F(AccountsTest, NeitherPasswordNorTokenIsStored) {
  server::Database(database.Location()).Read([&](server::Sql& sql) {
    const std::string hash = sql.First<std::string>("SELECT password_hash FROM players").value();
    EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
    EXPECT_THAT(hash, Not(HasSubstr(password)));
    EXPECT_THAT(sql.First<std::string>("SELECT body FROM answers").value(), Not(HasSubstr(ann.token)));
    // Presents the stored hash as if it were the token: reading the database must not be enough to
    // sign in.
    const Session stolen{ann.playerId, sql.First<std::string>("SELECT token_hash FROM sessions").value()};
    EXPECT_EQ(Verdict(backend.Try(stolen, GetInventoryCall{})), "NotSignedIn");
  });
}

TEST_F(AccountsTest, GuessingAtOneAccountIsSlowedEvenInParallelAndFromManyAddresses) {
  std::atomic<int> checked = 0;
  AllAtOnce(12, [&](int index) {
    checked += LoginFrom(fmt::format("10.0.0.{}", index), "Annie", "guess!") == "WrongPassword";
  });
  // Exactly 5 of the 12 guesses reach the password check, although they come at once and from
  // different addresses. After that even the right password has to wait.
  EXPECT_EQ(checked, 5);
  EXPECT_EQ(LoginFrom("10.0.1.1", "Annie", password), "TooSoon");

  clock.Advance(2);
  EXPECT_EQ(LoginFrom("10.0.1.1", "Annie", "guess!"), "WrongPassword");
  clock.Advance(2);
  // The wait grows with each failure: 2 seconds were enough before, now they are not, but 4 are.
  // The attempt refused in between does not start the wait anew.
  EXPECT_EQ(LoginFrom("10.0.1.1", "Annie", password), "TooSoon");
  clock.Advance(2);
  EXPECT_EQ(LoginFrom("10.0.1.1", "Annie", password), "OK");
  // A successful login clears the account's failures, so this guess is checked again instead of
  // being put off.
  EXPECT_EQ(LoginFrom("10.0.1.1", "Annie", "guess!"), "WrongPassword");
}

TEST_F(AccountsTest, OneAddressIsSlowedByItsFailuresOnly) {
  for (int index = 0; index < 30; ++index) {
    ASSERT_EQ(LoginFrom("10.0.0.1", "Annie", password), "OK");
    // A new name each time keeps the failures from adding up on one account. They add up on the
    // address, and the successful logins in between do not clear them.
    ASSERT_EQ(LoginFrom("10.0.0.1", fmt::format("name{}", index), password), "UserNotFound");
  }
  EXPECT_EQ(LoginFrom("10.0.0.1", "Annie", password), "TooSoon");
  EXPECT_EQ(LoginFrom("10.0.0.2", "Annie", password), "OK");
}

TEST_F(AccountsTest, PasswordsAreHashedInTurnAndALongQueueIsToldThatTheServerIsBusy) {
  const TestDatabase own;  // the fixture's backend draws the same player ids
  server::BackendSettings settings = Settings();
  settings.database = own.Location();
  settings.hashCost = {1, 32 * 1024};  // slow enough that all arrive while the first is hashed
  settings.concurrentHashes = 1;
  MemoryBackend costly(clock, "{}", settings);
  // Sized beforehand so that each parallel task writes to its own element and needs no lock.
  std::vector<std::string> verdicts(40);
  AllAtOnce(40, [&](int index) {
    const std::string name = fmt::format("name{}", index);
    verdicts[index] = Verdict(costly.Try({}, RegisterCall{kTitles[1], name, password, name}));
  });
  // How many are turned away depends on timing, so the test asks for at least one, and for no
  // verdict besides these two.
  EXPECT_GT(std::ranges::count(verdicts, "Busy"), 0);
  EXPECT_EQ(std::ranges::count(verdicts, "Busy") + std::ranges::count(verdicts, "OK"), 40);
}

TEST_F(AccountsTest, UserDataIsMergedPrivateAndBounded) {
  backend.Do(ann, SetUserDataCall{{{"ban", "5"}, {"note", ""}}});
  backend.Do(ann, SetUserDataCall{{{"ban", "11"}, {"quote", "'); --:1"}}});

  TextMap many;
  for (int index = 0; index < 30; ++index) many[fmt::format("key{}", index)] = "x";
  EXPECT_EQ(Try(SetUserDataCall{many}), "TooLarge");
  // A call is stored whole or not at all: the overlong value also keeps "ban" from becoming 0, as
  // the read below shows.
  EXPECT_EQ(Try(SetUserDataCall{{{"ban", "0"}, {"long", std::string(257, 'x')}}}), "BadRequest");

  EXPECT_EQ(backend.Do(ann, GetUserDataCall{ann.playerId}),
            (TextMap{{"ban", "11"}, {"note", ""}, {"quote", "'); --:1"}}));
  EXPECT_EQ(Verdict(backend.Try(backend.AddPlayer("Bobby"), GetUserDataCall{ann.playerId})), "Forbidden");
}

TEST_F(AccountsTest, TheLeaderboardRanksThePlayersOfOneTitle) {
  EXPECT_TRUE(backend.Do(ann, GetStatisticCall{kScoreStatistic}).empty());
  backend.SetScore(ann, 200);
  backend.SetScore(backend.AddPlayer("Bobby"), 900);
  backend.SetScore(backend.AddPlayer("Carla"), 30);
  backend.SetScore(backend.AddPlayer("Derek"), 10);
  // With 500 points this player would stand between Bobby and Annie if the titles were ranked
  // together.
  backend.SetScore(backend.Do({}, RegisterCall{kTitles[0], "Stranger", password, "Stranger"}), 500);

  using testing::FieldsAre;
  // Positions count from 0, so starting at 1 leaves out Bobby with 900, and a length of 2 ends
  // before Derek.
  EXPECT_THAT(backend.Do(ann, GetLeaderboardCall{kScoreStatistic, 1, 2}),
              testing::ElementsAre(FieldsAre(1, "Annie", 200), FieldsAre(2, "Carla", 30)));
  EXPECT_EQ(Try(GetLeaderboardCall{kScoreStatistic, 0, -1}), "BadRequest");
}

TEST_F(AccountsTest, ATicketNamesThePlayerToTheRegionsRelayForAShortWhile) {
  server::BackendSettings settings = Settings();
  settings.regionRelays["jp"] = {"tokyo.example", 9000};
  MemoryBackend regional(clock, "{}", settings);
  // A region without a relay of its own gets the general one.
  EXPECT_EQ(regional.Do(ann, GetRelayAccessCall{"eu"}).port, MemoryBackend::kRelayPort);
  const RelayAccess access = regional.Do(ann, GetRelayAccessCall{"jp"});
  EXPECT_EQ(access.host, "tokyo.example");

  const std::int64_t now = clock.UnixSeconds();
  EXPECT_THAT(VerifyTicket(settings.ticketKey, access.ticket, now).value(),
              testing::FieldsAre(ann.playerId, "Annie", now + kTicketLifetime));
  // The ticket has already lapsed at the very second of its expiry.
  EXPECT_FALSE(VerifyTicket(settings.ticketKey, access.ticket, now + kTicketLifetime));
  EXPECT_FALSE(VerifyTicket(TicketKey::Generate(), access.ticket, now));
  std::string forged = access.ticket;
  // The replacement has the same length, so the layout stays intact and it is the altered name
  // that makes the ticket invalid.
  EXPECT_FALSE(VerifyTicket(settings.ticketKey, forged.replace(forged.find("Annie"), 5, "Admin"), now));
}

TEST_F(AccountsTest, ADatabaseOfANewerVersionIsLeftAlone) {
  // Records a migration number beyond those the backend knows, so it must refuse to start on this
  // database.
  server::Database(database.Location()).Write([](server::Sql& sql) { sql.Run("INSERT INTO migrations VALUES (999)"); });
  EXPECT_THROW(MemoryBackend(clock, "{}", Settings()), server::DatabaseError);
}

}  // namespace
}  // namespace windup::test
