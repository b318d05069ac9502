// StatisticsManager: kill counts per kind of creature and the defeated bosses, kept in the
// stored settings under "DestroyedCount_" + key and "DefeatedBoss_" + key so they persist
// across runs. Creatures report a kill with AddValue(statisticID, 1) when their main part dies;
// a boss reports SetDefeatedBoss(id) when it dies. The statistics screen
// (frontend/statistics_screen.h) shows the lists built here and offers to reset them.
//
// Invariants:
// - Only ids listed in `statistics` count; others are ignored (mod creatures use -3).
// - Every listed key exists in the store once the manager has started (created with 0).
// - The two text lists are rebuilt from the store by UpdateStatisticsUI, never edited apart.
// - A change reaches the settings file on the next frame, then at most once per
//   kSecondsBetweenSaves of real time while kills keep coming, so a crash loses at most that
//   last second; leaving the scene saves whatever is still pending.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/scene_service.h"

namespace qb {

enum class StatisticType : int {
    DestroyedCount = 0,
    DefeatedBoss = 1,
};

// The prefix of a statistic's stored key: "DestroyedCount" or "DefeatedBoss".
const char* StatisticTypeName(StatisticType type);

struct StatisticData {
    StatisticType type = StatisticType::DestroyedCount;
    std::string key;        // the kind's name; also the name of its icon in the sprite atlas
    int id = 0;             // LivingBehaviour.statisticID of the creature, or the boss id
    bool isHidden = false;  // listed only once its count is above 0
};

class StatisticsManager : public SceneService<StatisticsManager> {
    QB_COMPONENT(StatisticsManager)

  public:
    // The reset confirmations: the question, a new line, then the note.
    static constexpr const char* kResetKillsQuestion = "您确定要重置所有被毁水果的统计数据吗？";
    static constexpr const char* kResetBossesQuestion =
        "您确定要重置所有被击败的 Boss 的统计数据吗？";
    static constexpr const char* kCannotBeUndoneNote = "此操作无法撤消";
    // Real seconds between two writes of the settings file for changed counts.
    static constexpr double kSecondsBetweenSaves = 1.0;

    // --- Template settings (not saved) ---
    // The scene's entries, in display order (set before the manager wakes).
    std::vector<StatisticData> statistics;

    // --- Runtime (rebuilt on load, never copied) ---
    // id -> stored key, filled when the manager wakes.
    std::map<int, std::string> statisticKeys;
    // The lists as the screen shows them: rich-text lines with inline sprite tags.
    std::vector<std::string> fruitsContent;
    std::vector<std::string> bossesContent;
    bool isDefeatedBossesShown = false;  // defeatedBossesText and its reset button

    // Adds `amount` to the count of a known id; unknown ids are ignored.
    void AddValue(int id, int amount);
    // Stores 1 for a known boss id.
    void SetDefeatedBoss(int id);
    // A known id whose stored value is 1.
    bool IsBossDefeated(int id) const;
    // The stored count of a known id, 0 for unknown ids.
    int GetValue(int id) const;

    // Rebuilds both lists from the store.
    void UpdateStatisticsUI();
    // Asks in the dialogue box whether to reset kills (any typeIndex but 1) or defeated
    // bosses (typeIndex 1); "Yes" resets. Without a dialogue box nothing is reset.
    void ResetStatisticsConfrimation(int typeIndex);
    // Sets every stored count of that type to 0 and rebuilds the lists.
    void ResetStatistics(int typeIndex);

    void Update() override;  // writes changed counts, spaced out

  protected:
    void OnServiceAwake() override;
    void OnServiceDestroy() override;  // saves pending counts

  private:
    void CountsChanged() { hasUnsavedCounts_ = true; }

    // --- Runtime (rebuilt on load, never copied) ---
    bool hasUnsavedCounts_ = false;
    double lastSaveTime_ = -kSecondsBetweenSaves;  // scene real time of the last write
};

}  // namespace qb
