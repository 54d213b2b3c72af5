#include "U_LinhaProducao.h"

#include <db/CachedDataSet.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>

#include <QVBoxLayout>

namespace korva {

TF_LinhaProducao::TF_LinhaProducao(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_LinhaProducao"));
    setWindowTitle(QStringLiteral("Linha de Produção"));
    resize(900, 560);
    CriaDados();
    CriaControles();
}

void TF_LinhaProducao::CriaDados() {
    MainTable->setSql(QStringList{
        QStringLiteral("/*PRG#7200*/ SELECT * FROM (SELECT l.*, e.razao_social FROM korva_pcp.linha_producao l"),
        QStringLiteral("JOIN korva_fis.empresa e ON e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral("WHERE l.ativa = :ativa) T"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */ ORDER BY codigo_empresa, id_linha_producao")});
    MainTable->setParam(QStringLiteral("ativa"), 1);
}

void TF_LinhaProducao::CriaControles() {
    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->addColumn(QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("Linha"));
    DBGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"));
    DBGrid1->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    DBGrid1->addColumn(QStringLiteral("TIPO_PROCESSO"), QStringLiteral("Tipo Processo"));
    DBGrid1->setDataSource(DS_MainTable);
    bodyLayout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    connect(DBGrid1, &platform::DBGrid::titleClicked, this,
            platform::guarded([this](int coluna) { CliqueTitulo(DBGrid1, coluna); }));
}

} // namespace korva
