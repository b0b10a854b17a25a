// Chat histories: heap bytes per stored message, and the operations a host
// calls on every message it receives or pages, against the same workload
// run on an in-memory SQLite table with the indexes the workload needs.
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
#include <new>
#include <random>
#include <vector>

#include "DataCenter.h"
#include "frame/class_factory.h"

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

constexpr uint32_t kMessages = 100000;
constexpr uint32_t kPage = 50;
constexpr uint32_t kPeer = 10;       // server messages, sequences 1..kMessages
constexpr uint32_t kLocalPeer = 11;  // messages created here, bound to sequences later
constexpr uint32_t kTgroup = 20;
constexpr uint16_t kSkippedKind = 120;

constexpr uint64_t Key(uint32_t sequence, uint32_t local = 0) {
  return (static_cast<uint64_t>(sequence) << 32) | local;
}
// Every seventh message is of a kind the one-to-one query skips.
uint16_t KindOf(uint32_t sequence) { return sequence % 7 == 0 ? kSkippedKind : 0; }

IDataCenter* NewDataCenter() {
  IClassFactory* factory = nullptr;
  IDataCenter* dc = nullptr;
  if (qz::GetClassObject(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) std::abort();
  if (factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)) != S_OK) std::abort();
  factory->Release();
  return dc;
}

void FillServerMessages(IDataCenter* dc) {
  for (uint32_t s = 1; s <= kMessages; ++s) {
    ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
    message->SetMessageTime(s);
    message->SetContentKind(KindOf(s));
  }
}

// Random operands drawn once, the same for both stores.
struct Operands {
  std::vector<uint32_t> sequences;  // 1..kMessages
  std::vector<uint32_t> page_starts;  // leave room for a full page either way
  Operands() {
    std::mt19937 random(2024);
    for (int i = 0; i < 1 << 16; ++i) {
      sequences.push_back(1 + random() % kMessages);
      page_starts.push_back(kPage * 2 + random() % (kMessages - kPage * 4));
    }
  }
  uint32_t Sequence(std::size_t i) const { return sequences[i & (sequences.size() - 1)]; }
  uint32_t PageStart(std::size_t i) const { return page_starts[i & (page_starts.size() - 1)]; }
};
const Operands& Ops() {
  static const Operands operands;
  return operands;
}

// One data center for the read benchmarks: kPeer with kMessages server
// messages, kLocalPeer with kMessages local ones (local indexes 1..kMessages).
IDataCenter* World() {
  static IDataCenter* dc = [] {
    IDataCenter* created = NewDataCenter();
    FillServerMessages(created);
    for (uint32_t i = 1; i <= kMessages; ++i) created->CreateSingleMsg(kLocalPeer);
    for (uint32_t i = 1; i <= kMessages; i += 2) created->BindSingleMsgSeq(kLocalPeer, i, kMessages + i);
    for (uint32_t s = 1; s <= kMessages; s += 2) created->CheckSingleMsgSeq(kPeer, s);
    return created;
  }();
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
  }
  ~Sql() {
    for (sqlite3_stmt* s : {insert, page_older, page_newer, find_local, bind, key_of_seq, seq_of_key, exists, check, trim})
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
  void FillServerMessages() {
    Exec(db, "BEGIN");
    for (uint32_t s = 1; s <= kMessages; ++s) Insert(kPeer, Key(s), KindOf(s), s);
    Exec(db, "COMMIT");
  }
};

Sql& SqlWorld() {
  static Sql* sql = [] {
    Sql* created = new Sql;
    created->FillServerMessages();
    Exec(created->db, "BEGIN");
    for (uint32_t i = 1; i <= kMessages; ++i) created->Insert(kLocalPeer, Key(0, i), 0, 0);
    for (uint32_t i = 1; i <= kMessages; i += 2) {
      sqlite3_bind_int64(created->bind, 1, kLocalPeer);
      sqlite3_bind_int64(created->bind, 2, static_cast<sqlite3_int64>(Key(0, i)));
      sqlite3_bind_int64(created->bind, 3, kMessages + i);
      sqlite3_step(created->bind);
      sqlite3_reset(created->bind);
    }
    for (uint32_t s = 1; s <= kMessages; s += 2) {
      sqlite3_bind_int64(created->check, 1, kPeer);
      sqlite3_bind_int64(created->check, 2, s);
      sqlite3_step(created->check);
      sqlite3_reset(created->check);
    }
    Exec(created->db, "COMMIT");
    return created;
  }();
  return *sql;
}

