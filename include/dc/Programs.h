// The course programme of a class: the programme manager, items, lists, topics and units.
#ifndef DATACENTER_DC_PROGRAMS_H_
#define DATACENTER_DC_PROGRAMS_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_PROGRAMS_H_
