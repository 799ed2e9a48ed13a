/*
 * Supplies the content family's rows: a text, an icon and an image. Each one is mounted with the
 * props shown and no children. Its last list gives the properties tried with bad values, and none
 * has an interaction, so the focus test skips all three.
 */
#include "contract_rows.h"

namespace dorvo::contract {

// A 2 × 1 PNG.
constexpr char kPng[] = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8AAQv8BD/kD/YURmXYAAAAASUVORK5CYII=";

std::vector<Row> contentRows() {
  // The image's props are joined from two raw literals around kPng, so that constant becomes the
  // value of one "srcbase64" member.
  return {
      {"text",
       R"("value":"Hello")",
       {},
       {"value", "size", "weight", "italic", "fontFamily", "color", "bgcolor", "style", "theme_style", "textAlign",
        "maxLines", "overflow", "noWrap", "selectable", "semanticsLabel"},
       {}},
      {"icon", R"("name":"favorite","semanticslabel":"Liked")", {}, {"name", "size", "color", "semanticsLabel"}, {}},
      {"image",
       std::string(R"("srcbase64":")") + kPng + R"(","semanticslabel":"A dot")",
       {},
       {"src", "srcBase64", "fit", "repeat", "color", "colorBlendMode", "filterQuality", "borderRadius", "gaplessPlayback",
        "semanticsLabel", "excludeFromSemantics"},
       {}},
  };
}

}  // namespace dorvo::contract
