// The profile of a teaching group (tgroup) with its permission words.
#ifndef DATACENTER_DC_GROUPS_H_
#define DATACENTER_DC_GROUPS_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_GROUPS_H_
