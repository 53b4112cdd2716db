#!/usr/bin/env bash
# same_saves_test.sh NATIVE_PROGRAMS OTHER_DRIVER...: one script of play through all five games must leave the same
# saves, and get the same replies, from this machine's driver and from another processor's.
set -euo pipefail
programs=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$programs/tarvel-monkey" --seed 7 --events 30000 --script | sed 's/^open/log\n&/' >"$folder/script"
"$programs/tarvel-drive" --seed 7 --data-dir "$folder/native" <"$folder/script" >"$folder/native.txt"
"$@" --seed 7 --data-dir "$folder/other" <"$folder/script" >"$folder/other.txt"

cd "$folder"
ls native/{settings,SaveInfoStageInLevel,SaveCountStarLevelGame,game_data_new1,game_data_fusa,*data_dubbla}.plist
diff -r native other
diff native.txt other.txt
