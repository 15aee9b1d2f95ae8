/*
 * Dresses a wearer by moving this model's matching nodes onto the wearer's skeleton, and keeps a
 * list of them, because painting, hiding and removing must then reach both the object's own tree
 * and each node that left it.
 */
#include "heroes/equipment/align_bones.h"

#include "core/teams.h"
#include "heroes/equipment/bone_matching.h"
#include "platform/render/mesh_renderer.h"

namespace windup {

void AlignBones::Setup(Object& copyFromRootBone, int team) {
  ownBones = AttachToTwins(*object, copyFromRootBone);
  SetTeam(team);
  SetShown(true);
}

void AlignBones::SetTeam(int team) {
  if (team != kRedTeam && team != kBlueTeam) return;
  PaintTeam(*object, kTeamColors[team]);
  for (const Ref<Object>& bone : ownBones) PaintTeam(*bone, kTeamColors[team]);
}

void AlignBones::SetShown(bool shown) {
  object->SetActive(shown);
  for (const Ref<Object>& bone : ownBones) bone->SetActive(shown);
}

void AlignBones::TakeOff() {
  SetShown(false);
  // Brings the nodes home first, so that they are destroyed with the object and do not stay on the
  // wearer.
  for (const Ref<Object>& bone : std::exchange(ownBones, {})) bone->AttachTo(*object);
  object->SetParent(nullptr);
  Destroy(*object);
}

}  // namespace windup
