// One-to-one and group chat histories.
#include <vector>

#include "fuzz/driver/driver.h"

namespace dcfuzz {

Family ChatOps() { return Family{"chat", {}}; }

}  // namespace dcfuzz
