#!/usr/bin/env python3
"""Generates the C++ rows of the built-in icon tables from the installed icon font packages.

    gen_icon_tables.py NPM_MODULES_DIR OUTPUT.cpp

Material table: every name of material-icons' codepoint list, in four styles: the plain name
(filled font) and the name + "_outlined", "_rounded", "_sharp" (outlined, round and sharp fonts).
A style row is written only when that style's font maps the code point (read from the font's
cmap), so a name never points at a missing glyph.

  * Names that begin with a number spell the number out in English words joined by "_", and
    the rest follows after one "_": "10k" -> "ten_k", "1x_mobiledata" -> "one_x_mobiledata",
    "3d_rotation" -> "three_d_rotation", "21mp" -> "twenty_one_mp",
    "18_up_rating" -> "eighteen_up_rating", "123" -> "one_hundred_twenty_three",
    "360" -> "three_hundred_sixty". Hundreds are "<digit>_hundred", never with "and".
  * A few icon names already end in a style suffix ("insert_chart_outlined"). Its plain row
    collides with the styled row of the base icon ("insert_chart" + "_outlined"); the styled row
    wins, so every "<name>_outlined/_rounded/_sharp" means that style of <name>. The icon itself
    stays reachable in the other styles ("insert_chart_outlined_rounded").

iOS-style table: "cupertino_" + every glyph name of framework7-icons (its glyphs are reached by
ligature: the name typed in that font), plus the older iOS-style names in LEGACY_NAMES mapped by
hand onto framework7-icons glyphs; names without a counterpart there get no row.
"""
import os
import re
import struct
import sys
import zlib

STYLES = [  # (suffix, IconFont enumerator, font file in material-icons/iconfont)
    ("", "Material", "material-icons.woff"),
    ("_outlined", "MaterialOutlined", "material-icons-outlined.woff"),
    ("_rounded", "MaterialRounded", "material-icons-round.woff"),
    ("_sharp", "MaterialSharp", "material-icons-sharp.woff"),
]

