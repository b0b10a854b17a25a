// The library that needs_absent.cpp imports, built into a folder of its own.
#ifdef _WIN32
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
int DcAbsentValue() { return 1; }
