#!/usr/bin/env python3
"""Doxygen's input filter for the public headers: adds each operation's table
entry number to its documentation.

  tools/doxygen_filter.py HEADER     print HEADER with the numbers added

Doxygen runs it on every header it reads (FILTER_PATTERNS in
docs/Doxyfile.in). A host calls each operation by its place in the table, so
the reference gives that place as the contract numbers it: entry N is member
N (from 0) of the C binding's IFooVtbl, IUnknown's QueryInterface, AddRef and
Release being 0 to 2 where an interface derives from IUnknown, and a derived
interface's own operations continuing its first base's table. The numbers
come from tools/gen_c_binding.py's reading of the headers, the same one that
writes the C binding, so the two cannot disagree.

Only an operation that is documented gets its number: one with a `///`
comment right before it, or one inside a `///@{ ... ///@}` group (the
group's text documents it). An operation with neither stays undocumented,
so that Doxygen still warns about it. Destructor entries
(DC_DESTRUCTOR_ENTRY) are placeholders that hosts never call; they get a
fixed text of their own. Each number goes on the operation's own line, so
Doxygen's warnings keep the header's line numbers.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_c_binding  # noqa: E402

GROUP_OPEN = re.compile(r'^\s*(///|//!)\s*[@\\]\{')
GROUP_CLOSE = re.compile(r'^\s*(///|//!)\s*[@\\]\}')
DOC_LINE = re.compile(r'^\s*(///|//!)')

DESTRUCTOR_TEXT = ('The destructor entry: it holds the place where Visual C++ puts this interface\'s '
                   'destructor, does nothing, and is never called (the library destroys its own objects).')


def numbers(path):
    """{line number: table entry} for the operations of `path`."""
    path = pathlib.Path(path).resolve()
    paths = [p.resolve() for p in gen_c_binding.header_paths()]
    if path not in paths:
        paths.append(path)
    interfaces, _ = gen_c_binding.parse(paths)
    found = {}
    for name, iface in interfaces.items():
        if iface.header.resolve() != path:
            continue
        first = len(gen_c_binding.table(interfaces, iface.bases[0])) if iface.bases else 0
        for index, (entry, line) in enumerate(zip(iface.entries, iface.lines)):
            found[line] = first + index
    return found


def documented_lines(lines):
    """The line numbers (from 1) of lines that a `///` comment or a group documents."""
    documented, in_group = set(), False
    for number, line in enumerate(lines, 1):
        if GROUP_OPEN.match(line):
            in_group = True
        elif GROUP_CLOSE.match(line):
            in_group = False
        elif in_group or (number > 1 and DOC_LINE.match(lines[number - 2])
                          and not GROUP_CLOSE.match(lines[number - 2])):
            documented.add(number)
    return documented


def filter_text(path, text):
    lines = text.split('\n')
    if not path.endswith('.h'):
        return text
    entries = numbers(path)
    documented = documented_lines(lines)
    for line, entry in entries.items():
        if gen_c_binding.DESTRUCTOR.match(lines[line - 1]):
            note = '' if line in documented else DESTRUCTOR_TEXT + ' '
            lines[line - 1] = '/** %sTable entry %d. */ %s' % (note, entry, lines[line - 1].lstrip())
        elif line in documented:
            lines[line - 1] = '/** Table entry %d. */ %s' % (entry, lines[line - 1].lstrip())
    return '\n'.join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    sys.stdout.write(filter_text(path, pathlib.Path(path).read_text()))
    return 0


if __name__ == '__main__':
    sys.exit(main())
