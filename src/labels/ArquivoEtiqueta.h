#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>

// The text file of a field-layout label: "etiqueta_" + box number in the label folder of the user, written
// in Windows-1252, one line per layout record.
class ArquivoEtiqueta {
public:
    using Relogio = std::function<QDateTime()>;

    // "KORVA-" + the user's id in the temporary folder: the user's own (mode 0700), so that the labels of
    // one user of the machine never depend on, or show to, another. Throws ErroEtiqueta when it cannot be
    // made, or when something of that name is not a folder of this user.
    static QString pasta();

    // Chooses and creates the file of a box: "etiqueta_" + box number, or, while a file of that name
    // exists, that name followed by the time "ddMMyy_HH_mm_ss" of `relogio`. Only a name clash is tried
    // again, up to 10 times; any other failure throws ErroEtiqueta at once.
    explicit ArquivoEtiqueta(const QString& numeroCaixa,
                             const Relogio& relogio = &QDateTime::currentDateTime);
    ~ArquivoEtiqueta();
    ArquivoEtiqueta(const ArquivoEtiqueta&) = delete;
    ArquivoEtiqueta& operator=(const ArquivoEtiqueta&) = delete;

    QString caminho() const { return m_caminho; }
    void escreverLinha(const QString& linha);
    void fechar();
    // Removes the file (a label that failed is never handed to the printer half written).
    void remover();

private:
    QString m_caminho;
    QFile m_arquivo;
};
