// The element tree as error boundary: whatever a behaviour throws while mounting, listing its
// children, laying out or updating shows the error box in its place, leaves parent lists, child
// hosts and keys consistent, keeps later controls of the type working, and is tried again when
// the control changes.
#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

#include "ui/element/element.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// A column that throws in the step its "fail" property names.
class ThrowingControl : public ControlBehaviour {
 public:
  void mount(Element& e) override { maybeThrow(e, "mount"); }
  void update(Element& e, const UpdateReason&) override { maybeThrow(e, "update"); }
  std::vector<std::string> childIds(const Element& e, const AppState& s) const override {
    maybeThrow(e, "children");
    return ControlBehaviour::childIds(e, s);
  }
  std::unique_ptr<LayoutStrategy> createLayout(Element& e) override {
    maybeThrow(e, "layout");
    return ControlBehaviour::createLayout(e);
  }
  void childrenChanged(Element& e) override {
    maybeThrow(e, "relist");
    ControlBehaviour::childrenChanged(e);
  }

 private:
  static void maybeThrow(const Element& e, const char* step) {
    if (e.control().attrString("fail", "") == step) throw std::runtime_error(std::string("broken in ") + step);
  }
};

class ErrorBoundaryTest : public UiFixture {
 protected:
  ErrorBoundaryTest() {
    registerAllControls(specs);
    specs.add({"card", ControlFamily::Layout, makeControl<ThrowingControl>});
    registry = &specs;
  }
  // The invariants the tree keeps: every element once in its parent's list, child hosts =
  // children, every listed element mounted.
  void expectConsistent(const Element& e) {
    std::vector<ControlHost*> hosts;
    for (const Element* child : e.children()) {
      EXPECT_EQ(child->parent(), &e);
      EXPECT_EQ(element(child->id()), child);
      hosts.push_back(child->host());
      expectConsistent(*child);
    }
    EXPECT_EQ(laidOutHosts(e), sorted(hosts)) << e.id();
  }
  ControlRegistry specs;
};

TEST_F(ErrorBoundaryTest, AThrowInAnyStepShowsTheErrorBoxAndTheTreeStaysWhole) {
  for (const std::string step : {"mount", "update", "children", "layout", "relist"}) {
    SCOPED_TRACE(step);
    const std::string bad = "bad-" + step, inside = "x-" + step, good = "good-" + step, key = "k-" + step;
    loadView({R"({"i":")" + bad + R"(","p":"v","t":"card","key":")" + key + R"(","fail":")" + step + R"(","c":[")" +
                  inside + R"("]})",
              R"({"i":"after","p":"v","t":"text","value":"after"})"},
             {R"({"i":")" + inside + R"(","p":")" + bad + R"(","t":"text","value":"inside"})"});
    ASSERT_NE(element(bad), nullptr);
    ASSERT_TRUE(element(bad)->hasFailed());
    EXPECT_EQ(skin(bad)->property("message").toString(), "Error displaying card");
    EXPECT_EQ(skin(bad)->property("details").toString(), QString::fromStdString("broken in " + step));
    EXPECT_EQ(element(inside), nullptr);  // the box stands in for the whole control
    EXPECT_FALSE(element("after")->hasFailed());
    expectConsistent(*element("page"));
    // A later card renders; the failed one renders once its value no longer fails.
    add({R"({"i":")" + good + R"(","p":"v","t":"card","c":[]})"});
    EXPECT_FALSE(element(good)->hasFailed());
    update(bad, {{"fail", ""}});
    EXPECT_FALSE(element(bad)->hasFailed());
    ASSERT_NE(element(inside), nullptr);
    EXPECT_EQ(element(bad)->children().front(), element(inside));
    EXPECT_EQ(tree->elementForKey(key), element(bad));
    expectConsistent(*element("page"));
  }
}

// Children keep their elements when their order changes, and are stacked and laid out in the
// new order: a fixed shuffle, then random lists that insert, drop and move children.
TEST_F(ErrorBoundaryTest, ReorderedChildrenKeepTheirElementsInTheNewOrder) {
  auto column = [](const std::vector<std::string>& order) {
    std::string ids;
    for (const auto& id : order) ids += (ids.empty() ? "\"" : ",\"") + id + "\"";
    std::vector<std::string> controls = {R"({"i":"page","p":"","t":"page","c":["v"]})",
                                         R"({"i":"v","p":"page","t":"view","padding":"0","c":["col"]})",
                                         R"({"i":"col","p":"v","t":"column","spacing":"0","c":[)" + ids + "]}"};
    for (const auto& id : order)
      controls.push_back(R"({"i":")" + id + R"(","p":"col","t":"text","value":")" + id + R"(","height":"10"})");
    return controls;
  };
  auto stackedOrder = [&] {
    std::vector<std::string> stacked;
    for (QQuickItem* item : host("col")->childItems())
      if (auto* h = qobject_cast<ControlHost*>(item))
        for (const Element* child : element("col")->children())
          if (child->host() == h) stacked.push_back(child->id());
    return stacked;
  };
  load(column({"a", "b", "c", "d", "e"}));
  std::map<std::string, ControlHost*> hosts;
  for (const char* id : {"a", "b", "c", "d", "e"}) hosts[id] = host(id);
  const std::vector<std::string> shuffled = {"e", "b", "d", "a", "c"};
  load(column(shuffled));
  EXPECT_EQ(stackedOrder(), shuffled);
  for (const auto& [id, h] : hosts) EXPECT_EQ(host(id), h) << id;
  EXPECT_LT(host("e")->y(), host("b")->y());
  EXPECT_LT(host("a")->y(), host("c")->y());

  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    std::vector<std::string> order;
    for (int i = 0; i < 12; ++i)
      if (random() % 3) order.push_back("n" + std::to_string(i));
    std::shuffle(order.begin(), order.end(), random);
    load(column(order));
    ASSERT_EQ(stackedOrder(), order) << "round " << round;
  }
}

}  // namespace
