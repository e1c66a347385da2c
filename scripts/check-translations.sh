#!/usr/bin/env bash
# Fails when the translations under translations/ are out of step with the
# code: a text of the window or the core missing from a .ts file or left there after
# the code dropped it (lupdate -no-obsolete into a copy, then compared), a
# language of COMPLETE_LANGUAGES with an unfinished or empty translation, or
# a translation whose placeholders (%1, %2, %n) differ from its source's.
#   scripts/check-translations.sh [LANG...]   (default: every language, the
#       translations/quornel_*.ts files present)
#   scripts/check-translations.sh --update    brings the .ts files in step with
#       the code (new texts unfinished, dropped ones gone), as the check reads them
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/languages.sh
. scripts/lib/languages.sh
mapfile -t COMPLETE_LANGUAGES < <(quornel_languages)
update=false
if [ "${1:-}" = --update ]; then
  update=true
elif [ $# -gt 0 ]; then
  COMPLETE_LANGUAGES=("$@")
fi

lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate="$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null)/lupdate"
[ -x "$lupdate" ] || lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate"
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "FAIL: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

# The window's tr() texts and the core's Tr, TrCount and QUORNEL_TEXT_NOOP
# ones, with the build's options.
quornel_lupdate_options
lupdate_args=("${lupdate_options[@]}" -I src src)
if $update; then
  exec "$lupdate" "${lupdate_args[@]}" -ts translations/quornel_*.ts
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp translations/quornel_*.ts "$tmp/"
"$lupdate" -silent "${lupdate_args[@]}" -ts "$tmp"/quornel_*.ts >/dev/null 2>&1

python3 - "$tmp" "${COMPLETE_LANGUAGES[*]}" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET

tmp, complete = sys.argv[1], set(sys.argv[2].split())

def text(el):
    if el is None:
        return ''
    out = el.text or ''
    for ch in el:
        if ch.tag == 'byte':
            v = ch.get('value')
            out += chr(int(v[1:], 16) if v.startswith('x') else int(v))
        out += ch.tail or ''
    return out

def messages(path):
    found = {}
    for context in ET.parse(path).getroot().findall('context'):
        name = context.findtext('name')
        for m in context.findall('message'):
            key = (name, text(m.find('source')), m.findtext('comment') or '')
            found[key] = m
    return found

def placeholders(s):
    return sorted(re.findall(r'%L?(?:n|\d+)', s))

failures = []
for path in sorted(glob.glob('translations/quornel_*.ts')):
    lang = os.path.basename(path)[len('quornel_'):-len('.ts')]
    have, want = messages(path), messages(os.path.join(tmp, os.path.basename(path)))
    for key in want.keys() - have.keys():
        failures.append(f'{path}: missing {key[0]} "{key[1]}" (run lupdate)')
    for key in have.keys() - want.keys():
        failures.append(f'{path}: no longer in the code: {key[0]} "{key[1]}" (run lupdate -no-obsolete)')
    for key, m in have.items():
        tr = m.find('translation')
        forms = [text(f) for f in tr.findall('numerusform')] if m.get('numerus') == 'yes' else [text(tr)]
        unfinished = tr.get('type') == 'unfinished' or not all(forms)
        if unfinished:
            if lang in complete:
                failures.append(f'{path}: unfinished: {key[0]} "{key[1]}"')
            continue
        for form in forms:
            if placeholders(form) != placeholders(key[1]):
                failures.append(f'{path}: placeholders differ: {key[0]} "{key[1]}" -> "{form}"')
for f in failures:
    print('FAIL: ' + f, file=sys.stderr)
if failures:
    sys.exit(1)
print('ok    translations in step with the code; complete: ' + ' '.join(sorted(complete)))
PY
