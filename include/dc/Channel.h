// The live classroom of a tgroup: ITgroupChannel.
#ifndef DATACENTER_DC_CHANNEL_H_
#define DATACENTER_DC_CHANNEL_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_CHANNEL_H_
