// The chat message classes: body fields, extension data, the group
// message's own fields and related lists, and destruction through the
// message's own type (a host never deletes one: the interfaces' destructors
// are protected).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "messages/single_msg.h"
#include "messages/tgroup_msg.h"
#include "support/chat_msg_classes.h"

#include "support/chat_msg_classes.h"

namespace {

// An empty typed fixture: each TYPED_TEST below is compiled once for each class in ChatMsgClasses,
// with TypeParam standing for the class under test. A rule tested this way must therefore hold for
// each of them; what only one class does goes into a plain TEST further down.
template <typename M>
class ChatMsgTest : public ::testing::Test {};
TYPED_TEST_SUITE(ChatMsgTest, dctest::ChatMsgClasses, dctest::ChatMsgClassName);

// One row of a table-driven test: a setter and getter pair as member pointers of IChatMsg, so the
// same row works on any message class through the interface. STDMETHODCALLTYPE is part of the
// pointer type and has to match the interface's declaration, or the rows won't compile where the
// macro names a calling convention.
struct NumberField {
  const char* name;
  void (STDMETHODCALLTYPE IChatMsg::*set)(uint32_t);
  uint32_t (STDMETHODCALLTYPE IChatMsg::*get)();
  uint32_t initial;
};

const std::vector<NumberField>& NumberFields() {
  // Built on the first call and shared by the tests after that. A pair added here is covered by
  // both the initial-value test and the round trip. Number4 is the one row that starts at
  // something other than 0.
  static const std::vector<NumberField> fields = {
      {"UserID", &IChatMsg::SetMsgUserID, &IChatMsg::GetMsgUserID, 0},
      {"FontColor", &IChatMsg::SetFontColor, &IChatMsg::GetFontColor, 0},
      {"Number1", &IChatMsg::SetMsgNumber1, &IChatMsg::GetMsgNumber1, 0},
      {"Number2", &IChatMsg::SetMsgNumber2, &IChatMsg::GetMsgNumber2, 0},
      {"Number3", &IChatMsg::SetMsgNumber3, &IChatMsg::GetMsgNumber3, 0},
      {"Number4", &IChatMsg::SetMsgNumber4, &IChatMsg::GetMsgNumber4, 7},
      {"Number5", &IChatMsg::SetMsgNumber5, &IChatMsg::GetMsgNumber5, 0},
      {"Number6", &IChatMsg::SetMsgNumber6, &IChatMsg::GetMsgNumber6, 0},
      {"Number7", &IChatMsg::SetMsgNumber7, &IChatMsg::GetMsgNumber7, 0},
      {"Number8", &IChatMsg::SetMsgNumber8, &IChatMsg::GetMsgNumber8, 0},
      {"Number9", &IChatMsg::SetMsgNumber9, &IChatMsg::GetMsgNumber9, 0},
      {"TargetID", &IChatMsg::SetTargetID, &IChatMsg::GetTargetID, 0},
      {"MessageValue", &IChatMsg::SetMessageValue, &IChatMsg::GetMessageValue, 0},
  };
  return fields;
}

// Kept apart from NumberField because a member pointer's type includes its argument and result
// types, so 16-bit accessors can't share the 32-bit table.
struct ShortField {
  const char* name;
  void (STDMETHODCALLTYPE IChatMsg::*set)(uint16_t);
  uint16_t (STDMETHODCALLTYPE IChatMsg::*get)();
  uint16_t initial;
};

const std::vector<ShortField>& ShortFields() {
  static const std::vector<ShortField> fields = {
      {"FontSize", &IChatMsg::SetFontSize, &IChatMsg::GetFontSize, 12},
      {"ContentKind", &IChatMsg::SetContentKind, &IChatMsg::GetContentKind, 0},
      {"Short1", &IChatMsg::SetMsgShort1, &IChatMsg::GetMsgShort1, 0},
      {"ContentRef", &IChatMsg::SetContentRef, &IChatMsg::GetContentRef, 0},
  };
  return fields;
}

// There is no initial value here: each text is expected to start as the empty string.
struct TextField {
  const char* name;
  void (STDMETHODCALLTYPE IChatMsg::*set)(const char*);
  const char* (STDMETHODCALLTYPE IChatMsg::*get)();
};

const std::vector<TextField>& TextFields() {
  static const std::vector<TextField> fields = {
      {"Text", &IChatMsg::SetMsgText, &IChatMsg::GetMsgText},
      {"Text2", &IChatMsg::SetMsgText2, &IChatMsg::GetMsgText2},
      {"Text3", &IChatMsg::SetMsgText3, &IChatMsg::GetMsgText3},
      {"Text4", &IChatMsg::SetMsgText4, &IChatMsg::GetMsgText4},
      {"Text5", &IChatMsg::SetMsgText5, &IChatMsg::GetMsgText5},
      {"Text6", &IChatMsg::SetMsgText6, &IChatMsg::GetMsgText6},
      {"Text7", &IChatMsg::SetMsgText7, &IChatMsg::GetMsgText7},
      {"Text8", &IChatMsg::SetMsgText8, &IChatMsg::GetMsgText8},
      {"Text9", &IChatMsg::SetMsgText9, &IChatMsg::GetMsgText9},
      {"Text10", &IChatMsg::SetMsgText10, &IChatMsg::GetMsgText10},
      {"Text11", &IChatMsg::SetMsgText11, &IChatMsg::GetMsgText11},
      {"FontName", &IChatMsg::SetFontName, &IChatMsg::GetFontName},
  };
  return fields;
}

// The flags are whole bytes, not bool, which lets the round trip below store values above 1.
struct FlagField {
  const char* name;
  void (STDMETHODCALLTYPE IChatMsg::*set)(uint8_t);
  uint8_t (STDMETHODCALLTYPE IChatMsg::*get)();
};

const std::vector<FlagField>& FlagFields() {
  static const std::vector<FlagField> fields = {
      {"FontFlag1", &IChatMsg::SetFontFlag1, &IChatMsg::GetFontFlag1},
      {"FontFlag2", &IChatMsg::SetFontFlag2, &IChatMsg::GetFontFlag2},
      {"FontFlag3", &IChatMsg::SetFontFlag3, &IChatMsg::GetFontFlag3},
  };
  return fields;
}

TYPED_TEST(ChatMsgTest, FreshMessageHasTheInitialValues) {
  TypeParam message;
  // The tables hold pointers to members of IChatMsg, so the calls go through the interface pointer
  // rather than the concrete class.
  IChatMsg* chat = &message;
  EXPECT_EQ(chat->GetMsgKey(), 0u);
  EXPECT_EQ(chat->GetMessageTime(), 0u);
  for (const NumberField& field : NumberFields()) EXPECT_EQ((chat->*field.get)(), field.initial) << field.name;
  for (const ShortField& field : ShortFields()) EXPECT_EQ((chat->*field.get)(), field.initial) << field.name;
  // EXPECT_STREQ tells a null pointer from "", so an unset text has to read as an empty string and
  // not as null.
  for (const TextField& field : TextFields()) EXPECT_STREQ((chat->*field.get)(), "") << field.name;
  for (const FlagField& field : FlagFields()) EXPECT_EQ((chat->*field.get)(), 0) << field.name;
}

// Every field gets its own value at once, so two operations that share a
// field, or a getter that reads its neighbour, show up.
TYPED_TEST(ChatMsgTest, EveryFieldKeepsItsOwnValue) {
  TypeParam message;
  IChatMsg* chat = &message;
  // Both 64-bit values have bits set in each half, so a field cut to 32 bits is caught: the time,
  // for one, would read back as 1.
  chat->SetMsgKey(0x123456789ABCDEF0ull);
  chat->SetMessageTime(0xFFFFFFFF00000001ull);
  // Counts up by one a row, so the thirteen number fields hold 1000 to 1012 and no two are equal.
  uint32_t number = 1000;
  for (const NumberField& field : NumberFields()) (chat->*field.set)(number++);
  // 60000 to 60003 still fit in uint16_t, whose top is 65535, but need all 16 bits.
  uint16_t value = 60000;
  for (const ShortField& field : ShortFields()) (chat->*field.set)(value++);
  // The row's own name serves as its text, which makes the texts distinct without a second table.
  for (const TextField& field : TextFields()) (chat->*field.set)(field.name);
  // The flags get 200, 201 and 202; an accessor that reduced its byte to 0 or 1 would fail.
  uint8_t flag = 200;
  for (const FlagField& field : FlagFields()) (chat->*field.set)(flag++);

  EXPECT_EQ(chat->GetMsgKey(), 0x123456789ABCDEF0ull);
  EXPECT_EQ(chat->GetMessageTime(), 0xFFFFFFFF00000001ull);
  // The counters restart from the same values and the tables are walked in the same order, so each
  // getter is compared with what its own setter was given.
  number = 1000;
  for (const NumberField& field : NumberFields()) EXPECT_EQ((chat->*field.get)(), number++) << field.name;
  value = 60000;
  for (const ShortField& field : ShortFields()) EXPECT_EQ((chat->*field.get)(), value++) << field.name;
  for (const TextField& field : TextFields()) EXPECT_STREQ((chat->*field.get)(), field.name) << field.name;
  flag = 200;
  for (const FlagField& field : FlagFields()) EXPECT_EQ((chat->*field.get)(), flag++) << field.name;
}

TYPED_TEST(ChatMsgTest, TextSettersCopyAndIgnoreNull) {
  TypeParam message;
  std::string text = "hello";
  message.SetMsgText(text.c_str());
  // Changing the caller's buffer after the call shows that the message holds its own copy and not
  // the pointer.
  text[0] = 'j';
  EXPECT_STREQ(message.GetMsgText(), "hello");
  message.SetMsgText(nullptr);
  EXPECT_STREQ(message.GetMsgText(), "hello");
  // Null leaves the text alone, so the empty string is the way to clear it.
  message.SetMsgText("");
  EXPECT_STREQ(message.GetMsgText(), "");
}

TYPED_TEST(ChatMsgTest, ExtensionDataRules) {
  TypeParam message;
  IExDataInfo* ex = &message;

  // A key never set gives null, while a key set to "" gives a real empty string; a caller can tell
  // absent from empty.
  EXPECT_EQ(ex->GetExString(5), nullptr);
  ex->SetExString(5, "");
  ASSERT_NE(ex->GetExString(5), nullptr);
  EXPECT_STREQ(ex->GetExString(5), "");
  ex->SetExString(5, "five");
  // Null neither removes nor changes the stored text.
  ex->SetExString(5, nullptr);
  EXPECT_STREQ(ex->GetExString(5), "five");
  ex->SetExString(-5, "minus five");
  EXPECT_STREQ(ex->GetExString(-5), "minus five");
  // Key 0 is refused without any report in the text, integer and double maps alike; negative keys
  // are ordinary ones.
  ex->SetExString(0, "zero");
  EXPECT_EQ(ex->GetExString(0), nullptr);

  // Signed and unsigned accessors share one store and only reinterpret the 32 bits: 0xFFFFFFFF
  // reads back as -1, and -2 stored under key -7 reads back as 0xFFFFFFFE.
  ex->SetExUInt(7, 0xFFFFFFFFu);
  int32_t signed_value = 0;
  EXPECT_TRUE(ex->GetExInt(7, &signed_value));
  EXPECT_EQ(signed_value, -1);
  ex->SetExInt(-7, -2);
  uint32_t unsigned_value = 0;
  EXPECT_TRUE(ex->GetExUInt(-7, &unsigned_value));
  EXPECT_EQ(unsigned_value, 0xFFFFFFFEu);
  // The variable is preset to a value the map doesn't hold, to show that a failed read leaves the
  // caller's variable untouched.
  signed_value = 42;
  EXPECT_FALSE(ex->GetExInt(8, &signed_value));
  EXPECT_EQ(signed_value, 42);
  ex->SetExUInt(0, 1);
  unsigned_value = 9;
  EXPECT_FALSE(ex->GetExUInt(0, &unsigned_value));
  EXPECT_EQ(unsigned_value, 9u);

  double real = 0.25;
  // Setting 0.0 is ignored: it creates no entry under key 4, and under key 3 below it doesn't
  // replace the 1.5 already there.
  ex->SetExDouble(4, 0.0);
  EXPECT_FALSE(ex->GetExDouble(4, &real));
  EXPECT_EQ(real, 0.25);
  ex->SetExDouble(3, 1.5);
  ex->SetExDouble(3, 0.0);
  EXPECT_TRUE(ex->GetExDouble(3, &real));
  EXPECT_EQ(real, 1.5);
  ex->SetExDouble(0, 2.5);
  EXPECT_FALSE(ex->GetExDouble(0, &real));

  // The three maps are independent: key 7 holds an integer, a text and a double.
  ex->SetExString(7, "seven");
  ex->SetExDouble(7, 7.5);
  // unsigned_value still holds 9 from the failed read above, so finding 0xFFFFFFFF proves that
  // this read wrote it and that the later text and double left the integer alone.
  EXPECT_TRUE(ex->GetExUInt(7, &unsigned_value));
  EXPECT_EQ(unsigned_value, 0xFFFFFFFFu);
  EXPECT_STREQ(ex->GetExString(7), "seven");
  EXPECT_TRUE(ex->GetExDouble(7, &real));
  EXPECT_EQ(real, 7.5);
  // Key 3 was given only a double, so the text map must not know it.
  EXPECT_EQ(ex->GetExString(3), nullptr);
}

// Owners destroy a message through its own type (the interfaces' destructors
// are not virtual, so that each takes one table entry on every compiler).
// Everything it holds must be freed once (the sanitizer leg reports a leak,
// a double free or a bad size).
TYPED_TEST(ChatMsgTest, DestroyingAFilledMessageFreesEverything) {
  qz::CRecordPool<TypeParam> pool;
  // release() gives up the handle's ownership, which leaves the delete below as the one place that
  // frees the message. The pool is declared first and so outlives it.
  TypeParam* message = pool.New().release();
  // The long text and one entry in each extension map give the destructor something to free in
  // every kind of store the test touches.
  message->SetMsgText("a text long enough to live on the heap");
  message->SetExString(1, "extension text");
  message->SetExDouble(2, 2.5);
  message->SetExUInt(3, 3);
  delete message;
}

// The destructor entries are placeholders: calling one destroys nothing.
TYPED_TEST(ChatMsgTest, DestructorEntriesDoNothing) {
  TypeParam message;
  message.SetMsgText("kept");
#if !defined(_MSC_VER)
  // The casts pick the base whose entry is called. The message is still destroyed normally at the
  // end of the scope, so an entry that really destroyed it would make that a second destruction.
  static_cast<IMessage&>(message).IMessageDestructor();
  static_cast<IExDataInfo&>(message).IExDataInfoDestructor();
#endif
  EXPECT_STREQ(message.GetMsgText(), "kept");
}

TEST(SingleMsg, TypeZeroAndFlagsOfItsOwn) {
  qz::CMessageSingleItem message;
  EXPECT_EQ(message.GetMessageType(), 0u);
  EXPECT_EQ(message.GetMsgFlag1(), 0);
  EXPECT_EQ(message.GetMsgFlag2(), 0);
  message.SetMsgFlag1(1);
  message.SetMsgFlag2(2);
  // Flag1, Flag2 and FontFlag1 get three different values, so a message flag sharing storage with
  // a font flag would show, as would a write that spilled into FontFlag2.
  message.SetFontFlag1(3);
  EXPECT_EQ(message.GetMsgFlag1(), 1);
  EXPECT_EQ(message.GetMsgFlag2(), 2);
  EXPECT_EQ(message.GetFontFlag1(), 3);
  EXPECT_EQ(message.GetFontFlag2(), 0);
}

TEST(TgroupMsg, FreshMessageHasTheInitialValues) {
  qz::CMessageTgroupItem message;
  EXPECT_EQ(message.GetMessageType(), 6u);
  // TgNumber1 and TgFlag2 start with all bits set, unlike the other numbers and flags, which start
  // at zero.
  EXPECT_EQ(message.GetTgNumber1(), 0xFFFFFFFFu);
  EXPECT_EQ(message.GetTgFlag2(), 255);
  EXPECT_EQ(message.GetTgFlag1(), 0);
  EXPECT_EQ(message.GetTgFlag3(), 0);
  EXPECT_FALSE(message.GetTgFlagA());
  EXPECT_FALSE(message.GetTgFlagB());
  for (uint32_t (STDMETHODCALLTYPE ITgroupMsg::*get)() : {&ITgroupMsg::GetTgNumber2, &ITgroupMsg::GetTgNumber3,
                                        &ITgroupMsg::GetTgNumber4, &ITgroupMsg::GetTgNumber5})
    EXPECT_EQ((message.*get)(), 0u);
  for (const char* (STDMETHODCALLTYPE ITgroupMsg::*get)() : {&ITgroupMsg::GetTgText1, &ITgroupMsg::GetTgText2, &ITgroupMsg::GetTgText3,
                                           &ITgroupMsg::GetTgText4, &ITgroupMsg::GetTgText5})
    EXPECT_STREQ((message.*get)(), "");
  EXPECT_EQ(message.GetRelatedUserCount(), 0u);
  EXPECT_EQ(message.GetRelatedItemCount(), 0u);
  // On an empty list, position 0, id 0 and account "" all give null; none of them matches some
  // default record.
  EXPECT_EQ(message.GetRelatedUserAt(0), nullptr);
  EXPECT_EQ(message.FindRelatedUser(0), nullptr);
  EXPECT_EQ(message.FindRelatedUserByAccount(""), nullptr);
}

TEST(TgroupMsg, OwnFieldsKeepTheirOwnValues) {
  qz::CMessageTgroupItem message;
  ITgroupMsg* tg = &message;
  const std::vector<std::pair<void (STDMETHODCALLTYPE ITgroupMsg::*)(uint32_t), uint32_t (STDMETHODCALLTYPE ITgroupMsg::*)()>> numbers = {
      {&ITgroupMsg::SetTgNumber1, &ITgroupMsg::GetTgNumber1}, {&ITgroupMsg::SetTgNumber2, &ITgroupMsg::GetTgNumber2},
      {&ITgroupMsg::SetTgNumber3, &ITgroupMsg::GetTgNumber3}, {&ITgroupMsg::SetTgNumber4, &ITgroupMsg::GetTgNumber4},
      {&ITgroupMsg::SetTgNumber5, &ITgroupMsg::GetTgNumber5}};
  const std::vector<std::pair<void (STDMETHODCALLTYPE ITgroupMsg::*)(const char*), const char* (STDMETHODCALLTYPE ITgroupMsg::*)()>> texts = {
      {&ITgroupMsg::SetTgText1, &ITgroupMsg::GetTgText1}, {&ITgroupMsg::SetTgText2, &ITgroupMsg::GetTgText2},
      {&ITgroupMsg::SetTgText3, &ITgroupMsg::GetTgText3}, {&ITgroupMsg::SetTgText4, &ITgroupMsg::GetTgText4},
      {&ITgroupMsg::SetTgText5, &ITgroupMsg::GetTgText5}};
  for (std::size_t i = 0; i < numbers.size(); ++i) (tg->*numbers[i].first)(static_cast<uint32_t>(100 + i));
  // The temporary string is gone once the statement ends, so the check below also relies on the
  // setter having copied it.
  for (std::size_t i = 0; i < texts.size(); ++i) (tg->*texts[i].first)(std::to_string(i).c_str());
  tg->SetTgFlag1(1);
  tg->SetTgFlag2(2);
  tg->SetTgFlag3(3);
  // Null is ignored here as in the common texts: TgText1 must still read "0" afterwards.
  tg->SetTgText1(nullptr);
  for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ((tg->*numbers[i].second)(), 100 + i) << i;
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ((tg->*texts[i].second)(), std::to_string(i)) << i;
  EXPECT_EQ(tg->GetTgFlag1(), 1);
  EXPECT_EQ(tg->GetTgFlag2(), 2);
  EXPECT_EQ(tg->GetTgFlag3(), 3);
  // TgNumber1 now holds 100, so a zero here shows that it doesn't share storage with the similarly
  // named MsgNumber1.
  EXPECT_EQ(tg->GetMsgNumber1(), 0u);
}

// The link runs one way, at the moment of setting: raising A raises B too, but lowering A leaves B
// up until it is cleared by its own setter.
TEST(TgroupMsg, FlagASetsFlagBButClearingItDoesNot) {
  qz::CMessageTgroupItem message;
  message.SetTgFlagA(true);
  EXPECT_TRUE(message.GetTgFlagA());
  EXPECT_TRUE(message.GetTgFlagB());
  message.SetTgFlagA(false);
  EXPECT_FALSE(message.GetTgFlagA());
  EXPECT_TRUE(message.GetTgFlagB());
  message.SetTgFlagB(false);
  EXPECT_FALSE(message.GetTgFlagB());
  EXPECT_FALSE(message.GetTgFlagA());
}

TEST(TgroupMsg, RelatedUsersAreFoundOrAddedOnceAndKeptInOrder) {
  qz::CMessageTgroupItem message;
  ITgroupUser* first = message.AddRelatedUser(10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetUserID(), 10u);
  // A second add of the same id returns the record already there, by the same pointer, and the
  // count stays at 1.
  EXPECT_EQ(message.AddRelatedUser(10), first);
  EXPECT_EQ(message.GetRelatedUserCount(), 1u);
  ITgroupUser* second = message.AddRelatedUser(20);
  ASSERT_NE(second, nullptr);
  // Comparing pointers also shows that adding a second user did not move the first record, which a
  // host may still be holding.
  EXPECT_EQ(message.GetRelatedUserAt(0), first);
  EXPECT_EQ(message.GetRelatedUserAt(1), second);
  EXPECT_EQ(message.GetRelatedUserAt(2), nullptr);
  EXPECT_EQ(message.FindRelatedUser(20), second);
  EXPECT_EQ(message.FindRelatedUser(30), nullptr);

  // Ids are unique through AddRelatedUser but the host may renumber a
  // record: the first one in order wins.
  second->SetUserID(10);
  // Both records now carry id 10, so the look-up goes by the ids the records hold now, in list
  // order. The add finds the first one too and creates no third.
  EXPECT_EQ(message.FindRelatedUser(10), first);
  EXPECT_EQ(message.AddRelatedUser(10), first);
}

TEST(TgroupMsg, AccountLookUpIsExactAndFirstMatchWins) {
  qz::CMessageTgroupItem message;
  message.AddRelatedUser(1)->SetUserAccount("alice");
  message.AddRelatedUser(2)->SetUserAccount("alice");
  message.AddRelatedUser(3)->SetUserAccount("alicia");
  // Ids 1 and 2 share the account "alice"; the earlier record, id 1, is returned.
  EXPECT_EQ(message.FindRelatedUserByAccount("alice")->GetUserID(), 1u);
  EXPECT_EQ(message.FindRelatedUserByAccount("alicia")->GetUserID(), 3u);
  // A prefix and a text with a trailing space both miss, so the whole account must be equal. A
  // null account finds nobody.
  EXPECT_EQ(message.FindRelatedUserByAccount("ali"), nullptr);
  EXPECT_EQ(message.FindRelatedUserByAccount("alice "), nullptr);
  EXPECT_EQ(message.FindRelatedUserByAccount(nullptr), nullptr);
}

TEST(TgroupMsg, RelatedItemsKeepDuplicatesAndClearAlone) {
  qz::CMessageTgroupItem message;
  message.AddRelatedUser(1);
  message.AddRelatedItem(5, "five");
  message.AddRelatedItem(5, "five");
  // A null text is stored as "", so the item still counts and its text reads as a real string.
  // Null from GetRelatedItemText therefore marks a position past the end, where the id reads as 0.
  message.AddRelatedItem(6, nullptr);
  ASSERT_EQ(message.GetRelatedItemCount(), 3u);
  EXPECT_EQ(message.GetRelatedItemID(1), 5u);
  EXPECT_STREQ(message.GetRelatedItemText(1), "five");
  EXPECT_EQ(message.GetRelatedItemID(2), 6u);
  ASSERT_NE(message.GetRelatedItemText(2), nullptr);
  EXPECT_STREQ(message.GetRelatedItemText(2), "");
  EXPECT_EQ(message.GetRelatedItemID(3), 0u);
  EXPECT_EQ(message.GetRelatedItemText(3), nullptr);

  // Clearing empties the items only: the related user added at the start stays, and the next item
  // added takes position 0 again.
  message.ClearRelatedItems();
  EXPECT_EQ(message.GetRelatedItemCount(), 0u);
  EXPECT_EQ(message.GetRelatedItemText(0), nullptr);
  EXPECT_EQ(message.GetRelatedUserCount(), 1u);
  message.AddRelatedItem(7, "again");
  EXPECT_EQ(message.GetRelatedItemID(0), 7u);
}

TEST(TgroupMsg, DestroyingFreesRelatedUsersAndItems) {
  qz::CRecordPool<qz::CMessageTgroupItem> pool;
  qz::CMessageTgroupItem* message = pool.New().release();
  // The message owns its users and each user owns its account text, so the delete has to free
  // through both levels. The item text and the extension text cover the other two stores.
  message->AddRelatedUser(1)->SetUserAccount("an account long enough to be on the heap");
  message->AddRelatedItem(2, "an item text long enough to be on the heap");
  message->SetExString(3, "extension");
  delete message;
}

}  // namespace
