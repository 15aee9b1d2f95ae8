/*
 * Stores the download size and the fraction, and redraws the slider and the label together after
 * each change.
 */
#include "core/startup/progress_bar.h"

#include <fmt/format.h>

namespace windup {

void ProgressBar::SetTotalDownloadSizeInMB(int size) {
  totalDownloadSizeInMB = size;
  UpdatePercentDisplay();
}

void ProgressBar::SetPercentComplete(float fraction) {
  percentComplete = fraction;
  UpdatePercentDisplay();
}

void ProgressBar::UpdatePercentDisplay() {
  slider->SetValue(percentComplete);
  // With 0.256 and a size of 40 the label reads "25.6% - 40MB"; with a size of 0 it stops after
  // the percentage.
  percentLabel->text = fmt::format("{:.1f}%", percentComplete * 100);
  if (totalDownloadSizeInMB != 0) percentLabel->text += fmt::format(" - {}MB", totalDownloadSizeInMB);
}

}  // namespace windup
