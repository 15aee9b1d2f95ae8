#pragma once

#include <vector>

#include "platform/world/object.h"

namespace windup {

// Moves the payload's cart or the robots' tank along a track, a little in each physics step. Give it a `seatObject` and
// `fragments = AddRail(...)`; the modes then write `canMove` and `speedFactor`. After the last point it heads straight
// for the first. On a track that is no good it logs an error and never moves.
class CoasterfollowerAdv : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep() override;

  // Goes on from the point nearest to where the seat now stands.
  void SetNew();
  // How far along the track the seat stands, 0 to 1, also where something else places it.
  float Progress() const;

  Ref<Object> seatObject;
  std::vector<Ref<Object>> fragments;  // in track order, each with a BezierFragment
  int startingPositon = 0;             // a point's index
  bool canMove = true;
  // It covers speedFactor * (maxHeight - its height) ^ powFactor units in a physics step.
  float speedFactor = 0.1f;
  float maxHeight = 20;
  float powFactor = 0;

  // The whole track. A joint is there twice.
  std::vector<Vec3> positions;
  std::vector<Quat> rotationss;
  int indexCurrent = 0;
  int indexNext = 0;
  float elapsed = 0;  // from the current point to the next, 0 to 1

 private:
  void BuildTrack();
  void Pass(int index);
  int NearestPoint() const;

  float distanceToNextPoint = 0;
};

}  // namespace windup
