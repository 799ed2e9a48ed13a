/*
 * Builds the contract rows for toggle controls: checkboxes, switches, radios, a radio group and
 * sliders. Each row gives a control type, its extra JSON properties, child records, a list of
 * property names and the expected accessible entries (role, name, an event name and a value). The
 * Material and cupertino variants of each control share one property list, and both single-value
 * sliders share one list while the range slider has its own. Radio rows pass through
 * withRadioGroup, which sets within and slot so the radio is mounted as content of a radio-group
 * record.
 */
#include "contract_rows.h"

namespace dorvo::contract {

namespace {

// A radio renders only inside a radio group, as (part of) its content.
constexpr char kRadioGroup[] = R"({"i":"{id}_in","p":"v","t":"radiogroup","value":"b","c":["{id}"]})";

}  // namespace

// The four lists are plain locals; each is copied into the rows that name it, so rows for sibling
// variants can't drift apart.
std::vector<Row> toggleRows() {
  const std::vector<std::string> checkbox = {"value", "tristate", "label", "labelPosition", "labelStyle", "isError",
                                             "activeColor", "checkColor", "fillColor", "overlayColor", "focusColor",
                                             "hoverColor", "borderSide", "semanticsLabel", "autofocus"};
  const std::vector<std::string> switches = {"value", "label", "labelPosition", "labelStyle", "activeColor",
                                             "activeTrackColor", "inactiveThumbColor", "inactiveTrackColor",
                                             "thumbColor", "trackColor", "trackOutlineColor", "thumbIcon",
                                             "overlayColor", "focusColor", "hoverColor", "autofocus"};
  const std::vector<std::string> radio = {"value", "label", "labelPosition", "labelStyle", "toggleable", "activeColor",
                                          "fillColor", "overlayColor", "focusColor", "hoverColor", "inactiveColor",
                                          "useCheckmarkStyle", "autofocus"};
  const std::vector<std::string> slider = {"value", "min", "max", "divisions", "round", "label", "activeColor",
                                           "inactiveColor", "thumbColor", "overlayColor", "secondaryActiveColor",
                                           "secondaryTrackValue", "autofocus"};
  // Takes the row by value and returns the changed copy, so it can wrap a braced row literal in
  // place inside the return list. The group record names {id} as its only child and carries its
  // own value "b", which is not the radio's "a".
  auto withRadioGroup = [](Row row) {
    row.within = kRadioGroup;
    row.slot = "content";
    return row;
  };
  // The sliders expect an empty event name, unlike the other toggles. The cupertino slider and the
  // range slider get their accessible name from "semanticslabel", not "label". The radiogroup row
  // brings its own radio child in slot "content" and expects no accessible entries.
  return {
      {"checkbox", R"("label":"Remember me")", {}, checkbox,
       {{"", QAccessible::CheckBox, "Remember me", "change", "true"}}},
      {"cupertinocheckbox", R"("label":"Remember me")", {}, checkbox,
       {{"", QAccessible::CheckBox, "Remember me", "change", "true"}}},
      {"switch", R"("label":"Wi-Fi")", {}, switches, {{"", QAccessible::CheckBox, "Wi-Fi", "change", "true"}}},
      {"cupertinoswitch", R"("label":"Wi-Fi")", {}, switches, {{"", QAccessible::CheckBox, "Wi-Fi", "change", "true"}}},
      withRadioGroup({"radio", R"("label":"Apple","value":"a")", {}, radio,
                      {{"", QAccessible::RadioButton, "Apple", "change", "a", true}}}),
      withRadioGroup({"cupertinoradio", R"("label":"Apple","value":"a")", {}, radio,
                      {{"", QAccessible::RadioButton, "Apple", "change", "a", true}}}),
      {"radiogroup", R"("value":"a")", {R"({"i":"{id}_r","p":"{id}","n":"content","t":"radio","value":"a"})"},
       {"value"}, {}},
      {"slider", R"("label":"Volume","value":"0.5")", {}, slider,
       {{"", QAccessible::Slider, "Volume", ""}}},
      {"cupertinoslider", R"("value":"0.5","semanticslabel":"Volume")", {}, slider,
       {{"", QAccessible::Slider, "Volume", ""}}},
      {"rangeslider", R"("startvalue":"0.2","endvalue":"0.8","semanticslabel":"Price")", {},
       {"startvalue", "endvalue", "min", "max", "divisions", "round", "label", "activeColor", "inactiveColor",
        "overlayColor"},
       {{"", QAccessible::Slider, "Price", ""}}},
  };
}

}  // namespace dorvo::contract
