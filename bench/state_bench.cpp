// A whole client state saved and restored, against the host's alternative:
// writing the same rows to a SQLite database file through prepared
// statements (reading them out of the data center through the interface),
// and reading them back from the file (in the page cache) to fill a fresh
// data center through the interface.
//
// The state is the size a busy client reaches: 1 000 000 one-to-one and
// group messages across 1 000 peers and 100 groups, 100 000 friends in 20
// groups, 10 000 colleagues, 1 000 group profiles, 1 000 recent contacts and
// one classroom with 10 000 users on its roster and hand-up and mic orders
// of 1 000. Each direction runs alternately with its SQLite counterpart,
// best of --rounds (default 3); pin the program to one core (taskset -c N)
// for figures worth comparing.
//
//   state_bench [--messages N] [--rounds R] [--db PATH] [--state-only] [--snapshot PATH]
// --state-only leaves SQLite out (for profiling the data center's side);
// --snapshot keeps the saved bytes in a file, to profile a restore alone.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DataCenter.h"
#include "bench/new_data_center.h"

namespace {

// The sizes shared by Fill, WriteSqlite and ReadSqlite; of these, the command line can change only
// messages. peers, groups and friendGroups are used as divisors, so they must not be zero while
// there are rows to spread over them.
struct Shape {
  uint32_t messages = 1000000;
  uint32_t peers = 1000;
  uint32_t groups = 100;
  uint32_t friends = 100000;
  uint32_t friendGroups = 20;
  uint32_t colleagues = 10000;
  uint32_t profiles = 1000;
  uint32_t recent = 1000;
  uint32_t roster = 10000;
  uint32_t orders = 1000;
  uint32_t tgroup = 7;  // the classroom's tgroup id
};

// A steady clock cannot be set back while a case runs. The value has no meaning by itself; only
// the difference of two calls does.
double Seconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Does not return, so callers carry on after it without an else branch. std::exit runs no
// destructors of local objects, so an open Db is left to the end of the process.
void Fail(const char* what) {
  std::fprintf(stderr, "state_bench: %s\n", what);
  std::exit(1);
}

// The buffer must hold 24 bytes. The longest prefix here, "colleague", takes 9, a 32-bit number at
// most 10 digits, and the terminator 1. The zero padding keeps texts of one prefix equally long
// below 10^8, as in "acc00000042".
void Text(char* buffer, const char* prefix, uint32_t n) { std::snprintf(buffer, 24, "%s%08u", prefix, n); }

// Group messages go to groups in runs below the trim threshold (1000).
uint32_t GroupMessages(const Shape& s) { return std::min<uint32_t>(s.messages / 10, s.groups * 990); }

// The client state, filled through the interface as a host fills it.
void Fill(IDataCenter* dc, const Shape& s) {
  // One buffer is overwritten for every row, so a setter that kept the pointer instead of the
  // characters would end up showing a later row's text.
  char text[24];
  // Group ids start at 1, matching the i % friendGroups + 1 below: with 20 groups, friend 19 goes
  // to group 20 and friend 20 to group 1 again.
  for (uint32_t g = 0; g < s.friendGroups; ++g) dc->AddFriendGroup(g + 1)->SetGroupName("group");
  for (uint32_t i = 0; i < s.friends; ++i) {
    IFriendUser* user = dc->AddFriend(i % s.friendGroups + 1, 100000 + i);
    Text(text, "acc", i);
    user->SetUserAccount(text);
    Text(text, "nick", i);
    user->SetUserNickname(text);
    user->SetUserStatus(static_cast<uint8_t>(i % 7));
  }
  // Colleague ids start at 500000, clear of the friends, whose ids run from 100000 to 199999 at
  // the default size.
  for (uint32_t i = 0; i < s.colleagues; ++i) {
    IQZUser* user = dc->AddQZUser(500000 + i);
    Text(text, "colleague", i);
    user->SetUserNickname(text);
  }
  // Profile ids start at 1000 like the tgroup ids of the group messages below, so by default the
  // 100 groups with messages are among the 1000 with a profile.
  for (uint32_t i = 0; i < s.profiles; ++i) dc->AddTgroupSimpleInfo(1000 + i)->SetTgroupValue1(i);
  // The recent contacts reuse the first friend ids, so each one is already a friend as long as
  // recent does not exceed friends.
  for (uint32_t i = 0; i < s.recent; ++i) dc->AddRecentUser(100000 + i, i);
  // With the defaults this is min(100000, 99000) = 99000 group messages, which leaves 901000
  // one-to-one messages.
  const uint32_t group = GroupMessages(s);
  const uint32_t single = s.messages - group;
  for (uint32_t i = 0; i < single; ++i) {
    // Messages go round the peers in turn, and the sequence rises by one per full turn: with 1000
    // peers, message 0 is peer 100000's sequence 1 and message 1000 is its sequence 2. Each pair
    // of peer and sequence therefore occurs once, and no peer's history is filled in one run.
    const uint32_t peer = 100000 + i % s.peers;
    const uint32_t sequence = i / s.peers + 1;
    ISingleMsg* msg = dc->AddSingleMsg(peer, dc->MakeSingleMsgKey(peer, sequence));
    Text(text, "hello", i);
    msg->SetMsgText(text);
    msg->SetMessageTime(1767225600u + i);
    msg->SetContentKind(static_cast<uint16_t>(i % 3));
  }
  for (uint32_t i = 0; i < group; ++i) {
    // The same round robin over the groups: with 100 groups, message 250 goes to tgroup 1050 with
    // sequence 3. At the default size each group ends with 990 messages.
    const uint32_t tgroup = 1000 + i % s.groups;
    const uint32_t sequence = i / s.groups + 1;
    ITgroupMsg* msg = dc->AddTgroupMsg(tgroup, dc->MakeTgroupMsgKey(tgroup, sequence));
    Text(text, "group", i);
    msg->SetMsgText(text);
    msg->SetMessageTime(1767225600u + i);
    msg->SetContentKind(1);
  }
  ITgroupChannel* channel = dc->AddTgroupChannel(s.tgroup);
  for (uint32_t i = 0; i < s.roster; ++i) {
    ITgroupUser* user = channel->AddChannelUser(100000 + i);
    Text(text, "student", i);
    user->SetUserNickname(text);
  }
  for (uint32_t i = 0; i < s.orders; ++i) {
    // The same leading ids go on both lists and into both orders. They belong to the roster only
    // while orders is no larger than roster.
    channel->GetHandupList()->AddHandupUser(100000 + i);
    channel->GetHandupList()->AddToHandupOrder(100000 + i);
    channel->GetMicList()->AddMicUser(100000 + i);
    channel->GetMicList()->AddMicOrder(100000 + i);
  }
}

// ---- SQLite: the host's own store of the same rows.

class Db {
 public:
  // Opens the file, or creates it if there is none. The object owns the connection for its
  // lifetime.
  explicit Db(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) Fail("cannot open the database");
  }
  // sqlite3_close refuses to close a connection that still has unfinalized statements, so users of
  // Db finalize each statement before the object goes out of scope.
  ~Db() { sqlite3_close(db_); }
  // sqlite3_exec runs every statement in the string, which lets the whole of kSchema go through in
  // one call.
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db_));
  }
  // The -1 makes SQLite read the text up to its terminator. The caller owns the returned statement
  // and has to pass it to sqlite3_finalize.
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db_));
    return statement;
  }

 private:
  sqlite3* db_ = nullptr;
};

