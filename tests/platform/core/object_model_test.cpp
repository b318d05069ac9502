// Lifecycle of objects and components: hook order, deferred destroy, weak handles, activation
// and cloning with handle remapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"

namespace qb {
namespace {

// Drives a Scene through creation, frames, destruction and cloning, and checks what its components
// went through. Recorder appends "label:hook" to the vector this pointer names; the fixture points
// it at its own log before each test and sets it back to null afterwards, and a null pointer turns
// recording off. Linker carries handles and an event for the cloning and event tests, while
// DyingBuilder changes the tree from inside its own OnDestroy. Destroy only queues its target, so
// the tests run a frame before they expect it to be gone.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
    QB_COMPONENT(Recorder)
  public:
    // A label assigned after AddComponent comes too late for Awake and OnEnable, which are then
    // noted as "r", unless a build scope holds those hooks back.
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    // Updates are counted and not noted, so log.back() still names the last lifecycle hook after
    // several frames.
    void Update() override { ++updates; }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

  private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Holds handles to an object, to a component and inside a vector, plus a listener bound to a
// component, so that one clone exercises each kind of reference that may need remapping.
class Linker : public Component {
    QB_COMPONENT(Linker)
  public:
    Ref<GameObject> target;
    Ref<Recorder> recorder;
    std::vector<Ref<GameObject>> many;
    Event onPoke;
    int pokes = 0;
    void Poke() { ++pokes; }
};

struct ObjectModel : ::testing::Test {
    std::vector<std::string> log;
    Scene scene{"test", 1};
    void SetUp() override { journal = &log; }
    // Runs before the fixture's members are destroyed, so hooks called while the scene goes down
    // find a null journal and write nothing.
    void TearDown() override { journal = nullptr; }
};

TEST_F(ObjectModel, HooksRunInOrderAndStartWaitsForTheFrame) {
    GameObject& o = scene.CreateObject("o");
    auto& r = o.AddComponent<Recorder>();
    // Outside a build scope both hooks have run by the time AddComponent returns; Start is still
    // pending.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    scene.Frame(1.0f / 60);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log.back(), "r:Start");
    // Both frames count, so the first Update comes in the same frame as Start. Start is still the
    // last entry after the second frame, so nothing was noted after it.
    EXPECT_EQ(r.updates, 2);
    o.SetActive(false);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(log.back(), "r:OnDisable");
}

TEST_F(ObjectModel, BuildScopeHoldsAwakeUntilTheTreeIsComplete) {
    // The builder runs inside Instantiate. Labels set here reach the first hooks because waking
    // waits until the builder has returned.
    Templates::Register("pair", [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("root");
        root.AddComponent<Recorder>().label = "root";
        GameObject& child = s.CreateObject("child", &root.transform());
        child.AddComponent<Recorder>().label = "child";
        EXPECT_TRUE(journal->empty());  // nothing has woken yet
        return root;
    });
    GameObject* root = scene.Instantiate("pair", {3, 4}, 90);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), Vec2(3, 4));
    // One object gets both Awake and OnEnable before the next object wakes, and the parent comes
    // before its child.
    EXPECT_EQ(log, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake",
                                             "child:OnEnable"}));
    // An unknown template name gives null, so callers of Instantiate have to check the result.
    EXPECT_EQ(scene.Instantiate("missing"), nullptr);
}

TEST_F(ObjectModel, DestroyIsDeferredAndHandlesTurnStale) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    auto& r = child.AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(r);

    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the step ends
    // Destroying the parent queues the whole subtree at once, although only the parent was named.
    EXPECT_TRUE(child.isDestroyQueued());
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_EQ(log.back(), "r:OnDestroy");
    EXPECT_TRUE(scene.objects().empty());

    // A new object reusing the freed slot is not reachable through the old handle.
    GameObject& fresh = scene.CreateObject("fresh");
    EXPECT_NE(childRef.Get(), &fresh);
    EXPECT_NE(parentRef.Get(), &fresh);
}

TEST_F(ObjectModel, DestroyingAComponentKeepsTheObject) {
    GameObject& o = scene.CreateObject("o");
    auto& r = o.AddComponent<Recorder>();
    // A queued component is skipped by GetComponent straight away, but it leaves the object's
    // component list only when the frame runs.
    scene.Destroy(r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);  // hidden at once
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(o.components().empty());
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST_F(ObjectModel, ActiveInHierarchyFollowsAncestors) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b", &a.transform());
    auto& r = b.AddComponent<Recorder>();
    a.SetActive(false);
    // activeSelf is the object's own flag and stays set; activeInHierarchy also needs the
    // ancestors to be active.
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_FALSE(r.isActiveAndEnabled());
    // The search passes over inactive objects unless the second form asks for them with true.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(true), &r);
    a.SetActive(true);
    EXPECT_TRUE(r.isActiveAndEnabled());
    // The search begins at the object itself: the Recorder sits on b, not on its parent.
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &r);
}

