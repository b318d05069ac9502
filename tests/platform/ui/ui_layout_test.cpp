// The per-frame panel layout: reservations are found by id and forgotten when the next UI frame
// starts, edge panels take their side of the free area, and a placement keeps off every
// reserved rectangle by the cheapest move, inside the display.
#include "platform/ui/ui_layout.h"

#include "ui_harness.h"

namespace qb {
namespace {

UiRect Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_FLOAT_EQ(actual.min.x, expected.min.x);
    EXPECT_FLOAT_EQ(actual.min.y, expected.min.y);
    EXPECT_FLOAT_EQ(actual.max.x, expected.max.x);
    EXPECT_FLOAT_EQ(actual.max.y, expected.max.y);
}

float CoveredArea(const UiLayout& layout, const UiRect& rect) {
    float area = 0;
    for (const UiReservation& r : layout.Reserved()) area += rect.OverlapArea(r.rect);
    return area;
}

TEST(UiLayout, ReservationsAreFoundInOrderUntilTheNextFrame) {
    UiLayout layout;
    layout.BeginFrame({800, 600});
    layout.Reserve("bar", Box(0, 0, 800, 50), UiEdge::Top);
    layout.Reserve("panel", Box(100, 100, 200, 200));
    ASSERT_TRUE(layout.Find("panel"));
    ExpectRect(*layout.Find("panel"), Box(100, 100, 200, 200));
    EXPECT_FALSE(layout.Find("missing"));
    ASSERT_EQ(layout.Reserved().size(), 2u);
    EXPECT_EQ(layout.Reserved()[0].id, "bar");

    layout.BeginFrame({400, 300});
    EXPECT_TRUE(layout.Reserved().empty());
    EXPECT_FALSE(layout.Find("bar"));
    ExpectRect(layout.FreeArea(), Box(0, 0, 400, 300));
    layout.Reserve("bar", Box(0, 0, 400, 40));  // a new frame may reserve the id again
}

TEST(UiLayoutDeathTest, AnIdReservedTwiceInOneFrameIsABug) {
    UiLayout layout;
    layout.BeginFrame({800, 600});
    layout.Reserve("panel", Box(0, 0, 10, 10));
    EXPECT_DEATH(layout.Reserve("panel", Box(20, 20, 30, 30)), "reserved its rectangle twice");
}

TEST(UiLayout, EdgePanelsTakeTheirSideOfTheFreeArea) {
    struct Case {
        const char* name;
        std::vector<UiReservation> reserved;
        UiRect free;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, Box(0, 0, 1000, 500)},
        {"a floating panel takes nothing",
         {{"menu", Box(300, 100, 500, 300)}},
         Box(0, 0, 1000, 500)},
        {"each edge",
         {{"tools", Box(10, 10, 110, 480), UiEdge::Left},
          {"bar", Box(550, 10, 990, 100), UiEdge::Top},
          {"inventory", Box(0, 400, 1000, 500), UiEdge::Bottom},
          {"side", Box(900, 120, 990, 380), UiEdge::Right}},
         Box(110, 100, 900, 400)},
        {"a side stops at the opposite one",
         {{"left", Box(0, 0, 700, 500), UiEdge::Left},
          {"right", Box(400, 0, 1000, 500), UiEdge::Right}},
         Box(700, 0, 700, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiLayout layout;
        layout.BeginFrame({1000, 500});
        for (const UiReservation& r : c.reserved) layout.Reserve(r.id, r.rect, r.edge);
        ExpectRect(layout.FreeArea(), c.free);
    }
}

TEST(UiLayout, PlacementMovesOffReservedPanelsByTheCheapestMove) {
    // A HUD like the sandbox's: a tool column down the left and a top bar on the right.
    const UiRect tools = Box(10, 10, 110, 500), bar = Box(555, 10, 1270, 110);
    struct Case {
        const char* name;
        std::vector<UiRect> reserved;
        Vec2 size, preferred;
        UiPlacement how;
        UiRect placed;
    };
    const std::vector<Case> cases = {
        {"clear where it wants to be",
         {tools, bar},
         {200, 80},
         {200, 300},
         {.gap = 12},
         Box(200, 300, 400, 380)},
        {"slides along the top between the column and the bar",
         {tools, bar},
         {236, 92},
         {522, 12},
         {.gap = 12, .moveCost = {1, 4}},
         Box(307, 12, 543, 104)},
        {"equal costs: goes down, the shorter move",
         {tools, bar},
         {236, 92},
         {522, 12},
         {.gap = 12},
         Box(522, 122, 758, 214)},
        {"no room in the row: below the bar, right of the column",
         {tools, Box(100, 10, 1270, 110)},
         {300, 80},
         {60, 12},
         {.gap = 12, .moveCost = {1, 4}},
         Box(122, 122, 422, 202)},
        {"kept inside the display less the gap",
         {},
         {200, 80},
         {1200, -50},
         {.gap = 12},
         Box(1068, 12, 1268, 92)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiLayout layout;
        layout.BeginFrame({1280, 720});
        for (size_t i = 0; i < c.reserved.size(); ++i)
            layout.Reserve(std::to_string(i), c.reserved[i]);
        const UiRect placed = layout.Place(c.size, c.preferred, c.how);
        ExpectRect(placed, c.placed);
        for (const UiReservation& r : layout.Reserved())
            EXPECT_FALSE(placed.Intersects(r.rect)) << r.id;
    }
}

TEST(UiLayout, WithNoClearPositionPlacementCoversTheLeastItCan) {
    // A 20-point slot between two panels for a 40-point panel: it must cover 20 x 40 of them,
    // and no more, whichever slot position it picks.
    UiLayout layout;
    layout.BeginFrame({300, 100});
    layout.Reserve("left", Box(0, 0, 140, 100));
    layout.Reserve("right", Box(160, 0, 300, 100));
    const UiRect placed = layout.Place({40, 40}, {20, 30});
    EXPECT_FLOAT_EQ(CoveredArea(layout, placed), 20 * 40);
    EXPECT_FLOAT_EQ(Box(0, 0, 300, 100).OverlapArea(placed), 40 * 40) << "stays on screen";
}

// The layout the game uses lives in the UiContext: ImGui windows reserve themselves, and the
// next UI frame starts empty.
TEST_F(UiHarness, WindowsReserveThemselvesAndEachUiFrameStartsEmpty) {
    Frame({}, [this] {
        ImGui::SetNextWindowPos({100, 50});
        ImGui::SetNextWindowSize({300, 200});
        ImGui::Begin("##reserved", nullptr, ImGuiWindowFlags_NoDecoration);
        ReserveCurrentWindow(ui->Layout(), "panel", UiEdge::Left);
        ImGui::End();
    });
    ASSERT_TRUE(ui->Layout().Find("panel"));
    ExpectRect(*ui->Layout().Find("panel"), Box(100, 50, 400, 250));
    EXPECT_FLOAT_EQ(ui->Layout().FreeArea().min.x, 400);
    Frame();
    EXPECT_TRUE(ui->Layout().Reserved().empty());
    ExpectRect(ui->Layout().Display(), Box(0, 0, 1280, 720));
}

}  // namespace
}  // namespace qb
