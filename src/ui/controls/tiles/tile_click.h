#pragma once
// The list tile's click, passed to the inputs inside it: a tile with "toggleInputs" taps each
// check box, switch and radio below it once per click, as if it had been clicked itself. A tile
// with "toggleInputs" further down speaks for the inputs inside it, so they hear only that one.
namespace dorvo {

class Element;

// Taps the inputs that `tile`'s click reaches; returns how many.
int clickInputsInside(Element& tile);

}  // namespace dorvo
