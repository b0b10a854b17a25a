/* The smallest C host: loads the library, creates a data center through the
 * C binding, sets and reads one value, and releases it. Compiles cleanly as
 * C99 with -pedantic -Wall -Wextra on Linux (link -ldl where glibc needs it)
 * and with MinGW-w64 (link -luuid for IID_IClassFactory).
 *
 *   hello_c [path of libDataCenter.so or DataCenter.dll] */
#include <stdio.h>
#include <string.h>

#include "DataCenterC.h"

#ifdef _WIN32
#define DC_LIBRARY "DataCenter.dll"
#else
#include <dlfcn.h>
#define DC_LIBRARY "libDataCenter.so"
#endif

/* ISO C has no conversion between object and function pointers, which is
 * what dlsym returns and what GetProcAddress's result is cast through; both
 * are done here without one, so -pedantic stays quiet. */
static DcDllGetClassObjectFn LoadEntry(const char* path) {
  DcDllGetClassObjectFn entry = NULL;
#ifdef _WIN32
  HMODULE library = LoadLibraryA(path);
  FARPROC found = library != NULL ? GetProcAddress(library, "DllGetClassObject") : NULL;
  if (found != NULL) entry = (DcDllGetClassObjectFn)(void (*)(void))found;
#else
  void* library = dlopen(path, RTLD_NOW);
  void* found = library != NULL ? dlsym(library, "DllGetClassObject") : NULL;
  if (found != NULL) memcpy(&entry, &found, sizeof entry);
#endif
  return entry;
}

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : DC_LIBRARY;
  DcDllGetClassObjectFn get_class_object = LoadEntry(path);
  IClassFactory* factory = NULL;
  IDataCenter* dc = NULL;
  ULONG left;
  if (get_class_object == NULL) {
    fprintf(stderr, "hello_c: cannot load %s or find DllGetClassObject in it\n", path);
    return 1;
  }
  if (get_class_object(&CLSID_DataCenter, &IID_IClassFactory, (void**)&factory) != S_OK) return 1;
  if (factory->lpVtbl->CreateInstance(factory, NULL, &IID_IDataCenter, (void**)&dc) != S_OK) return 1;
  factory->lpVtbl->Release(factory); /* the data center outlives its factory */
  IDataCenter_SetServerTime(dc, 1767225600u);
  printf("server time: %u\n", (unsigned)IDataCenter_GetServerTime(dc));
  left = IDataCenter_Release(dc); /* the last Release destroys it and all it holds */
  printf("released, count %u\n", (unsigned)left);
  return left == 0 ? 0 : 1;
}
