#include "ProtecaoZPL.h"

#include <QHash>
#include <QList>
#include <QMap>

namespace {

// Private-use characters: no printer text holds them.
constexpr QChar kInicio(0xE000);
constexpr QChar kFim(0xE001);

// Hex indicators a field may take, in order of preference ("_" is ZPL's own default).
const QString kIndicadores = QStringLiteral("_\\|`#@!$%&*+=?:;");

struct Pedaco {
    QString texto;
    bool dado = false;
    qsizetype posicao = 0; // where it sits in the program's own text (data taken out)
};

// The program cut into its own text and the data placed into it; marks may nest (a value filled into a
// placeholder that came with another value).
QList<Pedaco> pedacos(const QString& marcado) {
    QList<Pedaco> lista;
    QString atual;
    int profundidade = 0;
    qsizetype proprio = 0;
    const auto fechar = [&](bool dado) {
        if (atual.isEmpty())
            return;
        lista.append({atual, dado, proprio});
        if (!dado)
            proprio += atual.size();
        atual.clear();
    };
    for (const QChar c : marcado) {
        if (c == kInicio) {
            if (profundidade++ == 0)
                fechar(false);
        } else if (c == kFim) {
            if (profundidade > 0 && --profundidade == 0)
                fechar(true);
        } else {
            atual += c;
        }
    }
    fechar(profundidade > 0);
    return lista;
}

// Start of the last `comando` (such as "^FD") that ends at or before `limite`; -1 when none.
qsizetype ultimo(const QString& s, QLatin1StringView comando, qsizetype limite) {
    if (limite < comando.size())
        return -1;
    return s.lastIndexOf(comando, limite - comando.size(), Qt::CaseInsensitive);
}

// The field whose data holds position `p`: the start of its ^FD (or ^FV), or -1 outside field data.
qsizetype campoDe(const QString& s, qsizetype p) {
    const qsizetype dados =
        std::max(ultimo(s, QLatin1StringView("^FD"), p), ultimo(s, QLatin1StringView("^FV"), p));
    if (dados < 0 || ultimo(s, QLatin1StringView("^FS"), p) > dados)
        return -1;
    return dados;
}

struct Campo {
    QChar indicador = QLatin1Char('_');
    bool escapar = false;   // its data goes in with hex escapes
    bool inserirFH = false; // it gets a ^FH before its ^FD
};

bool comando(const QString& texto) {
    return texto.contains(QLatin1Char('^')) || texto.contains(QLatin1Char('~'));
}

Campo campoDaPosicao(const QString& s, qsizetype dados, bool dadoComComando) {
    Campo campo;
    // A ^FH of the field's own, between the end of the previous field and its ^FD.
    const qsizetype fh = ultimo(s, QLatin1StringView("^FH"), dados);
    if (fh >= 0 && fh > ultimo(s, QLatin1StringView("^FS"), dados)) {
        const QChar c = fh + 3 < dados ? s.at(fh + 3) : QLatin1Char('_');
        const bool valido = c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char('^') &&
                            c != QLatin1Char('~') && c != QLatin1Char(',');
        campo.indicador = valido ? c : QLatin1Char('_');
        campo.escapar = true;
        return campo;
    }
    if (!dadoComComando)
        return campo;
    // An indicator the field's own text does not use, so that text keeps its meaning.
    qsizetype fim = s.indexOf(QLatin1StringView("^FS"), dados + 3, Qt::CaseInsensitive);
    if (fim < 0)
        fim = s.size();
    const QString proprio = s.mid(dados + 3, fim - dados - 3);
    for (const QChar c : kIndicadores) {
        if (!proprio.contains(c)) {
            campo.indicador = c;
            break;
        }
    }
    campo.escapar = true;
    campo.inserirFH = true;
    return campo;
}

QString escapado(const QString& dado, QChar indicador) {
    QString r;
    r.reserve(dado.size());
    for (const QChar c : dado) {
        if (c == QLatin1Char('^') || c == QLatin1Char('~') || c == indicador)
            r += indicador + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            r += c;
    }
    return r;
}

QString semComandos(QString dado) {
    dado.remove(QLatin1Char('^'));
    dado.remove(QLatin1Char('~'));
    return dado;
}

} // namespace

QString marcarDado(const QString& valor) {
    QString limpo = valor;
    limpo.remove(kInicio);
    limpo.remove(kFim);
    return kInicio + limpo + kFim;
}

QString semMarcas(const QString& marcado) {
    QString r = marcado;
    r.remove(kInicio);
    r.remove(kFim);
    return r;
}

bool programaZPL(const QString& texto) {
    return texto.contains(QLatin1StringView("^XA"), Qt::CaseInsensitive);
}

QString protegerDadosZPL(const QString& marcado) {
    const QList<Pedaco> lista = pedacos(marcado);
    QString proprio;
    for (const Pedaco& p : lista)
        if (!p.dado)
            proprio += p.texto;

    // Which field each piece of data is in; a field needs escapes when any of its data would make a command.
    QHash<qsizetype, bool> comComando;
    QList<qsizetype> campoDoPedaco(lista.size(), -1);
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (!lista.at(i).dado)
            continue;
        campoDoPedaco[i] = campoDe(proprio, lista.at(i).posicao);
        if (campoDoPedaco[i] >= 0)
            comComando[campoDoPedaco[i]] = comComando.value(campoDoPedaco[i]) || comando(lista.at(i).texto);
    }
    QHash<qsizetype, Campo> campos;
    QMap<qsizetype, QString> insercoes;
    for (auto it = comComando.cbegin(); it != comComando.cend(); ++it) {
        const Campo campo = campoDaPosicao(proprio, it.key(), it.value());
        campos.insert(it.key(), campo);
        if (campo.inserirFH)
            insercoes.insert(it.key(), QStringLiteral("^FH") + campo.indicador);
    }

    QString r;
    r.reserve(marcado.size() + 16);
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const Pedaco& p = lista.at(i);
        if (p.dado) {
            const qsizetype campo = campoDoPedaco.at(i);
            if (campo < 0)
                r += semComandos(p.texto);
            else if (const Campo c = campos.value(campo); c.escapar)
                r += escapado(p.texto, c.indicador);
            else
                r += p.texto;
            continue;
        }
        qsizetype de = 0;
        for (auto it = insercoes.lowerBound(p.posicao);
             it != insercoes.cend() && it.key() < p.posicao + p.texto.size(); ++it) {
            r += p.texto.mid(de, it.key() - p.posicao - de) + it.value();
            de = it.key() - p.posicao;
        }
        r += p.texto.mid(de);
    }
    return r;
}
