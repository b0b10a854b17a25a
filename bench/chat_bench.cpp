// Chat histories: heap bytes per stored message, and the operations a host
// calls on every message it receives or pages, against the same workload
// run on an in-memory SQLite table with the indexes the workload needs.
// Every phase runs at two history lengths, 100 000 and 1 000 000 messages
// (the benchmark argument); each store is filled once per length.
//
// The data center is driven through IDataCenter exactly as a host drives
// it; only its creation skips the dynamic loading. Heap use is counted by
// replacing the global operator new and delete in this program.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <vector>

#include "DataCenter.h"
#include "bench/new_data_center.h"

// ---- Heap accounting: each block carries its requested size in front.

namespace {

constexpr std::size_t kHeader = 16;  // keeps the returned block 16-byte aligned
std::atomic<std::size_t> g_live_bytes{0};
std::atomic<std::size_t> g_live_chunks{0};  // what glibc malloc spends: header and rounding
std::atomic<std::size_t> g_allocations{0};

// A glibc chunk: the request plus its 8-byte size word, rounded to 16, at least 32.
std::size_t ChunkOf(std::size_t n) {
  const std::size_t chunk = (n + 8 + 15) & ~std::size_t{15};
  return chunk < 32 ? 32 : chunk;
}

void* Allocate(std::size_t n) noexcept {
  unsigned char* raw = static_cast<unsigned char*>(std::malloc(n + kHeader));
  if (raw == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(raw) = n;
  g_live_bytes += n;
  g_live_chunks += ChunkOf(n);
  ++g_allocations;
  return raw + kHeader;
}

void Free(void* p) noexcept {
  if (p == nullptr) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
  const std::size_t n = *reinterpret_cast<std::size_t*>(raw);
  g_live_bytes -= n;
  g_live_chunks -= ChunkOf(n);
  std::free(raw);
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace {

constexpr uint32_t kSmall = 100000;
constexpr uint32_t kLarge = 1000000;
constexpr uint32_t kPage = 50;
constexpr uint32_t kPeer = 10;       // server messages, sequences 1..length
constexpr uint32_t kLocalPeer = 11;  // messages created here, bound to sequences later
constexpr uint32_t kTgroup = 20;
constexpr uint16_t kSkippedKind = 120;

constexpr uint64_t Key(uint32_t sequence, uint32_t local = 0) {
  return (static_cast<uint64_t>(sequence) << 32) | local;
}
// Every seventh message is of a kind the one-to-one query skips.
uint16_t KindOf(uint32_t sequence) { return sequence % 7 == 0 ? kSkippedKind : 0; }
// The text of a typical short chat line: twelve characters.
constexpr const char* kChatLine = "see you at 8";

using bench::NewDataCenter;

uint32_t Size(const benchmark::State& state) { return static_cast<uint32_t>(state.range(0)); }

void FillServerMessages(IDataCenter* dc, uint32_t messages) {
  for (uint32_t s = 1; s <= messages; ++s) {
    ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
    message->SetMessageTime(s);
    message->SetContentKind(KindOf(s));
  }
}

// Random operands drawn once per length, the same for both stores. More
// of them than a last-level cache holds look-ups for, so that a look-up
// at a million is not served by the lines the previous round left.
struct Operands {
  std::vector<uint32_t> sequences;  // 1..messages
  std::vector<uint32_t> page_starts;  // leave room for a full page either way
  explicit Operands(uint32_t messages) {
    std::mt19937 random(2024);
    for (int i = 0; i < 1 << 20; ++i) {
      sequences.push_back(1 + random() % messages);
      page_starts.push_back(kPage * 2 + random() % (messages - kPage * 4));
    }
  }
  uint32_t Sequence(std::size_t i) const { return sequences[i & (sequences.size() - 1)]; }
  uint32_t PageStart(std::size_t i) const { return page_starts[i & (page_starts.size() - 1)]; }
};
const Operands& Ops(uint32_t messages) {
  static std::map<uint32_t, Operands*> by_size;
  Operands*& operands = by_size[messages];
  if (operands == nullptr) operands = new Operands(messages);
  return *operands;
}

// One data center per length for the read benchmarks: kPeer with `messages`
// server messages, kLocalPeer with as many local ones (local indexes
// 1..messages, every other one bound to sequence messages + index).
IDataCenter* World(uint32_t messages) {
  static std::map<uint32_t, IDataCenter*> by_size;
  IDataCenter*& dc = by_size[messages];
  if (dc == nullptr) {
    dc = NewDataCenter();
    FillServerMessages(dc, messages);
    for (uint32_t i = 1; i <= messages; ++i) dc->CreateSingleMsg(kLocalPeer);
    for (uint32_t i = 1; i <= messages; i += 2) dc->BindSingleMsgSeq(kLocalPeer, i, messages + i);
    for (uint32_t s = 1; s <= messages; s += 2) dc->CheckSingleMsgSeq(kPeer, s);
  }
  return dc;
}

// ---- SQLite: the same histories as tables, with the indexes the workload needs.

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    std::abort();
  }
  return statement;
}

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    std::abort();
  }
}

