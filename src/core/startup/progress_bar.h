/*
 * A progress display that is drawn from two stored values, once at the start and again whenever
 * either is set.
 */
#pragma once

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/component.h"

namespace windup {

class ProgressBar : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> percentLabel;

  void OnStart() override { UpdatePercentDisplay(); }

  int TotalDownloadSizeInMB() const { return totalDownloadSizeInMB; }
  void SetTotalDownloadSizeInMB(int size);
  // 0 to 1.
  float PercentComplete() const { return percentComplete; }
  // The fraction is stored as given, without clamping, so callers have to keep it in range.
  void SetPercentComplete(float fraction);

 private:
  void UpdatePercentDisplay();

  // 0 leaves the size out of the label.
  int totalDownloadSizeInMB = 0;
  float percentComplete = 0;
};

}  // namespace windup
