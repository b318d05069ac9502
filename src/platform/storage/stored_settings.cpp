/*
 * Keeps settings in memory as an ordered list of typed entries, filled from the file at
 * construction and written back as one JSON object. Setters and deletions change only the list and
 * raise dirty_; Save does nothing until that flag is set and clears it only after a successful
 * write. A file that exists but cannot be loaded is moved aside first, so the next save does not
 * overwrite it unless that move fails. Getters share one linear lookup and check the stored type
 * before reading.
 */
#include "platform/storage/stored_settings.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/data_paths.h"
#include "platform/storage/file_io.h"
#include "platform/storage/file_ops.h"
#include "platform/storage/json_records.h"

namespace qb {
namespace {
// 4 MiB, well below the limit in ParseJson, so for settings this is the bound that applies.
constexpr size_t kMaxSettingsFileBytes = size_t{4} << 20;  // far above any real settings file

// "2026-12-25T14-03-00" in local time: sorts by date and is a valid file name everywhere.
std::string FileNameDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters plus the terminator, so 32 bytes are enough. The time uses
    // hyphens because Windows does not allow colons in file names.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}
}  // namespace

std::filesystem::path StoredSettings::DefaultFile() {
    return DataPaths::DataFolder() / "settings.json";
}

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

StoredSettings::~StoredSettings() {
    Save();
}

void StoredSettings::Load() {
    auto text = Files::ReadText(file_, kMaxSettingsFileBytes);
    if (!text) {
        // ReadText returns nothing both for a missing file and for one it could not read, and
        // Exists tells them apart. A missing file leaves dirty_ false, so no settings file is
        // created until something changes.
        if (Files::Exists(file_)) KeepUnreadableFile("cannot be read");
        return;
    }
    std::string error;
    auto json = ParseJson(*text, error);
    if (!json || !json->is_object()) {
        // Valid JSON such as [1] also ends here. It leaves error empty, so the message has to
        // supply its own reason.
        KeepUnreadableFile("is corrupt (" + (json ? std::string("not an object") : error) + ")");
        return;
    }
    // Entries are appended directly instead of through Set, which would mark freshly loaded
    // settings as changed. Skipped entries never enter the list, so the next save writes the file
    // without them.
    for (const auto& [key, value] : json->items()) {
        int i = 0;
        float f = 0;
        std::string s;
        // The number's form in the file decides the type: 1 loads as int and 1.0 as float.
        // DumpJson writes a whole float with its ".0", so types survive a save and reload. An
        // integer such as 3000000000 is above the int maximum of 2147483647 and is skipped.
        if (value.is_number_integer() || value.is_number_unsigned()) {
            if (FromJson(value, i))
                entries_.emplace_back(key, i);
            else
                Log::Warning("[settings] skipped out-of-range integer \"" + key + "\"");
        } else if (value.is_number_float() && FromJson(value, f)) {
            entries_.emplace_back(key, f);
        } else if (FromJson(value, s)) {
            entries_.emplace_back(key, std::move(s));
        } else {
            Log::Warning("[settings] skipped \"" + key + "\" of an unsupported type");
        }
    }
}

void StoredSettings::KeepUnreadableFile(const std::string& problem) {
    dirty_ = true;  // the next save writes the defaults in its place
    const std::string stem = file_.filename().string() + ".unreadable-" + FileNameDate();
    std::filesystem::path kept = file_.parent_path() / stem;
    // Files::Move replaces an existing target, so a free name must be found first or a file kept
    // within the same second would be lost. The second one gets the suffix "-2".
    for (int n = 2; Files::Exists(kept); ++n)
        kept = file_.parent_path() / (stem + "-" + std::to_string(n));
    if (!Files::Move(file_, kept)) {
        Log::Warning("[settings] " + file_.filename().string() + " " + problem +
                     " and could not be kept aside; using defaults");
        return;
    }
    // Set only after the move succeeded, so a non-empty path means the file was really renamed.
    keptUnreadableFile_ = kept;
    Log::Warning("[settings] " + file_.filename().string() + " " + problem + "; kept as " +
                 kept.filename().string() + ", using defaults");
}

bool StoredSettings::Save() {
    if (!dirty_) return true;
    Json json = Json::object();
    // The visitor assigns the value as its concrete type, which keeps int and float distinct in
    // the JSON. Going through the list in order preserves the key order.
    for (const auto& entry : entries_)
        std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    if (!Files::WriteText(file_, DumpJson(json))) {
        Log::Warning("[settings] saving " + file_.filename().string() + " failed");
        return false;
    }
    dirty_ = false;
    return true;
}

// The result points into entries_, so it is valid only until the next Set or deletion. The getters
// copy the value out at once.
const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

void StoredSettings::Set(std::string_view key, Value value) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == entries_.end())
        entries_.emplace_back(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    // Raised even when the new value equals the old one, so setting the same value again still
    // causes a write.
    dirty_ = true;
}

bool StoredSettings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    // The type is tested first because std::get throws on a mismatch. Numbers are not converted: a
    // key stored by SetInt as 1 gives GetFloat its default, not 1.0.
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would be saved as null and lost.
    if (!std::isfinite(value)) {
        Log::Warning("[settings] ignored a non-finite value for \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    // The explicit string is needed because a string_view does not convert implicitly to the
    // variant's std::string; it also gives the entry its own copy.
    Set(key, std::string(value));
}

void StoredSettings::DeleteKey(std::string_view key) {
    // erase_if returns the number removed, so deleting an unknown key does not cause a write.
    auto removed = std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
    if (removed > 0) dirty_ = true;
}

void StoredSettings::DeleteAll() {
    // Must be tested before clear(), after which the list is always empty and the change would go
    // unnoticed.
    if (!entries_.empty()) dirty_ = true;
    entries_.clear();
}

}  // namespace qb