struct Sql {
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* page_older = nullptr;
  sqlite3_stmt* page_newer = nullptr;
  sqlite3_stmt* find_local = nullptr;
  sqlite3_stmt* bind = nullptr;
  sqlite3_stmt* key_of_seq = nullptr;
  sqlite3_stmt* seq_of_key = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* check = nullptr;
  sqlite3_stmt* trim = nullptr;
  sqlite3_stmt* find = nullptr;
  sqlite3_stmt* insert_text = nullptr;

  Sql() {
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) std::abort();
    Exec(db,
         "CREATE TABLE msg(peer INTEGER, key INTEGER, kind INTEGER, time INTEGER, value INTEGER, text TEXT,"
         " PRIMARY KEY(peer, key)) WITHOUT ROWID;"
         "CREATE INDEX msg_local ON msg(peer, (key & 4294967295), key);"
         "CREATE TABLE bound(peer INTEGER, key INTEGER, seq INTEGER, PRIMARY KEY(peer, key)) WITHOUT ROWID;"
         "CREATE INDEX bound_seq ON bound(peer, seq, key);"
         "CREATE TABLE seen(peer INTEGER, seq INTEGER, PRIMARY KEY(peer, seq)) WITHOUT ROWID;");
    insert = Prepare(db, "INSERT OR IGNORE INTO msg(peer, key, kind, time) VALUES(?1, ?2, ?3, ?4)");
    // From a stored start key: up to 50 eligible older ones, or the eligible
    // ones among the 50 newer ones (kinds filtered by the caller).
    page_older = Prepare(db, "SELECT key FROM msg WHERE peer = ?1 AND key < ?2 AND kind <> 120 ORDER BY key DESC LIMIT 50");
    page_newer = Prepare(db, "SELECT key, kind FROM msg WHERE peer = ?1 AND key > ?2 ORDER BY key LIMIT 50");
    find_local = Prepare(db, "SELECT key FROM msg WHERE peer = ?1 AND (key & 4294967295) = ?2 ORDER BY key LIMIT 1");
    bind = Prepare(db, "INSERT OR IGNORE INTO bound(peer, key, seq) VALUES(?1, ?2, ?3)");
    key_of_seq = Prepare(db, "SELECT key FROM bound WHERE peer = ?1 AND seq = ?2 ORDER BY key LIMIT 1");
    seq_of_key = Prepare(db, "SELECT seq FROM bound WHERE peer = ?1 AND key = ?2");
    exists = Prepare(db, "SELECT 1 FROM msg WHERE peer = ?1 AND key BETWEEN ?2 AND ?3 AND time = ?4 LIMIT 1");
    check = Prepare(db, "INSERT OR IGNORE INTO seen(peer, seq) VALUES(?1, ?2)");
    trim = Prepare(db, "DELETE FROM msg WHERE peer = ?1 AND key IN (SELECT key FROM msg WHERE peer = ?1 ORDER BY key LIMIT 500)");
    find = Prepare(db, "SELECT kind, time, value FROM msg WHERE peer = ?1 AND key = ?2");
    insert_text = Prepare(db, "INSERT OR IGNORE INTO msg(peer, key, kind, time, text) VALUES(?1, ?2, ?3, ?4, ?5)");
  }
  ~Sql() {
    for (sqlite3_stmt* s : {insert, page_older, page_newer, find_local, bind, key_of_seq, seq_of_key, exists, check, trim, find, insert_text})
      sqlite3_finalize(s);
    sqlite3_close(db);
  }

  void Insert(uint32_t peer, uint64_t key, uint16_t kind, uint64_t time) {
    sqlite3_bind_int64(insert, 1, peer);
    sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(key));
    sqlite3_bind_int(insert, 3, kind);
    sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(time));
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  // The same rows as InsertServerMessages above, in one transaction.
  void InsertServerMessages(uint32_t messages) {
    Exec(db, "BEGIN");
    for (uint32_t s = 1; s <= messages; ++s) {
      sqlite3_bind_int64(insert_text, 1, kPeer);
      sqlite3_bind_int64(insert_text, 2, static_cast<sqlite3_int64>(Key(s)));
      sqlite3_bind_int(insert_text, 3, KindOf(s));
      sqlite3_bind_int64(insert_text, 4, s);
      sqlite3_bind_text(insert_text, 5, kChatLine, -1, SQLITE_STATIC);
      sqlite3_step(insert_text);
      sqlite3_reset(insert_text);
    }
    Exec(db, "COMMIT");
  }
  // Steps a statement to the end, returning the number of rows; calls `row` on each.
  template <typename Row>
  static uint32_t Rows(sqlite3_stmt* statement, Row row) {
    uint32_t rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      row(statement);
      ++rows;
    }
    sqlite3_reset(statement);
    return rows;
  }
  void FillServerMessages(uint32_t messages) {
    Exec(db, "BEGIN");
    for (uint32_t s = 1; s <= messages; ++s) Insert(kPeer, Key(s), KindOf(s), s);
    Exec(db, "COMMIT");
  }
  // The local index of the lowest key with it, or -1.
  int64_t FindLocal(uint32_t peer, uint32_t index) {
    sqlite3_bind_int64(find_local, 1, peer);
    sqlite3_bind_int64(find_local, 2, index);
    int64_t key = -1;
    Rows(find_local, [&](sqlite3_stmt* s) { key = sqlite3_column_int64(s, 0); });
    return key;
  }
  void Bind(uint32_t peer, int64_t key, uint32_t sequence) {
    sqlite3_bind_int64(bind, 1, peer);
    sqlite3_bind_int64(bind, 2, key);
    sqlite3_bind_int64(bind, 3, sequence);
    sqlite3_step(bind);
    sqlite3_reset(bind);
  }
};

