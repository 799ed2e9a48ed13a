/*
 * Declares one constant table of sub-key rows per component theme, plus a master list pairing each
 * theme's name with the JSON key it is read from. componentThemeTables hands the whole list to the
 * decoder, and componentThemeTable finds one table by name. A row needs an explicit kind only
 * where the naming convention would infer the wrong one, and an absent default only where a
 * missing sub-key must override the base.
 */
#include "core/theme/component_theme_tables.h"

#include <array>

// One table per component theme. Rows without a kind take the one their name implies (see
// inferThemeValueKind): colours, shapes, insets, text styles, border sides, button styles,
// otherwise numbers. State-dependent members accept a plain value for every state too.
namespace dorvo {
namespace {

using K = ThemeValueKind;
// Row defaults for sub-keys that must be written even when the object omits them, instead of
// keeping the base value.
constexpr AbsentDefault kFalse = AbsentDefault::False;
constexpr AbsentDefault kTrue = AbsentDefault::True;

// Accepted enumeration names, tried in the order listed; the matching entry's spelling is what the
// theme stores.
constexpr std::string_view kClipBehaviors[] = {"none", "hardEdge", "antiAlias", "antiAliasWithSaveLayer"};
constexpr std::string_view kBrightnesses[] = {"dark", "light"};
constexpr std::string_view kSnackBarBehaviors[] = {"fixed", "floating"};
constexpr std::string_view kDismissDirections[] = {"vertical", "horizontal", "endToStart", "startToEnd",
                                                   "up",       "down",       "none"};
constexpr std::string_view kRailLabelTypes[] = {"none", "selected", "all"};
constexpr std::string_view kMenuPositions[] = {"over", "under"};
constexpr std::string_view kTextCapitalizations[] = {"words", "sentences", "characters", "none"};
constexpr std::string_view kNavigationLabelBehaviors[] = {"alwaysShow", "alwaysHide", "onlyShowSelected"};

// track_color would infer a plain Color and thickness a plain number, so both name their state
// kinds; the two axis margins end in "margin" and would infer Insets, hence the explicit Double.
constexpr ThemeKey kScrollbar[] = {
    {"track_visibility", K::BoolState}, {"track_color", K::ColorState}, {"track_border_color", K::ColorState},
    {"thumb_visibility", K::BoolState}, {"thumb_color", K::ColorState}, {"thickness", K::DoubleState},
    {"radius"},                         {"cross_axis_margin", K::Double}, {"main_axis_margin", K::Double},
    {"min_thumb_length"},               {"interactive", K::Bool},
};

// indicator_tab_size is forced to false whenever a present tabs object omits it;
// indicator_border_radius would infer Double without its kind, while indicator_border_side and the
// paddings are inferred.
constexpr ThemeKey kTabs[] = {
    {"indicator_color"},
    {"overlay_color", K::ColorState},
    {"divider_color"},
    {"label_color"},
    {"unselected_label_color"},
    {"indicator_tab_size", K::Bool, {}, kFalse},
    {"indicator_border_radius", K::BorderRadius},
    {"indicator_border_side"},
    {"indicator_padding"},
    {"mouse_cursor", K::MouseCursorState},
    {"label_padding"},
    {"divider_height"},
    {"label_text_style"},
    {"unselected_label_text_style"},
};

// alignment would infer Double without its kind; actions_padding infers Insets and elevation a
// number.
constexpr ThemeKey kDialog[] = {
    {"bgcolor"},   {"shadow_color"},          {"surface_tint_color"}, {"icon_color"},
    {"elevation"}, {"shape"},                 {"title_text_style"},   {"content_text_style"},
    {"alignment", K::Alignment}, {"actions_padding"},
};

// modal_bgcolor infers a colour through its "_bgcolor" ending; clip_behavior stores one of
// kClipBehaviors' spellings.
constexpr ThemeKey kBottomSheet[] = {
    {"bgcolor"},         {"shadow_color"}, {"surface_tint_color"},           {"drag_handle_color"},
    {"elevation"},       {"shape"},        {"show_drag_handle", K::Bool},    {"modal_bgcolor"},
    {"modal_elevation"}, {"clip_behavior", K::EnumName, kClipBehaviors},
};

// margin infers Insets; color is a plain colour here, unlike in the chip table.
constexpr ThemeKey kCard[] = {
    {"color"}, {"shadow_color"}, {"surface_tint_color"}, {"elevation"}, {"shape"},
    {"clip_behavior", K::EnumName, kClipBehaviors},      {"margin"},
};

// color is overridden to ColorState, while bgcolor and the other colours stay plain; border_side
// matches the "border_side" ending, and brightness takes "dark" or "light".
constexpr ThemeKey kChip[] = {
    {"color", K::ColorState},
    {"bgcolor"},
    {"shadow_color"},
    {"surface_tint_color"},
    {"elevation"},
    {"shape"},
    {"padding"},
    {"label_padding"},
    {"label_text_style"},
    {"secondary_label_text_style"},
    {"disabled_color"},
    {"selected_color"},
    {"check_color"},
    {"delete_icon_color"},
    {"border_side"},
    {"secondary_selected_color"},
    {"brightness", K::EnumName, kBrightnesses},
    {"selected_shadow_color"},
    {"show_checkmark", K::Bool},
    {"click_elevation"},
};

// extended_icon_label_spacing and icon_size fall through every rule to Double; extended_text_style
// infers TextStyle.
constexpr ThemeKey kFloatingActionButton[] = {
    {"bgcolor"},
    {"hover_color"},
    {"focus_color"},
    {"foreground_color"},
    {"splash_color"},
    {"elevation"},
    {"focus_elevation"},
    {"hover_elevation"},
    {"highlight_elevation"},
    {"disabled_elevation"},
    {"shape"},
    {"enable_feedback", K::Bool},
    {"extended_padding"},
    {"extended_text_style"},
    {"extended_icon_label_spacing"},
    {"mouse_cursor", K::MouseCursorState},
    {"icon_size"},
};

// height infers a number and padding Insets.
constexpr ThemeKey kBottomAppBar[] = {
    {"color"}, {"shadow_color"}, {"surface_tint_color"}, {"elevation"}, {"height"}, {"padding"},
};

// visual_density would otherwise decode as a number; border_side and shape infer their kinds.
constexpr ThemeKey kCheckbox[] = {
    {"fill_color", K::ColorState},
    {"overlay_color", K::ColorState},
    {"check_color", K::ColorState},
    {"splash_radius"},
    {"visual_density", K::VisualDensity},
    {"border_side"},
    {"shape"},
    {"mouse_cursor", K::MouseCursorState},
};

// Same state colours, cursor and density as the checkbox table, without the check colour, border
// or shape.
constexpr ThemeKey kRadio[] = {
    {"fill_color", K::ColorState},         {"overlay_color", K::ColorState},
    {"splash_radius"},                     {"visual_density", K::VisualDensity},
    {"mouse_cursor", K::MouseCursorState},
};

// alignment and offset need explicit kinds; small_size and large_size are numbers.
constexpr ThemeKey kBadge[] = {
    {"bgcolor"}, {"text_color"}, {"text_style"}, {"padding"}, {"alignment", K::Alignment}, {"offset", K::Offset},
    {"small_size"}, {"large_size"},
};

// thumb_icon keeps each state's value as text through NameState, and a null state entry stays
// unset.
constexpr ThemeKey kSwitch[] = {
    {"thumb_color", K::ColorState},
    {"track_color", K::ColorState},
    {"overlay_color", K::ColorState},
    {"track_outline_color", K::ColorState},
    {"track_outline_width", K::DoubleState},
    {"thumb_icon", K::NameState},
    {"splash_radius"},
    {"mouse_cursor", K::MouseCursorState},
};

// Every row is inferred: color is a colour and the rest are numbers.
constexpr ThemeKey kDivider[] = {
    {"color"}, {"space"}, {"thickness"}, {"leading_indent"}, {"trailing_indent"},
};

// inset_padding infers Insets, while action_overflow_threshold and width infer numbers;
// dismiss_direction accepts the seven listed directions.
constexpr ThemeKey kSnackBar[] = {
    {"bgcolor"},
    {"action_text_color"},
    {"action_bgcolor"},
    {"close_icon_color"},
    {"disabled_action_text_color"},
    {"disabled_action_bgcolor"},
    {"elevation"},
    {"shape"},
    {"behavior", K::EnumName, kSnackBarBehaviors},
    {"content_text_style"},
    {"width"},
    {"inset_padding"},
    {"dismiss_direction", K::EnumName, kDismissDirections},
    {"show_close_icon", K::Bool},
    {"action_overflow_threshold"},
};

// leading_padding infers Insets, like padding.
constexpr ThemeKey kBanner[] = {
    {"bgcolor"},         {"elevation"},          {"divider_color"}, {"padding"},
    {"leading_padding"}, {"surface_tint_color"}, {"shadow_color"},  {"content_text_style"},
};

// Read from the "banner_theme" object as well.
constexpr ThemeKey kDatePicker[] = {
    {"bgcolor"},
    {"elevation"},
    {"divider_color"},
    {"surface_tint_color"},
    {"shadow_color"},
    {"cancel_button_style"},
    {"confirm_button_style"},
    {"day_bgcolor"},
    {"year_text_style"},
    {"day_text_style"},
    {"shape"},
    {"day_overlay_color"},
    {"header_bgcolor"},
    {"day_foreground_color"},
    {"range_picker_elevation"},
    {"today_bgcolor"},
    {"header_foreground_color"},
    {"header_headline_text_style"},
    {"header_help_text_style"},
    {"range_picker_bgcolor"},
    {"range_picker_header_bgcolor"},
    {"range_picker_header_foreground_color"},
    {"range_picker_shadow_color"},
    {"today_foreground_color"},
    {"range_picker_shape"},
    {"range_picker_header_help_text_style"},
    {"range_picker_header_headline_text_style"},
    {"range_picker_surface_tint_color"},
    {"range_selection_bgcolor"},
    {"range_selection_overlay_color"},
    {"today_border_side"},
    {"year_bgcolor"},
    {"year_foreground_color"},
    {"year_overlay_color"},
    {"weekday_text_style"},
};

// group_alignment matches no rule and decodes as a number; indicator_shape infers Shape;
// label_type takes none, selected or all.
constexpr ThemeKey kNavigationRail[] = {
    {"bgcolor"},
    {"elevation"},
    {"indicator_color"},
    {"unselected_label_text_style"},
    {"selected_label_text_style"},
    {"min_width"},
    {"label_type", K::EnumName, kRailLabelTypes},
    {"group_alignment"},
    {"indicator_shape"},
    {"min_extended_width"},
    {"use_indicator", K::Bool},
};

// toolbar_text_style infers TextStyle; center_title needs Bool, and with no absent default a
// missing one keeps the base.
constexpr ThemeKey kAppBar[] = {
    {"bgcolor"},
    {"color"},
    {"shadow_color"},
    {"foreground_color"},
    {"surface_tint_color"},
    {"title_text_style"},
    {"toolbar_text_style"},
    {"shape"},
    {"elevation"},
    {"center_title", K::Bool},
    {"title_spacing"},
    {"scroll_elevation"},
    {"toolbar_height"},
};

// menu_style ends in "style" but in neither "text_style" nor "button_style", so without Json it
// would be parsed as a number.
constexpr ThemeKey kDropdownMenu[] = {
    {"menu_style", K::Json},
    {"text_style"},
};

// min_vertical_padding ends in "padding" and would infer Insets, hence Double;
// leading_and_trailing_text_style infers TextStyle.
constexpr ThemeKey kListTile[] = {
    {"icon_color"},
    {"text_color"},
    {"bgcolor"},
    {"shape"},
    {"content_padding"},
    {"selected_color"},
    {"selected_tile_color"},
    {"is_three_line", K::Bool},
    {"visual_density", K::VisualDensity},
    {"title_text_style"},
    {"subtitle_text_style"},
    {"min_vertical_padding", K::Double},
    {"enable_feedback", K::Bool},
    {"dense", K::Bool},
    {"horizontal_spacing"},
    {"min_leading_width"},
    {"leading_and_trailing_text_style"},
};

// height infers a number; both flags keep the base when omitted.
constexpr ThemeKey kTooltip[] = {
    {"enable_feedback", K::Bool},
    {"height"},
    {"exclude_from_semantics", K::Bool},
    {"text_style"},
};

// All colours, inferred from their "_bgcolor" and "_color" endings.
constexpr ThemeKey kExpansionTile[] = {
    {"bgcolor"}, {"icon_color"}, {"text_color"}, {"collapsed_bgcolor"}, {"collapsed_icon_color"},
};

// overlay_color is a plain colour here, not a state colour as in the tabs and checkbox tables.
constexpr ThemeKey kSlider[] = {
    {"active_track_color"}, {"inactive_track_color"}, {"thumb_color"},                {"overlay_color"},
    {"value_indicator_color"}, {"disabled_thumb_color"}, {"value_indicator_text_style"},
};

// linear_min_height infers a number.
constexpr ThemeKey kProgressIndicator[] = {
    {"color"}, {"circular_track_color"}, {"linear_track_color"}, {"refresh_bgcolor"}, {"linear_min_height"},
};

// enable_feedback becomes true whenever a present popup menu object omits it; label_text_style
// varies by state while text_style is plain.
constexpr ThemeKey kPopupMenu[] = {
    {"color"},
    {"surface_tint_color"},
    {"shadow_color"},
    {"icon_color"},
    {"text_style"},
    {"label_text_style", K::TextStyleState},
    {"enable_feedback", K::Bool, {}, kTrue},
    {"elevation"},
    {"icon_size"},
    {"menu_position", K::EnumName, kMenuPositions},
    {"mouse_cursor", K::MouseCursorState},
    {"shape"},
};

// The four colours and padding vary by state; hint_style is a text style through its exact-name
// rule.
constexpr ThemeKey kSearchBar[] = {
    {"bgcolor", K::ColorState},
    {"overlay_color", K::ColorState},
    {"surface_tint_color", K::ColorState},
    {"shadow_color", K::ColorState},
    {"elevation"},
    {"text_style"},
    {"hint_style"},
    {"shape"},
    {"padding", K::InsetsState},
    {"text_capitalization", K::EnumName, kTextCapitalizations},
};

// header_hint_text_style and header_text_style infer TextStyle, and border_side infers BorderSide.
constexpr ThemeKey kSearchView[] = {
    {"bgcolor"},   {"surface_tint_color"}, {"divider_color"}, {"elevation"}, {"header_hint_text_style"},
    {"header_text_style"}, {"shape"},      {"border_side"},
};

// enable_feedback defaults to true when omitted; the label visibility flags keep the base instead.
constexpr ThemeKey kBottomNavigationBar[] = {
    {"bgcolor"},
    {"selected_item_color"},
    {"unselected_item_color"},
    {"elevation"},
    {"enable_feedback", K::Bool, {}, kTrue},
    {"show_selected_labels", K::Bool},
    {"show_unselected_labels", K::Bool},
    {"selected_label_text_style"},
    {"unselected_label_text_style"},
};

// tile_height is a number; label_text_style varies by state.
constexpr ThemeKey kNavigationDrawer[] = {
    {"bgcolor"},   {"shadow_color"}, {"surface_tint_color"}, {"indicator_color"}, {"elevation"},
    {"tile_height"}, {"label_text_style", K::TextStyleState}, {"indicator_shape"},
};

// label_behavior takes alwaysShow, alwaysHide or onlyShowSelected; overlay_color varies by state
// while indicator_color is plain.
constexpr ThemeKey kNavigationBar[] = {
    {"bgcolor"},
    {"shadow_color"},
    {"surface_tint_color"},
    {"indicator_color"},
    {"overlay_color", K::ColorState},
    {"elevation"},
    {"height"},
    {"label_text_style", K::TextStyleState},
    {"indicator_shape"},
    {"label_behavior", K::EnumName, kNavigationLabelBehaviors},
};

// "style" matches the exact-name rule for Json, so the control receives the raw button style.
constexpr ThemeKey kSegmentedButton[] = {
    {"style"},
};

// apply_text_scaling is forced to false when omitted; shadows needs its kind, and fill, opacity,
// size, optical_size, grade and weight are numbers.
constexpr ThemeKey kIcon[] = {
    {"color"}, {"apply_text_scaling", K::Bool, {}, kFalse}, {"fill"}, {"opacity"}, {"size"}, {"optical_size"},
    {"grade"}, {"weight"}, {"shadows", K::Shadows},
};

// The button styles infer Json through their "_button_style" ending; day_period_border_side, the
// shapes and the text styles are inferred too, and the remaining colours are plain.
constexpr ThemeKey kTimePicker[] = {
    {"bgcolor"},
    {"elevation"},
    {"padding"},
    {"shape"},
    {"day_period_border_side"},
    {"day_period_button_style"},
    {"day_period_color"},
    {"day_period_shape"},
    {"day_period_text_color"},
    {"day_period_text_style"},
    {"dial_bgcolor"},
    {"dial_hand_color"},
    {"dial_text_color"},
    {"dial_text_style"},
    {"entry_mode_icon_color"},
    {"help_text_style"},
    {"hour_minute_color"},
    {"hour_minute_text_color"},
    {"hour_minute_text_style"},
    {"hour_minute_shape"},
    {"cancel_button_style"},
    {"confirm_button_style"},
};

// The order here is the order componentThemeTables yields; the key spans point at the static row
// arrays above, so they stay valid for the program's life.
constexpr ComponentThemeTable kTables[] = {
    {"scrollbar_theme", "scrollbar_theme", kScrollbar},
    {"tabs_theme", "tabs_theme", kTabs},
    {"dialog_theme", "dialog_theme", kDialog},
    {"bottom_sheet_theme", "bottom_sheet_theme", kBottomSheet},
    {"card_theme", "card_theme", kCard},
    {"chip_theme", "chip_theme", kChip},
    {"floating_action_button_theme", "floating_action_button_theme", kFloatingActionButton},
    {"bottom_app_bar_theme", "bottom_app_bar_theme", kBottomAppBar},
    {"checkbox_theme", "checkbox_theme", kCheckbox},
    {"radio_theme", "radio_theme", kRadio},
    {"badge_theme", "badge_theme", kBadge},
    {"switch_theme", "switch_theme", kSwitch},
    {"divider_theme", "divider_theme", kDivider},
    {"snackbar_theme", "snackbar_theme", kSnackBar},
    {"banner_theme", "banner_theme", kBanner},
    {"date_picker_theme", "banner_theme", kDatePicker},
    {"navigation_rail_theme", "navigation_rail_theme", kNavigationRail},
    {"appbar_theme", "appbar_theme", kAppBar},
    {"dropdown_menu_theme", "dropdown_menu_theme", kDropdownMenu},
    {"list_tile_theme", "list_tile_theme", kListTile},
    {"tooltip_theme", "tooltip_theme", kTooltip},
    {"expansion_tile_theme", "expansion_tile_theme", kExpansionTile},
    {"slider_theme", "slider_theme", kSlider},
    {"progress_indicator_theme", "progress_indicator_theme", kProgressIndicator},
    {"popup_menu_theme", "popup_menu_theme", kPopupMenu},
    {"search_bar_theme", "search_bar_theme", kSearchBar},
    {"search_view_theme", "search_view_theme", kSearchView},
    {"bottom_navigation_bar_theme", "bottom_navigation_bar_theme", kBottomNavigationBar},
    {"navigation_drawer_theme", "navigation_drawer_theme", kNavigationDrawer},
    {"navigation_bar_theme", "navigation_bar_theme", kNavigationBar},
    {"segmented_button_theme", "segmented_button_theme", kSegmentedButton},
    {"icon_theme", "icon_theme", kIcon},
    {"time_picker_theme", "time_picker_theme", kTimePicker},
};

}  // namespace

std::span<const ComponentThemeTable> componentThemeTables() { return kTables; }

// Linear search by name, not by JSON key; the returned pointer refers into the static array.
const ComponentThemeTable* componentThemeTable(std::string_view name) {
  for (const auto& table : kTables)
    if (table.name == name) return &table;
  return nullptr;
}

}  // namespace dorvo
