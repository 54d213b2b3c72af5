#include "UiSeam.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QShowEvent>
#include <QSoundEffect>
#include <QUrl>

namespace korva::platform {

namespace {
UiSeam::Script* g_script = nullptr;
} // namespace

QStringList UiSeam::Script::texts() const {
    QStringList t;
    for (const Shown& s : shown)
        t << s.text;
    return t;
}

UiSeam::ScriptGuard::ScriptGuard(Script& script) : m_previous(g_script) { g_script = &script; }
UiSeam::ScriptGuard::~ScriptGuard() { g_script = m_previous; }
UiSeam::Script* UiSeam::script() { return g_script; }

QMessageBox::StandardButton UiSeam::message(QMessageBox::Icon icon, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) {
    if (g_script) {
        static const char* kinds[] = {"none", "information", "warning", "critical", "question"};
        g_script->shown.append({QString::fromLatin1(kinds[int(icon)]), title, text});
        QMessageBox::StandardButton fallback = defaultButton;
        if (fallback == QMessageBox::NoButton) {
            // The first button in the box's own order: Ok, Yes, ... as QMessageBox would focus it.
            for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
                if (buttons.testFlag(QMessageBox::StandardButton(b))) {
                    fallback = QMessageBox::StandardButton(b);
                    break;
                }
        }
        return QMessageBox::StandardButton(g_script->next(fallback));
    }
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void UiSeam::information(const QString& title, const QString& text) { message(QMessageBox::Information, title, text); }
void UiSeam::warning(const QString& title, const QString& text) { message(QMessageBox::Warning, title, text); }
void UiSeam::critical(const QString& title, const QString& text) { message(QMessageBox::Critical, title, text); }
bool UiSeam::question(const QString& title, const QString& text) {
    return message(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int UiSeam::execModal(QDialog& dialog, const QString& text) {
    if (g_script) {
        g_script->shown.append({dialog.objectName(), dialog.windowTitle(), text});
        // The form's show handlers run as they would on screen, without a window or an event loop.
        QShowEvent show;
        QCoreApplication::sendEvent(&dialog, &show);
        if (g_script->onModal)
            g_script->onModal(dialog);
        const int result = g_script->next(QDialog::Accepted);
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void UiSeam::playSound(const QString& file) {
    if (g_script) {
        g_script->shown.append({QStringLiteral("sound"), {}, file});
        return;
    }
    if (!QFileInfo::exists(file)) {
        beep();
        return;
    }
    // One effect per process, reused: loading a WAV per box would stall the station.
    static QSoundEffect* effect = nullptr;
    if (!effect)
        effect = new QSoundEffect(qApp);
    const QUrl url = QUrl::fromLocalFile(file);
    if (effect->source() != url)
        effect->setSource(url);
    effect->play();
}

void UiSeam::beep() {
    if (g_script) {
        g_script->shown.append({QStringLiteral("beep"), {}, {}});
        return;
    }
    QApplication::beep();
}

void UiSeam::quitApplication(int code) {
    if (g_script) {
        g_script->shown.append({QStringLiteral("quit"), {}, QString::number(code)});
        return;
    }
    QCoreApplication::exit(code);
}

} // namespace korva::platform
