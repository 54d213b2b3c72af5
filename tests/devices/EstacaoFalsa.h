#pragma once

#include "devices/IEstacaoBalanca.h"
#include "devices/IEstacaoLeitor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

// A station main form reduced to what the scale and reader handling ask of it: it records what they do.
class EstacaoFalsa : public IEstacaoBalanca, public IEstacaoLeitor {
public:
    // Scales.
    QComboBox combo;
    QLabel rotulo{QStringLiteral("Balança")};
    // Last value given to mostrarStatusBalanca; the other display fields below likewise hold only
    // the most recent call's argument.
    bool status = false;
    bool chaveVisivel = false;
    bool confirmacao = false;
    QString pesoBruto;
    QString pesoLiquido;
    bool pesoPadrao = false;
    QString arquivo;
    QString produto;
    QStringList leituras; // "READER:message"
    int confirmacoesImpressao = 0;
    int reinicios = 0;
    int leiturasArquivo = 0;
    bool perdida = false;
    QStringList situacoes; // "perdida" / "de volta", in order

    QComboBox* cmbBalanca() override { return &combo; }
    QWidget* rotuloBalanca() override { return &rotulo; }
    void mostrarStatusBalanca(bool ligado) override { status = ligado; }
    void mostrarChaveBalanca(bool visivel) override { chaveVisivel = visivel; }
    void mostrarConfirmacao(bool habilitada) override { confirmacao = habilitada; }
    void mostrarPesoBruto(const QString& texto) override { pesoBruto = texto; }
    void mostrarPesoLiquido(const QString& texto) override { pesoLiquido = texto; }
    void atualizarEstadoTela() override {}
    // Keeps both the current state and the sequence of changes, so a test can check that a loss
    // was followed by a return, not only where it ended.
    void mostrarBalancaPerdida(bool p) override {
        perdida = p;
        situacoes << (p ? QStringLiteral("perdida") : QStringLiteral("de volta"));
    }
    bool pesoPadraoMarcado() const override { return pesoPadrao; }
    QString arquivoBalanca() const override { return arquivo; }
    QString textoProduto() const override { return produto; }
    // All five reader routines append to one list with their own prefix, so a test sees which
    // routine got each message and in what order across them.
    void LeituraGenerica(const QString& m) override { leituras << "G:" + m; }
    void LeituraToledo(const QString& m) override { leituras << "TOLEDO:" + m; }
    void LeituraLider(const QString& m) override { leituras << "LIDER:" + m; }
    void LeituraLibraTek(const QString& m) override { leituras << "LIBRATEK:" + m; }
    void LeituraDigitron(const QString& m) override { leituras << "DIGITRON:" + m; }
    // Each call is only counted in leiturasArquivo; nothing else is recorded.
    void Timer2Timer() override { ++leiturasArquivo; }
    void confirmarImpressaoEtiqueta() override { ++confirmacoesImpressao; }
    void reiniciarHistoricoPesagem() override { ++reinicios; }

    // Code readers.
    QLineEdit campoProduto;
    bool porCodigoBarras = true;
    bool balancaDesligada = false;
    int limpezasProduto = 0;
    int limpezasTeclado = 0;
    QStringList codigosEAN13;
    QStringList codigosProduto;

    void desligarBalanca() override { balancaDesligada = true; }
    void limparProduto() override { ++limpezasProduto; }
    // Follows the real widget, so a test changes it with campoProduto.setEnabled rather than
    // through a separate flag.
    bool campoProdutoHabilitado() const override { return campoProduto.isEnabled(); }
    bool produtoPorCodigoBarras() override { return porCodigoBarras; }
    void localizarCodigoEAN13(const QString& codigo) override { codigosEAN13 << codigo; }
    void informarCodigoProduto(const QString& codigo) override { codigosProduto << codigo; }
    // Clears the field as well as counting, so a test can check that typed text is gone.
    void limparLeituraTeclado() override {
        ++limpezasTeclado;
        campoProduto.clear();
    }
};
