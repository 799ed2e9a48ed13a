/*
 * Splits and rebuilds the fuzz input format. The format is a header byte whose low four bits count
 * the chunk-size bytes after it, then a stream of length-prefixed frames and a tail. splitStream
 * and joinStream form the mutator's round trip, while streamBytes and chunkLengths give the target
 * its stream and the lengths to cut it into. All of them share headerLength, which clips the
 * header to the input's size.
 */
#include "stream_format.h"

#include <algorithm>

#include "core/protocol/frame_reader.h"

namespace dorvo::fuzz {
namespace {

constexpr size_t kMaxChunkSizes = 15;

size_t headerLength(std::string_view input) {
  if (input.empty()) return 0;
  // For example, a first byte of 0x23 gives 1 + 3 = 4 header bytes, but a 2-byte input gives 2.
  // The high four bits are ignored.
  return std::min(input.size(), 1 + (uint8_t(input[0]) & kMaxChunkSizes));
}

uint32_t readLength(std::string_view bytes) {
  uint32_t n = 0;
  // Reads big-endian, so the caller must make sure at least four bytes are present.
  for (int i = 0; i < 4; ++i) n = (n << 8) | uint8_t(bytes[i]);
  return n;
}

}  // namespace

std::string_view streamBytes(std::string_view input) { return input.substr(headerLength(input)); }

std::vector<size_t> chunkLengths(std::string_view input) {
  std::vector<size_t> lengths;
  // Each byte b gives a length of b + 1, so 0 gives 1 and 255 gives 256, and a chunk is never
  // empty.
  for (size_t i = 1; i < headerLength(input); ++i) lengths.push_back(size_t(uint8_t(input[i])) + 1);
  return lengths;
}

StreamInput splitStream(std::string_view input) {
  StreamInput out;
  const size_t header = headerLength(input);
  if (header > 1) out.chunkSizes = std::string(input.substr(1, header - 1));
  std::string_view rest = input.substr(header);
  // Comparing size - 4 with the length avoids overflowing 4 + length. A frame whose length runs
  // past the end stops the loop and stays in the tail.
  while (rest.size() >= 4 && rest.size() - 4 >= readLength(rest)) {
    const uint32_t length = readLength(rest);
    out.bodies.emplace_back(rest.substr(4, length));
    rest.remove_prefix(4 + length);
  }
  out.tail = std::string(rest);
  return out;
}

std::string joinStream(const StreamInput& input) {
  const size_t count = std::min(input.chunkSizes.size(), kMaxChunkSizes);
  // The first byte is rebuilt from the count alone, so any high bits the input had are dropped,
  // and chunk sizes past 15 are cut off.
  std::string out(1, char(count));
  out.append(input.chunkSizes, 0, count);
  for (const auto& body : input.bodies) out += encodeFrame(body);
  out += input.tail;
  return out;
}

}  // namespace dorvo::fuzz
