/*
 * Turns an HTTP request into an answer: Handle calls Route, which picks a method by path, and that
 * method decodes the body, does the work and encodes the result. Queries go through Read and
 * changes through Change, each inside a single database call that also authenticates the player.
 * Anything that goes wrong on the way is thrown and becomes an error response in Handle alone.
 */
#include "server/backend/backend_service.h"

#include <spdlog/spdlog.h>

#include <map>

#include "protocol/backend/codec.h"
#include "server/backend/player_calls.h"
#include "server/backend/refusal.h"
#include "server/backend/text_rules.h"

namespace windup::server {
namespace {

using namespace protocol;

template <typename Call>
Call ReadCall(const HttpRequest& request) {
  std::optional<Call> call = Decode<Call>(request.body);
  if (!call) Refuse(ErrorCode::kBadRequest, "The request is malformed");
  return std::move(*call);
}

void CheckRequestId(const HttpRequest& request) {
  if (!IsPlainName(request.requestId)) Refuse(ErrorCode::kBadRequest, "A change needs a request id");
}

}  // namespace

// The members are built in the order of their declaration, and the later ones use the earlier.
// `this->` matters: the parameters of the same name have been moved from by then.
BackendService::BackendService(BackendSettings settings, GameData data, const Clock& clock, Dice dice)
    : settings(std::move(settings)),
      data(std::move(data)),
      clock(clock),
      dice(std::move(dice)),
      database(this->settings.database),
      accounts(database, this->settings, clock, this->dice) {}

HttpResponse BackendService::Handle(const HttpRequest& request) {
  try {
    return {kHttpOk, Route(request)};
  } catch (const BackendError& refusal) {
    return ErrorResponse(refusal);
  } catch (const std::exception& fault) {
    // The details go to the log only; the caller gets a general message.
    spdlog::error("{} failed: {}", request.path, fault.what());
    return ErrorResponse({ErrorCode::kServerFault, "The server ran into a problem"});
  }
}

std::string BackendService::Route(const HttpRequest& request) {
  using Self = BackendService;
  // Built once, on the first call, and only read after that, so threads can share it without a
  // lock.
  static const std::map<std::string, std::string (Self::*)(const HttpRequest&)> kRoutes = {
      {RegisterCall::kPath, &Self::Register},
      {LoginCall::kPath, &Self::Login},
      {GetProfileCall::kPath, &Self::Read<GetProfileCall>},
      {GetTitleDataCall::kPath, &Self::Read<GetTitleDataCall>},
      {GetCatalogCall::kPath, &Self::Read<GetCatalogCall>},
      {GetInventoryCall::kPath, &Self::Read<GetInventoryCall>},
      {GetUserDataCall::kPath, &Self::Read<GetUserDataCall>},
      {GetStatisticCall::kPath, &Self::Read<GetStatisticCall>},
      {GetLeaderboardCall::kPath, &Self::Read<GetLeaderboardCall>},
      {GetServerTimeCall::kPath, &Self::Read<GetServerTimeCall>},
      {GetRelayAccessCall::kPath, &Self::Read<GetRelayAccessCall>},
      {SetUserDataCall::kPath, &Self::Change<SetUserDataCall>},
      {SetStatisticCall::kPath, &Self::Change<SetStatisticCall>},
      {PurchaseCall::kPath, &Self::Change<PurchaseCall>},
      {GrantCurrencyCall::kPath, &Self::Change<GrantCurrencyCall>},
      {RunScriptCall::kPath, &Self::Change<RunScriptCall>},
  };
  if (request.method == "GET" && request.path == kHealthPath) return R"({"status":"ok"})";
  const auto route = kRoutes.find(request.path);
  if (request.method != "POST" || route == kRoutes.end()) Refuse(ErrorCode::kUnknownCall, "There is no such call");
  // Checked before any handler runs, so an oversized body is never decoded.
  if (request.body.size() > kMaxRequestBody) Refuse(ErrorCode::kTooLarge, "The request is too large");
  return (this->*route->second)(request);
}

std::string BackendService::Register(const HttpRequest& request) {
  CheckRequestId(request);
  return Encode(accounts.Register(ReadCall<RegisterCall>(request), request));
}

std::string BackendService::Login(const HttpRequest& request) {
  return Encode(accounts.Login(ReadCall<LoginCall>(request), request));
}

template <typename Call>
std::string BackendService::Read(const HttpRequest& request) {
  // Decoding comes first, so a malformed request never reaches the database.
  const Call call = ReadCall<Call>(request);
  typename Call::Result result;
  database.Read([&](Sql& sql) {
    PlayerStore player(sql, accounts.Authenticate(sql, request.token));
    result = Serve({player, data, settings, dice, clock.UnixSeconds()}, call);
  });
  return Encode(result);
}

// One transaction locks the player, recognises a repeat, checks, writes and keeps the answer.
template <typename Call>
std::string BackendService::Change(const HttpRequest& request) {
  const Call call = ReadCall<Call>(request);
  CheckRequestId(request);
  std::string answer;
  database.Write([&](Sql& sql) {
    PlayerStore player(sql, accounts.Authenticate(sql, request.token));
    // The lock must come before the search for an earlier answer. Of two copies of a request that
    // arrive together, the second then waits and finds the answer of the first instead of doing
    // the work again.
    player.Lock();
    if (const std::optional<StoredAnswer> earlier = player.AnswerTo(request.requestId)) {
      // An id that was used to set user data cannot be used again for a purchase, which would
      // otherwise get the wrong kind of answer.
      if (earlier->path != request.path) Refuse(ErrorCode::kBadRequest, "The request id belongs to another call");
      // The repeat gets the stored text and nothing is served again, so a client that lost the
      // reply to a purchase can ask again without paying twice.
      answer = earlier->body;
      return;
    }
    const std::int64_t now = clock.UnixSeconds();
    answer = Encode(Serve({player, data, settings, dice, now}, call));
    // Stored in the same transaction as the change itself, so neither is kept without the other.
    // If Serve throws, this is not reached and the id remains free for another try.
    player.StoreAnswer(request.requestId, {request.path, answer}, now);
  });
  return answer;
}

}  // namespace windup::server
