#pragma once
// The fixed Python script that starts the program on the embedded interpreter: it wires the
// program's output to "out.log", connects the exit-code socket and reports how the program ended.
#include <string>
#include <string_view>

namespace dorvo {

// The bootstrap script text with every "{module_name}" replaced by `moduleName`.
std::string bootstrapScript(std::string_view moduleName = "main");

}  // namespace dorvo
