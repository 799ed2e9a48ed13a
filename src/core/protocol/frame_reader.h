#pragma once
// Reassembles length-framed messages (4-byte big-endian length, then that many bytes of
// UTF-8 text) from a byte stream cut into arbitrary chunks. Pure: bytes in, texts out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dorvo {

// Encodes one frame: the length prefix followed by the text's bytes.
// Throws std::length_error for texts of 4 GiB or more.
std::string encodeFrame(std::string_view text);

class FrameReader {
 public:
  static constexpr uint32_t kDefaultMaxFrameBytes = 256u * 1024u * 1024u;
  // Every delivered text has at least this much spare capacity behind its bytes, so that the
  // JSON parser can read it in place (it reads up to 64 bytes past the end).
  static constexpr size_t kSpareCapacity = 64;

  using MessageHandler = std::function<void(std::string&& text)>;

  explicit FrameReader(uint32_t maxFrameBytes = kDefaultMaxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

  // Feeds one chunk. Calls `onMessage` for every completed frame of non-zero length, in order.
  // The reader's state is reset before each call, and an exception thrown by the handler is
  // caught and logged here, so a message that fails does not disturb the frames after it.
  // Returns false when a frame announces more than the limit: a protocol error, after which the
  // connection must be closed; nothing is allocated for that frame and further input is ignored.
  // The limit is the transport's message limit (DorvoServerProtocol::Limits).
  // The handler may call reset() but must not destroy the reader (defer that to the event loop).
  bool feed(std::string_view chunk, const MessageHandler& onMessage);

  bool failed() const { return failed_; }
  void reset();
  // Bytes held for the frame being assembled. The buffer grows with the bytes that arrived,
  // not with the length a frame announces, so an announcement alone allocates nothing large.
  size_t bufferCapacity() const { return body_.capacity(); }

 private:
  void growFor(size_t bytes);

  uint32_t maxFrameBytes_;
  std::string header_;  // the length prefix while it is incomplete
  std::string body_;    // the body being assembled
  uint32_t expected_ = 0;  // body length of the current frame; 0 while reading a header
  bool failed_ = false;
};

}  // namespace dorvo
