#!/usr/bin/env bash
# korva-host end to end on a fresh SQLite database.
set -euo pipefail
host=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/korva.ini" <<INI
[database]
engine=sqlite
folder=$dir/db
user=supervisor
[demo]
users=SUPERVISOR:s3nha-teste
INI
fail() { echo "FAIL: $*"; exit 1; }

"$host" --config "$dir/korva.ini" init-db --demo | grep -q "file(s) applied" || fail "init-db"
"$host" --config "$dir/korva.ini" init-db | grep -q "already up to date" || fail "second init-db is not a no-op"

if "$host" --config "$dir/korva.ini" --password errada --modeless --quit-after 10 estacao </dev/null 2>"$dir/err"; then
    fail "a wrong password opened the station"
fi
grep -q "refused" "$dir/err" || fail "no refusal message"

out=$("$host" --config "$dir/korva.ini" --password s3nha-teste --modeless --quit-after 200 estacao </dev/null)
echo "$out"
grep -q 'open: F_ImpressaoEtiquetasLogin "Login"' <<<"$out" || fail "the station's login did not open"
out=$("$host" --config "$dir/korva.ini" --password s3nha-teste --modeless --quit-after 200 linhas </dev/null)
grep -q 'open: F_LinhaProducao "Linha de Produção"' <<<"$out" || fail "the line list did not open"
out=$("$host" --config "$dir/korva.ini" --password s3nha-teste --modeless --quit-after 200 paradas </dev/null)
grep -q 'open: F_ResumoParadas "Resumo de Paradas"' <<<"$out" || fail "the stop summary did not open"
echo OK
