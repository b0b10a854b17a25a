// A library that needs another library which is not where the loader looks
// (support/absent.cpp, built into a folder of its own): the loader must say
// that a library it needs is missing, not the file itself.
#ifdef _WIN32
#define NEEDS_EXPORT extern "C" __declspec(dllexport)
__declspec(dllimport) int DcAbsentValue();
#else
#define NEEDS_EXPORT extern "C" __attribute__((visibility("default")))
int DcAbsentValue();
#endif

NEEDS_EXPORT int DcNeedsAbsent() { return DcAbsentValue(); }
