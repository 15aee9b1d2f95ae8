/*
 * Builds one layer of a graph from its statement, turning the names of states, clips and
 * parameters into indices. The clips must be in the graph already, whereas parameters are added at
 * their first mention and shared by its layers. Each layer has its own reader, since the reader
 * gathers the states that its transitions refer to.
 */
#include "bake/motion/graph_reader.h"

#include <algorithm>
#include <cctype>

namespace windup::bake {
namespace {

constexpr float kDefaultFade = 0.1f;  // seconds

template <class Named>
int IndexOf(const Value& name, const std::vector<Named>& list, const std::string& kind) {
  // The result is a position, so it holds only while the list keeps its order.
  const auto found = std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name.text; });
  if (found == list.end()) name.Fail("there is no " + kind + " " + name.text);
  return static_cast<int>(found - list.begin());
}

class LayerReader {
 public:
  explicit LayerReader(Graph& graph) : graph(graph) {}

  Graph::Layer Read(const Statement& source) {
    // Names come first, in a pass of their own, so that a transition can lead to a state written
    // further down. It also fixes the size of the list before ReadState takes references into it.
    for (const Statement& line : source.children) {
      if (line.keyword == "state") layer.states.push_back({line.Arg(0).text});
    }
    if (layer.states.empty()) source.Fail("a layer needs a state");
    for (const Statement& line : source.children) {
      if (line.keyword == "state") {
        ReadState(line, layer.states[IndexOf(line.Arg(0), layer.states, "state")]);
      } else {
        // A transition written outside the states can start from any of them. Other keywords fail
        // in ReadTransition.
        layer.fromAny.push_back(ReadTransition(line));
      }
    }
    return layer;
  }

 private:
  int Parameter(const std::string& name) {
    if (graph.FindParameter(name) == Graph::kNone) graph.parameters.push_back(name);
    return graph.FindParameter(name);
  }

  int OptionalParameter(const Value* name) { return name ? Parameter(name->text) : Graph::kNone; }

  void ReadState(const Statement& source, Graph::State& state) {
    state.xParameter = OptionalParameter(source.Find("x"));
    state.yParameter = OptionalParameter(source.Find("y"));
    state.lag = source.Number("lag", 0);
    state.speed = source.Number("speed", 1);
    state.alone = source.HasArg("alone");
    for (const Statement& line : source.children) {
      if (line.keyword == "blend") {
        state.points.push_back({IndexOf(line.Arg(0), graph.clips, "clip"), line.Number("x", 0), line.Number("y", 0)});
      } else {
        state.transitions.push_back(ReadTransition(line));
      }
    }
    // Blend lines decide the clips if there are some, and `empty` allows none. Otherwise the state
    // plays the one in clip=, or the one that shares its name: state idle plays clip idle.
    if (!state.points.empty() || source.HasArg("empty")) return;
    const Value* clip = source.Find("clip");
    state.points.push_back({IndexOf(clip ? *clip : source.Arg(0), graph.clips, "clip")});
  }

  Graph::Transition ReadTransition(const Statement& line) {
    if (line.keyword != "to" && line.keyword != "then") line.Fail("unexpected " + line.keyword);
    // Without after=, `then` gets 1 and `to` gets 0.
    Graph::Transition transition{.target = IndexOf(line.Arg(0), layer.states, "state"),
                                 .trigger = OptionalParameter(line.Find("on")),
                                 .after = line.Number("after", line.keyword == "then" ? 1 : 0),
                                 .fade = line.Number("fade", kDefaultFade)};
    for (size_t i = 1; i < line.args.size(); ++i) transition.conditions.push_back(ReadCondition(line.args[i]));
    for (const Option& option : line.options) {
      // An option with a capital first letter is a condition, so Armed=1 asks for the parameter
      // Armed to equal 1. Lower case is left to the transition's own settings, such as fade.
      if (!std::isupper(static_cast<unsigned char>(option.key[0]))) continue;
      transition.conditions.push_back(
          {Parameter(option.key), Graph::Condition::Test::Equal, line.Get(option.key).Number()});
    }
    return transition;
  }

  // Name, !Name, Name>1, Name<1 or Name!=1.
  Graph::Condition ReadCondition(const Value& word) {
    using Test = Graph::Condition::Test;
    const std::string& text = word.text;
    const size_t mark = text.find_first_of("<>!");
    // A bare name holds when the parameter is not 0, and one with ! in front when it is 0.
    if (mark == text.npos) return {Parameter(text), Test::Unequal, 0};
    if (mark == 0) return {Parameter(text.substr(1)), Test::Equal, 0};
    const Test test = text[mark] == '<' ? Test::Below : text[mark] == '>' ? Test::Above : Test::Unequal;
    // The sign != takes two characters and the others one: in Ammo>1 the mark is at 4 and the
    // number starts at 5. The min keeps a word that ends in its mark, such as Ammo!, from cutting
    // past its end, where substr would throw.
    const size_t number = std::min(text.size(), mark + (test == Test::Unequal ? 2 : 1));
    // The number keeps the place of the whole word, for the message if it cannot be read.
    return {Parameter(text.substr(0, mark)), test, Value{text.substr(number), word.where}.Number()};
  }

  Graph& graph;
  Graph::Layer layer;
};

}  // namespace

void ReadLayer(const Statement& layer, Graph& graph) { graph.layers.push_back(LayerReader(graph).Read(layer)); }

}  // namespace windup::bake
