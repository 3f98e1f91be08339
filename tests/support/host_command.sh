#!/bin/sh
# Runs a program of the host for a Windows test program under Wine. Wine starts
# host programs but hands back neither their exit status nor their output, so
# both go into files beside RESULT, the status last and whole.
#   host_command.sh RESULT SECONDS PROGRAM [ARGUMENTS...]
result=$1
seconds=$2
shift 2
timeout "$seconds" "$@" >"$result.output" 2>&1
echo $? >"$result.status.part"
mv "$result.status.part" "$result.status"
