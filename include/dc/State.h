/// @file
/// IDataCenterState: the whole state of a data center saved to bytes,
/// restored from them, and dumped as readable JSON.
///
/// The data center still does no I/O: the host receives the bytes through its
/// own callback and keeps them where it likes (a file, an encrypted
/// container, a blob in its own database), and hands them back at its next
/// start. The byte format is documented in docs/state-format.md; a library
/// reads every snapshot an earlier library of the same major version wrote.
#ifndef DATACENTER_DC_STATE_H_
#define DATACENTER_DC_STATE_H_

#include <stdint.h>

#include "dc/Com.h"
#include "dc/Fwd.h"

// {5d0b7f2e-3c41-4a8e-9f6d-2b17c84e0a93}
/// The identifier of IDataCenterState, asked of the data center with QueryInterface.
static const IID IID_IDataCenterState = {0x5d0b7f2e, 0x3c41, 0x4a8e, {0x9f, 0x6d, 0x2b, 0x17, 0xc8, 0x4e, 0x0a, 0x93}};

#ifndef E_INVALIDARG
/// An argument the call cannot use (the SDK's value).
#define E_INVALIDARG ((HRESULT)0x80070057)
#endif
#ifndef E_OUTOFMEMORY
/// Memory ran out (the SDK's value).
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#endif
/// RestoreState: the bytes are not a sound snapshot (short, torn, bit-flipped,
/// wrong magic, a value out of range, counts or references that do not agree).
#define DC_E_STATE_MALFORMED ((HRESULT)0x80040A01)
/// RestoreState: a snapshot written by a newer library, in a format version
/// this one cannot read.
#define DC_E_STATE_NEWER_VERSION ((HRESULT)0x80040A02)

/// The host's sink for the bytes of SaveState and DumpState: called with
/// consecutive pieces of the output, each `size` bytes long (never 0), valid
/// only during the call. Return S_OK to go on; any failure code stops the
/// save, which then returns that code.
typedef HRESULT(STDMETHODCALLTYPE* DcStateWriteFn)(void* context, const void* bytes, uint32_t size);

/// The data center's state as bytes. A host asks the data center for it with
/// QueryInterface(IID_IDataCenterState); the answer shares the data center's
/// reference count (Release it like any interface). A library older than
/// this interface answers that identifier with the data center itself, as it
/// answers every identifier: a host tells the two apart by comparing the
/// pointer it gets with its IDataCenter pointer.
///
/// The state is everything a host can read back through the interfaces, in
/// every store; after RestoreState every operation answers as it did when
/// SaveState ran. Not part of it: detached messages and removed watching
/// users (no longer listed), the host's entity pointers and the trace sink.
/// The same bytes restore on every platform and bitness.
struct IDataCenterState : public IUnknown {
  /// Streams the whole state to `write`, in pieces of at most 64 KiB; holds
  /// no second copy of it. Changes nothing. Returns S_OK, E_INVALIDARG for a
  /// null `write`, E_OUTOFMEMORY, or the first failure `write` returned
  /// (the bytes written until then are no snapshot).
  virtual HRESULT STDMETHODCALLTYPE SaveState(DcStateWriteFn write, void* context) = 0;
  /// Replaces the whole state with the one `bytes` holds (`size` bytes, as
  /// SaveState wrote them). All or nothing: on any failure the data center is
  /// exactly as it was. On success every entity pointer the host held is
  /// invalid, as after ClearAllData. Returns S_OK, E_INVALIDARG (null bytes),
  /// DC_E_STATE_MALFORMED, DC_E_STATE_NEWER_VERSION or E_OUTOFMEMORY.
  virtual HRESULT STDMETHODCALLTYPE RestoreState(const void* bytes, uint64_t size) = 0;
  /// Streams the same state as UTF-8 JSON, in a stable order (stores and
  /// fields in the order the snapshot keeps them), for diagnostics and bug
  /// reports. Texts are written as the host set them, bytes that are not
  /// UTF-8 escaped as \\u00XX. Returns as SaveState does.
  virtual HRESULT STDMETHODCALLTYPE DumpState(DcStateWriteFn write, void* context) = 0;
};

#endif  // DATACENTER_DC_STATE_H_
