/*
 * Carries out the editor's commands on the track. The status line is worked out afresh each frame
 * by comparing encodings, while the readout keeps the last message. Adding or removing a segment
 * ends in Refresh, since the knobs refer to objects of the segments.
 */
#include "rails/rail_editor.h"

#include <fmt/format.h>

#include "platform/assets/asset_error.h"
#include "platform/assets/files.h"

namespace windup::rails {

void RailEditor::OnStart() { MakeKnobs(); }

void RailEditor::OnLateUpdate() {
  const RailTrack edited = Edited();
  status->text = fmt::format("{} segment{}, {:.0f} units, {}", track->Count(), track->Count() == 1 ? "" : "s",
                             edited.Length(), edited.Encode() == savedText ? "saved" : "changed");
}

void RailEditor::Add() {
  track->addPoint();
  Refresh();
}

void RailEditor::Remove() {
  // Asked before the deletion, while the count still tells whether this is the last segment.
  readout->text = track->Count() == 1 ? "A track keeps its first segment" : "";
  track->deletePoint();
  Refresh();
}

void RailEditor::ShowRail(bool shown) {
  try {
    shown ? track->applymesh() : track->destroyMesh();
  } catch (const AssetError& error) {
    track->destroyMesh();
    readout->text = fmt::format("{}: {}", piece, error.what());
  }
}

void RailEditor::ShowGuides(bool shown) {
  shown ? track->ActiveLine() : track->UnactiveLine();
  knobs->SetActive(shown);
}

void RailEditor::Save() {
  try {
    const RailTrack edited = Edited();
    // Comes before the write, so a track that it throws on leaves the file untouched.
    edited.Check();
    WriteFile(file, edited.Encode());
    // Reached only after the write, so a failed save still shows as changed.
    savedText = edited.Encode();
    readout->text = fmt::format("Saved {}; the next build bakes it", file.filename().string());
  } catch (const AssetError& error) {
    readout->text = fmt::format("Not saved: {}", error.what());
  }
}

void RailEditor::Refresh() {
  MakeKnobs();
  ShowRail(track->HasMesh());
  ShowGuides(knobs->IsActive());
}

}  // namespace windup::rails
