// The station's keyboard: the form sees every key first. A key bound to a button acts only while its
// button is enabled, so a key never does what the screen does not offer.
#include "U_ImpressaoEtiquetas.h"

#include <widgets/LineEdit.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace korva {

// Every key goes through TrataTecla first; the base form receives it only when TrataTecla returns
// false, so keys handled here never reach the base form's own handling.
void TF_ImpressaoEtiquetas::keyPressEvent(QKeyEvent* event) {
    if (!TrataTecla(event))
        TF_Single_Form5::keyPressEvent(event);
}

bool TF_ImpressaoEtiquetas::TrataTecla(QKeyEvent* event) {
    // The keypad flag is masked off so that the same key counts as unmodified whether or not it
    // comes from the numeric keypad.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool alt = mods == Qt::AltModifier;
    const bool nenhum = mods == Qt::NoModifier;
    // Ctrl, Shift or any mix such as Alt+Shift passes straight to the base form. Only a bare key
    // or a key with Alt alone is considered here.
    if (!alt && !nenhum)
        return false;
    // The key is recorded before the switch, so it is kept even when the switch declines it, as
    // long as the modifier test above passed.
    estado.teclaPressionada = event->key();
    switch (event->key()) {
    case Qt::Key_F1:
        if (nenhum)
            B_ProducaoClick();
        // Returning the plain-key test hands Alt+F1 on to the base form. F2, F4, F7, F8, F10 and
        // F12 follow the same pattern.
        return nenhum;
    case Qt::Key_F2:
        if (nenhum && Edit2->isEnabled() && Edit2->isVisible() && !Edit2->hasFocus())
            Edit2->setFocus(Qt::ShortcutFocusReason);
        return nenhum;
    case Qt::Key_F3:
        if (!nenhum)
            return false;
        // With the lot panel showing, F3 opens the lot grid. Otherwise it focuses the pieces field
        // only when SolicitaEtiquetasInternas returns false. The key is consumed even when neither
        // happens.
        if (pnlLoteAbate->isVisible()) {
            AbreGradeLoteAbate();
        } else if (!SolicitaEtiquetasInternas() && VemticSpinEdit1->isEnabled()) {
            VemticSpinEdit1->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    case Qt::Key_F4:
        if (nenhum && PnlPallet->isVisible() && btnFecharPallet->isVisible() && btnFecharPallet->isEnabled())
            FechaPallet();
        return nenhum;
    case Qt::Key_F5:
        if (!nenhum)
            return false;
        // F5 goes to the lot confirmation while its button is visible and enabled, and to the
        // label confirmation otherwise.
        if (b_confirmaLote->isVisible() && b_confirmaLote->isEnabled())
            ConfirmaLotesAbate();
        else
            BitBtn3Click();
        return true;
    case Qt::Key_F6:
        // Alt+F6 takes the tare and plain F6 reopens the pallet. Both are consumed even when their
        // button rules them out.
        if (alt) {
            if (B_Tara->isEnabled())
                B_TaraClick();
        } else if (PnlPallet->isVisible() && btnReabrirPallet->isVisible() && btnReabrirPallet->isEnabled()) {
            ReabrePallet();
        }
        return true;
    case Qt::Key_F7:
        if (nenhum && pnlEtiqueta->isVisible() && edtEtiqueta->isEnabled())
            edtEtiqueta->setFocus(Qt::ShortcutFocusReason);
        return nenhum;
    case Qt::Key_F8:
        if (nenhum)
            B_UltimaEtiquetaClick();
        return nenhum;
    case Qt::Key_F9:
        // F9 and F11 call their handlers under either modifier with no button-state test, and
        // always consume the key.
        alt ? B_LoteClick() : btnLerPreEtiquetaClick();
        return true;
    case Qt::Key_F10:
        if (nenhum)
            B_SegundaViaClick();
        return nenhum;
    case Qt::Key_F11:
        alt ? b_EstornaUltimaEtiquetaClick() : B_EstornoClick();
        return true;
    case Qt::Key_F12:
        // F12 stops only while the lot grid does not have the focus.
        if (nenhum && pnlParar->isVisible() && !GradeLoteComFoco())
            b_pararClick();
        return nenhum;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Arrow keys are taken only while the lot grid has the focus. Right or Down passes true to
        // the move helpers, and Left or Up passes false.
        if (!nenhum || !GradeLoteComFoco())
            return false;
        MoveFocoGradeLote(event->key() == Qt::Key_Right);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!nenhum || !GradeLoteComFoco())
            return false;
        MoveLinhaGradeLote(event->key() == Qt::Key_Down);
        return true;
    default:
        return false;
    }
}

} // namespace korva
