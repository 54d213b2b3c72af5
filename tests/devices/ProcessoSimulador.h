#pragma once

#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

// A simulator program (balanca-sim, leitor-sim) running for one test; the first line it prints says where
// it serves (for example "pty /dev/pts/4 (link /tmp/x)" or "tcp 127.0.0.1:40123").
class ProcessoSimulador {
public:
    ProcessoSimulador(const QString& programa, const QStringList& argumentos) {
        processo.start(programa, argumentos);
        if (processo.waitForStarted() && processo.waitForReadyRead(10000))
            onde = QString::fromLocal8Bit(processo.readLine()).trimmed();
    }
    ~ProcessoSimulador() { parar(); }
    ProcessoSimulador(const ProcessoSimulador&) = delete;
    ProcessoSimulador& operator=(const ProcessoSimulador&) = delete;

    // Ends the simulator as Ctrl+C would (it removes its link on the way out).
    void parar() {
        if (processo.state() == QProcess::NotRunning)
            return;
        continuar();
        processo.terminate();
        if (!processo.waitForFinished(5000))
            processo.kill();
        processo.waitForFinished(5000);
    }
    // The simulator stops and goes on, as a scale whose cable is pulled and put back: silence, no error.
    void pausar() { sinal(SIGSTOP); }
    void continuar() { sinal(SIGCONT); }
    // Lets the script go on past its next "hold" step.
    void liberar() {
        processo.write("\n");
        processo.waitForBytesWritten(1000);
    }
    // The TCP port of "tcp 127.0.0.1:PORT".
    quint16 portaTcp() const { return quint16(onde.section(u':', 1).toUInt()); }
    // The device of "pty /dev/pts/N ...".
    QString dispositivo() const { return onde.section(u' ', 1, 1); }

    QString onde;
    QProcess processo;

private:
    // Only to the simulator itself: a process id of 0 would signal the test's whole process group.
    void sinal(int numero) {
        if (processo.state() == QProcess::Running && processo.processId() > 0)
            ::kill(pid_t(processo.processId()), numero);
    }
};
