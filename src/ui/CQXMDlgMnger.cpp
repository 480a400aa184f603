/*
 * Keeps one dialog per type number behind weak pointers, so a dialog destroyed elsewhere reads as
 * null and its number counts as free. Single removals are freed later from the event loop, while
 * del_AllDlg, which the destructor runs too, deletes at once.
 */
#include "CQXMDlgMnger.h"
#include "CKZDlgListMng.h"
#include "CKZFormStyle.h"

TQXMDlgMnger::~TQXMDlgMnger()
{
    del_AllDlg();
}

int TQXMDlgMnger::add_Dlg(int dgtp, QWidget *dlg, bool delest)
{
    if (!dlg)
        return 0;
    if (Dlg_ListMap.value(dgtp)) {
        if (!delest)
            return 0;
        del_Dlg(dgtp);
    }
    Dlg_ListMap.insert(dgtp, dlg);
    return 1;
}

QWidget *TQXMDlgMnger::get_Dlg(int dgtp) const
{
    return Dlg_ListMap.value(dgtp);
}

void TQXMDlgMnger::del_Dlg(int dgtp)
{
    // Out of the register first; freed from the event loop, so a dialog that reports its own
    // closing is not freed under its feet.
    if (QWidget *w = Dlg_ListMap.take(dgtp)) {
        w->hide();
        w->deleteLater();
    }
}

void TQXMDlgMnger::del_AllDlg()
{
    // Each entry leaves the map before its dialog is deleted, so a destructor that calls back in
    // here does not find it.
    while (!Dlg_ListMap.isEmpty()) {
        QPointer<QWidget> w = Dlg_ListMap.take(Dlg_ListMap.firstKey());
        if (w)
            delete w.data();
    }
}

void TQXMDlgMnger::set_SmDlgsOnTop(bool isontop)
{
    for (const QPointer<QWidget> &w : std::as_const(Dlg_ListMap)) {
        if (!w || !w->isVisible())
            continue;
        // Told by class name, so renaming that class breaks the match.
        const bool upload = qstrcmp(w->metaObject()->className(), "TDlgUpdSvd") == 0;
        TKZFormStyle::set_StayOnTop(w, isontop && !upload);
    }
}

void TQXMDlgMnger::to_HideAllDlg()
{
    for (const QPointer<QWidget> &w : std::as_const(Dlg_ListMap))
        TKZDlgWalk::hide_One(w);
}

void TQXMDlgMnger::to_ShowAllDlg()
{
    for (const QPointer<QWidget> &w : std::as_const(Dlg_ListMap))
        TKZDlgWalk::show_One(w);
}
