/*
 * Runs the export menu and the closing of a contest view. pop_DtOut notes which list an export
 * button stands for and opens the menu; the chosen action then calls the derived view's handler,
 * and lstVw_ToTxtData can turn a tree into plain rows for it. An accepted close asks the main
 * window to drop the view by its dialog type.
 */
#include "CDlgCsmCtIfInterface.h"

#include "CCsmDtOutIcons.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

TDlgCsmCtIfInterface::TDlgCsmCtIfInterface(ICsmCtIfHost *host, int32_t dlgtype) : m_Host(host), m_DlgType(dlgtype)
{
    set_S_WinIconMaxEnable(false);
    PMnu_DtOut = new QMenu(this);
    MnuDt_ToXls = PMnu_DtOut->addAction(TCsmDtOutIcons::icon(0), tenroText("DTT_XLSF"));
    PMnu_DtOut->addSeparator();
    MnuDt_ToTxt = PMnu_DtOut->addAction(TCsmDtOutIcons::icon(1), tenroText("DTT_TXTF"));
    // The handlers are pure virtual here; the lambdas reach them only at click time, when the
    // derived view is fully built.
    connect(MnuDt_ToXls, &QAction::triggered, this, [this] { MnuDt_ToXlsClick(); });
    connect(MnuDt_ToTxt, &QAction::triggered, this, [this] { MnuDt_ToTxtClick(); });
}

TDlgCsmCtIfInterface::~TDlgCsmCtIfInterface() = default;

void TDlgCsmCtIfInterface::pop_DtOut(QWidget *btn, int32_t list)
{
    // Stored before the popup, because popup() returns at once and the choice arrives later.
    dt_ope = list;
    if (!btn)
        return;
    const QPoint at = btn->mapToGlobal(QPoint(2, btn->height() - 2));
    PMnu_DtOut->popup(at);
}

void TDlgCsmCtIfInterface::lstVw_ToTxtData(const QTreeWidget *view, TTenroListViewData &out)
{
    out = TTenroListViewData();
    if (!view)
        return;
    const QTreeWidgetItem *h = view->headerItem();
    for (int c = 0; c < view->columnCount(); ++c)
        out.Columns.push_back({h ? h->text(c) : QString(), view->columnWidth(c)});
    // Top-level rows only; child items would not be exported.
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = view->topLevelItem(r);
        QStringList row;
        for (int c = 0; c < view->columnCount(); ++c)
            row << it->text(c);
        out.Items.push_back(row);
    }
}

void TDlgCsmCtIfInterface::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    // A refused close must leave the view registered, so nothing is posted.
    if (!e->isAccepted())
        return;
    // The main window frees the view once this close handling has returned.
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND)
        mw->post_DelQXMDlg(m_DlgType);
}
