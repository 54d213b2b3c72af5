#pragma once

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QStringList>

// The node process that turns ZPL jobs into PNG files (render-worker.js with the npm package
// zpl-renderer-js). It is started once and takes every job in turn.
class ZplRenderWorker : public QObject {
    Q_OBJECT
public:
    struct LabelSize {
        double widthMm = 101.6;
        double heightMm = 152.4;
        int dpmm = 8;
    };

    ZplRenderWorker(const QString& script, const QString& nodeModules, LabelSize size,
                    QObject* parent = nullptr);
    ~ZplRenderWorker() override;

    // Starts node and waits until the renderer has loaded. False, with the reason, when it cannot.
    bool start(QString* why);
    void render(int job, const QString& input, const QString& outputBase);

signals:
    void rendered(int job, const QStringList& files);
    void failed(int job, const QString& error);

private:
    void readAnswers();

    QString m_script;
    QString m_nodeModules;
    LabelSize m_size;
    QProcess m_node;
    QByteArray m_pending;
};
