#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;

namespace korva::platform {

// Every way the system talks to the operator passes through here: message boxes, modal forms (the error
// form, the standard message, the station message window) and sounds. Normally they are shown for real;
// a test installs a script that records what would have been shown and answers from a queue, so that it
// can assert the exact text and drive Yes/No without timers.
class UiSeam {
public:
    struct Shown {
        QString kind;  // "information", "warning", "critical", "question", a form's objectName, "sound", "beep",
                       // "quit"
        QString title;
        QString text;
    };

    class Script {
    public:
        QList<Shown> shown;
        // Answers for message boxes (QMessageBox::StandardButton) and modal forms (QDialog result codes),
        // taken in order; when empty, a message box answers its default button and a form Accepted.
        QList<int> answers;
        // Called instead of exec() for modal forms, with the form still alive (tests read its controls).
        std::function<void(QDialog&)> onModal;

        int next(int fallback) { return answers.isEmpty() ? fallback : answers.takeFirst(); }
        QStringList texts() const;
    };

    // Installs a script for the lifetime of the returned guard (tests only).
    class ScriptGuard {
    public:
        explicit ScriptGuard(Script& script);
        ~ScriptGuard();
        ScriptGuard(const ScriptGuard&) = delete;
        ScriptGuard& operator=(const ScriptGuard&) = delete;

    private:
        Script* m_previous;
    };
    static Script* script();

    static QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void information(const QString& title, const QString& text);
    static void warning(const QString& title, const QString& text);
    static void critical(const QString& title, const QString& text);
    static bool question(const QString& title, const QString& text);

    // Runs a modal form (exec()) and returns its result; the form's objectName is its record kind.
    static int execModal(QDialog& dialog, const QString& text = {});

    // Plays a WAV file; falls back to the system beep when the file is missing or cannot play.
    static void playSound(const QString& file);
    static void beep();

    // Ends the application: every event loop returns and the host goes on to its own ending. A script
    // records it instead, so a test keeps running.
    static void quitApplication(int code = 0);
};

} // namespace korva::platform
