/*
 * Edits one row of the line's Q_Contabil dataset, taken from the parent editor's Filhos and shared
 * with it. The dialog has three rows for family, group and debit account, each with a code edit, a
 * search button and a read-only description, all bound to DS_Contabil. LigaCodigos wires each
 * search and each edit's exit check; both fill in the code and its description, or clear them when
 * the lookup finds nothing. Hooks set on the shared dataset fill a new row's keys on insert and
 * check the row on post. On post, group, family and account are required, an inactive group is
 * stopped, and a family and group pair may appear only once among the line's rows.
 */
#include "U_LinhaProducaoDetalheInsumos.h"

#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"
#include "U_LinhaProducaoFilhos.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Query.h>
#include <widgets/DBEdit.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::DBEdit;

TF_LinhaProducaoDetalheInsumos::TF_LinhaProducaoDetalheInsumos(TF_LinhaProducaoDetalhe* linha)
    : TF_DetalheFilho(linha), m_linha(linha) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheInsumos"));
    setWindowTitle(tr("Linha Produção Insumos"));
    // The afterInsert and beforePost hooks below are assigned on this dataset, which the parent
    // editor also holds.
    CachedDataSet* c = linha->Filhos->Q_Contabil;
    DS_Contabil = new platform::DataSource(c, this);
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Builds one form row: a 90-wide code edit bound to coluna, a search button that takes no
    // focus, so Tab moves from one code edit to the next, and a read-only description edit bound
    // to descricao that takes the spare width. The description's object name is "desc_" plus the
    // lowered column, so "DESC_FAMILIA" gives "desc_desc_familia".
    const auto campo = [this, f](DBEdit*& e, QToolButton*& b, const char* nome, const char* coluna,
                                 const char* botao, const char* descricao, const QString& rotulo) {
        auto* w = new QWidget(body());
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        e = new DBEdit(w);
        e->setObjectName(QLatin1String(nome));
        e->setFixedWidth(90);
        e->bind(DS_Contabil, QLatin1String(coluna));
        b = new QToolButton(w);
        b->setObjectName(QLatin1String(botao));
        b->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                    style()->standardIcon(QStyle::SP_FileDialogContentsView)));
        b->setFocusPolicy(Qt::NoFocus);
        auto* d = new DBEdit(w);
        d->setObjectName(QStringLiteral("desc_") + QString::fromLatin1(descricao).toLower());
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        d->setMinimumWidth(260);
        d->bind(DS_Contabil, QLatin1String(descricao));
        h->addWidget(e);
        h->addWidget(b);
        h->addWidget(d, 1);
        f->addRow(rotulo, w);
    };
    campo(edtFamilia, btnFamilia, "edtFamilia", "CODIGO_FAMILIA", "btnFamilia", "DESC_FAMILIA",
          tr("Família"));
    campo(edtGrupo, btnGrupo, "edtGrupo", "CODIGO_GRUPO", "btnGrupo", "DESC_GRUPO", tr("Grupo"));
    campo(edtConta, btnConta, "edtConta", "CONTA", "btnConta", "DESC_CONTA", tr("Conta Débito"));
    bodyLayout()->addLayout(f);
    bodyLayout()->addStretch(1);
    LigaCodigos();
    // The line's ID_LINHA_PRODUCAO is read from MainTable when the row is inserted, so it links
    // the row to whichever line the editor holds at that moment.
    c->afterInsert = [this](CachedDataSet& ds) {
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_CONTABIL"),
                    ProximaSequencia(QStringLiteral("korva_pcp.sq_linha_producao_contabil")));
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO"),
                    m_linha->MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    };
    c->beforePost = [this](CachedDataSet& ds) { BeforePost(ds); };
    FirstTabField = edtFamilia;
    resize(560, 200);
}

