#pragma once

namespace anvil {

inline constexpr const char* ISLAND_SCENE = "Island";
inline constexpr const char* DESERT_SCENE = "Zudavivuv Ureduzadod";

/// A green island of woods and fields, from a harbour in the west to an airfield in the east.
void BuildIsland();
/// A desert coast under red mesas, with a walled town between an army camp and an oil field.
void BuildDesert();

void RegisterMaps();

}  // namespace anvil
