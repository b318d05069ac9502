// Records written and read through the registry: references survive as numbers into a fresh
// copy of the group, bad records are refused without throwing, files older or newer than the
// registered records still load, and a key has one owner.
#include "persistence/save_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

// A stand-in for a subsystem's component that refers to another object (a wire, a pin).
class Tether : public Component {
    QB_COMPONENT(Tether)
  public:
    // A null handle has no number, so a tether that points nowhere is written with "to" as -1,
    // exactly like one that leaves the group.
    Ref<GameObject> other;
    float length = 0;
};

// The tethers of a group as {"from", "to", "length"}; "to" is -1 outside the group. The reader
// reads strictly, the way a quickly written subsystem would, and lets nlohmann throw on missing
// keys and values of the wrong type.
Json WriteTethers(const SaveGroup&, const ObjectNumbers& numbers) {
    Json list = Json::array();
    // Counts through every slot, empty ones included, so that "from" is the same number the reader
    // later hands to ObjectAt.
    for (int n = 0; n < numbers.size(); ++n) {
        const GameObject* object = numbers.ObjectAt(n);
        // A slot whose object is gone yields a null pointer, which must be caught before
        // GetComponent is called on it.
        const Tether* tether = object ? object->GetComponent<Tether>() : nullptr;
        if (!tether) continue;
        list.push_back({{"from", n},
                        {"to", numbers.NumberOf(tether->other).value_or(-1)},
                        {"length", tether->length}});
    }
    return list;
}
bool ReadTethers(const Json& record, const SaveGroup&, const ObjectNumbers& numbers) {
    for (const Json& entry : record) {
        // Here at() throws on a missing key and get() on a wrong type, while a number outside the
        // group throws nothing and gives a null object, which the next check turns into a refusal.
        GameObject* from = numbers.ObjectAt(entry.at("from").get<int>());
        if (!from) {
            Log::Warning("[test] a tether starts at no object of the group");
            return false;
        }
        Tether& tether = from->AddComponent<Tether>();
        // The -1 of an outside target needs no case of its own, because ObjectAt answers it with a
        // null pointer.
        tether.other = numbers.ObjectAt(entry.at("to").get<int>());
        tether.length = entry.at("length").get<float>();
    }
    return true;
}

// Registers two records: "tethers", which can fail by throwing or by returning false, and
// "labels", which remembers what it was given. Together they show whether trouble in one record
// reaches the other.
class SaveRegistryTest : public ::testing::Test {
  protected:
    SaveRegistryTest() {
        logId_ =
            Log::Subscribe([this](LogLevel, const std::string& line) { log_.push_back(line); });
        registry_.Register("tethers", WriteTethers, ReadTethers);
        registry_.Register(
            "labels",
            [](const SaveGroup& group, const ObjectNumbers&) {
                Json names = Json::array();
                for (const SavedItem& item : group.items) names.push_back(item.mainPart->name);
                return names;
            },
            [this](const Json& record, const SaveGroup&, const ObjectNumbers&) {
                // Stored before the result is decided, so a test can see what the reader was
                // handed even when it then refuses the record.
                labelsRead_ = record;
                return record.is_array();
            });
    }
    // The log listener captures this fixture, so it has to be gone before log_ is destroyed.
    ~SaveRegistryTest() override { Log::Unsubscribe(logId_); }

    // Three one-object items named `prefix` + 0, 1, 2 and their numbering.
    SaveGroup MakeGroup(const std::string& prefix) {
        SaveGroup group;
        // Each item has a main part and no parts list, so the object made in pass i also gets
        // number i.
        for (int i = 0; i < 3; ++i)
            group.items.push_back({scene_.CreateObject(prefix + std::to_string(i)), {}});
        return group;
    }
    // Looks for a piece of a line, so tests can check the tag and the key without fixing the rest
    // of the wording.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Scene scene_;
    // The name given here reappears in the log lines the tests look for, as "test file".
    SaveRegistry registry_{"test"};
    Json labelsRead_;
    std::vector<std::string> log_;
    int logId_ = 0;
};

TEST_F(SaveRegistryTest, ReferencesRoundTripThroughTheFileIntoAFreshCopy) {
    SaveGroup original = MakeGroup("original");
    GameObject& outsider = scene_.CreateObject("outsider");
    // Written as from 0, to 2, length 1.5. The second tether below starts at 1 and points at an
    // object that was never numbered, so its "to" becomes -1.
    auto& inside = original.items[0].mainPart->AddComponent<Tether>();
    inside.other = original.items[2].mainPart;
    inside.length = 1.5f;
    auto& outward = original.items[1].mainPart->AddComponent<Tether>();
    outward.other = outsider;
    outward.length = 4;

    Json file;
    registry_.WriteAll(original, NumberObjects(original.items), file);
    // Goes through text rather than handing the same Json over, so a value that does not survive
    // being dumped and parsed would show.
    const std::optional<Json> parsed = ParseJson(DumpJson(file));
    ASSERT_TRUE(parsed);

    // The copy lives in the same scene as the still living original. A reference resolved to the
    // wrong group would therefore be a valid pointer, and only comparing addresses tells the two
    // apart.
    SaveGroup copy = MakeGroup("copy");
    const std::optional<ReadReport> report =
        registry_.ReadAll(*parsed, copy, NumberObjects(copy.items));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->failedKeys.empty());
    EXPECT_EQ(labelsRead_, Json::parse(R"(["original0","original1","original2"])"));

    const Tether* copiedInside = copy.items[0].mainPart->GetComponent<Tether>();
    ASSERT_NE(copiedInside, nullptr);
    EXPECT_EQ(copiedInside->other.Get(), copy.items[2].mainPart.Get())
        << "the copy, not the original";
    EXPECT_FLOAT_EQ(copiedInside->length, 1.5f);
    const Tether* copiedOutward = copy.items[1].mainPart->GetComponent<Tether>();
    ASSERT_NE(copiedOutward, nullptr);
    EXPECT_EQ(copiedOutward->other.Get(), nullptr) << "an object outside the file is not reached";
    // Object 2 was only pointed at, and being a target must not give it a tether.
    EXPECT_EQ(copy.items[2].mainPart->GetComponent<Tether>(), nullptr);
}