// An INSERT yields no rows, so success is SQLITE_DONE and not SQLITE_ROW. The reset readies the
// statement for the next row but keeps its bindings, so each loop must bind every parameter again
// or the old value would be inserted.
void Step(sqlite3_stmt* insert) {
  if (sqlite3_step(insert) != SQLITE_DONE) Fail("insert");
  sqlite3_reset(insert);
}

// The pointer belongs to the statement and is valid only until its next step, reset or finalize,
// so callers hand it straight to a setter.
const char* ColumnText(sqlite3_stmt* row, int column) {
  return reinterpret_cast<const char*>(sqlite3_column_text(row, column));
}

// The drops let each round start from empty tables in a file left by the one before. With the
// journal and syncing off, SQLite is spared the cost of durability, which makes it a faster
// opponent. WITHOUT ROWID keeps the messages in the primary key's own tree, already in the order
// in which ReadSqlite asks for them. The place columns hold queue positions, which the ids alone
// could not give back.
const char kSchema[] =
    "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
    "DROP TABLE IF EXISTS friend_group; DROP TABLE IF EXISTS friend; DROP TABLE IF EXISTS colleague;"
    "DROP TABLE IF EXISTS profile; DROP TABLE IF EXISTS recent; DROP TABLE IF EXISTS single_msg;"
    "DROP TABLE IF EXISTS group_msg; DROP TABLE IF EXISTS roster; DROP TABLE IF EXISTS handup;"
    "DROP TABLE IF EXISTS mic;"
    "CREATE TABLE friend_group(id INTEGER PRIMARY KEY, name TEXT);"
    "CREATE TABLE friend(id INTEGER PRIMARY KEY, grp INTEGER, account TEXT, nickname TEXT, status INTEGER);"
    "CREATE TABLE colleague(id INTEGER PRIMARY KEY, nickname TEXT);"
    "CREATE TABLE profile(id INTEGER PRIMARY KEY, value1 INTEGER);"
    "CREATE TABLE recent(id INTEGER PRIMARY KEY, value INTEGER);"
    "CREATE TABLE single_msg(peer INTEGER, key INTEGER, text TEXT, time INTEGER, kind INTEGER, PRIMARY KEY(peer, key)) WITHOUT ROWID;"
    "CREATE TABLE group_msg(tgroup INTEGER, key INTEGER, text TEXT, time INTEGER, kind INTEGER, PRIMARY KEY(tgroup, key)) WITHOUT ROWID;"
    "CREATE TABLE roster(id INTEGER PRIMARY KEY, nickname TEXT);"
    "CREATE TABLE handup(place INTEGER PRIMARY KEY, id INTEGER);"
    "CREATE TABLE mic(place INTEGER PRIMARY KEY, id INTEGER);";

