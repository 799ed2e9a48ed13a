// A stand-in for the icon tables generated at build time from the icon fonts: a few common
// Material icons with their code points in the Material icon fonts (the same in every style).
// The generator's output replaces this file.
#include "core/decode/icon.h"

namespace dorvo {
namespace {

// Each icon appears four times with one code point, once per Material style; the name's suffix
// (none, "_outlined", "_rounded" or "_sharp") picks the font. No row sets a ligature, so
// IconGlyph::ligature stays empty. The rows happen to be alphabetical, but IconTable sorts its
// copy anyway, so new rows may go anywhere as long as names stay unique and lower-case.
constexpr IconEntry kMaterial[] = {
    {"add", 0xe145, IconFont::Material},
    {"add_outlined", 0xe145, IconFont::MaterialOutlined},
    {"add_rounded", 0xe145, IconFont::MaterialRounded},
    {"add_sharp", 0xe145, IconFont::MaterialSharp},
    {"arrow_back", 0xe5c4, IconFont::Material},
    {"arrow_back_outlined", 0xe5c4, IconFont::MaterialOutlined},
    {"arrow_back_rounded", 0xe5c4, IconFont::MaterialRounded},
    {"arrow_back_sharp", 0xe5c4, IconFont::MaterialSharp},
    {"check", 0xe5ca, IconFont::Material},
    {"check_outlined", 0xe5ca, IconFont::MaterialOutlined},
    {"check_rounded", 0xe5ca, IconFont::MaterialRounded},
    {"check_sharp", 0xe5ca, IconFont::MaterialSharp},
    {"close", 0xe5cd, IconFont::Material},
    {"close_outlined", 0xe5cd, IconFont::MaterialOutlined},
    {"close_rounded", 0xe5cd, IconFont::MaterialRounded},
    {"close_sharp", 0xe5cd, IconFont::MaterialSharp},
    {"delete", 0xe872, IconFont::Material},
    {"delete_outlined", 0xe872, IconFont::MaterialOutlined},
    {"delete_rounded", 0xe872, IconFont::MaterialRounded},
    {"delete_sharp", 0xe872, IconFont::MaterialSharp},
    {"favorite", 0xe87d, IconFont::Material},
    {"favorite_outlined", 0xe87d, IconFont::MaterialOutlined},
    {"favorite_rounded", 0xe87d, IconFont::MaterialRounded},
    {"favorite_sharp", 0xe87d, IconFont::MaterialSharp},
    {"home", 0xe88a, IconFont::Material},
    {"home_outlined", 0xe88a, IconFont::MaterialOutlined},
    {"home_rounded", 0xe88a, IconFont::MaterialRounded},
    {"home_sharp", 0xe88a, IconFont::MaterialSharp},
    {"menu", 0xe5d2, IconFont::Material},
    {"menu_outlined", 0xe5d2, IconFont::MaterialOutlined},
    {"menu_rounded", 0xe5d2, IconFont::MaterialRounded},
    {"menu_sharp", 0xe5d2, IconFont::MaterialSharp},
    {"search", 0xe8b6, IconFont::Material},
    {"search_outlined", 0xe8b6, IconFont::MaterialOutlined},
    {"search_rounded", 0xe8b6, IconFont::MaterialRounded},
    {"search_sharp", 0xe8b6, IconFont::MaterialSharp},
    {"settings", 0xe8b8, IconFont::Material},
    {"settings_outlined", 0xe8b8, IconFont::MaterialOutlined},
    {"settings_rounded", 0xe8b8, IconFont::MaterialRounded},
    {"settings_sharp", 0xe8b8, IconFont::MaterialSharp},
};

}  // namespace

// The array converts to a span over static storage; IconTable copies the rows, and their name
// views point at string literals, so they stay valid.
std::span<const IconEntry> materialIconEntries() { return kMaterial; }
// An empty span leaves cupertinoIconTable with size zero, so its find always returns nullopt and a
// name such as "cupertino_share" parses to nothing.
std::span<const IconEntry> cupertinoIconEntries() { return {}; }

}  // namespace dorvo
