#pragma once

#include <array>
#include <string>

#include "core/teams.h"
#include "heroes/buildings/build_kind.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class ControlGroup;
class EngineerController;
class Image;
class Text;

// The Engineer's build menu, which is hidden, offers its choices, or waits while a blueprint is placed; and the panel
// that describes the building he is looking at.
class FunctionPanelController : public Component {
 public:
  // After the sentry's three levels.
  enum InforIcon { kEntranceIcon = 3, kExitIcon, kDispenserIcon, kIconCount };

  void OnUpdate() override;

  void SetTeam(int team);
  void SetIconBuildInfor(int index);
  void ShowBuildInfor(int icon, float health, float fullHealth);

  void SelectBuild(int index);
  void Build();
  void CancelBuild();

  // The scene: the menu, on whose object this is

  Ref<Object> optionPanel;
  PerBuildKind<Ref<ControlGroup>> options;  // dimmed while they cannot be built
  PerBuildKind<Ref<Text>> txtColldowns;
  Ref<Object> buildButton;

  // The scene: the information panel

  Ref<Object> BuldInfor;
  Ref<Text> txtBuildInfor;
  Ref<Text> txtOwnerInfor;
  Ref<Image> healthFill;
  Ref<Image> imgBuildInfor;
  PerTeam<Sprite> buildInforBGR;
  Ref<Image> buildeInforIcon;
  std::array<Sprite, kIconCount> buildIcons;

  // The match

  Ref<EngineerController> engineerController;
  int indexToBuild = -1;

 private:
  void ShowChoices();
};

}  // namespace windup
