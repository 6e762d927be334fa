#!/usr/bin/env bash
# windows-desktop-check.sh BUILD PROGRAM SHOTS VERSE_DB: the installed desktop program
# (PROGRAM, the folder with zeloran.exe) end to end under wine against the stand-in Word
# (BUILD/zeloran-stand-in-word.exe), in the WINEPREFIX and on the DISPLAY that the caller made.
# The stand-in, registered as "Word.Application", types each command into its document,
# selects it and copies it with its window in front, as a writer does. The program must replace
# a verse, a range and a phrase with one result by what the in-memory document gives for the
# same command (zeloran-cli.exe --json): the verse between its brackets and its footnote. Then
# an unknown sura must bring the program's message box, and a phrase with several results its
# results window. The toolbar, the message box and the results window are captured in SHOTS.
# Exits with the number of failed checks.
set -uo pipefail
out="$1" program="$2" shots="$3" verse_db="$4"
work="$WINEPREFIX/desktop-check"
rm -rf "$work" && mkdir -p "$work/cli-settings" "$shots"
failures=0
fail() {
  echo "windows: desktop: FAILED: $*" >&2
  failures=$((failures + 1))
}
cd "$out"
# The body's text without the notes' anchors ("(1)"), whose numbers depend on the notes before.
main_text() { tr -d '\r' <"$1" | jq -r '[.paragraphs[].runs[].text] | join("")' | sed 's/([0-9]*)//g; s/ *$//'; }
note_texts() { tr -d '\r' <"$1" | jq -r '.footnotes[] | [.paragraphs[].runs[].text] | join("")'; }
# The program's visible window of that title, within $2 tenths of a second.
window() {
  local id=""
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
shot() { import -window root "$shots/$1.png" && echo "windows: desktop: screenshot $shots/$1.png" >&2; }

writes=("البقرة:255" "الفاتحة:2-5" "ذلك الكتاب لا ريب فيه")
unknown_sura="الفلانية:3"
several_results="الرحمن الرحيم"
printf '%s\n' "${writes[@]}" "$unknown_sura" "$several_results" >"$work/commands.txt"

wine ./zeloran-stand-in-word.exe --register --all-users || fail "the stand-in could not be registered"
# The last two commands write nothing: the stand-in waits --wait-ms for each of them, which
# leaves the time to see the program's answer.
wine ./zeloran-stand-in-word.exe --document-json "Z:$work/doc.json" --copy-commands "Z:$work/commands.txt" \
  --wait-ms 15000 --settle-ms 1500 --attach-ms 120000 >"$work/stand-in.log" 2>&1 &
stand_in=$!
for _ in $(seq 300); do [ -s "$work/doc.json" ] && break; sleep 0.1; done
[ -s "$work/doc.json" ] || fail "the stand-in did not start: $(cat "$work/stand-in.log")"

# The program as the Start menu starts it: with Word running on a document, its toolbar shows.
started=$(date +%s%N)
wine "$program/zeloran.exe" >"$work/zeloran.log" 2>&1 &
toolbar=$(window 'شريط زيلوران' 600)
if [ -n "$toolbar" ]; then
  echo "windows: desktop: the toolbar showed $((($(date +%s%N) - started) / 1000000)) ms after the start" >&2
  sleep 1
  shot wine-toolbar
else
  shot wine-no-toolbar
  fail "no toolbar in 60 s with the stand-in Word running"
fi

# The unknown sura: the system's message box with the program's name as its title (Windows
# draws it), answered with its key; no window manager here, so the focus is given by hand.
box=$(window 'زيلوران' 400)
if [ -n "$box" ]; then
  sleep 1
  shot wine-message-box
  xdotool windowfocus --sync "$box" key Return
else
  fail "no message box for $unknown_sura"
fi
# The phrase with several results: the results window.
results=$(window 'نتائج البحث - زيلوران' 400)
if [ -n "$results" ]; then
  sleep 1
  shot wine-results
else
  fail "no results window for $several_results"
fi
wait "$stand_in"
cat "$work/stand-in.log" >&2

# Each written command, as the memory document gives it: the text and the note there must be in
# the stand-in's document after that command, and the command itself gone.
for i in "${!writes[@]}"; do
  n=$((i + 1)) command="${writes[$i]}"
  got="$work/doc-$n.json"
  if [ ! -s "$got" ]; then
    fail "$command: no document after it"
    continue
  fi
  wine ./zeloran-cli.exe --db "Z:$verse_db" --settings-dir "Z:$work/cli-settings" --json "$command" \
    >"$work/expected-$n.json" 2>"$work/expected-$n.log"
  expected_text=$(main_text "$work/expected-$n.json" | tr -d '\n')
  expected_note=$(note_texts "$work/expected-$n.json" | sed 's/^([0-9]*) *//')
  [ -n "$expected_text" ] && [ -n "$expected_note" ] || { fail "$command: the memory document gave nothing"; continue; }
  main_text "$got" | tr -d '\n' | grep -qF -- "$expected_text" || fail "$command: the verse is not in the document"
  note_texts "$got" | sed -n "${n}p" | grep -qF -- "$expected_note" || fail "$command: note $n is not \"$expected_note\""
  main_text "$got" | grep -qF -- "$command" && fail "$command: the command is still in the document"
  echo "windows: desktop: $command written with its note \"$expected_note\"" >&2
done
# The last document, after the unknown sura and the results window: still one note a verse.
[ "$(note_texts "$work/doc.json" 2>/dev/null | wc -l)" -eq "${#writes[@]}" ] ||
  fail "the unknown sura or the results window wrote a note"

wineserver -k >/dev/null 2>&1 || true
wineserver -w
wine ./zeloran-stand-in-word.exe --unregister --all-users >/dev/null 2>&1 || fail "the stand-in could not be unregistered"
exit "$failures"
