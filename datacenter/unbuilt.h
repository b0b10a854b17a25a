// Marks an operation whose store is not built yet: it gives its absent
// result (null, 0, false or nothing). Each use goes when its store lands.
#ifndef DATACENTER_DATACENTER_UNBUILT_H_
#define DATACENTER_DATACENTER_UNBUILT_H_

#define DC_UNBUILT(...) return __VA_ARGS__

#endif  // DATACENTER_DATACENTER_UNBUILT_H_
