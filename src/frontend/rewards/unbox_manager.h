#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"
#include "platform/world/engine.h"
#include "protocol/backend/records.h"

namespace windup {

// Opening crates on the home screen: the checks and the question, the server's opening, and the timed show of the
// prize. A watchdog brings the home screen back when no prize comes.
class UnboxManager : public Component {
 public:
  static inline Instance<UnboxManager> instan;
  static constexpr float kWatchdogTime = 5;  // seconds

  void OnCreate() override { instan = this; }

  // The crate button.
  void SelectUnbox();
  void UnBoxing();
  // The server names the prize.
  void ReciverUnbox(const std::string& rewardID);
  // The collect button.
  void GetUnbox();
  // The open-another button.
  void ContinueUnbox();

  Ref<Object> UnBoxPanel;  // the result, with its two buttons
  Ref<Object> UnboxBgr;    // the crate's backdrop
  Ref<Object> Box;         // the crate
  Ref<Object> lid;         // of the crate; it opens about x
  Ref<Object> helmetUnboxPos;
  Ref<Object> miscUnboxPes;
  Ref<Object> medalUnboxPes;
  Ref<Text> txtUnboxedItemInfor;
  Ref<Image> imgUnboxedItem;  // the prize's picture, beside its name
  Ref<Image> prizeCard;       // the picture again, large over the crate, for a prize that has no place there
  Sprite noPicture;
  std::array<Sound, 3> openCrateSounds;  // the crate is shown, it opens, the result

 private:
  Routine UnBoxingEffect(const protocol::CatalogItem* item);
  Routine WaitUnBoxFalse();
  Routine OpenLid();
  void ShowItemUnboxed(const protocol::CatalogItem* item);
  void ShowPrizeCard(const Sprite& picture);
  void ClearPrize();

  bool reciverUnbox = false;  // a show has begun, or the watchdog has given up
  Ref<Object> itemUnboxed;
  RoutineHandle watchdog;
};

}  // namespace windup
