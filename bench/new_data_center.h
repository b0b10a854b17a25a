// A data center created as a host creates one, through the class factory,
// without the dynamic loading: the benchmarks link the component statically.
#ifndef DATACENTER_BENCH_NEW_DATA_CENTER_H_
#define DATACENTER_BENCH_NEW_DATA_CENTER_H_

#include <cstdlib>

#include "DataCenter.h"
#include "frame/class_factory.h"

namespace bench {

// Aborts the benchmark when the factory refuses: nothing could be measured.
inline IDataCenter* NewDataCenter() {
  IClassFactory* factory = nullptr;
  IDataCenter* dc = nullptr;
  if (qz::GetClassObject(CLSID_DataCenter, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) std::abort();
  if (factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&dc)) != S_OK) std::abort();
  factory->Release();
  return dc;
}

}  // namespace bench

#endif  // DATACENTER_BENCH_NEW_DATA_CENTER_H_
