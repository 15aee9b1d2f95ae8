#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/world/signal.h"
#include "platform/world/system.h"
#include "platform/world/template.h"

namespace windup {

class AdCard;

struct AdError {
  std::string text;  // empty if all went well
};

// The advert service. This one asks nobody: it shows the game's own cards, one at a time, over everything else and
// across scene loads. Every callback comes at the start of a later frame.
class Adverts : public System {
 public:
  // The preference that remembers that the privacy dialog was answered.
  static constexpr std::string_view kPrivacyAnswered = "AdsPrivacyAnswered";

  struct Config {
    bool privacyDialog = false;  // shown once on a device, before the start is reported
  };

  // Without the cards the start fails.
  struct Looks {
    Template interstitial;  // both have an `AdCard`
    Template rewarded;
    Template privacyDialog;  // has a `Button` named "Accept"
  };

  struct Events {
    Signal<> onOpened;
    Signal<> onClosed;
    Signal<const AdError&> onFailed;
  };

  void Configure(Config newConfig) { config = newConfig; }
  void Start(Callback<bool, const AdError&> onStarted);
  void ShowInterstitial();
  void ShowRewarded();
  bool IsShowing() const { return static_cast<bool>(shown); }

  void Service() override;

  Looks looks;
  Events interstitial;
  Events rewarded;
  Signal<> onPaidOut;  // a rewarded card has been watched to its end

 private:
  // Null, with a failure reported, if it cannot be shown now.
  AdCard* ShowCard(const Template& look, Events& events);
  Object& Open(const Template& look);
  void Close();
  void Later(std::function<void()> report) { reports.push_back(std::move(report)); }

  Config config;
  bool started = false;
  Ref<Object> shown;
  std::vector<std::function<void()>> reports;
};

}  // namespace windup
