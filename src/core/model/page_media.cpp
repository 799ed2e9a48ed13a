/*
 * Names a brightness; every value but Dark reads as "light".
 */
#include "core/model/page_media.h"

namespace dorvo {

const char* brightnessName(Brightness b) { return b == Brightness::Dark ? "dark" : "light"; }

}  // namespace dorvo
