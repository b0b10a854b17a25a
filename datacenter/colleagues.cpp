// Colleagues, companies, departments and watching users.
#include <algorithm>
#include <iterator>
#include <utility>

#include "datacenter/data_center.h"
#include "datacenter/owned_store.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

// Companies: a list in the host's order, with an index by id beside it.

ICompany* CDataCenterImpl::GetCurrentCompany() { return GetCompany(current_company_id_); }

bool CDataCenterImpl::SetCurrentCompany(uint32_t companyId) {
  // Kept even when the company is not listed yet: it becomes current as
  // soon as AddCompany brings it.
  current_company_id_ = companyId;
  // False means only that the company is not listed yet. The id has been stored all the same, and
  // GetCurrentCompany returns null until the company arrives.
  return GetCompany(companyId) != nullptr;
}

// A company already listed keeps its place, whatever atBack says. Adding 1 and 2 at the back and
// then 3 at the front gives the order 3, 1, 2.
ICompany* CDataCenterImpl::AddCompany(uint32_t companyId, bool atBack) {
  if (ICompany* known = GetCompany(companyId)) return known;
  std::unique_ptr<CCompanyInfo> company = MakeOwned<CCompanyInfo>(companyId);
  // Taken before the move below, which leaves the unique_ptr empty; the index and the return value
  // both need the plain pointer.
  CCompanyInfo* added = company.get();
  if (company == nullptr) return nullptr;
  const bool listed = TryInsert([&] { companies_.insert(atBack ? companies_.end() : companies_.begin(), std::move(company)); });
  if (!listed) return nullptr;
  // The index keeps this iterator for as long as the company is listed, so companies_ must be a
  // container whose iterators survive inserts and erasures elsewhere in it.
  const auto place = atBack ? std::prev(companies_.end()) : companies_.begin();
  // Here end() means that the index could not grow. The company is then taken out of the list
  // again, so the two containers always name the same companies.
  if (company_index_.try_emplace(companyId, CompanyEntry{added, place}).first == company_index_.end()) {
    companies_.erase(place);
    return nullptr;
  }
  return added;
}

bool CDataCenterImpl::RemoveCompany(uint32_t companyId) {
  const auto found = company_index_.find(companyId);
  if (found == company_index_.end()) return false;
  // The list goes first because the place is read from the index entry, which the next line
  // destroys. The current company id is not reset, so adding the same id again makes that company
  // current once more.
  companies_.erase(found->second.place);
  company_index_.erase(found);
  return true;
}

void CDataCenterImpl::RemoveAllCompany() {
  company_index_.clear();
  companies_.clear();
}

ICompany* CDataCenterImpl::GetCompany(uint32_t companyId) {
  const auto found = company_index_.find(companyId);
  return found != company_index_.end() ? found->second.company : nullptr;
}

uint32_t CDataCenterImpl::GetAllCompany(ICompany** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t copied = 0;
  // Walks the list and not the index, so the caller sees the host's order.
  for (auto company = companies_.begin(); company != companies_.end() && copied < capacity; ++company)
    array[copied++] = company->get();
  return copied;
}

uint32_t CDataCenterImpl::GetCompanyCount() { return static_cast<uint32_t>(companies_.size()); }

// Colleagues.

IQZUser* CDataCenterImpl::AddQZUser(uint32_t userId) {
  // A known user is returned as it is, and the trace line below is written only when a new record
  // could not be made or stored.
  if (IQZUser* known = GetQZUser(userId)) return known;
  IQZUser* added = StoreOwned(colleagues_, userId, MakeOwned<CQZUser>(userId));
  if (added == nullptr) DC_TRACE("%s new qz user[%u] failed", "qz::CDataCenterImpl::AddQZUser", userId);
  return added;
}

IQZUser* CDataCenterImpl::GetQZUser(uint32_t userId) { return FindOwned(colleagues_, userId); }

