#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace windup {

// The state machines of a motion. Its parts refer to each other by index. Time within a state is a phase: the number
// of passes through its clip.
struct Graph {
  static constexpr int kNone = -1;

  struct Event {
    float phase = 0;
    std::string name;
  };

  struct Clip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    std::vector<Event> events;  // in order
  };

  struct Condition {
    enum class Test { Equal, Unequal, Above, Below };

    int parameter = 0;
    Test test = Test::Equal;
    float value = 0;
  };

  struct Transition {
    int target = 0;
    int trigger = kNone;  // a parameter
    std::vector<Condition> conditions;
    float after = 0;  // the earliest phase
    float fade = 0;   // seconds
  };

  // A clip, and the values of its state's two blend parameters at which it has all the weight.
  struct BlendPoint {
    int clip = 0;
    float x = 0;
    float y = 0;
  };

  struct State {
    std::string name;
    std::vector<BlendPoint> points;  // with none, the layers below show through
    int xParameter = kNone;
    int yParameter = kNone;
    float lag = 0;  // seconds by which the blend trails its parameters
    float speed = 1;
    bool alone = false;  // the layers below are neither seen nor heard
    std::vector<Transition> transitions;
  };

  // Overrides the layers before it in the channels that its clips move.
  struct Layer {
    std::vector<State> states;        // it starts in the first
    std::vector<Transition> fromAny;  // tried before a state's own
  };

  std::vector<std::string> parameters;
  std::vector<Clip> clips;
  std::vector<Layer> layers;

  // Its index, or `kNone`.
  int FindParameter(std::string_view name) const;

  nlohmann::json ToJson() const;
  // Throws unless the graph is sound.
  static Graph FromJson(const nlohmann::json& json);
};

}  // namespace windup
