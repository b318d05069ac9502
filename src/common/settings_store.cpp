#include "common/settings_store.h"

#include <memory>

#include "platform/core/static_state.h"

namespace qb::SettingsStore {
namespace {

// The current store kept an unreadable file aside and the player has not been told yet.
RunStatic<bool> unreadableFileNoticeDue{false};

// Destroyed at program exit, which saves whatever is still pending.
std::unique_ptr<StoredSettings>& Current() {
    static std::unique_ptr<StoredSettings> store;
    return store;
}

void Opened() {
    unreadableFileNoticeDue = !Current()->KeptUnreadableFile().empty();
}

}  // namespace

StoredSettings& Get() {
    auto& store = Current();
    if (!store) {
        store = std::make_unique<StoredSettings>();
        Opened();
    }
    return *store;
}

void Open(const std::filesystem::path& file) {
    auto& store = Current();
    if (store) store->Save();
    store = std::make_unique<StoredSettings>(file);
    Opened();
}

bool Save() {
    return Get().Save();
}

std::optional<std::string> TakeUnreadableFileNotice() {
    if (!unreadableFileNoticeDue || !Current()) return std::nullopt;
    unreadableFileNoticeDue = false;
    return "Your settings file could not be read. It was kept as " +
           Current()->KeptUnreadableFile().filename().string() + " and the defaults are used.";
}

}  // namespace qb::SettingsStore
