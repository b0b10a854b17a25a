// The one way the component writes a trace line: level 4 (or the level
// given), module 12, code 0. A call site reads as its format and arguments;
// the format is always a literal of ours, never host text, and the compiler
// checks the arguments against it.
#ifndef DATACENTER_FRAME_TRACE_H_
#define DATACENTER_FRAME_TRACE_H_

#include "LogModule.h"

#define DC_TRACE_AT(level, ...) ::qz::QzLog::Add((level), ::qz::kTraceDataCenter, 0, __VA_ARGS__)
#define DC_TRACE(...) DC_TRACE_AT(::qz::kTraceError, __VA_ARGS__)

#endif  // DATACENTER_FRAME_TRACE_H_
