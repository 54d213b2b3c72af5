#include "C_FiltroGlobal2.h"

#include "C_ClausulaSQL.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <widgets/DBGrid.h>
#include <widgets/DBNavigator.h>
#include <widgets/UiSeam.h>

#include <QDate>
#include <QHeaderView>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::Field;
using platform::FieldType;

namespace {

const QString kDataInvalida = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");

// A value of a criterion, typed by the list's column; an unreadable one is reported and ends the filter.
QVariant valorDoCampo(const Field& campo, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    switch (campo.type) {
    case FieldType::DateTime: {
        QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        if (!d.isValid()) {
            platform::UiSeam::critical(QStringLiteral("Erro"), kDataInvalida);
            throw platform::Abort();
        }
        return QVariant(d.startOfDay());
    }
    case FieldType::Integer:
    case FieldType::Float: {
        double n = 0;
        if (!platform::parseNumber(t, n)) {
            platform::UiSeam::critical(QStringLiteral("Erro"),
                                       QObject::tr("Número Inválido!\n\rCampo %1 : %2").arg(campo.name, t));
            throw platform::Abort();
        }
        return QVariant(n);
    }
    case FieldType::String:
    case FieldType::Blob:
        break;
    }
    return QVariant(t);
}

} // namespace

const QStringList& TF_FiltroGlobal2::Operadores() {
    static const QStringList ops{
        QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return ops;
}

void TF_FiltroGlobal2::DefineCampos(CachedDataSet& criterios, bool maiusculas) {
    const auto nome = [maiusculas](const char* n) {
        const QString s = QString::fromLatin1(n);
        return maiusculas ? s.toUpper() : s;
    };
    criterios.setFields({Field::make(nome("conector"), FieldType::String, 2),
                         Field::make(nome("campo"), FieldType::String, 30),
                         Field::make(nome("operador"), FieldType::String, 15),
                         Field::make(nome("valor1"), FieldType::String, 40),
                         Field::make(nome("valor2"), FieldType::String, 40)});
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(tr("Filtro"));
    CriaControles();
    Dispoe();
    LigaDados();
}

void TF_FiltroGlobal2::CriaControles() {
    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->addColumn(QStringLiteral("CONECTOR"), tr("E/OU"), 50);
    DBGrid1->addColumn(QStringLiteral("CAMPO"), tr("Campo"), 170);
    DBGrid1->addColumn(QStringLiteral("OPERADOR"), tr("Operador"), 110);
    DBGrid1->addColumn(QStringLiteral("VALOR1"), tr("Valor"), 150);
    DBGrid1->addColumn(QStringLiteral("VALOR2"), tr("Valor"), 150);
    DBGrid1->setBands({{tr("Critério de Seleção"), 0, 5}});
    DBGrid1->setPickList(QStringLiteral("CONECTOR"), {QStringLiteral("E"), QStringLiteral("OU")});
    DBGrid1->setPickList(QStringLiteral("OPERADOR"), Operadores());

    DBNavigator1 = new platform::DBNavigator(body());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setVisibleButtons({platform::DBNavigator::First, platform::DBNavigator::Prior,
                                     platform::DBNavigator::Next, platform::DBNavigator::Last,
                                     platform::DBNavigator::Insert, platform::DBNavigator::Delete,
                                     platform::DBNavigator::Post, platform::DBNavigator::Cancel});
    DBNavigator1->setConfirmDelete(false);
}

void TF_FiltroGlobal2::Dispoe() {
    // Eight criteria at a time.
    DBGrid1->setMinimumHeight(DBGrid1->horizontalHeader()->sizeHint().height() +
                              8 * DBGrid1->verticalHeader()->defaultSectionSize() + 4);
    DBGrid1->setMinimumWidth(680);
    bodyLayout()->addWidget(DBGrid1, 1);
    bodyLayout()->addWidget(DBNavigator1);
}

void TF_FiltroGlobal2::LigaDados() {
    Q_Criterio = new CachedDataSet(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    DefineCampos(*Q_Criterio, true);
    DS_Criterio = new platform::DataSource(Q_Criterio, this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    DBGrid1->setDataSource(DS_Criterio);
    DBNavigator1->setDataSource(DS_Criterio);

    Q_Criterio->afterInsert = [this](CachedDataSet& q) {
        q.setValue(QStringLiteral("CONECTOR"), QStringLiteral("E"));
        q.setValue(QStringLiteral("OPERADOR"), QStringLiteral("IGUAL"));
        if (q.isNull(QStringLiteral("CAMPO")))
            q.setValue(QStringLiteral("CAMPO"), CampoDefault);
    };
    Q_Criterio->afterScroll = [this](CachedDataSet&) { AplicaRegras(false); };
    Q_Criterio->afterCancel = [this](CachedDataSet&) { AplicaRegras(false); };
    Q_Criterio->onFieldChange = [this](CachedDataSet&, const QString& campo) {
        if (campo.compare(QLatin1String("OPERADOR"), Qt::CaseInsensitive) == 0)
            AplicaRegras(true);
    };
    Q_Criterio->open();
}

// The second value only for "ENTRE", no value for "NULO"; a change of operator clears what no longer
// applies.
void TF_FiltroGlobal2::AplicaRegras(bool limpa) {
    if (m_copiando || !Q_Criterio->isActive())
        return;
    const QString operador = Q_Criterio->value(QStringLiteral("OPERADOR")).toString().trimmed();
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR1"), false);
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR2"), false);
    if (limpa && Q_Criterio->isEditing()) {
        if (operador == QLatin1String("NULO"))
            Q_Criterio->setValue(QStringLiteral("VALOR1"), QVariant());
        if (operador != QLatin1String("ENTRE"))
            Q_Criterio->setValue(QStringLiteral("VALOR2"), QVariant());
    }
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR1"), operador == QLatin1String("NULO"));
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR2"), operador != QLatin1String("ENTRE"));
}

void TF_FiltroGlobal2::CarregaCriterios(CachedDataSet& de) {
    m_copiando = true;
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR1"), false);
    Q_Criterio->setFieldReadOnly(QStringLiteral("VALOR2"), false);
    const auto afterInsert = std::exchange(Q_Criterio->afterInsert, {});
    try {
        Q_Criterio->close();
        Q_Criterio->open();
        if (de.isActive()) {
            for (int r = 0; r < de.recordCount(); ++r) {
                Q_Criterio->append();
                for (int f = 0; f < de.fieldCount() && f < Q_Criterio->fieldCount(); ++f)
                    Q_Criterio->setValue(f, de.valueAt(r, f));
                Q_Criterio->post();
            }
        }
        Q_Criterio->commitUpdates();
        Q_Criterio->first();
    } catch (...) {
        Q_Criterio->afterInsert = afterInsert;
        m_copiando = false;
        throw;
    }
    Q_Criterio->afterInsert = afterInsert;
    m_copiando = false;
    AplicaRegras(false);
}

void TF_FiltroGlobal2::DescarregaCriterios(CachedDataSet& para) const {
    para.close();
    para.open();
    for (int r = 0; r < Q_Criterio->recordCount(); ++r) {
        para.append();
        for (int f = 0; f < Q_Criterio->fieldCount() && f < para.fieldCount(); ++f)
            para.setValue(f, Q_Criterio->valueAt(r, f));
        para.post();
    }
    para.commitUpdates();
    para.first();
}

bool TF_FiltroGlobal2::Filtro(CachedDataSet* query) {
    OK = false;
    m_query = query;
    ParametersValues = query->params();
    const QStringList campos = query->fieldNames();
    CampoDefault = campos.value(0);
    DBGrid1->setPickList(QStringLiteral("CAMPO"), campos);
    platform::UiSeam::execModal(*this);
    return OK;
}

void TF_FiltroGlobal2::SpeedButton2Click() {
    TiraFoco();
    Q_Criterio->checkBrowseMode();
    if (AplicaFiltro())
        done(QDialog::Accepted);
}

bool TF_FiltroGlobal2::AplicaFiltro() {
    if (!m_query)
        return false;
    QStringList linhas = m_query->sql();
    const int where = UltimaLinhaCom(linhas, kClausulaWhere);
    const int orderBy = UltimaLinhaCom(linhas, kClausulaOrderBy);
    QStringList aParte;
    if (orderBy >= 0) {
        aParte = linhas.mid(orderBy);
        linhas = linhas.mid(0, orderBy);
    }
    if (where >= 0 && where < linhas.size())
        linhas = linhas.mid(0, where);

    QVariantMap valores;
    for (int r = 0; r < Q_Criterio->recordCount(); ++r) {
        const auto texto = [&](const char* campo) {
            return Q_Criterio->valueAt(r, Q_Criterio->fieldIndex(QLatin1String(campo))).toString().trimmed();
        };
        const QString nomeCampo = texto("CAMPO");
        const QString operador = texto("OPERADOR").toUpper();
        const int indice = m_query->fieldIndex(nomeCampo);
        if (indice < 0) {
            // SQLite would take an unknown quoted name for a text and quietly match nothing.
            platform::UiSeam::critical(QStringLiteral("Erro"), tr("Erro no Critério de Seleção!"));
            return false;
        }
        const Field campo = m_query->field(indice);
        const QString coluna = NomeEntreAspas(campo.name);
        // Patterns compare text, whatever the column holds.
        const QString colunaTexto = campo.type == FieldType::String
                                        ? coluna
                                        : QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(coluna);
        const QString p = QStringLiteral("filtro_%1").arg(r + 1);
        const auto valor1 = [&] { return valorDoCampo(campo, texto("VALOR1")); };

        QString condicao;
        if (operador == QLatin1String("NULO")) {
            condicao = coluna + QStringLiteral(" IS NULL");
        } else if (operador == QLatin1String("INICIADO") || operador == QLatin1String("FINALIZADO") ||
                   operador == QLatin1String("CONTENDO")) {
            const QString v = texto("VALOR1");
            const QString padrao = operador == QLatin1String("INICIADO") ? v + QLatin1Char('%')
                                   : operador == QLatin1String("FINALIZADO")
                                       ? QLatin1Char('%') + v
                                       : QLatin1Char('%') + v + QLatin1Char('%');
            condicao = QStringLiteral("%1 LIKE :%2").arg(colunaTexto, p);
            valores.insert(p, padrao);
        } else if (operador == QLatin1String("ENTRE")) {
            condicao = QStringLiteral("%1 BETWEEN :%2 AND :%2_2").arg(coluna, p);
            valores.insert(p, valor1());
            valores.insert(p + QStringLiteral("_2"), valorDoCampo(campo, texto("VALOR2")));
        } else if (operador == QLatin1String("DENTRO")) {
            QStringList marcas;
            const QStringList elementos = texto("VALOR1").split(QLatin1Char(','));
            for (int i = 0; i < elementos.size(); ++i) {
                const QString nome = QStringLiteral("%1_%2").arg(p).arg(i + 1);
                marcas << QLatin1Char(':') + nome;
                valores.insert(nome, valorDoCampo(campo, elementos[i]));
            }
            condicao = QStringLiteral("%1 IN (%2)").arg(coluna, marcas.join(QStringLiteral(", ")));
        } else {
            static const QHash<QString, QString> comparacoes{
                {QStringLiteral("IGUAL"), QStringLiteral("=")},
                {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
                {QStringLiteral("MAIOR"), QStringLiteral(">")},
                {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
                {QStringLiteral("MENOR"), QStringLiteral("<")},
                {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")}};
            const QString sinal = comparacoes.value(operador);
            if (sinal.isEmpty()) {
                platform::UiSeam::critical(QStringLiteral("Erro"), tr("Erro no Critério de Seleção!"));
                return false;
            }
            condicao = QStringLiteral("%1 %2 :%3").arg(coluna, sinal, p);
            valores.insert(p, valor1());
        }
        if (r == 0)
            linhas << kClausulaWhere << QStringLiteral("WHERE ");
        else
            condicao.prepend(texto("CONECTOR").toUpper() == QLatin1String("OU") ? QStringLiteral("OR ")
                                                                                : QStringLiteral("AND "));
        linhas << condicao;
    }
    linhas += aParte;

    // The statement is tried on the list's own parameters, fetching nothing.
    QVariantMap todos = ParametersValues;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        todos.insert(it.key(), it.value());
    try {
        platform::Query teste(m_query->database());
        teste.setSql(QStringList{QStringLiteral("SELECT * FROM (")} + linhas +
                     QStringList{QStringLiteral(") T_FILTRO WHERE 1 = 0")});
        const QStringList usados = platform::Query::placeholders(teste.text());
        for (const QString& nome : usados)
            teste.bind(nome, todos.value(nome));
        teste.exec();
    } catch (const platform::DbError&) {
        platform::UiSeam::critical(QStringLiteral("Erro"), tr("Erro no Critério de Seleção!"));
        return false;
    }

    const QStringList sqlAnterior = m_query->sql();
    m_query->close();
    try {
        m_query->setSql(linhas);
        m_query->setParams(todos);
        m_query->open();
    } catch (...) {
        // The list comes back as it was.
        m_query->close();
        m_query->setSql(sqlAnterior);
        m_query->setParams(ParametersValues);
        m_query->open();
        throw;
    }
    OK = true;
    return true;
}

} // namespace korva
