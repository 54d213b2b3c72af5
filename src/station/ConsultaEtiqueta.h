#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace korva {

// One box label as the label identification dialog finds it (Q_Etiqueta, or the newest box of a product):
// the columns of its row by lower-case name. Empty when nothing was found.
struct EtiquetaConsultada {
    QVariantMap campos;

    bool encontrada() const { return !campos.isEmpty(); }
    QVariant valor(const QString& coluna) const { return campos.value(coluna.toLower()); }
    QString texto(const QString& coluna) const { return valor(coluna).toString().trimmed(); }
    int inteiro(const QString& coluna) const { return qRound(valor(coluna).toDouble()); }

    QString numeroCaixa() const { return texto(QStringLiteral("numero_caixa")); }
    qint64 idLoteEntrada() const { return valor(QStringLiteral("id_lote_entrada")).toLongLong(); }
    bool estornada() const { return inteiro(QStringLiteral("estorno")) != 0; }
    bool estornoPendente() const { return inteiro(QStringLiteral("estorno_pendente")) != 0; }
    // The product code as eight digits with leading zeros.
    QString codigoProduto() const;
    double pesoBruto() const; // peso + tara_total, in kg with three decimals
    QDateTime dataEtiqueta() const;
};

// The box numbering of a company (korva_pcp.parametro_numero_etiqueta).
struct NumeracaoCaixa {
    QString formato;             // formato_numero_caixa: the numeric picture, may be empty
    bool imprimeEmpresa = false; // box numbers end with the line's factory code
    static NumeracaoCaixa daEmpresa(int codigoEmpresa);
};

// The label lookups of the identification dialog, on the connection "Data_Base". Boxes shipped, or made
// for returns, receptions and sales-order lots, are never found; reversed boxes are (the dialog shows and
// refuses them). Every value is bound; a text that cannot be what the column holds finds nothing.
namespace ConsultaEtiqueta {

// The numbers a typed or scanned box number may be stored under: as printed with the company's picture;
// as written (a picture's literal characters allowed besides digits); and, for digits only, without the
// leading zeros a number stored before box numbers were text lost. Empty for a text no box number can be.
QStringList numerosCaixa(const QString& texto, const NumeracaoCaixa& numeracao);

// A pre-label id typed or scanned: digits only, within the column's range.
std::optional<qint64> idPreEtiqueta(const QString& texto);

EtiquetaConsultada porNumero(const QString& texto, const NumeracaoCaixa& numeracao);
EtiquetaConsultada porPreEtiqueta(const QString& texto);
EtiquetaConsultada porId(qint64 idLoteEntrada);
// The newest produced, unshipped box of a product code of the company.
EtiquetaConsultada ultimaDoProduto(const QString& codigoProduto, int codigoEmpresa);

// A reason id typed: digits only; null otherwise.
QVariant idMotivo(const QString& texto);
// The description of a reversal reason / second-copy reason; null when it does not exist.
QVariant descricaoMotivoEstorno(const QString& texto);
QVariant descricaoMotivoSegundaVia(const QString& texto);
// A product's description by its code; null when none.
QVariant descricaoProduto(const QString& codigoProduto);
// The state of a production order (situacao of korva_pcp.tabela_pcp).
QString situacaoOrdem(const QVariant& idTabelaPcp);

enum class Chave { Numero, PreEtiqueta, Id, Produto };
QString sql(Chave chave);

} // namespace ConsultaEtiqueta

} // namespace korva