TEST_F(ObjectModel, CloneRemapsHandlesInsideTheTreeOnly) {
    GameObject& outside = scene.CreateObject("outside");
    GameObject& root = scene.CreateObject("root");
    GameObject& child = scene.CreateObject("child", &root.transform());
    auto& rec = child.AddComponent<Recorder>();
    auto& link = root.AddComponent<Linker>();
    link.target = Ref<GameObject>(child);
    link.recorder = Ref<Recorder>(rec);
    // One handle points into the cloned tree and one out of it, so the vector must be remapped
    // element by element.
    link.many = {Ref<GameObject>(child), Ref<GameObject>(outside)};
    link.onPoke.AddListener(link, &Linker::Poke);
    // The clone call below gives a position and a rotation but no scale, so the mirrored scale has
    // to come from the original.
    root.transform().SetLocalScale({-1, 1, 1});

    GameObject& copy = scene.Clone(root, Vec2{5, 0}, 0);
    auto* copiedLink = copy.GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    GameObject* copiedChild = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedLink->target.Get(), copiedChild);
    EXPECT_EQ(copiedLink->recorder.Get(), copiedChild->GetComponent<Recorder>());
    EXPECT_EQ(copiedLink->many[0].Get(), copiedChild);
    EXPECT_EQ(copiedLink->many[1].Get(), &outside);  // outside the tree: kept
    EXPECT_EQ(copy.transform().localScale().x, -1);
    EXPECT_EQ(copy.transform().position(), Vec2(5, 0));

    // The copied event must call the copied Linker. Had the listener kept its old target,
    // link.pokes would be 1 and the copy's count 0.
    copiedLink->onPoke.Invoke();
    EXPECT_EQ(copiedLink->pokes, 1);
    EXPECT_EQ(link.pokes, 0);
}

// On destroy, builds on its own dying object: a component, a child, and a live object moved
// under it; also a child under another object destroyed in the same pass.
class DyingBuilder : public Component {
    QB_COMPONENT(DyingBuilder)
  public:
    Ref<GameObject> moveUnder, alsoUnder;
    // OnDestroy uses this pointer and both handles without a check, so all three must be set
    // before the object is destroyed.
    std::vector<Ref<GameObject>>* built = nullptr;
    void OnDestroy() override {
        gameObject().AddComponent<Recorder>().label = "added";
        GameObject& child = scene().CreateObject("late child", &transform());
        child.AddComponent<Recorder>().label = "late child";
        built->push_back(child);
        // alsoUnder names an object whose own OnDestroy has already run in this pass, so its
        // handle must still resolve until the later hooks are done.
        built->push_back(scene().CreateObject("other child", &alsoUnder->transform()));
        // Waking what dies is refused as well.
        gameObject().SetActive(false);
        gameObject().SetActive(true);
        // The moved object is live and was never passed to Destroy; joining the dying tree is what
        // condemns it.
        moveUnder->transform().SetParent(&transform());
    }
};

TEST_F(ObjectModel, DestroyHooksThatBuildOnTheDyingTreeLeaveNothingBehind) {
    GameObject& first = scene.CreateObject("first");  // destroyed earlier in the same pass
    first.AddComponent<Recorder>().label = "first";
    GameObject& dying = scene.CreateObject("dying");
    dying.AddComponent<Recorder>().label = "dying";
    GameObject& mover = scene.CreateObject("mover");
    mover.AddComponent<Recorder>().label = "mover";
    GameObject& keeper = scene.CreateObject("keeper");
    std::vector<Ref<GameObject>> built;
    auto& builder = dying.AddComponent<DyingBuilder>();
    builder.moveUnder = mover;
    builder.alsoUnder = first;
    builder.built = &built;
    // This frame gets the pending Start hooks out of the way, so that after the clear the log
    // holds destruction entries alone.
    scene.Frame(1.0f / 60);
    log.clear();

    scene.Destroy(first);
    scene.Destroy(dying);
    scene.Frame(1.0f / 60);
    // What joined the dying trees never woke; the live object moved into one was destroyed
    // with its hooks; nothing else survives, and later frames touch no freed memory.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first:OnDisable", "first:OnDestroy", "dying:OnDisable",
                                        "dying:OnDestroy", "mover:OnDisable", "mover:OnDestroy"}));
    ASSERT_EQ(built.size(), 2u);
    for (auto& ref : built) EXPECT_FALSE(ref) << "a child created under a dying object";
    // Of the four objects made at the start only keeper was neither destroyed nor moved under a
    // dying one.
    ASSERT_EQ(scene.objects().size(), 1u);
    EXPECT_EQ(scene.objects()[0].get(), &keeper);
    scene.Frame(1.0f / 60);
    scene.Frame(1.0f / 60);
}

TEST_F(ObjectModel, EventSkipsListenersWhoseTargetIsGone) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    auto& link = b.AddComponent<Linker>();
    Event e;
    e.AddListener(link, &Linker::Poke);
    int calls = 0;
    // This listener has no target that can die, so it must still run after the Linker's listener
    // is skipped.
    e.AddListener([&] { ++calls; });
    scene.Destroy(b);
    scene.Frame(0.01f);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    (void)a;
}

}  // namespace
}  // namespace qb
