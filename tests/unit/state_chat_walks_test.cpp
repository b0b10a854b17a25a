// A chat message's saved form, written and read by the direct walks (which
// read the message's body and sparse fields as a table worked out from the
// field description places them) and by the accessor walks (which call
// every described getter and setter): both must place every field, give the
// same bytes for every message and fill the same message from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "datacenter/state_codec.h"
#include "support/chat_msg_classes.h"
#include "support/state_bytes.h"

namespace {

using qz::CMessageSingleItem;
using qz::CMessageTgroupItem;
using qz::state::ByteSource;
using qz::state::CStateCodec;

template <typename M>
class StateChatWalksTest : public ::testing::Test {};
TYPED_TEST_SUITE(StateChatWalksTest, dctest::ChatMsgClasses, dctest::ChatMsgClassName);

constexpr uint64_t kKey = (uint64_t{77} << 32) | 3;
constexpr uint32_t kOwner = 900;

// The message as a history makes it before filling it.
template <typename M>
void MakeAsHistory(M& msg) {
  msg.SetMsgKey(kKey);
  if constexpr (std::is_same<M, CMessageSingleItem>::value) {
    msg.SetMsgUserID(kOwner);
  } else {
    msg.SetTargetID(kOwner);
  }
}

// A value other than `old`, texts alternately in place and on the heap.
template <typename T>
T Other(T old, int i) {
  return static_cast<T>(old + 1 + i);
}
bool Other(bool old, int) { return !old; }
const char* Other(const char*, int i) {
  static std::vector<std::string>* texts = new std::vector<std::string>;
  while (static_cast<int>(texts->size()) <= i) {
    const int n = static_cast<int>(texts->size());
    texts->push_back("text " + std::to_string(n) + (n % 2 == 0 ? " long enough to leave its place" : ""));
  }
  return (*texts)[static_cast<std::size_t>(i)].c_str();
}

// Sets the described fields whose numbers `pick` accepts.
template <typename M, typename Pick>
void SetFields(M& msg, Pick pick) {
  M fresh;
  int i = 0;
  M::VisitFields([&](const char*, auto get, auto set) {
    if (pick(i)) (msg.*set)(Other((fresh.*get)(), i));
    ++i;
  });
}

template <typename M>
int FieldCount() {
  int n = 0;
  M::VisitFields([&](const char*, auto, auto) { ++n; });
  return n;
}

template <typename M>
std::string Save(M& msg, bool direct) {
  std::string bytes;
  qz::state::ByteSink sink(dctest::AppendBytes, &bytes);
  qz::state::BinaryOut out(sink);
  M made;
  MakeAsHistory(made);
  uint64_t time = 1000;
  if (direct) {
    CStateCodec::SaveChatMsg(out, msg, made, time);
  } else {
    CStateCodec::SaveChatMsgByAccessors(out, msg, made, time);
  }
  EXPECT_EQ(time, msg.GetMessageTime());
  EXPECT_EQ(sink.Flush(), S_OK);
  return bytes;
}

template <typename M>
HRESULT Load(const std::string& bytes, M& msg, bool direct) {
  MakeAsHistory(msg);
  ByteSource in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  uint64_t time = 1000;
  if (direct) {
    CStateCodec::LoadChatMsg(in, msg, time);
  } else {
    CStateCodec::LoadChatMsgByAccessors(in, msg, time);
  }
  if (in.ok() && in.left() != 0) in.Malformed();
  if (in.ok()) {
    EXPECT_EQ(time, msg.GetMessageTime());
  }
  return in.result();
}

// Both walks agree on `msg`: the same bytes, each walk's reading of them
// gives a message that reads as `msg` and saves to the same bytes again.
template <typename M>
void ExpectWalksAgree(M& msg) {
  const std::string bytes = Save(msg, true);
  ASSERT_EQ(bytes, Save(msg, false));
  for (const bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "direct" : "accessors");
    M filled;
    ASSERT_EQ(Load(bytes, filled, direct), S_OK);
    EXPECT_TRUE((qz::FieldsEqual<M>(msg, filled)));
    EXPECT_EQ(Save(filled, true), bytes);
  }
}

TYPED_TEST(StateChatWalksTest, DirectWalksPlaceEveryField) {
  EXPECT_TRUE(CStateCodec::DirectWalksCover<TypeParam>());
}

