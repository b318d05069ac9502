// PaintedPixels: the list and its membership map agree through every change.
#include "creatures/painted_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::test {
namespace {

// Every pixel of a w x h picture is a member exactly when it is listed.
void ExpectMembersAreTheListed(const PaintedPixels& set, int w, int h, const char* after) {
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) {
            const PixelPos p{x, y};
            const bool inside = x >= 0 && y >= 0 && x < w && y < h;
            const bool listed = std::find(set.begin(), set.end(), p) != set.end();
            EXPECT_EQ(set.Contains(p), inside && listed) << after << " at " << x << "," << y;
        }
}

TEST(PaintedPixels, MembershipFollowsTheListThroughEveryChange) {
    PaintedPixels set;
    set.Append({1, 1});  // before any size: listed, a member once the size is known
    set.SetSize(4, 3);
    ExpectMembersAreTheListed(set, 4, 3, "sizing");
    EXPECT_TRUE(set.Insert({2, 0}));
    EXPECT_FALSE(set.Insert({2, 0})) << "listed once";
    EXPECT_FALSE(set.Insert({1, 1}));
    EXPECT_FALSE(set.Insert({4, 0})) << "outside the picture";
    set.Append({2, 0});
    EXPECT_EQ(set.size(), 3u) << "appending lists it again";
    ExpectMembersAreTheListed(set, 4, 3, "inserting");
    set.SetSize(2, 2);  // (2, 0) stays listed but falls outside
    ExpectMembersAreTheListed(set, 2, 2, "shrinking");
    set.SetSize(4, 3);
    ExpectMembersAreTheListed(set, 4, 3, "growing back");
    set.Clear();
    EXPECT_TRUE(set.empty());
    ExpectMembersAreTheListed(set, 4, 3, "clearing");
    EXPECT_TRUE(set.Insert({1, 1})) << "a cleared pixel can be painted again";
}

}  // namespace
}  // namespace qb::test
