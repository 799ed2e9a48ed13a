#pragma once
// Reassembles length-framed messages (4-byte big-endian length, then that many bytes of
// UTF-8 text) from a byte stream cut into arbitrary chunks. Pure: bytes in, texts out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dorvo {

// Encodes one frame: the length prefix followed by the text's bytes.
std::string encodeFrame(std::string_view text);

class FrameReader {
 public:
  static constexpr uint32_t kDefaultMaxFrameBytes = 256u * 1024u * 1024u;

  using MessageHandler = std::function<void(std::string&& text)>;

  explicit FrameReader(uint32_t maxFrameBytes = kDefaultMaxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

  // Feeds one chunk. Calls `onMessage` for every completed frame of non-zero length, in order.
  // The reader's state is reset before each call, so a handler that throws does not disturb the
  // frames after it (the exception is swallowed after the remaining frames of the chunk... see .cpp).
  // Returns false when a frame announces more than the limit: a protocol error, after which the
  // connection must be closed; the reader then ignores further input.
  bool feed(std::string_view chunk, const MessageHandler& onMessage);

  bool failed() const { return failed_; }
  void reset();

 private:
  uint32_t maxFrameBytes_;
  std::string header_;
  std::string body_;
  uint32_t expected_ = 0;
  bool failed_ = false;
};

}  // namespace dorvo
