#pragma once
// DestinationOwner: what the navigation bar, rail and drawer offer the destinations inside them.
// A destination is its own element (its own skin, focus and node for assistive technology); it
// asks its owner how to look — its index, whether it is selected, the owner's colours and label
// rule — and tells it when it was chosen. The owner refreshes its destinations when its own
// selection or look changes.
#include <QColor>
#include <QFont>
#include <vector>

namespace dorvo {

class Element;

// How a destination is laid out: under a bar, in a rail (collapsed or extended), as a drawer row,
// or as an item of the iOS-styled tab bar.
enum class DestinationForm { Bar = 0, Rail = 1, ExtendedRail = 2, Drawer = 3, CupertinoTab = 4 };

struct DestinationLook {
  DestinationForm form = DestinationForm::Bar;
  int index = -1;  // among the owner's destinations; -1: not one of them
  bool selected = false;
  bool showLabel = true;          // for an unselected destination
  bool showSelectedLabel = true;  // for the selected one
  bool mirrored = false;  // right to left
  QColor indicator, selectedIcon, icon, selectedLabel, label, overlay, focus;
  double iconSize = 24;
  double indicatorRadius = 16;
  QFont labelFont, selectedLabelFont;
};

class DestinationOwner {
 public:
  virtual ~DestinationOwner() = default;
  // Whether `child` (one of the owner's child elements) is a destination.
  virtual bool isDestination(const Element& child) const = 0;
  // The look of the destination with index `index`.
  virtual DestinationLook lookOf(const Element& owner, int index) const = 0;
  // The user chose destination `index`.
  virtual void select(Element& owner, int index) = 0;
};

// The owner of `destination` (its parent's behaviour, when that is an owner that renders).
DestinationOwner* ownerOf(const Element& destination);
// The index of `destination` among the destinations of `owner`; -1 when it is none of them.
int destinationIndexOf(const Element& owner, const DestinationOwner& behaviour, const Element& destination);
// The owner's destination elements, in order.
std::vector<Element*> destinationsOf(const Element& owner, const DestinationOwner& behaviour);
// Makes every destination of `owner` show its current look (after a selection or look change).
void refreshDestinations(Element& owner);

}  // namespace dorvo
