// Official accounts and stage properties.
#include "datacenter/data_center.h"
#include "datacenter/unbuilt.h"
#include "frame/alloc.h"
#include "frame/trace.h"

namespace qz {

IOfficialAccount* CDataCenterImpl::AddOfficialAccount(uint32_t) { DC_UNBUILT(nullptr); }
IOfficialAccount* CDataCenterImpl::GetOfficialAccount(uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveOfficialAccount(uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::RemoveAllOfficialAccount() { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetOfficialAccountCount() { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetAllOfficialAccount(IOfficialAccount**, uint32_t) { DC_UNBUILT(0); }
IOfficialAccountMsg* CDataCenterImpl::AddOfficialAccountMsg(uint32_t, uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
IOfficialAccountMsg* CDataCenterImpl::GetLastOfficialAccountMsg(uint32_t) { DC_UNBUILT(nullptr); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgOutside(uint32_t, uint32_t, uint32_t, IOfficialAccountMsg**, uint32_t) { DC_UNBUILT(0); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgBefore(uint32_t, IOfficialAccountMsg**, uint32_t, uint32_t, bool) { DC_UNBUILT(0); }
IOfficialAccountMsg* CDataCenterImpl::GetOfficialAccountMsg(uint32_t, uint32_t) { DC_UNBUILT(nullptr); }
void CDataCenterImpl::RemoveOfficialAccountMsg(uint32_t, uint32_t) { DC_UNBUILT(); }
void CDataCenterImpl::ClearOfficialAccountMsg(uint32_t) { DC_UNBUILT(); }
uint32_t CDataCenterImpl::GetOfficialAccountMsgCount(uint32_t) { DC_UNBUILT(0); }
void CDataCenterImpl::SetStagePropertyText(const char* text) { stage_property_text_.Set(text); }

const char* CDataCenterImpl::GetStagePropertyText() { return stage_property_text_.c_str(); }

void CDataCenterImpl::SetStagePropertyTag(const char* text) {
  stage_property_tag_.Clear();
  stage_property_tag_.Set(text);
}

IStagePropertyInfo* CDataCenterImpl::AddStagePropertyId(uint32_t propertyId) {
  // The record first, so that a listed id always has one.
  IStagePropertyInfo* const info = GetStagePropertyInfo(propertyId);
  if (info == nullptr) return nullptr;
  if (stage_property_id_set_.count(propertyId) != 0) return info;
  if (!TryInsert([&] { stage_property_ids_.push_back(propertyId); })) return nullptr;
  if (!TryInsert([&] { stage_property_id_set_.insert(propertyId); })) {
    stage_property_ids_.pop_back();
    return nullptr;
  }
  return info;
}

IStagePropertyInfo* CDataCenterImpl::GetStagePropertyInfo(uint32_t propertyId) {
  const auto found = stage_properties_.find(propertyId);
  if (found != stage_properties_.end() && found->second) return found->second.get();
  std::unique_ptr<CStagePropertyInfo> info = MakeOwned<CStagePropertyInfo>();
  if (!info) return nullptr;
  info->SetStagePropertyID(propertyId);
  CStagePropertyInfo* const added = info.get();
  if (!TryInsert([&] { stage_properties_[propertyId] = std::move(info); })) return nullptr;
  return added;
}

uint32_t CDataCenterImpl::GetStagePropertyIdCount() { return static_cast<uint32_t>(stage_property_ids_.size()); }

uint32_t CDataCenterImpl::GetAllStagePropertyInfo(IStagePropertyInfo** array, uint32_t capacity) {
  if (array == nullptr) return 0;
  uint32_t count = 0;
  for (const uint32_t id : stage_property_ids_) {
    if (count >= capacity) break;
    IStagePropertyInfo* const info = GetStagePropertyInfo(id);
    if (info != nullptr) array[count++] = info;
  }
  return count;
}

void CDataCenterImpl::ClearStagePropertyId() {
  stage_property_ids_.clear();
  stage_property_id_set_.clear();
}

bool CDataCenterImpl::IsSameStagePropertyTag(const char* text) {
  if (text == nullptr || *text == '\0') return false;
  return stage_property_tag_ == text;
}

}  // namespace qz
