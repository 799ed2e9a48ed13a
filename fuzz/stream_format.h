#pragma once
// The input format of fuzz_session_stream, shared by the target and its mutator:
//
//   [n] [n chunk sizes] [frame] [frame] ... [tail]
//
// The first byte's low four bits give n, the number of chunk-size bytes after it; the stream
// (the frames and whatever trails them) is fed to the frame reader in chunks of 1 + those
// bytes, taken in turn (all at once when n is 0). A frame is a 4-byte big-endian length and
// that many bytes of body; bytes left over that do not make a whole frame are the tail.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo::fuzz {

struct StreamInput {
  std::string chunkSizes;           // the bytes after the first one
  std::vector<std::string> bodies;  // the whole frames' bodies, in order
  std::string tail;                 // an unfinished frame (or nothing)
};

StreamInput splitStream(std::string_view input);
std::string joinStream(const StreamInput& input);

// The stream part of an input (everything after the chunk sizes) and the chunk lengths to
// cut it into.
std::string_view streamBytes(std::string_view input);
std::vector<size_t> chunkLengths(std::string_view input);

}  // namespace dorvo::fuzz
