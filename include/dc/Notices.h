// Official-account messages, group verify requests, watched-by notices, notices and recent-access records.
#ifndef DATACENTER_DC_NOTICES_H_
#define DATACENTER_DC_NOTICES_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_NOTICES_H_
