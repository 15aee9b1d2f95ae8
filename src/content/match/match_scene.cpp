/*
 * Builds the scene of a match from its slot, and registers two scenes per slot, one for the match
 * and one for the bare map. A match starts with the arena, the markers and the overlay, which
 * travel together in a `MatchScene`; the later steps look places up among the markers and hang
 * what they make on the arena. The bases, kill zones, cameras and display come before the mode, so
 * that a mode adds to a match that already stands. Doors and kill zones are optional in a map,
 * while spawns and the patrol path are required.
 */
#include "content/match/match_scene.h"

#include "content/heroes/asset_names.h"
#include "content/heroes/hero_templates.h"
#include "content/hud/match_display.h"
#include "content/lobby/chat_box.h"
#include "content/maps/add_map.h"
#include "content/match/cameras.h"
#include "content/modes/modes.h"
#include "core/layers.h"
#include "core/match/arena_network_manager.h"
#include "core/match/home_conrtoller.h"
#include "core/match/match_properties.h"
#include "core/match/time_counter.h"
#include "core/net/arena_rpc_functions.h"
#include "heroes/check_death.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/physics/collider.h"
#include "platform/render/add_model.h"
#include "platform/render/floating_texts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

// The views of a match have ids of their own: 1 here, 10 and 11 for the flags, 20 for the cart.
constexpr int kArenaView = 1;
constexpr float kBaseMusicHeight = 3;  // about the ears

// Without its map the match still opens, with every place at the origin.
Object& AddMapMarkers(const char* mapName) {
  Object& markers = NewObject("Markers");
  if (const auto map = LoadMap(mapName)) {
    AddMarkers(markers, *map);
    return markers;
  }
  // These are the groups that later steps ask for by name. Doors and kill zones are left out,
  // since `MarkersNamed` gives an empty list for a missing group and their loops then do nothing.
  for (const char* name :
       {"spawn_0", "spawn_1", "bot_spawn_0", "bot_spawn_1", "patrol", "camera", "overview", "flag_0", "flag_1",
        "home_0", "home_1", "hill", "plan", "target", "deploy_camera", "bomb", "tank_door"}) {
    Object& group = markers.AddChild(name);
    // At least one marker is needed in each group, because `AddBase` takes the first child of a
    // spawn.
    for (int place = 0; place < kTeamSize; ++place) group.AddChild("Marker");
  }
  return markers;
}

// The children of a group, or an empty list where the map has no such group, so a caller can loop
// over the result without a check.
std::vector<Object*> MarkersNamed(Object& markers, std::string_view name) {
  const Object* group = markers.Find(name);
  return group ? group->Children() : std::vector<Object*>();
}

// A music box that plays in the base until the doors open; the match controller shows it.
Object& AddBaseMusic(Object& base) {
  Object& box = base.AddChild("Music", kBaseMusicHeight * kUp);
  AudioSource& tune = box.Add<AudioSource>();
  tune.clip = SoundNamed("music_base");
  // Since the tune plays when shown, activating the box is all it takes to start it.
  tune.loop = tune.playWhenShown = true;
  box.SetActive(false);
  return box;
}

// Ties a team's spawns, doors and music to one controller. The team number is both the array index
// and the suffix of the marker names, so team 1 reads "spawn_1", "bot_spawn_1" and "door_1".
void AddBase(const MatchScene& scene, int team) {
  ArenaManager& arena = scene.arena;
  arena.tranformTeams[team] = scene.markers.Require(fmt::format("spawn_{}", team));
  arena.trasformAITeams[team] = scene.markers.Require(fmt::format("bot_spawn_{}", team));

  HomeConrtoller& base = NewObject("Base", arena.tranformTeams[team]->Child(0).Position()).Add<HomeConrtoller>();
  // Appended rather than indexed, so the order of the list follows the team loop in
  // `BuildMatchScene`.
  arena.homeConrtollers.emplace_back(base);
  for (Object* doorway : MarkersNamed(scene.markers, fmt::format("door_{}", team))) {
    base.animator.emplace_back(AddDoor(*doorway, team));
  }
  base.music = AddBaseMusic(*base.object);
}

