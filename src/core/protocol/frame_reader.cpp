#include "core/protocol/frame_reader.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"

namespace dorvo {
namespace {

constexpr size_t kHeaderBytes = 4;

uint32_t readBigEndian32(std::string_view bytes) {
  uint32_t n = 0;
  for (size_t i = 0; i < kHeaderBytes; ++i) n = (n << 8) | static_cast<uint8_t>(bytes[i]);
  return n;
}

}  // namespace

std::string encodeFrame(std::string_view text) {
  if (text.size() > UINT32_MAX) throw std::length_error("message too long for one frame");
  const auto n = static_cast<uint32_t>(text.size());
  std::string frame;
  frame.reserve(kHeaderBytes + text.size());
  for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((n >> shift) & 0xFF);
  frame += text;
  return frame;
}

void FrameReader::growFor(size_t bytes) {
  if (body_.capacity() >= bytes + kSpareCapacity) return;
  // At least double, so that a frame arriving in many small chunks is copied O(log n) times;
  // never past the frame's own length, and always with the parser's spare bytes behind it.
  const size_t doubled = std::max(bytes, 2 * body_.size());
  body_.reserve(std::min(doubled, size_t(expected_)) + kSpareCapacity);
}

void FrameReader::reset() {
  header_.clear();
  body_ = std::string();
  expected_ = 0;
  failed_ = false;
}

bool FrameReader::feed(std::string_view chunk, const MessageHandler& onMessage) {
  if (failed_) return false;
  if (logEnabled()) debugLog("Received packet: " + std::to_string(chunk.size()));
  size_t p = 0;
  while (p < chunk.size()) {
    if (expected_ == 0) {
      const size_t headerPart = std::min(chunk.size() - p, kHeaderBytes - header_.size());
      header_.append(chunk.substr(p, headerPart));
      p += headerPart;
      if (header_.size() < kHeaderBytes) break;  // the chunk ended inside the header
      const uint32_t length = readBigEndian32(header_);
      header_.clear();
      if (length == 0) continue;  // an empty frame carries no message
      if (length > maxFrameBytes_) {
        failed_ = true;
        if (logEnabled()) debugLog("Frame too large: " + std::to_string(length));
        return false;
      }
      expected_ = length;
      body_.clear();
    }
    const size_t bodyPart = std::min(chunk.size() - p, size_t(expected_) - body_.size());
    growFor(body_.size() + bodyPart);
    body_.append(chunk.data() + p, bodyPart);
    p += bodyPart;
    if (body_.size() < expected_) break;  // the chunk ended inside the body

    // Reset before the handler runs, so whatever it does cannot disturb the next frame.
    std::string text = std::move(body_);
    body_ = std::string();
    expected_ = 0;
    if (logEnabled()) debugLog("Received message: " + std::to_string(text.size()));
    const size_t size = text.size();
    try {
      onMessage(std::move(text));
    } catch (...) {
      if (logEnabled()) debugLog("Message of " + std::to_string(size) + " bytes failed");
    }
  }
  return true;
}

}  // namespace dorvo
