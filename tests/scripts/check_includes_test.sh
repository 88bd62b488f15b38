#!/usr/bin/env bash
# The include check on a small tree of its own: a tree that keeps the rules
# passes; an include across a forbidden line, an include of a missing file and
# a folder without a line each fail with the file, the line and the include.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/low" "$tree/src/high" "$tree/tests/low"
cat >"$tree/include-rules.txt" <<'RULES'
src/low:
src/high: src/low   # a comment after a line
tests: src/**
RULES
echo '#include "low/Low.h"' >"$tree/src/high/High.h"
echo '#include "Low.h"' >"$tree/src/low/Low.cpp"
touch "$tree/src/low/Low.h"
echo '#include "high/High.h"' >"$tree/tests/low/tst_low.cpp"

expect_pass() {
    if ! "$check" "$tree" 2>"$tree/out"; then
        cat "$tree/out"
        echo "FAIL: $1 should pass" >&2
        exit 1
    fi
}
expect_failure() { # what, expected message
    if "$check" "$tree" 2>"$tree/out"; then
        echo "FAIL: $1 should fail" >&2
        exit 1
    fi
    if ! grep -qF "$2" "$tree/out"; then
        cat "$tree/out"
        echo "FAIL: $1 should report: $2" >&2
        exit 1
    fi
}

expect_pass "a tree that keeps the rules"

echo '#include "high/High.h"' >>"$tree/src/low/Low.cpp"
expect_failure "an include upwards" \
    'src/low/Low.cpp:2: #include "high/High.h": src/low may not include src/high'
sed -i '2d' "$tree/src/low/Low.cpp"

echo '#include "Missing.h"' >"$tree/src/high/High.cpp"
expect_failure "an include of a missing file" \
    'src/high/High.cpp:1: #include "Missing.h" names no file of the repository'
rm "$tree/src/high/High.cpp"

mkdir "$tree/src/stray"
echo '#include "low/Low.h"' >"$tree/src/stray/Stray.cpp"
expect_failure "a folder without a line" 'src/stray/Stray.cpp: its folder src/stray has no line'
rm -r "$tree/src/stray"

expect_pass "the tree put back"
echo "PASS"
