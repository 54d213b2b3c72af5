/*
 * Prints one label from a stored layout for the generator that owns the current box, reporting
 * failures to the operator through IGeradorEtiqueta. imprimirLayoutEtiqueta reads the layout row
 * and sends a model layout to imprimirModelo, which hands ZPL parameters to imprimirZPL. A field
 * layout goes to imprimirCampos, which uses montarEImprimir to build a select from the layout's
 * records and fields and run it. Field output goes to a label file sent to the printer port
 * afterwards or, when m_impressaodll is set, as text sent at once. Failures undo the box with a
 * numbered reason: 02 no data, 03 print error, 04 port failure.
 */
#include "ImpressaoLayoutEtiqueta.h"

#include "ArquivoEtiqueta.h"
#include "EnvioArquivoPorta.h"
#include "ErroEtiqueta.h"
#include "Etiqueta.h"
#include "IGeradorEtiqueta.h"
#include "LinhasEtiqueta.h"
#include "MensagensImpressao.h"
#include "MontagemCampoSQL.h"
#include "ParametrosLayout.h"
#include "ProtecaoZPL.h"
#include "TextoValor.h"
#include "U_EtiquetaZPL.h"
#include "core/U_KORVA.h"

#include <db/Connections.h>
#include <db/Query.h>

#include <QHash>
#include <QLoggingCategory>
#include <QSqlField>
#include <QSqlRecord>
#include <memory>

using korva::platform::Query;

Q_DECLARE_LOGGING_CATEGORY(lcEtiquetas)

namespace {

// The declared type wins when there is one, and its tests run in order. So "DATETIME" is a date
// before INT is tried, exactly "TEXT" is long text while "VARCHAR" or "MEDIUMTEXT" is plain text,
// "BIGINT" is an integer and "NUMERIC" or "DOUBLE PRECISION" is floating. Without a declared type
// the driver's value type decides, and anything unlisted is Outro.
TipoColuna tipoColunaDe(const QString& tipoDeclarado, QMetaType tipoDriver) {
    const QString t = tipoDeclarado.toUpper();
    if (!t.isEmpty()) {
        if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
            return TipoColuna::DataHora;
        if (t.contains(QLatin1String("CLOB")) || t == QLatin1String("TEXT"))
            return TipoColuna::TextoLongo;
        if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")))
            return TipoColuna::Texto;
        if (t.contains(QLatin1String("INT")))
            return TipoColuna::Inteiro;
        if (t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")) ||
            t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
            t.contains(QLatin1String("DOUB")))
            return TipoColuna::Flutuante;
        return TipoColuna::Outro;
    }
    switch (tipoDriver.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TipoColuna::Inteiro;
    case QMetaType::Float:
    case QMetaType::Double:
        return TipoColuna::Flutuante;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return TipoColuna::DataHora;
    case QMetaType::QString:
        return TipoColuna::Texto;
    default:
        return TipoColuna::Outro;
    }
}

// The data select's columns by name (any case): the name as reported and the kind.
QHash<QString, ColunaDados> colunasDe(const Query& dados) {
    QHash<QString, ColunaDados> colunas;
    const QSqlRecord registro = dados.record();
    const QStringList declarados = dados.declaredTypes();
    // A name repeated in another case keeps its first column; lookups go by the upper-case key.
    for (int i = 0; i < registro.count(); ++i) {
        const QString nome = registro.fieldName(i);
        if (!colunas.contains(nome.toUpper()))
            colunas.insert(nome.toUpper(),
                           {nome, tipoColunaDe(declarados.value(i), registro.field(i).metaType())});
    }
    return colunas;
}

} // namespace

// The handle comes from the named connection; the connection name is also kept for imprimirZPL and
// registrarUsoLayout.
TImpressaoLayoutEtiqueta::TImpressaoLayoutEtiqueta(const TEtiqueta& etiqueta, const QString& conexao,
                                                   IGeradorEtiqueta& gerador)
    : m_etiqueta(etiqueta), m_conexao(conexao), m_db(korva::platform::Connections::database(conexao)),
      m_gerador(gerador) {}