uint32_t CDataCenterImpl::GetQZUserCount() { return static_cast<uint32_t>(colleagues_.size()); }

uint32_t CDataCenterImpl::GetAllQZUser(IQZUser** array, uint32_t capacity) {
  if (array == nullptr) {
    DC_TRACE("%s the output qz user array is null when get all qz user", "qz::CDataCenterImpl::GetAllQZUser");
    return 0;
  }
  return CopyOwned(colleagues_, array, capacity,
                   [](uint32_t id) { DC_TRACE("%s the qz user[%u] object ptr is null", "qz::CDataCenterImpl::GetAllQZUser", id); });
}

// Departments: plain names by id.

void CDataCenterImpl::AddQZDepartment(uint32_t departmentId, const char* name) {
  // Rejected before the look-up, so a null name leaves an existing department's name as it was.
  if (name == nullptr) {
    DC_TRACE("%s qz department[%u] name ptr is null", "qz::CDataCenterImpl::AddQZDepartment", departmentId);
    return;
  }
  const auto found = departments_.find(departmentId);
  if (found != departments_.end()) {
    found->second.Set(name);
    return;
  }
  CText owned;
  // The text is copied before an entry exists, so a failed copy leaves no department without a
  // name.
  if (!owned.Set(name)) return;
  departments_.try_emplace(departmentId, std::move(owned));
}

// Null stands for an unknown department, which keeps it apart from one whose name is empty. The
// text belongs to the stored entry, so fetch it again after a rename.
const char* CDataCenterImpl::GetQZDepartmentName(uint32_t departmentId) {
  const auto found = departments_.find(departmentId);
  return found != departments_.end() ? found->second.c_str() : nullptr;
}

// Watching users.

IWatchingUser* CDataCenterImpl::AddWatchingUser(uint32_t userId) {
  if (IWatchingUser* known = GetWatchingUser(userId)) return known;
  // Room to retire every listed record, this one included (growing
  // geometrically, so adds stay amortised constant).
  const std::size_t needed = retired_watching_users_.size() + watching_users_.size() + 1;
  // With 3 retired and 4 listed records, 8 places are needed. If the capacity is 6, the larger of
  // 8 and 12 is reserved, so 12.
  if (retired_watching_users_.capacity() < needed &&
      !TryInsert([&] { retired_watching_users_.reserve(std::max(needed, 2 * retired_watching_users_.capacity())); })) {
    return nullptr;
  }
  // A user who was removed and is added again gets a new record; the retired one is not brought
  // back.
  return StoreOwned(watching_users_, userId, MakeOwned<CWatchingUser>(userId));
}

IWatchingUser* CDataCenterImpl::GetWatchingUser(uint32_t userId) { return FindOwned(watching_users_, userId); }

void CDataCenterImpl::RemoveWatchingUser(uint32_t userId) {
  const auto found = watching_users_.find(userId);
  if (found == watching_users_.end()) return;
  // The entry goes, the record stays ours: the host may still hold it.
  // AddWatchingUser made the room, so this allocates nothing.
  retired_watching_users_.push_back(std::move(found->second));
  // The move has left this entry without a record, so it must go at once, or the count would still
  // include it.
  watching_users_.erase(found);
}

bool CDataCenterImpl::IsWatchingUser(uint32_t userId) { return GetWatchingUser(userId) != nullptr; }

uint32_t CDataCenterImpl::GetWatchingUserCount() { return static_cast<uint32_t>(watching_users_.size()); }

// Retired records live outside this map and are not returned, even though the host may still hold
// pointers to them.
uint32_t CDataCenterImpl::GetAllWatchingUser(IWatchingUser** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  return CopyOwned(watching_users_, array, capacity, [](uint32_t id) {
    DC_TRACE("%s the watching user[%u] object ptr is null", "qz::CDataCenterImpl::GetAllWatchingUser", id);
  });
}

}  // namespace qz
