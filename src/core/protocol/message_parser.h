#pragma once
// The JSON parser behind decodeMessage and decodeControl: one per thread, reused, because
// allocating its buffers for every message costs more than parsing a small one. After a
// message larger than kMessageParserKeptCapacity the buffers are given back, so that one large
// session does not pin its size in memory for the rest of the run.
// Defined in message_decode.cpp, beside the parser.
#include <cstddef>

namespace dorvo {

inline constexpr size_t kMessageParserKeptCapacity = size_t{1} << 20;

// The capacity (in document bytes) that the calling thread's message parser holds now.
size_t messageParserCapacity();

}  // namespace dorvo
