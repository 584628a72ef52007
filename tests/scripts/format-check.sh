#!/usr/bin/env bash
# scripts/format on a scratch repository: --check reports only the off-style lines that a change
# touches (an untracked new file included) and exits 1 with the diff; without --check it formats
# those lines and nothing else, after which --check exits 0. Exit 77 (skipped) without clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q -b main .
mkdir scripts
cp "$top/scripts/format" scripts/
cp "$top/.clang-format" .
printf 'int  untouched( int x ){ return x; }\n\nint kept(int x) { return x; }\n' >a.cpp
git add -A
git -c user.name=test -c user.email=test@localhost commit -qm base
git checkout -q -b change
printf 'int  untouched( int x ){ return x; }\n\nint kept(int x) { return x; }\nint  added( int x ){ return x+1; }\n' >a.cpp
printf 'int  fresh( ){ return 2; }\n' >b.cpp

fail() { echo "FAILED: $*"; exit 1; }
set +e
out=$(scripts/format --check 2>&1); rc=$?
set -e
echo "$out"
[ "$rc" = 1 ] || fail "--check exits $rc on off-style changed lines, not 1"
grep -q '^-int  added( int x ){ return x+1; }' <<<"$out" || fail "the changed line is not in the diff"
grep -q '^-int  fresh( ){ return 2; }' <<<"$out" || fail "the new file's line is not in the diff"
grep -q '^-int  untouched' <<<"$out" && fail "a line the change did not touch is in the diff"

scripts/format
grep -qx 'int added(int x) { return x + 1; }' a.cpp || fail "the changed line was not formatted"
grep -qx 'int  untouched( int x ){ return x; }' a.cpp || fail "a line the change did not touch was formatted"
grep -qx 'int fresh() { return 2; }' b.cpp || fail "the new file was not formatted"
scripts/format --check || fail "--check fails after formatting"
scripts/format --check no-such-base >/dev/null 2>&1 && fail "an unknown base is accepted"
echo "format check: passed"
