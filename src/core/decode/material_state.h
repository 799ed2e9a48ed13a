#pragma once
// Values that depend on the interaction state of the element showing them. The JSON form is
// an object whose keys are state names, or several names joined by "," ("hovered,focused"),
// with "" as the catch-all; any other value applies to every state.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_value.h"

namespace dorvo {

enum class WidgetState : uint8_t { Hovered, Focused, Pressed, Dragged, Selected, Disabled, Error };

// The state names as they appear in keys: "hovered", "focused", "pressed", ...
std::string_view widgetStateName(WidgetState state);

// The order in which an element's current states are consulted; the first one that has an
// entry decides. States fixed by the control (disabled, error, selected) come before the
// momentary ones, and the more specific gesture before the less specific (pressing with a
// mouse always hovers too, so "pressed" must win over "hovered").
inline constexpr std::array<WidgetState, 7> kWidgetStatePrecedence = {
    WidgetState::Disabled, WidgetState::Error,   WidgetState::Selected, WidgetState::Dragged,
    WidgetState::Pressed,  WidgetState::Hovered, WidgetState::Focused,
};

// A set of current interaction states.
class WidgetStates {
 public:
  constexpr WidgetStates() = default;
  constexpr WidgetStates(std::initializer_list<WidgetState> states) {
    for (auto s : states) bits_ |= bit(s);
  }
  constexpr bool has(WidgetState s) const { return bits_ & bit(s); }
  constexpr WidgetStates& set(WidgetState s, bool on = true) {
    bits_ = on ? (bits_ | bit(s)) : (bits_ & ~bit(s));
    return *this;
  }
  constexpr bool empty() const { return bits_ == 0; }
  friend constexpr bool operator==(WidgetStates, WidgetStates) = default;

 private:
  static constexpr uint8_t bit(WidgetState s) { return uint8_t(1u << unsigned(s)); }
  uint8_t bits_ = 0;
};

template <class T>
struct MaterialStateFromJSON {
  // Trimmed, lower-cased state name → value; "" is the catch-all. A value of nullopt means
  // the entry's text converted to nothing: the value for that state is nothing.
  std::vector<std::pair<std::string, std::optional<T>>> states;
  std::optional<T> defaultValue;

  const std::optional<T>* find(std::string_view key) const {
    for (const auto& [k, v] : states)
      if (k == key) return &v;
    return nullptr;
  }

  std::optional<T> resolve(WidgetStates current) const {
    for (WidgetState s : kWidgetStatePrecedence)
      if (current.has(s))
        if (const auto* v = find(widgetStateName(s))) return *v;
    if (const auto* v = find("")) return *v;
    return defaultValue;
  }

  friend bool operator==(const MaterialStateFromJSON&, const MaterialStateFromJSON&) = default;
};

// The state keys of one JSON key: split at ",", each piece trimmed and lower-cased.
std::vector<std::string> materialStateKeys(std::string_view jsonKey);

// Builds a state-dependent value. Absent (null) gives nullopt; a value that is not an object
// is the value for every state. `convert(const JsonValue&)` returns T or std::optional<T>.
template <class T, class Convert>
std::optional<MaterialStateFromJSON<T>> getMaterialStateProperty(const JsonValue& value, Convert convert,
                                                                 std::optional<T> defaultValue = std::nullopt) {
  if (value.isNull()) return std::nullopt;
  MaterialStateFromJSON<T> result;
  result.defaultValue = std::move(defaultValue);
  auto add = [&](std::string_view jsonKey, const JsonValue& entry) {
    std::optional<T> converted = convert(entry);
    for (auto& key : materialStateKeys(jsonKey)) {
      bool replaced = false;
      for (auto& [k, v] : result.states)
        if (k == key) {
          v = converted;
          replaced = true;
        }
      if (!replaced) result.states.emplace_back(std::move(key), converted);
    }
  };
  if (!value.isObject()) {
    add("", value);
    return result;
  }
  for (const auto& [key, entry] : value.asObject()) add(key, entry);
  return result;
}

}  // namespace dorvo
