#pragma once

#include <array>
#include <vector>

#include "heroes/buildings/building.h"

namespace windup {

// A building that grows through three levels, each a model of its own that assembles itself when it is shown.
class StagedBuilding : public Building {
 public:
  static constexpr int kFirstBuild = -1;
  static constexpr int kTopLevel = 2;

  void OnCreate() override;
  void Death() override;

  // The model of that stage has assembled itself.
  virtual void BuildCompleted(int index);
  bool CanUpgrade() const { return IsWorking() && stage < kTopLevel; }
  void Upgrade();

  std::vector<Ref<Object>> refrences;          // the models, by stage
  std::array<Sound, kTopLevel> upgradeSounds;  // by the level that it leaves

  int stage = kFirstBuild;  // the last one completed
  bool realdy = false;      // the first build is done, and it still stands

 protected:
  // After the first build.
  virtual void StartWork() = 0;
  void OnBound() override;
  void ShowStage(int index);

 private:
  void RPC_Upgrade();
};

}  // namespace windup
