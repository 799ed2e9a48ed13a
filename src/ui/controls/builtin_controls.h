#pragma once

namespace dorvo {

// Registers the behaviour of every control type this client renders (once per process).
void registerBuiltInBehaviours();

}  // namespace dorvo
