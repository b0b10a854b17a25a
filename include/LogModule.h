/// @file
/// LogModule: the trace-log library the data center writes its diagnostics to.
///
/// The component calls QzLog::Add with a level, a module, a code and a
/// printf-style format; the library formats the line and hands it to the
/// installed sink. With no sink installed (or after SetSink(nullptr, ...)) each
/// line goes to standard error as "[level L][module M][code C] line". A
/// formatted line longer than the library's fixed buffer (1024 bytes with its
/// terminator) is cut, never overrun. The library keeps no other state and
/// takes no lock: install the sink before the host starts calling the data
/// center.
///
/// Every line the data center writes has module 12 (kTraceDataCenter) and
/// code 0, and begins with the qualified name of the reporting operation,
/// as in "qz::CDataCenterImpl::AddFriend new friend[id:42] object failed".
/// The data center never passes host text as a format.
#ifndef DATACENTER_LOGMODULE_H_
#define DATACENTER_LOGMODULE_H_

// LOGMODULE_API exports the library's functions (imports them in a host on
// Windows); LOGMODULE_PRINTF lets the compiler check a format against its
// arguments.
#if defined(_WIN32)
#if defined(LOGMODULE_BUILD)
#define LOGMODULE_API __declspec(dllexport)
#else
#define LOGMODULE_API __declspec(dllimport)
#endif
#if defined(__clang__)
// clang checks the one printf language on every target (and, for the
// Microsoft ABI, knows no gnu_printf).
#define LOGMODULE_PRINTF(f, a) __attribute__((format(printf, f, a)))
#elif defined(__MINGW32__)
// The library formats with MinGW-w64's C99 printf, not the system's: GCC's
// plain printf checks would hold formats to the system's dialect.
#define LOGMODULE_PRINTF(f, a) __attribute__((format(gnu_printf, f, a)))
#else
// Visual C++ has no such attribute.
#define LOGMODULE_PRINTF(f, a)
#endif
#else
/// Gives the library's functions default visibility (dllexport in the
/// library and dllimport in a host on Windows).
#define LOGMODULE_API __attribute__((visibility("default")))
/// Lets the compiler check a printf-style format (argument `f`) against the
/// arguments from `a` on.
#define LOGMODULE_PRINTF(f, a) __attribute__((format(printf, f, a)))
#endif

/// The component's namespace: every class of the library, and the trace
/// log's types and functions.
namespace qz {

/// Severity of a line. The data center uses these three.
enum TraceLevel : unsigned int {
  kTraceWarning = 2,  ///< Something expected to exist was not found (only RemoveFriend of an unknown user).
  kTraceError = 4,    ///< A null met, an entity not created, an id not found: nearly every line.
  kTraceNote = 2048,  ///< A notable state change (a channel's reset).
};

/// The module a line comes from.
enum TraceModule : unsigned int {
  kTraceDataCenter = 12,  ///< The data center: every line it writes.
};

/// Receives every line: `line` is the format applied to its arguments and
/// nothing else (no level, module or time stamp added), valid for the call
/// only. It is called on the host thread that called into the data center,
/// inside that call: it must not call back into the data center.
typedef void (*LogSink)(void* context, TraceLevel level, TraceModule module, int code, const char* line);

/// The trace log: one static sink for the whole process, shared by every
/// data center. Not an object a host creates; it has no state but the sink.
class LOGMODULE_API QzLog {
 public:
  /// Formats one line and passes it to the sink. Never fails, never throws;
  /// a null format writes nothing, and a line that does not fit 1023
  /// characters is cut.
  static void Add(TraceLevel level, TraceModule module, int code, const char* format, ...) LOGMODULE_PRINTF(4, 5);

  /// Installs `sink`, called with `context` for every later line; a null sink
  /// restores the default writer to standard error (and drops `context`).
  static void SetSink(LogSink sink, void* context);
};

}  // namespace qz

extern "C" {

/// The sink of QzLogSetSinkC: the LogSink of C, with the level and the
/// module as plain numbers (2, 4, 2048; 12).
typedef void (*QzLogSinkC)(void* context, unsigned int level, unsigned int module, int code, const char* line);
/// The same sink for hosts that cannot call QzLog::SetSink, whose name and
/// types belong to the C++ ABI this library was built with: C, Visual C++ and
/// anything that calls C. Look it up as "QzLogSetSinkC" (GetProcAddress,
/// dlsym) or link LogModule. Levels and modules arrive as the numbers above;
/// a null sink restores the default writer. The last of SetSink and
/// QzLogSetSinkC to be called wins.
LOGMODULE_API void QzLogSetSinkC(QzLogSinkC sink, void* context);

}  // extern "C"

#endif  // DATACENTER_LOGMODULE_H_