void TF_LinhaProducaoDetalheInsumos::LigaCodigos() {
    CachedDataSet* c = m_linha->Filhos->Q_Contabil;
    // V reads a column of the current Q_Contabil row and A writes one through Atribui; the lambdas
    // below capture both by value.
    const auto V = [c](const char* coluna) { return c->value(QLatin1String(coluna)); };
    const auto A = [c](const char* coluna, const QVariant& v) { Atribui(c, QLatin1String(coluna), v); };

    LigaPesquisa(
        edtConta, btnConta,
        [this, c, A] {
            // Accounts are offered only if active and only for the companies EmpresasDaLinha
            // derives from the line's company. A null result (no choice) leaves the row as it was.
            const QVariant codigo = Pesquisa(
                QStringLiteral(
                    "SELECT c.codigo_conta_contabil AS \"Código\", c.conta AS \"Conta\", c.descricao AS "
                    "\"Descrição\", c.codigo_empresa AS \"Empresa\"\n"
                    "  FROM korva_fis.conta_contabil c WHERE c.ativa = 1 AND c.codigo_empresa IN ") +
                    EmpresasDaLinha(m_linha->MainTable->value(QStringLiteral("CODIGO_EMPRESA"))),
                1, 2);
            if (codigo.isNull())
                return;
            // The search yields the account's internal code, but the edit shows CONTA, so the
            // account number is looked up separately for it.
            A("CODIGO_CONTA_DEBITO", codigo);
            A("CONTA",
              Consulta(QStringLiteral(
                           "SELECT conta FROM KORVA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL = :c"),
                       {{QStringLiteral("c"), codigo}}));
            ExecutaSaida(edtConta);
        },
        true);
    // Works from the typed account number in CONTA, not from CODIGO_CONTA_DEBITO. An empty number
    // clears the code and the description.
    edtConta->setOnExit([this, V, A](QWidget*) {
        const QVariant numero = V("CONTA");
        if (numero.isNull()) {
            A("CODIGO_CONTA_DEBITO", QVariant());
            A("DESC_CONTA", QVariant());
            return;
        }
        bool ok = false;
        // The text is trimmed before it is parsed: " 1234 " gives 1234, while "12a" sets ok to
        // false.
        const qlonglong n = numero.toString().trimmed().toLongLong(&ok);
        platform::Query q(Base());
        q.setSql(QStringLiteral(
                     "SELECT c.CODIGO_CONTA_CONTABIL, c.CONTA, c.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL c\n"
                     " WHERE c.CONTA = :conta AND c.ATIVA = 1 AND c.CODIGO_EMPRESA IN ") +
                 EmpresasDaLinha(m_linha->MainTable->value(QStringLiteral("CODIGO_EMPRESA"))));
        // When parsing fails, -1 is bound so the query can still run; the !ok test below refuses
        // that case anyway.
        q.bind(QStringLiteral("conta"), ok ? QVariant(n) : QVariant(-1));
        q.exec();
        if (!ok || !q.next()) {
            A("CODIGO_CONTA_DEBITO", QVariant());
            A("DESC_CONTA", QVariant());
            Recusa(tr("Conta Contabil não está ativa ou não está cadastrada."));
        }
        // Columns are read by position: 2 is DESCRICAO and 0 is CODIGO_CONTA_CONTABIL, as in the
        // select above.
        A("DESC_CONTA", q.value(2));
        A("CODIGO_CONTA_DEBITO", q.value(0));
    });

    LigaPesquisa(
        edtFamilia, btnFamilia,
        [this, A] {
            const QVariant v = Pesquisa(
                QStringLiteral("SELECT codigo_familia AS \"Código família\", descricao AS \"Descrição\"\n"
                               "  FROM korva_mat.familia ORDER BY codigo_familia, descricao"),
                1, 2);
            if (v.isNull())
                return;
            A("CODIGO_FAMILIA", v);
            ExecutaSaida(edtFamilia);
        },
        true);
    edtFamilia->setOnExit([V, A](QWidget*) {
        const QVariant familia = V("CODIGO_FAMILIA");
        if (familia.isNull()) {
            A("DESC_FAMILIA", QVariant());
        } else {
            const QVariant d =
                Consulta(QStringLiteral("SELECT descricao FROM korva_mat.familia WHERE codigo_familia = :f"),
                         {{QStringLiteral("f"), familia}});
            // An invalid result from Consulta is treated as no such family.
            if (!d.isValid()) {
                A("CODIGO_FAMILIA", QVariant());
                A("DESC_FAMILIA", QVariant());
                Recusa(tr("Família não está cadastrada."));
            }
            A("DESC_FAMILIA", d);
        }
        // A group belongs to its family: another family takes the group's check again (no family, no
        // group, as the group's own check has it).
        if (!V("CODIGO_GRUPO").isNull() && !GrupoAtivo(V("CODIGO_FAMILIA"), V("CODIGO_GRUPO")).isValid()) {
            // The warning is shown only when a family remains. If the family was cleared, the
            // group is dropped silently.
            A("CODIGO_GRUPO", QVariant());
            A("DESC_GRUPO", QVariant());
            if (!V("CODIGO_FAMILIA").isNull())
                Avisa(tr("Grupo não está cadastrado ou não está ativo."));
        }
    });

    LigaPesquisa(
        edtGrupo, btnGrupo,
        [this, c, V, A] {
            // Without a family there are no groups to offer, so the search does not open.
            if (V("CODIGO_FAMILIA").isNull())
                return;
            // Groups the line already accounts for in this family are not offered again.
            QVariantList usados;
            // Builds a list of the groups held by other rows with the same family. The current row
            // is skipped, so it can pick its own group again. For example, editing row 0 with
            // (10,3) among rows (10,5) and (11,3) gives usados = {5}.
            const int fFam = c->fieldIndex(QStringLiteral("CODIGO_FAMILIA"));
            const int fGrp = c->fieldIndex(QStringLiteral("CODIGO_GRUPO"));
            for (int r = 0; r < c->recordCount(); ++r)
                if (r != c->currentRow() &&
                    c->valueAt(r, fFam).toLongLong() == V("CODIGO_FAMILIA").toLongLong())
                    usados << c->valueAt(r, fGrp);
            const QVariant v = Pesquisa(
                QStringLiteral("SELECT g.codigo_grupo AS \"Código Grupo\", g.descricao AS \"Descrição\"\n"
                               "  FROM korva_mat.grupo g WHERE g.ativo = 1 AND g.codigo_familia IN ") +
                    ListaIn(ListaFamilia, {V("CODIGO_FAMILIA")}) +
                    QStringLiteral(" AND g.codigo_grupo NOT IN ") + ListaIn(ListaGrupos, usados) +
                    QStringLiteral("\n ORDER BY g.descricao"),
                1, 2);
            if (v.isNull())
                return;
            A("CODIGO_GRUPO", v);
            ExecutaSaida(edtGrupo);
        },
        true);
    // A group needs a family, so if either value is missing both the group code and its
    // description are cleared.
    edtGrupo->setOnExit([V, A](QWidget*) {
        const QVariant familia = V("CODIGO_FAMILIA");
        const QVariant grupo = V("CODIGO_GRUPO");
        if (familia.isNull() || grupo.isNull()) {
            A("CODIGO_GRUPO", QVariant());
            A("DESC_GRUPO", QVariant());
            return;
        }
        const QVariant d = GrupoAtivo(familia, grupo);
        if (!d.isValid()) {
            A("CODIGO_GRUPO", QVariant());
            A("DESC_GRUPO", QVariant());
            Recusa(tr("Grupo não está cadastrado ou não está ativo."));
        }
        A("DESC_GRUPO", d);
    });
}

