// The contract every control type keeps, checked over every registered spec with the rows of its
// family: it mounts and renders; an update that changes nothing it shows causes no layout; a bad
// value in any property it reads shows the error box or falls back, never escapes, and a later
// control of the same type still renders (and the control itself once the value is fixed); an
// interactive type takes the keyboard focus by Tab, is announced with its role and name, and
// Space activates it.
#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <set>

#include "contract_rows.h"
#include "core/log.h"
#include "ui/controls/families.h"
#include "ui/element/element.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

const char* const kBadValues[] = {"#xyz", "{", "NaN", "1e400", "-1"};

std::vector<contract::Row> allRows() {
  std::vector<contract::Row> rows;
  for (auto family : {contract::layoutRows, contract::contentRows, contract::navigationRows, contract::navigationBarRows,
                      contract::gesturesRows, contract::semanticsRows, contract::toggleRows, contract::buttonsRows,
                      contract::textInputRows, contract::wrapperRows, contract::scaffoldRows, contract::tileRows,
                      contract::dragDropRows, contract::listsRows, contract::menusRows,
                      contract::overlaysRows, contract::searchRows, contract::chartsRows, contract::barPieRows,
                      contract::drawingRows, contract::textRows, contract::servicesRows})
    for (contract::Row& row : family()) rows.push_back(std::move(row));
  return rows;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A JSON string literal of `text` (the bad values hold no backslashes).
std::string quoted(const std::string& text) { return "\"" + replaceAll(text, "\"", "\\\"") + "\""; }

class ControlContract : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Anything a behaviour throws that the element tree's boundary does not catch reaches the
    // store's guard, which says so in the log.
    setLogSink([this](std::string_view line) {
      if (line.rfind("Store: a listener failed", 0) == 0 || line.rfind("The error box itself failed", 0) == 0)
        escaped.emplace_back(line);
    });
    // Nested applications open as nothing: the contract is about the control around them.
    struct NoApp : NestedApp {
      void setInheritedThemeMode(const std::string&) override {}
    };
    app.openNestedApp = [](const NestedAppInputs&, QQuickItem*) { return std::make_unique<NoApp>(); };
    loadView({});
  }
  void TearDown() override {
    setLogSink(nullptr);
    UiFixture::TearDown();
  }

  // The controls of `row` for id `id` (the control first, then its children).
  std::vector<std::string> controlsOf(const contract::Row& row, const std::string& id, const std::string& extra) {
    std::string childIds;
    std::vector<std::string> children;
    for (const std::string& child : row.children) {
      const std::string json = replaceAll(child, "{id}", id);
      childIds += (childIds.empty() ? "\"" : ",\"") + control(json)->id + "\"";
      children.push_back(json);
    }
    std::string props = row.props;
    if (!extra.empty()) props += (props.empty() ? "" : ",") + extra;
    const std::string parent = row.within.empty() ? "v" : enclosureOf(id);
    const std::string slot = row.slot.empty() ? "" : R"(,"n":")" + row.slot + "\"";
    std::vector<std::string> all = {R"({"i":")" + id + R"(","p":")" + parent + R"(","t":")" + row.type + "\"" + slot +
                                    (props.empty() ? "" : "," + props) + R"(,"c":[)" + childIds + "]}"};
    all.insert(all.end(), children.begin(), children.end());
    if (!row.within.empty()) all.insert(all.begin(), replaceAll(row.within, "{id}", id));
    return all;
  }
  static std::string enclosureOf(const std::string& id) { return id + "_in"; }
  // What to remove to take the control of `row` away (with its enclosure).
  static std::string outermost(const contract::Row& row, const std::string& id) {
    return row.within.empty() ? id : enclosureOf(id);
  }
  void mount(const contract::Row& row, const std::string& id, const std::string& extra = {}) {
    add(controlsOf(row, id, extra));
  }
  // Whether the control `id` shows as itself: mounted, its own behaviour, no error box.
  bool renders(const std::string& id, const std::string& type) {
    const Element* e = element(id);
    return e && !e->hasFailed() && e->kind() == type;
  }
  bool showsErrorBox(const std::string& id) {
    const Element* e = element(id);
    return e && e->hasFailed() && skin(id) && !skin(id)->property("message").toString().isEmpty();
  }

  std::vector<std::string> escaped;
  int serial = 0;
};

