// The lists and records a classroom channel owns: hand-up, mic, video and invitation lists, live info, content board.
#ifndef DATACENTER_DC_CHANNELLISTS_H_
#define DATACENTER_DC_CHANNELLISTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_CHANNELLISTS_H_