Sql& SqlWorld(uint32_t messages) {
  static std::map<uint32_t, Sql*> by_size;
  Sql*& sql = by_size[messages];
  if (sql == nullptr) {
    sql = new Sql;
    sql->FillServerMessages(messages);
    Exec(sql->db, "BEGIN");
    for (uint32_t i = 1; i <= messages; ++i) sql->Insert(kLocalPeer, Key(0, i), 0, 0);
    for (uint32_t i = 1; i <= messages; i += 2) sql->Bind(kLocalPeer, static_cast<int64_t>(Key(0, i)), messages + i);
    for (uint32_t s = 1; s <= messages; s += 2) {
      sqlite3_bind_int64(sql->check, 1, kPeer);
      sqlite3_bind_int64(sql->check, 2, s);
      sqlite3_step(sql->check);
      sqlite3_reset(sql->check);
    }
    Exec(sql->db, "COMMIT");
  }
  return *sql;
}

// Both lengths, the shorter first.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(kSmall)->Arg(kLarge); }

// ---- Filling.

// The host's insert of a received message: add it, then set its text, its
// time and its content kind.
void InsertServerMessages(IDataCenter* dc, uint32_t messages) {
  for (uint32_t s = 1; s <= messages; ++s) {
    ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
    message->SetMsgText(kChatLine);
    message->SetMessageTime(s);
    message->SetContentKind(KindOf(s));
  }
}

