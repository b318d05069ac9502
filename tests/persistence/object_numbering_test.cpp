// The object list of a saved group: the order objects are numbered in, placeholders for parts
// that are gone, and "not in this group" as an empty answer in both directions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "persistence/save_group.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

class NumberingTest : public ::testing::Test {
  protected:
    // Objects named by one letter each; '_' stands for a part that no longer exists.
    Ref<GameObject> Named(char name) {
        if (name == '_') return {};
        auto it = objects_.find(name);
        if (it == objects_.end())
            it = objects_.emplace(name, Ref<GameObject>(scene_.CreateObject(std::string(1, name))))
                     .first;
        return it->second;
    }
    // "a:abc" is an item whose main part is a and whose parts list is a, b, c; "a" has no list.
    std::vector<SavedItem> Items(const std::vector<std::string>& spellings) {
        std::vector<SavedItem> items;
        for (const std::string& spelling : spellings) {
            SavedItem item{Named(spelling[0]), {}};
            for (size_t i = 2; i < spelling.size(); ++i) item.parts.push_back(Named(spelling[i]));
            items.push_back(item);
        }
        return items;
    }
    // The numbered list spelled the same way.
    static std::string Spell(const ObjectNumbers& numbers) {
        std::string out;
        for (int n = 0; n < numbers.size(); ++n) {
            GameObject* object = numbers.ObjectAt(n);
            out += object ? object->name : "_";
        }
        return out;
    }

    Scene scene_;
    std::map<char, Ref<GameObject>> objects_;
};

TEST_F(NumberingTest, MainPartFirstThenThePartsListWithoutRepeatingTheMainPart) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::string numbered;
    };
    const Case cases[] = {
        {"a single object is one number", {"a"}, "a"},
        {"the parts list repeats the main part first", {"a:abc"}, "abc"},
        {"the parts list leaves the main part out", {"a:bc"}, "abc"},
        {"items follow each other without gaps", {"a", "b:bcd", "e:f", "g"}, "abcdefg"},
        {"a part that is gone keeps its place", {"a:a_c", "d"}, "a_cd"},
        {"only a first entry counts as the main part", {"a:ba"}, "aba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Spell(NumberObjects(Items(c.items))), c.numbered);
    }
}

TEST_F(NumberingTest, NumbersMapBothWaysAndOutsidersAreEmpty) {
    const ObjectNumbers numbers = NumberObjects(Items({"a:a_c", "d:de"}));
    ASSERT_EQ(numbers.size(), 5);
    for (const auto& [name, number] : std::map<char, int>{{'a', 0}, {'c', 2}, {'d', 3}, {'e', 4}}) {
        EXPECT_EQ(numbers.NumberOf(Named(name)), number) << name;
        EXPECT_EQ(numbers.ObjectAt(number), Named(name).Get()) << name;
    }
    EXPECT_EQ(numbers.NumberOf(Named('z')), std::nullopt) << "an object outside the group";
    EXPECT_EQ(numbers.NumberOf(Ref<GameObject>()), std::nullopt) << "a placeholder's null handle";
    for (int outside : {-2, -1, 1, numbers.size()})
        EXPECT_EQ(numbers.ObjectAt(outside), nullptr) << outside;
}

TEST_F(NumberingTest, AnObjectDestroyedAfterNumberingResolvesToNothing) {
    const ObjectNumbers numbers = NumberObjects(Items({"a:ab"}));
    scene_.Destroy(*Named('b').Get());
    scene_.Frame(0.02f);  // destroys are carried out at the end of the frame
    EXPECT_EQ(numbers.ObjectAt(1), nullptr);
    EXPECT_TRUE(numbers.HandleAt(1) == Named('b').handle()) << "the slot itself stays";
}

}  // namespace
}  // namespace qb
