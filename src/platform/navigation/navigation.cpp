#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/world/object.h"
#include "platform/world/time.h"

namespace windup {

void Navigation::Steer() {
  if (Time::Delta() <= 0) return;
  crowd.clear();
  agents.ForEach([&](NavAgent& agent) { crowd.push_back(agent.object->Position()); });
  size_t index = 0;
  agents.ForEach([&](NavAgent& agent) { agent.Steer(crowd, index++); });
}

}  // namespace windup
