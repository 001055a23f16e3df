#!/bin/sh
# Runs a test program with a scratch HOME of its own under the folder given first. The tests of one
# program run as parallel processes; a settings file that one of them writes must not reach another.
base=$1
shift
home=$(mktemp -d "$base/home.XXXXXX") || exit 1
HOME=$home TZ=UTC0 "$@"
status=$?
rm -rf "$home"
exit $status
