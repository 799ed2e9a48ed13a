// "gridview" through the element tree: tile geometry by run count and by maximum extent, the
// values that count as not given, and lazy mounting.
#include "lists_fixture.h"

using namespace dorvo;

namespace {

class GridViewTest : public uitest::ListsFixture {};

TEST_F(GridViewTest, TileGeometry) {
  struct Case {
    const char* name;
    std::string props;
    QRectF r0, r4;  // the first tile and the fifth
  };
  const double third = (400 - 2 * 10) / 3.0;
  const double quarter = (400 - 3 * 10) / 4.0;
  const std::vector<Case> cases = {
      {"defaults: one tile across, square", "", {0, 0, 400, 400}, {0, 4 * 410, 400, 400}},
      {"three across", R"("runscount":"3")", {0, 0, third, third}, {third + 10, third + 10, third, third}},
      {"spacing along, run spacing across", R"("runscount":"2","spacing":"4","runspacing":"20")", {0, 0, 190, 190},
       {0, 2 * 194, 190, 190}},
      {"at most 150 wide: three fit in 400", R"("maxextent":"150")", {0, 0, third, third},
       {third + 10, third + 10, third, third}},
      {"at most 100 wide: four", R"("maxextent":"100","runscount":"2")", {0, 0, quarter, quarter},
       {0, quarter + 10, quarter, quarter}},
      {"aspect ratio: twice as wide as long", R"("runscount":"2","childaspectratio":"2")", {0, 0, 195, 97.5},
       {0, 2 * 107.5, 195, 97.5}},
      {"horizontal: runs down, tiles along", R"("horizontal":"true","runscount":"2")", {0, 0, 145, 145},
       {2 * 155, 0, 145, 145}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadList("gridview", R"("height":"300")" + (c.props.empty() ? "" : "," + c.props), 30);
    EXPECT_EQ(rectInList("r0"), c.r0);
    if (mounted("r4")) EXPECT_EQ(rectInList("r4"), c.r4);
    else EXPECT_GT(c.r4.top(), 300 + 250);  // beyond what is built ahead
  }
}

// Values that cannot size a tile count as not given: no division by zero, no negative tiles.
TEST_F(GridViewTest, TileCountExtentAndRatioNotAboveZeroCountAsNotGiven) {
  const std::vector<std::string> props = {
      R"("runscount":"0")",  R"("runscount":"-3")",      R"("maxextent":"0")",          R"("maxextent":"-5")",
      R"("maxextent":"NaN")", R"("childaspectratio":"0")", R"("childaspectratio":"-1")",
  };
  for (const auto& p : props) {
    SCOPED_TRACE(p);
    loadList("gridview", R"("height":"300",)" + p, 10);
    ASSERT_FALSE(element("l")->hasFailed());
    EXPECT_EQ(rectInList("r0"), QRectF(0, 0, 400, 400));
  }
  loadList("gridview", R"("height":"300","runscount":"0","maxextent":"0","childaspectratio":"0")", 10);
  EXPECT_EQ(rectInList("r0"), QRectF(0, 0, 400, 400));
}

TEST_F(GridViewTest, MountsOnlyTheTilesInOrNearTheViewport) {
  loadList("gridview", R"("height":"300","runscount":"4","spacing":"0","runspacing":"0")", 10000);
  // Tiles of 100: rows 0..5 reach 550 pixels.
  EXPECT_EQ(mountedCount(), 6u * 4);
  scrollTo(100 * 1000);
  EXPECT_TRUE(mounted("r4000"));
  EXPECT_EQ(rectInList("r4003"), QRectF(300, 0, 100, 100));
  EXPECT_FALSE(mounted("r0"));
  EXPECT_EQ(accessibleRole(viewport()), QAccessible::Table);
}

}  // namespace
