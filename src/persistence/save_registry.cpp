/*
 * Keeps the writer and reader pairs in a list and runs them over a whole file. Register fills the
 * list, and WriteAll and ReadAll walk it in that order. Keys without a reader leave ReadAll in the
 * report, and WriteAll puts them back when the caller passes them as kept.
 */
#include "persistence/save_registry.h"

#include <exception>
#include <utility>

#include "platform/core/assert.h"
#include "platform/core/log.h"

namespace qb {

void SaveRegistry::Register(std::string key, RecordWriter writer, RecordReader reader) {
    QB_ASSERT(!key.empty(), "a save record needs a key");
    const bool known = Has(key);
    QB_ASSERT(!known, "a save record key is registered twice");
    if (known) return;  // builds without asserts keep the first pair
    entries_.push_back({std::move(key), std::move(writer), std::move(reader)});
}

const SaveRegistry::Entry* SaveRegistry::Find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.key == key) return &entry;
    return nullptr;
}

bool SaveRegistry::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> SaveRegistry::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

void SaveRegistry::WriteAll(const SaveGroup& group, const ObjectNumbers& numbers, Json& file,
                            const Json& kept) const {
    if (!file.is_object()) file = Json::object();
    // Assigning to a key that is already there replaces its value, so a fresh record also wins
    // over the same key in kept.
    for (const Entry& entry : entries_) file[entry.key] = entry.writer(group, numbers);
    if (!kept.is_object()) return;
    for (const auto& [key, value] : kept.items())
        if (!file.contains(key)) file[key] = value;
}

std::optional<ReadReport> SaveRegistry::ReadAll(const Json& file, const SaveGroup& group,
                                                const ObjectNumbers& numbers) const {
    const std::string tag = "[persistence] " + fileKind_ + " file";
    if (!file.is_object()) {
        Log::Warning(tag + ": the file is not a JSON object; nothing was read");
        return std::nullopt;
    }
    ReadReport report;
    for (const Entry& entry : entries_) {
        const Json* record = FindKey(file, entry.key);
        if (record == nullptr) continue;
        // Stays empty on success. A reader that fails halfway is not rolled back: what it had
        // already restored remains on the group.
        std::string failure;
        try {
            if (!entry.reader(*record, group, numbers)) failure = "refused";
        } catch (const std::exception& e) {
            failure = std::string("unreadable: ") + e.what();
        } catch (...) {
            failure = "unreadable";
        }
        if (failure.empty()) continue;
        Log::Warning(tag + ": record \"" + entry.key + "\" " + failure);
        report.failedKeys.push_back(entry.key);
    }
    // A record whose reader failed still counts as known, so it is listed in failedKeys and its
    // value is not carried over here.
    for (const auto& [key, value] : file.items())
        if (!Has(key)) report.unknownKeys[key] = value;
    return report;
}

SaveRegistry& ContraptionRecords() {
    // Built on the first call, so subsystems can register from start-up code whatever order their
    // files initialise in.
    static SaveRegistry registry("contraption");
    return registry;
}

}  // namespace qb
