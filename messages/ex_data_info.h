// CExDataInfo<T>: the host's own fields of a chat message, behind IExDataInfo.
//
// T is the message interface (ISingleMsg or ITgroupMsg); it reaches
// IExDataInfo through IChatMsg, so the message class derives from
// CExDataInfo<ItsInterface> and gets the second operation table from here.
//
// Most messages never carry extension data, and a host keeps up to a
// million of them, so the three maps live in one block that is allocated
// on the first value set and filed in the message's sparse fields (which
// this class holds for the message, under the id kExDataField): until
// then the store costs nothing.
#ifndef DATACENTER_MESSAGES_EX_DATA_INFO_H_
#define DATACENTER_MESSAGES_EX_DATA_INFO_H_

#include <cstdint>
#include <map>
#include <memory>

#include "DataCenter.h"
#include "frame/alloc.h"
#include "frame/sparse_fields.h"
#include "frame/text.h"

namespace qz {

namespace state {
class CStateCodec;
}

// The sparse field id of the extension maps; a message's own ids follow it.
constexpr uint8_t kExDataField = 0;

template <typename T>
class CExDataInfo : public T {
 public:
  CExDataInfo() = default;
  CExDataInfo(const CExDataInfo&) = delete;
  CExDataInfo& operator=(const CExDataInfo&) = delete;
  ~CExDataInfo() { delete MapsIfAny(); }

  void STDMETHODCALLTYPE SetExString(int32_t key, const char* text) override {
    if (key == 0 || text == nullptr) return;
    Maps* maps = EnsureMaps();
    if (maps == nullptr) return;
    auto found = maps->texts.find(key);
    if (found != maps->texts.end()) {
      found->second.Set(text);
      return;
    }
    CText copy;
    if (!copy.Set(text)) return;
    TryInsert([&] { maps->texts.emplace(key, std::move(copy)); });
  }
  const char* STDMETHODCALLTYPE GetExString(int32_t key) override {
    const Maps* maps = MapsIfAny();
    if (key == 0 || maps == nullptr) return nullptr;
    auto found = maps->texts.find(key);
    return found != maps->texts.end() ? found->second.c_str() : nullptr;
  }
  // One integer map: the signed setter and getter see the same bit pattern.
  void STDMETHODCALLTYPE SetExUInt(int32_t key, uint32_t value) override { Store(&Maps::integers, key, value); }
  bool STDMETHODCALLTYPE GetExUInt(int32_t key, uint32_t* value) override { return Load(&Maps::integers, key, value); }
  void STDMETHODCALLTYPE SetExInt(int32_t key, int32_t value) override { Store(&Maps::integers, key, static_cast<uint32_t>(value)); }
  bool STDMETHODCALLTYPE GetExInt(int32_t key, int32_t* value) override {
    uint32_t bits = 0;
    if (value == nullptr || !Load(&Maps::integers, key, &bits)) return false;
    *value = static_cast<int32_t>(bits);
    return true;
  }
  // 0.0 means "no value" to the host, so it never overwrites a stored one.
  void STDMETHODCALLTYPE SetExDouble(int32_t key, double value) override {
    if (value == 0.0) return;
    Store(&Maps::doubles, key, value);
  }
  bool STDMETHODCALLTYPE GetExDouble(int32_t key, double* value) override { return Load(&Maps::doubles, key, value); }

 protected:
  // The message's fields that are stored only once set (chat_msg.h).
  CSparseFields fields_;

 private:
  // A saved state walks the maps, which no operation lists.
  friend class state::CStateCodec;

  struct Maps {
    std::map<int32_t, CText> texts;
    std::map<int32_t, uint32_t> integers;
    std::map<int32_t, double> doubles;
  };

  Maps* MapsIfAny() const { return static_cast<Maps*>(fields_.Pointer(kExDataField)); }
  Maps* EnsureMaps() {
    if (Maps* maps = MapsIfAny()) return maps;
    std::unique_ptr<Maps> created = MakeOwned<Maps>();
    if (created == nullptr || !fields_.SetPointer(kExDataField, created.get())) return nullptr;
    return created.release();
  }

  // A value that cannot be stored for lack of memory is dropped: these
  // operations have no result to report it through.
  template <typename V>
  void Store(std::map<int32_t, V> Maps::*map, int32_t key, V value) {
    if (key == 0) return;
    Maps* maps = EnsureMaps();
    if (maps == nullptr) return;
    TryInsert([&] { ((*maps).*map)[key] = value; });
  }
  // A null `value` gives false whether or not the key holds a value: a
  // true result would tell the host a value was written.
  template <typename V>
  bool Load(std::map<int32_t, V> Maps::*map, int32_t key, V* value) const {
    const Maps* maps = MapsIfAny();
    if (value == nullptr || key == 0 || maps == nullptr) return false;
    const std::map<int32_t, V>& values = (*maps).*map;
    auto found = values.find(key);
    if (found == values.end()) return false;
    *value = found->second;
    return true;
  }
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_EX_DATA_INFO_H_
