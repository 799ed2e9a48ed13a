#pragma once
// One node of the mirrored control tree. Values are immutable and shared
// (`ControlPtr`); a change makes a new value under the same id. The client-side
// `state` map and the removal callbacks are the only mutable parts and take no
// part in equality.
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/attr_map.h"

namespace dorvo {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// A parsed ISO-8601 date-time: the calendar fields as written, and whether/what offset was given.
struct DateTimeValue {
  int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0, microsecond = 0;
  bool utc = false;              // "Z" or an explicit offset was given
  int offsetMinutes = 0;         // east of UTC, when an offset was given
  friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

// Thrown by attrDateTime / attrTime on malformed text.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Control;
using ControlPtr = std::shared_ptr<const Control>;
using RemovalCallback = std::function<void()>;

class Control {
 public:
  std::string id;
  std::string parentId;
  std::string type;                 // always lower case
  std::optional<std::string> name;  // slot name; nullopt for ordinary children
  std::vector<std::string> childIds;
  AttrMap attrs;

  // Client-side scratch state; never seen by the server, not part of equality.
  mutable std::map<std::string, std::any> state;
  // Run (in order) by the reducer, after commit, when this control is removed.
  mutable std::vector<RemovalCallback> removalCallbacks;

  Control() = default;
  Control(std::string id, std::string parentId, std::string type, std::optional<std::string> name,
          std::vector<std::string> childIds, AttrMap attrs);

  // Same id, parent, type and name; the given attrs / children or the current ones;
  // state entries and removal callbacks are copied over.
  ControlPtr copyWith(std::optional<AttrMap> attrs, std::optional<std::vector<std::string>> childIds) const;

  std::optional<std::string> attrString(std::string_view name) const;
  std::string attrString(std::string_view name, std::string_view fallback) const;
  std::optional<bool> attrBool(std::string_view name) const;
  bool attrBool(std::string_view name, bool fallback) const;
  std::optional<int64_t> attrInt(std::string_view name) const;
  int64_t attrInt(std::string_view name, int64_t fallback) const;
  std::optional<double> attrDouble(std::string_view name) const;
  double attrDouble(std::string_view name, double fallback) const;
  std::optional<DateTimeValue> attrDateTime(std::string_view name) const;  // throws FormatError
  std::optional<TimeOfDay> attrTime(std::string_view name) const;         // throws FormatError

  bool isDisabled() const { return attrBool("disabled", false); }
  bool isVisible() const { return attrBool("visible", true); }
  bool isNonVisual() const;

  // Value equality over id, parentId, type, name, childIds and attrs.
  friend bool operator==(const Control& a, const Control& b);
};

// Pointer-or-value equality for shared controls (null equals only null).
bool sameControl(const ControlPtr& a, const ControlPtr& b);

// Lower-cases ASCII letters (property names and type names are ASCII).
std::string toLowerAscii(std::string_view text);

// Integer and real parsing with the accessor rules ("inf" in any case is +infinity for reals).
std::optional<int64_t> parseIntText(std::string_view text);
std::optional<double> parseDoubleText(std::string_view text);
DateTimeValue parseDateTimeText(std::string_view text);  // throws FormatError
TimeOfDay parseTimeText(std::string_view text);          // throws FormatError

}  // namespace dorvo