TEST_F(ControlContract, EveryBuiltTypeHasARow) {
  std::set<std::string> rows;
  for (const auto& row : allRows()) rows.insert(row.type);
  std::vector<std::string> missing;
  for (const ControlSpec* spec : builtInControls().specs())
    if (spec->isBuilt() && !rows.count(spec->type)) missing.push_back(spec->type);
  EXPECT_TRUE(missing.empty()) << "no contract row for: " << ::testing::PrintToString(missing);
  for (const auto& type : rows) {
    const ControlSpec* spec = builtInControls().find(type);
    EXPECT_TRUE(spec && spec->isBuilt()) << type << " has a row but is not built";
  }
}

TEST_F(ControlContract, MountsAndAChangeItDoesNotShowCausesNoLayout) {
  for (const auto& row : allRows()) {
    SCOPED_TRACE(row.type);
    const std::string id = row.isRoot ? row.type == "page" ? "page" : "v" : "c" + std::to_string(++serial);
    if (!row.isRoot) mount(row, id);
    ASSERT_TRUE(renders(id, row.type)) << (skin(id) ? skin(id)->property("message").toString().toStdString() + " / " + skin(id)->property("details").toString().toStdString() : "") << element(id)->kind();
    layout();
    const int passes = root->passCount();
    update(id, {{"data", "an application's own value " + std::to_string(serial)}});
    EXPECT_EQ(root->passCount(), passes) << "an unrelated change laid the page out again";
    EXPECT_FALSE(host(id)->needsLayout());
    if (!row.isRoot) remove({outermost(row, id)});
  }
  EXPECT_TRUE(escaped.empty()) << escaped.front();
}

TEST_F(ControlContract, BadValuesShowTheErrorBoxOrFallBackAndNeverEscape) {
  for (const auto& row : allRows()) {
    std::vector<std::string> properties = row.properties;
    const ControlSpec* spec = builtInControls().find(row.type);
    if (spec && spec->chain != DecorationChain::None)
      properties.insert(properties.end(), contract::decorationProperties().begin(), contract::decorationProperties().end());
    for (const auto& property : properties) {
      for (const char* bad : kBadValues) {
        SCOPED_TRACE(row.type + "." + property + " = " + bad);
        const std::string id = row.isRoot ? row.type == "page" ? "page" : "v" : "c" + std::to_string(++serial);
        // Names go over the wire in lower case.
        const std::string name = toLowerAscii(property);
        if (row.isRoot) update(id, {{name, bad}});
        else mount(row, id, quoted(name) + ":" + quoted(bad));
        ASSERT_NE(element(id), nullptr);
        EXPECT_TRUE(renders(id, row.type) || showsErrorBox(id) || element(id)->kind().rfind("error:", 0) == 0);
        // Given its good value again (or none), it renders again.
        const ControlPtr good = control(controlsOf(row, id, {})[row.within.empty() ? 0 : 1]);
        update(id, {{name, good->attrString(name, "")}});
        EXPECT_TRUE(renders(id, row.type));
        if (row.isRoot) continue;
        // A later control of the same type is not harmed by the one that failed.
        const std::string later = "c" + std::to_string(++serial);
        mount(row, later);
        EXPECT_TRUE(renders(later, row.type));
        remove({outermost(row, id), outermost(row, later)});
      }
    }
  }
  EXPECT_TRUE(escaped.empty()) << escaped.front();
}

TEST_F(ControlContract, InteractiveTypesTakeFocusAndShowTheirRoleAndName) {
  for (const auto& row : allRows()) {
    for (const auto& interaction : row.interactions) {
      SCOPED_TRACE(row.type + " with " + interaction.props);
      const std::string id = "c" + std::to_string(++serial);
      mount(row, id, interaction.props);
      ASSERT_TRUE(renders(id, row.type));
      QQuickItem* focused = nullptr;
      for (int tab = 0; tab < 10 && !(focused && host(id)->isAncestorOf(focused)); ++tab) {
        QTest::keyClick(&window, Qt::Key_Tab);
        focused = window.activeFocusItem();
      }
      ASSERT_TRUE(focused && host(id)->isAncestorOf(focused)) << "Tab does not reach it";
      EXPECT_EQ(accessibleRole(focused), interaction.role);
      EXPECT_EQ(accessibleName(focused).toStdString(), interaction.name);
      if (!interaction.activateEvent.empty()) {
        backend.events.clear();
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_EQ(backend.events.size(), 1u);
        const std::string sender = interaction.sentByEnclosure ? enclosureOf(id) : id;
        EXPECT_EQ(backend.events[0], (RecordingBackend::Event{sender, interaction.activateEvent, interaction.activateData}));
      }
      remove({outermost(row, id)});
    }
  }
}

}  // namespace
