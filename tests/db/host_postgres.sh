#!/usr/bin/env bash
# korva-host end to end on the PostgreSQL server named by KORVA_TEST_PG: install a new database with the
# demo data (its user is an operator role), refuse a wrong password (the server does), open the station
# as the operator, add a second operator.
set -euo pipefail
host=$1
if [ -z "${KORVA_TEST_PG:-}" ]; then
    echo "KORVA_TEST_PG is not set: skipped"
    exit 77
fi
suffix=$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
db="korva_host_$suffix"
operator="OPER_HOST_$suffix"
second="OPER_HOST2_$suffix"
if grep -q 'dbname=' <<<"$KORVA_TEST_PG"; then
    connection=$(sed "s/dbname=[^ ]*/dbname=$db/" <<<"$KORVA_TEST_PG")
else
    connection="$KORVA_TEST_PG dbname=$db"
fi
dir=$(mktemp -d)
cleanup() {
    psql "$KORVA_TEST_PG" -qc "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true
    psql "$KORVA_TEST_PG" -qc "DROP ROLE IF EXISTS ${operator,,}" -c "DROP ROLE IF EXISTS ${second,,}" >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

psql "$KORVA_TEST_PG" -qc "CREATE DATABASE $db" >/dev/null
cat >"$dir/korva.ini" <<INI
[database]
engine=postgres
connection=$connection
[demo]
users=$operator:s3nha-teste
INI

"$host" --config "$dir/korva.ini" init-db --demo | grep -q "file(s) applied" || fail "init-db"
"$host" --config "$dir/korva.ini" init-db | grep -q "already up to date" || fail "second init-db is not a no-op"
KORVA_NEW_PASSWORD='outra s3nha' "$host" --config "$dir/korva.ini" create-user "$second" | grep -q "ready" || fail "create-user"

if KORVA_PASSWORD=errada "$host" --config "$dir/korva.ini" --user "$operator" --modeless --quit-after 10 estacao \
    </dev/null 2>"$dir/err"; then
    fail "a wrong password opened the station"
fi
grep -q "password authentication failed" "$dir/err" || fail "no refusal from the server: $(cat "$dir/err")"

out=$(KORVA_PASSWORD=s3nha-teste "$host" --config "$dir/korva.ini" --user "$operator" --modeless --quit-after 300 estacao </dev/null)
grep -q 'open: F_ImpressaoEtiquetasLogin "Login"' <<<"$out" || fail "the station's login did not open: $out"
out=$(KORVA_PASSWORD='outra s3nha' "$host" --config "$dir/korva.ini" --user "$second" --modeless --quit-after 300 linhas </dev/null)
grep -q 'open: F_LinhaProducao' <<<"$out" || fail "the line list did not open for the second operator: $out"
echo OK
