#pragma once

#include "forms/base/C_Single_Form5.h"

#include <QPointer>
#include <QVariant>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBEdit;
class DBGrid;
class DBMemo;
class UpdateSql;
} // namespace korva::platform

namespace korva {

class TrabalhadorReexecucao;

// Contingency mode of a production line's integration. Online, the screen opens a contingency period with
// a reason and puts the line offline (its integration operations are then only logged); offline, it
// re-runs the period's pending calls and puts the line back online once none remains. The calls run on a
// worker thread while the screen shows their progress and takes no input; each logged call commits on its
// own, and the period closes with the line's flag in one short transaction at the end. Online calls of the
// line that failed can be re-run from here too.
class TF_LinhaProducaoDetalheBrivantaAPIContingencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducaoDetalheBrivantaAPIContingencia(QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalheBrivantaAPIContingencia() override;

    // Set by the line detail before the screen opens.
    QVariant fIdLinhaProducao;
    QString fdescricaoLinhaProducao;
    // The line is in contingency (read by the line detail once the screen closed).
    bool femContingencia = false;

    platform::CachedDataSet* QBrivantaAPIContingencia = nullptr;
    platform::UpdateSql* UpdBrivantaAPIContingencia = nullptr;
    platform::CachedDataSet* QLogsContingencia = nullptr;
    platform::DataSource* DSBrivantaAPIContingencia = nullptr;
    platform::DataSource* DSLogsContingencia = nullptr;

    platform::DBEdit* DBEditLinha = nullptr;
    platform::DBEdit* DBEditDataInicio = nullptr;
    platform::DBMemo* DBMMotivoContingencia = nullptr;
    QLabel* pnlOnLine = nullptr;
    QPushButton* bModo = nullptr;
    QPushButton* bReexecutarFalhas = nullptr;
    QProgressBar* prsb_processamentol_logs = nullptr;
    QGroupBox* grpLogs = nullptr;
    platform::DBGrid* DBGridLogs = nullptr;

    void bModoClick();
    void bReexecutarFalhasClick();
    // Calls are being re-run: the screen takes no input and cannot close.
    bool emExecucao() const;
    // Refused while calls are being re-run.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CriaControles();
    void LigaDados();
    void ConectaSinais();
    void FormShow();
    void MostraEstado();
    void AbreLogs();
    void AtivaModoOffline();
    void AtivaModoOnline();
    void ConcluiModoOnline(const QString& interrupcao);
    // Re-runs the listed entries on a worker; leaving contingency, then closes the period when none remains.
    void Reexecuta();
    void TerminaReexecucao();
    void HabilitaEntrada(bool habilitada);
    // The pending count as the period's closing statement sees it.
    int ContaPendentes();

    QPointer<TrabalhadorReexecucao> m_trabalhador;
    bool m_mostrado = false;
    bool m_saindoDaContingencia = false; // the run in progress was started to leave contingency
    bool m_executou = false;             // a run was started from this screen
};

} // namespace korva