// ---- Filling.

void BM_Fill100k_DataCenter(benchmark::State& state) {
  for (auto _ : state) {
    IDataCenter* dc = NewDataCenter();
    FillServerMessages(dc);
    state.PauseTiming();
    dc->Release();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMessages);
}
BENCHMARK(BM_Fill100k_DataCenter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Fill100k_Sqlite(benchmark::State& state) {
  for (auto _ : state) {
    Sql* sql = new Sql;
    sql->FillServerMessages();
    state.PauseTiming();
    delete sql;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMessages);
}
BENCHMARK(BM_Fill100k_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Paging 50 at a time from a stored key, both directions.

void BM_PageOlder50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  ISingleMsg* page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, Key(Ops().PageStart(i++)), kPage, true));
  }
}
BENCHMARK(BM_PageOlder50_DataCenter);

void BM_PageOlder50_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  int64_t page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.page_older, 1, kPeer);
    sqlite3_bind_int64(sql.page_older, 2, static_cast<sqlite3_int64>(Key(Ops().PageStart(i++))));
    uint32_t n = 0;
    benchmark::DoNotOptimize(Sql::Rows(sql.page_older, [&](sqlite3_stmt* s) { page[n++] = sqlite3_column_int64(s, 0); }));
  }
}
BENCHMARK(BM_PageOlder50_Sqlite);

void BM_PageNewer50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  ISingleMsg* page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, Key(Ops().PageStart(i++)), kPage, false));
  }
}
BENCHMARK(BM_PageNewer50_DataCenter);

void BM_PageNewer50_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  int64_t page[kPage];
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.page_newer, 1, kPeer);
    sqlite3_bind_int64(sql.page_newer, 2, static_cast<sqlite3_int64>(Key(Ops().PageStart(i++))));
    uint32_t n = 0;
    Sql::Rows(sql.page_newer, [&](sqlite3_stmt* s) {
      if (sqlite3_column_int(s, 1) != kSkippedKind) page[n++] = sqlite3_column_int64(s, 0);
    });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PageNewer50_Sqlite);

// The newest page, as a conversation window opens.
void BM_PageNewest50_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  ISingleMsg* page[kPage];
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgList(kPeer, page, 0, kPage, true));
}
BENCHMARK(BM_PageNewest50_DataCenter);

// ---- Binding local messages to server sequences and looking them up.

void BM_Bind_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t index = Ops().Sequence(i++);
    benchmark::DoNotOptimize(dc->BindSingleMsgSeq(kLocalPeer, index, kMessages + index));
  }
}
BENCHMARK(BM_Bind_DataCenter);

void BM_Bind_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t index = Ops().Sequence(i++);
    sqlite3_bind_int64(sql.find_local, 1, kLocalPeer);
    sqlite3_bind_int64(sql.find_local, 2, index);
    int64_t key = -1;
    Sql::Rows(sql.find_local, [&](sqlite3_stmt* s) { key = sqlite3_column_int64(s, 0); });
    if (key >= 0) {
      sqlite3_bind_int64(sql.bind, 1, kLocalPeer);
      sqlite3_bind_int64(sql.bind, 2, key);
      sqlite3_bind_int64(sql.bind, 3, kMessages + index);
      sqlite3_step(sql.bind);
      sqlite3_reset(sql.bind);
    }
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_Bind_Sqlite);

void BM_KeyOfSequence_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgKey(kLocalPeer, kMessages + Ops().Sequence(i++)));
}
BENCHMARK(BM_KeyOfSequence_DataCenter);

void BM_KeyOfSequence_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = kMessages + Ops().Sequence(i++);
    sqlite3_bind_int64(sql.key_of_seq, 1, kLocalPeer);
    sqlite3_bind_int64(sql.key_of_seq, 2, sequence);
    int64_t key = Key(sequence);
    Sql::Rows(sql.key_of_seq, [&](sqlite3_stmt* s) { key = sqlite3_column_int64(s, 0); });
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_KeyOfSequence_Sqlite);

void BM_SequenceOfKey_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->GetSingleMsgSeq(kLocalPeer, Key(0, Ops().Sequence(i++))));
}
BENCHMARK(BM_SequenceOfKey_DataCenter);

