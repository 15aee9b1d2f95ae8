/*
 * Steers the live agents against one list of places, taken before any of them moves, so that their
 * order does not change what they see of each other.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/world/object.h"
#include "platform/world/runtime.h"
#include "platform/world/time.h"

namespace windup {

void Navigation::Steer() {
  // Agents divide by the delta.
  if (Time::Delta() <= 0) return;
  crowd.clear();
  agents.ForEach([&](NavAgent& agent) { crowd.push_back(agent.object->Position()); });
  const size_t agentCount = crowd.size();
  obstacles.ForEach([&](NavObstacle& obstacle) { crowd.push_back(obstacle.object->Position()); });
  size_t index = 0;
  // Goes through `agents` in the same order as above, so that `index` is the agent's own place in
  // `crowd`.
  agents.ForEach([&](NavAgent& agent) {
    agent.Steer(std::span<const Vec3>(crowd).first(agent.roundObstacles ? crowd.size() : agentCount), index++);
  });
}

void NavObstacle::OnEnable() { Current<Navigation>().obstacles.Add(*this); }

void NavObstacle::OnDisable() { Current<Navigation>().obstacles.Remove(*this); }

}  // namespace windup
