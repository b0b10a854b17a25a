#!/usr/bin/env python3
"""Writes include/DataCenterC.h, the C binding of the operation tables.

The C++ headers under include/dc/ are the one description of the tables: each
interface is a struct of `virtual ... STDMETHODCALLTYPE Name(...) = 0;` lines
in table order, DC_DESTRUCTOR_ENTRY(I) where an interface has its one
destructor entry, and `#if defined(_MSC_VER) ... #else ... #endif` where
Visual C++ needs another declaration order to reach the same table (the
#else branch is the table order). This script reads them and writes, in the
form COM's own C headers use, one `IFooVtbl` struct of function pointers per
interface (the object pointer first) and `struct IFoo { const IFooVtbl*
lpVtbl; }`, plus IFoo_Op(This, ...) call macros.

  tools/gen_c_binding.py            rewrite include/DataCenterC.h
  tools/gen_c_binding.py --check    exit 1 if the committed file is stale
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = ['People.h', 'Messages.h', 'Notices.h', 'Groups.h', 'Accounts.h', 'Participants.h', 'Roles.h',
           'Channel.h', 'ChannelLists.h', 'Programs.h', 'IDataCenter.h', 'State.h']
OUTPUT = ROOT / 'include' / 'DataCenterC.h'

STRUCT = re.compile(r'^struct (I\w+)(?: : (.*?))? \{(\};)?$')
METHOD = re.compile(r'^\s*virtual (.+?)\s*(STDMETHODCALLTYPE )?(\w+)\((.*)\) = 0;$')
DESTRUCTOR = re.compile(r'^\s*DC_DESTRUCTOR_ENTRY\((\w+)\)$')
CLASS_ID = re.compile(r'^static const (CLSID|IID) (\w+) = (\{.*\});$')

# C++ parameter types that C spells another way.
TYPES = {
    'const std::vector<uint32_t>&': 'const DcUInt32Vector*',
    'const std::vector<uint64_t>&': 'const DcUInt64Vector*',
}


class Interface:
    def __init__(self, name, bases, header):
        self.name = name
        self.bases = bases
        self.header = header  # the file that declares it
        self.entries = []  # (return type, convention, name, [(type, name)], variadic)
        self.lines = []  # the line (from 1) of each entry in the header, for the reference's filter


def split_params(text):
    params, variadic = [], False
    for part in [p.strip() for p in text.split(',') if p.strip()]:
        if part == '...':
            variadic = True
            continue
        m = re.match(r'^(.*?)(\w+)$', part)
        ptype, pname = m.group(1).strip(), m.group(2)
        params.append((TYPES.get(ptype, ptype), pname))
    return params, variadic


def header_paths():
    return [ROOT / 'include' / 'dc' / header for header in HEADERS]


def parse(paths=None):
    """Reads the interfaces of `paths` (by default the headers of the tables)."""
    interfaces, ids = {}, []
    for path in paths or header_paths():
        header = pathlib.Path(path).name
        current, skip = None, False
        for number, line in enumerate(pathlib.Path(path).read_text().split('\n'), 1):
            if line.startswith('#if defined(_MSC_VER)'):
                skip = True
                continue
            if line.startswith('#else') and skip:
                skip = False
                continue
            if line.startswith('#endif'):
                skip = False
                continue
            if skip:
                continue
            m = CLASS_ID.match(line)
            if m:
                ids.append(m.groups())
                continue
            m = STRUCT.match(line)
            if m:
                bases = [b.replace('public ', '').strip() for b in (m.group(2) or '').split(',') if b.strip()]
                current = Interface(m.group(1), bases, pathlib.Path(path))
                interfaces[current.name] = current
                if m.group(3):  # struct IFoo : public IBase {};
                    current = None
                continue
            if current is None:
                continue
            if line == '};':
                current = None
                continue
            m = DESTRUCTOR.match(line)
            if m:
                current.entries.append(('void', 'STDMETHODCALLTYPE', m.group(1) + 'Destructor', [], False))
                current.lines.append(number)
                continue
            m = METHOD.match(line)
            if m:
                params, variadic = split_params(m.group(4))
                convention = 'STDMETHODCALLTYPE' if m.group(2) else '__cdecl' if variadic else None
                if convention is None:
                    sys.exit('%s: %s::%s has no calling convention' % (header, current.name, m.group(3)))
                current.entries.append((m.group(1), convention, m.group(3), params, variadic))
                current.lines.append(number)
                continue
            if 'virtual' in line and not line.strip().startswith('//'):
                sys.exit('%s: cannot read %r' % (header, line))
    return interfaces, ids


def c_names(entries):
    """Overloads get distinct C names: the count of their status arguments."""
    seen = {}
    for entry in entries:
        seen.setdefault(entry[2], []).append(entry)
    named = []
    for entry in entries:
        group = seen[entry[2]]
        if len(group) == 1:
            named.append((entry, entry[2]))
        else:
            statuses = sum(1 for _, pname in entry[3] if pname.startswith('status'))
            named.append((entry, '%s%d' % (entry[2], statuses)))
    names = [n for _, n in named]
    assert len(names) == len(set(names)), names
    return named


def table(interfaces, name):
    """The entries of an interface's primary table: its primary bases' first."""
    iface = interfaces.get(name)
    if iface is None:  # IUnknown
        return [('HRESULT', 'STDMETHODCALLTYPE', 'QueryInterface', [('REFIID', 'riid'), ('void**', 'object')], False),
                ('ULONG', 'STDMETHODCALLTYPE', 'AddRef', [], False),
                ('ULONG', 'STDMETHODCALLTYPE', 'Release', [], False)]
    inherited = table(interfaces, iface.bases[0]) if iface.bases else []
    return inherited + iface.entries


def pointer_type(ptype):
    return ptype if ptype.endswith('*') else ptype + ' '


def emit(interfaces, ids):
    out = [HEAD]
    out.append('/* The class and interface identifiers. */')
    for kind, name, value in ids:
        out.append('static const %s %s = %s;' % (kind, name, value))
    out.append('')
    out.append('/* Every interface, so that each table can name the others. */')
    for name in interfaces:
        out.append('typedef struct %s %s;' % (name, name))
    out.append('')
    for name, iface in interfaces.items():
        entries = c_names(table(interfaces, name))
        out.append('/* %s%s: %d entries. */' % (
            name, ' (after %s)' % ', '.join(iface.bases) if iface.bases else '', len(entries)))
        out.append('typedef struct %sVtbl {' % name)
        for (ret, conv, _, params, variadic), cname in entries:
            args = ['%s* This' % name] + ['%s%s' % (pointer_type(t), n) for t, n in params]
            if variadic:
                args.append('...')
            note = '  /* the destructor entry: never called */' if cname.endswith('Destructor') else ''
            out.append('  %s(%s *%s)(%s);%s' % (pointer_type(ret), conv, cname, ', '.join(args), note))
        out.append('} %sVtbl;' % name)
        out.append('struct %s {' % name)
        out.append('  const struct %sVtbl* lpVtbl;' % name)
        out.append('};')
        for (_, _, _, params, variadic), cname in entries:
            if cname.endswith('Destructor'):
                continue
            names = ['This'] + [n for _, n in params]
            if variadic:
                out.append('#define %s_%s(%s, ...) ((This)->lpVtbl->%s(%s, __VA_ARGS__))' % (
                    name, cname, ', '.join(names), cname, ', '.join(names)))
            else:
                out.append('#define %s_%s(%s) ((This)->lpVtbl->%s(%s))' % (
                    name, cname, ', '.join(names), cname, ', '.join(names)))
        out.append('')
    out.append(TAIL)
    return '\n'.join(out)


HEAD = '''/* DataCenter for C, and for any language that calls C.
 *
 * Generated by tools/gen_c_binding.py from the C++ headers under dc/: do not
 * edit; a test fails when this file is stale. What each operation does is
 * written in those headers and in the API reference built from them (the
 * `docs` target; its page "The C binding" describes this file), where every
 * operation carries its table entry number. This file gives the same tables
 * in the form COM's C headers use. Each interface IFoo is a struct whose only
 * member lpVtbl points to an IFooVtbl of function pointers in table order,
 * each taking the object first; IFoo_Op(This, ...) calls one. Member N of
 * IFooVtbl (from 0) is table entry N, the entry N that a C++ host reaches
 * with every compiler; IUnknown's three come first where IFoo derives from
 * it.
 *
 * - Windows: IID_IUnknown and IID_IClassFactory come from the SDK's uuid
 *   library, so a C host links it (-luuid with MinGW, uuid.lib with Visual
 *   C++). Elsewhere this file defines them.
 * - Calling convention: every entry is STDMETHODCALLTYPE (__stdcall on
 *   32-bit x86, the platform's one convention elsewhere), except the
 *   variadic CheckPermissions, which is __cdecl as C requires.
 * - Destructor entries (IMessageDestructor, ...) hold a table place only.
 *   Never call them: every entity belongs to the data center.
 * - A chat message (ISingleMsg, ITgroupMsg) has a second table, IExDataInfo,
 *   one pointer after the first: DcChatMsgExData gives it.
 * - ResetMarkedIds, SetIdListA, SetIdListB and GetProgramItems read a list
 *   laid out as the C++ standard library's vector (three pointers: first
 *   element, one past the last, end of storage); fill a DcUInt32Vector or
 *   DcUInt64Vector with the first two and pass its address.
 * - bool is C's bool (one byte), as in C++.
 */
#ifndef DATACENTER_DATACENTERC_H_
#define DATACENTER_DATACENTERC_H_

#include <stdbool.h>
#include <stdint.h>

#ifdef _WIN32

#include <windows.h>
#include <unknwn.h>

#else

typedef int32_t HRESULT;
typedef uint32_t ULONG;
typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define S_OK ((HRESULT)0)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_POINTER ((HRESULT)0x80004003)
#define STDMETHODCALLTYPE
#ifndef __cdecl
#define __cdecl
#endif

typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;
typedef const IID* REFIID;
typedef const CLSID* REFCLSID;

static const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

typedef struct IUnknown IUnknown;
typedef struct IUnknownVtbl {
  HRESULT(STDMETHODCALLTYPE* QueryInterface)(IUnknown* This, REFIID riid, void** object);
  ULONG(STDMETHODCALLTYPE* AddRef)(IUnknown* This);
  ULONG(STDMETHODCALLTYPE* Release)(IUnknown* This);
} IUnknownVtbl;
struct IUnknown {
  const struct IUnknownVtbl* lpVtbl;
};

typedef struct IClassFactory IClassFactory;
typedef struct IClassFactoryVtbl {
  HRESULT(STDMETHODCALLTYPE* QueryInterface)(IClassFactory* This, REFIID riid, void** object);
  ULONG(STDMETHODCALLTYPE* AddRef)(IClassFactory* This);
  ULONG(STDMETHODCALLTYPE* Release)(IClassFactory* This);
  HRESULT(STDMETHODCALLTYPE* CreateInstance)(IClassFactory* This, IUnknown* outer, REFIID riid, void** object);
  HRESULT(STDMETHODCALLTYPE* LockServer)(IClassFactory* This, BOOL lock);
} IClassFactoryVtbl;
struct IClassFactory {
  const struct IClassFactoryVtbl* lpVtbl;
};

#endif /* _WIN32 */

#ifndef E_POINTER
#define E_POINTER ((HRESULT)0x80004003)
#endif

#ifdef _WIN32
#define DC_C_EXPORT_CALL __stdcall
#else
#define DC_C_EXPORT_CALL
#endif

/* The library's class-object entry point, looked up by name. */
typedef HRESULT(DC_C_EXPORT_CALL* DcDllGetClassObjectFn)(REFCLSID clsid, REFIID iid, void** object);

/* The trace sink of LogModule for C callers: look up "QzLogSetSinkC" in
 * LogModule.dll / libLogModule.so (or link LogModule) and install a sink;
 * every trace line of the data center then reaches it (LogModule.h). */
typedef void (*DcLogSink)(void* context, unsigned int level, unsigned int module, int code, const char* line);
typedef void (*DcLogSetSinkFn)(DcLogSink sink, void* context);

/* A read-only list in the standard library's vector layout. */
typedef struct DcUInt32Vector {
  const uint32_t* first;
  const uint32_t* last;
  const uint32_t* end_of_storage;
} DcUInt32Vector;
typedef struct DcUInt64Vector {
  const uint64_t* first;
  const uint64_t* last;
  const uint64_t* end_of_storage;
} DcUInt64Vector;

/* The saved state (IDataCenterState): the host's sink for the bytes, and
 * the results RestoreState gives besides S_OK (dc/State.h). */
typedef HRESULT(STDMETHODCALLTYPE* DcStateWriteFn)(void* context, const void* bytes, uint32_t size);
#ifndef E_INVALIDARG
#define E_INVALIDARG ((HRESULT)0x80070057)
#endif
#ifndef E_OUTOFMEMORY
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#endif
#define DC_E_STATE_MALFORMED ((HRESULT)0x80040A01)
#define DC_E_STATE_NEWER_VERSION ((HRESULT)0x80040A02)

#ifdef __cplusplus
extern "C" {
#endif
'''

TAIL = '''/* The extension data table of a chat message (its IExDataInfo part). */
static inline IExDataInfo* DcChatMsgExData(void* chatMsg) {
  return (IExDataInfo*)((void**)chatMsg + 1);
}

#ifdef __cplusplus
}
#endif

#endif /* DATACENTER_DATACENTERC_H_ */'''


def write_or_check(output, text, tool):
    """Writes `text` to the committed file `output`; with --check, only says
    (exit status 1) whether the file is stale."""
    if sys.argv[1:] == ['--check']:
        if not output.exists() or output.read_text() != text:
            sys.stderr.write('%s is stale: run %s\n' % (output.relative_to(ROOT).as_posix(), tool))
            return 1
        return 0
    output.write_text(text)
    return 0


def main():
    interfaces, ids = parse()
    return write_or_check(OUTPUT, emit(interfaces, ids) + '\n', 'tools/gen_c_binding.py')


if __name__ == '__main__':
    sys.exit(main())
