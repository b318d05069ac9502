// Kill counts and defeated bosses: which ids count, how the lists read, and that a reset asks
// first and clears only its own kind.
#include "common/statistics_manager.h"

#include "common/dialogue_manager.h"
#include "platform/core/game_object.h"
#include "settings_fixture.h"

namespace qb::test {
namespace {

// These tests follow kill counts and boss defeats from StatisticsManager into the settings file
// and back. MakeStatistics builds a table of two fruits and one boss beside a DialogueManager, and
// each entry's kind and name form its key in the store, such as DestroyedCount_Apple. Tests then
// add values by id and read them back through the manager, the display lists or the file itself.
// Resets pass through the dialogue box, so nothing is cleared until its positive button is
// pressed.
constexpr int kApple = 1, kBanana = 2, kBoss = 4;

class StatisticsTest : public SettingsFixture {
  protected:
    StatisticsManager& MakeStatistics() {
        // The build scope stays open until the function returns, so the table is filled before the
        // manager wakes and creates its keys from it.
        Scene::BuildScope build(*scene);
        GameObject& object = scene->CreateObject("statistics");
        dialogue = &object.AddComponent<DialogueManager>();
        StatisticsManager& manager = object.AddComponent<StatisticsManager>();
        // The last field hides an entry until its count leaves zero: Apple is listed at 0, while
        // Banana appears only after its first kill.
        manager.statistics = {
            {StatisticType::DestroyedCount, "Apple", kApple, false},
            {StatisticType::DestroyedCount, "Banana", kBanana, true},
            {StatisticType::DefeatedBoss, "ShadowKeeper", kBoss, false},
        };
        return manager;
    }
    // The scene owns the component. After a Restart this pointer is stale until MakeStatistics
    // sets it again.
    DialogueManager* dialogue = nullptr;
};

// Apple's stored 5 must survive, while the two absent keys are created with 0. The -1 fallback
// tells a stored zero from a missing key.
TEST_F(StatisticsTest, StartCreatesMissingKeysAndKeepsExistingCounts) {
    WriteSettingsFile(R"({"DestroyedCount_Apple":5})");
    StatisticsManager& stats = MakeStatistics();
    StoredSettings& store = SettingsStore::Get();
    EXPECT_EQ(store.GetInt("DestroyedCount_Apple", -1), 5);
    EXPECT_EQ(store.GetInt("DestroyedCount_Banana", -1), 0);
    EXPECT_EQ(store.GetInt("DefeatedBoss_ShadowKeeper", -1), 0);
    EXPECT_EQ(stats.statisticKeys.at(kBoss), "DefeatedBoss_ShadowKeeper");
    EXPECT_EQ(StatisticsManager::Instance, &stats);
}

// Ids outside the table, here -3 and 99, are ignored and create no key in the store.
TEST_F(StatisticsTest, KillsOfKnownKindsCountAndHiddenKindsAppearAfterTheFirst) {
    StatisticsManager& stats = MakeStatistics();
    EXPECT_EQ(stats.fruitsContent,
              std::vector<std::string>{"<sprite name=\"Apple\"> Apple Destroyed: 0"});

    stats.AddValue(kApple, 1);
    stats.AddValue(kApple, 1);
    stats.AddValue(-3, 1);  // a mod creature
    stats.AddValue(99, 1);
    stats.AddValue(kBanana, 1);
    EXPECT_EQ(stats.GetValue(kApple), 2);
    EXPECT_FALSE(SettingsStore::Get().HasKey("DestroyedCount_-3"));

    // The list is rebuilt explicitly before it is read, so the test does not depend on AddValue
    // refreshing it.
    stats.UpdateStatisticsUI();
    EXPECT_EQ(stats.fruitsContent,
              (std::vector<std::string>{"<sprite name=\"Apple\"> Apple Destroyed: 2",
                                        "<sprite name=\"Banana\"> Banana Destroyed: 1"}));
    EXPECT_FALSE(stats.isDefeatedBossesShown);
}

// An unknown id reads as not defeated, even after an attempt to set it.
TEST_F(StatisticsTest, DefeatedBossIsListedAndRemembered) {
    StatisticsManager& stats = MakeStatistics();
    EXPECT_FALSE(stats.IsBossDefeated(kBoss));
    stats.SetDefeatedBoss(kBoss);
    stats.SetDefeatedBoss(77);  // unknown: nothing stored
    EXPECT_TRUE(stats.IsBossDefeated(kBoss));
    EXPECT_FALSE(stats.IsBossDefeated(77));
    EXPECT_FALSE(SettingsStore::Get().HasKey("DefeatedBoss_77"));
    stats.UpdateStatisticsUI();
    EXPECT_EQ(stats.bossesContent,
              std::vector<std::string>{"<sprite name=\"ShadowKeeper\"> ShadowKeeper"});
    EXPECT_TRUE(stats.isDefeatedBossesShown);
}

TEST_F(StatisticsTest, CountsSurviveTheSceneAndARestart) {
    StatisticsManager& stats = MakeStatistics();
    stats.AddValue(kApple, 3);
    stats.SetDefeatedBoss(kBoss);
    // Restart destroys the scene that owns stats, so only the newly made manager may be used from
    // here on.
    Restart();
    StatisticsManager& again = MakeStatistics();
    EXPECT_EQ(again.GetValue(kApple), 3);
    EXPECT_TRUE(again.IsBossDefeated(kBoss));
}

// The first kill is on disk after the next frame. The following changes wait: 0.5 s later the file
// still says 1, and at 1.0 s the second kill and the boss are written together.
TEST_F(StatisticsTest, KillsReachTheFileWithoutAnExitAtMostOncePerSecond) {
    StatisticsManager& stats = MakeStatistics();
    scene->Frame(0.02f);
    // What a crash right now would leave: the file as it is, read without saving anything.
    auto onDisk = [&](const char* key) { return StoredSettings(SettingsFile()).GetInt(key, -1); };

    stats.AddValue(kApple, 1);
    scene->Frame(0.02f);
    EXPECT_EQ(onDisk("DestroyedCount_Apple"), 1);

    // A burst of kills within the second is written once, when the second is up.
    stats.AddValue(kApple, 1);
    stats.SetDefeatedBoss(kBoss);
    scene->Frame(0.5f);
    EXPECT_EQ(onDisk("DestroyedCount_Apple"), 1);
    scene->Frame(0.5f);
    EXPECT_EQ(onDisk("DestroyedCount_Apple"), 2);
    EXPECT_EQ(onDisk("DefeatedBoss_ShadowKeeper"), 1);

    // Paused game time does not hold the write back.
    scene->time().timeScale = 0.0f;
    stats.AddValue(kBanana, 1);
    // With the time scale at 0 no game time passes, so the one-second wait has to be measured in
    // real frame time.
    scene->Frame(1.0f);
    EXPECT_EQ(onDisk("DestroyedCount_Banana"), 1);
}

// Index 0 clears the fruit counts and keeps the boss; index 1 does the reverse and keeps the 4
// apples.
TEST_F(StatisticsTest, ResetAsksFirstAndClearsOnlyItsOwnKind) {
    struct Case {
        int typeIndex;
        const char* question;
        int applesAfterYes;
        bool bossAfterYes;
    };
    const Case cases[] = {
        {0, "您确定要重置所有被毁水果的统计数据吗？\n此操作无法撤消", 0, true},
        {1, "您确定要重置所有被击败的 Boss 的统计数据吗？\n此操作无法撤消", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeIndex);
        // Restart keeps the file, so counts carry over between cases and their order matters. The
        // fruit case leaves 0 apples, so adding 4 gives 4 again; run the other way round, the
        // second case would reach 8.
        Restart();
        StatisticsManager& stats = MakeStatistics();
        stats.AddValue(kApple, 4);
        stats.SetDefeatedBoss(kBoss);

        stats.ResetStatisticsConfrimation(c.typeIndex);
        ASSERT_TRUE(dialogue->IsOpen());
        EXPECT_EQ(dialogue->type(), DialogueType::Information);
        EXPECT_EQ(dialogue->text(), c.question);
        EXPECT_EQ(dialogue->buttonsText[0], "Yes");
        EXPECT_EQ(dialogue->buttonsText[1], "No");
        EXPECT_FALSE(dialogue->isInputFieldShown);

        // "No" keeps everything.
        dialogue->PressButton(DialogueManager::kNegativeButton);
        EXPECT_EQ(stats.GetValue(kApple), 4);
        EXPECT_TRUE(stats.IsBossDefeated(kBoss));

        stats.ResetStatisticsConfrimation(c.typeIndex);
        dialogue->PressButton(DialogueManager::kPositiveButton);
        EXPECT_EQ(stats.GetValue(kApple), c.applesAfterYes);
        EXPECT_EQ(stats.IsBossDefeated(kBoss), c.bossAfterYes);
        // No UpdateStatisticsUI call comes before this check, so the flag must already be current
        // when the press returns.
        EXPECT_EQ(stats.isDefeatedBossesShown, c.bossAfterYes);
        // A confirmed reset is on disk at once.
        StoredSettings onDisk(SettingsFile());
        // No frame or save runs between the press and this read, so a confirmed reset cannot wait
        // for the once-per-second write.
        EXPECT_EQ(onDisk.GetInt("DestroyedCount_Apple", -1), c.applesAfterYes);
    }
}

}  // namespace
}  // namespace qb::test
