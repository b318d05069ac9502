#include "common/settings_store.h"

#include <memory>

namespace qb::SettingsStore {
namespace {

// Destroyed at program exit, which saves whatever is still pending.
std::unique_ptr<StoredSettings>& Current() {
    static std::unique_ptr<StoredSettings> store;
    return store;
}

}  // namespace

StoredSettings& Get() {
    auto& store = Current();
    if (!store) store = std::make_unique<StoredSettings>();
    return *store;
}

void Open(const std::filesystem::path& file) {
    auto& store = Current();
    if (store) store->Save();
    store = std::make_unique<StoredSettings>(file);
}

bool Save() {
    return Get().Save();
}

}  // namespace qb::SettingsStore
