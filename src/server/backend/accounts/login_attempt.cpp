/*
 * Keeps a count of failures and the time of the last one for each source, and refuses an attempt
 * that comes before its wait is over. Begin books every attempt it lets through as a failure, and
 * Succeed takes that back after a good login.
 */
#include "server/backend/accounts/login_attempt.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/backend/refusal.h"
#include "server/backend/storage/sql.h"

namespace windup::server {
namespace {

constexpr int kFreeFailuresPerAccount = 5;
constexpr int kFreeFailuresPerAddress = 30;
constexpr int kMaxDoublings = 8;                   // of a wait of 2 s
constexpr std::int64_t kForgottenAfter = 15 * 60;  // seconds

void CountFailure(Sql& sql, const std::string& source, int freeFailures, std::int64_t now) {
  // The write locks the row, whether it is new or not.
  sql.Run("INSERT INTO login_failures VALUES (:1, 0, 0) ON CONFLICT (source) DO UPDATE SET source = excluded.source",
          source);
  auto [failures, lastAt] =
      sql.Rows<int, std::int64_t>("SELECT failures, last_at FROM login_failures WHERE source = :1", source).at(0);
  // After more than 15 minutes without a counted attempt the source starts again from 0.
  if (now - lastAt > kForgottenAfter) failures = 0;
  if (failures >= freeFailures) {
    // For an account the 6th attempt must come 2 s after the 5th, the 7th 4 s after the 6th, and
    // so on up to 2 << 8 = 512 s.
    const std::int64_t wait = lastAt + (2 << std::min(failures - freeFailures, kMaxDoublings)) - now;
    if (wait > 0) Refuse(ErrorCode::kTooSoon, fmt::format("Too many failed logins. Try again in {} s", wait));
  }
  sql.Run("UPDATE login_failures SET failures = :1, last_at = :2 WHERE source = :3", failures + 1, now, source);
}

}  // namespace

void LoginAttempt::Begin(Sql& sql, std::int64_t now, bool accountExists) const {
  if (accountExists) CountFailure(sql, accountSource, kFreeFailuresPerAccount, now);
  CountFailure(sql, addressSource, kFreeFailuresPerAddress, now);
}

void LoginAttempt::Succeed(Sql& sql, std::int64_t now) const {
  sql.Run("DELETE FROM login_failures WHERE source = :1", accountSource);
  // The address loses only the one count that Begin added, so a login to one account does not wipe
  // out failures on others.
  sql.Run("UPDATE login_failures SET failures = failures - 1 WHERE source = :1 AND failures > 0", addressSource);
  // Rows that another transaction has locked are passed over, since waiting for them while holding
  // locks of one's own could end in a deadlock.
  sql.Run(sql.IsPostgres() ? R"(DELETE FROM login_failures WHERE source IN (
                                  SELECT source FROM login_failures WHERE last_at < :1 FOR UPDATE SKIP LOCKED))"
                           : "DELETE FROM login_failures WHERE last_at < :1",
          now - kForgottenAfter);
}

}  // namespace windup::server
