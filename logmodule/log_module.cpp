#include "LogModule.h"

#include <cstdarg>
#include <cstdio>

namespace qz {
namespace {

// Lines longer than this are cut; vsnprintf never writes past it.
constexpr std::size_t kLineCapacity = 1024;

void WriteToStderr(void*, TraceLevel level, TraceModule module, int code, const char* line) {
  std::fprintf(stderr, "[level %u][module %u][code %d] %s\n", static_cast<unsigned>(level),
               static_cast<unsigned>(module), code, line);
}

LogSink g_sink = WriteToStderr;
void* g_context = nullptr;

}  // namespace

void QzLog::Add(TraceLevel level, TraceModule module, int code, const char* format, ...) {
  if (format == nullptr) return;
  char line[kLineCapacity];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n < 0) line[0] = '\0';
  g_sink(g_context, level, module, code, line);
}

void QzLog::SetSink(LogSink sink, void* context) {
  g_sink = sink != nullptr ? sink : WriteToStderr;
  g_context = sink != nullptr ? context : nullptr;
}

namespace {

// The C host's sink and its context, behind an adapter of the C++ type.
QzLogSinkC g_c_sink = nullptr;
void* g_c_context = nullptr;

void ToCSink(void*, TraceLevel level, TraceModule module, int code, const char* line) {
  g_c_sink(g_c_context, level, module, code, line);
}

}  // namespace

}  // namespace qz

extern "C" void QzLogSetSinkC(QzLogSinkC sink, void* context) {
  qz::g_c_sink = sink;
  qz::g_c_context = context;
  qz::QzLog::SetSink(sink != nullptr ? qz::ToCSink : nullptr, nullptr);
}