void BM_Insert_DataCenter(benchmark::State& state) {
  for (auto _ : state) {
    IDataCenter* dc = NewDataCenter();
    InsertServerMessages(dc, Size(state));
    state.PauseTiming();
    dc->Release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Size(state));
}
BENCHMARK(BM_Insert_DataCenter)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Insert_Sqlite(benchmark::State& state) {
  for (auto _ : state) {
    Sql* sql = new Sql;
    sql->InsertServerMessages(Size(state));
    state.PauseTiming();
    delete sql;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Size(state));
}
BENCHMARK(BM_Insert_Sqlite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Fill_DataCenter(benchmark::State& state) {
  for (auto _ : state) {
    IDataCenter* dc = NewDataCenter();
    FillServerMessages(dc, Size(state));
    state.PauseTiming();
    dc->Release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Size(state));
}
BENCHMARK(BM_Fill_DataCenter)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Fill_Sqlite(benchmark::State& state) {
  for (auto _ : state) {
    Sql* sql = new Sql;
    sql->FillServerMessages(Size(state));
    state.PauseTiming();
    delete sql;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Size(state));
}
BENCHMARK(BM_Fill_Sqlite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Looking a message up by key.

void BM_LookUp_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    ISingleMsg* message = dc->GetSingleMsg(kPeer, Key(ops.Sequence(i++)));
    benchmark::DoNotOptimize(message->GetContentKind() + message->GetMessageTime() + message->GetMessageValue());
  }
}
BENCHMARK(BM_LookUp_DataCenter)->Apply(Sizes);

void BM_LookUp_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.find, 1, kPeer);
    sqlite3_bind_int64(sql.find, 2, static_cast<sqlite3_int64>(Key(ops.Sequence(i++))));
    int64_t fields = 0;
    Sql::Rows(sql.find, [&](sqlite3_stmt* s) {
      fields = sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 1) + sqlite3_column_int64(s, 2);
    });
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_LookUp_Sqlite)->Apply(Sizes);

// ---- Paging 50 at a time from a stored key, both directions.

void BM_PageOlder50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  ISingleMsg* page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, Key(ops.PageStart(i++)), kPage, true));
  }
}
BENCHMARK(BM_PageOlder50_DataCenter)->Apply(Sizes);

void BM_PageOlder50_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  int64_t page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.page_older, 1, kPeer);
    sqlite3_bind_int64(sql.page_older, 2, static_cast<sqlite3_int64>(Key(ops.PageStart(i++))));
    uint32_t n = 0;
    benchmark::DoNotOptimize(Sql::Rows(sql.page_older, [&](sqlite3_stmt* s) { page[n++] = sqlite3_column_int64(s, 0); }));
  }
}
BENCHMARK(BM_PageOlder50_Sqlite)->Apply(Sizes);

void BM_PageNewer50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  ISingleMsg* page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, Key(ops.PageStart(i++)), kPage, false));
  }
}
BENCHMARK(BM_PageNewer50_DataCenter)->Apply(Sizes);

void BM_PageNewer50_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  int64_t page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.page_newer, 1, kPeer);
    sqlite3_bind_int64(sql.page_newer, 2, static_cast<sqlite3_int64>(Key(ops.PageStart(i++))));
    uint32_t n = 0;
    Sql::Rows(sql.page_newer, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 1) != kSkippedKind) page[n++] = sqlite3_column_int64(s, 0);
    });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PageNewer50_Sqlite)->Apply(Sizes);

// The newest page, as a conversation window opens.
void BM_PageNewest50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  ISingleMsg* page[kPage];
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, 0, kPage, true));
}
BENCHMARK(BM_PageNewest50_DataCenter)->Apply(Sizes);

// ---- Binding local messages to server sequences and looking them up.

void BM_Bind_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t index = ops.Sequence(i++);
    benchmark::DoNotOptimize(dc->BindSingleMsgSeq(kLocalPeer, index, Size(state) + index));
  }
}
BENCHMARK(BM_Bind_DataCenter)->Apply(Sizes);

void BM_Bind_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t index = ops.Sequence(i++);
    const int64_t key = sql.FindLocal(kLocalPeer, index);
    if (key >= 0) sql.Bind(kLocalPeer, key, Size(state) + index);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_Bind_Sqlite)->Apply(Sizes);

// A message sent from here into the long history: created under the next
// local index, then bound to the sequence the server gives it. Each run
// adds its messages to the history, so the count of runs is fixed.
constexpr int kSends = 100000;

