// Official accounts and stage property records.
#ifndef DATACENTER_DC_ACCOUNTS_H_
#define DATACENTER_DC_ACCOUNTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_ACCOUNTS_H_