// A secondary layout id below 1 means there is no secondary label, reported as printed. A missing
// layout row shows a message and abandons the label by throwing EtiquetaAbandonada. ativo counts
// as set only when non-null and non-zero, and novo_layout equal to 1 picks the model path.
bool TImpressaoLayoutEtiqueta::imprimirLayoutEtiqueta(bool secundaria) {
    Layout layout;
    layout.id = secundaria ? m_etiqueta.idLayoutImpressaoSecundaria : m_etiqueta.idLayoutImpressao;
    if (secundaria && layout.id < 1)
        return true;

    Query q(m_db);
    q.setSql(QStringLiteral("SELECT descricao, sql, ativo, novo_layout FROM korva_ven.layout_exp "
                            "WHERE id_layout_exp = :id_layout_exp"));
    q.bind(QStringLiteral("id_layout_exp"), layout.id);
    q.exec();
    if (!q.next()) {
        m_gerador.exibirMensagem(QStringLiteral("Verifique a existência do Layout Informado(") +
                                     textoValor(layout.id) + QStringLiteral(")!"),
                                 20, true);
        throw EtiquetaAbandonada();
    }
    layout.descricao = q.value(0).toString();
    layout.sql = q.value(1).toString();
    layout.ativo = !q.value(2).isNull() && q.value(2).toDouble() != 0;
    layout.modelo = q.value(3).toDouble() == 1;
    q.close();
    return layout.modelo ? imprimirModelo(layout) : imprimirCampos(layout);
}

bool TImpressaoLayoutEtiqueta::imprimirModelo(const Layout& layout) {
    // An inactive layout may not print, whatever its kind.
    if (!layout.ativo) {
        m_gerador.exibirMensagem(QStringLiteral("O Layout Informado(") + textoValor(layout.id) +
                                     QStringLiteral(") encontra-se inativo! Por favor, verifique!"),
                                 20, true);
        return false;
    }
    // Parameters come from the placeholders of the layout SQL, with the database as value source.
    // Each label a printer channel takes is passed on through etiquetaEnviada.
    try {
        ValoresEtiquetaBanco fonte(m_db, korva::NomeMaquinaCliente());
        const TParametrosEtiquetaList parametros = montarParametrosEtiqueta(
            m_etiqueta, parametrosDoSQL(layout.sql), UsoParametros::ModeloZPL, fonte);
        return imprimirZPL(parametros, m_etiqueta.portaImpressora, layout.id, m_conexao,
                           [this] { m_gerador.etiquetaEnviada(); });
    } catch (const EtiquetaSemDados& e) {
        // As a field layout's empty result: the box is undone with the reason the message gives.
        m_gerador.exibirMensagem(e.mensagem(), 20, true);
        // Only the no-data case undoes the box here; other errors show their message and leave the
        // box.
        m_gerador.cancelarCaixa(QStringLiteral("02-") + e.mensagem());
        return false;
    } catch (const std::exception& e) {
        m_gerador.exibirMensagem(textoErro(e), 20, true);
        return false;
    }
}