void BM_SendAndBind_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  static std::map<uint32_t, uint32_t> sent;  // by length: sequences given so far
  uint32_t& sequence = sent[Size(state)];
  for (auto _ : state) {
    ISingleMsg* message = dc->CreateSingleMsg(kPeer);
    const uint32_t index = static_cast<uint32_t>(message->GetMsgKey());
    benchmark::DoNotOptimize(dc->BindSingleMsgSeq(kPeer, index, Size(state) + ++sequence));
  }
}
BENCHMARK(BM_SendAndBind_DataCenter)->Apply(Sizes)->Iterations(kSends);

void BM_SendAndBind_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  static std::map<uint32_t, uint32_t> sent;  // by length: local indexes given so far
  uint32_t& index = sent[Size(state)];
  for (auto _ : state) {
    ++index;
    sql.Insert(kPeer, Key(Size(state), index), 0, index);
    const int64_t key = sql.FindLocal(kPeer, index);
    sql.Bind(kPeer, key, Size(state) + index);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_SendAndBind_Sqlite)->Apply(Sizes)->Iterations(kSends);

void BM_KeyOfSequence_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgKey(kLocalPeer, Size(state) + ops.Sequence(i++)));
}
BENCHMARK(BM_KeyOfSequence_DataCenter)->Apply(Sizes);

void BM_KeyOfSequence_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = Size(state) + ops.Sequence(i++);
    sqlite3_bind_int64(sql.key_of_seq, 1, kLocalPeer);
    sqlite3_bind_int64(sql.key_of_seq, 2, sequence);
    int64_t key = Key(sequence);
    Sql::Rows(sql.key_of_seq, [&](sqlite3_stmt* s) { key = sqlite3_column_int64(s, 0); });
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_KeyOfSequence_Sqlite)->Apply(Sizes);

void BM_SequenceOfKey_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgSeq(kLocalPeer, Key(0, ops.Sequence(i++))));
}
BENCHMARK(BM_SequenceOfKey_DataCenter)->Apply(Sizes);

void BM_SequenceOfKey_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint64_t key = Key(0, ops.Sequence(i++));
    sqlite3_bind_int64(sql.seq_of_key, 1, kLocalPeer);
    sqlite3_bind_int64(sql.seq_of_key, 2, static_cast<sqlite3_int64>(key));
    uint32_t sequence = static_cast<uint32_t>(key >> 32);
    Sql::Rows(sql.seq_of_key, [&](sqlite3_stmt* s) { sequence = static_cast<uint32_t>(sqlite3_column_int64(s, 0)); });
    benchmark::DoNotOptimize(sequence);
  }
}
BENCHMARK(BM_SequenceOfKey_Sqlite)->Apply(Sizes);

// ---- Existence by sequence and time, and checked sequences.

void BM_Exists_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = ops.Sequence(i++);
    benchmark::DoNotOptimize(dc->IsExistSingleMsg(kPeer, sequence, sequence));
  }
}
BENCHMARK(BM_Exists_DataCenter)->Apply(Sizes);

void BM_Exists_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = ops.Sequence(i++);
    sqlite3_bind_int64(sql.exists, 1, kPeer);
    sqlite3_bind_int64(sql.exists, 2, static_cast<sqlite3_int64>(Key(sequence)));
    sqlite3_bind_int64(sql.exists, 3, static_cast<sqlite3_int64>(Key(sequence, 0xFFFFFFFFu)));
    sqlite3_bind_int64(sql.exists, 4, sequence);
    benchmark::DoNotOptimize(Sql::Rows(sql.exists, [](sqlite3_stmt*) {}));
  }
}
BENCHMARK(BM_Exists_Sqlite)->Apply(Sizes);

void BM_CheckSequence_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->CheckSingleMsgSeq(kPeer, ops.Sequence(i++)));
}
BENCHMARK(BM_CheckSequence_DataCenter)->Apply(Sizes);

void BM_CheckSequence_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld(Size(state));
  const Operands& ops = Ops(Size(state));
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.check, 1, kPeer);
    sqlite3_bind_int64(sql.check, 2, ops.Sequence(i++));
    sqlite3_step(sql.check);
    benchmark::DoNotOptimize(sqlite3_changes(sql.db) == 0);
    sqlite3_reset(sql.check);
  }
}
BENCHMARK(BM_CheckSequence_Sqlite)->Apply(Sizes);

// ---- A group history through many trim cycles: one add per iteration,
// the cut of the 500 oldest at every 500th add included.

