/*
 * Builds each device warning under the translation context "MensagensPeriferico" and shows it
 * through UiSeam as a warning box. Every box carries the shared titulo().
 */
#include "MensagensPeriferico.h"

#include <widgets/UiSeam.h>

#include <QCoreApplication>

using korva::platform::UiSeam;

namespace MensagensPeriferico {

namespace {
QString tr(const char* texto) {
    // This context must match the one the translation files use, or the Portuguese text is shown
    // untranslated.
    return QCoreApplication::translate("MensagensPeriferico", texto);
}
void advertir(const QString& texto) {
    UiSeam::message(QMessageBox::Warning, titulo(), texto);
}
} // namespace

QString titulo() {
    return tr(".:: Advertência ::.");
}

void portaIndisponivel(const QString& porta) {
    advertir(tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(porta));
}

void falhaAberturaSocket(const QString& endereco, const QString& erro) {
    // The address and the error text are joined with a carriage return, as the other multi-line
    // warnings are.
    advertir(tr("Não foi possível abrir a porta de comunicação \"%1").arg(endereco) + u'\r' + erro);
}

void dispositivoDesconhecido() {
    advertir(tr("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

void leitorIndisponivel(const QString& porta) {
    advertir(tr("Leitor Serial parametrizado \"%1\" não existe ou está indisponível.").arg(porta));
}

void balancaNaoLocalizada() {
    advertir(tr("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação "
                "de Trabalho!!"));
}

} // namespace MensagensPeriferico
