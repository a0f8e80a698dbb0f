#pragma once

// Two small scenes that are not on the player's way. A developer opens them with --scene.

namespace anvil {

inline constexpr const char* INTRO_SCENE = "Intro";
inline constexpr const char* COMMAND_ROOM_SCENE = "CommandRoom";

/// A helicopter over the evening sea, under a title. It ends in the splash scene.
void BuildIntroScene();
/// A staff room with a map table and a supply table, seen from three stations.
void BuildCommandRoomScene();

}  // namespace anvil
