// The player's stored preferences: string keys mapped to an int, a float or a string, kept in
// `settings.json` in the data folder as one compact JSON object whose keys stay in the order
// they were first set. (The game's own `Settings` component reads and writes through this.)
//
// - Loaded once at construction. A missing file starts empty. A corrupt, unreadable or
//   oversized one is renamed aside, byte for byte, to `settings.json.unreadable-<local date>`
//   (KeptUnreadableFile) with a "[settings]" warning, and the defaults (empty) are used;
//   entries of other JSON types are skipped. Nothing here throws.
// - A key has one type at a time: Set* replaces the value and type, keeping the key's position.
//   Get* of a key stored with another type returns the default, like a missing key.
// - Changes are kept in memory until Save(), which writes the file atomically; the destructor
//   saves pending changes so quitting never loses them.
// - Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

class StoredSettings {
  public:
    // The settings file in the data folder.
    static std::filesystem::path DefaultFile();

    StoredSettings() : StoredSettings(DefaultFile()) {}
    explicit StoredSettings(std::filesystem::path file);
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since the last save. False (and logged) on failure;
    // the changes stay pending for the next attempt.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    // Where a file that could not be loaded was kept; empty when the load went well (or the
    // file could not even be moved).
    const std::filesystem::path& KeptUnreadableFile() const { return keptUnreadableFile_; }

  private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void KeepUnreadableFile(const std::string& problem);
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::filesystem::path keptUnreadableFile_;
    std::vector<std::pair<std::string, Value>> entries_;  // in insertion order; few keys
    bool dirty_ = false;
};

}  // namespace qb
