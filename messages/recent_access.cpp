#include "messages/recent_access.h"

namespace qz {

// Out of line so that each record's operation table lives in one place.
CRecentAccessUser::~CRecentAccessUser() = default;
CRecentAccessTgroup::~CRecentAccessTgroup() = default;
CRecentAccessOfficialAccount::~CRecentAccessOfficialAccount() = default;
CRecentAccessNotify::~CRecentAccessNotify() = default;

}  // namespace qz
