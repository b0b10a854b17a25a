#!/usr/bin/env python3
"""Holds every operation table to one numbering on every ABI.

Compiles the public headers with clang for the Itanium C++ ABI (what GCC,
Clang and MinGW-w64 use) and for the Microsoft C++ ABI on x64 and x86 (what
Visual C++ uses; the Windows SDK declarations come from the stand-ins in
tests/msvc/sdk), reads the slot of every operation from clang's table dumps
and checks that each operation sits at the same slot under all three, and at
the slot the C binding (include/DataCenterC.h, through the same reading of
the headers as tools/gen_c_binding.py) gives it. The Itanium slots are in
turn held to the contract's written order by the table-order tests.

  tools/check_table_layouts.py [clang++]
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_c_binding  # noqa: E402

ROOT = gen_c_binding.ROOT
TARGETS = ['x86_64-linux-gnu', 'x86_64-pc-windows-msvc', 'i686-pc-windows-msvc']
INDICES = re.compile(r"^V[Ff]?Table indices for '(\w+)' \(\d+ entr(?:y|ies)\)\.$")
ENTRY = re.compile(r'^\s*(\d+) \| (.*)$')


def probe_source(interfaces):
    """Takes the address of one operation of each interface, which makes clang
    lay out (and dump) the slots of every operation that interface declares."""
    lines = ['#include "DataCenter.h"']
    for name, iface in interfaces.items():
        own = [e for e in iface.entries if not e[2].endswith('Destructor')]
        counts = {}
        for e in own:
            counts[e[2]] = counts.get(e[2], 0) + 1
        single = [e for e in own if counts[e[2]] == 1]
        if single:
            lines.append('auto probe_%s = &%s::%s;' % (name, name, single[0][2]))
    return '\n'.join(lines) + '\n'


def key_of(interface, text):
    """An operation's name and arity, or '~' for the destructor entry."""
    text = text.replace(' [scalar deleting]', '').replace(' [pure]', '')
    m = re.search(r'(\w+)::(~?\w+)\((.*)\)', text)
    if not m:
        return None
    owner, name, params = m.groups()
    if owner != interface:
        return None
    if name.startswith('~') or name == interface + 'Destructor':
        return '~'
    arity = 0 if not params.strip() or params.strip() == 'void' else params.count(',') + 1
    return '%s/%d' % (name, arity)


def dump(clang, target, source):
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / 'probe.cpp'
        path.write_text(source)
        result = subprocess.run(
            [clang, '--target=' + target, '-std=c++11', '-ffreestanding', '-S', '-o', os.devnull,
             '-Xclang', '-fdump-vtable-layouts', '-I', str(ROOT / 'include'),
             '-isystem', str(ROOT / 'tests' / 'msvc' / 'sdk'), str(path)],
            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit('%s failed for %s:\n%s' % (clang, target, result.stderr))
    slots, current = {}, None
    for line in result.stdout.split('\n'):
        m = INDICES.match(line)
        if m:
            current = m.group(1)
            continue
        if current is None:
            continue
        m = ENTRY.match(line)
        if not m:
            current = None
            continue
        key = key_of(current, m.group(2))
        if key is not None:
            slots[(current, key)] = int(m.group(1))
    return slots


def binding_slots(interfaces):
    slots = {}
    for name, iface in interfaces.items():
        entries = gen_c_binding.table(interfaces, name)
        own = set(id(e) for e in iface.entries)
        for index, entry in enumerate(entries):
            if id(entry) not in own:
                continue
            key = '~' if entry[2].endswith('Destructor') else '%s/%d' % (entry[2], len(entry[3]) + (1 if entry[4] else 0))
            slots[(name, key)] = index
    return slots


def main():
    clang = sys.argv[1] if len(sys.argv) > 1 else 'clang++'
    interfaces, _ = gen_c_binding.parse()
    source = probe_source(interfaces)
    expected = binding_slots(interfaces)
    failures = 0
    for target in TARGETS:
        slots = dump(clang, target, source)
        for key, slot in sorted(expected.items()):
            name, op = key
            # Variadic operations are printed with their named parameters only.
            got = slots.get(key)
            if got is None and op.startswith('CheckPermissions/'):
                got = slots.get((name, 'CheckPermissions/%d' % (int(op.split('/')[1]) - 1)))
            if got != slot:
                print('%s: %s::%s at slot %s, table order says %d' % (target, name, op, got, slot))
                failures += 1
        print('%s: %d operations checked' % (target, len(expected)))
    if failures:
        print('%d operations out of place' % failures)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
