#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/base/C_Login.h"

#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;

namespace korva::platform {
class CachedDataSet;
class DBLookupComboBox;
} // namespace korva::platform

namespace korva {

class TF_ImpressaoEtiquetas;

// The label station's login. It lives as long as the station runs and holds what the whole station
// shares: the line list (its current row is the current line), the process list, the reversal rights,
// the production place and the workstation's peripheral settings.
class TF_ImpressaoEtiquetasLogin : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasLogin() override;

    QString v_origem;
    bool UsandoLocalProducao = false;
    int ID_Local_Producao = -1;
    int conectou = 0;
    QString current_user;
    qint64 codigo_user = 0;
    QString arquivo_balanca;
    TParametrizacaoPeriferico parametroPeriferico;

    platform::CachedDataSet* Q_Linha = nullptr;
    platform::CachedDataSet* Q_Processo = nullptr;
    platform::CachedDataSet* Q_DireitosUsuarioEstorno = nullptr;

    platform::DBLookupComboBox* DBLookupComboBox2 = nullptr; // line
    QLabel* lblProcesso = nullptr;                           // "Processo"
    platform::DBLookupComboBox* cmbProcessos = nullptr;
    QGroupBox* gbPortaImpressora = nullptr; // "Porta Impressora"
    QComboBox* ComboBox1 = nullptr;

    // The main form while it is open.
    QPointer<TF_ImpressaoEtiquetas> F_ImpressaoEtiquetas;

    // Opening steps: rights, lines, preselected line and process, printer port, peripheral settings.
    void FormShow();
    // The login steps.
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // Esc is Cancel.
    void reject() override { SpeedButton1Click(); }
    // The process panels of the current line, here and on the main form.
    void AjustaPaineisProcesso();
    // The current line's value of a column (null without a line).
    QVariant linha(const QString& coluna) const;
    int empresaLinha() const;
    // The user's reversal rights on the current line's company (Q_DireitosUsuarioEstorno, reopened when
    // the line's company changes): the permission "T", "U" or empty, and the reading form ("L" reader,
    // "M" manual, other both; empty: no reversal permission).
    void AbreDireitosEstorno();
    QString tipoPermissaoEstorno() const;
    QString formaLeituraEstorno() const;
    // Test seam: the main form is created but not shown modally; the test drives it.
    std::function<void(TF_ImpressaoEtiquetas&)> aoAbrirEstacao;

    // Statements.
    static QString Q_LinhaSQL(bool somenteAtivas);
    static QString Q_ProcessoSQL();
    static QString OrdemAtivaSQL();
    static QString LocalProducaoSQL();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CriaControles();
    void PreencheDireitos();
    void CalculaLocalProducao();
    void SelecionaLinhaPadrao();
    void CarregaPerifericos();
    void GravaPortaImpressora();
    bool VerificaOrdemAtiva();
    bool VerificaLocalProducao();
    void LinhaDeixada();
    bool m_aberto = false;
};

} // namespace korva
