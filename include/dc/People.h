// People records: users, friends, friend groups, the signed-in user, colleagues, companies, watching users and the small session records.
#ifndef DATACENTER_DC_PEOPLE_H_
#define DATACENTER_DC_PEOPLE_H_

#include <stdint.h>

#include "dc/Fwd.h"

#endif  // DATACENTER_DC_PEOPLE_H_
