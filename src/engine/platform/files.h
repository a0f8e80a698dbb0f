#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The game's folders and whole-file access. Paths are absolute and have no trailing slash.
namespace anvil::Files {

constexpr std::size_t MAX_READ_BYTES = 16 << 20;

/// Under $XDG_DATA_HOME, or else under ~/.local/share.
std::string DefaultDataFolder();
/// Creates the folder with its "files" subfolder. Throws std::runtime_error when it cannot.
void SetDataFolder(const std::string& folder);
/// Holds the stored settings. Empty until `SetDataFolder`.
const std::string& DataFolder();
/// The application's persistent data folder, where game code keeps its files.
std::string PersistentDataPath();
/// The read-only files that come with the game.
std::string AssetFolder();

bool Exists(const std::string& path);
/// Nothing for a file that is missing, unreadable, not a regular file or longer than `limit`.
std::optional<std::string> Read(const std::string& path, std::size_t limit = MAX_READ_BYTES);
/// Replaces the file as a whole or not at all, also if the process is killed or the disk is full.
/// A kill leaves a temporary file beside it, which `RemoveTemporaries` clears.
bool Write(const std::string& path, std::string_view bytes);
bool Append(const std::string& path, std::string_view bytes);
void Remove(const std::string& path);
/// Removes the temporary files that unfinished writes of `path` have left in its folder, and nothing else.
/// Call it only where no other write of `path` can be under way.
void RemoveTemporaries(const std::string& path);

/// The steps of `Write` after the bytes are in the temporary file, each of which a failing disk can fail.
enum class WriteStep { None, Sync, Close, Rename };
/// For tests: every later `Write` fails at that step as the system would report it, until `ResetStatics`.
void FailWritesAt(WriteStep step);
/// Puts back what a new process has: no data folder, and writes that fail at no step.
void ResetStatics();

}  // namespace anvil::Files
