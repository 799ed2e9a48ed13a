"""The typed control classes: generated from the declarations, complete, strict about names."""

import inspect
import re
from pathlib import Path

import pytest

import dorvo
from dorvo import declarations, generate
from dorvo.controls import __all__ as CLASSES
from dorvo.wire import handler_key

ROOT = Path(__file__).resolve().parents[2]

# Types some other part of the system builds or renders; each needs a typed class.
INPUT_TYPES = {
    "textfield", "cupertinotextfield", "dropdown", "dropdownoption", "elevatedbutton",
    "outlinedbutton", "textbutton", "iconbutton", "floatingactionbutton", "cupertinobutton",
    "checkbox", "radio", "radiogroup", "switch", "slider", "rangeslider", "cupertinocheckbox",
    "cupertinoswitch", "cupertinoradio", "cupertinoslider", "gesturedetector", "semantics",
}


def rendered_types():
    """The types the client registers (src/ui/controls/*/register.cpp)."""
    found = set()
    for register in ROOT.glob("src/ui/controls/*/register.cpp"):
        found |= set(re.findall(r'r\.add\(\{"(\w+)"', register.read_text()))
    return found


def test_controls_py_and_the_readme_table_are_generated_from_the_declarations():
    assert generate.TARGET.read_text() == generate.render(), "run python -m dorvo.generate"
    assert generate.main(["--check"]) == 0
    table = generate.render_table()
    assert all(f'| "{d.type}" |' in table for d in declarations.DECLS)


def test_every_rendered_and_input_type_has_a_class():
    declared = set(declarations.BY_TYPE)
    assert rendered_types() and rendered_types() <= declared
    assert INPUT_TYPES <= declared
    for decl in declarations.DECLS:
        assert decl.cls in CLASSES and getattr(dorvo, decl.cls)._TYPE == decl.type


def test_every_declared_event_is_named_by_the_key_its_handler_is_found_under():
    # The client sends some event names in camel case ("dragStart"); the session finds the
    # handler under handler_key(name) ("drag_start"), so that is the name to declare.
    misnamed = [(d.cls, e) for d in declarations.DECLS for e in d.events if handler_key(e) != e]
    assert misnamed == []


@pytest.mark.parametrize("decl", [d for d in declarations.DECLS if d.init], ids=lambda d: d.type)
def test_signatures_are_keyword_only_typed_and_defaulted(decl):
    params = inspect.signature(getattr(dorvo, decl.cls).__init__).parameters
    positional = [n for n, p in params.items() if p.kind is p.POSITIONAL_OR_KEYWORD][1:]
    assert positional == list(decl.positional)
    for name, p in params.items():
        if name == "self":
            continue
        assert p.annotation is not inspect.Parameter.empty, name
        assert p.default is not inspect.Parameter.empty, name
    expected = set(declarations.all_props(decl)) | {"on_" + e for e in declarations.all_events(decl)}
    assert expected | set(decl.slots) <= set(params)


def test_arguments_become_wire_properties_slots_and_handlers():
    label = dorvo.Text("Save")
    clicked = lambda e: None  # noqa: E731
    button = dorvo.Container(label, padding=dorvo.Padding.all(8), expand=True, on_click=clicked,
                             alignment=dorvo.Alignment(0, 0), border_radius=4)
    assert button.props == {"padding": '{"l":8,"t":8,"r":8,"b":8}', "expand": "1",
                            "onclick": "true", "alignment": '{"x":0,"y":0}', "borderradius": "4"}
    assert button.content is label and label.slot == "content" and button.on_click is clicked
    # A flex share on the wire: True is 1 (the client reads "expand" as an integer), False none.
    assert button.expand is True and dorvo.ListView(expand=False).props == {"expand": "0"}
    column = dorvo.Column([label], spacing=4, alignment=dorvo.MainAxisAlignment.SPACE_BETWEEN)
    assert column.controls == [label] and column.props == {"spacing": "4", "alignment": "spaceBetween"}
    dropdown = dorvo.Dropdown(options=[dorvo.DropdownOption("a"), dorvo.DropdownOption(text="B")],
                              hint=dorvo.Text("Pick"))
    assert [o.type for o in dropdown.options] == ["dropdownoption"] * 2
    assert dropdown.hint is not None and dropdown.hint.slot == "hint"


def test_defaults_read_back_and_are_not_sent():
    field = dorvo.TextField(value="")
    assert field.props == {} and field.value == ""
    field.value = "x"
    assert field.props == {"value": "x"}
    assert (dorvo.Slider().value, dorvo.Slider().max, dorvo.Switch().value) == (0.0, 1.0, False)
    assert dorvo.Slider(max=1.0).props == {} and dorvo.Text().value is None


@pytest.mark.parametrize("make, message", [
    (lambda: dorvo.Text("a", sise=3), "unexpected keyword argument 'sise'; did you mean 'size'?"),
    (lambda: dorvo.Container(on_clik=print), "'on_clik'; did you mean 'on_click'?"),
    (lambda: dorvo.Slider(vlaue=1.0), "'vlaue'; did you mean 'value'?"),
    (lambda: dorvo.Checkbox(zzz=1), "unexpected keyword argument 'zzz'$"),
])
def test_unknown_keywords_name_the_nearest_property(make, message):
    with pytest.raises(TypeError, match=message):
        make()


def test_unknown_attributes_are_errors_on_typed_classes_only():
    text = dorvo.Text("a")
    with pytest.raises(AttributeError, match="'colour'; did you mean 'color'"):
        text.colour = "red"
    with pytest.raises(AttributeError, match="'sizee'; did you mean 'size'"):
        text.sizee
    with pytest.raises(TypeError, match="takes a function"):
        dorvo.Container().on_click = "not callable"  # type: ignore[assignment]
    # The escape hatch and the page still take any name.
    generic = dorvo.Control("futurecontrol", sparkle=3, on_twinkle=print)
    assert generic.props == {"sparkle": "3", "ontwinkle": "true"} and generic.sparkle == "3"
    page = dorvo.Page()
    page.some_new_setting = True
    assert page.props["somenewsetting"] == "true"


def test_a_slot_holds_one_control_and_can_be_emptied():
    box = dorvo.Container(dorvo.Text("a"))
    box.content = None
    assert box.content is None and box.controls == []
    with pytest.raises(TypeError, match="holds a control"):
        box.content = "text"  # type: ignore[assignment]


def test_slots_given_before_the_ordinary_children_are_kept():
    # The app bar's title comes first in its signature, its actions (ordinary children) later.
    bar = dorvo.AppBar(dorvo.Text("Inbox"), actions=[dorvo.IconButton(icon="search")])
    assert bar.title is not None and bar.title.value == "Inbox"
    assert [c.type for c in bar.actions] == ["iconbutton"]
