#pragma once

#include "TestDatabase.h"
#include "labels/IGeradorEtiqueta.h"

#include "labels/Etiqueta.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// What a label generator was told: the messages shown and the box undo reasons, in order.
class GeradorGravador : public IGeradorEtiqueta {
public:
    struct Mensagem {
        QString texto;
        int tamanho = 0;
        bool som = false;
    };
    void exibirMensagem(const QString& texto, int tamanhoFonte, bool somErro) override {
        mensagens.append({texto, tamanhoFonte, somErro});
    }
    void cancelarCaixa(const QString& motivo) override { motivos.append(motivo); }

    QList<Mensagem> mensagens;
    QStringList motivos;
};

// CUPS_SERVER naming a socket nobody serves, while it lives: "GENERIC" and "TSPRN" find no print server.
class SemServidorDeImpressao {
public:
    SemServidorDeImpressao();
    ~SemServidorDeImpressao();

private:
    QTemporaryDir m_pasta;
    QByteArray m_anterior;
    bool m_havia = false;
};

// A fresh host database with the label tables and a small fixture, a temporary folder for the label files,
// and the workstation's own settings (name ESTACAO01, a port map of its own) for one test.
class AmbienteEtiqueta {
public:
    AmbienteEtiqueta();
    ~AmbienteEtiqueta();

    korva::test::TestDatabase& banco() { return *m_db; }
    QString pasta() const { return m_tmp.path(); }
    QString arquivoPorta() const { return m_tmp.filePath("porta.prn"); }

    // The workstation's port map (lines of the [ports] group of its settings file, read as written).
    void mapearPorta(const QString& porta, const QString& destino);
    // How many times the use of a layout was recorded since the fixture was built.
    int usosDoLayout(int idLayout) const;
    // From now on recording a layout's use fails in the database.
    void recusarRegistroDeUso();
    // The workstation's printer resolution; an empty text removes its peripheral settings row.
    void definirResolucao(const QString& resolucao);

    void inserirLayout(int id, const QString& sql, bool modelo, bool ativo = true, const QString& zpl203 = {},
                       const QString& zpl300 = {}, const QString& zpl600 = {});
    // One field of a field layout (its record is created with the first field).
    void inserirCampo(int idLayout, int ordemRegistro, bool fixo, int ordemCampo, const QString& tipo,
                      const QVariant& formato, const QVariant& tamanho, const QString& conteudo,
                      bool aparar = false);

    // The label request of box 000123 of line 10, printing to the port file ("LPT1").
    TEtiqueta etiqueta(int idLayout) const;

    // Prints the request's main layout on the session connection, reporting to the recorder.
    static bool imprimir(const TEtiqueta& etiqueta, GeradorGravador& gerador);

    static QByteArray ler(const QString& arquivo);

private:
    void executar(const QString& sql) const;

    std::unique_ptr<korva::test::TestDatabase> m_db;
    QTemporaryDir m_tmp;
    QByteArray m_tmpdirAnterior;
    QStringList m_mapa;
};
