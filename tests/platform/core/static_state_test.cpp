// Process-wide values: a scene value returns to its declared start only when no scene is left,
// a run value survives every scene and returns only on ResetAll.
#include "platform/core/static_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

SceneStatic<int> pressCount{3};
SceneStatic<std::vector<std::string>> picked{{"crate"}};
SceneStatic<Ref<GameObject>> held;
RunStatic<bool> goreShown{true};
RunStatic<std::vector<int>> volumes{{1, 2}};

void ChangeEverything(GameObject& object) {
    ++pressCount;
    picked.push_back("melon");
    held = Ref<GameObject>(object);
    goreShown = false;
    volumes.clear();
}

TEST(StaticState, SceneValuesReturnWhenTheLastSceneEndsAndRunValuesOnlyOnResetAll) {
    auto played = std::make_unique<Scene>("played");
    auto preview = std::make_unique<Scene>("preview");
    ChangeEverything(played->CreateObject("crate"));
    // The scene being played lives on: nothing it depends on is reset.
    preview.reset();
    EXPECT_EQ(pressCount, 4);
    EXPECT_EQ(picked, (std::vector<std::string>{"crate", "melon"}));
    EXPECT_TRUE(held);

    played.reset();
    EXPECT_EQ(pressCount, 3);
    EXPECT_EQ(picked, std::vector<std::string>{"crate"});
    EXPECT_TRUE(held.IsNull()) << "not only dead: cleared";
    EXPECT_FALSE(goreShown) << "run values outlive the scene";
    EXPECT_TRUE(volumes.empty());

    StaticState::ResetAll();
    EXPECT_TRUE(goreShown);
    EXPECT_EQ(volumes, (std::vector<int>{1, 2}));
}

TEST(StaticState, ResetAllAlsoResetsSceneValuesWhileAScenePlays) {
    Scene scene;
    ChangeEverything(scene.CreateObject("crate"));
    StaticState::ResetAll();
    EXPECT_EQ(pressCount, 3);
    EXPECT_EQ(picked, std::vector<std::string>{"crate"});
    EXPECT_TRUE(held.IsNull());
    EXPECT_TRUE(goreShown);
    ChangeEverything(scene.CreateObject("melon"));  // left behind for the next test
}

// Runs after the one above unless shuffled: each test starts from the declared values.
TEST(StaticState, ATestStartsFromTheDeclaredValuesWhateverTheLastOneLeft) {
    EXPECT_EQ(pressCount, 3);
    EXPECT_EQ(picked, std::vector<std::string>{"crate"});
    EXPECT_TRUE(goreShown);
    EXPECT_EQ(volumes, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace qb
