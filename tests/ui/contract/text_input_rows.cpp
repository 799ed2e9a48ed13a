/*
 * Gives rows for the text field, the Cupertino text field and the dropdown. Both fields try the
 * shared field properties, and the Cupertino one tries four more. Each field is an editable text
 * named by its label or placeholder, with no Space event. The dropdown has one option, is a combo
 * box named Country, and sends "click" on Space.
 */
#include "contract_rows.h"

namespace dorvo::contract {

namespace {

// The properties every text field reads.
std::vector<std::string> fieldProperties() {
  // Returns a new vector on each call, so the Cupertino copy can be extended without touching the
  // plain field's list.
  return {"value", "multiline", "shiftEnter", "minLines", "maxLines", "password", "canRevealPassword", "maxLength",
          "textSize", "color", "focusedColor", "textStyle", "capitalization", "inputFilter", "keyboardType",
          "textAlign", "cursorWidth", "cursorRadius", "cursorColor", "selectionColor", "label", "border",
          "borderRadius", "borderColor", "borderWidth", "focusedBorderColor", "filled", "bgcolor", "errorText",
          "prefixIcon", "contentPadding", "labelStyle"};
}

}  // namespace

std::vector<Row> textInputRows() {
  std::vector<std::string> cupertino = fieldProperties();
  // The names are listed in camel case, and the test lower-cases each one before it goes over the
  // wire.
  for (const char* p : {"placeholderText", "placeholderStyle", "bgColor", "suffixVisibilityMode"}) cupertino.push_back(p);
  return {
      {"textfield", R"("label":"Name")", {}, fieldProperties(), {{"", QAccessible::EditableText, "Name", ""}}},
      {"cupertinotextfield", R"("placeholdertext":"Name")", {}, cupertino, {{"", QAccessible::EditableText, "Name", ""}}},
      {"dropdown",
       R"("label":"Country")",
       {R"({"i":"{id}o","p":"{id}","t":"option","key":"fr","text":"France"})"},
       {"value", "label", "textSize", "color", "textStyle", "bgcolor", "border", "borderColor", "iconEnabledColor"},
       {{"", QAccessible::ComboBox, "Country", "click"}}},
  };
}

}  // namespace dorvo::contract
