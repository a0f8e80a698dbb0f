#pragma once

#include <string>

/// The player's key-value settings, kept between runs in one file of the data folder. A value read
/// as another kind than it was written gives the fallback. Until `Open` they live in memory only.
/// Game thread only.
namespace anvil::StoredSettings {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the file if anything has changed. A failure is logged and leaves the earlier file whole, and so do values
/// too large for the next run to read.
bool Save();

/// Replaces all values by those of `file`. A damaged file is set aside, with a warning. The temporary files of saves
/// that were killed are removed.
void Open(const std::string& file);
/// Saves, then forgets the values and the file.
void Close();
/// Forgets the values and the file without saving, as a new process has none.
void ResetStatics();

}  // namespace anvil::StoredSettings