// The label file is created first so every failure path can remove it. An inactive layout is
// thrown after its message, so it passes through falhaDeImpressao like any other failure and the
// box is undone with 03.
bool TImpressaoLayoutEtiqueta::imprimirCampos(const Layout& layout) {
    bool impresso = false;
    std::unique_ptr<ArquivoEtiqueta> arquivo;
    QString caminho;
    try {
        arquivo = std::make_unique<ArquivoEtiqueta>(m_etiqueta.numeroCaixa);
        caminho = arquivo->caminho();
        if (!layout.ativo) {
            const QString inativo = QStringLiteral("O Layout Informado(") + textoValor(layout.id) +
                                    QStringLiteral(") encontra-se inativo! Por favor, verifique!");
            m_gerador.exibirMensagem(inativo, 20, true);
            throw ErroEtiqueta(inativo);
        }
        impresso = montarEImprimir(layout, *arquivo);
    } catch (const std::exception& e) {
        falhaDeImpressao(layout, e, arquivo.get());
        impresso = false;
    }

    // Layout use is recorded even after a failed print.
    if (layout.id != 0) {
        try {
            registrarUsoLayout(m_conexao, layout.id);
        } catch (const std::exception& e) {
            // A label whose layout use cannot be recorded counts as not printed; a label that already
            // failed has had its message.
            if (impresso)
                falhaDeImpressao(layout, e, arquivo.get());
            else
                qCWarning(lcEtiquetas).noquote() << textoErro(e);
            impresso = false;
        }
    }
    // In file mode the file is sent now. A true result from enviarArquivoPorta is treated as
    // failure and undoes the box with 04; otherwise the sent label is reported.
    if (!m_impressaodll) {
        if (enviarArquivoPorta(caminho, m_etiqueta.portaImpressora, m_gerador)) {
            m_gerador.cancelarCaixa(QStringLiteral("04-Falha na impressão"));
            impresso = false;
        } else {
            m_gerador.etiquetaEnviada();
        }
    }
    if (arquivo)
        arquivo->remover();
    // Clearing the flag makes the next field print start in file mode.
    m_impressaodll = false;
    return impresso;
}

// The message carries the layout id, description and error text; it is shown at font size 9 and
// reused as the reason for undoing the box.
void TImpressaoLayoutEtiqueta::falhaDeImpressao(const Layout& layout, const std::exception& erro,
                                                ArquivoEtiqueta* arquivo) {
    const QString mensagem = QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r") +
                             textoValor(layout.id) + QStringLiteral(" - ") + layout.descricao +
                             QStringLiteral("!\r\r") + textoErro(erro);
    m_gerador.exibirMensagem(mensagem, 9, true);
    m_gerador.cancelarCaixa(QStringLiteral("03-") + mensagem);
    // Half a label never reaches the printer.
    if (arquivo)
        arquivo->remover();
}

