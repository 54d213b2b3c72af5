#!/usr/bin/env bash
# Optional: the ZPL renderer of the virtual label printer (node and the npm package zpl-renderer-js, pinned,
# installed into var/npm of the project, never globally). Without it the printer stores jobs unrendered and
# the render test says it is skipped.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PREFIX=$ROOT/var/npm
PACKAGE=zpl-renderer-js
VERSION=3.4.0

log() { printf '[setup zpl-renderer] %s\n' "$*" >&2; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    log "installing nodejs and npm from Debian"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends nodejs npm
fi

installed=$(node -e "try { console.log(require('$PREFIX/node_modules/$PACKAGE/package.json').version) } catch (e) {}")
if [ "$installed" = "$VERSION" ]; then
    exit 0
fi
log "installing $PACKAGE@$VERSION into $PREFIX"
mkdir -p "$PREFIX"
npm install --prefix "$PREFIX" --no-audit --no-fund --no-save --loglevel=error "$PACKAGE@$VERSION"
