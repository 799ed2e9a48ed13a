/*
 * The markdown value holds a heading, a link and a code block. The focus test expects Tab to reach
 * the link as a Link named "a link", and Space should send "tap_link" with the link's target as
 * data.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> textRows() {
  return {
      {"markdown",
       R"("value":"# Title\n\nSome *text* and [a link](https://example.com).\n\n```python\nx = 1\n```\n")",
       {},
       {"value", "codeTheme", "extensionSet", "codeStyle", "selectable", "autoFollowLinks", "autoFollowLinksTarget"},
       {{"", QAccessible::Link, "a link", "tap_link", "https://example.com"}}},
  };
}

}  // namespace dorvo::contract