// Turns the map's own markers into the triggers, so a zone lies wherever its marker was placed.
void AddKillZones(Object& markers) {
  for (Object* zone : MarkersNamed(markers, "kill_zone")) {
    zone->SetLayer(kZoneLayer);
    zone->Add<Collider>(BoxShape{}, Collider::Kind::Trigger);
    zone->Add<CheckDeath>();
  }
}

void AddMatchAudio(ArenaManager& arena) {
  AudioSource& source = arena.object->Add<AudioSource>();
  source.clip = SoundNamed("music_match");
  Current<Mixer>().Prepare(source.clip);  // with the map, rather than in the frame that opens the doors
  source.loop = true;
  source.positioned = false;
  arena.audioSource = source;
  // A positional list: 0 is the end, 1 ten seconds, 2 five seconds and 3 the start. A new clip
  // belongs after these, or the others shift.
  arena.audioClips = {SoundNamed("match_end"), SoundNamed("match_ten_seconds"), SoundNamed("match_five_seconds"),
                      SoundNamed("match_start")};
  arena.victory = SoundNamed("victory");
  arena.lose = SoundNamed("lose");
}

// Puts the components that run a match on one object, and fills the arena from the slot before
// anything else in the scene is built.
ArenaManager& AddArena(const MatchSlot& slot) {
  Object& root = NewObject("Arena");
  ArenaManager& arena = root.Add<ArenaManager>();
  arena.gameMode = slot.mode;
  arena.mapName = arena.mapAsset = slot.map;
  arena.heroes = HeroTemplates();
  arena.textDamageManager = root.Add<FloatingTexts>();
  arena.textDamageManager->occluders = MaskOf(kGroundLayer, kWallLayer);
  root.Add<MatchProperties>();
  root.Add<TimeCounter>();
  root.Add<ArenaNetworkManager>();
  root.Add<ArenaRPC_Functions>().netView = root.Add<NetView>(kArenaView);
  AddMatchAudio(arena);
  return arena;
}

void BuildMatchScene(const MatchSlot& slot) {
  // Braces evaluate their parts from left to right, so the arena exists before the markers and the
  // overlay are made.
  const MatchScene scene{slot, AddArena(slot), AddMapMarkers(slot.map), NewMatchOverlay()};
  scene.arena.pathPoint = scene.markers.Require("patrol");
  for (const int team : {kRedTeam, kBlueTeam}) AddBase(scene, team);
  AddKillZones(scene.markers);
  AddCameras(scene);
  AddMatchDisplay(scene);
  AddMode(scene);
  AddMatchChat(scene.overlay);
}

// If the map doesn't load, the scene stays empty.
void BuildMapScene(const char* mapName) {
  if (const auto map = LoadMap(mapName)) AddMap(NewObject("Map"), map);
}

}  // namespace

Animator& AddDoor(Object& doorway, int team) {
  Object& leaf = AddModel(doorway, "props/door");
  leaf.name = "leaf";
  // On the wall layer a leaf also counts among the occluders that `AddArena` gives the damage
  // texts.
  leaf.SetLayer(kWallLayer);
  leaf.Add<Collider>(BoxShape{.centre = kUp * 0.5f});
  PaintTeam(leaf, kTeamColors[team]);
  // The animator sits on the doorway, the parent of the leaf, and is what the base keeps for its
  // doors.
  return doorway.Add<Animator>("motion/door");
}

void RegisterMatchScenes() {
  Scenes& scenes = Current<Scenes>();
  // Build indices follow the order of `kMatchSlots`: the third slot, at position 2, gets
  // `kFirstMatchScene` + 2. Moving a slot therefore renumbers its scene.
  int buildIndex = kFirstMatchScene;
  for (const MatchSlot& slot : kMatchSlots) {
    // Both read the map's bundle, which a browser fetches when it is first asked for.
    const auto mapOnItsWay = [&slot] { return BundleOnItsWay(slot.map); };
    // The callbacks keep a reference to the slot, which stays valid because `kMatchSlots` has
    // static storage.
    scenes.Register({fmt::format("Match{}", buildIndex), buildIndex, [&slot] { BuildMatchScene(slot); }, mapOnItsWay});
    scenes.Register({.name = slot.map, .build = [&slot] { BuildMapScene(slot.map); }, .onItsWay = mapOnItsWay});
    ++buildIndex;
  }
}

}  // namespace windup
