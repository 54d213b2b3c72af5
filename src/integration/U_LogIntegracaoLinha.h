#pragma once

#include <QGroupBox>
#include <QVariant>

class QComboBox;
class QPlainTextEdit;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBGrid;
} // namespace korva::platform

namespace korva {

// The integration log of a production line, for the line detail: its contingency periods and, outside
// them, the online calls of its data of the last 30 days; each entry with its situation and what the
// service answered. Read only; it loads when it is on screen.
class TLogIntegracaoLinha : public QGroupBox {
    Q_OBJECT
public:
    explicit TLogIntegracaoLinha(QWidget* parent = nullptr);

    // The line whose log is shown (loaded now when visible, else when shown).
    void MostraLinha(const QVariant& idLinhaProducao);
    // Reads the periods and the chosen period's entries again.
    void Atualiza();

    QComboBox* cbPeriodoLog = nullptr;
    QToolButton* btnAtualizaLog = nullptr;
    platform::DBGrid* DBGridLogIntegracao = nullptr;
    QPlainTextEdit* memoRetornoLog = nullptr;
    platform::CachedDataSet* QLogIntegracao = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AbrePeriodo();
    void MostraRetorno();

    platform::DataSource* m_ds = nullptr;
    QVariant m_idLinha;
    bool m_pendente = false;
};

} // namespace korva
