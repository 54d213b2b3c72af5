/*
 * Prints template label layouts in ZPL. imprimirZPL reads the workstation's printer resolution,
 * then the layout's data select and its per-resolution templates. It binds the caller's parameters
 * to the select by name, and for each result row it fills the chosen template, hands the text to
 * enviarTextoImpressora and records the layout's use through registrarUsoLayout.
 * enviarTextoImpressora resolves the port from the saved printer settings and sends either a raw
 * spooler job or a direct job, turning a PrinterError into ErroEtiqueta. Each failure on this
 * path, a blank label or an empty result included, is raised as an exception, so true comes back
 * only when no step failed.
 */
#include "U_EtiquetaZPL.h"

#include "ErroEtiqueta.h"
#include "MensagensImpressao.h"
#include "ModeloZPL.h"
#include "ParametrosLayout.h"
#include "TextoValor.h"
#include "UsoLayoutAdiado.h"
#include "core/U_KORVA.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/Routines.h>
#include <printing/PrinterChannel.h>
#include <printing/PrinterDestination.h>
#include <printing/PrinterError.h>

#include <QLoggingCategory>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcEtiquetas, "korva.labels")

using namespace korva::platform;

// Scans in insertion order, so when names differ only in case the first added wins: with "Lote"
// added before "LOTE", GetParam("lote") returns "Lote". The pointer points into m_itens and holds
// only until the list is changed.
const TParametrosEtiqueta* TParametrosEtiquetaList::GetParam(const QString& nome) const {
    for (const TParametrosEtiqueta& p : m_itens) {
        if (p.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

namespace {

// Reads the scale parameter row of the current company and this client machine. With no such row
// the code is "1", which imprimirZPL maps to the 203 dpi template. The value is trimmed, so
// padding in the column does not make it an unknown code.
QString resolucaoDaEstacao(const QSqlDatabase& db) {
    Query q(db);
    q.setSql(QStringLiteral("SELECT resolucao_impressora_zebra FROM korva_pcp.parametro_balanca "
                            "WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao"));
    q.bind(QStringLiteral("codigo_empresa"), hostdb::getEmpresa(db));
    q.bind(QStringLiteral("estacao"), korva::NomeMaquinaCliente());
    q.exec();
    return q.next() ? textoValor(q.value(0)).trimmed() : QStringLiteral("1");
}

} // namespace

QString mensagemEtiquetaSemDados(const QString& idLayout, const TParametrosEtiquetaList& parametros) {
    // Each parameter adds a "nome = valor" line ended by a carriage return, then the count
    // follows: two parameters give two lines and "Total parametros: 2".
    QString mensagem = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (") + idLayout +
                       QStringLiteral(") ! Parametros: ");
    for (const TParametrosEtiqueta& p : parametros.Items())
        mensagem += p.nome + QStringLiteral(" = ") + textoValor(p.valor) + QStringLiteral("\r");
    return mensagem + QStringLiteral("Total parametros: ") + QString::number(parametros.Count());
}

bool imprimirZPL(const TParametrosEtiquetaList& parametros, const QString& porta, double idLayout,
                 const QString& conexao, const std::function<void()>& enviada) {
    const QSqlDatabase db = Connections::database(conexao);
    const QString id = textoValor(idLayout);
    const QString resolucao = resolucaoDaEstacao(db);

    Query layout(db);
    layout.setSql(
        QStringLiteral("SELECT sql, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi "
                       "FROM korva_ven.layout_exp WHERE id_layout_exp = :id_layout_exp AND novo_layout = 1"));
    layout.bind(QStringLiteral("id_layout_exp"), idLayout);
    layout.exec();
    // Only rows with novo_layout = 1 qualify, so a layout with this id but another novo_layout
    // value is reported as not found.
    if (!layout.next())
        throw ErroEtiqueta(QStringLiteral("Layout Etiqueta (") + id +
                           QStringLiteral(") não localizado. Por favor verifique."));
    const QString sql = layout.value(0).toString();
    if (sql.trimmed().isEmpty())
        throw ErroEtiqueta(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + id +
                           QStringLiteral(") está vazio. Por favor verifique."));

    // Maps each resolution code to the result column holding its template: "2" picks column 2,
    // layout_etiqueta_300dpi. The indexes follow the column order of the SELECT above, so
    // reordering those columns breaks this mapping.
    const struct {
        const char* resolucao;
        int coluna;
        const char* dpi;
    } modelos[] = {{"1", 1, "203"}, {"2", 2, "300"}, {"3", 3, "600"}};
    QString modelo;
    bool conhecida = false;
    for (const auto& m : modelos) {
        if (resolucao != QLatin1String(m.resolucao))
            continue;
        conhecida = true;
        modelo = layout.value(m.coluna).toString();
        if (modelo.trimmed().isEmpty())
            throw ErroEtiqueta(
                QStringLiteral("O campo Código ZPL %1 dpi do Layout Etiqueta (").arg(QLatin1String(m.dpi)) +
                id + QStringLiteral(") está vazio. Por favor verifique."));
    }
    // A resolution the layouts have no template for would print nothing while the box counts as labelled.
    if (!conhecida)
        throw ErroEtiqueta(QStringLiteral("Resolução da impressora (") + resolucao +
                           QStringLiteral(") não prevista para o Layout Etiqueta (") + id +
                           QStringLiteral("). Por favor verifique os parâmetros da estação."));

    Query dados(db);
    dados.setSql(sql);
    // Each name parametrosDoSQL finds in the select must match a parameter ignoring case, and its
    // value is converted before binding. Parameters the select does not name are not bound.
    for (const QString& nome : parametrosDoSQL(sql)) {
        const TParametrosEtiqueta* p = parametros.GetParam(nome);
        if (!p)
            throw ErroEtiqueta(QStringLiteral("Parâmetro (") + nome +
                               QStringLiteral(") informado no SQL do Layout de Etiqueta (") + id +
                               QStringLiteral(") não previsto na Rotina de Impressão"));
        dados.bind(nome, valorConvertido(*p));
    }
    dados.exec();
    bool algumaLinha = false;
    // Each row makes one label: a select returning three rows sends three labels and records the
    // layout's use three times.
    while (dados.next()) {
        algumaLinha = true;
        const QSqlRecord registro = dados.record();
        LinhaModeloZPL colunas;
        // Column names as the original database reports unquoted identifiers: in upper case.
        for (int i = 0; i < registro.count(); ++i)
            colunas.append({registro.fieldName(i).toUpper(), textoValor(dados.value(i))});
        const ZPLPreenchido etiqueta = preencherModeloZPL(modelo, colunas);
        // A template filled with nothing but blanks would print nothing while the box counts as labelled.
        if (etiqueta.texto.trimmed().isEmpty())
            throw ErroEtiqueta(mensagemEtiquetaEmBranco(id, 1));
        // enviada runs only once the send returned without throwing, so a caller can count the
        // labels that reached the port.
        enviarTextoImpressora(etiqueta.texto, porta, etiqueta.unicode);
        if (enviada)
            enviada();
        registrarUsoLayout(conexao, idLayout);
    }
    // A box whose label select finds nothing would be kept without its label.
    if (!algumaLinha)
        throw EtiquetaSemDados(mensagemEtiquetaSemDados(id, parametros));
    return true;
}

// An empty or blank text returns before any port is resolved.
void enviarTextoImpressora(const QString& texto, const QString& porta, bool unicode) {
    Q_UNUSED(unicode)
    if (texto.trimmed().isEmpty())
        return;
    try {
        const PrinterDestination destino = resolvePrinterPort(porta, PortUse::Text, PrinterSettings::load());
        // A raw spooler destination goes through enviarTextoSpoolerRaw with "Generic" as the queue
        // name part, and without the CR LF that a direct job gets appended.
        if (destino.kind == PrinterDestination::Kind::SpoolerRaw) {
            enviarTextoSpoolerRaw(QStringLiteral("Generic"), texto);
            return;
        }
        sendPrintJob(destino, texto.toUtf8() + "\r\n");
    } catch (const PrinterError& e) {
        qCWarning(lcEtiquetas).noquote() << "printer port" << porta << e.detail();
        // Only the NotMapped stage gets the message on mapping the port; every other stage gets
        // the generic connection message.
        if (e.stage() == PrinterError::Stage::NotMapped)
            throw ErroEtiqueta(mensagemPortaNaoMapeada(porta));
        throw ErroEtiqueta(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
                           QStringLiteral(" da impressora !"));
    }
}

// Builds the destination by hand with the TCP timeout from the saved settings. After logging, the
// same PrinterError is rethrown, so enviarTextoImpressora can still map it to its message.
void enviarTextoSpoolerRaw(const QString& nomeParcial, const QString& texto) {
    PrinterDestination destino;
    destino.kind = PrinterDestination::Kind::SpoolerRaw;
    destino.target = nomeParcial;
    destino.timeoutMs = PrinterSettings::load().tcpTimeoutMs();
    try {
        sendPrintJob(destino, texto.toUtf8());
    } catch (const PrinterError& e) {
        qCWarning(lcEtiquetas).noquote()
            << "raw spooler job for" << nomeParcial << "not printed:" << e.detail();
        throw;
    }
}

// While deferral is active, adiar takes the id and nothing is written now. Any std::exception from
// the marking becomes ErroEtiqueta, which ends imprimirZPL's loop after that row's label was
// already sent.
void registrarUsoLayout(const QString& conexao, double idLayout) {
    if (UsoLayoutAdiado::adiar(idLayout))
        return;
    try {
        korva::MarcaUsoLayout(conexao, idLayout);
    } catch (const std::exception& e) {
        throw ErroEtiqueta(QStringLiteral("Problemas ao registrar o uso do Layout de Etiqueta (") +
                           textoValor(idLayout) + QStringLiteral("): ") + textoErro(e));
    }
}
