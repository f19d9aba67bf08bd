#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tastmod (installing missing Debian packages first) and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh run >&2
exec build/tastmod "$@"
