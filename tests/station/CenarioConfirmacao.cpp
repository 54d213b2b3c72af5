#include "CenarioConfirmacao.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "core/U_MensagemPadrao.h"

#include <db/CachedDataSet.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <widgets/LineEdit.h>

namespace korva::test {

CenarioConfirmacao::CenarioConfirmacao(const std::function<void(AmbienteEstacao&)>& preparo)
    : m_amb(std::make_unique<AmbienteEstacao>()), m_impressora(std::make_unique<ImpressoraTeste>()) {
    qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_tmp.filePath("estacao.ini")));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(m_impressora->porta()));
    TGeraEtiquetaTesteira::definirPausaConfirmacao(0);
    m_balanca.listen(QHostAddress::LocalHost);
    m_amb->balancaEmPorta(1, m_balanca.serverPort());

    m_script.onModal = [this](QDialog& form) {
        auto* m = qobject_cast<TF_MensagemPadrao*>(&form);
        m_tamanhos.append(m ? m->lblMsg->font().pointSize() : 0);
    };
    m_guarda = std::make_unique<platform::UiSeam::ScriptGuard>(m_script);

    AmbienteEstacao& a = *m_amb;
    a.exec("UPDATE korva_pcp.parametros SET dias_limite_producao = 3");
    a.exec("UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1, formato_numero_caixa = NULL");
    a.exec("UPDATE korva_pcp.tabela_pcp SET situacao = 'A', origem = 'P' WHERE id_tabela_pcp = 100");
    a.exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
           "layout_etiqueta) VALUES (1, 'CAIXA', :s, 1, 1, :zpl)",
           {{"s", QStringLiteral("SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa")},
            {"zpl", QStringLiteral("^XA^FO40,40^BY3^BCN,120,Y,N,N^FD<<CAIXA>>^FS^XZ")}});
    a.exec("INSERT INTO korva_mat.material (codigo_material, descricao, id_layout_exp) VALUES (500, 'CORTE', "
           "1)");
    // A box of 0.4 kg with 0.1 kg of collective packaging: 0.5 kg of tare.
    a.exec("INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'CAIXA', 0.4)");
    a.exec("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
           "codigo_unidade_medida, dias_validade, peso_liquido, id_embalagem, embalagem_coletiva, "
           "quantidade_embalagem) VALUES (100, 1010, 'PICANHA', 500, 'KG', 30, 10, 1, 0.1, 2)");
    a.exec(
        "INSERT INTO korva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, "
        "padrao) VALUES (100, 100, 1, '7894900010100', '13')");
    a.exec("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
           "situacao, quantidade_produzir, tipo_unidade_medida, id_layout_exp) VALUES (60, 100, 100, 'A', "
           "1000, 'P', 1)");
    a.exec("INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, operacao, "
           "descricao, origem) VALUES (70, 1, 7, 'PR', 'LOTE 7', 'P')");
    a.exec("INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (70, :op)",
           {{"op", a.operador()}});
    // The operator types the pieces of a box.
    a.exec("UPDATE korva_pcp.linha_producao SET informar_qtde_pecas = 1 WHERE id_linha_producao = 10");
    if (preparo)
        preparo(a);

    m_login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
    TF_ImpressaoEtiquetasLogin& login = *m_login;
    login.FormShow();
    login.conectou = 1;
    login.ComboBox1->setCurrentText(QStringLiteral("LPT1"));
    m_form = std::make_unique<EstacaoConfirmacao>(login, &login);
    login.F_ImpressaoEtiquetas = m_form.get();
    EstacaoConfirmacao& f = *m_form;
    f.show();
    if (!QTest::qWaitForWindowActive(&f))
        qWarning("station window not active");

    // As the operator starts: F1, the product's code and Enter; the lot, the order and its item, the
    // dates and the tare come from the plant.
    QTest::keyClick(&f, Qt::Key_F1);
    QTest::keyClicks(f.Edit2, QStringLiteral("1010"));
    QTest::keyClick(f.Edit2, Qt::Key_Return);
    if (f.detalheProduto.ID_ITEM_TABELA_PCP.toInt() != 60 || f.VemticSpinEdit1->value() != 2)
        qWarning("the product entry did not load item 60 with 2 pieces");
    pesagem(20.5, 0.5, 20.0);
}

CenarioConfirmacao::~CenarioConfirmacao() {
    if (m_form) {
        m_form->TerminaGerador(true);
        m_form->close();
    }
    TGeraEtiquetaTesteira::encerrarGeradores();
    m_form.reset();
    m_login.reset();
    m_guarda.reset();
    m_impressora.reset();
    m_amb.reset();
    TGeraEtiquetaTesteira::definirPausaConfirmacao(800);
    qunsetenv("KORVA_WORKSTATION_SETTINGS");
    qunsetenv("TMPDIR");
}

void CenarioConfirmacao::mapearLpt1(const QString& destino) {
    QFile f(m_tmp.filePath("estacao.ini"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(("[printers]\nLPT1=\"" + destino + "\"\n[printing]\ntcp_timeout=5\n").toUtf8());
}

void CenarioConfirmacao::pesagem(double bruto, double tara, double liquido) {
    m_form->MostraPesos(bruto, tara, liquido);
    m_form->mostrarConfirmacao(true);
}

bool CenarioConfirmacao::aguardaGerador() {
    return m_form->v_gera_etiqueta && m_form->v_gera_etiqueta->aguardarTermino(30000);
}

int CenarioConfirmacao::caixas() const {
    return m_amb->db().scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada").toInt();
}

QList<CenarioConfirmacao::Mensagem> CenarioConfirmacao::mensagens() const {
    QList<Mensagem> lista;
    int formulario = 0;
    for (const auto& s : m_script.shown) {
        if (s.kind == QLatin1String("sound") || s.kind == QLatin1String("beep")) {
            if (!lista.isEmpty())
                lista.last().som = true;
            continue;
        }
        const bool modal = s.kind != QLatin1String("warning") && s.kind != QLatin1String("critical") &&
                           s.kind != QLatin1String("information") && s.kind != QLatin1String("question");
        lista.append({s.kind, s.text, modal ? m_tamanhos.value(formulario++) : 0, false});
    }
    return lista;
}

} // namespace korva::test
