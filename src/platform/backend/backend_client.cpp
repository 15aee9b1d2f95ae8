/*
 * Queues calls to the backend and keeps one of them at a time out on the transport. Each call
 * becomes a request, appended with a closure that later decodes its response and picks the success
 * or the error callback. `Send` puts out the head of the queue if it is new. `Service` polls for
 * its response, resends or times it out, and runs the closure before it turns to the next call. A
 * sign-in stores the session token that later requests carry.
 */
#include "platform/backend/backend_client.h"

#include "platform/world/log.h"
#include "platform/world/signal.h"
#include "protocol/backend/codec.h"
#include "protocol/secrets.h"

namespace windup {

using namespace protocol;
using std::string;

namespace {

// A call whose connection broke is sent once more. Its request id keeps a change from being applied twice.
constexpr int kMaxAttempts = 2;
constexpr std::size_t kRequestIdBytes = 16;

}  // namespace

BackendClient::BackendClient(std::unique_ptr<HttpTransport> transport, const Clock& clock)
    : transport(std::move(transport)), clock(clock) {}

void BackendClient::Service() {
  // Calls that these callbacks make wait for the next frame.
  for (std::size_t due = calls.size(); due > 0; --due) {
    const std::optional<HttpResponse> response = Advance(calls.front());
    // The head is still out. Stopping here leaves the calls behind it unsent and keeps the answers
    // in order.
    if (!response) return;
    // Taken off the queue before `finish` runs, so a callback that asks `IsIdle` no longer finds
    // this call there.
    const PendingCall call = std::move(calls.front());
    calls.pop_front();
    call.finish(*response);
  }
}

void BackendClient::Send() {
  // A head that is already out must not be sent again here, as the transport would abandon the
  // request in flight.
  if (!calls.empty() && calls.front().attempts == 0) Attempt(calls.front());
}

// Returns the response that ends the call, or nothing while it is out. If the call before it ended
// in the same `Service`, this one is sent here and polled at once.
std::optional<HttpResponse> BackendClient::Advance(PendingCall& call) {
  if (call.attempts == 0) Attempt(call);
  std::optional<HttpResponse> response = transport->Poll();
  if (!response) {
    if (clock.Seconds() < call.deadline) return std::nullopt;
    // The request stays out on the transport. The next call is sent before it is polled, which
    // drops this one, so a late answer cannot pass for the next call's.
    return ErrorResponse({ErrorCode::kTimeout, "The server did not answer in time"});
  }
  if (response->status != HttpTransport::kNoConnection) return response;
  if (call.attempts < kMaxAttempts) {
    Attempt(call);
    return std::nullopt;
  }
  Log::Info("No connection to the backend: {}", response->body);
  return ErrorResponse({ErrorCode::kNoConnection, "The server cannot be reached"});
}

void BackendClient::Attempt(PendingCall& call) {
  // Only the first attempt sets these. Reading the token now rather than in `Enqueue` lets a call
  // queued behind a login use the new session. A resend keeps the id and the deadline: a call
  // first sent at 10 s is due at 18 s, even if it is resent at 15 s.
  if (call.attempts++ == 0) {
    call.request.token = token;
    call.request.requestId = RandomHex(kRequestIdBytes);
    call.deadline = clock.Seconds() + kTimeout;
  }
  transport->Send(call.request);
}

template <class Result>
void BackendClient::Enqueue(HttpRequest request, Owner owner, OnSuccess<Result> onSuccess, OnError onError,
                            std::function<void(Result&)> prepare) {
  const Callback<const Result&> succeed(owner, std::move(onSuccess));
  const Callback<const BackendError&> fail(owner, std::move(onError));
  const auto finish = [=](const HttpResponse& response) {
    Outcome<Result> outcome = ReadResponse<Result>(response);
    Result* result = std::get_if<Result>(&outcome);
    if (!result) return fail(std::get<BackendError>(outcome));
    if (prepare) prepare(*result);
    succeed(*result);
  };
  // `attempts` starts at 0, which marks the call as not yet sent.
  calls.push_back({std::move(request), finish});
}

template <class Call>
void BackendClient::SignIn(const Call& call, Owner owner, OnSuccess<string> onSuccess, OnError onError) {
  // This wrapper is never empty itself, so an empty `onSuccess` has to be caught here: calling an
  // empty `std::function` throws.
  const auto tellPlayerId = [onSuccess](const Session& session) {
    if (onSuccess) onSuccess(session.playerId);
  };
  // The token is stored before `onSuccess` runs, and even if the owner is gone. A failed sign-in
  // leaves the earlier token in place.
  Enqueue<Session>(MakeRequest(call), owner, tellPlayerId, onError,
                   [this](Session& session) { token = session.token; });
}

void BackendClient::Probe(Owner owner, OnSuccess<Done> onSuccess, OnError onError) {
  Enqueue({"GET", kHealthPath}, owner, onSuccess, onError);
}

void BackendClient::Login(Owner owner, string username, string password, OnSuccess<string> onSuccess, OnError onError) {
  SignIn(LoginCall{title, username, password}, owner, onSuccess, onError);
}

void BackendClient::Register(Owner owner, string username, string password, string displayName,
                             OnSuccess<string> onSuccess, OnError onError) {
  SignIn(RegisterCall{title, username, password, displayName}, owner, onSuccess, onError);
}

void BackendClient::GetProfile(Owner owner, string playerId, OnSuccess<Profile> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetProfileCall{playerId}), owner, onSuccess, onError);
}

