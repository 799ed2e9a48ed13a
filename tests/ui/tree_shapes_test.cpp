// Tree shapes a hostile or broken server may send, each in one decodable message: the client
// neither crashes nor freezes (a freeze ends the run at the test time-out), and keeps its invariants — every element once in its parent's
// list, child hosts equal to children, every listed element mounted under the parent it names.
#include <QCoreApplication>
#include <set>

#include "ui/controls/content/text_control.h"
#include "ui/element/element.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

struct Shape {
  const char* name;
  std::vector<std::string> controls;  // besides page → v; children of the view list themselves in "v"
  std::vector<std::string> viewChildren;
};

std::string column(const std::string& id, const std::string& parent, const std::string& children) {
  return R"({"i":")" + id + R"(","p":")" + parent + R"(","t":"column","c":[)" + children + "]}";
}

std::vector<Shape> shapes() {
  std::vector<Shape> all = {
      {"a child listed twice",
       {column("a", "v", R"("x","x","y")"), R"({"i":"x","p":"a","t":"text","value":"x"})",
        R"({"i":"y","p":"a","t":"text","value":"y"})"},
       {"a"}},
      {"a control listing itself", {column("a", "v", R"("a")")}, {"a"}},
      {"a two-control cycle", {column("a", "v", R"("b")"), column("b", "a", R"("a")")}, {"a"}},
      {"a child shared by two parents",
       {column("a", "v", R"("x")"), column("b", "v", R"("x")"), R"({"i":"x","p":"a","t":"text","value":"x"})"},
       {"a", "b"}},
      {"a control listing the page", {column("n", "v", R"("page")")}, {"n"}},
      {"a picture from a device", {R"({"i":"m","p":"v","t":"image","src":"/dev/zero"})"}, {"m"}},
  };
  // 20,000 nested columns.
  Shape deep{"20,000 nested columns", {}, {"d0"}};
  for (int i = 0; i < 20000; ++i)
    deep.controls.push_back(column("d" + std::to_string(i), i ? "d" + std::to_string(i - 1) : "v",
                                   i + 1 < 20000 ? "\"d" + std::to_string(i + 1) + "\"" : ""));
  all.push_back(std::move(deep));
  // A span listed twice at each of 40 levels (2^40 paths), and a chain of 60,000 spans.
  Shape spans{"spans listed twice 40 deep, and 60,000 deep", {}, {"t", "u"}};
  spans.controls.push_back(R"({"i":"t","p":"v","t":"text","value":"wide","c":["s0","s0"]})");
  for (int i = 0; i < 40; ++i)
    spans.controls.push_back(R"({"i":"s)" + std::to_string(i) + R"(","p":")" + (i ? "s" + std::to_string(i - 1) : "t") +
                             R"(","t":"textspan","text":"x","c":[)" +
                             (i + 1 < 40 ? "\"s" + std::to_string(i + 1) + "\",\"s" + std::to_string(i + 1) + "\"" : "") +
                             "]}");
  spans.controls.push_back(R"({"i":"u","p":"v","t":"text","value":"deep","c":["q0"]})");
  for (int i = 0; i < 60000; ++i)
    spans.controls.push_back(R"({"i":"q)" + std::to_string(i) + R"(","p":")" + (i ? "q" + std::to_string(i - 1) : "u") +
                             R"(","t":"textspan","text":"y","c":[)" + (i + 1 < 60000 ? "\"q" + std::to_string(i + 1) + "\"" : "") +
                             "]}");
  all.push_back(std::move(spans));
  return all;
}

