#pragma once

#include <QList>
#include <QString>

// The label generator keeps a box's transaction open until its label has reached the printer. Recording
// a layout's last use inside that transaction would lock the layout's row for as long, so every
// workstation printing with the same layout would wait for the slowest printer. While an instance lives
// on a thread, layout uses recorded on that thread are only noted; `gravarAdiados` records them afterwards,
// in statements of their own, once the box's transaction has ended.
class UsoLayoutAdiado {
public:
    UsoLayoutAdiado();
    ~UsoLayoutAdiado();
    UsoLayoutAdiado(const UsoLayoutAdiado&) = delete;
    UsoLayoutAdiado& operator=(const UsoLayoutAdiado&) = delete;

    // Notes the use when an instance lives on this thread; false when the caller should record it now.
    static bool adiar(double idLayout);

    // Records the uses noted on this thread on the connection named `conexao` (outside any transaction)
    // and forgets them. A use that cannot be recorded is logged: its label has already been printed and
    // kept, or undone.
    static void gravarAdiados(const QString& conexao);

private:
    QList<double> m_layouts;
    UsoLayoutAdiado* m_anterior = nullptr;
};
