#include "CKZDlgListMng.h"

#include <QMutexLocker>

namespace {
const char *kHiddenByWalk = "tenro_hiddenByWalk";

// The dialog leaves the register before it is freed; freeing is deferred to the event loop, so a
// dialog that asked for its own removal from inside its close handling is never touched after it.
void release(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    w->deleteLater();
}
} // namespace

void TKZDlgWalk::hide_One(QWidget *w)
{
    if (w && w->isVisible()) {
        w->setProperty(kHiddenByWalk, true);
        w->hide();
    }
}

void TKZDlgWalk::show_One(QWidget *w)
{
    if (w && !w->isVisible() && w->property(kHiddenByWalk).toBool()) {
        w->setProperty(kHiddenByWalk, false);
        w->show();
    }
}

TKZDlgListMng::TKZDlgListMng() = default;

TKZDlgListMng::~TKZDlgListMng()
{
    del_AllDlg();
}

int TKZDlgListMng::add_Dlg(QWidget *dlg)
{
    QMutexLocker lock(&Syn_Ope);
    const int n = fm_id;
    Dlg_ListMap.insert(n, dlg);
    ++fm_id;
    return n;
}

void TKZDlgListMng::del_Dlg(int number)
{
    QMutexLocker lock(&Syn_Ope);
    if (Dlg_ListMap.contains(number))
        release(Dlg_ListMap.take(number));
    if (Dlg_ListMap.isEmpty())
        fm_id = 0;
}

void TKZDlgListMng::del_AllDlg()
{
    QMutexLocker lock(&Syn_Ope);
    // Each dialog is taken out before it is closed: its close report finds nothing to free.
    while (!Dlg_ListMap.isEmpty()) {
        QPointer<QWidget> w = Dlg_ListMap.take(Dlg_ListMap.firstKey());
        if (!w)
            continue;
        w->close();
        if (w)
            delete w.data();
    }
}

void TKZDlgListMng::to_HideAllDlg()
{
    for (const QPointer<QWidget> &w : std::as_const(Dlg_ListMap))
        TKZDlgWalk::hide_One(w);
}

void TKZDlgListMng::to_ShowAllDlg()
{
    for (const QPointer<QWidget> &w : std::as_const(Dlg_ListMap))
        TKZDlgWalk::show_One(w);
}

QWidget *TKZDlgListMng::get_Dlg(int number) const
{
    QMutexLocker lock(&Syn_Ope);
    return Dlg_ListMap.value(number);
}

int TKZDlgListMng::count() const
{
    QMutexLocker lock(&Syn_Ope);
    return int(Dlg_ListMap.size());
}
