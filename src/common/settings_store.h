// SettingsStore: the one StoredSettings the whole game reads and writes (preferences, tutorial
// flags, statistics). It outlives scenes, opens `settings.json` in the data folder on first
// use, and saves pending changes when it is replaced or the program ends.
//
// Main thread only, like StoredSettings itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/stored_settings.h"

namespace qb::SettingsStore {

// The game's stored settings, opened on first use.
StoredSettings& Get();
// Saves the current store and opens `file` in its place (tests and portable installs).
void Open(const std::filesystem::path& file);
// Saves pending changes now; false (and logged) when the file cannot be written.
bool Save();
// The message for the player when the open store could not read its file and kept it aside
// (see StoredSettings::KeptUnreadableFile); given once per store, then empty. Never opens the
// store.
std::optional<std::string> TakeUnreadableFileNotice();

}  // namespace qb::SettingsStore
