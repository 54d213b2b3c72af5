#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QWidget;

namespace korva::platform {
class CachedDataSet;
class Query;
} // namespace korva::platform

// Session utility routines every screen uses. Each runs one short statement on the shared connection
// "Data_Base" and keeps no state.
namespace korva {

QDateTime DataHoraServidor();
int EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();
QString UsuarioBanco();
QString NomeMaquinaCliente();

// The statement BuscaCampo runs: one line, or two when there is an extra condition.
QStringList BuscaCampoSQL(const QString& tabela, const QString& campo, const QString& campoChave,
                          const QString& condicaoExtra);
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QVariant& valorChave, const QString& condicaoExtra = {});
QVariant LeConfiguracaoGeral(const QString& campo);
qint64 ProximaSequencia(const QString& sequencia);
void MarcaUsoLayout(const QString& conexao, double idLayoutExp);

void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto);
void SubstituiNoSQL(platform::Query& query, const QString& procura, const QString& substituto);
QString AlternaSecaoSQL(const QString& sql, const QStringList& secoes, bool ativar);
// A column title (a lookup's header, possibly translated) as an SQL identifier: double quotes, inner ones
// doubled.
QString NomeColuna(const QString& titulo);
void AlternaSecaoSQL(platform::Query& query, const QStringList& secoes, bool ativar);

bool RegistroAlterado(const platform::CachedDataSet* dataSet);
void HabilitaControles(QWidget* container, bool habilitar);
bool UtilizaIntegracaoApi(const platform::CachedDataSet& dataSet);
int ModoOperacaoIntegracao(const platform::CachedDataSet& dataSet);
QString TextoAposIgual(const QString& texto);
QString HexParaTexto(const QString& hex);
template <typename T> T IIf(bool condicao, const T& seVerdadeiro, const T& seFalso) {
    return condicao ? seVerdadeiro : seFalso;
}
QStringList LeParametrosSessao();

} // namespace korva
