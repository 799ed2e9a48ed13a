#pragma once
// The rows of the control contract: one per built control type, kept per family. A row says how
// to make a control of the type that renders (its properties and its children), which of its
// properties to try bad values on, and — for an interactive type — what makes it interactive and
// how it shows on the accessibility tree.
#include <QAccessible>
#include <string>
#include <vector>

namespace dorvo::contract {

struct Interaction {
  std::string props;          // extra properties that make the control interactive
  QAccessible::Role role;     // its role on the accessibility tree
  std::string name;           // the name it is announced by
  std::string activateEvent;  // the event Space sends ("" when Space does nothing)
  std::string activateData = {};  // its data
  bool sentByEnclosure = false;   // sent with the enclosing control's id (a radio's group)
};

struct Row {
  std::string type;
  // Properties of a control of the type that renders, as JSON members without braces
  // (`"value":"Hello"`; names in lower case, as on the wire), and its children as JSON controls
  // whose parent is "{id}".
  std::string props;
  std::vector<std::string> children;
  // The properties whose decoding the contract tries with bad values.
  std::vector<std::string> properties;
  std::vector<Interaction> interactions;
  // The page and the view are the tree itself: they are checked in place.
  bool isRoot = false;
  // A control the type only renders inside (a radio in its group), as a JSON control whose id
  // is "{id}_in" and whose children are ["{id}"]; the control then takes the slot name `slot`.
  std::string within = {};
  std::string slot = {};
};

std::vector<Row> layoutRows();
std::vector<Row> contentRows();
std::vector<Row> navigationRows();
std::vector<Row> navigationBarRows();
std::vector<Row> gesturesRows();
std::vector<Row> semanticsRows();
std::vector<Row> toggleRows();
std::vector<Row> buttonsRows();
std::vector<Row> textInputRows();
std::vector<Row> wrapperRows();
std::vector<Row> scaffoldRows();
std::vector<Row> tileRows();
std::vector<Row> dragDropRows();
std::vector<Row> listsRows();
std::vector<Row> menusRows();
std::vector<Row> overlaysRows();
std::vector<Row> searchRows();
std::vector<Row> chartsRows();
std::vector<Row> barPieRows();
std::vector<Row> drawingRows();
std::vector<Row> textRows();
std::vector<Row> servicesRows();

// Decorations every control with a decoration chain reads.
const std::vector<std::string>& decorationProperties();

}  // namespace dorvo::contract
