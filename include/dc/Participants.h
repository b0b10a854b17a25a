// Participant records of a classroom: the base profile and the channel user.
#ifndef DATACENTER_DC_PARTICIPANTS_H_
#define DATACENTER_DC_PARTICIPANTS_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_PARTICIPANTS_H_
