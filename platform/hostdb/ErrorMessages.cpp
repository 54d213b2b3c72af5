#include "Routines.h"

#include <QRegularExpression>

namespace korva::platform::hostdb {

namespace {

using RE = QRegularExpression;

QString upper(const QString& s) { return s.toUpper(); }

// Unique and primary key names end in _pkey / _key / _uk on the server: what comes before names the table.
QString tableOfConstraint(QString name) {
    name.remove(RE(QStringLiteral("_(pkey|key|uk|pk|unq?)$")));
    return name;
}

} // namespace

QString mensagemErro(const QString& mensagem) {
    struct Rule {
        RE pattern;
        std::function<QString(const QRegularExpressionMatch&)> sentence;
    };
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> r;
        const auto unique = [](const QString& table, const QString& columns) {
            return QStringLiteral("Registro duplicado: já existe um registro na tabela %1 com o mesmo valor em %2.")
                .arg(upper(table), upper(columns));
        };
        // SQLite
        r.push_back({RE(QStringLiteral("UNIQUE constraint failed: (\\w+)\\.(\\w+)((?:, \\w+\\.\\w+)*)")), [unique](auto& m) {
                         QString cols = m.captured(2) + m.captured(3);
                         cols.remove(RE(QStringLiteral("\\w+\\.(?=\\w)")));
                         return unique(m.captured(1), cols);
                     }});
        r.push_back({RE(QStringLiteral("NOT NULL constraint failed: (\\w+)\\.(\\w+)")), [](auto& m) {
                         return QStringLiteral("O campo %1 da tabela %2 deve ser informado.")
                             .arg(upper(m.captured(2)), upper(m.captured(1)));
                     }});
        r.push_back({RE(QStringLiteral("CHECK constraint failed: (.+)$")), [](auto& m) {
                         return QStringLiteral("Valor inválido: a regra %1 não foi atendida.").arg(m.captured(1).trimmed());
                     }});
        r.push_back({RE(QStringLiteral("FOREIGN KEY constraint failed")), [](auto&) {
                         return QStringLiteral("Violação de integridade referencial: o registro aponta para um registro "
                                               "inexistente ou possui registros dependentes.");
                     }});
        // PostgreSQL
        r.push_back({RE(QStringLiteral("duplicate key value violates unique constraint \"([^\"]+)\"(?:.*Key \\(([^)]+)\\))?"),
                        RE::DotMatchesEverythingOption),
                     [unique](auto& m) {
                         return unique(tableOfConstraint(m.captured(1)),
                                       m.captured(2).isEmpty() ? m.captured(1) : m.captured(2));
                     }});
        r.push_back({RE(QStringLiteral("null value in column \"(\\w+)\" of relation \"(\\w+)\"")), [](auto& m) {
                         return QStringLiteral("O campo %1 da tabela %2 deve ser informado.")
                             .arg(upper(m.captured(1)), upper(m.captured(2)));
                     }});
        r.push_back({RE(QStringLiteral("insert or update on table \"(\\w+)\" violates foreign key constraint \"[^\"]+\""
                                       "(?:.*is not present in table \"(\\w+)\")?"),
                        RE::DotMatchesEverythingOption),
                     [](auto& m) {
                         return m.captured(2).isEmpty()
                                    ? QStringLiteral("Registro da tabela %1 aponta para um registro inexistente.").arg(upper(m.captured(1)))
                                    : QStringLiteral("Registro da tabela %1 aponta para um registro inexistente na tabela %2.")
                                          .arg(upper(m.captured(1)), upper(m.captured(2)));
                     }});
        r.push_back({RE(QStringLiteral("update or delete on table \"(\\w+)\" violates foreign key constraint \"[^\"]+\" on table \"(\\w+)\"")),
                     [](auto& m) {
                         return QStringLiteral("O registro da tabela %1 não pode ser excluído ou alterado: existem registros "
                                               "dependentes na tabela %2.")
                             .arg(upper(m.captured(1)), upper(m.captured(2)));
                     }});
        r.push_back({RE(QStringLiteral("new row for relation \"(\\w+)\" violates check constraint \"([^\"]+)\"")), [](auto& m) {
                         return QStringLiteral("Valor inválido na tabela %1: a regra %2 não foi atendida.")
                             .arg(upper(m.captured(1)), m.captured(2));
                     }});
        return r;
    }();
    for (const Rule& rule : rules) {
        const auto m = rule.pattern.match(mensagem);
        if (m.hasMatch())
            return rule.sentence(m);
    }
    return mensagem;
}

} // namespace korva::platform::hostdb