# Older iOS-style names → framework7-icons glyph names (None: no counterpart, no row).
LEGACY_NAMES = {
    "left_chevron": "chevron_left", "right_chevron": "chevron_right", "up_arrow": "arrow_up",
    "down_arrow": "arrow_down", "back": "chevron_left", "forward": "chevron_right",
    "share": "square_arrow_up", "share_solid": "square_arrow_up_fill", "share_up": "square_arrow_up",
    "book": "book", "book_solid": "book_fill", "bookmark": "bookmark", "bookmark_solid": "bookmark_fill",
    "info": "info_circle", "home": "house", "conversation_bubble": "chat_bubble",
    "profile_circled": "person_crop_circle", "plus_circled": "plus_circle", "minus_circled": "minus_circle",
    "add": "plus", "add_circled": "plus_circle", "add_circled_solid": "plus_circle_fill",
    "check_mark": "checkmark", "check_mark_circled": "checkmark_circle",
    "check_mark_circled_solid": "checkmark_circle_fill", "clear": "xmark",
    "clear_circled": "xmark_circle", "clear_circled_solid": "xmark_circle_fill", "clear_thick": "xmark",
    "clear_thick_circled": "xmark_circle_fill", "collections": "square_stack",
    "collections_solid": "square_stack_fill", "delete": "trash", "delete_solid": "trash_fill",
    "delete_simple": "trash", "pen": "pencil", "pencil": "pencil", "create": "square_pencil",
    "create_solid": "square_pencil_fill", "refresh": "arrow_clockwise",
    "refresh_circled": "arrow_clockwise_circle", "refresh_circled_solid": "arrow_clockwise_circle_fill",
    "refresh_thin": "arrow_clockwise", "refresh_thick": "arrow_clockwise", "refresh_bold": "arrow_clockwise",
    "settings": "gear", "settings_solid": "gear_alt_fill", "gear_solid": "gear_alt_fill",
    "gear_big": "gear_alt", "search": "search", "shopping_cart": "cart", "person": "person",
    "person_solid": "person_fill", "person_add": "person_badge_plus", "person_add_solid": "person_badge_plus_fill",
    "group": "person_3", "group_solid": "person_3_fill", "mail": "envelope", "mail_solid": "envelope_fill",
    "heart": "heart", "heart_solid": "heart_fill", "star": "star", "circle": "circle",
    "circle_filled": "circle_fill", "time": "clock", "time_solid": "clock_fill", "bell": "bell",
    "bell_solid": "bell_fill", "folder": "folder", "folder_solid": "folder_fill", "folder_open": "folder",
    "photo_camera": "camera", "photo_camera_solid": "camera_fill", "video_camera": "videocam",
    "video_camera_solid": "videocam_fill", "mic": "mic", "mic_solid": "mic_fill",
    "volume_down": "speaker_1", "volume_mute": "speaker", "volume_off": "speaker_slash",
    "volume_up": "speaker_3", "music_note": "music_note", "music_albums": "music_albums",
    "music_albums_solid": "music_albums_fill", "double_music_note": "music_note_2",
    "play_arrow": "play", "play_arrow_solid": "play_fill", "pause": "pause", "pause_solid": "pause_fill",
    "loop": "repeat", "loop_thick": "repeat", "shuffle": "shuffle", "shuffle_medium": "shuffle",
    "shuffle_thick": "shuffle", "location": "location", "location_solid": "location_fill",
    "phone": "phone", "phone_solid": "phone_fill", "tag": "tag", "tag_solid": "tag_fill",
    "tags": "tag", "tags_solid": "tag_fill", "game_controller": "gamecontroller",
    "game_controller_solid": "gamecontroller_fill", "news": None, "news_solid": None,
    "eye": "eye", "eye_solid": "eye_fill", "battery_full": "battery_100", "battery_empty": "battery_0",
    "battery_75_percent": "battery_100", "battery_25_percent": "battery_25", "battery_charging": None,
    "brightness": "sun_max", "brightness_solid": "sun_max_fill", "car": "car_fill", "car_detailed": "car_fill",
    "bluetooth": None, "wifi": "wifi", "flag": "flag", "lock": "lock", "padlock": "lock",
    "padlock_solid": "lock_fill", "cloud_download": "cloud_download", "cloud_upload": "cloud_upload",
    "fullscreen": "arrow_up_left_arrow_down_right", "fullscreen_exit": "arrow_down_right_arrow_up_left", "reply": "arrowshape_turn_up_left",
    "reply_all": "arrowshape_turn_up_left_2", "reply_thick_solid": "arrowshape_turn_up_left_fill",
    "restart": "arrow_counterclockwise", "paw": "paw", "paw_solid": "paw", "person_2": "person_2",
    "person_2_solid": "person_2_fill", "ellipsis": "ellipsis", "ellipsis_vertical": "ellipsis_vertical",
    "minus": "minus", "plus": "plus", "flag_solid": "flag_fill", "star_solid": "star_fill",
    "lab_flask": None, "lab_flask_solid": None, "tablets": None, "tablets_solid": None,
    "photo": "photo", "photo_solid": "photo_fill", "calendar": "calendar", "calendar_today": "calendar_today",
    "cart": "cart", "cart_solid": "cart_fill", "chat_bubble": "chat_bubble", "film": "film",
    "globe": "globe", "heart_broken": None, "info_circle": "info_circle", "keyboard": "keyboard",
    "link": "link", "news_paper": None, "printer": "printer", "question": "question",
    "question_circle": "question_circle", "trash": "trash", "wand_stars": "wand_stars",
    "zoom_in": "zoom_in", "zoom_out": "zoom_out", "airplane": "airplane", "alarm": "alarm",
}

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
        "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number_words(n):
    if n < 20:
        return [ONES[n]]
    if n < 100:
        return [TENS[n // 10]] + ([ONES[n % 10]] if n % 10 else [])
    if n < 1000:
        return [ONES[n // 100], "hundred"] + (number_words(n % 100) if n % 100 else [])
    raise ValueError(f"icon name number too large to spell: {n}")


def spell_leading_number(name):
    m = re.match(r"(\d+)_?(.*)$", name)
    if not m:
        return name
    words = number_words(int(m.group(1)))
    return "_".join(words + ([m.group(2)] if m.group(2) else []))


def font_tables(data):
    """Table tag → bytes of a TrueType/OpenType font or a WOFF (1.0) file."""
    out = {}
    if data[:4] == b"wOFF":
        for i in range(struct.unpack(">H", data[12:14])[0]):
            tag, off, clen, olen, _ = struct.unpack(">4sIIII", data[44 + 20 * i:64 + 20 * i])
            raw = data[off:off + clen]
            out[tag.decode()] = zlib.decompress(raw) if clen < olen else raw
        return out
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode()] = data[off:off + length]
    return out


def mapped_codepoints(path):
    """Code points the font's cmap maps (formats 4 and 12)."""
    with open(path, "rb") as f:
        t = font_tables(f.read())["cmap"]
    cps = set()
    for i in range(struct.unpack(">H", t[2:4])[0]):
        _, _, off = struct.unpack(">HHI", t[4 + 8 * i:12 + 8 * i])
        fmt = struct.unpack(">H", t[off:off + 2])[0]
        if fmt == 4:
            segx2 = struct.unpack(">H", t[off + 6:off + 8])[0]
            n = segx2 // 2
            ends = struct.unpack(f">{n}H", t[off + 14:off + 14 + segx2])
            starts = struct.unpack(f">{n}H", t[off + 16 + segx2:off + 16 + 2 * segx2])
            for a, b in zip(starts, ends):
                if a != 0xFFFF:
                    cps.update(range(a, b + 1))
        elif fmt == 12:
            for g in range(struct.unpack(">I", t[off + 12:off + 16])[0]):
                a, b, _ = struct.unpack(">III", t[off + 16 + 12 * g:off + 28 + 12 * g])
                cps.update(range(a, b + 1))
    return cps


def material_codepoints(modules):
    path = os.path.join(modules, "material-icons", "css", "_codepoints.scss")
    with open(path, encoding="utf-8") as f:
        return [(name, int(cp, 16)) for name, cp in re.findall(r'"([a-z0-9_]+)":\s*([0-9a-f]+)', f.read())]


def material_rows(modules):
    icons = material_codepoints(modules)
    if len(icons) < 2000:
        sys.exit(f"gen_icon_tables: only {len(icons)} Material icon names found; is material-icons intact?")
    rows = {}
    plain = {}
    for suffix, font, file in STYLES:
        present = mapped_codepoints(os.path.join(modules, "material-icons", "iconfont", file))
        for name, cp in icons:
            if cp not in present:
                continue
            key = spell_leading_number(name) + suffix
            if suffix:
                rows[key] = (cp, font)  # a styled row wins over a plain name that ends in the suffix
            else:
                plain[key] = (cp, font)
    for key, value in plain.items():
        rows.setdefault(key, value)
    return rows


def cupertino_rows(modules):
    glyphs = {n[:-4] for n in os.listdir(os.path.join(modules, "framework7-icons", "svg")) if n.endswith(".svg")}
    if len(glyphs) < 1000:
        sys.exit(f"gen_icon_tables: only {len(glyphs)} framework7-icons glyphs found; is the package intact?")
    rows = {"cupertino_" + g: g for g in glyphs}
    for legacy, target in LEGACY_NAMES.items():
        if target is not None and target in glyphs:
            rows.setdefault("cupertino_" + legacy, target)
    return rows


def unmapped_legacy_names(modules):
    glyphs = {n[:-4] for n in os.listdir(os.path.join(modules, "framework7-icons", "svg")) if n.endswith(".svg")}
    return sorted("cupertino_" + k for k, v in LEGACY_NAMES.items() if v is None or v not in glyphs)


def write(out_path, material, cupertino):
    lines = [
        "// Generated by tools/gen_icon_tables.py from the installed icon font packages. Do not edit.",
        '#include "core/decode/icon.h"',
        "",
        "namespace dorvo {",
        "namespace {",
        "",
        "constexpr IconEntry kMaterial[] = {",
    ]
    lines += [f'    {{"{k}", 0x{cp:x}, IconFont::{font}}},' for k, (cp, font) in sorted(material.items())]
    lines += ["};", "", "// iOS-style glyphs are ligatures: the glyph name typed in the iOS-style icon font.",
              "constexpr IconEntry kCupertino[] = {"]
    lines += [f'    {{"{k}", 0, IconFont::Cupertino, "{g}"}},' for k, g in sorted(cupertino.items())]
    lines += ["};", "", "}  // namespace", "",
              "std::span<const IconEntry> materialIconEntries() { return kMaterial; }",
              "std::span<const IconEntry> cupertinoIconEntries() { return kCupertino; }", "",
              "}  // namespace dorvo", ""]
    text = "\n".join(lines)
    if os.path.exists(out_path):
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(out_path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out_path + ".tmp", out_path)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--unmapped":
        print("\n".join(unmapped_legacy_names(sys.argv[2])))
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    modules, out_path = sys.argv[1], sys.argv[2]
    for package in ("material-icons", "framework7-icons"):
        if not os.path.isdir(os.path.join(modules, package)):
            sys.exit(f"gen_icon_tables: {package} is not installed under {modules}; run scripts/fetch-icon-fonts.sh")
    write(out_path, material_rows(modules), cupertino_rows(modules))


if __name__ == "__main__":
    main()
