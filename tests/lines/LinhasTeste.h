#pragma once

#include "FormsTestSupport.h"
#include "TestDatabase.h"

#include "lines/U_LinhaProducao.h"
#include "lines/U_LinhaProducaoDetalhe.h"

#include <widgets/UiSeam.h>

#include <QHash>
#include <functional>
#include <memory>

// The line setup's test bench: a database with the lookups' rows, the list form, and modal forms driven
// by objectName through handlers chosen by the form's name.
namespace korva::test {

class BancadaLinhas {
public:
    BancadaLinhas();
    ~BancadaLinhas();

    TestDatabase& db() { return *m_db; }
    platform::UiSeam::Script& script() { return *m_script; }

    // Rights of user TESTE for the line setup (true = denied).
    void direitos(bool noInsert, bool noUpdate, bool noDelete);
    // A stored line of company 1 with the given values (defaults otherwise).
    void linha(int id, const QVariantMap& valores = {});

    // Opens the list and waits for it.
    TF_LinhaProducao& lista();
    TF_LinhaProducaoDetalhe& editor() { return *lista().F_LinhaProducaoDetalhe; }

    // The body runs when the form of that objectName opens modally (after it is shown and active).
    void aoAbrir(const QString& form, std::function<void(QDialog&)> corpo);
    // Answers of the next message boxes.
    void responde(std::initializer_list<int> respostas);
    // The lookup picks the row whose first column holds valor.
    void escolheNaPesquisa(const QVariant& valor);

    // Texts of what was shown with that kind ("warning", "critical", "question", "information").
    QStringList mensagens(const QString& kind = {}) const;
    QString ultimaMensagem() const;

    // Types into a field (replacing its text) and leaves it with Tab, so that its exit check runs.
    static void digita(QWidget* campo, const QString& texto);

    int conta(const QString& tabela, const QString& condicao = {});
    QVariant valor(const QString& sql, const QVariantMap& params = {});
    // Every column of the stored line (lower-case names), to compare it before and after.
    QVariantMap linhaGravada(int id);

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<platform::UiSeam::Script> m_script;
    std::unique_ptr<platform::UiSeam::ScriptGuard> m_guard;
    std::unique_ptr<TF_LinhaProducao> m_lista;
    QHash<QString, std::function<void(QDialog&)>> m_corpos;
};

template <typename T> T* filho(QWidget* raiz, const char* nome) {
    return raiz->findChild<T*>(QLatin1String(nome));
}

} // namespace korva::test
