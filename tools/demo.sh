#!/usr/bin/env bash
# ./run demo: a demo database under var/demo, the scale simulator and the virtual printer in the
# background, then the label station opened through korva-host.
set -euo pipefail
BUILD=$1
VAR=$2
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HOST="$BUILD/bin/korva-host"
SIM="$BUILD/tools/balanca-sim/balanca-sim"
PRINTER="$BUILD/tools/impressora-virtual/impressora-virtual"

mkdir -p "$VAR"
INI="$VAR/korva.ini"
if [ ! -f "$INI" ]; then
    sed "s|^folder=db|folder=$VAR/db|" "$ROOT/tools/demo/korva-demo.ini" >"$INI"
fi
if [ ! -f "$VAR/db/korva.db" ]; then
    "$HOST" --config "$INI" init-db --demo
else
    "$HOST" --config "$INI" init-db
fi

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -x "$SIM" ]; then
    "$SIM" --pty --link "$VAR/balanca.tty" --script 'zero 4; box 1.25; box 2.48; box 0.875' >"$VAR/balanca-sim.log" 2>&1 &
    pids+=($!)
    echo "[demo] scale simulator on the serial port $VAR/balanca.tty (log: $VAR/balanca-sim.log)"
fi
if [ -x "$PRINTER" ]; then
    "$PRINTER" --port 9100 --dir "$VAR/etiquetas" >"$VAR/impressora.log" 2>&1 &
    pids+=($!)
    echo "[demo] virtual label printer on 127.0.0.1:9100, jobs in $VAR/etiquetas"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "[demo] the demo database is ready in $VAR, but there is no display to open the station on."
    echo "[demo] Run it under a desktop session, or with a virtual display:"
    echo "         xvfb-run -a ./run demo        (apt-get install xvfb)"
    echo "       or open the station yourself:"
    echo "         $HOST --config $INI --password operador-demo estacao"
    exit 0
fi

password=$(sed -n 's/^operator_password=//p' "$INI")
echo "[demo] opening the label station as OPERADOR"
KORVA_PASSWORD="$password" "$HOST" --config "$INI" --modeless ${KORVA_DEMO_QUIT_AFTER:+--quit-after "$KORVA_DEMO_QUIT_AFTER"} estacao
