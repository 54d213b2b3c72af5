#!/usr/bin/env bash
# ./run demo: a demo database under var/demo, the scale simulator, the virtual printer and the integration
# service's simulator in the background, then the label station opened through korva-host. ./run demo linhas
# opens the production line setup as the supervisor instead, ./run demo paradas the supervisor's summary of
# production stops.
set -euo pipefail
BUILD=$1
VAR=$2
SCREEN=${3:-estacao}
case "$SCREEN" in
    estacao | linhas | paradas) ;;
    *)
        echo "[demo] unknown screen '$SCREEN': use estacao, linhas or paradas" >&2
        exit 2
        ;;
esac
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HOST="$BUILD/bin/korva-host"
SIM="$BUILD/tools/balanca-sim/balanca-sim"
PRINTER="$BUILD/tools/impressora-virtual/impressora-virtual"
INTEGRACAO_SIM="$BUILD/tools/integracao-sim/integracao-sim"

# The settings hold the demo's passwords: everything the demo writes is for this account only.
umask 077
mkdir -p "$VAR"
VAR=$(cd "$VAR" && pwd)
INI="$VAR/korva.ini"
# The workstation's port map: the demo's printer port goes to the virtual label printer.
export KORVA_WORKSTATION_SETTINGS="$VAR/estacao.ini"
printf '[printers]\nLPT1=tcp://127.0.0.1:9100\n' >"$KORVA_WORKSTATION_SETTINGS"
if [ ! -f "$VAR/db/korva.db" ]; then
    sed -e "s|^folder=db|folder=$VAR/db|" -e "s|^serial_scale=balanca.tty|serial_scale=$VAR/balanca.tty|" \
        "$ROOT/tools/demo/korva-demo.ini" >"$INI"
    "$HOST" --config "$INI" init-db --demo
else
    "$HOST" --config "$INI" init-db
fi

# The demo user of a screen and its password, from the [demo] group of the settings.
demo_password() {
    sed -n 's/^users=//p' "$INI" | tr ',' '\n' | sed 's/^ *//' | sed -n "s/^$1://p"
}

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# A demo setting of the [demo] group (from the shipped settings when var/demo's copy predates it); the
# weights are quoted (they hold ";").
demo_setting() {
    local value
    value=$(sed -n "s/^$1=//p" "$INI" | head -n1)
    [ -n "$value" ] || value=$(sed -n "s/^$1=//p" "$ROOT/tools/demo/korva-demo.ini" | head -n1)
    sed -e 's/^"//' -e 's/"$//' <<<"$value"
}

# The external integration service, for both screens: the slaughter line sends its data there, and the
# line setup switches it to contingency and back. User and password go through the environment only.
if [ -x "$INTEGRACAO_SIM" ]; then
    integration_url=$(demo_setting integration_service)
    integration_port=${integration_url##*:}
    integration_port=${integration_port%%/*}
    INTEGRACAO_SIM_USUARIO="$(demo_setting integration_user)" INTEGRACAO_SIM_SENHA="$(demo_setting integration_password)" \
        "$INTEGRACAO_SIM" --porta "$integration_port" >"$VAR/integracao.log" 2>&1 &
    pids+=($!)
    echo "[demo] integration service simulator on $integration_url (log: $VAR/integracao.log)"
fi

if [ "$SCREEN" = linhas ] || [ "$SCREEN" = paradas ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
        echo "[demo] the demo database is ready in $VAR, but there is no display to open the $SCREEN screen on."
        echo "         xvfb-run -a ./run demo $SCREEN        (apt-get install xvfb)"
        exit 0
    fi
    echo "[demo] opening the $SCREEN screen as SUPERVISOR"
    KORVA_PASSWORD="$(demo_password SUPERVISOR)" "$HOST" --config "$INI" --user SUPERVISOR --modeless \
        ${KORVA_DEMO_QUIT_AFTER:+--quit-after "$KORVA_DEMO_QUIT_AFTER"} "$SCREEN"
    exit 0
fi

if [ -x "$SIM" ]; then
    # Every line's scale, each playing the weights of its line's products (the [demo] group of the settings):
    # the deboning bench scale on the serial port, the carcass rail's platform, the offal and the portioning
    # bench scales on the network.
    "$SIM" --pty --link "$VAR/balanca.tty" --script "$(demo_setting serial_scale_weights)" \
        >"$VAR/balanca-desossa.log" 2>&1 &
    pids+=($!)
    echo "[demo] deboning scale on the serial port $VAR/balanca.tty (log: $VAR/balanca-desossa.log)"
    for scale in network_scale:tendal offal_scale:miudos portioned_scale:porcionados; do
        key=${scale%%:*}
        name=${scale#*:}
        port=$(demo_setting "$key" | sed 's/.*://')
        "$SIM" --tcp "$port" --script "$(demo_setting "${key}_weights")" >"$VAR/balanca-$name.log" 2>&1 &
        pids+=($!)
        echo "[demo] $name scale on 127.0.0.1:$port (log: $VAR/balanca-$name.log)"
    done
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
    echo "         $HOST --config $INI estacao          (the password is asked: operador-demo)"
    exit 0
fi

# "Carregar GRF" sends the graphic packages to the port kept in PORT.INI of the station's working folder
# ("&Porta" changes it): the demo's port, which reaches the virtual printer.
[ -f "$VAR/PORT.INI" ] || printf '[PORTA] %s\n' "$(demo_setting printer_port)" >"$VAR/PORT.INI"
password=$(sed -n 's/^operator_password=//p' "$INI")
echo "[demo] opening the label station as OPERADOR"
cd "$VAR"
KORVA_PASSWORD="$password" "$HOST" --config "$INI" --modeless --sign-in ${KORVA_DEMO_QUIT_AFTER:+--quit-after "$KORVA_DEMO_QUIT_AFTER"} estacao
