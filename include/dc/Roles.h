// The signed-in user's own record in a classroom and the role records of function holders and list members.
#ifndef DATACENTER_DC_ROLES_H_
#define DATACENTER_DC_ROLES_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_ROLES_H_
