/*
 * Checks the length-prefixed framing: encodeFrame puts a four-byte big-endian byte count before
 * the text. FrameReader rebuilds frames from chunks of any size and hands each non-empty text to a
 * handler. It refuses frames over its limit and then stays failed until reset. Its buffer grows
 * with the bytes received, not the announced length. Collector wraps a reader, gathers the texts
 * and asserts that each one keeps kSpareCapacity bytes free beyond its size.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/log.h"
#include "core/protocol/frame_reader.h"

using namespace dorvo;

namespace {

// Feeds chunks and collects the delivered texts, checking each one's spare capacity.
struct Collector {
  FrameReader reader;
  std::vector<std::string> texts;

  // Passes on reader.feed's result, which is false once the reader has failed.
  bool feed(std::string_view chunk) {
    return reader.feed(chunk, [this](std::string&& text) {
      EXPECT_GE(text.capacity(), text.size() + FrameReader::kSpareCapacity);
      texts.push_back(std::move(text));
    });
  }
};

// Builds a bare big-endian length prefix with no body, e.g. 1001 becomes bytes 00 00 03 E9.
std::string header(uint32_t n) {
  return {char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)};
}

}  // namespace

TEST(EncodeFrame, BigEndianByteLength) {
  EXPECT_EQ(encodeFrame("abc"), std::string("\0\0\0\x03" "abc", 7));
  EXPECT_EQ(encodeFrame(""), std::string("\0\0\0\0", 4));
  // The prefix counts UTF-8 bytes, not characters: "é€" is 5 bytes.
  EXPECT_EQ(encodeFrame("\xC3\xA9\xE2\x82\xAC").substr(0, 4), std::string("\0\0\0\x05", 4));
  // 0x010203 puts a different value in each of the three low bytes, so a byte-order slip shows.
  EXPECT_EQ(encodeFrame(std::string(0x010203, 'x')).substr(0, 4), std::string("\0\x01\x02\x03", 4));
}

// Cuts at i and j split the stream into three pieces, any of which may be empty. j steps by one
// near either end and by seven in the middle to keep the run short.
TEST(FrameReader, EverySplitOfAThreeFrameStream) {
  const std::vector<std::string> messages = {"{\"a\":1}", "s\xC3\xA9" "cond \xE2\x82\xAC", std::string(300, 'z')};
  std::string stream;
  for (const auto& m : messages) stream += encodeFrame(m);

  for (size_t i = 0; i <= stream.size(); ++i) {
    for (size_t j = i; j <= stream.size(); j += (j < 40 || stream.size() - j < 40) ? 1 : 7) {
      Collector c;
      EXPECT_TRUE(c.feed(std::string_view(stream).substr(0, i)));
      EXPECT_TRUE(c.feed(std::string_view(stream).substr(i, j - i)));
      EXPECT_TRUE(c.feed(std::string_view(stream).substr(j)));
      ASSERT_EQ(c.texts, messages) << "split at " << i << " and " << j;
    }
  }

  Collector byByte;
  // One byte at a time splits every header and body everywhere.
  for (char b : stream) byByte.feed(std::string_view(&b, 1));
  EXPECT_EQ(byByte.texts, messages);
}

TEST(FrameReader, HeaderSplitAfterTwoBytes) {
  const std::string frame = encodeFrame("hello world");
  Collector c;
  c.feed(frame.substr(0, 2));
  c.feed(frame.substr(2, 6));  // rest of the header and part of the body
  EXPECT_TRUE(c.texts.empty());
  c.feed(frame.substr(8));
  EXPECT_EQ(c.texts, std::vector<std::string>{"hello world"});
}

TEST(FrameReader, TwoFramesAndThePartOfAThird) {
  const std::string third = encodeFrame("three");
  Collector c;
  c.feed(encodeFrame("one") + encodeFrame("two") + third.substr(0, 3));
  EXPECT_EQ(c.texts, (std::vector<std::string>{"one", "two"}));
  c.feed(third.substr(3));
  EXPECT_EQ(c.texts, (std::vector<std::string>{"one", "two", "three"}));
}

// A zero-length frame delivers nothing and leaves the reader ready for the next header.
TEST(FrameReader, EmptyFrameYieldsNothing) {
  Collector c;
  c.feed(encodeFrame("") + encodeFrame("next") + encodeFrame(""));
  EXPECT_EQ(c.texts, std::vector<std::string>{"next"});
  c.feed(encodeFrame("after"));
  EXPECT_EQ(c.texts, (std::vector<std::string>{"next", "after"}));
}

// The limit is inclusive. The 1001 header fails the feed; "ok" before it still arrives, while
// "more" and the frame after it are dropped. Later feeds stay false until reset.
TEST(FrameReader, OversizeFrameIsAProtocolError) {
  Collector c{FrameReader(1000), {}};
  EXPECT_TRUE(c.feed(encodeFrame(std::string(1000, 'a'))));  // exactly the limit is fine
  EXPECT_FALSE(c.feed(encodeFrame("ok") + header(1001) + "more" + encodeFrame("ignored")));
  EXPECT_TRUE(c.reader.failed());
  EXPECT_EQ(c.texts.size(), 2u);  // the frames before the bad header still arrive
  EXPECT_EQ(c.texts[1], "ok");
  EXPECT_FALSE(c.feed(encodeFrame("still ignored")));
  EXPECT_EQ(c.texts.size(), 2u);

  c.reader.reset();
  EXPECT_TRUE(c.feed(encodeFrame("fresh")));
  EXPECT_EQ(c.texts.back(), "fresh");

  // The default limit refuses a 4 GiB announcement without trying to allocate it.
  FrameReader reader;
  // 0xFFFFFFFF is over the default limit, so the handler must never run.
  EXPECT_FALSE(reader.feed(header(0xFFFFFFFF), [](std::string&&) { FAIL(); }));
}

// After each chunk the capacity stays between the bytes received and four times that plus 1024.
// The received total runs 1, 101, 4197, then past one and four MiB.
TEST(FrameReader, BufferGrowsWithTheBytesThatArriveNotWithTheAnnouncedLength) {
  // A peer announcing the largest allowed frame and sending a trickle costs only the trickle.
  FrameReader reader;
  const auto never = [](std::string&&) { FAIL() << "the frame is not complete"; };
  ASSERT_TRUE(reader.feed(header(FrameReader::kDefaultMaxFrameBytes), never));
  EXPECT_LT(reader.bufferCapacity(), 1024u);
  size_t received = 0;
  for (size_t chunk : {size_t{1}, size_t{100}, size_t{4096}, size_t{1} << 20, size_t{3} << 20}) {
    ASSERT_TRUE(reader.feed(std::string(chunk, 'x'), never));
    received += chunk;
    EXPECT_GE(reader.bufferCapacity(), received) << received;
    EXPECT_LE(reader.bufferCapacity(), 4 * received + 1024) << received;  // in proportion to what arrived
  }

  // The completed frame still carries the parser's spare bytes, however it arrived.
  for (size_t step : {size_t{1}, size_t{7}, size_t{64}, size_t{1000}}) {
    // A frame grown in small steps must still leave spare capacity, which Collector's check
    // enforces.
    Collector c;
    const std::string frame = encodeFrame(std::string(5000, 'y'));
    for (size_t at = 0; at < frame.size(); at += step) EXPECT_TRUE(c.feed(std::string_view(frame).substr(at, step)));
    ASSERT_EQ(c.texts.size(), 1u) << step;
    EXPECT_EQ(c.texts[0].size(), 5000u);
  }
}

// The handler's exception on "bad" is caught and logged, and "good" and the split "last" still
// arrive. The first feed is 20 bytes: 7 for bad, 8 for good and 5 of last's 8. The second feed is
// the remaining 3.
TEST(FrameReader, ThrowingHandlerDoesNotDisturbLaterFrames) {
  std::vector<std::string> lines;
  setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  FrameReader reader;
  std::vector<std::string> seen;
  auto handler = [&](std::string&& text) {
    seen.push_back(text);
    if (text == "bad") throw std::runtime_error("cannot decode");
  };
  const std::string last = encodeFrame("last");
  EXPECT_TRUE(reader.feed(encodeFrame("bad") + encodeFrame("good") + last.substr(0, 5), handler));
  EXPECT_TRUE(reader.feed(last.substr(5), handler));
  // Clears the sink so later tests do not write into this vector.
  setLogSink(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"bad", "good", "last"}));
  // The failure is logged with the size only, never the text.
  const std::vector<std::string> expected = {"Received packet: 20", "Received message: 3", "Message of 3 bytes failed",
                                             "Received message: 4", "Received packet: 3", "Received message: 4"};
  EXPECT_EQ(lines, expected);
}
