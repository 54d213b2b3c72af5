#include "ZplRenderWorker.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>

ZplRenderWorker::ZplRenderWorker(const QString& script, const QString& nodeModules, LabelSize size,
                                 QObject* parent)
    : QObject(parent), m_script(script), m_nodeModules(nodeModules), m_size(size) {}

ZplRenderWorker::~ZplRenderWorker() {
    if (m_node.state() != QProcess::NotRunning) {
        m_node.closeWriteChannel();
        if (!m_node.waitForFinished(2000))
            m_node.kill();
        m_node.waitForFinished(1000);
    }
}

bool ZplRenderWorker::start(QString* why) {
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty()) {
        *why = "node is not installed";
        return false;
    }
    if (!QFileInfo::exists(m_nodeModules + "/zpl-renderer-js/package.json")) {
        *why = "the npm package zpl-renderer-js is not installed in " + m_nodeModules + " (run ./run setup)";
        return false;
    }
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", m_nodeModules);
    m_node.setProcessEnvironment(env);
    m_node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_node.start(node, {m_script});
    if (!m_node.waitForStarted(10000)) {
        *why = "node did not start: " + m_node.errorString();
        return false;
    }
    // The first line says whether the renderer loaded.
    while (!m_node.canReadLine()) {
        if (!m_node.waitForReadyRead(60000)) {
            *why = "the renderer did not answer";
            m_node.kill();
            return false;
        }
    }
    const QJsonObject first = QJsonDocument::fromJson(m_node.readLine()).object();
    if (!first.value("ready").toBool()) {
        *why = "the renderer did not load: " + first.value("fatal").toString();
        m_node.waitForFinished(2000);
        return false;
    }
    connect(&m_node, &QProcess::readyReadStandardOutput, this, &ZplRenderWorker::readAnswers);
    return true;
}

void ZplRenderWorker::render(int job, const QString& input, const QString& outputBase) {
    if (m_node.state() != QProcess::Running) {
        emit failed(job, "the renderer is not running");
        return;
    }
    const QJsonObject request{{"id", job},
                              {"input", input},
                              {"output", outputBase},
                              {"widthMm", m_size.widthMm},
                              {"heightMm", m_size.heightMm},
                              {"dpmm", m_size.dpmm}};
    m_node.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + "\n");
}

void ZplRenderWorker::readAnswers() {
    m_pending += m_node.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject answer = QJsonDocument::fromJson(m_pending.left(end)).object();
        m_pending.remove(0, end + 1);
        const int job = answer.value("id").toInt();
        if (answer.contains("error")) {
            emit failed(job, answer.value("error").toString());
            continue;
        }
        QStringList files;
        for (const auto& f : answer.value("files").toArray())
            files << f.toString();
        emit rendered(job, files);
    }
}