void BM_GroupAddWithTrim_DataCenter(benchmark::State& state) {
  IDataCenter* dc = NewDataCenter();
  uint32_t sequence = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->AddTgroupMsg(kTgroup, Key(++sequence)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  dc->Release();
}
BENCHMARK(BM_GroupAddWithTrim_DataCenter);

void BM_GroupAddWithTrim_Sqlite(benchmark::State& state) {
  Sql sql;
  uint32_t sequence = 0;
  uint32_t count = 0;  // kept by the caller: COUNT(*) would scan the table
  for (auto _ : state) {
    if (count >= 1000) {
      sqlite3_bind_int64(sql.trim, 1, kTgroup);
      sqlite3_step(sql.trim);
      sqlite3_reset(sql.trim);
      count -= 500;
    }
    sql.Insert(kTgroup, Key(++sequence), 0, 0);
    ++count;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_GroupAddWithTrim_Sqlite);

// ---- Heap bytes per stored message.

struct Footprint {
  double bytes;   // requested from operator new
  double chunks;  // what glibc malloc spends on those requests
};

template <typename Fill>
Footprint Measure(uint32_t messages, Fill fill) {
  IDataCenter* dc = NewDataCenter();
  const std::size_t bytes = g_live_bytes;
  const std::size_t chunks = g_live_chunks;
  fill(dc);
  Footprint result{static_cast<double>(g_live_bytes - bytes) / messages,
                   static_cast<double>(g_live_chunks - chunks) / messages};
  dc->Release();
  return result;
}

void ReportFootprints(uint32_t messages) {
  const Footprint single = Measure(messages, [messages](IDataCenter* dc) { FillServerMessages(dc, messages); });
  const Footprint local = Measure(messages, [messages](IDataCenter* dc) {
    for (uint32_t i = 0; i < messages; ++i) dc->CreateSingleMsg(kLocalPeer);
  });
  const Footprint line = Measure(messages, [messages](IDataCenter* dc) { InsertServerMessages(dc, messages); });
  const Footprint texted = Measure(messages, [messages](IDataCenter* dc) {
    for (uint32_t s = 1; s <= messages; ++s) {
      ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
      message->SetMessageTime(s);
      message->SetMsgText("a short chat line of forty characters..");
    }
  });
  // A group history keeps at most 1000 messages: histories of 1000.
  const Footprint group = Measure(messages, [messages](IDataCenter* dc) {
    for (uint32_t t = 1; t <= messages / 1000; ++t)
      for (uint32_t s = 1; s <= 1000; ++s) dc->AddTgroupMsg(t, Key(s));
  });
  std::size_t sqlite_before = static_cast<std::size_t>(sqlite3_memory_used());
  Sql* sql = new Sql;
  sql->FillServerMessages(messages);
  const double sqlite_bytes = static_cast<double>(static_cast<std::size_t>(sqlite3_memory_used()) - sqlite_before) / messages;
  delete sql;
  sqlite_before = static_cast<std::size_t>(sqlite3_memory_used());
  sql = new Sql;
  sql->InsertServerMessages(messages);
  const double sqlite_line = static_cast<double>(static_cast<std::size_t>(sqlite3_memory_used()) - sqlite_before) / messages;
  delete sql;

  std::printf("Heap per stored message, %u messages (requested bytes / glibc chunk bytes):\n", messages);
  std::printf("  one-to-one, fresh server message      %6.1f / %6.1f\n", single.bytes, single.chunks);
  std::printf("  one-to-one, fresh local message       %6.1f / %6.1f\n", local.bytes, local.chunks);
  std::printf("  one-to-one, with a 12-character text  %6.1f / %6.1f\n", line.bytes, line.chunks);
  std::printf("  one-to-one, with a 40-character text  %6.1f / %6.1f\n", texted.bytes, texted.chunks);
  std::printf("  group, fresh (histories of 1000)      %6.1f / %6.1f\n", group.bytes, group.chunks);
  std::printf("  SQLite row (key, kind, time), memory  %6.1f\n", sqlite_bytes);
  std::printf("  SQLite row with a 12-character text   %6.1f\n\n", sqlite_line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFootprints(kSmall);
  ReportFootprints(kLarge);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
