#!/usr/bin/env bash
# Optional: the CUPS scheduler and its pass-through filter for raw queues (gziptoany), so the printing tests
# can start a private cupsd with file-device queues. The tests never use the machine's own CUPS service;
# without these packages they say they are skipped and why.
set -euo pipefail

log() { printf '[setup cups] %s\n' "$*" >&2; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ -x /usr/sbin/cupsd ] && [ -x /usr/lib/cups/filter/gziptoany ]; then
    exit 0
fi
log "installing cups-daemon and cups-core-drivers"
as_root apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends cups-daemon cups-core-drivers