void BM_SequenceOfKey_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint64_t key = Key(0, Ops().Sequence(i++));
    sqlite3_bind_int64(sql.seq_of_key, 1, kLocalPeer);
    sqlite3_bind_int64(sql.seq_of_key, 2, static_cast<sqlite3_int64>(key));
    uint32_t sequence = static_cast<uint32_t>(key >> 32);
    Sql::Rows(sql.seq_of_key, [&](sqlite3_stmt* s) { sequence = static_cast<uint32_t>(sqlite3_column_int64(s, 0)); });
    benchmark::DoNotOptimize(sequence);
  }
}
BENCHMARK(BM_SequenceOfKey_Sqlite);

// ---- Existence by sequence and time, and checked sequences.

void BM_Exists_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = Ops().Sequence(i++);
    benchmark::DoNotOptimize(dc->IsExistSingleMsg(kPeer, sequence, sequence));
  }
}
BENCHMARK(BM_Exists_DataCenter);

void BM_Exists_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  std::size_t i = 0;
  for (auto _ : state) {
    const uint32_t sequence = Ops().Sequence(i++);
    sqlite3_bind_int64(sql.exists, 1, kPeer);
    sqlite3_bind_int64(sql.exists, 2, static_cast<sqlite3_int64>(Key(sequence)));
    sqlite3_bind_int64(sql.exists, 3, static_cast<sqlite3_int64>(Key(sequence, 0xFFFFFFFFu)));
    sqlite3_bind_int64(sql.exists, 4, sequence);
    benchmark::DoNotOptimize(Sql::Rows(sql.exists, [](sqlite3_stmt*) {}));
  }
}
BENCHMARK(BM_Exists_Sqlite);

void BM_CheckSequence_DataCenter(benchmark::State& state) {
  IDataCenter* dc = World();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dc->CheckSingleMsgSeq(kPeer, Ops().Sequence(i++)));
}
BENCHMARK(BM_CheckSequence_DataCenter);

void BM_CheckSequence_Sqlite(benchmark::State& state) {
  Sql& sql = SqlWorld();
  std::size_t i = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(sql.check, 1, kPeer);
    sqlite3_bind_int64(sql.check, 2, Ops().Sequence(i++));
    sqlite3_step(sql.check);
    benchmark::DoNotOptimize(sqlite3_changes(sql.db) == 0);
    sqlite3_reset(sql.check);
  }
}
BENCHMARK(BM_CheckSequence_Sqlite);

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

void ReportFootprints() {
  const Footprint single = Measure(kMessages, FillServerMessages);
  const Footprint local = Measure(kMessages, [](IDataCenter* dc) {
    for (uint32_t i = 0; i < kMessages; ++i) dc->CreateSingleMsg(kLocalPeer);
  });
  const Footprint texted = Measure(kMessages, [](IDataCenter* dc) {
    for (uint32_t s = 1; s <= kMessages; ++s) {
      ISingleMsg* message = dc->AddSingleMsg(kPeer, Key(s));
      message->SetMessageTime(s);
      message->SetMsgText("a short chat line of forty characters..");
    }
  });
  // A group history keeps at most 1000 messages: 100 tgroups of 1000.
  const Footprint group = Measure(kMessages, [](IDataCenter* dc) {
    for (uint32_t t = 1; t <= kMessages / 1000; ++t)
      for (uint32_t s = 1; s <= 1000; ++s) dc->AddTgroupMsg(t, Key(s));
  });
  std::size_t sqlite_before = static_cast<std::size_t>(sqlite3_memory_used());
  Sql* sql = new Sql;
  sql->FillServerMessages();
  const double sqlite_bytes = static_cast<double>(static_cast<std::size_t>(sqlite3_memory_used()) - sqlite_before) / kMessages;
  delete sql;

  std::printf("Heap per stored message, %u messages (requested bytes / glibc chunk bytes):\n", kMessages);
  std::printf("  one-to-one, fresh server message      %6.1f / %6.1f\n", single.bytes, single.chunks);
  std::printf("  one-to-one, fresh local message       %6.1f / %6.1f\n", local.bytes, local.chunks);
  std::printf("  one-to-one, with a 40-character text  %6.1f / %6.1f\n", texted.bytes, texted.chunks);
  std::printf("  group, fresh (100 histories of 1000)  %6.1f / %6.1f\n", group.bytes, group.chunks);
  std::printf("  SQLite row (key, kind, time), memory  %6.1f\n\n", sqlite_bytes);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFootprints();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