TEST_F(SaveRegistryTest, BadRecordsAreRefusedWithATaggedLineAndTheOthersStillRead) {
    // Each spelling fails at another step. Iterating a plain string visits the string itself, on
    // which at() throws; "zero" is no int; the third lacks "to". 99 and -2 resolve to no object,
    // so there the reader returns false instead of throwing. Both kinds of failure must end up in
    // failedKeys.
    const char* badTethers[] = {
        R"("not a list")",
        R"([{"from": "zero", "to": -1, "length": 1}])",
        R"([{"from": 0}])",
        R"([{"from": 99, "to": -1, "length": 1}])",
        R"([{"from": -2, "to": -1, "length": 1}])",
    };
    for (const char* tethers : badTethers) {
        SCOPED_TRACE(tethers);
        log_.clear();
        // Reset in each pass, or the labels read for the previous spelling would satisfy the last
        // check.
        labelsRead_ = nullptr;
        // A fresh group for each spelling, since the reader adds its component before it has read
        // the whole entry.
        SaveGroup group = MakeGroup("g");
        const Json file = {{"tethers", Json::parse(tethers)}, {"labels", {"x"}}};
        std::optional<ReadReport> report;
        EXPECT_NO_THROW(report = registry_.ReadAll(file, group, NumberObjects(group.items)));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->failedKeys, std::vector<std::string>{"tethers"});
        EXPECT_TRUE(Logged("[persistence] test file: record \"tethers\""));
        EXPECT_EQ(labelsRead_, Json::array({"x"})) << "a bad record stops no other";
    }
}

TEST_F(SaveRegistryTest, AFileThatIsNoObjectIsEmptyWithALine) {
    SaveGroup group = MakeGroup("g");
    // All four are valid JSON that parses but has no keys. The answer is nullopt, which callers
    // can tell from a report that merely lists no failures.
    for (const char* text : {"[]", "null", "\"tethers\"", "7"}) {
        log_.clear();
        EXPECT_EQ(registry_.ReadAll(Json::parse(text), group, NumberObjects(group.items)),
                  std::nullopt)
            << text;
        EXPECT_TRUE(Logged("[persistence] test file")) << text;
    }
}

TEST_F(SaveRegistryTest, ARecordTheFileLacksIsNotRead) {
    SaveGroup group = MakeGroup("g");
    // A marker the "labels" reader would overwrite with whatever it was given, so finding it
    // intact proves that the reader was not called.
    labelsRead_ = "untouched";
    const auto report = registry_.ReadAll(Json::object(), group, NumberObjects(group.items));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->failedKeys.empty());
    EXPECT_EQ(labelsRead_, "untouched");
}

TEST_F(SaveRegistryTest, UnknownKeysAreKeptInFileOrderAndWrittenBackAfterTheRecords) {
    SaveGroup group = MakeGroup("g");
    const ObjectNumbers numbers = NumberObjects(group.items);
    const Json file = Json::parse(
        R"({"name": "old", "future": {"a": [1, 2]}, "tethers": [], "labels": [], "zebra": 3})");
    const auto report = registry_.ReadAll(file, group, numbers);
    ASSERT_TRUE(report);
    // "tethers" and "labels" have owners and are left out, even though their lists are empty.
    // Comparing the dumped text checks the order of the remaining keys as well.
    EXPECT_EQ(report->unknownKeys.dump(), R"({"name":"old","future":{"a":[1,2]},"zebra":3})");

    // The caller lays out its own keys first; registered records take their places or follow,
    // and the kept keys fill in only what is still missing.
    Json out = {{"name", "new"}, {"labels", nullptr}};
    // Of the kept keys "name" is already present, so "new" wins over the file's "old", while
    // "future" and "zebra" are added at the end. The null under "labels" only reserves its
    // position. No object has a tether, which still writes an empty list.
    registry_.WriteAll(group, numbers, out, report->unknownKeys);
    EXPECT_EQ(
        out.dump(),
        R"({"name":"new","labels":["g0","g1","g2"],"tethers":[],"future":{"a":[1,2]},"zebra":3})");
}

using SaveRegistryDeathTest = SaveRegistryTest;
// GoogleTest runs suites whose names end in DeathTest before the others. The fixture's constructor
// has already registered "tethers", so the call here is the second one; it runs in a child process
// and leaves this registry as it was.
TEST_F(SaveRegistryDeathTest, AKeyRegisteredTwiceAsserts) {
    EXPECT_DEATH(registry_.Register("tethers", WriteTethers, ReadTethers), "registered twice");
    EXPECT_DEATH(registry_.Register("", WriteTethers, ReadTethers), "needs a key");
}

}  // namespace
}  // namespace qb
