#pragma once

#include <filesystem>
#include <string>

#include "platform/rail/rail_track.h"
#include "platform/ui/ui.h"
#include "rails/bezier_manager.h"
#include "rails/survey_camera.h"

namespace windup::rails {

// The editor's commands, its knobs and its status line.
class RailEditor : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  void Add();
  void Remove();
  void ShowRail(bool shown);
  void ShowGuides(bool shown);
  void Save();

  std::filesystem::path file;
  std::string piece;
  std::string savedText;  // the file's track, encoded; empty if there is no file yet
  Ref<BezierManager> track;
  Ref<SurveyCamera> camera;
  Ref<Object> knobs;  // a canvas
  Ref<Text> status;
  Ref<Text> readout;  // of the last drag or command

 private:
  RailTrack Edited() const { return {piece, track->Segments()}; }
  void Refresh();

  // rail_editor_knobs.cpp
  void MakeKnobs();
  void AddJointKnobs(int joint);
  void AddHandleKnob(int segment, typeOfBeier side);
  Vec3 Dragged(const Object& point, const Pointer& pointer);
  float DraggedBank(const RotationSphere& handle, const Pointer& pointer);
};

}  // namespace windup::rails
