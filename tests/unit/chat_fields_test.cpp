// The chat messages' field description (VisitFields): it names every plain
// field of the message interfaces, each described field keeps its own
// value through a round trip, and the fields kept only once set behave as
// members would (defaults, reset, pointers that stay valid).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/record_fields.h"
#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"
#include "support/chat_msg_classes.h"
#include "support/record_fields_check.h"

namespace {

template <typename M>
class ChatFieldsTest : public ::testing::Test {};
TYPED_TEST_SUITE(ChatFieldsTest, dctest::ChatMsgClasses, dctest::ChatMsgClassName);

template <typename M>
using InterfaceOf = std::conditional_t<std::is_same<M, qz::CMessageSingleItem>::value, ISingleMsg, ITgroupMsg>;

// A value for field number `i` that differs from `fresh` and from every
// other field's, texts alternately short (in place) and long (on the heap).
template <typename T>
T ValueFor(T fresh, int i) {
  return static_cast<T>(fresh + 1 + i);
}
bool ValueFor(bool fresh, int) { return !fresh; }
const char* ValueFor(const char*, int i) {
  static std::vector<std::string>* texts = new std::vector<std::string>;
  while (static_cast<int>(texts->size()) <= i) {
    const int n = static_cast<int>(texts->size());
    texts->push_back("field " + std::to_string(n) + (n % 2 == 1 ? " with a text too long to stay in place" : ""));
  }
  return (*texts)[static_cast<std::size_t>(i)].c_str();
}

template <typename T>
bool Same(T a, T b) {
  return qz::FieldValuesEqual(a, b);
}

// Sets every described field of `m` to its own value, in description order.
template <typename R, typename I>
void SetEveryField(I& m, I& fresh) {
  int i = 0;
  R::VisitFields([&](const char*, auto get, auto set) {
    (m.*set)(ValueFor((fresh.*get)(), i));
    ++i;
  });
}

TYPED_TEST(ChatFieldsTest, EveryDescribedFieldReadsBackCopiesAndResets) {
  using I = InterfaceOf<TypeParam>;
  TypeParam fresh, message, copy;
  I& f = fresh;
  I& m = message;
  I& c = copy;
  SetEveryField<TypeParam>(m, f);
  int i = 0;
  TypeParam::VisitFields([&](const char* name, auto get, auto) {
    EXPECT_TRUE(Same((m.*get)(), ValueFor((f.*get)(), i))) << name;
    EXPECT_FALSE(Same((m.*get)(), (f.*get)())) << name;
    ++i;
  });
  EXPECT_FALSE((qz::FieldsEqual<TypeParam>(m, f)));
  qz::CopyFields<TypeParam>(m, c);
  EXPECT_TRUE((qz::FieldsEqual<TypeParam>(m, c)));
  // Back to the defaults through the setters (an empty text is the
  // default of a text), and set again: the fields stored only once set
  // come and go without a trace.
  qz::CopyFields<TypeParam>(f, m);
  EXPECT_TRUE((qz::FieldsEqual<TypeParam>(m, f)));
  SetEveryField<TypeParam>(m, f);
  EXPECT_TRUE((qz::FieldsEqual<TypeParam>(m, c)));
}

// A host may hold one text's pointer while it sets the others: no setter
// but that text's own moves its characters.
TYPED_TEST(ChatFieldsTest, TextPointersStayValidWhileOtherFieldsAreSet) {
  using I = InterfaceOf<TypeParam>;
  TypeParam fresh, message;
  I& f = fresh;
  I& m = message;
  m.SetMsgText("a chat line");
  m.SetMsgText2("a second text, long enough for the heap");
  const char* text = m.GetMsgText();
  const char* text2 = m.GetMsgText2();
  // Every other field set, then back to its default (the sparse block
  // grows, then shrinks and goes).
  for (bool to_default : {false, true}) {
    int i = 0;
    TypeParam::VisitFields([&](const char* name, auto get, auto set) {
      const bool held = std::strcmp(name, "MsgText") == 0 || std::strcmp(name, "MsgText2") == 0;
      if (!held) (m.*set)(to_default ? (f.*get)() : ValueFor((f.*get)(), i));
      ++i;
    });
  }
  EXPECT_STREQ(text, "a chat line");
  EXPECT_STREQ(text2, "a second text, long enough for the heap");
}

TYPED_TEST(ChatFieldsTest, TextsTakeTheirOwnValueAndLengthsAtTheInPlaceLimit) {
  TypeParam message;
  IChatMsg& m = message;
  for (const char* text : {"", "fifteen chars..", "sixteen chars...", "fourteen chars", "x"}) {
    m.SetMsgText(text);
    EXPECT_STREQ(m.GetMsgText(), text);
    m.SetMsgText2(text);
    EXPECT_STREQ(m.GetMsgText2(), text);
  }
  // A text set from its own getter, in place and on the heap.
  for (const char* text : {"short", "a text much too long to be kept in place"}) {
    m.SetMsgText(text);
    m.SetMsgText(m.GetMsgText());
    EXPECT_STREQ(m.GetMsgText(), text);
    m.SetMsgText2(text);
    m.SetMsgText2(m.GetMsgText2());
    EXPECT_STREQ(m.GetMsgText2(), text);
  }
  m.SetMsgText(nullptr);
  m.SetMsgText2(nullptr);
  EXPECT_STREQ(m.GetMsgText(), "a text much too long to be kept in place");
  EXPECT_STREQ(m.GetMsgText2(), "a text much too long to be kept in place");
}

// What a message costs before it sets a sparse field: the two table
// pointers, the sparse fields' pointer and the fields kept in place. A
// member added in place shows here first (72 bytes are a 80-byte heap
// chunk; one more 8-byte member makes it 96).
TEST(ChatMsgLayout, MessagesStayWithinTheirSize) {
  const std::size_t expected = sizeof(void*) == 8 ? 72 : 64;
  EXPECT_LE(sizeof(qz::CMessageSingleItem), expected);
  EXPECT_LE(sizeof(qz::CMessageTgroupItem), expected);
}

// The description names every accessor pair of each message's table, the
// inherited IMessage and IChatMsg ones included (the pairs read from the
// tables as the C binding reads them).
TEST(ChatFieldsDescription, NamesEveryAccessorPairOfTheTable) {
  dctest::ExpectDescribesEveryPair<qz::CMessageSingleItem>("ISingleMsg");
  dctest::ExpectDescribesEveryPair<qz::CMessageTgroupItem>("ITgroupMsg");
  EXPECT_GT(dctest::AccessorPairsOf("ISingleMsg").size(), 30u);  // the tables were read
}

}  // namespace
