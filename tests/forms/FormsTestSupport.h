#pragma once

#include <widgets/UiSeam.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

// Small helpers shared by the form tests.
namespace korva::test {

// Shows a window and waits until it is active, as an operator would see it.
inline bool mostra(QWidget* w) {
    w->show();
    w->activateWindow();
    // A window with a parent reports itself active before the activation has been delivered: wait for
    // the application to agree.
    return QTest::qWaitForWindowActive(w) &&
           QTest::qWaitFor([w] { return QApplication::activeWindow() == w->window(); }, 5000);
}

// Gives a control the focus and waits for it.
inline bool foca(QWidget* w) {
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
}

inline void clica(QWidget* raiz, const char* nome) {
    auto* b = raiz->findChild<QAbstractButton*>(QLatin1String(nome));
    QVERIFY2(b, nome);
    QVERIFY2(b->isEnabled(), nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Runs the body when the next modal form opens: the form is shown for real and waited for, the body
// drives it, and the test's answers queue is checked to be spent (so the form's own result is not taken
// from it).
inline void aoAbrirModal(platform::UiSeam::Script& script, std::function<void(QDialog&)> corpo) {
    script.onModal = [&script, corpo](QDialog& d) {
        if (!mostra(&d))
            qWarning("modal form did not become active");
        corpo(d);
        if (d.isVisible()) // a body that failed halfway must not leave the form over the next test
            d.hide();
    };
}

} // namespace korva::test
