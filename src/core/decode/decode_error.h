#pragma once
// The error a property decoder raises when a value has the wrong shape (a missing required
// member, an unknown blur style, invalid hexadecimal digits...). Decoders never catch errors;
// the control that asked shows its error element instead. Malformed JSON text surfaces as
// JsonParseError (core/json/json_value.h) and a wrong JSON kind as JsonTypeError.
#include <stdexcept>

namespace dorvo {

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace dorvo
