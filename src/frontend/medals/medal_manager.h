#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The screen after a match: a bar moves from the old score to the new one, and at most one new rank is celebrated.
class MedalManager : public Component {
 public:
  void OnStart() override;

  void GoHome();
  void TurnOfNewMedalPanel();

  Ref<Image> currentMedal;
  Ref<Image> nextMedal;
  Ref<Image> newMedal;
  Ref<Text> txtCurrentMedal;
  Ref<Text> txtNextMedal;
  Ref<Text> txtNewMedal;
  Ref<Slider> proccess;  // 0 to 1 within the current rank
  Ref<Text> txtScore;
  Ref<Text> txtGain;
  float step = 1.5f;  // seconds in which the bar would reach the new score
  Ref<Object> newMedalPanel;
  Ref<Object> goHomeBtn;
  Ref<Object> loadingPanel;
  Ref<AudioSource> audioSource;
  Sound loadProcessClip;
  Sound rankUpClip;

 private:
  void ShowMedal();
  Routine Effect();
  Routine MoveBar(float speed);
  void SetBar(float fraction);

  int currMedalIndex = 0;
  int rankStart = 0;  // the current rank's thresholds
  int rankEnd = 0;
  float newProcess = 0;  // where the new score lies on the bar; past 1 after a rank-up
};

}  // namespace windup
