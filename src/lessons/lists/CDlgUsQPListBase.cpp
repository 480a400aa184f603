/*
 * Shows one user's game records page by page and asks a derived class for more through snd_Page. A
 * page request marks is_inreq and starts Timer_Lost; take_Page ends both, adds the rows and tells
 * the view how many came. Opening a row disables the list on the same timer until set_ListOn,
 * take_Page or the timeout enables it again.
 */
#include "CDlgUsQPListBase.h"

#include "CKZLostReply.h"
#include "CKZPagedListView.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QTimer>

TDlgUsQPListBase::TDlgUsQPListBase()
{
    resize(732, 490);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    LstVw_UserSGF = new TKZPagedListView(Panel_SPF_ContBase);
    // Serves page and record requests alike: without a reply the list would stay disabled and
    // is_inreq would block further pages.
    Timer_Lost = tenro_LostReplyTimer(this, [this] {
        is_inreq = false;
        LstVw_UserSGF->setEnabled(true);
    });
    LstVw_UserSGF->is_Busy = [this] { return is_inreq; };
    LstVw_UserSGF->on_NeedPage = [this](int page) {
        is_inreq = true;
        if (busy_Disables)
            LstVw_UserSGF->setEnabled(false);
        Timer_Lost->start();
        snd_Page(user_id, user_nick, page);
    };
    connect(LstVw_UserSGF, &TKZPagedListView::rowOpened, this, [this](const QString &id) {
        LstVw_UserSGF->setEnabled(false);
        Timer_Lost->start();
        snd_QPInfo(id);
    });
}

// Calls the pure virtual first_SideCaption, so it has to run from the derived constructor or
// later, not from this class's own.
void TDlgUsQPListBase::ini_Captions()
{
    set_S_Title(tenroText(QStringLiteral("CAP_SRVSGF")));
    const QString lvl = tenroText(QStringLiteral("USER_LEVEL"));
    LstVw_UserSGF->set_Columns({{tenroText(QStringLiteral("CAP_SGFID")), 55},
                                {tenroText(QStringLiteral("CAP_SGFDATE")), 135},
                                {first_SideCaption(), 90},
                                {lvl, 45},
                                {tenroText(QStringLiteral("GAME_BLACK")), 90},
                                {lvl, 45},
                                {tenroText(QStringLiteral("CAP_SGFTYPE")), 90},
                                {tenroText(QStringLiteral("CAP_SGFRESULT")), 132}});
}

void TDlgUsQPListBase::resizeEvent(QResizeEvent *e)
{
    TKZDlgRpSkinIntface::resizeEvent(e);
    QWidget *c = Panel_SPF_ContBase;
    LstVw_UserSGF->setGeometry(8, 8, c->width() - 16, c->height() - 16);
}

void TDlgUsQPListBase::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}

void TDlgUsQPListBase::set_Nick(const QString &nick)
{
    if (nick.isEmpty())
        return;
    user_nick = nick;
    set_S_Title(tenroText(QStringLiteral("CAP_SRVSGF")) + QStringLiteral(" : ") + nick);
}

void TDlgUsQPListBase::set_Page(int32_t idx)
{
    LstVw_UserSGF->set_PageIndex(idx);
    // Clearing both marks lets dotrs_ReqMoreSGF pass its guard again; other indexes leave them as
    // they are.
    if (idx == 0) {
        LstVw_UserSGF->set_Enough(false);
        is_inreq = false;
    }
}

void TDlgUsQPListBase::clr_Rows()
{
    LstVw_UserSGF->clr_Rows();
}

bool TDlgUsQPListBase::end_EmptyPage()
{
    // Page 0 is a new listing, whatever rows an earlier one left.
    if (LstVw_UserSGF->page_Index() == 0)
        return false;
    take_Page({});
    return true;
}

void TDlgUsQPListBase::take_Page(const QList<TQPListRow> &rows)
{
    Timer_Lost->stop();
    is_inreq = false;
    LstVw_UserSGF->setEnabled(true);
    const int n = int(qMin<qsizetype>(rows.size(), TKZPagedListView::PAGE_SIZE));
    int added = 0;
    for (int i = 0; i < n; ++i) {
        const TQPListRow &r = rows[i];
        QTreeWidgetItem *it = LstVw_UserSGF->add_Row(r.id, r.cells);
        if (!it)
            continue;
        ++added;
        QColor col = r.ownColor;
        // An outcome replaces ownColor. If black won and user_id is not blackId, listed_Outcome
        // turns OC_WIN into OC_LOSS and the row is grey.
        if (r.colored)
            col = qplistcolors::outcome_Color(qplistcolors::listed_Outcome(r.blackOutcome, user_id, r.blackId));
        if (col.isValid())
            for (int c = 0; c < it->columnCount(); ++c)
                it->setForeground(c, col);
    }
    // With 28 rows of which add_Row returned null for 3, the view is told 25 when count_NewRows is
    // set, else 28.
    LstVw_UserSGF->end_Page(count_NewRows ? added : int(rows.size()));
}

void TDlgUsQPListBase::set_ListOn(bool on)
{
    // Switching off leaves the timer running, so a lost reply still enables the list.
    if (on)
        Timer_Lost->stop();
    LstVw_UserSGF->setEnabled(on);
}

void TDlgUsQPListBase::dotrs_ReqMoreSGF()
{
    if (is_inreq || LstVw_UserSGF->is_Enough())
        return;
    // The index moves before the reply comes, so end_EmptyPage sees 1 or more for a follow-up page
    // and ends the listing.
    LstVw_UserSGF->set_PageIndex(LstVw_UserSGF->page_Index() + 1);
    LstVw_UserSGF->on_NeedPage(LstVw_UserSGF->page_Index());
}

void TDlgUsQPListBase::reject()
{
    TKZDlgRpSkinIntface::reject();
    closed_Dlg();
}
