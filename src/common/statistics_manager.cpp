/*
 * Keeps kill counts and boss defeats in the stored settings and builds the text lists from them.
 * Waking maps each id to its stored key; gameplay reports then go through that map into the store
 * and only mark the counts as unsaved, and Update writes the file at spaced intervals. The lists
 * do not follow each report: they change when UpdateStatisticsUI runs. A reset passes through the
 * dialogue box first, then clears the stored values, saves and rebuilds the lists.
 */
#include "common/statistics_manager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/dialogue_manager.h"
#include "common/settings_store.h"
#include "platform/core/log.h"

namespace qb {
namespace {

// Shared by the question text and TypeOfIndex, so the player is asked about the same type that
// gets reset.
constexpr int kBossesTypeIndex = 1;

// Renaming an entry's key or a type name changes the stored key, and counts saved under the old
// one are no longer found.
std::string StoredKey(const StatisticData& entry) {
    return std::string(StatisticTypeName(entry.type)) + "_" + entry.key;
}

std::string SpriteTag(const std::string& name) {
    return "<sprite name=\"" + name + "\">";
}

// Buttons pass 0 (kills) or 1 (bosses); like the question asked, every other index means kills.
StatisticType TypeOfIndex(int typeIndex) {
    return typeIndex == kBossesTypeIndex ? StatisticType::DefeatedBoss
                                         : StatisticType::DestroyedCount;
}

}  // namespace

const char* StatisticTypeName(StatisticType type) {
    return type == StatisticType::DefeatedBoss ? "DefeatedBoss" : "DestroyedCount";
}

void StatisticsManager::OnServiceAwake() {
    StoredSettings& store = SettingsStore::Get();
    for (const StatisticData& entry : statistics) {
        // When an id is listed twice the first entry keeps it, and reports for that id go to the
        // first entry's key.
        if (statisticKeys.contains(entry.id)) continue;
        const std::string key = StoredKey(entry);
        statisticKeys.emplace(entry.id, key);
        // Only a missing key is created; counts from earlier runs stay.
        if (!store.HasKey(key)) store.SetInt(key, 0);
    }
    UpdateStatisticsUI();
}

void StatisticsManager::Update() {
    if (!hasUnsavedCounts_) return;
    const double now = scene().time().unscaledTime();
    // Unscaled time keeps the spacing in real seconds during slow motion. lastSaveTime_ starts at
    // -1, so a change at time 0 is written at once; after a write at 5.0, a kill at 5.3 waits for
    // the first frame at 6.0 or later.
    if (now - lastSaveTime_ < kSecondsBetweenSaves) return;
    // A failed write is logged by the store and tried again a second later, not every frame.
    lastSaveTime_ = now;
    if (SettingsStore::Save()) hasUnsavedCounts_ = false;
}

void StatisticsManager::OnServiceDestroy() {
    SettingsStore::Save();
}

void StatisticsManager::AddValue(int id, int amount) {
    auto it = statisticKeys.find(id);
    if (it == statisticKeys.end()) return;
    StoredSettings& store = SettingsStore::Get();
    // Added in 64 bits because an int sum could overflow, which is undefined behaviour; a count at
    // INT_MAX stays there when 1 is added.
    const int64_t sum = int64_t{store.GetInt(it->second, 0)} + amount;
    store.SetInt(it->second, static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
    CountsChanged();
}

void StatisticsManager::SetDefeatedBoss(int id) {
    auto it = statisticKeys.find(id);
    if (it == statisticKeys.end()) return;
    // A flag rather than a count: defeating the same boss again leaves 1, the exact value
    // IsBossDefeated and the boss list test for.
    SettingsStore::Get().SetInt(it->second, 1);
    CountsChanged();
}

bool StatisticsManager::IsBossDefeated(int id) const {
    auto it = statisticKeys.find(id);
    return it != statisticKeys.end() && SettingsStore::Get().GetInt(it->second, 0) == 1;
}

int StatisticsManager::GetValue(int id) const {
    auto it = statisticKeys.find(id);
    return it == statisticKeys.end() ? 0 : SettingsStore::Get().GetInt(it->second, 0);
}

void StatisticsManager::UpdateStatisticsUI() {
    const StoredSettings& store = SettingsStore::Get();
    fruitsContent.clear();
    bossesContent.clear();
    for (const StatisticData& entry : statistics) {
        if (entry.type != StatisticType::DestroyedCount) continue;
        const int count = store.GetInt(StoredKey(entry), 0);
        // A hidden entry stays off the list until its first kill, so the list does not reveal it
        // early; other entries show even at 0.
        if (entry.isHidden && count == 0) continue;
        fruitsContent.push_back(SpriteTag(entry.key) + " " + entry.key +
                                " Destroyed: " + std::to_string(count));
    }
    for (const StatisticData& entry : statistics) {
        if (entry.type != StatisticType::DefeatedBoss) continue;
        if (store.GetInt(StoredKey(entry), 0) != 1) continue;
        bossesContent.push_back(SpriteTag(entry.key) + " " + entry.key);
    }
    isDefeatedBossesShown = !bossesContent.empty();
}

void StatisticsManager::ResetStatisticsConfrimation(int typeIndex) {
    DialogueManager* dialogue = DialogueManager::Instance;
    if (!dialogue) {
        Log::Warning("[statistics] no dialogue box in the scene; reset not asked");
        return;
    }
    const std::string text =
        std::string(typeIndex == kBossesTypeIndex ? kResetBossesQuestion : kResetKillsQuestion) +
        "\n" + kCannotBeUndoneNote;
    // The answer may come after this manager is gone, so the action holds a Ref and looks the
    // manager up when pressed instead of capturing `this`.
    Ref<StatisticsManager> self(this);
    // Must precede ShowDialogue, so the new question never appears with an earlier dialogue's
    // actions. The null action makes "No" just close the box.
    dialogue->ConfigureButtons(
        [self, typeIndex] {
            if (StatisticsManager* manager = self.Get()) manager->ResetStatistics(typeIndex);
        },
        nullptr);
    dialogue->ShowDialogue(DialogueType::Information, text, true, true, "Yes", "No", "Untitled");
}

void StatisticsManager::ResetStatistics(int typeIndex) {
    const StatisticType type = TypeOfIndex(typeIndex);
    StoredSettings& store = SettingsStore::Get();
    // Walks the entries rather than statisticKeys, since only they carry the type; the other
    // type's values are untouched.
    for (const StatisticData& entry : statistics)
        if (entry.type == type) store.SetInt(StoredKey(entry), 0);
    SettingsStore::Save();  // a reset the player confirmed must not come back after a crash
    UpdateStatisticsUI();
}

}  // namespace qb
