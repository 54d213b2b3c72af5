#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// The type given to a label parameter of a layout's data select. The numbers are those the original data
// layer gave these types; the "Problemas no parâmetro" message shows them.
enum class TipoDadosParametro : int { Texto = 1, Inteiro = 3, Flutuante = 6, Data = 9, DataHora = 11 };

// One named parameter of a label layout's data select.
struct TParametrosEtiqueta {
    QString nome; // as written after the colon in the SQL
    QVariant valor;
    TipoDadosParametro tipoDados = TipoDadosParametro::Texto;
};

// The parameters of one label, in the order they were added; owns its entries.
class TParametrosEtiquetaList {
public:
    void Add(const TParametrosEtiqueta& parametro) { m_itens.append(parametro); }
    const TParametrosEtiqueta& Get(int indice) const { return m_itens.at(indice); }
    int Count() const { return int(m_itens.size()); }
    const QList<TParametrosEtiqueta>& Items() const { return m_itens; }
    // The first entry whose name equals `nome` ignoring case; null when none.
    const TParametrosEtiqueta* GetParam(const QString& nome) const;

private:
    QList<TParametrosEtiqueta> m_itens;
};

// Prints a template layout (novo_layout = 1): its data select runs with the list's parameters and each
// result row fills the ZPL template of the workstation's printer resolution and goes to the printer port
// (`enviada`, when given, runs after each label the port took). The layout's use is recorded per row.
// Queries run on the connection named `conexao`. Throws ErroEtiqueta with the operator's message on
// failure (also for a label that comes out blank and for a use that cannot be recorded), and
// EtiquetaSemDados when the select returns no row: no label is no print. Returns true otherwise.
bool imprimirZPL(const TParametrosEtiquetaList& parametros, const QString& porta, double idLayout,
                 const QString& conexao, const std::function<void()>& enviada = {});

// "Etiqueta não impressa, faça a pesagem novamente.Layout (id) ! Parametros: " with each parameter and its
// value: the message of a label whose data select returned no row.
QString mensagemEtiquetaSemDados(const QString& idLayout, const TParametrosEtiquetaList& parametros);

// Sends a text to a printer port as UTF-8 followed by CR LF ("GENERIC": a raw spooler job of the text;
// "TSPRN": the default printer; other names: the port map of the workstation, or an absolute device path).
// An empty text opens nothing. The Unicode flag changes nothing (the text always goes out as UTF-8).
// Throws ErroEtiqueta on any failure: for a port the map does not name, a message saying how to map it;
// otherwise "Problemas ao abrir conexão com a porta ... da impressora !".
void enviarTextoImpressora(const QString& texto, const QString& porta, bool unicode);

// Sends a text as one raw job to the first print queue whose name contains `nomeParcial` (ignoring case),
// else to the default queue. Throws PrinterError when the job was not taken (no scheduler, no queue to
// print to, job refused): a label that went nowhere is never counted as printed.
void enviarTextoSpoolerRaw(const QString& nomeParcial, const QString& texto);

// Records that a layout was used (korva_ven.pkg_layout_exp.setar_data_utilizacao) on the connection named
// `conexao`, or notes it for later while the label generator's box transaction is open (UsoLayoutAdiado).
// Throws ErroEtiqueta when it cannot be recorded: the label then counts as not printed.
void registrarUsoLayout(const QString& conexao, double idLayout);
