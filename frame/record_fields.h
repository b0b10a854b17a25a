// One description of a record's fields, walked by everything that has to
// touch every field: resetting, comparing, copying, and (through the same
// walk) saving, restoring and dumping a record.
//
// A record class describes its plain fields once, as a static template that
// hands each field's name and accessor pair to a visitor:
//
//   template <class V>
//   static void VisitFields(V&& v) {
//     v("UserID", &IUser::GetUserID, &IUser::SetUserID);
//     v("UserAccount", &IUser::GetUserAccount, &IUser::SetUserAccount);
//     ...
//   }
//
// The name is the accessor's name without its Get/Set/Is prefix; the
// accessors are the interface's own, so the description does not depend on
// how the record stores the value (in a member, a sparse side block, an
// inline short text) and a layout change cannot make it lie. A record whose
// interface derives from another's lists the base's fields by calling the
// base description first. Fields that are not one value behind a getter and
// setter pair (tables indexed by a number, extension maps, lists) are
// described by the record's own code beside this walk.
//
// A visitor receives (const char* name, Getter get, Setter set), where get
// is `T (STDMETHODCALLTYPE I::*)()` and set `void (STDMETHODCALLTYPE
// I::*)(T)` with T one of the field types below. FieldKindOf<T> names the
// type for code that writes it out.
#ifndef DATACENTER_FRAME_RECORD_FIELDS_H_
#define DATACENTER_FRAME_RECORD_FIELDS_H_

#include <cstdint>
#include <cstring>

#include "dc/Fwd.h"

namespace qz {

enum class FieldKind : uint8_t { kBool, kU8, kU16, kU32, kI32, kU64, kI64, kDouble, kText };

template <class T>
struct FieldKindOf;
template <>
struct FieldKindOf<bool> {
  static constexpr FieldKind value = FieldKind::kBool;
};
template <>
struct FieldKindOf<uint8_t> {
  static constexpr FieldKind value = FieldKind::kU8;
};
template <>
struct FieldKindOf<uint16_t> {
  static constexpr FieldKind value = FieldKind::kU16;
};
template <>
struct FieldKindOf<uint32_t> {
  static constexpr FieldKind value = FieldKind::kU32;
};
template <>
struct FieldKindOf<int32_t> {
  static constexpr FieldKind value = FieldKind::kI32;
};
template <>
struct FieldKindOf<uint64_t> {
  static constexpr FieldKind value = FieldKind::kU64;
};
template <>
struct FieldKindOf<int64_t> {
  static constexpr FieldKind value = FieldKind::kI64;
};
template <>
struct FieldKindOf<double> {
  static constexpr FieldKind value = FieldKind::kDouble;
};
template <>
struct FieldKindOf<const char*> {
  static constexpr FieldKind value = FieldKind::kText;
};

// Equality of two field values as a host reading them would judge it: texts
// by their characters (a getter never returns null).
template <class T>
inline bool FieldValuesEqual(T a, T b) {
  return a == b;
}
// The first characters decide most comparisons (an unset text against an
// unset one) without a call.
inline bool FieldValuesEqual(const char* a, const char* b) {
  return a[0] == b[0] && (a[0] == '\0' || std::strcmp(a + 1, b + 1) == 0);
}
// Doubles by their bits: a NaN the host stored is the same NaN read back.
inline bool FieldValuesEqual(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every described field of `a` and `b` reads alike. R is the record class
// that carries VisitFields; a and b may be any objects implementing the
// interfaces its accessors belong to.
template <class R, class Obj>
bool FieldsEqual(Obj& a, Obj& b) {
  bool equal = true;
  R::VisitFields([&](const char*, auto get, auto) {
    if (!FieldValuesEqual((a.*get)(), (b.*get)())) equal = false;
  });
  return equal;
}

// Copies every described field from `from` to `to` through the setters.
template <class R, class Obj>
void CopyFields(Obj& from, Obj& to) {
  R::VisitFields([&](const char*, auto get, auto set) { (to.*set)((from.*get)()); });
}

}  // namespace qz

#endif  // DATACENTER_FRAME_RECORD_FIELDS_H_
