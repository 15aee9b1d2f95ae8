/*
 * Reacts to two events of the room: a leaver's hero is made to stand still, and the arena hears of
 * each change of master client.
 */
#include "core/match/arena_network_manager.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "heroes/character.h"
#include "platform/realtime/realtime.h"

namespace windup {

void ArenaNetworkManager::OnCreate() {
  Realtime& realtime = Current<Realtime>();
  realtime.onPlayerLeft.Connect(this, [&realtime](const RoomMember& leaver) {
    // Player ids are one below actor numbers: actor 3 owns hero 2.
    if (Character* hero = MatchProperties::instance->getCharacter(leaver.actor - 1)) hero->StandStill();
    if (realtime.IsMaster()) ArenaManager::instan->OnSwitchMaster();
  });
  realtime.onMasterChanged.Connect(this, [] { ArenaManager::instan->OnSwitchMasterClient.Emit(); });
}

}  // namespace windup
