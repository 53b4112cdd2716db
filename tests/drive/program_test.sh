#!/usr/bin/env bash
# The program as others meet it: a reply for each line and a clean exit, even when no save can be written.
set -euo pipefail

fail() { echo "FAILED: $*" >&2 && exit 1; }

output=$(ulimit -f 0 && printf 'tap 240 677\njump\nwait 1' | "$@" 2>&1) || fail "status $?: $output"
[[ $output == *"cannot save"*'{"ok":true}'$'\n''{"error":'*'{"ok":true}'* ]] || fail "$output"
