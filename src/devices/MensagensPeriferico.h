#pragma once

#include <QString>

// The warnings of the workstation's devices, all titled ".:: Advertência ::.".
namespace MensagensPeriferico {

QString titulo();
// "Porta de Comunicação parametrizada "PORT" não existe ou está indisponível."
void portaIndisponivel(const QString& porta);
// "Não foi possível abrir a porta de comunicação "HOST:PORT" + CR + the error text.
void falhaAberturaSocket(const QString& endereco, const QString& erro);
// "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"
void dispositivoDesconhecido();
// "Leitor Serial parametrizado "PORT" não existe ou está indisponível."
void leitorIndisponivel(const QString& porta);
// "Atenção! Balança não localizada! ..."
void balancaNaoLocalizada();

} // namespace MensagensPeriferico
