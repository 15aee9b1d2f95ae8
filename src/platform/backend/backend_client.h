#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/http_transport.h"
#include "platform/world/system.h"
#include "protocol/backend/backend_error.h"
#include "protocol/backend/records.h"
#include "protocol/clock.h"

namespace windup {

// The account backend as the game sees it:
//
//   Current<BackendClient>().GetInventory(this, [this](const protocol::Inventory& inventory) { ... },
//                                         [](const protocol::BackendError& error) { Log::Info("{}", error.Report());
//                                         });
//
// Every call returns at once. Calls reach the backend and are answered in the order in which they were made, at the
// start of a later frame, through exactly one of their two callbacks. Either may be empty, and both are dropped if the
// owner is gone by then.
class BackendClient : public System {
 public:
  using Owner = const Referable*;
  template <class Result>
  using OnSuccess = std::function<void(const Result&)>;
  using OnError = std::function<void(const protocol::BackendError&)>;

  static constexpr double kTimeout = 8;  // seconds that one call may be out

  BackendClient(std::unique_ptr<HttpTransport> transport, const Clock& clock);

  // Succeeds if the backend answers at all.
  void Probe(Owner owner, OnSuccess<protocol::Done> onSuccess, OnError onError);

  // The title on which `Login` and `Register` act; at first entry 0 of `protocol::kTitles`.
  void SetTitle(std::string id) { title = std::move(id); }
  const std::string& Title() const { return title; }

  // Both sign the client in, which all the calls below need. They succeed with the player id.
  void Login(Owner owner, std::string username, std::string password, OnSuccess<std::string> onSuccess,
             OnError onError);
  void Register(Owner owner, std::string username, std::string password, std::string displayName,
                OnSuccess<std::string> onSuccess, OnError onError);
  bool IsSignedIn() const { return !token.empty(); }

  void GetProfile(Owner owner, std::string playerId, OnSuccess<protocol::Profile> onSuccess, OnError onError);
  void GetTitleData(Owner owner, OnSuccess<protocol::TextMap> onSuccess, OnError onError);
  void GetServerTime(Owner owner, OnSuccess<protocol::ServerTime> onSuccess, OnError onError);
  void GetRelayAccess(Owner owner, std::string region, OnSuccess<protocol::RelayAccess> onSuccess, OnError onError);

  void GetUserData(Owner owner, std::string playerId, OnSuccess<protocol::TextMap> onSuccess, OnError onError);
  // Keys that `data` does not name stay as they are.
  void SetUserData(Owner owner, protocol::TextMap data, OnSuccess<protocol::Done> onSuccess, OnError onError);

  // The list is empty while the player has no value.
  void GetStatistic(Owner owner, std::string name, OnSuccess<std::vector<protocol::Statistic>> onSuccess,
                    OnError onError);
  void GetLeaderboard(Owner owner, std::string name, int start, int count,
                      OnSuccess<std::vector<protocol::LeaderboardEntry>> onSuccess, OnError onError);

  void GetCatalog(Owner owner, OnSuccess<std::vector<protocol::CatalogItem>> onSuccess, OnError onError);
  void GetInventory(Owner owner, OnSuccess<protocol::Inventory> onSuccess, OnError onError);
  void Purchase(Owner owner, std::string itemId, int price, std::string currency,
                OnSuccess<protocol::Balance> onSuccess, OnError onError);

  // `inputValue` is for "AddDailyReward" and "AddCoinEndGame". A script that refuses or fails ends in `onError`; only
  // "Unboxing" can succeed without granting anything, and then says "false".
  void RunScript(Owner owner, std::string name, std::optional<int> inputValue,
                 OnSuccess<protocol::ScriptResult> onSuccess, OnError onError);

  // Refused unless the operator allows clients to do these.
  void GrantCurrency(Owner owner, int amount, std::string currency, OnSuccess<protocol::Balance> onSuccess,
                     OnError onError);
  void SetStatistic(Owner owner, std::string name, int value, OnSuccess<protocol::Done> onSuccess, OnError onError);

  bool IsIdle() const { return calls.empty(); }

  void Service() override;
  void Send() override;

 private:
  struct PendingCall {
    protocol::HttpRequest request;
    std::function<void(const protocol::HttpResponse&)> finish;
    int attempts = 0;
    double deadline = 0;
  };

  // `prepare` sees a result first, whether or not the owner still lives.
  template <class Result>
  void Enqueue(protocol::HttpRequest request, Owner owner, OnSuccess<Result> onSuccess, OnError onError,
               std::function<void(Result&)> prepare = {});
  template <class Call>
  void SignIn(const Call& call, Owner owner, OnSuccess<std::string> onSuccess, OnError onError);
  std::optional<protocol::HttpResponse> Advance(PendingCall& call);
  void Attempt(PendingCall& call);

  std::unique_ptr<HttpTransport> transport;
  const Clock& clock;
  std::string title = protocol::kTitles[0];
  std::string token;
  std::deque<PendingCall> calls;  // only the first is out
};

}  // namespace windup