// Runs the layout's data select only to learn its column names and kinds. It then reads the fields
// in record then field order, and montarCampoSQL appends each one to a new select.
// completarSelectLayout combines that select with the data SQL, and the result runs with the same
// parameters.
bool TImpressaoLayoutEtiqueta::montarEImprimir(const Layout& layout, ArquivoEtiqueta& arquivo) {
    // The data select, opened so that the kind of each of its columns is known.
    Query dados(m_db);
    dados.setSql(layout.sql);
    ValoresEtiquetaBanco fonte(m_db, korva::NomeMaquinaCliente());
    const TParametrosEtiquetaList parametros =
        montarParametrosEtiqueta(m_etiqueta, parametrosDoSQL(layout.sql), UsoParametros::CamposLayout, fonte);
    vincularParametros(dados, parametros);
    dados.exec();
    const QHash<QString, ColunaDados> colunas = colunasDe(dados);
    dados.close();

    Query campos(m_db);
    campos.setSql(QStringLiteral(
        "SELECT r.ordem AS ordem_registro, c.ordem, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome, "
        "c.elimina_espaco_vazio, r.fixo "
        "FROM korva_ven.layout_exp_registro r "
        "JOIN korva_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro "
        "WHERE r.id_layout_exp = :id_layout_exp "
        "ORDER BY r.ordem, c.ordem"));
    campos.bind(QStringLiteral("id_layout_exp"), layout.id);
    campos.exec();
    QString select;
    // Which columns of the select carry data from the data select (the others are the layout's own text).
    QList<bool> colunasDeDado;
    while (campos.next()) {
        const CampoLayout campo{campos.value(QStringLiteral("ordem_registro")),
                                campos.value(QStringLiteral("fixo")),
                                campos.value(QStringLiteral("tipo")),
                                campos.value(QStringLiteral("formato")),
                                campos.value(QStringLiteral("tamanho")),
                                campos.value(QStringLiteral("conteudo")),
                                campos.value(QStringLiteral("elimina_espaco_vazio"))};
        std::optional<ColunaDados> coluna;
        // A field that takes its value from data must name a column of the data select, in any
        // case; an unknown name aborts the label as an error.
        if (campoDeValor(campo)) {
            const QString nome = textoValor(campo.conteudo).trimmed();
            if (!colunas.contains(nome.toUpper()))
                throw ErroEtiqueta(QStringLiteral("Campo ") + nome +
                                   QStringLiteral(" não encontrado no Comando SQL do Layout."));
            coluna = colunas.value(nome.toUpper());
        }
        const qsizetype antes = select.size();
        montarCampoSQL(campo, coluna, select, m_impressaodll);
        // Only fields that added text to the select get an entry, so colunasDeDado stays aligned
        // with the select's columns.
        if (select.size() != antes)
            colunasDeDado.append(campoDeValor(campo));
    }
    campos.close();

    Query etiqueta(m_db);
    etiqueta.setSql(completarSelectLayout(select, layout.sql));
    vincularParametros(etiqueta, parametros);
    etiqueta.exec();

    // With no row, the label shows a message, undoes the box with 02 and removes the file. It
    // returns false instead of throwing, so falhaDeImpressao does not run on top.
    if (!etiqueta.next()) {
        const QString mensagem = mensagemEtiquetaSemDados(textoValor(layout.id), parametros);
        m_gerador.exibirMensagem(mensagem, 20, true);
        m_gerador.cancelarCaixa(QStringLiteral("02-") + mensagem);
        arquivo.remover();
        return false;
    }

    QString unicode;
    QStringList linhasArquivo;
    int linhas = 0;
    do {
        // Each row starts its own lines.
        const QSqlRecord registro = etiqueta.record();
        LinhaResultado colunas;
        for (int i = 0; i < registro.count(); ++i)
            colunas.append({registro.fieldName(i), textoValor(etiqueta.value(i))});
        if (m_impressaodll) {
            unicode += textoUnicode(colunas, colunasDeDado);
            ++linhas;
            continue;
        }
        linhasArquivo << linhasDoArquivo(colunas, colunasDeDado);
    } while (etiqueta.next());

    if (m_impressaodll) {
        // Marks only steer protection: when the unmarked text is a ZPL program the marked text
        // goes through protegerDadosZPL, otherwise the marks are simply dropped.
        unicode = programaZPL(semMarcas(unicode)) ? protegerDadosZPL(unicode) : semMarcas(unicode);
    } else {
        // The label's lines go out as one program: the data of a field may sit on another line than its ^FD.
        const QChar quebra(0xE002);
        // Joining on a private-use character lets the protection see a field's data across lines,
        // and splitting on the same character gives back one entry per original line.
        const QString juntas = linhasArquivo.join(quebra);
        linhasArquivo =
            (programaZPL(semMarcas(juntas)) ? protegerDadosZPL(juntas) : semMarcas(juntas)).split(quebra);
    }
    bool comTexto = false;
    for (const QString& linha : std::as_const(linhasArquivo)) {
        // Each line is written as aparado returns it. linhas counts these lines plus, in direct
        // mode, the result rows, for the blank-label message.
        const QString texto = aparado(linha);
        arquivo.escreverLinha(texto);
        ++linhas;
        comTexto = comTexto || !texto.isEmpty();
    }

    // Blank lines would print nothing while the box counts as labelled.
    if (m_impressaodll ? unicode.trimmed().isEmpty() : !comTexto)
        throw ErroEtiqueta(mensagemEtiquetaEmBranco(textoValor(layout.id), linhas));

    // Direct mode sends the text now and reports it; file mode only closes the file, which
    // imprimirCampos then sends.
    if (m_impressaodll) {
        enviarTextoImpressora(unicode, m_etiqueta.portaImpressora, true);
        m_gerador.etiquetaEnviada();
    } else
        arquivo.fechar();
    return true;
}
