#pragma once

#include <QFile>
#include <QString>

// The text file of a field-layout label: "etiqueta_" + box number in the folder KORVA of the temporary
// folder, written in Windows-1252, one line per layout record.
class ArquivoEtiqueta {
public:
    static QString pasta();

    // Chooses and creates the file of a box: "etiqueta_" + box number, or, while a file of that name
    // exists, that name followed by the time "ddMMyy_HH_mm_ss". Throws ErroEtiqueta after more than 10
    // tries.
    explicit ArquivoEtiqueta(const QString& numeroCaixa);
    ~ArquivoEtiqueta();
    ArquivoEtiqueta(const ArquivoEtiqueta&) = delete;
    ArquivoEtiqueta& operator=(const ArquivoEtiqueta&) = delete;

    QString caminho() const { return m_arquivo.fileName(); }
    void escreverLinha(const QString& linha);
    void fechar();
    // Removes the file (a label that failed is never handed to the printer half written).
    void remover();

private:
    QFile m_arquivo;
};
