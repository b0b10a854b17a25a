/*
 * Resets that run the shared profile clearing first, then see to what it leaves out.
 */
#include "participants/role_users.h"

namespace qz {

void CTgroupLSUser::ResetHolder() {
  CHolderUser::ResetHolder();
  value_a_ = 0;
  value_b_ = 0;
  text_.Clear();
}

void CTgroupLecturer::Reset() {
  ClearBaseProfile();
  SetUserRole(kLecturerRole);
  if (id_watch_ != nullptr) id_watch_->OnUserIdChanged();
}

}  // namespace qz