// Reads the state out of `dc` through the interface and writes it as rows.
void WriteSqlite(IDataCenter* dc, const Shape& s, const std::string& path) {
  Db db(path);
  // Has to come before BEGIN, because SQLite does not change the journal mode or the synchronous
  // setting inside a transaction.
  db.Exec(kSchema);
  // One transaction spans all the inserts; otherwise each would be committed by itself and the
  // commits would dominate the time.
  db.Exec("BEGIN");
  std::vector<IFriendGroup*> groups(s.friendGroups + 1);
  sqlite3_stmt* insert = db.Prepare("INSERT INTO friend_group VALUES(?,?)");
  const uint32_t groupCount = dc->GetAllFriendGroup(groups.data(), static_cast<uint32_t>(groups.size()));
  for (uint32_t i = 0; i < groupCount; ++i) {
    sqlite3_bind_int64(insert, 1, groups[i]->GetGroupID());
    // SQLITE_STATIC tells SQLite to use the string in place without copying it, so the text must
    // stay valid until Step has run. The same holds for the other text bindings below.
    sqlite3_bind_text(insert, 2, groups[i]->GetGroupName(), -1, SQLITE_STATIC);
    Step(insert);
  }
  sqlite3_finalize(insert);
  std::vector<IFriendUser*> friends(s.friends);
  const uint32_t friendCount = dc->GetAllFriend(friends.data(), s.friends, true);
  insert = db.Prepare("INSERT INTO friend VALUES(?,?,?,?,?)");
  for (uint32_t i = 0; i < friendCount; ++i) {
    IFriendUser* user = friends[i];
    sqlite3_bind_int64(insert, 1, user->GetUserID());
    sqlite3_bind_int64(insert, 2, user->GetGroupID());
    sqlite3_bind_text(insert, 3, user->GetUserAccount(), -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, user->GetUserNickname(), -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 5, user->GetUserStatus());
    Step(insert);
  }
  sqlite3_finalize(insert);
  std::vector<IQZUser*> colleagues(s.colleagues);
  const uint32_t colleagueCount = dc->GetAllQZUser(colleagues.data(), s.colleagues);
  insert = db.Prepare("INSERT INTO colleague VALUES(?,?)");
  for (uint32_t i = 0; i < colleagueCount; ++i) {
    sqlite3_bind_int64(insert, 1, colleagues[i]->GetUserID());
    sqlite3_bind_text(insert, 2, colleagues[i]->GetUserNickname(), -1, SQLITE_STATIC);
    Step(insert);
  }
  sqlite3_finalize(insert);
  std::vector<ITgroupSimpleInfo*> profiles(s.profiles);
  const uint32_t profileCount = dc->GetAllTgroupSimpleInfo(profiles.data(), s.profiles);
  insert = db.Prepare("INSERT INTO profile VALUES(?,?)");
  for (uint32_t i = 0; i < profileCount; ++i) {
    sqlite3_bind_int64(insert, 1, profiles[i]->GetTgroupID());
    sqlite3_bind_int64(insert, 2, profiles[i]->GetTgroupValue1());
    Step(insert);
  }
  sqlite3_finalize(insert);
  std::vector<IRecentAccess*> recent(s.recent);
  const uint32_t recentCount = dc->GetAllRecentUser(recent.data(), s.recent);
  insert = db.Prepare("INSERT INTO recent VALUES(?,?)");
  for (uint32_t i = 0; i < recentCount; ++i) {
    sqlite3_bind_int64(insert, 1, recent[i]->GetRecentID());
    sqlite3_bind_int64(insert, 2, recent[i]->GetAccessValue());
    Step(insert);
  }
  sqlite3_finalize(insert);
  // Each history paged from its oldest message, 200 at a time.
  std::vector<ISingleMsg*> page(200);
  insert = db.Prepare("INSERT INTO single_msg VALUES(?,?,?,?,?)");
  for (uint32_t p = 0; p < s.peers; ++p) {
    const uint32_t peer = 100000 + p;
    uint64_t from = 0;
    for (;;) {
      // The key of the last message is the cursor for the next page, and 0 starts at the
      // beginning. The cursor must be exclusive: a message returned twice would break the table's
      // primary key and stop the run in Step. A peer with 901 messages takes four full pages and
      // one of 101.
      const uint32_t n = dc->GetSingleMsgList(peer, page.data(), from, 200, false);
      for (uint32_t i = 0; i < n; ++i) {
        sqlite3_bind_int64(insert, 1, peer);
        // SQLite integers are signed, so the key is cast here and cast back in ReadSqlite, which
        // restores the same bits. A key with its top bit set would sort as a negative number in
        // the database.
        sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(page[i]->GetMsgKey()));
        sqlite3_bind_text(insert, 3, page[i]->GetMsgText(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(page[i]->GetMessageTime()));
        sqlite3_bind_int(insert, 5, page[i]->GetContentKind());
        Step(insert);
      }
      // A short page is the last one. Testing this before page[n - 1] also covers n == 0, which
      // occurs for an empty history or one that is an exact multiple of 200.
      if (n < 200) break;
      from = page[n - 1]->GetMsgKey();
    }
  }
  sqlite3_finalize(insert);
  std::vector<ITgroupMsg*> groupPage(200);
  insert = db.Prepare("INSERT INTO group_msg VALUES(?,?,?,?,?)");
  for (uint32_t g = 0; g < s.groups; ++g) {
    const uint32_t tgroup = 1000 + g;
    uint64_t from = 0;
    for (;;) {
      // Paged with a key cursor like the single messages: 990 messages make four full pages and
      // one of 190.
      const uint32_t n = dc->GetTgroupMsgList(tgroup, groupPage.data(), from, 200, false, false);
      for (uint32_t i = 0; i < n; ++i) {
        sqlite3_bind_int64(insert, 1, tgroup);
        sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(groupPage[i]->GetMsgKey()));
        sqlite3_bind_text(insert, 3, groupPage[i]->GetMsgText(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(groupPage[i]->GetMessageTime()));
        sqlite3_bind_int(insert, 5, groupPage[i]->GetContentKind());
        Step(insert);
      }
      if (n < 200) break;
      from = groupPage[n - 1]->GetMsgKey();
    }
  }
  sqlite3_finalize(insert);
  // The result is used without a null check, so `dc` must have been filled with the same Shape,
  // which adds this classroom.
  ITgroupChannel* channel = dc->GetTgroupChannel(s.tgroup);
  std::vector<ITgroupUser*> roster(s.roster);
  const uint32_t rosterCount = channel->GetAllChannelUsers(roster.data(), s.roster);
  insert = db.Prepare("INSERT INTO roster VALUES(?,?)");
  for (uint32_t i = 0; i < rosterCount; ++i) {
    sqlite3_bind_int64(insert, 1, roster[i]->GetUserID());
    sqlite3_bind_text(insert, 2, roster[i]->GetUserNickname(), -1, SQLITE_STATIC);
    Step(insert);
  }
  sqlite3_finalize(insert);
  std::vector<uint32_t> order(s.orders);
  const uint32_t handups = channel->GetHandupList()->GetHandupOrder(order.data(), s.orders);
  insert = db.Prepare("INSERT INTO handup VALUES(?,?)");
  for (uint32_t i = 0; i < handups; ++i) {
    // The index in the returned array is stored as the place, so that ReadSqlite can queue the
    // users in the same order.
    sqlite3_bind_int64(insert, 1, i);
    sqlite3_bind_int64(insert, 2, order[i]);
    Step(insert);
  }
  sqlite3_finalize(insert);
  insert = db.Prepare("INSERT INTO mic VALUES(?,?)");
  // The mic order is fetched by position, one user at a time, where the hand-up order came as one
  // array of ids.
  const uint32_t mics = channel->GetMicList()->GetMicOrderCount();
  for (uint32_t i = 0; i < mics; ++i) {
    sqlite3_bind_int64(insert, 1, i);
    sqlite3_bind_int64(insert, 2, channel->GetMicList()->GetMicUserAt(i)->GetUserID());
    Step(insert);
  }
  sqlite3_finalize(insert);
  // All statements are finalized by now. The commit, and the close when db goes out of scope, both
  // fall within the time main measures.
  db.Exec("COMMIT");
}

