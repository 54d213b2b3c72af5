-- The SQL function pack on PostgreSQL: the functions the product's SQL calls, under the same names and
-- with the same results as the C++ functions registered on every SQLite connection. The installer
-- creates them again on every run (CREATE OR REPLACE), so the pack always matches the program.
-- Connections search the korva schema before pg_catalog: to_char, rpad, lpad and round below take the
-- place of PostgreSQL's own for the signatures they declare. Inside the bodies PostgreSQL's own
-- functions are therefore called as pg_catalog.*.

-- ---------------------------------------------------------------------------------------------------
-- Session facts: kept with set_config(..., false); NULL (never set) and '' (reset) both mean unset.

-- @postgres
CREATE OR REPLACE FUNCTION korva.valor_sessao(p_chave text) RETURNS text
LANGUAGE sql STABLE AS $$
SELECT NULLIF(current_setting('korva.' || p_chave, true), '')
$$;

-- The server's clock in the session's time zone, to the second; a pinned clock ("relogio") wins.
-- @postgres
CREATE OR REPLACE FUNCTION korva.sysdate() RETURNS timestamp
LANGUAGE sql STABLE AS $$
SELECT COALESCE(CAST(korva.valor_sessao('relogio') AS timestamp),
                date_trunc('second', CAST(statement_timestamp() AS timestamp)))
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.usuario_sessao() RETURNS text
LANGUAGE sql STABLE AS $$
SELECT korva.valor_sessao('usuario')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.empresa_atual() RETURNS bigint
LANGUAGE sql STABLE AS $$
SELECT CAST(korva.valor_sessao('empresa') AS bigint)
$$;

-- ---------------------------------------------------------------------------------------------------
-- Host functions.

-- The record-permission gate: 1 denies; NULL when no rule exists for the session's user and program.
-- @postgres
CREATE OR REPLACE FUNCTION korva.get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT no_insert FROM korva.permissao_programa
WHERE usuario = korva.valor_sessao('usuario') AND programa = korva.valor_sessao('programa')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT no_update FROM korva.permissao_programa
WHERE usuario = korva.valor_sessao('usuario') AND programa = korva.valor_sessao('programa')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT no_delete FROM korva.permissao_programa
WHERE usuario = korva.valor_sessao('usuario') AND programa = korva.valor_sessao('programa')
$$;

-- 1 when the session's user may work for the company, else 0.
-- @postgres
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_empresa double precision) RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa
                         WHERE usuario = korva.valor_sessao('usuario') AND codigo_empresa = p_empresa)
            THEN 1 ELSE 0 END
$$;

-- The ASCII digits of a text; NULL when there are none.
-- @postgres
CREATE OR REPLACE FUNCTION korva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- A number or a date handed to a text function is read as its text, as the host's database does.
-- @postgres
CREATE OR REPLACE FUNCTION korva.so_numero(p_valor anynonarray) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.so_numero(CAST(p_valor AS text))
$$;

-- A readable sentence for a constraint violation, by the same rules (and in the same order) as the
-- C++ mensagemErro of platform/hostdb: SQLite's texts first, then PostgreSQL's. Any other text comes
-- back unchanged.
-- @postgres
CREATE OR REPLACE FUNCTION korva.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    m text[];
    extra text[];
