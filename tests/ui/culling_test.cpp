// Hosts out of sight are hidden after each layout pass, at any depth, and come back when they
// move into sight; hosts drawn moved are never culled.
#include "ui/layout/control_host.h"
#include "ui_fixture.h"

namespace dorvo::uitest {
namespace {

class CullingTest : public UiFixture {
 protected:
  // A view (400 × 300 window) holding a row "r" of two columns "a" and "b", each with `count`
  // texts of height 40 ("a0"…, "b0"…).
  void loadColumns(int count) {
    std::vector<std::string> more;
    std::string a, b;
    for (int i = 0; i < count; ++i) {
      for (const char* column : {"a", "b"}) {
        const std::string id = column + std::to_string(i);
        (column[0] == 'a' ? a : b) += (i ? ",\"" : "\"") + id + "\"";
        more.push_back(R"({"i":")" + id + R"(","p":")" + column + R"(","t":"text","value":"x","height":"40"})");
      }
    }
    more.push_back(R"({"i":"a","p":"r","t":"column","spacing":"0","c":[)" + a + "]}");
    more.push_back(R"({"i":"b","p":"r","t":"column","spacing":"0","c":[)" + b + "]}");
    loadView({R"({"i":"r","p":"v","t":"row","c":["a","b"]})"}, more);
  }
};

TEST_F(CullingTest, HidesNestedHostsOutsideTheWindowAndShowsThemWhenTheyComeIntoSight) {
  loadColumns(20);  // 800 px of texts in a 300 px window
  struct Case {
    const char* id;
    bool visible;
  } cases[] = {{"r", true}, {"a", true}, {"a0", true}, {"b7", true}, {"a8", false}, {"b19", false}};
  for (const auto& c : cases) EXPECT_EQ(host(c.id)->isVisible(), c.visible) << c.id;

  // The window grows: the texts that now lie inside are shown again.
  window.resize(400, 700);
  root->setSize(QSizeF(400, 700));
  layout();
  EXPECT_TRUE(host("a8")->isVisible());
  EXPECT_TRUE(host("b17")->isVisible());
  EXPECT_FALSE(host("a18")->isVisible());

  // A text moved to the top by removing the ones above it is shown.
  std::vector<std::string> above;
  for (int i = 0; i < 18; ++i) above.push_back("a" + std::to_string(i));
  remove(above);
  EXPECT_TRUE(host("a19")->isVisible());
}

TEST_F(CullingTest, MovedHostsAreShownWhole) {
  loadColumns(20);
  // An offset draws the column elsewhere than its rectangle: none of it is culled.
  update("a", {{"offset", "[0,-10]"}});
  EXPECT_TRUE(host("a19")->isVisible());
  EXPECT_FALSE(host("b19")->isVisible());
}

}  // namespace
}  // namespace dorvo::uitest
