/*
 * Gives rows for the search bar and autocomplete. The search bar, with ontap on, is a Button named
 * by its bar hint text "Find" and sends "tap" on Space. The autocomplete has one suggestion and is
 * an editable text named by its label, with no Space event.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> searchRows() {
  return {
      {"searchbar",
       R"("barhinttext":"Find")",
       {R"({"i":"{id}-s","p":"{id}","t":"text","value":"First"})",
        R"({"i":"{id}-t","p":"{id}","t":"icon","n":"barTrailing","name":"mic"})"},
       {"value", "method", "barBgcolor", "barOverlayColor", "viewBgcolor", "viewSurfaceTintColor", "dividerColor",
        "viewHeaderTextStyle", "viewHintTextStyle", "viewElevation", "viewSide", "viewShape", "fullScreen",
        "capitalization", "keyboardType"},
       {{R"("ontap":"true")", QAccessible::Button, "Find", "tap"}}},
      {"autocomplete",
       R"("label":"Fruit","suggestions":"[{\"key\":\"apple\"}]")",
       {},
       {"suggestions", "suggestionsMaxHeight", "value"},
       {{"", QAccessible::EditableText, "Fruit", ""}}},
  };
}

}  // namespace dorvo::contract
