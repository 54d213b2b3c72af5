#pragma once

#include "labels/ModeloZPL.h"
#include "labels/MontagemCampoSQL.h"

#include <QString>
#include <optional>

// One field row as the probe reads it: ordem_registro, fixo, tipo, formato, tamanho, conteudo,
// elimina_espaco_vazio, tipo_coluna, nome_coluna, tab-separated; an empty field is NULL.
struct LinhaCampo {
    CampoLayout campo;
    std::optional<ColunaDados> coluna;
};

// Parses one field row; the error text says what is wrong.
std::optional<LinhaCampo> lerLinhaCampo(const QString& linha, QString* erro);

// Parses one result row: a JSON array of [column name, text value] pairs (a null value is empty text).
std::optional<LinhaModeloZPL> lerLinhaModelo(const QByteArray& linha, QString* erro);

// One line of output: backslash, CR and LF written \\, \r and \n.
QString escapar(const QString& texto);
