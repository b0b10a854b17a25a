#!/usr/bin/env python3
"""Opens the built API reference in a real browser and checks what it shows.

  tools/check_reference.py HTML_DIR [--screenshot FILE]

Headless Chromium loads the pages from file:// and dumps the document it
rendered; the checks read that, not the files Doxygen wrote:

- the main page (index.html) names every interface of the headers, and the
  class list links a page for each;
- the pages of ITgroupChannel and IDataCenter document each of their own
  operations in table order, each with its table entry number.

The interfaces, their operations and the numbers come from the headers
through tools/gen_c_binding.py's parser and tools/doxygen_filter.py, the
same reading that writes the C binding.
"""
import argparse
import html
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import doxygen_filter  # noqa: E402
import gen_c_binding  # noqa: E402

PAGES_WITH_OPERATIONS = ['ITgroupChannel', 'IDataCenter']
BROWSERS = ['chromium', 'chromium-browser', 'google-chrome']


def browser_command(profile):
    browser = next((shutil.which(b) for b in BROWSERS if shutil.which(b)), None)
    if browser is None:
        sys.exit('check_reference: no chromium found (tools/deps.sh docs installs it)')
    command = [browser, '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile]
    # Chromium's sandbox refuses to start as root; an ordinary user keeps it.
    if os.geteuid() == 0:
        command.append('--no-sandbox')
    return command


def render(command, page):
    run = subprocess.run(command + ['--dump-dom', page.as_uri()], capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or '<body' not in run.stdout:
        sys.exit('check_reference: chromium could not render %s:\n%s' % (page, run.stderr))
    return run.stdout


def text_of(fragment):
    return re.sub(r'\s+', ' ', html.unescape(re.sub(r'<[^>]+>', ' ', fragment))).strip()


def documented_operations(dom):
    """[(operation name, table entry or None)] in the order the page documents them."""
    found = []
    for section in re.split(r'<h2 class="memtitle">', dom)[1:]:
        title, _, body = section.partition('</h2>')
        name = re.sub(r'\(\).*$', '', text_of(title).lstrip('\u25c6').strip())
        entry = re.search(r'Table entry (\d+)\.', text_of(body))
        found.append((name, int(entry.group(1)) if entry else None))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('html_dir', type=pathlib.Path)
    parser.add_argument('--screenshot', type=pathlib.Path)
    args = parser.parse_args()
    html_dir = args.html_dir.resolve()
    interfaces, _ = gen_c_binding.parse()
    failures = []

    with tempfile.TemporaryDirectory(prefix='dc-reference-') as profile:
        command = browser_command(profile)

        index = text_of(render(command, html_dir / 'index.html'))
        missing = [name for name in interfaces if not re.search(r'\b%s\b' % name, index)]
        if missing:
            failures.append('the main page does not name: ' + ', '.join(missing))
        classes = render(command, html_dir / 'annotated.html')
        unlinked = [name for name in interfaces if 'href="struct%s.html"' % name not in classes]
        if unlinked:
            failures.append('the class list has no page for: ' + ', '.join(unlinked))

        for name in PAGES_WITH_OPERATIONS:
            page = html_dir / ('struct%s.html' % name)
            if not page.exists():
                failures.append('%s has no page' % name)
                continue
            iface = interfaces[name]
            numbers = doxygen_filter.numbers(iface.header)
            wanted = [(entry[2], numbers[line]) for entry, line in zip(iface.entries, iface.lines)]
            shown = documented_operations(render(command, page))
            if shown != wanted:
                wrong = [(w, s) for w, s in zip(wanted, shown + [None] * len(wanted)) if w != s]
                failures.append('%s: %d operations documented of %d; first difference: want %s, page shows %s' % (
                    name, len(shown), len(wanted), wrong[0][0], wrong[0][1]))
            else:
                print('%s: %d operations, table entries %d to %d, in order' % (
                    name, len(shown), wanted[0][1], wanted[-1][1]))

        if args.screenshot:
            page = html_dir / ('struct%s.html' % PAGES_WITH_OPERATIONS[0])
            subprocess.run(command + ['--window-size=1280,1600', '--screenshot=%s' % args.screenshot.resolve(),
                                      page.as_uri()], capture_output=True, timeout=120, check=True)
            print('screenshot: %s' % args.screenshot)

    for failure in failures:
        print('check_reference: ' + failure, file=sys.stderr)
    if not failures:
        print('reference: the main page names all %d interfaces; each has its page' % len(interfaces))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