class TreeShapesTest : public UiFixture {
 protected:
  void expectConsistent(const Element& top) {
    std::vector<const Element*> pending{&top};
    while (!pending.empty()) {
      const Element& e = *pending.back();
      pending.pop_back();
      std::vector<ControlHost*> hosts;
      std::set<const Element*> listed;
      for (const Element* child : e.children()) {
        EXPECT_TRUE(listed.insert(child).second) << child->id() << " twice under " << e.id();
        EXPECT_EQ(child->parent(), &e);
        EXPECT_EQ(element(child->id()), child);
        EXPECT_EQ(child->control().parentId, e.id());
        hosts.push_back(child->host());
        pending.push_back(child);
      }
      EXPECT_EQ(laidOutHosts(e), sorted(hosts)) << e.id();
    }
  }
};

TEST_F(TreeShapesTest, HostileShapesNeitherCrashNorFreeze) {
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    loadView(std::vector<std::string>{}, {});
    std::string ids;
    for (const auto& id : shape.viewChildren) ids += (ids.empty() ? "\"" : ",\"") + id + "\"";
    std::vector<std::string> controls = {R"({"i":"page","p":"","t":"page","c":["v"]})",
                                         R"({"i":"v","p":"page","t":"view","padding":"0","c":[)" + ids + "]}"};
    controls.insert(controls.end(), shape.controls.begin(), shape.controls.end());
    load(controls);
    layout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(element("page"), nullptr);
    expectConsistent(*element("page"));
    // The view lists its children again, then loses them: nothing freed stays listed, and hosts
    // deleted in any order leave no pointer behind.
    add({R"({"i":"z","p":"v","t":"text","value":"z"})"});
    layout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectConsistent(*element("page"));
    remove(shape.viewChildren);
    layout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectConsistent(*element("page"));
    EXPECT_EQ(element("v")->children().size(), 1u);
  }
}

TEST_F(TreeShapesTest, WhatEachShapeShows) {
  auto children = [&](const std::string& id) {
    std::vector<std::string> out;
    for (const Element* child : element(id)->children()) out.push_back(child->id());
    return out;
  };
  loadView({column("a", "v", R"("x","x","y","a")"), column("b", "v", R"("x","page")")},
           {R"({"i":"x","p":"a","t":"text","value":"x"})", R"({"i":"y","p":"a","t":"text","value":"y"})"});
  EXPECT_EQ(children("a"), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(children("b").empty());  // x belongs to a, the page to nobody below
  // Moved by the server (removed, then added under b whole), in either order of relisting.
  remove({"x"});
  add({R"({"i":"x","p":"b","t":"text","value":"x"})"});
  EXPECT_EQ(children("a"), (std::vector<std::string>{"y"}));
  EXPECT_EQ(children("b"), (std::vector<std::string>{"x"}));

  // Nesting deeper than the tree goes shows an error box at the limit, nothing below.
  std::vector<std::string> deep;
  for (int i = 0; i < 600; ++i)
    deep.push_back(column("d" + std::to_string(i), i ? "d" + std::to_string(i - 1) : "v",
                          i + 1 < 600 ? "\"d" + std::to_string(i + 1) + "\"" : ""));
  loadView({deep.front()}, {deep.begin() + 1, deep.end()});
  const Element* last = element("d0");
  while (!last->children().empty()) last = last->children().front();
  EXPECT_TRUE(last->hasFailed());
  EXPECT_EQ(skin(last->id())->property("message").toString(), "Error displaying column: nesting too deep");

  // Spans listed twice at every level count once; a chain of spans is cut at a depth.
  load({R"({"i":"page","p":"","t":"page","c":["v"]})", R"({"i":"v","p":"page","t":"view","c":["t"]})",
        R"({"i":"t","p":"v","t":"text","value":"","c":["s0","s0"]})",
        R"({"i":"s0","p":"t","t":"textspan","text":"a","c":["s1","s1"]})",
        R"({"i":"s1","p":"s0","t":"textspan","text":"b"})"});
  const auto* text = static_cast<const TextControl*>(element("t")->behaviour());
  ASSERT_EQ(text->spans().size(), 1u);
  EXPECT_EQ(text->spans()[0].children.size(), 1u);
}

}  // namespace
