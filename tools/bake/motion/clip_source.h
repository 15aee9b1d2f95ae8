/*
 * Declares a reader that does its work in the constructor; afterwards, Entry and At only look at
 * the result.
 */
#pragma once

#include <map>
#include <vector>

#include "bake/motion/curve.h"
#include "bake/motion/effects.h"
#include "bake/motion/pose_book.h"
#include "platform/animation/graph.h"

namespace windup::bake {

// What a `clip` statement describes: the curves of its controls, and its events.
class ClipSource {
 public:
  ClipSource(const Statement& clip, const PoseBook& poses);

  const Graph::Clip& Entry() const { return entry; }
  Stance At(float seconds) const;

 private:
  struct Key {
    float time;
    Stance stance;
    Ease ease;
  };

  float TimeOf(const Value& beats) const;
  void ReadLine(const Statement& line, Manner manner);
  void ReadKey(const Statement& key, Manner manner);
  void ReadTrack(const Statement& track, Manner manner);
  void AddEffect(const Statement& line, Manner manner, const Effect& effect);
  void FinishCurves();

  // Held by reference, so the book must outlive the reading of the clip.
  const PoseBook& poses;
  ClipTiming timing;
  Graph::Clip entry;
  Stance base;
  // Whole poses in order of time, kept until FinishCurves splits them by control.
  std::vector<Key> keys;
  std::map<Control, Curve> curves;
};

}  // namespace windup::bake
