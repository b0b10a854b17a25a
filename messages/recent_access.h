// The recent-access records, one class per kind of entry of the
// recent-conversations list. The data center's recent-access store creates
// them, files them under GetRecentKey() and deletes them.
#ifndef DATACENTER_MESSAGES_RECENT_ACCESS_H_
#define DATACENTER_MESSAGES_RECENT_ACCESS_H_

#include <cstdint>

#include "DataCenter.h"

namespace qz {

// Kinds of recent-access entry, the upper half of their key.
enum RecentKind : uint8_t {
  kRecentUser = 1,
  kRecentTgroup = 2,
  kRecentOfficialAccount = 3,
  kRecentNotify = 4,
};

// The id of the single notify entry.
constexpr uint32_t kRecentNotifyId = 9527;

constexpr uint64_t MakeRecentKey(uint32_t kind, uint32_t id) {
  return (static_cast<uint64_t>(kind) << 32) | id;
}

// The store keeps the four kinds side by side and destroys them through
// this base: the interface's own destructor is not virtual.
class CRecentAccess : public IRecentAccess {
 public:
  virtual ~CRecentAccess() = default;
};

// What every kind shares; the kind is a constant of the class, the id is
// fixed at construction.
template <uint8_t kKind>
class CRecentAccessRecord : public CRecentAccess {
 public:
  uint64_t STDMETHODCALLTYPE GetRecentKey() override { return key_; }
  uint8_t STDMETHODCALLTYPE GetRecentType() override { return kKind; }
  uint32_t STDMETHODCALLTYPE GetRecentID() override { return id_; }
  uint32_t STDMETHODCALLTYPE GetAccessValue() override { return access_value_; }
  void STDMETHODCALLTYPE SetAccessValue(uint32_t value) override { access_value_ = value; }
  bool STDMETHODCALLTYPE GetRecentMark() override { return mark_ != 0; }
  void STDMETHODCALLTYPE SetRecentMark(bool mark) override { mark_ = mark ? 1 : 0; }

  // The kind and id are the record's key, fixed at construction.
  template <class V>
  static void VisitFields(V&& v) {
    v("AccessValue", &IRecentAccess::GetAccessValue, &IRecentAccess::SetAccessValue);
    v("RecentMark", &IRecentAccess::GetRecentMark, &IRecentAccess::SetRecentMark);
  }

 protected:
  explicit CRecentAccessRecord(uint32_t id) : id_(id), key_(MakeRecentKey(kKind, id)) {}

 private:
  uint32_t id_;
  uint64_t key_;
  uint32_t access_value_ = 0;
  uint8_t mark_ = 0;
};

class CRecentAccessUser final : public CRecentAccessRecord<kRecentUser> {
 public:
  explicit CRecentAccessUser(uint32_t user_id) : CRecentAccessRecord(user_id) {}
  ~CRecentAccessUser();
};

class CRecentAccessTgroup final : public CRecentAccessRecord<kRecentTgroup> {
 public:
  explicit CRecentAccessTgroup(uint32_t tgroup_id) : CRecentAccessRecord(tgroup_id) {}
  ~CRecentAccessTgroup();
};

class CRecentAccessOfficialAccount final : public CRecentAccessRecord<kRecentOfficialAccount> {
 public:
  explicit CRecentAccessOfficialAccount(uint32_t account_id) : CRecentAccessRecord(account_id) {}
  ~CRecentAccessOfficialAccount();
};

class CRecentAccessNotify final : public CRecentAccessRecord<kRecentNotify> {
 public:
  explicit CRecentAccessNotify(uint32_t id) : CRecentAccessRecord(id) {}
  ~CRecentAccessNotify();
};

}  // namespace qz

#endif  // DATACENTER_MESSAGES_RECENT_ACCESS_H_
