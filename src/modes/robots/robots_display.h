#pragma once

#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class Image;
class Text;

// Shows the threat of the moment: first the bomb and how far it has come, then the tank and its health.
class RobotsDisplay : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Object> arrow;
  Ref<Image> icon;
  Ref<Image> fill;
  Ref<Text> order;
  Sprite tankIcon;
  Sprite tankFill;

 private:
  void ShowBomb();
  void ShowTank();
  void PointAt(const Object& threat);

  float wholeWay = 0;  // of the bomb, as the crow flies
};

}  // namespace windup
