// Chat messages: the message base, extension data, one-to-one and group messages.
#ifndef DATACENTER_DC_MESSAGES_H_
#define DATACENTER_DC_MESSAGES_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_MESSAGES_H_
