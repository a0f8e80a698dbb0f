#pragma once

#include "content/props/prop.h"

/// Everything that the maps are furnished with. Each call builds the prop anew: keep it and place it many times.
/// Footprints are x by z, in metres; a seed picks one of many variants.
namespace anvil::props {

// Nature
Prop Pine(unsigned seed);
Prop BroadleafTree(unsigned seed, Color leaves);
Prop Palm(unsigned seed);
Prop Cactus(unsigned seed);
Prop DeadTree(unsigned seed);
Prop Bush(unsigned seed, Color leaves);
Prop Boulder(unsigned seed, Color stone);
Prop RockSpire(unsigned seed, Color stone);
MeshPtr GrassTuft();
MeshPtr Flowers(Color petals);
MeshPtr Pebble(Color stone);

// Buildings. Houses are closed; ruins, sheds and hangars can be walked through.
Prop House(Vector2 footprint, int storeys, Color walls, Color roof);
Prop AdobeHouse(Vector2 footprint, int storeys, Color walls, bool domed = false);
Prop Ruin(Vector2 footprint, Color stone);
Prop Barn();
Prop Warehouse(Color cladding);
Prop Hangar();
Prop Bunker();

// Landmarks, seen from all over a map
Prop ClockTower();
Prop Lighthouse();
Prop Windmill();
Prop Silo();
Prop Keep(Color stone);
Prop HarbourCrane();
Prop ControlTower();
Prop RadioMast();
Prop WaterTower();
Prop OilDerrick();
Prop OilTank();
Prop StepPyramid();
Prop DesertTower();
Prop Shipwreck();

// Cover. The low pieces hide a crouching soldier and let a standing one fire.
Prop LowWall(float length, Color stone);
Prop Rampart(float length, Color stone);
Prop Sandbags();
Prop Barrier();
Prop Crates();
Prop Barrels(Color paint);
Prop Container(Color paint);
Prop HayBales();
Prop LogPile();
Prop BurntTruck();
Prop Column(float height);

// Furniture
Prop Tent(Color cloth);
Prop MarketStall(Color awning);
Prop WatchTower();
Prop LampPost();
Prop Fence(float length);
Prop TankTrap();
Prop Well();
Prop Pier(float length);
/// A round square of flagstones, for level ground.
MeshPtr Paving(Color stone);
Prop Helipad();
Prop RunwayStretch(float length);

}  // namespace anvil::props
