#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The host's stored routines that the module calls, as C++ routines running their statements on the
// caller's connection. One function per routine, named after it.
namespace korva::platform::hostdb {

// KORVA.PKG_KORVA.SET_EMPRESA: makes a company the session's current one. Refuses a company that does not
// exist, as the host's package does.
void setEmpresa(const QSqlDatabase& db, double codigoEmpresa);
// KORVA.PKG_KORVA.Get_Empresa: the session's current company (null before the first SET_EMPRESA).
QVariant getEmpresa(const QSqlDatabase& db);

// The program whose rights the session asks for (the host sets it when it opens a screen).
void setPrograma(const QSqlDatabase& db, const QString& programa);
// The programs the host names for the module's two screens; korva.permissao_programa grants rights by them.
inline constexpr char kProgramaLinhas[] = "LINHA_PRODUCAO";
inline constexpr char kProgramaEstacao[] = "IMPRESSAO_ETIQUETAS";

// KORVA.PKG_KORVA.get_NO_INSERT / get_NO_UPDATE / get_NO_DELETE: 1 = denied; null when no rule exists.
QVariant getNoInsert(const QSqlDatabase& db);
QVariant getNoUpdate(const QSqlDatabase& db);
QVariant getNoDelete(const QSqlDatabase& db);

// SET ROLE <role> IDENTIFIED BY <password>: enables the application role on a session the module opened.
void setRole(const QSqlDatabase& db, const QString& role, const QString& password);

// KORVA.SET_NLS_PARAMETERS.
void setNlsParameters(const QSqlDatabase& db);

// KORVA.PERMISSAO_EMPRESA: 1 when the session's user may work for the company, else 0.
int permissaoEmpresa(const QSqlDatabase& db, double codigoEmpresa);

// korva.pkg_erro.mensagem_erro: a readable Portuguese sentence for a constraint or foreign-key violation
// that names the table; any other text is returned unchanged.
QString mensagemErro(const QString& mensagem);

// KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia / zera_inconsistencia.
void gravaInconsistencia(const QSqlDatabase& db);
void zeraInconsistencia(const QSqlDatabase& db);

// korva_ven.pkg_layout_exp.setar_data_utilizacao: records when a label layout was last used.
void setarDataUtilizacao(const QSqlDatabase& db, double idLayoutExp);

} // namespace korva::platform::hostdb
