"""One declaration per control type: its properties, events and slots.

The typed classes in controls.py are generated from these by
``python -m dorvo.generate`` (a test checks that the file is up to date), so that
editors and type checkers see real signatures. To add a control type, add a
`Decl` below and run the generator.

A property is ``"name": "type"`` (optional, default None: the client's own
default applies) or ``"name": ("type", default)``. Types are written as in the
class: ``float``, ``bool``, ``Color``, an enumeration or value class of
values.py, or a union of them. Python names lose their underscores on the wire
("label_position" -> "labelposition"), which is how the client matches them.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any, Union


Props = dict[str, Union[str, tuple[str, Any]]]


@dataclass(frozen=True)
class Decl:
    type: str          # the wire type name
    cls: str           # the Python class name
    doc: str
    props: Props = field(default_factory=dict)
    events: dict[str, str] = field(default_factory=dict)  # event -> event class
    slots: tuple[str, ...] = ()      # slots holding one control each
    children: str | None = None      # name of the list of ordinary children
    positional: tuple[str, ...] = ()  # the parameters that may be given by position
    layout: bool = True              # takes the layout properties every laid-out control has
    strict: bool = True              # unknown attributes are errors
    init: bool = True                # generate __init__ (False: the class makes its own)
    event_control: str | None = None  # the control type events carry, when not `cls`
    slot_wire: dict[str, str] = field(default_factory=dict)  # slot -> its name on the wire, when not the same
    children_slot: str | None = None  # the slot every ordinary child is put in, if any
    actions: str | None = None  # a base class of services.py with the type's methods


# Every control.
BASE: Props = {"visible": "bool", "disabled": "bool", "data": "Any", "key": "str"}

# Controls placed by the common layout chain (size, position, expansion, transforms).
LAYOUT: Props = {
    "width": "float", "height": "float", "expand": "int | bool", "expand_loose": "bool",
    "left": "float", "top": "float", "right": "float", "bottom": "float",
    "opacity": "float", "tooltip": "str", "rtl": "bool", "adaptive": "bool",
    "col": "int | dict[str, int]", "aspect_ratio": "float",
    "rotate": "float | Rotate", "scale": "float | Scale", "offset": "Offset",
    "animate_opacity": "int | bool | Animation", "animate_size": "int | bool | Animation",
    "animate_position": "int | bool | Animation", "animate_rotation": "int | bool | Animation",
    "animate_scale": "int | bool | Animation", "animate_offset": "int | bool | Animation",
}
LAYOUT_EVENTS = {"animation_end": "ControlEvent"}

FOCUS_EVENTS = {"focus": "ControlEvent", "blur": "ControlEvent"}
LABEL: Props = {"label": "str", "label_position": "LabelPosition", "label_style": "TextStyle"}

# The decoration shared by text fields and the dropdown.
DECORATION: Props = {
    "label": "str", "label_style": "TextStyle", "icon": "str",
    "hint_text": "str", "hint_style": "TextStyle", "helper_text": "str", "helper_style": "TextStyle",
    "counter_text": "str", "counter_style": "TextStyle", "error_text": "str", "error_style": "TextStyle",
    "prefix_icon": "str", "prefix_text": "str", "prefix_style": "TextStyle",
    "suffix_icon": "str", "suffix_text": "str", "suffix_style": "TextStyle",
    "border": "BorderKind", "border_color": "Color", "border_width": "float",
    "border_radius": "float | BorderRadius", "focused_border_color": "Color",
    "focused_border_width": "float", "filled": "bool", "fill_color": "Color", "bgcolor": "Color",
    "focused_bgcolor": "Color", "hover_color": "Color", "content_padding": "float | Padding",
    "dense": "bool",
}

TEXT_INPUT: Props = {
    "value": ("str", ""), "autofocus": "bool", "multiline": "bool", "shift_enter": "bool",
    "min_lines": "int", "max_lines": "int", "read_only": "bool", "password": "bool",
    "can_reveal_password": "bool", "max_length": "int", "text_size": "float", "color": "Color",
    "focused_color": "Color", "text_style": "TextStyle", "capitalization": "Capitalization",
    "input_filter": "dict[str, Any]", "keyboard_type": "KeyboardType", "text_align": "TextAlign",
    "text_vertical_align": "float", "autocorrect": "bool", "enable_suggestions": "bool",
    "smart_dashes_type": "bool", "smart_quotes_type": "bool", "show_cursor": "bool",
    "cursor_height": "float", "cursor_width": "float", "cursor_radius": "float",
    "cursor_color": "Color", "selection_color": "Color", "focus": "str",
}
TEXT_INPUT_EVENTS = {"change": "ControlEvent", "submit": "ControlEvent", **FOCUS_EVENTS}

BUTTON: Props = {"text": "str", "icon": "str", "icon_color": "Color", "style": "dict[str, Any]",
                 "autofocus": "bool", "focus": "str", "url": "str", "url_target": "str",
                 "clip_behavior": "ClipBehavior"}
BUTTON_EVENTS = {"click": "ControlEvent", "long_press": "ControlEvent",
                 "hover": "ToggleEvent", **FOCUS_EVENTS}

FLEX: Props = {"spacing": "float", "alignment": "MainAxisAlignment",
               "horizontal_alignment": "CrossAxisAlignment", "vertical_alignment": "CrossAxisAlignment",
               "wrap": "bool", "run_spacing": "float", "scroll": "ScrollMode", "auto_scroll": "bool"}

WINDOW: Props = {
    "window_width": "float", "window_height": "float", "window_top": "float",
    "window_left": "float", "window_min_width": "float", "window_min_height": "float",
    "window_max_width": "float", "window_max_height": "float", "window_opacity": "float",
    "window_bgcolor": "Color", "window_center": "str", "window_close": "str",
    "window_full_screen": "bool", "window_minimized": "bool", "window_maximized": "bool",
    "window_minimizable": "bool", "window_maximizable": "bool", "window_always_on_top": "bool",
    "window_resizable": "bool", "window_movable": "bool", "window_frameless": "bool",
    "window_title_bar_hidden": "bool", "window_title_bar_buttons_hidden": "bool",
    "window_skip_task_bar": "bool", "window_prevent_close": "bool", "window_focused": "bool",
    "window_visible": "bool", "window_progress_bar": "float",
}

GESTURES = [
    ("tap", "ControlEvent"), ("tap_down", "TapEvent"), ("tap_up", "TapEvent"),
    ("secondary_tap", "ControlEvent"), ("secondary_tap_down", "TapEvent"),
    ("secondary_tap_up", "TapEvent"), ("long_press_start", "LongPressEvent"),
    ("long_press_end", "LongPressEvent"), ("secondary_long_press_start", "LongPressEvent"),
    ("secondary_long_press_end", "LongPressEvent"), ("double_tap", "ControlEvent"),
    ("double_tap_down", "TapEvent"),
    *[(f"{g}_{p}", f"Drag{p.capitalize()}Event")
      for g in ("horizontal_drag", "vertical_drag", "pan") for p in ("start", "update", "end")],
    ("scale_start", "ScaleStartEvent"), ("scale_update", "ScaleUpdateEvent"),
    ("scale_end", "ScaleEndEvent"), ("multi_tap", "MultiTapEvent"),
    ("multi_long_press", "ControlEvent"), ("scroll", "ScrollEvent"), ("hover", "HoverEvent"),
    ("enter", "HoverEvent"), ("exit", "HoverEvent"),
]

# The properties line and bar charts share, and their four axes (slots "l", "t", "r", "b").
CHART: Props = {"bgcolor": "Color", "min_y": "float", "max_y": "float", "baseline_y": "float",
                "interactive": "bool", "tooltip_bgcolor": "Color", "border": "Border",
                "horizontal_grid_lines": "ChartGridLines", "vertical_grid_lines": "ChartGridLines",
                "animate": "int | bool | Animation"}
CHART_AXES = ("left_axis", "top_axis", "right_axis", "bottom_axis")
CHART_AXIS_WIRE = {"left_axis": "l", "top_axis": "t", "right_axis": "r", "bottom_axis": "b"}
# How a line chart's points are drawn: by the series, or by one point.
CHART_POINT_LOOK: Props = {"point": "bool | ChartDot", "selected_point": "bool | ChartDot",
                           "selected_below_line": "bool | ChartLineStyle"}

DECLS: list[Decl] = [
    # ---- navigation ----------------------------------------------------------
    Decl("page", "PageProps", "The properties and events of the page and its window.",
         props={"title": "str", "route": "str", "theme_mode": "ThemeMode", "theme": "dict[str, Any]",
                "dark_theme": "dict[str, Any]", "platform": "str", "rtl": "bool", "adaptive": "bool",
                "fonts": "dict[str, str]", "show_semantics_debugger": "bool",
                "locale_configuration": "dict[str, Any]", "width": "float", "height": "float",
                "platform_brightness": "str", "media": "dict[str, Any]", **WINDOW},
         events={"resize": "ResizeEvent", "route_change": "RouteChangeEvent",
                 "view_pop": "ControlEvent", "keyboard_event": "KeyboardEvent",
                 "app_lifecycle_state_change": "ControlEvent", "window_event": "ControlEvent",
                 "scroll": "ControlEvent"},
         layout=False, strict=False, init=False, event_control="Page"),
    Decl("view", "View", "One screen of the page's navigation stack.",
         props={"route": "str", "bgcolor": "Color", "padding": "float | Padding", "spacing": "float",
                "vertical_alignment": "MainAxisAlignment",
                "horizontal_alignment": "CrossAxisAlignment", "scroll": "ScrollMode",
                "auto_scroll": "bool", "fullscreen_dialog": "bool", "theme": "dict[str, Any]",
                "theme_mode": "ThemeMode", "floating_action_button_location": "str"},
         events={"scroll": "ControlEvent"},
         slots=("appbar", "floatingactionbutton", "navigationbar", "bottomappbar", "drawer", "enddrawer"),
         children="controls", positional=("route", "controls"), layout=False, strict=False),

    # ---- layout --------------------------------------------------------------
    Decl("container", "Container", "A box around one child: padding, colour, border, shape, clicks.",
         props={"padding": "float | Padding", "margin": "float | Padding", "alignment": "Alignment",
                "bgcolor": "Color", "gradient": "Gradient", "blend_mode": "str", "image_src": "str",
                "image_src_base64": "str", "image_fit": "ImageFit", "image_repeat": "ImageRepeat",
                "image_opacity": "float", "border": "Border", "border_radius": "float | BorderRadius",
                "shape": "BoxShape", "shadow": "BoxShadow | list[BoxShadow]",
                "clip_behavior": "ClipBehavior", "blur": "float | dict[str, float]",
                "animate": "int | bool | Animation", "ink": "bool", "ink_color": "Color",
                "url": "str", "url_target": "str"},
         events={"click": "ControlEvent", "long_press": "ControlEvent", "hover": "ToggleEvent",
                 "tap_down": "TapEvent"},
         slots=("content",), positional=("content",)),
    Decl("column", "Column", "Children one below the other.", props=dict(FLEX),
         events={"scroll": "ControlEvent"}, children="controls", positional=("controls",)),
    Decl("row", "Row", "Children side by side.", props=dict(FLEX),
         events={"scroll": "ControlEvent"}, children="controls", positional=("controls",)),
    Decl("stack", "Stack", "Children on top of each other, placed by left/top/right/bottom.",
         props={"clip_behavior": "ClipBehavior", "alignment": "Alignment", "fit": "str"},
         children="controls", positional=("controls",)),
    Decl("responsiverow", "ResponsiveRow", "A row whose children take `col` of 12 columns.",
         props={"columns": "int | dict[str, int]", "spacing": "float | dict[str, float]",
                "run_spacing": "float | dict[str, float]", "alignment": "MainAxisAlignment",
                "vertical_alignment": "CrossAxisAlignment"},
         children="controls", positional=("controls",)),

    # ---- content -------------------------------------------------------------
    Decl("text", "Text", "A text; `value` may be any value, shown as its text.",
         props={"value": "Any", "style": "str | TextStyle", "theme_style": "str", "size": "float",
                "weight": "FontWeight | str", "italic": "bool", "font_family": "str",
                "color": "Color", "bgcolor": "Color", "text_align": "TextAlign", "max_lines": "int",
                "overflow": "TextOverflow", "no_wrap": "bool", "selectable": "bool",
                "semantics_label": "str"},
         children="spans", positional=("value",)),
    Decl("icon", "Icon", "An icon by name (\"home\", \"cupertino_heart\").",
         props={"name": "str", "size": "float", "color": "Color", "semantics_label": "str"},
         positional=("name",)),
    Decl("image", "Image", "A picture from an asset, a URL, inline SVG or base64 bytes.",
         props={"src": "str", "src_base64": "str", "fit": "ImageFit", "repeat": "ImageRepeat",
                "color": "Color", "color_blend_mode": "str", "filter_quality": "str",
                "gapless_playback": "bool", "exclude_from_semantics": "bool",
                "semantics_label": "str", "border_radius": "float | BorderRadius"},
         slots=("error_content",), positional=("src",)),
    Decl("markdown", "Markdown", "Markdown text, with fenced code blocks coloured by `code_theme` "
         "(\"github\", \"atom-one-dark\", …); a click on a link sends \"tap_link\" with its "
         "address and, with `auto_follow_links`, opens it.",
         props={"value": ("str", ""), "extension_set": "MarkdownExtensionSet | str", "code_theme": "str",
                "code_style": "TextStyle", "selectable": "bool", "auto_follow_links": "bool",
                "auto_follow_links_target": "str"},
         events={"tap_link": "ControlEvent"}, positional=("value",)),

    # ---- text input ------------------------------------------------------------
    Decl("textfield", "TextField", "A Material text field; `value` follows what the user types.",
         props={**TEXT_INPUT, **DECORATION}, events=TEXT_INPUT_EVENTS, slots=("prefix", "suffix")),
    Decl("cupertinotextfield", "CupertinoTextField", "An iOS-styled text field.",
         props={**TEXT_INPUT, **DECORATION, "placeholder_text": "str",
                "placeholder_style": "TextStyle", "prefix_visibility_mode": "VisibilityMode",
                "suffix_visibility_mode": "VisibilityMode", "clear_button_semantics_label": "str",
                "gradient": "Gradient", "shadow": "BoxShadow | list[BoxShadow]",
                "blend_mode": "str"},
         events=TEXT_INPUT_EVENTS, slots=("prefix", "suffix")),
    Decl("dropdown", "Dropdown", "A Material dropdown; `value` is the picked option's key (or text).",
         props={"value": "str", "autofocus": "bool", "focus": "str", "alignment": "Alignment",
                "text_size": "float", "color": "Color", "focused_color": "Color",
                "text_style": "TextStyle", "icon_enabled_color": "Color",
                "icon_disabled_color": "Color", "icon_size": "float", "enable_feedback": "bool",
                "elevation": "int", "padding": "float | Padding", "item_height": "float",
                "max_menu_height": "float",
                # "icon" is the arrow's slot here, not the decoration's icon name.
                **{k: v for k, v in DECORATION.items() if k != "icon"}},
         events={"change": "ControlEvent", "click": "ControlEvent", **FOCUS_EVENTS},
         slots=("icon", "hint", "prefix", "suffix"), children="options"),
    Decl("dropdownoption", "DropdownOption", "One option of a Dropdown: `key` is its value, `text` "
         "what it shows (either one stands for both).",
         props={"key": "str", "text": "str", "alignment": "Alignment"},
         events={"click": "ControlEvent"}, positional=("key",), layout=False),

    # ---- buttons ---------------------------------------------------------------
    Decl("elevatedbutton", "ElevatedButton", "A Material elevated button.",
         props={**BUTTON, "bgcolor": "Color", "color": "Color", "elevation": "float"},
         events=BUTTON_EVENTS, slots=("content",), positional=("text",)),
    Decl("outlinedbutton", "OutlinedButton", "A Material outlined button.", props=BUTTON,
         events=BUTTON_EVENTS, slots=("content",), positional=("text",)),
    Decl("textbutton", "TextButton", "A Material text button.", props=BUTTON,
         events=BUTTON_EVENTS, slots=("content",), positional=("text",)),
    Decl("iconbutton", "IconButton", "A Material icon button (selectable when `selected` is set).",
         props={"icon": "str", "icon_color": "Color", "icon_size": "float", "selected": "bool",
                "selected_icon": "str", "selected_icon_color": "Color", "bgcolor": "Color",
                "highlight_color": "Color", "style": "dict[str, Any]", "autofocus": "bool",
                "focus": "str", "url": "str", "url_target": "str"},
         events={"click": "ControlEvent", **FOCUS_EVENTS}, slots=("content",), positional=("icon",)),
    Decl("floatingactionbutton", "FloatingActionButton", "A Material floating action button.",
         props={"text": "str", "icon": "str", "bgcolor": "Color", "foreground_color": "Color",
                "elevation": "float", "mini": "bool", "shape": "Shape", "autofocus": "bool",
                "url": "str", "url_target": "str", "clip_behavior": "ClipBehavior"},
         events={"click": "ControlEvent"}, slots=("content",), positional=("text",)),
    Decl("cupertinobutton", "CupertinoButton", "An iOS-styled button.",
         props={"text": "str", "icon": "str", "icon_color": "Color", "bgcolor": "Color",
                "color": "Color", "disabled_color": "Color", "opacity_on_click": "float",
                "min_size": "float", "padding": "float | Padding",
                "border_radius": "float | BorderRadius", "alignment": "Alignment",
                "url": "str", "url_target": "str"},
         events={"click": "ControlEvent"}, slots=("content",), positional=("text",)),

    # ---- toggles and sliders ------------------------------------------------------
    Decl("checkbox", "Checkbox", "A Material checkbox; with `tristate` its value may be None.",
         props={"value": "bool", "tristate": "bool", **LABEL, "autofocus": "bool",
                "is_error": "bool", "semantics_label": "str", "shape": "Shape",
                "splash_radius": "float", "active_color": "Color", "focus_color": "Color",
                "hover_color": "Color", "check_color": "Color", "fill_color": "Color | dict[str, Color]",
                "overlay_color": "Color | dict[str, Color]", "border_side": "BorderSide",
                "visual_density": "str", "mouse_cursor": "str"},
         events={"change": "ToggleEvent", **FOCUS_EVENTS}),
    Decl("switch", "Switch", "A Material switch.",
         props={"value": ("bool", False), **LABEL, "autofocus": "bool", "active_color": "Color",
                "active_track_color": "Color", "inactive_thumb_color": "Color",
                "inactive_track_color": "Color", "thumb_color": "Color | dict[str, Color]",
                "track_color": "Color | dict[str, Color]",
                "track_outline_color": "Color | dict[str, Color]",
                "thumb_icon": "str | dict[str, str]", "focus_color": "Color",
                "hover_color": "Color", "overlay_color": "Color | dict[str, Color]",
                "splash_radius": "float", "mouse_cursor": "str"},
         events={"change": "ToggleEvent", **FOCUS_EVENTS}),
    Decl("radiogroup", "RadioGroup", "Holds radios in its content; `value` is the selected radio's.",
         props={"value": "str"}, events={"change": "ControlEvent"}, slots=("content",),
         positional=("content",), layout=False),
    Decl("radio", "Radio", "A Material radio button; it belongs to the enclosing RadioGroup.",
         props={"value": "str", **LABEL, "autofocus": "bool", "toggleable": "bool",
                "active_color": "Color", "focus_color": "Color", "hover_color": "Color",
                "fill_color": "Color | dict[str, Color]",
                "overlay_color": "Color | dict[str, Color]", "splash_radius": "float",
                "visual_density": "str", "mouse_cursor": "str"},
         events=dict(FOCUS_EVENTS)),
    Decl("slider", "Slider", "A Material slider from `min` to `max`.",
         props={"value": ("float", 0.0), "min": ("float", 0.0), "max": ("float", 1.0),
                "divisions": "int", "round": "int", "label": "str", "autofocus": "bool",
                "interaction": "SliderInteraction", "active_color": "Color",
                "inactive_color": "Color", "thumb_color": "Color",
                "secondary_active_color": "Color", "secondary_track_value": "float",
                "overlay_color": "Color | dict[str, Color]", "mouse_cursor": "str"},
         events={"change": "ControlEvent", "change_start": "SliderEvent",
                 "change_end": "SliderEvent", **FOCUS_EVENTS}),
    Decl("rangeslider", "RangeSlider", "A Material slider with two thumbs.",
         props={"start_value": ("float", 0.0), "end_value": ("float", 0.0), "min": ("float", 0.0),
                "max": ("float", 1.0),
                "divisions": "int", "round": "int", "label": "str", "active_color": "Color",
                "inactive_color": "Color", "overlay_color": "Color | dict[str, Color]"},
         events={"change": "ControlEvent", "change_start": "ControlEvent",
                 "change_end": "ControlEvent"}),
    Decl("cupertinocheckbox", "CupertinoCheckbox", "An iOS-styled checkbox.",
         props={"value": "bool", "tristate": "bool", **LABEL, "autofocus": "bool",
                "active_color": "Color", "check_color": "Color", "focus_color": "Color",
                "fill_color": "Color | dict[str, Color]", "inactive_color": "Color",
                "shape": "Shape", "border_side": "BorderSide"},
         events={"change": "ToggleEvent", **FOCUS_EVENTS}),
    Decl("cupertinoswitch", "CupertinoSwitch", "An iOS-styled switch.",
         props={"value": ("bool", False), **LABEL, "autofocus": "bool", "active_color": "Color",
                "track_color": "Color", "thumb_color": "Color", "focus_color": "Color",
                "on_label_color": "Color", "off_label_color": "Color"},
         events={"change": "ToggleEvent", **FOCUS_EVENTS}),
    Decl("cupertinoradio", "CupertinoRadio", "An iOS-styled radio; it belongs to the enclosing RadioGroup.",
         props={"value": "str", **LABEL, "autofocus": "bool", "toggleable": "bool",
                "active_color": "Color", "inactive_color": "Color", "fill_color": "Color",
                "focus_color": "Color", "use_checkmark_style": "bool"},
         events=dict(FOCUS_EVENTS)),
    Decl("cupertinoslider", "CupertinoSlider", "An iOS-styled slider.",
         props={"value": ("float", 0.0), "min": ("float", 0.0), "max": ("float", 1.0),
                "divisions": "int", "active_color": "Color", "thumb_color": "Color"},
         events={"change": "ControlEvent", "change_start": "SliderEvent",
                 "change_end": "SliderEvent", **FOCUS_EVENTS}),

    # ---- gestures and accessibility ------------------------------------------------
    Decl("gesturedetector", "GestureDetector", "Reports pointer gestures on its content; a handler "
         "switches its gesture on.",
         props={"mouse_cursor": "str", "drag_interval": "int", "hover_interval": "int",
                "multi_tap_touches": "int"},
         events=dict(GESTURES), slots=("content",), positional=("content",)),
    Decl("semantics", "Semantics", "Describes its content to assistive technologies.",
         props={"label": "str", "value": "str", "hint": "str", "tooltip": "str",
                "increased_value": "str", "decreased_value": "str", "on_tap_hint": "str",
                "on_long_press_hint": "str", "button": "bool", "checked": "bool",
                "toggled": "bool", "selected": "bool", "expanded": "bool", "focusable": "bool",
                "focused": "bool", "header": "bool", "hidden": "bool", "image": "bool",
                "link": "bool", "multiline": "bool", "obscured": "bool", "read_only": "bool",
                "slider": "bool", "text_field": "bool", "live_region": "bool",
                "max_value_length": "int", "container": "bool", "exclude_semantics": "bool"},
         events={name: "ControlEvent" for name in (
             "click", "long_press", "increase", "decrease", "dismiss", "scroll_left",
             "scroll_right", "scroll_up", "scroll_down", "copy", "cut", "paste",
             "move_cursor_forward_by_character", "move_cursor_backward_by_character",
             "did_gain_accessibility_focus", "did_lose_accessibility_focus")},
         slots=("content",), positional=("content",)),
    Decl("semanticsservice", "SemanticsService", "Shows nothing; its methods speak to assistive "
         "technologies: `announce_message` (message, assertiveness, rtl), `announce_tooltip`.",
         layout=False, actions="SemanticsServiceActions"),
    # ---- services --------------------------------------------------------------------
    Decl("hapticfeedback", "HapticFeedback", "Shows nothing; `heavy_impact`, `medium_impact`, "
         "`light_impact` and `vibrate` give haptic feedback where the device has it.",
         layout=False, actions="HapticFeedbackActions"),
    Decl("shakedetector", "ShakeDetector", "Shows nothing; sends \"shake\" when the device is "
         "shaken `minimum_shake_count` times (samples above `shake_threshold_gravity` g, at least "
         "`shake_slop_time_ms` apart, the count restarting after `shake_count_reset_time_ms`). "
         "Needs an accelerometer.",
         props={"minimum_shake_count": "int", "shake_slop_time_ms": "int",
                "shake_count_reset_time_ms": "int", "shake_threshold_gravity": "float"},
         events={"shake": "ControlEvent"}, layout=False),
    Decl("filepicker", "FilePicker", "Shows nothing; `pick_files`, `save_file` and "
         "`get_directory_path` open the desktop's file dialogs (the answer arrives as "
         "`on_result`), `upload` sends picked files to HTTP addresses (progress in `on_upload`).",
         props={"state": "str", "dialog_title": "str", "file_name": "str", "initial_directory": "str",
                "allow_multiple": "bool", "allowed_extensions": "list[str]",
                "file_type": "FilePickerFileType"},
         events={"result": "FilePickerResultEvent", "upload": "FilePickerUploadEvent"},
         layout=False, actions="FilePickerActions"),
    # ---- wrappers ------------------------------------------------------------------
    # Its "left" ... "bottom" are the sides to inset, not a position: it takes the layout
    # properties but those four.
    Decl("safearea", "SafeArea", "Insets its content by the system's intrusions on the chosen "
         "sides, and at least by `minimum`.",
         props={**{k: v for k, v in LAYOUT.items() if k not in ("left", "top", "right", "bottom")},
                "left": "bool", "top": "bool", "right": "bool", "bottom": "bool",
                "maintain_bottom_view_padding": "bool", "minimum": "float | Padding"},
         events=dict(LAYOUT_EVENTS), slots=("content",), positional=("content",), layout=False),
    Decl("transparentpointer", "TransparentPointer", "Lets pointer events its content leaves "
         "reach the controls beneath it.",
         slots=("content",), positional=("content",)),
    Decl("windowdragarea", "WindowDragArea", "Dragging its content moves the window; a double "
         "click maximizes or restores it when `maximizable`.",
         props={"maximizable": "bool"}, slots=("content",), positional=("content",)),
    Decl("selectionarea", "SelectionArea", "Lets the texts of its content be selected together "
         "and copied; sends \"change\" with the selected text.",
         props={k: LAYOUT[k] for k in ("expand", "expand_loose", "opacity", "tooltip")},
         events={"change": "ControlEvent"}, slots=("content",), positional=("content",),
         layout=False),
    Decl("shadermask", "ShaderMask", "Paints its content through a gradient, composited by "
         "`blend_mode` (a blend mode name, \"modulate\" by default; \"dstIn\" fades the content "
         "where the gradient is transparent).",
         props={"shader": "Gradient", "blend_mode": "str", "border_radius": "float | BorderRadius"},
         slots=("content",), positional=("content",)),
    Decl("animatedswitcher", "AnimatedSwitcher", "Animates a change of its content to another "
         "control: the old goes out while the new comes in.",
         props={"duration": "int", "reverse_duration": "int", "switch_in_curve": "str",
                "switch_out_curve": "str", "transition": "SwitchTransition"},
         slots=("content",), positional=("content",)),
    Decl("mergesemantics", "MergeSemantics", "One node on the accessibility tree for its whole "
         "content.",
         slots=("content",), positional=("content",)),
    # ---- scaffold: pagelet, app bars, bottom app bar ---------------------------
    Decl("dorvoapp", "DorvoApp", "Another Python program's page inside this one, with its own "
         "session to the server at `url`; it follows this page's theme mode unless its own page sets "
         "one, and sends \"error\" when it gives up reconnecting (after `reconnect_timeout_ms`).",
         props={"url": "str", "reconnect_interval_ms": "int", "reconnect_timeout_ms": "int"},
         events={"error": "ControlEvent"}, positional=("url",)),
    Decl("pagelet", "Pagelet", "A page frame anywhere in the tree: app bar, drawers, bottom bar and "
         "floating button around its content, and a bottom sheet it opens.",
         props={"bgcolor": "Color", "floating_action_button_location": "str | Offset"},
         slots=("content", "appbar", "navigationbar", "bottomappbar", "drawer", "enddrawer",
                "floatingactionbutton", "bottomsheet"),
         positional=("content",)),
    Decl("appbar", "AppBar", "The bar at the top of a view or pagelet: leading, title, actions; a back "
         "button when the view can be popped.",
         props={"toolbar_height": "float", "center_title": "bool", "leading_width": "float",
                "title_spacing": "float", "automatically_imply_leading": "bool", "color": "Color",
                "bgcolor": "Color", "elevation": "float", "elevation_on_scroll": "float",
                "shadow_color": "Color", "force_material_transparency": "bool"},
         slots=("leading", "title"), children="actions", positional=("title",), layout=False),
    Decl("cupertinoappbar", "CupertinoAppBar", "The iOS-styled bar at the top of a view or pagelet.",
         props={"bgcolor": "Color", "color": "Color", "previous_page_title": "str",
                "automatically_imply_leading": "bool"},
         slots=("leading", "middle", "trailing"), positional=("middle",), layout=False),
    Decl("bottomappbar", "BottomAppBar", "A bar at the bottom of a view, notched around a docked "
         "floating button (shape \"circular\" or \"auto\").",
         props={"shape": "str", "notch_margin": "float", "elevation": "float", "height": "float",
                "padding": "float | Padding", "bgcolor": "Color"},
         slots=("content",), positional=("content",)),

    # ---- navigation bars, rail, drawer and tabs ------------------------------------
    Decl("navigationbar", "NavigationBar", "A Material bottom navigation bar of destinations "
         "(an iOS-styled tab bar when adaptive on Apple platforms).",
         props={"selected_index": ("int", 0), "label_behavior": "NavigationLabelBehavior",
                "bgcolor": "Color", "indicator_color": "Color", "overlay_color": "Color | dict[str, Color]",
                "elevation": "float", "shadow_color": "Color", "surface_tint_color": "Color",
                "animation_duration": "int", "indicator_shape": "Shape"},
         events={"change": "SelectionEvent"}, children="destinations", positional=("destinations",)),
    Decl("navigationbardestination", "NavigationBarDestination", "A destination of a navigation bar.",
         props={"label": "str", "icon": "str", "selected_icon": "str", "tooltip": "str"},
         slots=("icon_content", "selected_icon_content"), positional=("label",), layout=False),
    Decl("cupertinonavigationbar", "CupertinoNavigationBar", "An iOS-styled bottom tab bar of "
         "NavigationBarDestination.",
         props={"selected_index": ("int", 0), "bgcolor": "Color", "active_color": "Color",
                "inactive_color": "Color", "icon_size": "float", "border": "Border"},
         events={"change": "SelectionEvent"}, children="destinations", positional=("destinations",)),
    Decl("navigationrail", "NavigationRail", "A Material side navigation rail; nothing is selected "
         "until `selected_index` says so.",
         props={"selected_index": "int", "label_type": "RailLabelType", "extended": "bool",
                "group_alignment": "float", "min_width": "float", "min_extended_width": "float",
                "bgcolor": "Color", "indicator_color": "Color", "elevation": "float",
                "selected_label_text_style": "TextStyle", "unselected_label_text_style": "TextStyle",
                "indicator_shape": "Shape"},
         events={"change": "SelectionEvent"}, slots=("leading", "trailing"), children="destinations",
         positional=("destinations",)),
    Decl("navigationraildestination", "NavigationRailDestination", "A destination of a navigation rail.",
         props={"label": "str", "icon": "str", "selected_icon": "str", "padding": "float | Padding"},
         slots=("icon_content", "selected_icon_content"), positional=("label",), layout=False),
    Decl("navigationdrawer", "NavigationDrawer", "The content of a Material navigation drawer: "
         "destinations, with any other control (a heading, a divider) shown as itself.",
         props={"selected_index": ("int", 0), "bgcolor": "Color", "indicator_color": "Color",
                "elevation": "float", "shadow_color": "Color", "surface_tint_color": "Color",
                "tile_padding": "float | Padding", "indicator_shape": "Shape"},
         events={"change": "SelectionEvent"}, children="controls", positional=("controls",)),
    Decl("navigationdrawerdestination", "NavigationDrawerDestination", "A destination of a navigation drawer.",
         props={"label": "str", "icon": "str", "selected_icon": "str", "bgcolor": "Color"},
         slots=("icon_content", "selected_icon_content"), positional=("label",), layout=False),
    Decl("tabs", "Tabs", "A tab bar over a pager of the tabs' content; `change` comes once the "
         "pager has settled.",
         props={"selected_index": ("int", 0), "scrollable": ("bool", True), "tab_alignment": "TabAlignment",
                "animation_duration": "int", "is_secondary": "bool", "indicator_color": "Color",
                "indicator_thickness": "float", "indicator_tab_size": "bool",
                "indicator_border_radius": "float | BorderRadius", "label_color": "Color",
                "unselected_label_color": "Color", "divider_color": "Color", "divider_height": "float",
                "overlay_color": "Color | dict[str, Color]", "clip_behavior": "ClipBehavior"},
         events={"change": "SelectionEvent"}, children="tabs", positional=("tabs",)),
    Decl("tab", "Tab", "One tab of Tabs: its header (text, icon) and its page (`content`).",
         props={"text": "str", "icon": "str"}, slots=("content",), positional=("text", "content"),
         layout=False),
    # ---- list tiles, expansion tiles and panels ---------------------------------------
    Decl("listtile", "ListTile", "One row of a list: leading, title, subtitle and trailing controls; "
         "with `toggle_inputs` a click also toggles the checkboxes, switches and radios inside.",
         props={"selected": "bool", "dense": "bool", "is_three_line": "bool", "autofocus": "bool",
                "toggle_inputs": "bool", "url": "str", "url_target": "str",
                "content_padding": "float | Padding", "horizontal_spacing": "float",
                "min_leading_width": "float", "min_vertical_padding": "float",
                "title_alignment": "str", "bgcolor": "Color", "selected_tile_color": "Color",
                "hover_color": "Color", "focus_color": "Color", "shape": "Shape",
                "visual_density": "str", "mouse_cursor": "str"},
         events={"click": "ControlEvent", "long_press": "ControlEvent", **FOCUS_EVENTS},
         slots=("leading", "title", "subtitle", "trailing"), positional=("title",)),
    Decl("expansiontile", "ExpansionTile", "A tile that opens to show `controls` below it; "
         "`expanded` follows the user's taps and \"change\" reports them.",
         props={"initially_expanded": "bool", "expanded": "bool", "maintain_state": "bool",
                "bgcolor": "Color", "collapsed_bgcolor": "Color", "icon_color": "Color",
                "collapsed_icon_color": "Color", "tile_padding": "float | Padding",
                "controls_padding": "float | Padding", "cross_axis_alignment": "CrossAxisAlignment",
                "dense": "bool", "is_three_line": "bool", "affinity": "str", "shape": "Shape",
                "collapsed_shape": "Shape", "visual_density": "str", "mouse_cursor": "str"},
         events={"change": "ToggleEvent"}, slots=("leading", "title", "subtitle", "trailing"),
         children="controls", positional=("title", "controls")),
    Decl("expansionpanellist", "ExpansionPanelList", "Panels that open and close; \"change\" "
         "carries the index of the toggled panel and its `expanded` follows.",
         props={"spacing": "float", "elevation": "float", "divider_color": "Color",
                "expanded_icon_color": "Color", "expanded_header_padding": "float | Padding",
                "bgcolor": "Color"},
         events={"change": "SelectionEvent"}, children="controls", positional=("controls",)),
    Decl("expansionpanel", "ExpansionPanel", "One panel of an ExpansionPanelList: its header and "
         "its body (`content`).",
         props={"expanded": "bool", "can_tap_header": "bool"}, slots=("header", "content"),
         positional=("header", "content"), layout=False),

    # ---- drag and drop -------------------------------------------------------------------
    Decl("draggable", "Draggable", "Its content can be dragged onto a DragTarget of the same "
         "`group`; `content_feedback` follows the pointer (a faded copy of the content without "
         "it), `content_when_dragging` stands in its place.",
         props={"group": "str"}, events={"drag_start": "ControlEvent", "drag_complete": "ControlEvent"},
         slots=("content", "content_when_dragging", "content_feedback"), positional=("content",),
         layout=False),
    Decl("dragtarget", "DragTarget", "Takes drops of draggables of its `group`; hears them enter "
         "(\"will_accept\"), move, leave and drop (\"accept\").",
         props={"group": "str"},
         events={"will_accept": "ToggleEvent", "accept": "DragTargetEvent", "move": "DragTargetEvent",
                 "leave": "ControlEvent"},
         slots=("content",), positional=("content",), layout=False),
    Decl("dismissible", "Dismissible", "Content the user swipes away over `background` or "
         "`secondary_background`; with `on_confirm_dismiss` it waits for "
         "``invoke_method(\"confirm_dismiss\", {\"dismiss\": \"true\"})`` (or \"false\").",
         props={"dismiss_direction": "str", "dismiss_thresholds": "dict[str, float]",
                "duration": "int", "resize_duration": "int", "cross_axis_end_offset": "float"},
         events={"dismiss": "ControlEvent", "resize": "ControlEvent", "update": "DismissUpdateEvent",
                 "confirm_dismiss": "ControlEvent"},
         slots=("content", "background", "secondary_background"), positional=("content",)),
    # ---- lists ----------------------------------------------------------------
    Decl("listview", "ListView", "A scrolling list that builds only the rows in or near its viewport; "
         "`spacing` above 0 separates rows, with a divider line when `divider_thickness` is above 0.",
         props={"horizontal": "bool", "spacing": "float", "divider_thickness": "float",
                "item_extent": "float", "first_item_prototype": "bool", "cache_extent": "float",
                "semantic_child_count": "int", "padding": "float | Padding", "reverse": "bool",
                "clip_behavior": "ClipBehavior", "scroll": "ScrollMode", "auto_scroll": "bool"},
         events={"scroll": "ControlEvent"}, children="controls", positional=("controls",)),
    Decl("gridview", "GridView", "A scrolling grid of tiles that builds only the tiles in or near its "
         "viewport: `runs_count` tiles across, or as many as fit when `max_extent` is set.",
         props={"horizontal": "bool", "runs_count": "int", "max_extent": "float", "spacing": "float",
                "run_spacing": "float", "child_aspect_ratio": "float", "cache_extent": "float",
                "semantic_child_count": "int", "padding": "float | Padding", "reverse": "bool",
                "clip_behavior": "ClipBehavior", "scroll": "ScrollMode", "auto_scroll": "bool"},
         events={"scroll": "ControlEvent"}, children="controls", positional=("controls",)),
    # ---- menus ---------------------------------------------------------------------
    Decl("menubar", "MenuBar", "A horizontal bar of menus: each control is a top-level entry "
         "(a SubMenuButton or a MenuItemButton). `style` is a menu style (the keys of a button style).",
         props={"style": "dict[str, Any]", "clip_behavior": "ClipBehavior"},
         children="controls", positional=("controls",)),
    Decl("submenubutton", "SubMenuButton", "A menu entry that opens a cascading menu of `controls` "
         "(SubMenuButton and MenuItemButton entries); `content` is its label.",
         props={"style": "dict[str, Any]", "menu_style": "dict[str, Any]", "alignment_offset": "Offset",
                "clip_behavior": "ClipBehavior", "focus": "str"},
         events={"open": "ControlEvent", "close": "ControlEvent", "hover": "ToggleEvent", **FOCUS_EVENTS},
         slots=("content", "leading", "trailing"), children="controls", positional=("content", "controls")),
    Decl("menuitembutton", "MenuItemButton", "A menu entry that is clicked; `content` is its label, "
         "`trailing` may show its shortcut. An entry without an `on_click` handler shows as disabled.",
         props={"style": "dict[str, Any]", "close_on_click": ("bool", True), "focus_on_hover": ("bool", True),
                "clip_behavior": "ClipBehavior", "focus": "str"},
         events={"click": "ControlEvent", "hover": "ToggleEvent", **FOCUS_EVENTS},
         slots=("content", "leading", "trailing"), positional=("content",)),
    Decl("popupmenubutton", "PopupMenuButton", "A button (an icon, or its `content`) that opens a menu "
         "of PopupMenuItem over or under itself; dismissing it sends `cancel` and then `cancelled`.",
         props={"icon": "str", "icon_size": "float", "icon_color": "Color", "splash_radius": "float",
                "elevation": "float", "enable_feedback": "bool", "shape": "Shape",
                "clip_behavior": "ClipBehavior", "bgcolor": "Color", "shadow_color": "Color",
                "surface_tint_color": "Color", "padding": "float | Padding", "menu_position": "str"},
         events={"open": "ControlEvent", "cancel": "ControlEvent", "cancelled": "ControlEvent"},
         slots=("content",), children="items", positional=("items",)),
    Decl("popupmenuitem", "PopupMenuItem", "An item of a PopupMenuButton: a text with an icon, a "
         "check-mark item when `checked` is given (its click carries the new state; the server sets "
         "`checked`), or a divider when it has no text.",
         props={"text": "str", "icon": "str", "checked": "bool", "height": "float",
                "padding": "float | Padding", "mouse_cursor": "str"},
         events={"click": "ToggleEvent"}, slots=("content",), positional=("text",), layout=False),
    # ---- overlays: dialogs, sheets and messages --------------------------------------
    Decl("alertdialog", "AlertDialog", "A modal dialog: an icon, a title, a content and actions. "
         "Shown while `open` is true (put it in `page.overlay`); closing it by Escape or a click "
         "outside (unless `modal`) sets `open` back to false and sends `dismiss`.",
         props={"open": ("bool", False), "modal": "bool", "actions_alignment": "MainAxisAlignment",
                "title_padding": "float | Padding", "content_padding": "float | Padding",
                "actions_padding": "float | Padding", "inset_padding": "float | Padding",
                "icon_padding": "float | Padding", "shape": "Shape", "semantics_label": "str",
                "bgcolor": "Color", "shadow_color": "Color", "elevation": "float",
                "actions_overflow_button_spacing": "float", "alignment": "Alignment",
                "title_text_style": "TextStyle", "content_text_style": "TextStyle", "scrollable": "bool"},
         events={"dismiss": "ControlEvent"}, slots=("icon", "title", "content"), children="actions",
         positional=("title", "content", "actions"), layout=False),
    Decl("bottomsheet", "BottomSheet", "A modal sheet rising from the bottom of the page, shown "
         "while `open` is true; closing it sets `open` back to false and sends `dismiss`.",
         props={"open": ("bool", False), "dismissible": ("bool", True), "enable_drag": "bool",
                "show_drag_handle": "bool", "use_safe_area": "bool", "is_scroll_controlled": "bool",
                "maintain_bottom_view_insets_padding": "bool", "bgcolor": "Color", "elevation": "float"},
         events={"dismiss": "ControlEvent"}, slots=("content",), positional=("content",), layout=False),
    Decl("snackbar", "SnackBar", "A short message at the bottom of the page: each time `open` "
         "becomes true it shows once (the client sets `open` back to false), for `duration` ms.",
         props={"open": ("bool", False), "action": "str", "action_color": "Color",
                "behavior": "SnackBarBehavior", "dismiss_direction": "DismissDirection",
                "show_close_icon": "bool", "close_icon_color": "Color", "bgcolor": "Color",
                "margin": "float | Padding", "padding": "float | Padding", "width": "float",
                "elevation": "float", "duration": "int", "shape": "Shape",
                "clip_behavior": "ClipBehavior"},
         events={"action": "ControlEvent", "visible": "ControlEvent"}, slots=("content",),
         positional=("content",), layout=False),
    Decl("banner", "Banner", "A message bar at the top of the page's body, shown while `open` is "
         "true: a leading icon, a content and at least one action.",
         props={"open": ("bool", False), "leading_padding": "float | Padding",
                "content_padding": "float | Padding", "margin": "float | Padding",
                "force_actions_below": "bool", "bgcolor": "Color", "shadow_color": "Color",
                "divider_color": "Color", "content_text_style": "TextStyle", "elevation": "float"},
         events={"visible": "ControlEvent"}, slots=("leading", "content"), children="actions",
         positional=("content", "actions"), layout=False),
    # ---- search --------------------------------------------------------------------
    Decl("searchbar", "SearchBar", "A search bar that opens a search view listing `controls` (the "
         "suggestions). The bar and the view share one text, `value`; `method` set to "
         '\'{"n": "openView", "p": {}}\' or \'{"n": "closeView", "p": {"text": ...}}\' opens or closes '
         "the view (the client resets it to \"\").",
         props={"value": ("str", ""), "bar_hint_text": "str", "auto_focus": "bool",
                "bar_bgcolor": "Color | dict[str, Any]", "bar_overlay_color": "Color | dict[str, Any]",
                "view_bgcolor": "Color", "view_surface_tint_color": "Color", "divider_color": "Color",
                "view_header_text_style": "TextStyle", "view_hint_text_style": "TextStyle",
                "view_hint_text": "str", "view_elevation": "float", "view_side": "BorderSide",
                "view_shape": "Shape", "full_screen": "bool", "capitalization": "Capitalization",
                "keyboard_type": "KeyboardType", "method": "str"},
         events={"change": "ControlEvent", "submit": "ControlEvent", "tap": "ControlEvent"},
         slots=("bar_leading", "bar_trailing", "view_leading", "view_trailing"), children="controls",
         positional=("controls",)),
    Decl("autocomplete", "AutoComplete", "A text field offering the `suggestions` whose key holds the "
         "typed text; choosing one puts its value into the field and sends `select` with the "
         "suggestion as JSON.",
         props={"suggestions": "list[Suggestion]", "suggestions_max_height": "float",
                **{k: v for k, v in {**TEXT_INPUT, **DECORATION}.items() if k not in ("multiline", "shift_enter",
                                                                                   "min_lines", "max_lines")}},
         events={"select": "ControlEvent", **TEXT_INPUT_EVENTS}, positional=("suggestions",), layout=False),
    # ---- canvas ----------------------------------------------------------------------
    Decl("canvas", "Canvas", "A drawing: its `shapes` drawn in order, `content` above them; "
         "with `on_resize` it reports its size (at most once per `resize_interval` ms).",
         props={"resize_interval": "int"}, events={"resize": "CanvasResizeEvent"},
         slots=("content",), children="shapes", positional=("shapes",)),
    Decl("line", "Line", "A line from (x1, y1) to (x2, y2), always stroked; dashed by the "
         "paint's `stroke_dash_pattern`.",
         props={"x1": "float", "y1": "float", "x2": "float", "y2": "float", "paint": "Paint"},
         positional=("x1", "y1", "x2", "y2"), layout=False),
    Decl("circle", "Circle", "A circle centred on (x, y).",
         props={"x": "float", "y": "float", "radius": "float", "paint": "Paint"},
         positional=("x", "y", "radius"), layout=False),
    Decl("arc", "Arc", "An arc of the oval inscribed in the rectangle, from `start_angle` over "
         "`sweep_angle` radians; `use_center` closes it through the centre.",
         props={"x": "float", "y": "float", "width": "float", "height": "float",
                "start_angle": "float", "sweep_angle": "float", "use_center": "bool", "paint": "Paint"},
         positional=("x", "y", "width", "height"), layout=False),
    Decl("oval", "Oval", "The oval inscribed in the rectangle.",
         props={"x": "float", "y": "float", "width": "float", "height": "float", "paint": "Paint"},
         positional=("x", "y", "width", "height"), layout=False),
    Decl("rect", "Rect", "A rectangle, its corners rounded by `border_radius`.",
         props={"x": "float", "y": "float", "width": "float", "height": "float",
                "border_radius": "float | BorderRadius", "paint": "Paint"},
         positional=("x", "y", "width", "height"), layout=False),
    Decl("path", "Path", "A path of MoveTo, LineTo, CubicTo, ConicTo, ArcTo, PathArc, PathOval, "
         "PathRect, SubPath and ClosePath elements.",
         props={"elements": "list[PathElement]", "paint": "Paint"}, positional=("elements",),
         layout=False),
    Decl("points", "Points", "Points drawn as dots, as separate segments between pairs, or as "
         "one polyline (`point_mode`).",
         props={"points": "list[Point]", "point_mode": "PointMode", "paint": "Paint"},
         positional=("points",), layout=False),
    Decl("shadow", "Shadow", "The shadow a path casts at `elevation`.",
         props={"path": "list[PathElement]", "color": "Color", "elevation": "float",
                "transparent_occluder": "bool"},
         positional=("path",), layout=False),
    Decl("color", "ColorFill", "Fills the whole canvas with a colour in a blend mode (over what "
         "is drawn before it).",
         props={"color": "Color", "blend_mode": "BlendMode"}, positional=("color",), layout=False),
    Decl("fill", "Fill", "Fills the whole canvas with a paint.", props={"paint": "Paint"},
         positional=("paint",), layout=False),
    Decl("text", "CanvasText", "A text with its `alignment` point on (x, y), turned by `rotate` "
         "radians about it; `spans` follow the text.",
         props={"x": "float", "y": "float", "text": "str", "style": "TextStyle",
                "alignment": "Alignment", "text_align": "TextAlign", "max_lines": "int",
                "max_width": "float", "ellipsis": "str", "rotate": "float"},
         children="spans", positional=("x", "y", "text"), layout=False),
    Decl("textspan", "TextSpan", "A piece of rich text inside a text: its own style, spans "
         "inside it, a link or a click.",
         props={"text": "str", "style": "TextStyle", "url": "str", "url_target": "str"},
         events={"click": "ControlEvent", "enter": "ControlEvent", "exit": "ControlEvent"},
         children="spans", positional=("text",), layout=False),
    # ---- charts --------------------------------------------------------------------
    Decl("linechart", "LineChart", "Lines through the points of its `series`, with axes, a grid, "
         "tooltips and touches reported as \"chart_event\"; a change of data animates over "
         "`animate` (150 ms).",
         props={**CHART, "min_x": "float", "max_x": "float", "baseline_x": "float",
                "point_line_start": "float", "point_line_end": "float"},
         events={"chart_event": "LineChartEvent"}, slots=CHART_AXES, slot_wire=CHART_AXIS_WIRE,
         children="series", positional=("series",)),
    Decl("data", "LineChartData", "One line of a LineChart: its points and how it is drawn.",
         props={"color": "Color", "gradient": "Gradient", "stroke_width": "float", "curved": "bool",
                "stroke_cap_round": "bool", "dash_pattern": "list[int]", "shadow": "BoxShadow",
                "prevent_curve_over_shooting": "bool",
                "prevent_curve_over_shooting_threshold": "float",
                **{f"{side}_line{k}": t for side in ("above", "below") for k, t in (
                    ("_bgcolor", "Color"), ("_gradient", "Gradient"), ("", "ChartLineStyle"),
                    ("_cutoff_y", "float"))},
                "tooltip_style": "TextStyle", "tooltip_align": "TextAlign", **CHART_POINT_LOOK},
         children="points", positional=("points",), layout=False),
    Decl("p", "LineChartDataPoint", "A point of a LineChartData at (x, y).",
         props={"x": "float", "y": "float", "tooltip": "str", "show_tooltip": "bool",
                "selected": "bool", "show_above_line": "bool", "show_below_line": "bool",
                **CHART_POINT_LOOK},
         positional=("x", "y"), layout=False),
    Decl("axis", "ChartAxis", "An axis of a LineChart or BarChart: a `title` beside it and "
         "`labels` (ChartAxisLabel) at their values, or numbers when it has none.",
         props={"title_size": "float", "labels_size": "float", "show_labels": "bool",
                "labels_interval": "float"},
         slots=("title",), slot_wire={"title": "t"}, children="labels", children_slot="l",
         positional=("title", "labels"), layout=False),
    Decl("axislabel", "ChartAxisLabel", "The control shown on an axis at `value`.",
         props={"value": "float"}, slots=("label",), positional=("value", "label"), layout=False),
    Decl("barchart", "BarChart", "Groups of rods (bars), stacked or side by side, with axes, a "
         "grid, tooltips and touches reported as \"chart_event\".",
         props={**CHART, "groups_space": "float"},
         events={"chart_event": "BarChartEvent"}, slots=CHART_AXES, slot_wire=CHART_AXIS_WIRE,
         children="groups", positional=("groups",)),
    Decl("group", "BarChartGroup", "The rods of a BarChart at one `x`.",
         props={"x": "int", "bars_space": "float", "group_vertically": "bool"},
         children="rods", positional=("rods",), layout=False),
    Decl("rod", "BarChartRod", "A rod from `from_y` to `to_y`, made of `stack_items` when it has "
         "them; a background rod behind it when a `bg_` property is set.",
         props={"from_y": "float", "to_y": "float", "width": "float", "color": "Color",
                "gradient": "Gradient", "border_radius": "float | BorderRadius",
                "border_side": "BorderSide", "bg_from_y": "float", "bg_to_y": "float",
                "bg_color": "Color", "bg_gradient": "Gradient", "selected": "bool", "tooltip": "str",
                "tooltip_style": "TextStyle", "tooltip_align": "TextAlign", "show_tooltip": "bool"},
         children="stack_items", positional=("stack_items",), layout=False),
    Decl("stackitem", "BarChartRodStackItem", "A part of a rod from `from_y` to `to_y`.",
         props={"from_y": "float", "to_y": "float", "color": "Color", "border_side": "BorderSide"},
         positional=("from_y", "to_y", "color"), layout=False),
    Decl("piechart", "PieChart", "Sections of a circle in proportion to their values; touches "
         "are reported as \"chart_event\".",
         props={"center_space_color": "Color", "center_space_radius": "float",
                "sections_space": "float", "start_degree_offset": "float",
                "animate": "int | bool | Animation"},
         events={"chart_event": "PieChartEvent"}, children="sections", positional=("sections",)),
    Decl("section", "PieChartSection", "One section of a PieChart, with its title and a `badge` "
         "control along it.",
         props={"value": "float", "color": "Color", "radius": "float", "title": "str",
                "title_style": "TextStyle", "title_position": "float", "border_side": "BorderSide",
                "badge_position": "float"},
         slots=("badge",), positional=("value",), layout=False),
]

# By type; a canvas's "text" shape shares its type name with the text control, which is the
# one found here.
BY_TYPE = {d.type: d for d in reversed(DECLS)}


def prop_type(declared: str | tuple[str, Any]) -> tuple[str, Any]:
    """(annotation, default) of a declared property."""
    return (declared, None) if isinstance(declared, str) else declared


def all_props(decl: Decl) -> Props:
    props: Props = {**BASE, **(LAYOUT if decl.layout else {})}
    props.update(decl.props)
    return props


def all_events(decl: Decl) -> dict[str, str]:
    return {**(LAYOUT_EVENTS if decl.layout else {}), **decl.events}
