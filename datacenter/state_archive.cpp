#include "datacenter/state_archive.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <new>

namespace qz {
namespace state {

ByteSink::ByteSink(DcStateWriteFn write, void* context) noexcept
    : write_(write), context_(context), buffer_(new (std::nothrow) uint8_t[kBufferBytes]) {
  if (write_ == nullptr) {
    result_ = E_INVALIDARG;
  } else if (buffer_ == nullptr) {
    result_ = E_OUTOFMEMORY;
  }
}

HRESULT ByteSink::Flush() noexcept {
  if (ok() && used_ > 0) {
    crc_ = Crc32c(crc_, buffer_.get(), used_);
    const HRESULT written = write_(context_, buffer_.get(), static_cast<uint32_t>(used_));
    // A callback that says anything but success stops the save; S_FALSE and
    // other success codes go on, as COM callers expect.
    if (written < 0) result_ = written;
  }
  used_ = 0;
  return result_;
}

void ByteSink::SlowBytes(const void* bytes, std::size_t size) noexcept {
  const auto* p = static_cast<const uint8_t*>(bytes);
  while (size > 0) {
    if (used_ == kBufferBytes) Flush();
    const std::size_t room = kBufferBytes - used_;
    const std::size_t piece = size < room ? size : room;
    if (ok()) std::memcpy(buffer_.get() + used_, p, piece);
    used_ += piece;
    p += piece;
    size -= piece;
  }
}

void JsonOut::Name(const char* name) {
  if (!first_) Raw(",");
  first_ = false;
  Raw("\n");
  for (int i = 0; i < depth_; ++i) Raw("  ");
  if (name != nullptr) {
    Quoted(name);
    Raw(": ");
  }
}

void JsonOut::Open(const char* name, char bracket) {
  if (depth_ > 0) Name(name);
  const char text[2] = {bracket, '\0'};
  Raw(text);
  ++depth_;
  first_ = true;
}

void JsonOut::Close(char bracket) {
  --depth_;
  if (!first_) {
    Raw("\n");
    for (int i = 0; i < depth_; ++i) Raw("  ");
  }
  const char text[2] = {bracket, '\0'};
  Raw(text);
  first_ = false;
}

void JsonOut::Scalar(const char* name, const char* text) {
  Name(name);
  Raw(text);
}

void JsonOut::Field(const char* name, const char* text) {
  Name(name);
  Quoted(text);
}

void JsonOut::Field(const char* name, double value) {
  char text[40];
  if (std::isfinite(value)) {
    // Seventeen digits read back as the same double.
    std::snprintf(text, sizeof text, "%.17g", value);
  } else {
    // JSON has no infinities or NaN: the dump names them as texts.
    std::snprintf(text, sizeof text, "\"%s\"", std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
  }
  Scalar(name, text);
}

void JsonOut::Field(const char* name, uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIu64, value);
  Scalar(name, text);
}

void JsonOut::Field(const char* name, int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  Scalar(name, text);
}

// Texts are the host's bytes: valid UTF-8 goes out as it is, control
// characters and every byte that is not part of a valid UTF-8 sequence as
// \u00XX (the byte's value), so that the dump is always valid JSON and no
// byte is lost from view.
void JsonOut::Quoted(const char* text) {
  Raw("\"");
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  while (*p != 0) {
    const uint8_t c = *p;
    std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    bool valid = length > 0;
    for (std::size_t i = 1; valid && i < length; ++i) valid = (p[i] & 0xC0) == 0x80;
    if (valid && length == 2) valid = c >= 0xC2;
    if (valid && length == 3) valid = !(c == 0xE0 && p[1] < 0xA0) && !(c == 0xED && p[1] >= 0xA0);
    if (valid && length == 4) valid = c <= 0xF4 && !(c == 0xF0 && p[1] < 0x90) && !(c == 0xF4 && p[1] >= 0x90);
    if (valid && length == 1 && c >= 0x20 && c != '"' && c != '\\') {
      sink_.Bytes(p, 1);
    } else if (valid && length > 1) {
      sink_.Bytes(p, length);
    } else {
      char escape[8];
      if (c == '"' || c == '\\') {
        std::snprintf(escape, sizeof escape, "\\%c", c);
      } else {
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
      }
      Raw(escape);
      length = 1;
    }
    p += length;
  }
  Raw("\"");
}

ByteSource::VarintRead ByteSource::SlowVarint(const uint8_t* at, const uint8_t* end) noexcept {
  uint64_t value = 0;
  for (unsigned shift = 0; shift < 64 && at != end; shift += 7) {
    const uint8_t byte = *at++;
    if (shift == 63 && byte > 1) break;
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return {value, at};
  }
  return {0, nullptr};
}

ByteSource::TextRead ByteSource::SlowText(const uint8_t* at, const uint8_t* end) noexcept {
  if (end - at < 4) return {"", 0, nullptr};
  const std::size_t length = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
  at += 4;
  if (length >= static_cast<std::size_t>(end - at)) return {"", 0, nullptr};
  // Terminated where the length says, and not before.
  const char* chars = reinterpret_cast<const char*>(at);
  if (chars[length] != '\0' || std::strlen(chars) != length) return {"", 0, nullptr};
  return {chars, length, at + length + 1};
}

}  // namespace state
}  // namespace qz
