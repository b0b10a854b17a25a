// A host that uses the COM runtime: CoCreateInstance finds DataCenter.dll
// through the per-user registration that tools/register_com.cmd writes
// (CTest registers it before this program runs and removes it after).
#include <cstdio>

#include "DataCenter.h"

int main() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  int failed = 0;
  IDataCenter* dc = nullptr;
  HRESULT hr = CoCreateInstance(CLSID_DataCenter, nullptr, CLSCTX_INPROC_SERVER, IID_IDataCenter,
                                reinterpret_cast<void**>(&dc));
  if (hr != S_OK || dc == nullptr) {
    std::printf("CoCreateInstance: 0x%08lx\n", static_cast<unsigned long>(hr));
    CoUninitialize();
    return 1;
  }
  dc->SetServerTime(1767225600u);
  if (dc->GetServerTime() != 1767225600u) ++failed;
  if (dc->AddFriend(5, 101) == nullptr || dc->GetFriendCountByGroup(5) != 1) ++failed;
  // Asked through the runtime for the class object, the factory works too.
  IClassFactory* factory = nullptr;
  hr = CoGetClassObject(CLSID_DataCenter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                        reinterpret_cast<void**>(&factory));
  if (hr != S_OK || factory == nullptr) {
    ++failed;
  } else {
    IDataCenter* second = nullptr;
    if (factory->CreateInstance(nullptr, IID_IDataCenter, reinterpret_cast<void**>(&second)) != S_OK) ++failed;
    if (second != nullptr && (second == dc || second->GetFriend(101) != nullptr)) ++failed;
    if (second != nullptr) second->Release();
    factory->Release();
  }
  if (dc->Release() != 0) ++failed;
  CoUninitialize();
  std::printf("com host: %s\n", failed == 0 ? "passed" : "FAILED");
  return failed == 0 ? 0 : 1;
}
