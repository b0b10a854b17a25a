#!/usr/bin/env python3
"""The reference's table numbers (tools/doxygen_filter.py): they must be the
entries a host calls, and they must not hide an undocumented operation."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools'))
import doxygen_filter  # noqa: E402
import gen_c_binding  # noqa: E402

FIXTURE = '''/// @file
/// A header of one interface.

/// An interface whose own table continues IUnknown's.
struct IFixture : public IUnknown {
  /// Documented by itself.
  virtual uint32_t STDMETHODCALLTYPE GetA() = 0;
  /// @name Texts
  /// Plain copies; "" until set.
  ///@{
  virtual const char* STDMETHODCALLTYPE GetB() = 0;
  virtual void STDMETHODCALLTYPE SetB(const char* b) = 0;
  ///@}
  virtual void STDMETHODCALLTYPE Planted() = 0;
  DC_DESTRUCTOR_ENTRY(IFixture)
#if defined(_MSC_VER)
  /// Two statuses.
  virtual void STDMETHODCALLTYPE Count(int a, int b) = 0;
  /// One status.
  virtual void STDMETHODCALLTYPE Count(int a) = 0;
#else
  /// One status.
  virtual void STDMETHODCALLTYPE Count(int a) = 0;
  /// Two statuses.
  virtual void STDMETHODCALLTYPE Count(int a, int b) = 0;
#endif
};

/// A second table that starts afresh.
struct IFixtureData {
  /// First of its own table.
  virtual void STDMETHODCALLTYPE First() = 0;
};
'''

NUMBER = re.compile(r'^/\*\* (?:.*? )?Table entry (\d+)\. \*/ (.*)$')


def numbered(text):
    """{operation line without its number: entry} of a filtered header."""
    found = {}
    for line in text.split('\n'):
        m = NUMBER.match(line)
        if m:
            found[m.group(2)] = int(m.group(1))
    return found


class Fixture(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp())
        self.header = self.dir / 'Fixture.h'
        self.header.write_text(FIXTURE)
        self.filtered = doxygen_filter.filter_text(str(self.header), FIXTURE)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_numbers_documented_and_grouped_operations_only(self):
        self.assertEqual(numbered(self.filtered), {
            'virtual uint32_t STDMETHODCALLTYPE GetA() = 0;': 3,
            'virtual const char* STDMETHODCALLTYPE GetB() = 0;': 4,
            'virtual void STDMETHODCALLTYPE SetB(const char* b) = 0;': 5,
            'DC_DESTRUCTOR_ENTRY(IFixture)': 7,
            'virtual void STDMETHODCALLTYPE Count(int a) = 0;': 8,
            'virtual void STDMETHODCALLTYPE Count(int a, int b) = 0;': 9,
            'virtual void STDMETHODCALLTYPE First() = 0;': 0,
        })
        self.assertIn('  virtual void STDMETHODCALLTYPE Planted() = 0;', self.filtered.split('\n'))

    def test_keeps_every_line_where_it_was(self):
        self.assertEqual(len(self.filtered.split('\n')), len(FIXTURE.split('\n')))
        msvc = FIXTURE.split('\n').index('#if defined(_MSC_VER)')
        self.assertEqual(self.filtered.split('\n')[msvc:msvc + 5], FIXTURE.split('\n')[msvc:msvc + 5])

    @unittest.skipIf(shutil.which('doxygen') is None, 'doxygen is not installed')
    def test_doxygen_warns_about_the_planted_operation_only(self):
        out = self.dir / 'out'
        out.mkdir()
        values = {
            'PROJECT_VERSION': '0', 'DC_DOCS_OUTPUT': str(out), 'DC_DOCS_STRIP': str(self.dir),
            'DC_DOCS_INPUT': str(self.header), 'PROJECT_SOURCE_DIR': str(ROOT),
            'DC_DOCS_INCLUDE_PATH': str(ROOT / 'include'),
            'DC_DOCS_FILTER': '%s %s' % (sys.executable, ROOT / 'tools' / 'doxygen_filter.py'),
        }
        config = re.sub(r'@(\w+)@', lambda m: values[m.group(1)], (ROOT / 'docs' / 'Doxyfile.in').read_text())
        config = re.sub(r'(?m)^USE_MDFILE_AS_MAINPAGE.*$', '', config)
        run = subprocess.run(['doxygen', '-'], input=config, capture_output=True, text=True, cwd=self.dir)
        warnings = [line for line in run.stderr.split('\n') if line.strip()]
        self.assertEqual(len(warnings), 1, run.stderr)
        self.assertRegex(warnings[0], r'Fixture\.h:14: .*Planted\(\).* is not documented')
        self.assertNotEqual(run.returncode, 0)
        page = (out / 'html' / 'structIFixture.html').read_text()
        for entry in (3, 4, 5, 7, 8, 9):
            self.assertIn('Table entry %d.' % entry, page)


class RealHeaders(unittest.TestCase):
    def test_every_number_is_the_c_binding_entry(self):
        """Each operation's number is its member's place in the committed IFooVtbl."""
        c_header = (ROOT / 'include' / 'DataCenterC.h').read_text()
        vtables = {m.group(1): re.findall(r'\(STDMETHODCALLTYPE \*(\w+)\)|\(__cdecl \*(\w+)\)', m.group(2))
                   for m in re.finditer(r'typedef struct (\w+)Vtbl \{\n(.*?)\n\}', c_header, re.S)}
        vtables = {name: [a or b for a, b in members] for name, members in vtables.items()}
        interfaces, _ = gen_c_binding.parse()
        checked = 0
        for name, iface in interfaces.items():
            lines = iface.header.read_text().split('\n')
            numbers = doxygen_filter.numbers(iface.header)
            for entry, line in zip(iface.entries, iface.lines):
                op = entry[2]
                cname = vtables[name][numbers[line]]
                # Overloads carry their status count in C (GetAllFriendCountByStatus3).
                self.assertRegex(cname, r'^%s\d*$' % op, '%s line %d: %s' % (name, line, lines[line - 1]))
                checked += 1
        self.assertGreater(checked, 0)  # the headers were found and read


if __name__ == '__main__':
    unittest.main()
