#!/usr/bin/env bash
# windows-stand-in-check.sh BUILD VERSE_DB: zeloran-cli.exe --word against the stand-in Word
# (tests/stand-in-word/, zeloran-stand-in-word.exe in BUILD), in the wine prefix and on the
# display that the caller set up (WINEPREFIX, DISPLAY). The stand-in is registered as
# "Word.Application" for the prefix's user, started, and written into by the command line; the
# document it reads back must be the one the in-memory document gives for the same commands,
# with the verse's footnote. Application.Quit must end it and take it out of the running
# object table, and --unregister must leave the command line's "Word is not running".
# Prints what failed; exits with the number of failed checks.
set -uo pipefail
out="$1"
verse_db="$2"
cd "$out"
work="$WINEPREFIX/stand-in"
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() {
  echo "windows: stand-in: FAILED: $*" >&2
  failures=$((failures + 1))
}

# The command line with a fresh settings folder of its own (a run saves its settings there).
cli() {
  local settings="$work/settings-$1"
  shift
  mkdir -p "$settings"
  wine ./zeloran-cli.exe --db "Z:$verse_db" --settings-dir "Z:$settings" "$@"
}
# The document part of a JSON dump (the command line's report adds its own keys), sorted.
document_of() { jq -S '{paragraphs, footnotes, endnotes, styles}' "$1"; }
note_text() { jq -r '[.footnotes[].paragraphs[].runs[].text] | join("")' "$1"; }
main_text() { jq -r '[.paragraphs[].runs[].text] | join("")' "$1"; }

stand_in_pid=""
# Starts the stand-in in the background; it is up when its read-back file is there.
start_stand_in() {
  local json="$work/$1.json"
  wine ./zeloran-stand-in-word.exe --document-json "Z:$json" >"$work/$1.log" 2>&1 &
  stand_in_pid=$!
  for _ in $(seq 300); do
    [ -s "$json" ] && return 0
    kill -0 "$stand_in_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/$1.log" >&2
  return 1
}
# Ends it as a client would (Application.Quit); its own exit status is the answer.
stop_stand_in() {
  wine ./zeloran-stand-in-word.exe --quit || return 1
  wait "$stand_in_pid"
}

# One run of the command line into the stand-in, compared with the memory document.
check_commands() {
  local name="$1"
  shift
  if ! start_stand_in "$name"; then
    fail "$name: the stand-in did not start"
    return
  fi
  if ! cli "$name-word" --word "$@" >"$work/$name-cli.txt" 2>&1; then
    fail "$name: zeloran-cli.exe --word $*: $(cat "$work/$name-cli.txt")"
  fi
  stop_stand_in || fail "$name: Application.Quit did not end the stand-in cleanly: $(cat "$work/$name.log")"
  if ! cli "$name-memory" --json "$@" >"$work/$name-memory.json" 2>"$work/$name-memory.txt"; then
    fail "$name: zeloran-cli.exe --json $*: $(cat "$work/$name-memory.txt")"
    return
  fi
  if diff <(document_of "$work/$name-memory.json") <(document_of "$work/$name.json") >"$work/$name.diff"; then
    echo "windows: stand-in: zeloran-cli.exe --word $* wrote the memory document's text, notes and styles" \
         "($(jq '.paragraphs | length' "$work/$name.json") paragraphs, $(jq '.footnotes | length' "$work/$name.json") footnotes)" >&2
  else
    fail "$name: the stand-in's document differs from the memory document's (memory <, stand-in >)"
    head -40 "$work/$name.diff" >&2
  fi
}

# Word is not running: the command line says so and ends with status 1.
check_not_running() {
  local status=0
  cli "$1" --word البقرة:255 >"$work/$1.txt" 2>&1 || status=$?
  if [ "$status" -eq 1 ] && grep -q "Word is not running" "$work/$1.txt"; then
    echo "windows: stand-in: $2: $(cat "$work/$1.txt")" >&2
  else
    fail "$2: zeloran-cli.exe --word gave status $status: $(cat "$work/$1.txt")"
  fi
}

# The classes a key names, as the registry tool prints them.
registered_class() { wine reg query "$1\Software\Classes\Word.Application\CLSID" 2>/dev/null | tr -d '\r' | grep -o '{[^}]*}'; }
# Per user, as on a writer's Windows; and for all users, since wine's HKEY_CLASSES_ROOT reads
# no per-user classes (checked: CLSIDFromProgID does not find a per-user ProgID).
if ! wine ./zeloran-stand-in-word.exe --register || ! wine ./zeloran-stand-in-word.exe --register --all-users; then
  fail "--register"
  exit "$failures"
fi
user_class=$(registered_class HKCU)
[ -n "$user_class" ] && [ "$user_class" = "$(registered_class HKLM)" ] ||
  fail "--register: Word.Application names '$user_class' for the user and '$(registered_class HKLM)' for all users"
check_commands verse البقرة:255
if [ -s "$work/verse.json" ]; then
  notes=$(note_text "$work/verse.json")
  [[ "$notes" == *"[سورة البقرة:255]"* ]] || fail "البقرة:255: no reference in the footnote: $notes"
  text=$(main_text "$work/verse.json")
  # The verse's text itself is the memory document's (above); here it is at least there.
  [ "${#text}" -gt 200 ] && [[ "$text" != *"البقرة:255"* ]] ||
    fail "البقرة:255: the command was not replaced by the verse: $text"
fi
check_commands range الفاتحة:2-5
[ -s "$work/range.json" ] && [[ "$(note_text "$work/range.json")" == *"[سورة الفاتحة:2-5]"* ]] ||
  fail "الفاتحة:2-5: no reference in the footnote"
check_commands two البقرة:255 الفاتحة:2-5
# Quit took it out of the running object table while it is still registered.
check_not_running quit "after Application.Quit"
if ! wine ./zeloran-stand-in-word.exe --unregister || ! wine ./zeloran-stand-in-word.exe --unregister --all-users; then
  fail "--unregister"
fi
for root in HKCU HKLM; do
  [ -z "$(registered_class $root)" ] || fail "--unregister left the ProgID Word.Application in $root"
  if wine reg query "$root\Software\Classes\CLSID\$user_class" >/dev/null 2>&1; then
    fail "--unregister left the class $user_class in $root"
  fi
done
check_not_running unregistered "after --unregister"
exit "$failures"
