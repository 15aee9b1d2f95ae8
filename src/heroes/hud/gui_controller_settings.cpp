/*
 * Loads, shows and saves the player's settings, and opens the editor of the control layout.
 * OnCreate puts defaults in storage and takes the working values from there. While the panel is
 * open, changes live only in the sliders and in `curr`; _SetGraphic is what stores and applies
 * them.
 */
#include <array>

#include "core/match/arena_manager.h"
#include "heroes/controls/custom_control.h"
#include "heroes/hud/gui_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/device.h"

namespace windup {
namespace {

constexpr char SETTINGKEY[] = "GraphicSetting";
constexpr char DRAGSETTING[] = "DragSetting";
constexpr char MUSIC[] = "Music";
constexpr std::array musicStatusTexts = {"OFF", "ON"};

}  // namespace

void GUIController::OnCreate() {
  Preferences& preferences = Current<Preferences>();
  // Defaults are written only where nothing is stored, so an earlier choice survives, even a
  // sensitivity of 0.
  if (!preferences.Has(DRAGSETTING)) preferences.SetFloat(DRAGSETTING, kDefaultRotateSpeed);
  if (!preferences.Has(MUSIC)) preferences.SetInt(MUSIC, 1);
  ShowMusicChoice(preferences.GetInt(MUSIC) != 0);
  offMusic = !curr;
  rotateSpeed = preferences.GetFloat(DRAGSETTING, kDefaultRotateSpeed);
}

void GUIController::ShowMusicChoice(bool on) {
  curr = on;
  musicStatus->text = musicStatusTexts[on];
}

void GUIController::_OpenSetting() {
  // The same button closes the open panel, and what was changed in it is dropped.
  if (settingPanel->IsActive()) return _CancelSetting();
  const Preferences& preferences = Current<Preferences>();
  settingPanel->SetActive(true);
  settingSlider->SetValue(static_cast<float>(preferences.GetInt(SETTINGKEY)));
  dragSlider->SetValue(preferences.GetFloat(DRAGSETTING, kDefaultRotateSpeed));
  // Reading the stored choice again undoes a music switch that was cancelled on an earlier visit.
  ShowMusicChoice(preferences.GetInt(MUSIC) != 0);
}

void GUIController::SwichMusicState() { ShowMusicChoice(!curr); }

void GUIController::_SetGraphic() {
  Preferences& preferences = Current<Preferences>();
  // The cast drops the fraction, so a slider at 2.9 gives level 2.
  Current<Device>().qualityLevel = static_cast<int>(settingSlider->Value());
  preferences.SetInt(SETTINGKEY, Current<Device>().qualityLevel);

  rotateSpeed = dragSlider->Value();
  preferences.SetFloat(DRAGSETTING, rotateSpeed);
  // Without this the hero would go on turning at the old speed until the scope next changed.
  ApplyTurnSpeed();

  offMusic = !curr;
  preferences.SetInt(MUSIC, curr);
  // Called after offMusic has its new value, so the music can follow the choice just made.
  ArenaManager::instan->PlayMusic();
  settingPanel->SetActive(false);
}

void GUIController::_CancelSetting() { settingPanel->SetActive(false); }

void GUIController::OpenCustomControl() {
  if (customControlPanel->IsActive()) return CloseCustomControl();
  customControlPanel->SetActive(true);
  for (const Ref<CustomControl>& handle : customControls) handle->Custom();
}

void GUIController::CloseCustomControl() {
  customControlPanel->SetActive(false);
  // Closing cancels the edit on each control, whereas SaveCustomControl hides the same panel but
  // keeps the result.
  for (const Ref<CustomControl>& handle : customControls) handle->Cancel();
}

void GUIController::SaveCustomControl() {
  customControlPanel->SetActive(false);
  for (const Ref<CustomControl>& handle : customControls) handle->Save();
}

}  // namespace windup