// No field, each field alone, every other field, all of them, and all of
// them set and then taken back to their defaults.
TYPED_TEST(StateChatWalksTest, BothWalksWriteAndReadTheSame) {
  const int fields = FieldCount<TypeParam>();
  {
    TypeParam msg;
    MakeAsHistory(msg);
    ExpectWalksAgree(msg);
  }
  for (int f = 0; f < fields; ++f) {
    SCOPED_TRACE(f);
    TypeParam msg;
    MakeAsHistory(msg);
    SetFields(msg, [&](int i) { return i == f; });
    ASSERT_NO_FATAL_FAILURE(ExpectWalksAgree(msg));
  }
  for (const int parity : {0, 1}) {
    TypeParam msg;
    SetFields(msg, [&](int i) { return i % 2 == parity; });
    msg.SetExString(4, "four");
    msg.SetExDouble(-1, 2.5);
    ExpectWalksAgree(msg);
  }
  TypeParam msg;
  SetFields(msg, [](int) { return true; });
  ExpectWalksAgree(msg);
  TypeParam fresh;
  qz::CopyFields<TypeParam>(fresh, msg);
  ExpectWalksAgree(msg);
}

// Flag A sets flag B along; B taken back afterwards must come back so, and
// a mask with A and without B cannot come from a writer.
TEST(StateChatWalksTest, FlagThatSetsAnotherComesBackAsItWas) {
  for (const bool b : {false, true}) {
    CMessageTgroupItem msg;
    msg.SetTgFlagA(true);
    msg.SetTgFlagB(b);
    ExpectWalksAgree(msg);
  }
  int flagA = -1, flagB = -1, i = 0;
  CMessageTgroupItem::VisitFields([&](const char* name, auto, auto) {
    if (std::string(name) == "TgFlagA") flagA = i;
    if (std::string(name) == "TgFlagB") flagB = i;
    ++i;
  });
  ASSERT_GE(flagA, 0);
  ASSERT_GE(flagB, 0);
  // The mask (a var) with A's bit alone, then A's value.
  uint64_t mask = uint64_t{1} << flagA;
  std::string forged;
  for (; mask >= 0x80; mask >>= 7) forged += static_cast<char>(mask | 0x80);
  forged += static_cast<char>(mask);
  forged += '\1';
  CMessageTgroupItem filled;
  EXPECT_EQ(Load(forged, filled, true), DC_E_STATE_MALFORMED);
}

}  // namespace

namespace {

// A text is its length, its bytes and a NUL, and holds no NUL before that:
// read alike whether the snapshot goes on long after it or ends with it
// (short texts well inside a snapshot are checked a word at a time).
TEST(StateByteSource, TextsAreReadAndRefusedAlikeAtEveryLength) {
  for (uint32_t length = 0; length <= 20; ++length) {
    for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{40}}) {
      for (int nulAt = -1; nulAt < static_cast<int>(length); ++nulAt) {
        std::string bytes(4, '\0');
        for (int b = 0; b < 4; ++b) bytes[b] = static_cast<char>(length >> (8 * b));
        std::string text(length, 'a');
        if (nulAt >= 0) text[nulAt] = '\0';
        bytes += text;
        bytes += '\0';
        bytes += std::string(after, 'z');
        ByteSource in(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        std::size_t read = 99;
        const char* chars = in.Text(read);
        SCOPED_TRACE(testing::Message() << "length " << length << ", NUL at " << nulAt << ", " << after << " after");
        if (nulAt >= 0) {
          EXPECT_EQ(in.result(), DC_E_STATE_MALFORMED);
          EXPECT_STREQ(chars, "");
        } else {
          ASSERT_TRUE(in.ok());
          EXPECT_EQ(read, length);
          EXPECT_EQ(std::string(chars), text);
          EXPECT_EQ(in.left(), after);
        }
      }
    }
  }
  // A terminator missing where the length says, or a length past the end.
  const uint8_t unterminated[] = {3, 0, 0, 0, 'a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ByteSource in(unterminated, sizeof unterminated);
  in.Text();
  EXPECT_EQ(in.result(), DC_E_STATE_MALFORMED);
  const uint8_t past[] = {30, 0, 0, 0, 'a', 0};
  ByteSource short_in(past, sizeof past);
  short_in.Text();
  EXPECT_EQ(short_in.result(), DC_E_STATE_MALFORMED);
}

}  // namespace