// Reads the rows back and fills `dc` through the interface.
void ReadSqlite(IDataCenter* dc, const Shape& s, const std::string& path) {
  // Expects the tables that WriteSqlite left at this path; main runs the write earlier in the same
  // round.
  Db db(path);
  // Sections are read in the order Fill uses, so the groups exist before the friends that name
  // them.
  sqlite3_stmt* row = db.Prepare("SELECT id, name FROM friend_group ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW)
    dc->AddFriendGroup(static_cast<uint32_t>(sqlite3_column_int64(row, 0)))->SetGroupName(ColumnText(row, 1));
  sqlite3_finalize(row);
  row = db.Prepare("SELECT id, grp, account, nickname, status FROM friend ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW) {
    // AddFriend takes the group first and the user second, hence column 1 before column 0. Result
    // columns count from 0, while the bound parameters in WriteSqlite count from 1.
    IFriendUser* user = dc->AddFriend(static_cast<uint32_t>(sqlite3_column_int64(row, 1)),
                                      static_cast<uint32_t>(sqlite3_column_int64(row, 0)));
    user->SetUserAccount(ColumnText(row, 2));
    user->SetUserNickname(ColumnText(row, 3));
    user->SetUserStatus(static_cast<uint8_t>(sqlite3_column_int(row, 4)));
  }
  sqlite3_finalize(row);
  row = db.Prepare("SELECT id, nickname FROM colleague ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW)
    dc->AddQZUser(static_cast<uint32_t>(sqlite3_column_int64(row, 0)))->SetUserNickname(ColumnText(row, 1));
  sqlite3_finalize(row);
  row = db.Prepare("SELECT id, value1 FROM profile ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW)
    dc->AddTgroupSimpleInfo(static_cast<uint32_t>(sqlite3_column_int64(row, 0)))
        ->SetTgroupValue1(static_cast<uint32_t>(sqlite3_column_int64(row, 1)));
  sqlite3_finalize(row);
  row = db.Prepare("SELECT id, value FROM recent ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW)
    dc->AddRecentUser(static_cast<uint32_t>(sqlite3_column_int64(row, 0)), static_cast<uint32_t>(sqlite3_column_int64(row, 1)));
  sqlite3_finalize(row);
  // The keys are used as stored, with no call to MakeSingleMsgKey. This order is that of the
  // primary key, so SQLite needs no sort and each peer's messages arrive by rising key.
  row = db.Prepare("SELECT peer, key, text, time, kind FROM single_msg ORDER BY peer, key");
  while (sqlite3_step(row) == SQLITE_ROW) {
    ISingleMsg* msg = dc->AddSingleMsg(static_cast<uint32_t>(sqlite3_column_int64(row, 0)),
                                       static_cast<uint64_t>(sqlite3_column_int64(row, 1)));
    msg->SetMsgText(ColumnText(row, 2));
    msg->SetMessageTime(static_cast<uint64_t>(sqlite3_column_int64(row, 3)));
    msg->SetContentKind(static_cast<uint16_t>(sqlite3_column_int(row, 4)));
  }
  sqlite3_finalize(row);
  row = db.Prepare("SELECT tgroup, key, text, time, kind FROM group_msg ORDER BY tgroup, key");
  while (sqlite3_step(row) == SQLITE_ROW) {
    ITgroupMsg* msg = dc->AddTgroupMsg(static_cast<uint32_t>(sqlite3_column_int64(row, 0)),
                                       static_cast<uint64_t>(sqlite3_column_int64(row, 1)));
    msg->SetMsgText(ColumnText(row, 2));
    msg->SetMessageTime(static_cast<uint64_t>(sqlite3_column_int64(row, 3)));
    msg->SetContentKind(static_cast<uint16_t>(sqlite3_column_int(row, 4)));
  }
  sqlite3_finalize(row);
  // The classroom's id has no column in the database. It comes from the Shape, which is used for
  // nothing else in this function.
  ITgroupChannel* channel = dc->AddTgroupChannel(s.tgroup);
  row = db.Prepare("SELECT id, nickname FROM roster ORDER BY id");
  while (sqlite3_step(row) == SQLITE_ROW)
    channel->AddChannelUser(static_cast<uint32_t>(sqlite3_column_int64(row, 0)))->SetUserNickname(ColumnText(row, 1));
  sqlite3_finalize(row);
  // Ordered by place and not by id, so that the users join the queue in the order in which they
  // were saved.
  row = db.Prepare("SELECT id FROM handup ORDER BY place");
  while (sqlite3_step(row) == SQLITE_ROW) {
    const uint32_t id = static_cast<uint32_t>(sqlite3_column_int64(row, 0));
    channel->GetHandupList()->AddHandupUser(id);
    channel->GetHandupList()->AddToHandupOrder(id);
  }
  sqlite3_finalize(row);
  row = db.Prepare("SELECT id FROM mic ORDER BY place");
  while (sqlite3_step(row) == SQLITE_ROW) {
    const uint32_t id = static_cast<uint32_t>(sqlite3_column_int64(row, 0));
    channel->GetMicList()->AddMicUser(id);
    channel->GetMicList()->AddMicOrder(id);
  }
  sqlite3_finalize(row);
}

// ---- The data center's own.

HRESULT STDMETHODCALLTYPE Append(void* context, const void* bytes, uint32_t size) {
  // The context is the std::string that main passes to SaveState. Appending joins the pieces in
  // call order, however many calls the bytes arrive in.
  static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  return S_OK;
}

// Under COM rules a successful QueryInterface adds a reference, so the caller must Release the
// result as well as the data center. The cast from void* is right only for a pointer to that very
// interface, so getting `dc` itself back is treated as a failure.
IDataCenterState* StateOf(IDataCenter* dc) {
  void* state = nullptr;
  if (dc->QueryInterface(IID_IDataCenterState, &state) != S_OK || state == dc) Fail("no IDataCenterState");
  return static_cast<IDataCenterState*>(state);
}

// Seeks to the end and takes the position as the size. A file that cannot be opened gives -1.
long FileBytes(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return -1;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  Shape shape;
  int rounds = 3;
  std::string path = "build/bench/state_bench.sqlite";
  bool stateOnly = false;
  std::string snapshotPath;
  for (int i = 1; i < argc; ++i) {
    // Flags with a value are matched only if another argument follows, so a trailing --rounds ends
    // in the usage message instead of reading past argv. The ++i in each branch consumes the
    // value.
    const bool valued = i + 1 < argc;
    if (std::strcmp(argv[i], "--state-only") == 0) {
      stateOnly = true;
    } else if (valued && std::strcmp(argv[i], "--messages") == 0) {
      shape.messages = static_cast<uint32_t>(std::atol(argv[++i]));
    } else if (valued && std::strcmp(argv[i], "--rounds") == 0) {
      rounds = std::atoi(argv[++i]);
    } else if (valued && std::strcmp(argv[i], "--db") == 0) {
      path = argv[++i];
    } else if (valued && std::strcmp(argv[i], "--snapshot") == 0) {
      snapshotPath = argv[++i];
    } else {
      Fail("usage: state_bench [--messages N] [--rounds R] [--db PATH] [--state-only] [--snapshot PATH]");
    }
  }
  // The orders count twice, once for hand-ups and once for the mic. The defaults add up to 1124020
  // entities, the divisor for the time per entity.
  const uint32_t entities = shape.messages + shape.friends + shape.friendGroups + shape.colleagues + shape.profiles +
                            shape.recent + shape.roster + 2 * shape.orders;

  // Filled once, outside any timing; both savers then read this same data center in every round.
  IDataCenter* source = bench::NewDataCenter();
  Fill(source, shape);
  IDataCenterState* sourceState = StateOf(source);

  // Times are in seconds, and 1e9 is only a start value that the first measured round replaces.
  double bestSave = 1e9, bestRestore = 1e9, bestWrite = 1e9, bestRead = 1e9;
  std::string snapshot;
  for (int round = 0; round < rounds; ++round) {
    // Alternate the contenders, so that a noisy neighbour hurts both alike.
    double start = Seconds();
    // With --state-only the timer brackets nothing, so the SQLite times and the ratios in the
    // report carry no meaning.
    if (!stateOnly) WriteSqlite(source, shape, path);
    bestWrite = std::min(bestWrite, Seconds() - start);

    // Append adds to whatever the string holds, so it has to be emptied or this round's state
    // would follow the last one's.
    snapshot.clear();
    snapshot.reserve(snapshot.capacity());
    start = Seconds();
    if (sourceState->SaveState(Append, &snapshot) != S_OK) Fail("SaveState");
    bestSave = std::min(bestSave, Seconds() - start);

    // Each round fills a new data center, so no read meets records from an earlier one. Creating
    // and releasing it stay outside the timed span.
    IDataCenter* filled = bench::NewDataCenter();
    start = Seconds();
    if (!stateOnly) ReadSqlite(filled, shape, path);
    bestRead = std::min(bestRead, Seconds() - start);
    filled->Release();

    IDataCenter* restored = bench::NewDataCenter();
    // The interface is fetched before the clock starts, so only RestoreState itself is timed.
    IDataCenterState* restoredState = StateOf(restored);
    start = Seconds();
    if (restoredState->RestoreState(snapshot.data(), snapshot.size()) != S_OK) Fail("RestoreState");
    bestRestore = std::min(bestRestore, Seconds() - start);
    // Two references are given back: the one from StateOf and the one from creating the data
    // center.
    restoredState->Release();
    restored->Release();
  }

  if (!snapshotPath.empty()) {
    // Writes the last round's snapshot. The result of fclose is checked too, because buffered
    // bytes may reach the disk only then and a full disk would show up there.
    FILE* file = std::fopen(snapshotPath.c_str(), "wb");
    if (file == nullptr || std::fwrite(snapshot.data(), 1, snapshot.size(), file) != snapshot.size() || std::fclose(file) != 0)
      Fail("cannot write the snapshot file");
  }
  // Megabytes of 10^6 bytes. As an example, 50 MB saved in 0.1 s prints as 500 MB/s, and at the
  // default size as about 89 ns per entity.
  const double mb = static_cast<double>(snapshot.size()) / 1e6;
  std::printf("Client state: %u messages (%u peers, %u groups), %u friends, %u colleagues, %u profiles, %u recent,\n"
              "one classroom of %u with orders of %u: %u entities. Best of %d rounds.\n\n",
              shape.messages, shape.peers, shape.groups, shape.friends, shape.colleagues, shape.profiles, shape.recent,
              shape.roster, shape.orders, entities, rounds);
  std::printf("| direction | data center | SQLite file + interface | ratio | MB/s | ns per entity |\n");
  std::printf("|---|---|---|---|---|---|\n");
  // The ratio is SQLite's time over the data center's, so a figure above 1 means that the data
  // center was faster.
  std::printf("| save | %.1f ms | %.1f ms | %.1fx | %.0f | %.0f |\n", bestSave * 1e3, bestWrite * 1e3, bestWrite / bestSave,
              mb / bestSave, bestSave * 1e9 / entities);
  std::printf("| restore | %.1f ms | %.1f ms | %.1fx | %.0f | %.0f |\n", bestRestore * 1e3, bestRead * 1e3,
              bestRead / bestRestore, mb / bestRestore, bestRestore * 1e9 / entities);
  std::printf("\nSnapshot %.1f MB; SQLite file %.1f MB.\n", mb, static_cast<double>(FileBytes(path)) / 1e6);
  sourceState->Release();
  source->Release();
  return 0;
}