BEGIN
    m := regexp_match(p_mensagem, 'UNIQUE constraint failed: (\w+)\.(\w+)((?:, \w+\.\w+)*)');
    IF m IS NOT NULL THEN
        RETURN 'Registro duplicado: já existe um registro na tabela ' || upper(m[1]) || ' com o mesmo valor em '
               || upper(regexp_replace(m[2] || m[3], '\w+\.(?=\w)', '', 'g')) || '.';
    END IF;
    m := regexp_match(p_mensagem, 'NOT NULL constraint failed: (\w+)\.(\w+)');
    IF m IS NOT NULL THEN
        RETURN 'O campo ' || upper(m[2]) || ' da tabela ' || upper(m[1]) || ' deve ser informado.';
    END IF;
    m := regexp_match(p_mensagem, 'CHECK constraint failed: ([^\n]+)$');
    IF m IS NOT NULL THEN
        RETURN 'Valor inválido: a regra ' || regexp_replace(m[1], '^\s+|\s+$', '', 'g') || ' não foi atendida.';
    END IF;
    IF strpos(p_mensagem, 'FOREIGN KEY constraint failed') > 0 THEN
        RETURN 'Violação de integridade referencial: o registro aponta para um registro inexistente ou possui '
               || 'registros dependentes.';
    END IF;

    m := regexp_match(p_mensagem, 'duplicate key value violates unique constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        extra := regexp_match(p_mensagem, 'duplicate key value violates unique constraint "[^"]+".*Key \(([^)]+)\)');
        RETURN 'Registro duplicado: já existe um registro na tabela '
               || upper(regexp_replace(m[1], '_(pkey|key|uk|pk|unq?)$', '')) || ' com o mesmo valor em '
               || upper(COALESCE(NULLIF(extra[1], ''), m[1])) || '.';
    END IF;
    m := regexp_match(p_mensagem, 'null value in column "(\w+)" of relation "(\w+)"');
    IF m IS NOT NULL THEN
        RETURN 'O campo ' || upper(m[1]) || ' da tabela ' || upper(m[2]) || ' deve ser informado.';
    END IF;
    m := regexp_match(p_mensagem, 'insert or update on table "(\w+)" violates foreign key constraint "[^"]+"');
    IF m IS NOT NULL THEN
        extra := regexp_match(p_mensagem,
                              'insert or update on table "\w+" violates foreign key constraint "[^"]+".*is not present in table "(\w+)"');
        IF extra IS NULL THEN
            RETURN 'Registro da tabela ' || upper(m[1]) || ' aponta para um registro inexistente.';
        END IF;
        RETURN 'Registro da tabela ' || upper(m[1]) || ' aponta para um registro inexistente na tabela '
               || upper(extra[1]) || '.';
    END IF;
    m := regexp_match(p_mensagem, 'update or delete on table "(\w+)" violates foreign key constraint "[^"]+" on table "(\w+)"');
    IF m IS NOT NULL THEN
        RETURN 'O registro da tabela ' || upper(m[1]) || ' não pode ser excluído ou alterado: existem registros '
               || 'dependentes na tabela ' || upper(m[2]) || '.';
    END IF;
    m := regexp_match(p_mensagem, 'new row for relation "(\w+)" violates check constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'Valor inválido na tabela ' || upper(m[1]) || ': a regra ' || m[2] || ' não foi atendida.';
    END IF;
    RETURN p_mensagem;
END
$$;

-- ---------------------------------------------------------------------------------------------------
-- Oracle's RPAD and LPAD: an empty text or pad is NULL, and so is a length of zero or less; a longer
-- text is cut to its first characters by both.

-- @postgres
CREATE OR REPLACE FUNCTION korva.rpad(p_texto text, p_tamanho integer, p_preenchimento text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT CASE WHEN p_texto = '' OR p_preenchimento = '' OR p_tamanho <= 0 THEN NULL
            ELSE pg_catalog.rpad(p_texto, p_tamanho, p_preenchimento) END
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.rpad(p_texto text, p_tamanho integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.rpad(p_texto, p_tamanho, ' ')
$$;

-- A number or a date is padded as its text.
-- @postgres
CREATE OR REPLACE FUNCTION korva.rpad(p_valor anynonarray, p_tamanho integer, p_preenchimento text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.rpad(CAST(p_valor AS text), p_tamanho, p_preenchimento)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.rpad(p_valor anynonarray, p_tamanho integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.rpad(CAST(p_valor AS text), p_tamanho, ' ')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.lpad(p_texto text, p_tamanho integer, p_preenchimento text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT CASE WHEN p_texto = '' OR p_preenchimento = '' OR p_tamanho <= 0 THEN NULL
            ELSE pg_catalog.lpad(p_texto, p_tamanho, p_preenchimento) END
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.lpad(p_texto text, p_tamanho integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.lpad(p_texto, p_tamanho, ' ')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.lpad(p_valor anynonarray, p_tamanho integer, p_preenchimento text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.lpad(CAST(p_valor AS text), p_tamanho, p_preenchimento)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.lpad(p_valor anynonarray, p_tamanho integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.lpad(CAST(p_valor AS text), p_tamanho, ' ')
$$;

-- ROUND of a double with decimals, which PostgreSQL only has for numeric: half away from zero.
-- @postgres
CREATE OR REPLACE FUNCTION korva.round(p_valor double precision, p_casas integer) RETURNS double precision
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT CAST(pg_catalog.round(CAST(p_valor AS numeric), p_casas) AS double precision)
$$;

-- ---------------------------------------------------------------------------------------------------
-- Oracle's TO_CHAR for numbers: the same algorithm as oracle::toCharNumber (platform/db/OracleFormat),
-- on the decimal digits of the value. A double is read through its shortest exact text, the number the
-- user typed or the database stored, so 2.675 rounds to 2.68 as it does in C++.

-- NLS_NUMERIC_CHARACTERS of a call: the decimal and the group character as two characters.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_caracteres_numericos(p_nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    erro constant text := 'ORA-12702: invalid NLS parameter string used in SQL function';
    resto text := regexp_replace(COALESCE(p_nls, ''), '^\s+|\s+$', '', 'g');
    m text[];
    caracteres text := '.,';
BEGIN
    WHILE resto <> '' LOOP
        m := regexp_match(resto, '^(\s*([A-Za-z_]+)\s*=\s*''([^'']*)''\s*)');
        IF m IS NULL THEN
            RAISE EXCEPTION '%', erro;
        END IF;
        resto := substr(resto, length(m[1]) + 1);
        IF upper(m[2]) = 'NLS_NUMERIC_CHARACTERS' THEN
            IF length(m[3]) <> 2 OR substr(m[3], 1, 1) = substr(m[3], 2, 1) OR m[3] ~ '[0-9+<>-]' THEN
                RAISE EXCEPTION '%', erro;
            END IF;
            caracteres := m[3];
        ELSIF upper(m[2]) NOT IN ('NLS_CURRENCY', 'NLS_ISO_CURRENCY', 'NLS_DUAL_CURRENCY') THEN
            RAISE EXCEPTION '%', erro;
        END IF;
    END LOOP;
    RETURN caracteres;
END
$$;

-- Rounds integer digits plus fraction digits half up to p_casas fraction digits: {integer, fraction}.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_arredonda(p_inteiro text, p_fracao text, p_casas integer) RETURNS text[]
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    digitos text;
    somado text;
BEGIN
    IF length(p_fracao) <= p_casas THEN
        RETURN ARRAY[p_inteiro, p_fracao || repeat('0', p_casas - length(p_fracao))];
    END IF;
    IF CAST(substr(p_fracao, p_casas + 1, 1) AS integer) < 5 THEN
        RETURN ARRAY[p_inteiro, substr(p_fracao, 1, p_casas)];
    END IF;
    digitos := p_inteiro || substr(p_fracao, 1, p_casas);
    somado := CAST(CAST(COALESCE(NULLIF(digitos, ''), '0') AS numeric) + 1 AS text);
    IF length(somado) < length(digitos) THEN
        somado := repeat('0', length(digitos) - length(somado)) || somado;
    END IF;
    RETURN ARRAY[ltrim(substr(somado, 1, length(somado) - p_casas), '0'), substr(somado, length(somado) - p_casas + 1)];
END
$$;

-- TO_CHAR(n) without a model: shortest text, no trailing zeros, no "0" before the decimal point,
-- scientific notation beyond 40 characters.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_texto_numero(p_valor numeric, p_decimal text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    texto text;
    inteiro text;
    fracao text;
    digitos text;
    expoente integer;
BEGIN
    IF p_valor = 'NaN' THEN
        RETURN 'Nan';
    ELSIF p_valor = 'Infinity' THEN
        RETURN 'Inf';
    ELSIF p_valor = '-Infinity' THEN
        RETURN '-Inf';
    ELSIF p_valor = 0 THEN
        RETURN '0';
    END IF;
    texto := CAST(abs(p_valor) AS text);
    inteiro := ltrim(split_part(texto, '.', 1), '0');
    fracao := rtrim(split_part(texto, '.', 2), '0');
    texto := inteiro || CASE WHEN fracao <> '' THEN p_decimal || fracao ELSE '' END;
    IF length(texto) > 40 THEN
        IF inteiro <> '' THEN
            expoente := length(inteiro) - 1;
        ELSE
            expoente := -(length(fracao) - length(ltrim(fracao, '0')) + 1);
        END IF;
        digitos := rtrim(ltrim(inteiro || fracao, '0'), '0');
        texto := substr(digitos, 1, 1) || CASE WHEN length(digitos) > 1 THEN p_decimal || substr(digitos, 2) ELSE '' END
                 || 'E' || CASE WHEN expoente < 0 THEN '-' ELSE '+' END
                 || CASE WHEN abs(expoente) < 10 THEN '0' ELSE '' END || CAST(abs(expoente) AS text);
    END IF;
    RETURN CASE WHEN p_valor < 0 THEN '-' || texto ELSE texto END;
END
$$;

-- TO_CHAR(n, model, nls). Elements: 9 0 . , D G FM S (leading or trailing) MI PR B V EEEE.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_to_char_numero(p_valor numeric, p_formato text, p_nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    invalido constant text := 'ORA-01481: invalid number format model';
    caracteres text := korva.oracle_caracteres_numericos(p_nls);
    f text := upper(COALESCE(p_formato, ''));
    n integer := length(f);
    i integer := 1;
    c text;
    tipo text;
    fm boolean := false;
    branco_zero boolean := false;
    sinal text := '';          -- '', 'S<' (leading S), 'S>' (trailing S), 'MI', 'PR'
    padrao text := '';         -- integer positions, left to right: 9, 0 and G for a group separator
    ponto boolean := false;
    casas integer := 0;        -- fraction digits of the model
    casas_fm integer := 0;     -- fraction digits kept in fill mode: up to the last 0 of the model
    deslocamento integer := 0; -- digits after V
    cientifico boolean := false;
    separadores text := '';    -- '', 'literal' (. and ,) or 'nls' (D and G)
    parte text := 'inteira';   -- inteira, fracao or deslocada (after V)
    algum_digito boolean := false;
    posicoes integer;
    largura integer;
    simbolo_grupo text;
    simbolo_decimal text;
    texto text;
    inteiro text;
    fracao text;
    arredondado text[];
    expoente integer := 0;
    zero boolean;
    negativo boolean;
    corpo text := '';
    forcados integer := 0;
    lidos integer := 0;
    mostrados integer;
    proximo integer;
    k integer;
BEGIN
    IF f = '' THEN
        RETURN korva.oracle_texto_numero(p_valor, substr(caracteres, 1, 1));
    END IF;

    LOOP
        IF NOT fm AND substr(f, i, 2) = 'FM' THEN
            fm := true;
            i := i + 2;
        ELSIF sinal = '' AND substr(f, i, 1) = 'S' THEN
            sinal := 'S<';
            i := i + 1;
        ELSIF NOT branco_zero AND substr(f, i, 1) = 'B' THEN
            branco_zero := true;
            i := i + 1;
        ELSE
            EXIT;
        END IF;
    END LOOP;
    WHILE i <= n LOOP
        c := substr(f, i, 1);
        IF c IN ('9', '0') THEN
            algum_digito := true;
            IF parte = 'fracao' THEN
                casas := casas + 1;
                IF c = '0' THEN
                    casas_fm := casas;
                END IF;
            ELSE
                padrao := padrao || c;
                IF parte = 'deslocada' THEN
                    deslocamento := deslocamento + 1;
                END IF;
            END IF;
        ELSIF c IN (',', 'G', '.', 'D') THEN
            IF parte <> 'inteira' OR (c IN (',', 'G') AND padrao = '') THEN
                RAISE EXCEPTION '%', invalido;
            END IF;
            tipo := CASE WHEN c IN (',', '.') THEN 'literal' ELSE 'nls' END;
            IF separadores <> '' AND separadores <> tipo THEN
                RAISE EXCEPTION '%', invalido;
            END IF;
            separadores := tipo;
            IF c IN (',', 'G') THEN
                padrao := padrao || 'G';
            ELSE
                ponto := true;
                parte := 'fracao';
            END IF;
        ELSIF c = 'V' THEN
            IF parte <> 'inteira' THEN
                RAISE EXCEPTION '%', invalido;
            END IF;
            parte := 'deslocada';
        ELSE
            EXIT;
        END IF;
        i := i + 1;
    END LOOP;
    IF NOT algum_digito THEN
        RAISE EXCEPTION '%', invalido;
    END IF;
    IF substr(f, i, 4) = 'EEEE' THEN
        IF parte = 'deslocada' OR strpos(padrao, 'G') > 0 THEN
            RAISE EXCEPTION '%', invalido;
        END IF;
        cientifico := true;
        i := i + 4;
    END IF;
    IF sinal = '' THEN
        IF substr(f, i, 1) = 'S' THEN
            sinal := 'S>';
            i := i + 1;
        ELSIF substr(f, i, 2) IN ('MI', 'PR') THEN
            sinal := substr(f, i, 2);
            i := i + 2;
        END IF;
    END IF;
    IF i <= n THEN
        RAISE EXCEPTION '%', invalido;
    END IF;

    posicoes := length(replace(padrao, 'G', ''));
    largura := CASE WHEN cientifico THEN 1 + CASE WHEN ponto THEN 1 ELSE 0 END + casas + 5
                    ELSE length(padrao) + CASE WHEN ponto THEN 1 ELSE 0 END + casas END
               + CASE WHEN sinal = 'PR' THEN 2 ELSE 1 END;
    IF p_valor IN ('NaN', 'Infinity', '-Infinity') THEN
        RETURN repeat('#', largura);
    END IF;
    simbolo_grupo := CASE WHEN separadores = 'nls' THEN substr(caracteres, 2, 1) ELSE ',' END;
    simbolo_decimal := CASE WHEN separadores = 'nls' THEN substr(caracteres, 1, 1) ELSE '.' END;

    texto := CAST(abs(p_valor) AS text);
    inteiro := ltrim(split_part(texto, '.', 1), '0');
    fracao := split_part(texto, '.', 2);

    IF cientifico THEN
        zero := p_valor = 0;
        IF zero THEN
            inteiro := '0';
            fracao := '';
        ELSE
            IF inteiro <> '' THEN
                expoente := length(inteiro) - 1;
                texto := rtrim(inteiro || fracao, '0');
            ELSE
                expoente := -(length(fracao) - length(ltrim(fracao, '0')) + 1);
                texto := rtrim(ltrim(fracao, '0'), '0');
            END IF;
            inteiro := substr(texto, 1, 1);
            fracao := substr(texto, 2);
        END IF;
        arredondado := korva.oracle_arredonda(inteiro, fracao, casas);
        inteiro := arredondado[1];
        fracao := arredondado[2];
        IF length(inteiro) > 1 THEN -- 9.99 rounded up to 10.0
            inteiro := substr(inteiro, 1, length(inteiro) - 1);
            expoente := expoente + 1;
        END IF;
        corpo := inteiro || CASE WHEN ponto THEN simbolo_decimal || fracao ELSE '' END || 'E'
                 || CASE WHEN expoente < 0 THEN '-' ELSE '+' END
                 || CASE WHEN abs(expoente) < 10 THEN '0' ELSE '' END || CAST(abs(expoente) AS text);
    ELSE
        IF deslocamento > 0 THEN
            inteiro := ltrim(inteiro || substr(fracao, 1, deslocamento)
                             || repeat('0', deslocamento - length(substr(fracao, 1, deslocamento))), '0');
            fracao := substr(fracao, deslocamento + 1);
        END IF;
        arredondado := korva.oracle_arredonda(inteiro, fracao, casas);
        inteiro := arredondado[1];
        fracao := arredondado[2];
        IF length(inteiro) > posicoes THEN
            RETURN repeat('#', largura);
        END IF;
        zero := inteiro = '' AND fracao !~ '[1-9]';
        IF fm THEN
            WHILE length(fracao) > casas_fm AND right(fracao, 1) = '0' LOOP
                fracao := left(fracao, -1);
            END LOOP;
        END IF;
        -- Digit positions from the leftmost 0 of the integer part to its end are always printed.
        FOR k IN REVERSE length(padrao)..1 LOOP
            IF substr(padrao, k, 1) <> 'G' THEN
                lidos := lidos + 1;
                IF substr(padrao, k, 1) = '0' THEN
                    forcados := lidos;
                END IF;
            END IF;
        END LOOP;
        mostrados := greatest(length(inteiro), CASE WHEN branco_zero THEN 0 ELSE forcados END);
        IF mostrados = 0 AND fracao = '' AND posicoes > 0 THEN
            mostrados := 1; -- zero prints as "0" unless fraction digits show it
        END IF;
        texto := repeat('0', mostrados - length(inteiro)) || inteiro;
        proximo := length(texto);
        k := length(padrao);
        WHILE k >= 1 AND proximo >= 1 LOOP
            IF substr(padrao, k, 1) = 'G' THEN
                corpo := simbolo_grupo || corpo;
            ELSE
                corpo := substr(texto, proximo, 1) || corpo;
                proximo := proximo - 1;
            END IF;
            k := k - 1;
        END LOOP;
        IF ponto THEN
            corpo := corpo || simbolo_decimal || fracao;
        END IF;
    END IF;

    IF zero AND branco_zero THEN
        RETURN CASE WHEN fm THEN NULL ELSE repeat(' ', largura) END;
    END IF;
    negativo := p_valor < 0 AND NOT zero;
    texto := CASE sinal
        WHEN '' THEN CASE WHEN negativo THEN '-' || corpo ELSE corpo END
        WHEN 'S<' THEN CASE WHEN negativo THEN '-' ELSE '+' END || corpo
        WHEN 'S>' THEN corpo || CASE WHEN negativo THEN '-' ELSE '+' END
        WHEN 'MI' THEN CASE WHEN negativo THEN corpo || '-' WHEN fm THEN corpo ELSE corpo || ' ' END
        ELSE CASE WHEN negativo THEN '<' || corpo || '>' WHEN fm THEN corpo ELSE ' ' || corpo || ' ' END
    END;
    IF NOT fm AND length(texto) < largura THEN
        texto := repeat(' ', largura - length(texto)) || texto;
    END IF;
    RETURN texto;
END
$$;

-- ---------------------------------------------------------------------------------------------------
-- Oracle's TO_CHAR for dates, Brazilian Portuguese names: the same algorithm as oracle::toCharDate.

-- Lower case that does not depend on the server's locale for Portuguese letters.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_minusculas(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT translate(lower(p_texto), 'ÁÀÂÃÉÊÍÓÔÕÚÇ', 'áàâãéêíóôõúç')
$$;

-- A name in the case of the element as written ("MON" -> MAR, "Mon" -> Mar, "mon" -> mar), padded with
-- blanks to p_largura outside fill mode.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_nome_data(p_escrito text, p_nome text, p_largura integer, p_fm boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    texto text := p_nome;
BEGIN
    IF substr(p_escrito, 1, 1) ~ '[a-z]' THEN
        texto := korva.oracle_minusculas(p_nome);
    ELSIF length(p_escrito) > 1 AND substr(p_escrito, 2, 1) ~ '[a-z]' THEN
        texto := substr(p_nome, 1, 1) || korva.oracle_minusculas(substr(p_nome, 2));
    END IF;
    IF p_fm THEN
        RETURN texto;
    END IF;
    RETURN texto || repeat(' ', p_largura - length(texto));
END
$$;

-- A number of a date, with zeros to its full width outside fill mode.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_numero_data(p_valor integer, p_largura integer, p_fm boolean) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN p_fm THEN CAST(p_valor AS text)
            ELSE repeat('0', p_largura - length(CAST(p_valor AS text))) || CAST(p_valor AS text) END
$$;

-- TO_CHAR(date, model). An empty model is the session's date format DD/MM/YYYY.
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_to_char_data(p_valor timestamp, p_formato text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    invalido constant text := 'ORA-01821: date format not recognized';
    -- Longer elements before the elements that are their prefixes.
    elementos constant text[] := ARRAY['SYYYY', 'YYYY', 'YYY', 'YY', 'Y', 'RRRR', 'RR', 'IYYY', 'IYY', 'IY', 'IW',
        'I', 'SCC', 'CC', 'MONTH', 'MON', 'MM', 'MI', 'RM', 'DDD', 'DD', 'DAY', 'DY', 'D', 'WW', 'W', 'Q', 'J',
        'HH24', 'HH12', 'HH', 'SSSSS', 'SS', 'A.M.', 'P.M.', 'AM', 'PM', 'A.D.', 'B.C.', 'AD', 'BC', 'FM', 'FX'];
    meses constant text[] := ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
        'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'];
    meses_abreviados constant text[] := ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT',
        'NOV', 'DEZ'];
    dias constant text[] := ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA', 'QUINTA-FEIRA',
        'SEXTA-FEIRA', 'SÁBADO'];
    dias_abreviados constant text[] := ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB'];
    romanos constant text[] := ARRAY['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII'];
    f text := CASE WHEN COALESCE(p_formato, '') = '' THEN 'DD/MM/YYYY' ELSE p_formato END;
    n integer := length(f);
    i integer := 1;
    fecha integer;
    c text;
    e text;
    achado text;
    escrito text;
    fm boolean := false;
    saida text := '';
    ano integer;
    ano_abs integer;
    ano_iso integer;
    mes integer;
    dia integer;
    dia_ano integer;
    dia_semana integer; -- 0 = Sunday
    hora integer;
    minuto integer;
    segundo integer;
BEGIN
    IF p_valor IS NULL THEN
        RETURN NULL;
    END IF;
    ano := extract(year FROM p_valor);
    ano_abs := abs(ano);
    ano_iso := extract(isoyear FROM p_valor);
    mes := extract(month FROM p_valor);
    dia := extract(day FROM p_valor);
    dia_ano := extract(doy FROM p_valor);
    dia_semana := extract(dow FROM p_valor);
    hora := extract(hour FROM p_valor);
    minuto := extract(minute FROM p_valor);
    segundo := floor(extract(second FROM p_valor));
    WHILE i <= n LOOP
        c := substr(f, i, 1);
        IF c = '"' THEN
            fecha := strpos(substr(f, i + 1), '"');
            IF fecha = 0 THEN
                RAISE EXCEPTION '%', invalido;
            END IF;
            saida := saida || substr(f, i + 1, fecha - 1);
            i := i + fecha + 1;
            CONTINUE;
        END IF;
        IF c !~ '[[:alnum:]]' THEN
            saida := saida || c;
            i := i + 1;
            CONTINUE;
        END IF;
        achado := NULL;
        FOREACH e IN ARRAY elementos LOOP
            IF upper(substr(f, i, length(e))) = e THEN
                achado := e;
                EXIT;
            END IF;
        END LOOP;
        IF achado IS NULL THEN
            RAISE EXCEPTION '%', invalido;
        END IF;
        escrito := substr(f, i, length(achado));
        i := i + length(achado);
        saida := saida || CASE achado
            WHEN 'FM' THEN ''
            WHEN 'FX' THEN ''
            WHEN 'YYYY' THEN korva.oracle_numero_data(ano_abs, 4, fm)
            WHEN 'RRRR' THEN korva.oracle_numero_data(ano_abs, 4, fm)
            WHEN 'SYYYY' THEN CASE WHEN ano < 0 THEN '-' WHEN fm THEN '' ELSE ' ' END
                              || korva.oracle_numero_data(ano_abs, 4, fm)
            WHEN 'YYY' THEN korva.oracle_numero_data(ano_abs % 1000, 3, fm)
            WHEN 'YY' THEN korva.oracle_numero_data(ano_abs % 100, 2, fm)
            WHEN 'RR' THEN korva.oracle_numero_data(ano_abs % 100, 2, fm)
            WHEN 'Y' THEN korva.oracle_numero_data(ano_abs % 10, 1, fm)
            WHEN 'IYYY' THEN korva.oracle_numero_data(abs(ano_iso) % 10000, 4, fm)
            WHEN 'IYY' THEN korva.oracle_numero_data(abs(ano_iso) % 1000, 3, fm)
            WHEN 'IY' THEN korva.oracle_numero_data(abs(ano_iso) % 100, 2, fm)
            WHEN 'I' THEN korva.oracle_numero_data(abs(ano_iso) % 10, 1, fm)
            WHEN 'IW' THEN korva.oracle_numero_data(CAST(extract(week FROM p_valor) AS integer), 2, fm)
            WHEN 'SCC' THEN korva.oracle_numero_data((ano_abs + 99) / 100, 2, fm)
            WHEN 'CC' THEN korva.oracle_numero_data((ano_abs + 99) / 100, 2, fm)
            WHEN 'MM' THEN korva.oracle_numero_data(mes, 2, fm)
            WHEN 'MON' THEN korva.oracle_nome_data(escrito, meses_abreviados[mes], 0, fm)
            WHEN 'MONTH' THEN korva.oracle_nome_data(escrito, meses[mes], 9, fm)
            WHEN 'RM' THEN korva.oracle_nome_data(escrito, romanos[mes], 4, fm)
            WHEN 'DD' THEN korva.oracle_numero_data(dia, 2, fm)
            WHEN 'DDD' THEN korva.oracle_numero_data(dia_ano, 3, fm)
            WHEN 'D' THEN korva.oracle_numero_data(dia_semana + 1, 1, fm)
            WHEN 'DY' THEN korva.oracle_nome_data(escrito, dias_abreviados[dia_semana + 1], 0, fm)
            WHEN 'DAY' THEN korva.oracle_nome_data(escrito, dias[dia_semana + 1], 13, fm)
            WHEN 'W' THEN korva.oracle_numero_data((dia - 1) / 7 + 1, 1, fm)
            WHEN 'WW' THEN korva.oracle_numero_data((dia_ano - 1) / 7 + 1, 2, fm)
            WHEN 'Q' THEN korva.oracle_numero_data((mes - 1) / 3 + 1, 1, fm)
            WHEN 'J' THEN korva.oracle_numero_data(CAST(pg_catalog.to_char(p_valor, 'J') AS integer), 7, fm)
            WHEN 'HH24' THEN korva.oracle_numero_data(hora, 2, fm)
            WHEN 'HH12' THEN korva.oracle_numero_data(CASE WHEN hora % 12 = 0 THEN 12 ELSE hora % 12 END, 2, fm)
            WHEN 'HH' THEN korva.oracle_numero_data(CASE WHEN hora % 12 = 0 THEN 12 ELSE hora % 12 END, 2, fm)
            WHEN 'MI' THEN korva.oracle_numero_data(minuto, 2, fm)
            WHEN 'SS' THEN korva.oracle_numero_data(segundo, 2, fm)
            WHEN 'SSSSS' THEN korva.oracle_numero_data(hora * 3600 + minuto * 60 + segundo, 5, fm)
            WHEN 'AM' THEN korva.oracle_nome_data(escrito, CASE WHEN hora < 12 THEN 'AM' ELSE 'PM' END, 0, fm)
            WHEN 'PM' THEN korva.oracle_nome_data(escrito, CASE WHEN hora < 12 THEN 'AM' ELSE 'PM' END, 0, fm)
            WHEN 'A.M.' THEN korva.oracle_nome_data(escrito, CASE WHEN hora < 12 THEN 'A.M.' ELSE 'P.M.' END, 0, fm)
            WHEN 'P.M.' THEN korva.oracle_nome_data(escrito, CASE WHEN hora < 12 THEN 'A.M.' ELSE 'P.M.' END, 0, fm)
            WHEN 'AD' THEN korva.oracle_nome_data(escrito, CASE WHEN ano < 0 THEN 'BC' ELSE 'AD' END, 0, fm)
            WHEN 'BC' THEN korva.oracle_nome_data(escrito, CASE WHEN ano < 0 THEN 'BC' ELSE 'AD' END, 0, fm)
            WHEN 'A.D.' THEN korva.oracle_nome_data(escrito, CASE WHEN ano < 0 THEN 'B.C.' ELSE 'A.D.' END, 0, fm)
            ELSE korva.oracle_nome_data(escrito, CASE WHEN ano < 0 THEN 'B.C.' ELSE 'A.D.' END, 0, fm)
        END;
        IF achado = 'FM' THEN
            fm := NOT fm;
        END IF;
    END LOOP;
    RETURN saida;
END
$$;

-- ---------------------------------------------------------------------------------------------------
-- to_char itself, for every argument type the SQL hands it. The two-argument forms replace PostgreSQL's
-- own; a NULL value or a NULL model gives NULL; a NULL NLS text counts as none.

-- A double through its shortest exact text (NaN and the infinities included).
-- @postgres
CREATE OR REPLACE FUNCTION korva.oracle_decimal(p_valor double precision) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT CAST(CAST(p_valor AS text) AS numeric)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.oracle_to_char_numero(p_valor, '', '')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor numeric, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.oracle_to_char_numero(p_valor, p_formato, '')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor numeric, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN p_valor IS NULL OR p_formato IS NULL THEN NULL
            ELSE korva.oracle_to_char_numero(p_valor, p_formato, COALESCE(p_nls, '')) END
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor double precision) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(korva.oracle_decimal(p_valor))
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor double precision, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(korva.oracle_decimal(p_valor), p_formato)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor double precision, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT korva.to_char(korva.oracle_decimal(p_valor), p_formato, p_nls)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor real, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(korva.oracle_decimal(p_valor), p_formato)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(CAST(p_valor AS numeric))
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor integer, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(CAST(p_valor AS numeric), p_formato)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor integer, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT korva.to_char(CAST(p_valor AS numeric), p_formato, p_nls)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor bigint) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(CAST(p_valor AS numeric))
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor bigint, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(CAST(p_valor AS numeric), p_formato)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor bigint, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT korva.to_char(CAST(p_valor AS numeric), p_formato, p_nls)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.oracle_to_char_data(p_valor, '')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.oracle_to_char_data(p_valor, p_formato)
$$;

-- The NLS text of a date (the date language) is not used: the names are always Portuguese.
-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp, p_formato text, p_nls text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN p_formato IS NULL THEN NULL ELSE korva.oracle_to_char_data(p_valor, p_formato) END
$$;

-- A time stamp with zone (now(), a date) as the session's wall-clock time.
-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp with time zone) RETURNS text
LANGUAGE sql STABLE STRICT AS $$
SELECT korva.oracle_to_char_data(CAST(p_valor AS timestamp), '')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp with time zone, p_formato text) RETURNS text
LANGUAGE sql STABLE STRICT AS $$
SELECT korva.oracle_to_char_data(CAST(p_valor AS timestamp), p_formato)
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor timestamp with time zone, p_formato text, p_nls text) RETURNS text
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN p_formato IS NULL THEN NULL ELSE korva.oracle_to_char_data(CAST(p_valor AS timestamp), p_formato) END
$$;

-- A text: a date text "YYYY-MM-DD HH24:MI:SS" is a date (the form parameters are bound in); with a model,
-- any other text must be a number; without one it comes back as it is.
-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor text, p_formato text, p_nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    numero numeric;
BEGIN
    IF p_valor IS NULL OR p_formato IS NULL THEN
        RETURN NULL;
    END IF;
    IF p_valor ~ '^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$' THEN
        RETURN korva.oracle_to_char_data(CAST(p_valor AS timestamp), p_formato);
    END IF;
    IF p_formato = '' THEN
        RETURN p_valor;
    END IF;
    BEGIN
        numero := CAST(regexp_replace(p_valor, '^\s+|\s+$', '', 'g') AS numeric);
    EXCEPTION WHEN invalid_text_representation THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END;
    RETURN korva.oracle_to_char_numero(numero, p_formato, COALESCE(p_nls, ''));
END
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor text, p_formato text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(p_valor, p_formato, '')
$$;

-- @postgres
CREATE OR REPLACE FUNCTION korva.to_char(p_valor text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
SELECT korva.to_char(p_valor, '', '')
$$;

-- ---------------------------------------------------------------------------------------------------
-- Production functions: the same rules as the C++ of platform/hostdb/ProductionRoutines.cpp.

-- Gross weight of a box of a product: net weight + per package (the tare when given and not 0, else the
-- packaging's weight, plus the collective wrapping) + per piece the individual wrapping; three decimals.
-- @postgres
CREATE OR REPLACE FUNCTION korva.peso_bruto_produto(p_produto double precision, p_peso_liquido double precision,
                                                    p_pecas double precision, p_volumes double precision,
                                                    p_tara double precision) RETURNS double precision
LANGUAGE sql STABLE AS $$
SELECT korva.round(COALESCE(p_peso_liquido, 0) + COALESCE(p_volumes, 0)
                   * (CASE WHEN COALESCE(p_tara, 0) <> 0 THEN p_tara ELSE COALESCE(e.peso, 0) END
                      + COALESCE(p.embalagem_coletiva, 0))
                   + COALESCE(p_pecas, 0) * COALESCE(p.embalagem_individual, 0), 3)
FROM korva_ven.produto p LEFT JOIN korva_ven.embalagem e ON e.id_embalagem = p.id_embalagem
WHERE p.sequencial_produto = p_produto
$$;

-- 1 when the session's user may see the order now, 0 when not, NULL for an unknown order. On a line with
-- production shifts an operator with shifts on the line sees its orders only during one of them (hours
-- 'HH:MM'; an end before the start runs past midnight; a shift without hours always counts); managers
-- ('G') and users without shifts at any time. The caller letter does not change the answer.
-- @postgres
CREATE OR REPLACE FUNCTION korva.visualiza_op_turno(p_ordem double precision, p_linha double precision,
                                                    p_origem text) RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT CASE
    WHEN NOT EXISTS (SELECT 1 FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = p_ordem) THEN NULL
    WHEN COALESCE((SELECT l.utiliza_turno_producao FROM korva_pcp.linha_producao l
                   WHERE l.id_linha_producao = p_linha), 0) <> 1 THEN 1
    WHEN NOT EXISTS (SELECT 1 FROM korva_pcp.usuario_linha_producao u
                     WHERE u.id_linha_producao = p_linha AND upper(u.usuario) = upper(korva.usuario_sessao())
                       AND COALESCE(u.tipo_usuario, 'O') <> 'G'
                       AND (u.turno1 = 1 OR u.turno2 = 1 OR u.turno3 = 1 OR u.turno4 = 1)) THEN 1
    WHEN EXISTS (SELECT 1 FROM korva_pcp.usuario_linha_producao u
                 JOIN (SELECT 1 AS turno UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) s
                   ON CASE s.turno WHEN 1 THEN u.turno1 WHEN 2 THEN u.turno2 WHEN 3 THEN u.turno3 ELSE u.turno4 END = 1
                 LEFT JOIN korva_pcp.turno_producao t ON t.id_turno_producao = s.turno
                 WHERE u.id_linha_producao = p_linha AND upper(u.usuario) = upper(korva.usuario_sessao())
                   AND (t.hora_inicio IS NULL OR t.hora_fim IS NULL
                        OR (t.hora_inicio <= t.hora_fim AND h.agora >= t.hora_inicio AND h.agora < t.hora_fim)
                        OR (t.hora_inicio > t.hora_fim AND (h.agora >= t.hora_inicio OR h.agora < t.hora_fim)))) THEN 1
    ELSE 0 END
FROM (SELECT pg_catalog.to_char(korva.sysdate(), 'HH24:MI') AS agora) h
$$;

-- The host's own spelling (visualizaOpTurno folds to this name).
-- @postgres
CREATE OR REPLACE FUNCTION korva.visualizaopturno(p_ordem double precision, p_linha double precision,
                                                  p_origem text) RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT korva.visualiza_op_turno(p_ordem, p_linha, p_origem)
$$;

-- The order as the production control sees it, from its latest period: 'Encerrada' (closed order),
-- 'Não Iniciada' (no period), 'Finalizada' (latest period finished), else 'Iniciada'. NULL when unknown.
-- @postgres
CREATE OR REPLACE FUNCTION korva.situacao_tabela_pcp(p_ordem double precision) RETURNS text
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN t.situacao = 'C' THEN 'Encerrada'
            WHEN h.situacao IS NULL THEN 'Não Iniciada'
            WHEN h.situacao = 'F' THEN 'Finalizada'
            ELSE 'Iniciada' END
FROM korva_pcp.tabela_pcp t
LEFT JOIN korva_pcp.historico_horas_tabela_pcp h ON h.id_historico_horas_tabela_pcp =
    (SELECT max(x.id_historico_horas_tabela_pcp) FROM korva_pcp.historico_horas_tabela_pcp x
     WHERE x.id_tabela_pcp = t.id_tabela_pcp)
WHERE t.id_tabela_pcp = p_ordem
$$;

-- The situacao of the order's latest period ('A', 'S', 'P', 'F'); NULL when it has none.
-- @postgres
CREATE OR REPLACE FUNCTION korva.situacao_historico(p_ordem double precision) RETURNS text
LANGUAGE sql STABLE AS $$
SELECT h.situacao FROM korva_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = p_ordem
ORDER BY h.id_historico_horas_tabela_pcp DESC LIMIT 1
$$;

-- 1 when another account sums into this one (codigo_conta_pai), else 0; NULL for an unknown account.
-- @postgres
CREATE OR REPLACE FUNCTION korva.possui_filhos(p_conta double precision) RETURNS integer
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil f
                         WHERE f.codigo_conta_pai = c.codigo_conta_contabil) THEN 1 ELSE 0 END
FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = p_conta
$$;

-- The box row's delete trigger: every deleted box leaves its trace in korva_pcp.lote_entrada_estornado,
-- with the label generator's reason while it undoes a box (v_cancelando_impressao 1).
-- @postgres
CREATE OR REPLACE FUNCTION korva.lote_entrada_exclusao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva_pcp.lote_entrada_estornado (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp,
        id_item_tabela_pcp, id_linha_producao, peso, tara_total, quantidade, data_producao, data_etiqueta, id_pallet,
        motivo, usuario, estacao, data_estorno)
    VALUES (OLD.id_lote_entrada, OLD.numero_caixa, OLD.sequencial_produto, OLD.id_tabela_pcp, OLD.id_item_tabela_pcp,
        OLD.id_linha_producao, OLD.peso, OLD.tara_total, OLD.quantidade, OLD.data_producao, OLD.data_etiqueta,
        OLD.id_pallet,
        CASE WHEN korva.valor_sessao('v_cancelando_impressao') = '1' THEN korva.valor_sessao('v_motivo_nao_impressao') END,
        korva.usuario_sessao(), COALESCE(korva.valor_sessao('estacao'), OLD.nome_terminal), korva.sysdate());
    RETURN OLD;
END
$$;
