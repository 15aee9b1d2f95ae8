#pragma once

#include <string>

#include "heroes/hero_id.h"

// The measurements. Each prints its figures, and expects a process in which no game has run yet.
namespace windup::bench {

// The map's load, and a fight on it through that hero's eyes.
void MeasureFight(int scene, HeroId hero);
void MeasureFirstUses();
void MeasureMenus();

void MeasureSimulation();
void MeasureWire();

void MeasureLaunch();
void MeasureMemory();

// In headless Chromium, beside the desktop's game.
void MeasureBrowserFight();
void MeasureBrowserVisits();
void MeasureBrowserRoom();

void MeasureRelay();
void MeasureBackend();

// Such as "4 map_sandcastles".
std::string SceneName(int scene);

}  // namespace windup::bench
