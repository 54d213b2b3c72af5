#!/usr/bin/env bash
# korva-host end to end on a fresh SQLite database: install, where a password may come from (never the
# command line), who may create users, and a database folder closed to other accounts.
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
[ "$(stat -c %a "$dir/db")" = 700 ] || fail "the database folder is open to others: $(stat -c %a "$dir/db")"
for f in "$dir"/db/*.db; do
    [ "$(stat -c %a "$f")" = 600 ] || fail "$(basename "$f") is open to others: $(stat -c %a "$f")"
done

# A password on the command line shows in the process list: refused, naming the ways that are safe.
if "$host" --config "$dir/korva.ini" --password s3nha-teste --modeless --quit-after 10 estacao </dev/null 2>"$dir/err"; then
    fail "--password was accepted"
fi
grep -q -- "--password-file" "$dir/err" || fail "no way out named: $(cat "$dir/err")"

if KORVA_PASSWORD=errada "$host" --config "$dir/korva.ini" --modeless --quit-after 10 estacao </dev/null 2>"$dir/err"; then
    fail "a wrong password opened the station"
fi
grep -q "refused" "$dir/err" || fail "no refusal message"

# The environment's copy is wiped once read: not even /proc shows it while the screen is open.
KORVA_PASSWORD=s3nha-teste "$host" --config "$dir/korva.ini" --modeless --quit-after 1500 estacao \
    </dev/null >"$dir/out" 2>&1 &
pid=$!
for _ in $(seq 1 50); do grep -q "open:" "$dir/out" 2>/dev/null && break; sleep 0.1; done
if tr '\0' '\n' <"/proc/$pid/environ" | grep -q "s3nha-teste"; then
    kill "$pid" 2>/dev/null
    fail "the password stays in the environment of the running host"
fi
wait "$pid" || fail "the station did not open with KORVA_PASSWORD: $(cat "$dir/out")"
grep -q 'open: F_ImpressaoEtiquetasLogin "Login"' "$dir/out" || fail "the station's login did not open"

# A password file must be closed to other accounts; a descriptor works as a file does.
printf 's3nha-teste\n' >"$dir/senha"
chmod 644 "$dir/senha"
if "$host" --config "$dir/korva.ini" --password-file "$dir/senha" --modeless --quit-after 10 linhas </dev/null 2>"$dir/err"; then
    fail "a password file readable by others was accepted"
fi
grep -q "chmod 600" "$dir/err" || fail "no reason given for the open password file: $(cat "$dir/err")"
chmod 600 "$dir/senha"
out=$("$host" --config "$dir/korva.ini" --password-file "$dir/senha" --modeless --quit-after 200 linhas </dev/null)
grep -q 'open: F_LinhaProducao "Linha de Produção"' <<<"$out" || fail "the line list did not open"
out=$("$host" --config "$dir/korva.ini" --password-fd 3 --modeless --quit-after 200 linhas </dev/null 3<"$dir/senha")
grep -q 'open: F_LinhaProducao' <<<"$out" || fail "the password from a descriptor was not taken"

# Only the database's administrator (its first user) creates users.
printf 'nova s3nha\n' >"$dir/nova"
chmod 600 "$dir/nova"
if KORVA_PASSWORD=errada "$host" --config "$dir/korva.ini" create-user INTRUSO --new-password-file "$dir/nova" \
    </dev/null 2>"$dir/err"; then
    fail "a user was created without the administrator's password"
fi
grep -q "administrator" "$dir/err" || fail "no reason given: $(cat "$dir/err")"
KORVA_PASSWORD=s3nha-teste "$host" --config "$dir/korva.ini" create-user OPERADOR2 --new-password-file "$dir/nova" \
    </dev/null | grep -q "ready" || fail "the administrator could not create a user"
if KORVA_PASSWORD='nova s3nha' "$host" --config "$dir/korva.ini" --user OPERADOR2 create-user OUTRO \
    --new-password-file "$dir/nova" </dev/null 2>"$dir/err"; then
    fail "a user who is not the administrator created a user"
fi
out=$(KORVA_PASSWORD='nova s3nha' "$host" --config "$dir/korva.ini" --user OPERADOR2 --modeless --quit-after 200 linhas </dev/null)
grep -q 'open: F_LinhaProducao' <<<"$out" || fail "the new user cannot sign in"
out=$("$host" --config "$dir/korva.ini" --password-file "$dir/senha" --modeless --quit-after 200 paradas </dev/null)
grep -q 'open: F_ResumoParadas "Resumo de Paradas"' <<<"$out" || fail "the stop summary did not open"
echo OK
