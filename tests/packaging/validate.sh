#!/bin/sh
# Runs one of the desktop's validators on a data file: validate.sh TOOL ARGUMENT... The test is
# skipped (77) where the tool is not installed; any message of the tool above a hint fails it.
tool="$1"
command -v "$tool" >/dev/null 2>&1 || { echo "$tool não está instalado: teste pulado."; exit 77; }
output="$("$@" 2>&1)"
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit 1
if printf '%s\n' "$output" | grep -Eq '(^|: )(error|warning|E|W):'; then
  exit 1
fi
exit 0
