// LogModule: the trace-log library the data center writes its diagnostics to.
//
// The component calls QzLog::Add with a level, a module, a code and a
// printf-style format; the library formats the line and hands it to the
// installed sink. With no sink installed (or after SetSink(nullptr, ...)) each
// line goes to standard error with its level and module. A formatted line
// longer than the library's fixed buffer (1024 bytes with its terminator) is
// cut, never overrun. The library keeps no other state and takes no lock:
// install the sink before the host starts calling the data center.
#ifndef DATACENTER_LOGMODULE_H_
#define DATACENTER_LOGMODULE_H_

#if defined(_WIN32)
#if defined(LOGMODULE_BUILD)
#define LOGMODULE_API __declspec(dllexport)
#else
#define LOGMODULE_API __declspec(dllimport)
#endif
// MinGW checks the format as its own printf reads it; Visual C++ has no such
// attribute, and clang for the Microsoft ABI knows no gnu_printf.
#if defined(__MINGW32__)
#define LOGMODULE_PRINTF(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define LOGMODULE_PRINTF(f, a)
#endif
#else
#define LOGMODULE_API __attribute__((visibility("default")))
#define LOGMODULE_PRINTF(f, a) __attribute__((format(printf, f, a)))
#endif

namespace qz {

// Severity of a line. The data center uses these three.
enum TraceLevel : unsigned int {
  kTraceWarning = 2,  // something expected to exist was not found
  kTraceError = 4,    // a null met, an entity not created, an id not found
  kTraceNote = 2048,  // a note of a notable state change
};

// The module a line comes from.
enum TraceModule : unsigned int {
  kTraceDataCenter = 12,
};

// Receives every line: `line` is the format applied to its arguments and
// nothing else (no level, module or time stamp added), valid for the call only.
typedef void (*LogSink)(void* context, TraceLevel level, TraceModule module, int code, const char* line);

class LOGMODULE_API QzLog {
 public:
  // Formats one line and passes it to the sink. Never fails, never throws.
  static void Add(TraceLevel level, TraceModule module, int code, const char* format, ...) LOGMODULE_PRINTF(4, 5);

  // Installs `sink`, called with `context` for every later line; a null sink
  // restores the default writer to standard error.
  static void SetSink(LogSink sink, void* context);
};

}  // namespace qz

extern "C" {

// The same sink for hosts that cannot call QzLog::SetSink, whose name and
// types belong to the C++ ABI this library was built with: C, Visual C++ and
// anything that calls C. Look it up as "QzLogSetSinkC" (GetProcAddress,
// dlsym) or link LogModule. Levels and modules arrive as the numbers above;
// a null sink restores the default writer. The last of SetSink and
// QzLogSetSinkC to be called wins.
typedef void (*QzLogSinkC)(void* context, unsigned int level, unsigned int module, int code, const char* line);
LOGMODULE_API void QzLogSetSinkC(QzLogSinkC sink, void* context);

}  // extern "C"

#endif  // DATACENTER_LOGMODULE_H_
