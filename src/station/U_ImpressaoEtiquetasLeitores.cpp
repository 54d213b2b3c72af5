// The scale model readers: each turns one scale message, or the hand-over file another program writes,
// into the gross, tare and net weight on screen, keeps Peso_Gravar, re-arms the weighing when the scale is
// emptied and decides whether the weight may be confirmed (lamp, confirm button, automatic weighing).
//
// One load gives one label: once a weighing was accepted, a reader arms the next one only when that load
// has left the scale (an empty reading, stable or not; see cargaSaiu). A message a reader cannot read
// (no frame, a field that is not a plain number, an overload) refuses the weighing and leaves the
// weights on screen as they were. Every weight is rounded to three decimals before it is compared or
// subtracted. Messages are read one after another in arrival order; no reader lets other events run in
// its middle.
#include "U_ImpressaoEtiquetas.h"

#include "FilaMensagensBalanca.h"
#include "Lampada.h"
#include "U_ImpressaoEtiquetasLogin.h"

#include "devices/Rotinas.h"
#include "devices/U_BalancaEstacao.h"
#include "labels/Pesos.h"

#include <common/Abort.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <cmath>

namespace korva {

namespace {

constexpr QChar STX(2);
constexpr QChar ETX(3);

// 1-based position of the first occurrence of procura in texto; 0 when absent or when procura is empty.
qsizetype posicao(const QString& texto, const QString& procura) {
    return procura.isEmpty() ? 0 : texto.indexOf(procura) + 1;
}

// The delimiter of a scale message: the character of that code, none for code 0.
QString delimitador(int codigo) {
    return codigo > 0 && codigo <= 0xFFFF ? QString(QChar(char16_t(codigo))) : QString();
}

bool numero(const QString& texto, double& valor) {
    return TF_ImpressaoEtiquetas::TestaReal(texto) && Rotinas::converterNumero(texto, valor);
}

// A Digitron weight field: digits and padding blanks with at most one decimal mark. A sign or any other
// character makes it unusable (its digits alone would turn -1.234 into 1.234).
bool campoDigitronValido(const QString& campo) {
    int marcas = 0;
    for (const QChar c : campo) {
        if (c == u'.' || c == u',')
            ++marcas;
        else if (c != u' ' && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return marcas <= 1;
}

double r(double kg) {
    return arredondarPeso(kg);
}

// A cleared history holds marks that no reading can equal: agreeing readings are always above zero, so a
// load of exactly 1, 2, 3 or 4 kg never agrees with a mark and always needs its full count of readings.
constexpr double marca1 = -1, marca2 = -2, marca3 = -3, marca4 = -4;

// "#000.000": at least three digits before the point.
QString formataPesoLider(double peso) {
    const QString texto = QLocale::c().toString(std::fabs(peso), 'f', 3);
    const QString sinal = peso < 0 && texto != QLatin1String("0.000") ? QStringLiteral("-") : QString();
    return sinal + texto.rightJustified(7, u'0');
}

} // namespace

// ---- Helpers shared by the readers ----

bool TF_ImpressaoEtiquetas::TestaReal(const QString& texto) {
    const QString t = Rotinas::aparado(texto);
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    int digitos = 0;
    int pontos = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9')
            ++digitos;
        else if (c == u'.' && pontos == 0)
            ++pontos;
        else
            return false;
    }
    return digitos > 0;
}

QString TF_ImpressaoEtiquetas::RetornaValor(const QString& inicio, const QString& fim,
                                            const QString& mensagem) {
    QString valor;
    if (inicio.isEmpty() || fim.isEmpty())
        return valor;
    QString resto = mensagem;
    for (;;) {
        const qsizetype i = resto.indexOf(inicio);
        const qsizetype j = resto.indexOf(fim);
        if (i < 0 || j < 0)
            return valor;
        if (j > i) {
            valor = resto.mid(i + inicio.size(), j - i - inicio.size());
            resto.remove(0, j + fim.size());
        } else {
            // An end before the start belongs to a frame whose beginning was lost.
            resto.remove(0, j + fim.size());
        }
    }
}

bool TF_ImpressaoEtiquetas::produtoEscolhido() const {
    const QString produto = Label5->text();
    return !produto.isEmpty() && produto != QLatin1String("-");
}

// A positional reading counts only while weighing is on and a product is chosen; without a product the
// readings so far are forgotten.
bool TF_ImpressaoEtiquetas::leituraPermitida() {
    if (!estado.pesagemAtiva)
        return false;
    if (!produtoEscolhido()) {
        estado.nPeso1 = estado.nPeso2 = estado.nPeso3 = 0;
        return false;
    }
    return true;
}

// With scale settings the field carries NumeroDecimais implied decimals, without them two.
bool TF_ImpressaoEtiquetas::pesoEscalado(const QString& campo, double& peso) const {
    double valor = 0;
    if (!numero(campo, valor))
        return false;
    const double fator =
        estado.parametrizado ? std::pow(10.0, balanca->parametroPeriferico.NumeroDecimais) : 100.0;
    if (!std::isfinite(fator) || fator == 0 || !std::isfinite(valor / fator))
        return false;
    peso = r(valor / fator);
    return true;
}

// Shows a gross weight read from the scale with its tare and net; the net is what a confirmation records.
double TF_ImpressaoEtiquetas::mostraPesoBalanca(double peso, bool formatoLider) {
    const double bruto = r(peso);
    const double tara = r(estado.p_tara);
    const double liquido = r(bruto - tara);
    // With plastic packaging the gross on screen is the net with the packaging put back.
    const double brutoExibido =
        estado.vUtilizaEmbalagemPlastica == 1 ? r(liquido + r(estado.taraAgregada)) : bruto;
    estado.Peso_Gravar = liquido;
    lblPesoBruto->setText(formatoLider ? formataPesoLider(brutoExibido) : FormataPeso(brutoExibido));
    lblTara->setText(FormataPeso(tara));
    lblPesoLiq->setText(formatoLider ? formataPesoLider(liquido) : FormataPeso(liquido));
    return liquido;
}

// A new weighing may be confirmed, and no reading taken before counts for it.
void TF_ImpressaoEtiquetas::armaEReiniciaHistorico() {
    estado.Nova_Pesagem = true;
    estado.contador2 = 0;
    estado.nPeso1 = marca1;
    estado.nPeso2 = marca2;
    estado.nPeso3 = marca3;
}

// The scale reads empty for the product: nothing on it, or, where the product's limit counts, less than
// the limit (the generic reader: at most the limit).
bool TF_ImpressaoEtiquetas::balancaVazia(double peso, bool comLimite, bool limiteIncluido) const {
    if (peso <= 0)
        return true;
    if (!comLimite)
        return false;
    const double limite = r(estado.limite_peso);
    return limiteIncluido ? peso <= limite : peso < limite;
}

// The load accepted last has left the scale: an empty reading that is also at most half of that load.
// The load itself, wobbling, never passes for an empty scale, even when it is lighter than the product's
// limit; the next box put on the scale (or the scale's zero) does.
bool TF_ImpressaoEtiquetas::cargaSaiu(double peso, bool comLimite, bool limiteIncluido) const {
    return balancaVazia(peso, comLimite, limiteIncluido) &&
           (peso <= 0 || peso <= r(estado.pesoCargaAceita / 2));
}

// Not armed: arms when the load accepted last has left the scale (Toledo, Digitron and LibraTek while the
// weight swings, Lider at every reading; the limit counts while the line validates weights).
void TF_ImpressaoEtiquetas::aplicaBalancaVazia(double peso) {
    if (!estado.Nova_Pesagem && cargaSaiu(peso, estado.validaPesoMinimoMaximo, false))
        estado.Nova_Pesagem = true;
}

// A stable reading of the empty scale (Toledo, LibraTek, Digitron) clears the history, so the next load
// needs its own readings; not armed, it arms only once the load accepted last has left.
void TF_ImpressaoEtiquetas::aplicaBalancaVaziaEstavel(double peso) {
    const bool valida = estado.validaPesoMinimoMaximo;
    if (balancaVazia(peso, valida, false) && (estado.Nova_Pesagem || cargaSaiu(peso, valida, false)))
        armaEReiniciaHistorico();
}

// Two equal stable readings in a row confirm a weight (Toledo, LibraTek, Digitron); an empty scale
// offers nothing to confirm.
void TF_ImpressaoEtiquetas::leituraDupla(double peso) {
    const double liquido = mostraPesoBalanca(peso);
    if (peso <= 0) {
        recusaPeso();
        return;
    }
    if (++estado.contador2 < 2) {
        estado.nPeso1 = peso;
    } else {
        estado.nPeso2 = peso;
        estado.contador2 = 0;
    }
    if (!estado.Nova_Pesagem || (estado.validaPesoMinimoMaximo && liquido <= 1) || estado.nPeso1 <= 0 ||
        estado.nPeso1 != estado.nPeso2)
        recusaPeso();
    else
        confirmaPeso(peso);
}

// The weight may be confirmed: lamp and button on; with automatic weighing the box is confirmed at once.
// The load is kept: the next weighing waits until it has left the scale.
void TF_ImpressaoEtiquetas::confirmaPeso(double peso) {
    estado.pesoCargaAceita = peso;
    mostrarConfirmacao(true);
    if (CheckBox2->isChecked()) {
        estado.Nova_Pesagem = false;
        aceitaPesagemAutomatica();
    }
}

void TF_ImpressaoEtiquetas::recusaPeso() {
    mostrarConfirmacao(false);
}

// The station's automatic confirmation: with automatic weighing the box is confirmed at once and the scale
// switch re-armed for the next load.
void TF_ImpressaoEtiquetas::aceitaPesagemAutomatica() {
    ConfirmacaoAutomatica();
}

QString TF_ImpressaoEtiquetas::modeloBalanca() const {
    const TBalancaEstacao::LinhaBalanca* linha = balanca->balancaSelecionada();
    const QString modelo = linha ? linha->NOME_MODELO_BALANCA : balanca->parametroPeriferico.Balanca;
    return modelo.trimmed().toUpper();
}

// Nothing read so far counts towards a confirmation (the scale was lost meanwhile).
void TF_ImpressaoEtiquetas::esqueceLeituras() {
    estado.habilita_botao = false;
    estado.contador = estado.contador1 = estado.contador2 = 0;
    estado.nPeso1 = marca1;
    estado.nPeso2 = marca2;
    estado.nPeso3 = marca3;
    estado.npeso4 = marca4;
}

void TF_ImpressaoEtiquetas::reiniciarHistoricoPesagem() {
    estado.ligou = 1;
    estado.nPeso1 = marca1;
    estado.nPeso2 = marca2;
    estado.nPeso3 = marca3;
    estado.contador = 0;
    estado.Gravou = false;
    estado.habilita_botao = false;
    mostrarConfirmacao(false);
}

// The scale's buffer is cleared: what it sent and the generic reader still holds back goes too, so the
// screen never shows a weight read before the clearing.
void TF_ImpressaoEtiquetas::LimpaBufferBalanca() {
    balanca->limparBuffers();
    if (filaLeituraGenerica)
        filaLeituraGenerica->limpar();
}

// ---- Toledo ----

// STX, a status character, the stability (or oscillation) character, a blank, six digits, CR.
void TF_ImpressaoEtiquetas::LeituraToledo(const QString& mensagem) {
    if (!leituraPermitida())
        return;
    const TParametrizacaoPeriferico& p = balanca->parametroPeriferico;
    const qsizetype a = posicao(mensagem, delimitador(p.CaracterInicio));
    const qsizetype b = posicao(mensagem, delimitador(p.CaracterFim));
    // The start character and the status character after it are skipped, the end character left out.
    estado.Linha = b > a ? Rotinas::copiar(mensagem, a + 2, b - a - 2) : QString();
    const auto limpa = qScopeGuard([this] { estado.Linha.clear(); });

    const qsizetype c = posicao(estado.Linha, p.CaracterOsc);
    if (c > 0) {
        recusaPeso();
        double peso = 0;
        if (pesoEscalado(Rotinas::copiar(estado.Linha, c + 2, 6), peso)) {
            mostraPesoBalanca(peso);
            aplicaBalancaVazia(peso);
        }
    }

    const qsizetype d = estado.Linha.isEmpty() ? 0 : posicao(estado.Linha, p.CaracterEstab);
    if (d == 0) {
        // Neither stable nor swinging (no frame, an unknown status): nothing to confirm.
        if (c == 0)
            recusaPeso();
        return;
    }
    const QString campo = Rotinas::copiar(estado.Linha, d + 2, 6);
    double peso = 0;
    if (!pesoEscalado(campo, peso) || campo.size() != 6) {
        recusaPeso();
        return;
    }
    aplicaBalancaVaziaEstavel(peso);
    leituraDupla(peso);
}

// ---- LibraTek ----

// A 25-character line between the delimiters holding the stability character, the weight in the seven
// characters from position 19 (with its decimal point). A line without the stability character is the
// weight swinging.
void TF_ImpressaoEtiquetas::LeituraLibraTek(const QString& mensagem) {
    if (!leituraPermitida())
        return;
    const TParametrizacaoPeriferico& p = balanca->parametroPeriferico;
    const qsizetype a = posicao(mensagem, delimitador(p.CaracterInicio));
    const qsizetype b = posicao(mensagem, delimitador(p.CaracterFim));
    estado.Linha = a < b ? Rotinas::copiar(mensagem, a + 1, b - 2) : QString();
    const auto limpa = qScopeGuard([this] { estado.Linha.clear(); });

    const QString campo = Rotinas::copiar(estado.Linha, 19, 7);
    double valor = 0;
    if (estado.Linha.size() != 25 || campo.size() != 7 || !numero(campo, valor)) {
        recusaPeso();
        return;
    }
    // Without scale settings the field's unit is unknown: nothing is confirmed.
    const double peso = estado.parametrizado ? r(valor) : 0;
    if (posicao(estado.Linha, p.CaracterEstab) == 0) {
        recusaPeso();
        mostraPesoBalanca(peso);
        aplicaBalancaVazia(peso);
        return;
    }
    aplicaBalancaVaziaEstavel(peso);
    leituraDupla(peso);
}

// ---- Digitron ----

// Positional: the stability character at PosicoesInicioEstab, the weight's digits in the TamanhoString
// characters at PosicoesInicioPeso. A message without its delimiters is refused: reading the previous
// line again would count one reading twice.
void TF_ImpressaoEtiquetas::LeituraDigitron(const QString& mensagem) {
    if (!leituraPermitida())
        return;
    const TParametrizacaoPeriferico& p = balanca->parametroPeriferico;
    const qsizetype a = posicao(mensagem, delimitador(p.CaracterInicio));
    const qsizetype b = posicao(mensagem, delimitador(p.CaracterFim));
    if (a >= b) {
        recusaPeso();
        return;
    }
    estado.Linha = Rotinas::copiar(mensagem, a, b - 1);
    const auto limpa = qScopeGuard([this] { estado.Linha.clear(); });

    const QString& linha = estado.Linha;
    const bool estavel = Rotinas::copiar(linha, p.PosicoesInicioEstab, 1) == p.CaracterEstab;
    if (!estavel) {
        recusaPeso();
        const QString campo = Rotinas::copiar(linha, p.PosicoesInicioPeso, p.TamanhoString);
        double peso = 0;
        if (campoDigitronValido(campo) && pesoEscalado(Rotinas::somenteDigitos(campo), peso)) {
            mostraPesoBalanca(peso);
            aplicaBalancaVazia(peso);
        }
    }

    if (linha.isEmpty() || posicao(linha, p.CaracterEstab) == 0)
        return;
    const QString campo = Rotinas::copiar(linha, p.PosicoesInicioPeso, p.TamanhoString);
    const QString digitos = Rotinas::somenteDigitos(campo);
    double peso = 0;
    if (!campoDigitronValido(campo) || !pesoEscalado(digitos, peso) || campo.size() != p.TamanhoString) {
        recusaPeso();
        return;
    }
    aplicaBalancaVaziaEstavel(peso);
    leituraDupla(peso);
}

// ---- Lider ----

// STX, the weight with its decimal point, a status character (the oscillation marker while the weight
// swings), ETX. Four equal stable readings in a row confirm a weight.
void TF_ImpressaoEtiquetas::LeituraLider(const QString& mensagem) {
    if (!estado.pesagemAtiva)
        return;
    const TParametrizacaoPeriferico& p = balanca->parametroPeriferico;
    const QString inicio = estado.parametrizado ? delimitador(p.CaracterInicio) : QString(STX);
    const QString fim = estado.parametrizado ? delimitador(p.CaracterFim) : QString(ETX);
    const QString marcador = estado.parametrizado ? p.CaracterOsc : QStringLiteral("I");

    estado.Linha = RetornaValor(inicio, fim, mensagem);
    const auto limpa = qScopeGuard([this] { estado.Linha.clear(); });
    const QString status = estado.Linha.right(1);
    double peso = 0;
    if (estado.Linha.isEmpty() || !numero(estado.Linha.chopped(1), peso)) {
        recusaPeso();
        return;
    }
    peso = r(peso);
    mostraPesoBalanca(peso, true);
    aplicaBalancaVazia(peso);

    if (!detalheProduto.carregado || status == marcador) {
        recusaPeso();
        return;
    }
    const double limite = r(estado.limite_peso);
    // Right after the switch was turned on, a load above the limit counts as nothing until the scale has
    // once shown the empty state.
    if (estado.ligou == 1) {
        if (limite >= peso)
            estado.ligou = 0;
        else
            peso = 0;
    }
    if (estado.validaPesoMinimoMaximo && limite > peso) {
        recusaPeso();
        estado.habilita_botao = false;
        estado.contador1 = 0;
        estado.nPeso1 = marca1;
        estado.nPeso2 = marca2;
        estado.nPeso3 = marca3;
        estado.npeso4 = marca4;
        return;
    }
    switch (++estado.contador1) {
    case 1:
        estado.nPeso1 = peso;
        break;
    case 2:
        estado.nPeso2 = peso;
        break;
    case 3:
        estado.nPeso3 = peso;
        break;
    default:
        estado.npeso4 = peso;
        estado.contador1 = 0;
        break;
    }
    if (!estado.Nova_Pesagem || estado.nPeso1 <= 0 || estado.nPeso1 != estado.nPeso2 ||
        estado.nPeso1 != estado.nPeso3 || estado.nPeso1 != estado.npeso4)
        recusaPeso();
    else
        confirmaPeso(peso);
}

// ---- Generic ----

// The workstation's own message layout, read by the station's parser. The wait the scale settings ask
// for before each message (TempoEspera) holds the message back on a timer; a polled scale's answer is
// read at once, as the confirmation that follows it needs its weight.
void TF_ImpressaoEtiquetas::LeituraGenerica(const QString& mensagem) {
    if (!estado.pesagemAtiva)
        return;
    if (!filaLeituraGenerica)
        filaLeituraGenerica =
            new FilaMensagensBalanca([this](const QString& m) { processaLeituraGenerica(m); }, this);
    const TParametrizacaoPeriferico& p = balanca->parametroPeriferico;
    filaLeituraGenerica->entregar(mensagem, p.protocoloBalancaPrix == 1 ? 0 : p.TempoEspera);
}

void TF_ImpressaoEtiquetas::processaLeituraGenerica(const QString& mensagem) {
    if (!estado.pesagemAtiva)
        return;
    try {
        TBalanca& parser = balanca->objBalanca;
        parser.processarString(mensagem);
        // An unusable message repeats the previous weight: it is no reading, and nothing to confirm.
        if (!parser.PesoLido()) {
            recusaPeso();
            return;
        }
        const double peso = r(parser.Peso());
        // The product's limit counts once the product's details are open, validated or not.
        if (!estado.Nova_Pesagem && cargaSaiu(peso, detalheProduto.carregado, true))
            estado.Nova_Pesagem = true;
        if (parser.PesoEstavel()) {
            const double liquido = mostraPesoBalanca(peso);
            if (peso <= 0 || !estado.Nova_Pesagem || (estado.validaPesoMinimoMaximo && liquido <= 0))
                recusaPeso();
            else
                confirmaPeso(peso);
            return;
        }
        recusaPeso();
        mostraPesoBalanca(peso);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        platform::UiSeam::critical(windowTitle(), tr("Erro na Rotina de Pesagem Genérica. Erro:") +
                                                      QString::fromUtf8(e.what()));
    }
}

// ---- Hand-over file ----

// Reads the weight of the file's first line into nPeso by the scale's model. False when the file cannot
// be read or its weight is not a number.
bool TF_ImpressaoEtiquetas::lePesoArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString linha = QString::fromLatin1(f.readLine());
    f.close();
    linha.remove(u'\r');
    linha.remove(u'\n');
    const QString modelo = modeloBalanca();
    double valor = 0;
    if (modelo == QLatin1String("TOLEDO")) {
        if (!numero(Rotinas::copiar(linha, 4, 6), valor))
            return false;
        // Carcass-rail lines weigh with one decimal, the others with two.
        estado.nPeso = r(valor / (m_login.v_origem == QLatin1String("T") ? 10.0 : 100.0));
    } else if (modelo == QLatin1String("LIDER") || modelo == QLatin1String("DIGITRON")) {
        if (!numero(Rotinas::copiar(linha, 1, 8), valor))
            return false;
        estado.nPeso = r(valor);
    }
    return true;
}

// Every 500 ms while the scale switch is on: another program writes the weight into arquivo_balanca; the
// station reads it and deletes the file, so every reading is taken once. Three readings rotate through
// nPeso1..nPeso3; the first and the third agreeing confirm the weight, once per load as with the other
// readers. The tare is read again at each reading: the other program's weighing follows the product.
void TF_ImpressaoEtiquetas::Timer2Timer() {
    const QString arquivo = m_login.arquivo_balanca;
    if (Edit2->text().isEmpty() || arquivo.isEmpty() || !QFile::exists(arquivo))
        return;
    if (!lePesoArquivo(arquivo)) {
        QFile::remove(arquivo);
        recusaPeso();
        return;
    }
    if (!detalheProduto.carregado)
        return;
    const auto apaga = qScopeGuard([&arquivo] { QFile::remove(arquivo); });

    const double limite = r(estado.limite_peso);
    aplicaBalancaVazia(estado.nPeso);
    if (estado.ligou == 1) {
        if (limite >= estado.nPeso)
            estado.ligou = 0;
        else
            estado.nPeso = 0;
        estado.contador_botao = 0;
    }
    if (estado.validaPesoMinimoMaximo && limite > estado.nPeso) {
        recusaPeso();
        estado.habilita_botao = false;
        estado.contador = 0;
        estado.nPeso1 = marca1;
        estado.nPeso2 = marca2;
        estado.nPeso3 = marca3;
    } else {
        switch (++estado.contador) {
        case 1:
            estado.nPeso1 = estado.nPeso;
            break;
        case 2:
            estado.nPeso2 = estado.nPeso;
            break;
        default:
            estado.nPeso3 = estado.nPeso;
            estado.contador = 0;
            break;
        }
    }

    lblPesoBruto->setText(FormataPeso(estado.nPeso));
    Atualiza_Tara();
    const double tara = r(LePeso(lblTara->text()));
    const double liquido = estado.nPeso > 0 ? r(estado.nPeso - tara) : r(0 - tara);
    lblPesoLiq->setText(FormataPeso(liquido));
    estado.Peso_Gravar = liquido;

    if (estado.Nova_Pesagem && estado.nPeso1 > 0 && estado.nPeso1 == estado.nPeso3) {
        estado.habilita_botao = true;
        estado.pesoCargaAceita = estado.nPeso;
        mostrarConfirmacao(true);
        if (CheckBox2->isChecked())
            estado.Nova_Pesagem = false;
        aceitaPesagemAutomatica();
    } else {
        estado.habilita_botao = false;
        mostrarConfirmacao(false);
    }
}

} // namespace korva