// Returns an invalid value without running a query when either value is null, the same result as a
// failed lookup.
QVariant TF_LinhaProducaoDetalheInsumos::GrupoAtivo(const QVariant& familia, const QVariant& grupo) {
    if (familia.isNull() || grupo.isNull())
        return {};
    return Consulta(QStringLiteral("SELECT descricao FROM korva_mat.grupo "
                                   "WHERE codigo_grupo = :g AND codigo_familia = :f AND ativo = 1"),
                    {{QStringLiteral("g"), grupo}, {QStringLiteral("f"), familia}});
}

// Checks run in order: group, family, account, group activity, then duplicates. A row that lacks
// both group and family gets the group message first.
void TF_LinhaProducaoDetalheInsumos::BeforePost(CachedDataSet& ds) {
    if (ds.value(QStringLiteral("CODIGO_GRUPO")).isNull())
        Recusa(tr("É obrigatório informar o grupo! Por favor verifique!"), QMessageBox::Critical);
    if (ds.value(QStringLiteral("CODIGO_FAMILIA")).isNull())
        Recusa(tr("É obrigatório informar a família! Por favor verifique!"), QMessageBox::Critical);
    if (ds.value(QStringLiteral("CODIGO_CONTA_DEBITO")).isNull())
        Recusa(tr("É obrigatório informar a conta contábil de débito! Por favor verifique!"),
               QMessageBox::Critical);
    // The query has no ativo filter, so a group that is not found gives an invalid value and
    // passes here. Only an existing group with ativo 0 is stopped. Throwing Abort cancels the
    // post.
    const QVariant ativo = Consulta(
        QStringLiteral("SELECT ativo FROM korva_mat.grupo WHERE codigo_grupo = :g AND codigo_familia = :f"),
        {{QStringLiteral("g"), ds.value(QStringLiteral("CODIGO_GRUPO"))},
         {QStringLiteral("f"), ds.value(QStringLiteral("CODIGO_FAMILIA"))}});
    if (ativo.isValid() && ativo.toInt() == 0) {
        Avisa(tr("Atenção! O grupo informado não está ativo! Por favor verifique!"), QMessageBox::Critical);
        if (isVisible())
            edtFamilia->setFocus(Qt::OtherFocusReason);
        throw platform::Abort();
    }
    // One debit account per family and group of the line: a second row is refused here, not by the
    // database when the line is stored.
    const int fFam = ds.fieldIndex(QStringLiteral("CODIGO_FAMILIA"));
    const int fGrp = ds.fieldIndex(QStringLiteral("CODIGO_GRUPO"));
    // Values are compared with toLongLong, so two rows match only when both the family and the
    // group numbers are equal.
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (r == ds.currentRow()) // the row being posted (a new one stands there too)
            continue;
        if (ds.valueAt(r, fFam).toLongLong() == ds.value(fFam).toLongLong() &&
            ds.valueAt(r, fGrp).toLongLong() == ds.value(fGrp).toLongLong()) {
            Avisa(tr("Atenção! Esta família e grupo já estão cadastrados para esta linha de produção! Por "
                     "favor verifique!"),
                  QMessageBox::Critical);
            if (isVisible())
                edtGrupo->setFocus(Qt::OtherFocusReason);
            throw platform::Abort();
        }
    }
}

} // namespace korva
