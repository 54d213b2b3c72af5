#include "C_Filter5.h"

#include "C_BarraBotoes.h"
#include "C_TeclaEnter.h"

#include <widgets/EventGuard.h>
#include <widgets/ExitControl.h>

#include <QToolBar>
#include <QToolButton>

namespace korva {

using platform::guarded;

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    SpeedButton2 = AdicionaBotao(ToolBar1, "SpeedButton2", tr("&OK"), {});
    SpeedButton1 = AdicionaBotao(ToolBar1, "SpeedButton1", tr("&Cancela"), {});

    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton1Click(); }));
    new TRegraEnter(this, false);
}

void TFilter5::TiraFoco() {
    if (QWidget* focado = focusWidget())
        platform::ExitControl::runExit(focado);
}

void TFilter5::SpeedButton2Click() {
    TiraFoco();
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click() {
    TiraFoco();
    done(QDialog::Rejected);
}

} // namespace korva