void BackendClient::GetTitleData(Owner owner, OnSuccess<TextMap> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetTitleDataCall{}), owner, onSuccess, onError);
}

void BackendClient::GetServerTime(Owner owner, OnSuccess<ServerTime> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetServerTimeCall{}), owner, onSuccess, onError);
}

void BackendClient::GetRelayAccess(Owner owner, string region, OnSuccess<RelayAccess> onSuccess, OnError onError) {
  Enqueue<RelayAccess>(MakeRequest(GetRelayAccessCall{region}), owner, onSuccess, onError, [this](RelayAccess& access) {
    // An empty host means the backend's own. It is filled in here because `onSuccess` gets the
    // result as const.
    if (access.host.empty()) access.host = transport->Host();
  });
}

void BackendClient::GetUserData(Owner owner, string playerId, OnSuccess<TextMap> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetUserDataCall{playerId}), owner, onSuccess, onError);
}

void BackendClient::SetUserData(Owner owner, TextMap data, OnSuccess<Done> onSuccess, OnError onError) {
  Enqueue(MakeRequest(SetUserDataCall{data}), owner, onSuccess, onError);
}

void BackendClient::GetStatistic(Owner owner, string name, OnSuccess<std::vector<Statistic>> onSuccess,
                                 OnError onError) {
  Enqueue(MakeRequest(GetStatisticCall{name}), owner, onSuccess, onError);
}

void BackendClient::GetLeaderboard(Owner owner, string name, int start, int count,
                                   OnSuccess<std::vector<LeaderboardEntry>> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetLeaderboardCall{name, start, count}), owner, onSuccess, onError);
}

void BackendClient::GetCatalog(Owner owner, OnSuccess<std::vector<CatalogItem>> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetCatalogCall{}), owner, onSuccess, onError);
}

void BackendClient::GetInventory(Owner owner, OnSuccess<Inventory> onSuccess, OnError onError) {
  Enqueue(MakeRequest(GetInventoryCall{}), owner, onSuccess, onError);
}

void BackendClient::Purchase(Owner owner, string itemId, int price, string currency, OnSuccess<Balance> onSuccess,
                             OnError onError) {
  // `PurchaseCall` takes the currency before the price, unlike this method.
  Enqueue(MakeRequest(PurchaseCall{itemId, currency, price}), owner, onSuccess, onError);
}

void BackendClient::RunScript(Owner owner, string name, std::optional<int> inputValue,
                              OnSuccess<ScriptResult> onSuccess, OnError onError) {
  Enqueue(MakeRequest(RunScriptCall::Of(name, inputValue)), owner, onSuccess, onError);
}

void BackendClient::GrantCurrency(Owner owner, int amount, string currency, OnSuccess<Balance> onSuccess,
                                  OnError onError) {
  Enqueue(MakeRequest(GrantCurrencyCall{currency, amount}), owner, onSuccess, onError);
}

void BackendClient::SetStatistic(Owner owner, string name, int value, OnSuccess<Done> onSuccess, OnError onError) {
  Enqueue(MakeRequest(SetStatisticCall{name, value}), owner, onSuccess, onError);
}

}  // namespace windup
