/*
 * Reports go through a queue: `Later` stores them and `Service` runs them, so no caller gets an
 * answer from within its own call. `Start` has to succeed before a card can appear, and may first
 * wait for the privacy dialog. That dialog and both cards share the one slot `shown`, which `Open`
 * fills and `Close` empties.
 */
#include "platform/ads/adverts.h"

#include "platform/ads/ad_card.h"
#include "platform/storage/preferences.h"
#include "platform/world/runtime.h"

namespace windup {

void Adverts::Start(Callback<bool, const AdError&> onStarted) {
  if (!looks.interstitial || !looks.rewarded) return Later([onStarted] { onStarted(false, {"there are no adverts"}); });

  const auto finish = [this, onStarted] {
    started = true;
    onStarted(true, {});
  };
  const bool mustAsk = config.privacyDialog && looks.privacyDialog && !Current<Preferences>().Has(kPrivacyAnswered);
  if (!mustAsk) return Later(finish);

  Object& dialog = shown ? *shown : Open(looks.privacyDialog);
  dialog.Require("Accept").Get<Button>()->onClick.Connect(this, [this, finish] {
    Current<Preferences>().SetInt(kPrivacyAnswered, 1);
    Close();
    Later(finish);
  });
}

void Adverts::ShowInterstitial() {
  if (AdCard* card = ShowCard(looks.interstitial, interstitial)) card->CountDown(AdCard::kInterstitialSeconds, false);
}

// The payout hangs on the countdown, not on closing. A card closed at 4 of its 10 seconds reports
// `onClosed` alone; one watched to its end queues `onPaidOut` first.
void Adverts::ShowRewarded() {
  AdCard* card = ShowCard(looks.rewarded, rewarded);
  if (!card) return;
  card->CountDown(AdCard::kRewardedSeconds, true);
  card->onWatched.Connect(this, [this] { Later([this] { onPaidOut.Emit(); }); });
}

AdCard* Adverts::ShowCard(const Template& look, Events& events) {
  if (!started || shown) {
    const AdError error{started ? "another advert is showing" : "the service has not started"};
    Later([&events, error] { events.onFailed.Emit(error); });
    return nullptr;
  }
  AdCard* card = Open(look).GetInChildren<AdCard>();
  card->closeButton->onClick.Connect(this, [this, &events] {
    Close();
    Later([&events] { events.onClosed.Emit(); });
  });
  Later([&events] { events.onOpened.Emit(); });
  return card;
}

Object& Adverts::Open(const Template& look) {
  shown = Instantiate(look);
  shown->SurviveSceneLoads();
  return *shown;
}

void Adverts::Close() {
  if (!shown) return;
  shown->SetActive(false);
  // The slot is emptied before `Destroy` is called.
  Destroy(*std::exchange(shown, nullptr));
}

void Adverts::Service() {
  // The queue is swapped for an empty one first, so a report may queue another without disturbing
  // this loop. The new one waits for the next call.
  for (const std::function<void()>& report : std::exchange(reports, {})) report();
}

}  // namespace windup
