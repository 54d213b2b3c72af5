#!/usr/bin/env bash
# Optional: the CUPS scheduler, so the printing tests can start a private cupsd of their own. The tests
# never use the machine's own CUPS service; without cupsd they say they are skipped and why.
set -euo pipefail

log() { printf '[setup cups] %s\n' "$*" >&2; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ -x /usr/sbin/cupsd ] && [ -x /usr/lib/cups/daemon/cups-exec ]; then
    exit 0
fi
log "installing cups-daemon"
as_root apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends cups-daemon
