/*
 * Shows the server's game records in four paged lists: own records, another search's results,
 * relayed games and broadcasts. A search or a list that needs rows ends in ask_Page, which notes
 * the page, switches the controls off and calls the derived class's snd_QPList. The reply comes
 * back through take_UserPage or take_RelayPage, which release the controls and pass the rows to
 * add_Rows. One request runs at a time, guarded by is_inreq, and a timer ends the wait if the
 * reply is lost. Key and text are kept per list, so a later page repeats that list's own search.
 */
#include "CDlgSvQPListBase.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZLostReply.h"
#include "CKZPagedListView.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace dlgsvqplistbase {

// Search keys of the key box, in its order.
constexpr int32_t kBoxKeys[3] = {TDlgSvQPListBase::KEY_ALL, TDlgSvQPListBase::KEY_NICK, TDlgSvQPListBase::KEY_QPID};

QString bold_Cap(const char *key)
{
    return tenroText(QLatin1String(key)) + QStringLiteral(": ");
}

} // namespace dlgsvqplistbase

using namespace dlgsvqplistbase;

TDlgSvQPListBase::TDlgSvQPListBase()
{
    resize(694, 590);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    QWidget *c = Panel_SPF_ContBase;
    PgCtrl_SgfList = new QTabWidget(c);
    // The tabs are added in list order, so a TList value serves both as an index into Lists and as
    // a tab index.
    for (int i = 0; i < 4; ++i) {
        auto *lv = new TKZPagedListView;
        Lists[i] = lv;
        const TList which = TList(i);
        // The four lists share one flag: while any request is out, none of them asks for a further
        // page.
        lv->is_Busy = [this] { return is_inreq; };
        lv->on_NeedPage = [this, which](int page) { ask_Page(which, page); };
        connect(lv, &TKZPagedListView::rowOpened, this, [this, which](const QString &id) { open_Row(which, id); });
        PgCtrl_SgfList->addTab(lv, QString());
    }
    Panel_Bottom = new QWidget(c);
    Image_SrchBak = new TTenroImage(Panel_Bottom);
    Label_QPType = new QLabel(Panel_Bottom);
    CmBox_QPType = new QComboBox(Panel_Bottom);
    Label_SrchSelCap = new QLabel(Panel_Bottom);
    ComboBox_SchKey = new QComboBox(Panel_Bottom);
    Label_SrchDataCap = new QLabel(Panel_Bottom);
    Edit_UserId = new QLineEdit(Panel_Bottom);
    SBtn_SrhUserId = new TKZImgGdiBitBtn(Panel_Bottom);
    for (QLabel *l : {Label_QPType, Label_SrchSelCap, Label_SrchDataCap}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #FFFF90;"));
    }
    Lbl_WtMsg = new QLabel(c);
    Lbl_WtMsg->setAlignment(Qt::AlignCenter);
    Lbl_WtMsg->setStyleSheet(QStringLiteral("color: #800000; background: #F0E8D8; border: 1px solid #806040;"));
    Lbl_WtMsg->hide();
    // Forgetting that the own list was asked lets the next show ask for it again.
    Timer_Lost = tenro_LostReplyTimer(this, [this] {
        m_SelfAsked = false;
        set_OpeCtrlEnable(true);
    });
    Edit_UserId->setEnabled(false);
    connect(SBtn_SrhUserId, &TKZImgGdiBitBtn::clicked, this, &TDlgSvQPListBase::do_Search);
    connect(Edit_UserId, &QLineEdit::returnPressed, this, &TDlgSvQPListBase::do_Search);
    // activated fires on a user's choice, not when code changes the index. Filling the key box
    // puts it back to "all", so the text box is emptied and locked here to match.
    connect(CmBox_QPType, &QComboBox::activated, this, [this] {
        fill_KeyBox();
        Edit_UserId->clear();
        Edit_UserId->setEnabled(false);
    });
    // "All" takes no text: the box empties so that it shows what the search sends.
    connect(ComboBox_SchKey, &QComboBox::activated, this, [this](int i) {
        const bool text = i >= 0 && i < 3 && kBoxKeys[i] != KEY_ALL;
        if (!text)
            Edit_UserId->clear();
        Edit_UserId->setEnabled(text);
    });
    lay_Out();
}

// Uses the virtual captions, so a derived constructor has to call it; during the base constructor
// the overrides are not yet reachable.
void TDlgSvQPListBase::ini_Captions()
{
    set_S_Title(QStringLiteral("  \u25C6  ") + game_Caption() + QStringLiteral("  \u25C6    ")
                + tenroText(QStringLiteral("CAP_SRVSGF")));
    static const char *const tabs[4] = {"CAP_SELSGF", "QP_QXGMQP", "QP_VRGMQP", "QP_BOCQP"};
    for (int i = 0; i < 4; ++i)
        PgCtrl_SgfList->setTabText(i, tenroText(QLatin1String(tabs[i])));
    const QString lvl = tenroText(QStringLiteral("USER_LEVEL"));
    // The cells of a row must follow this column order. The relayed and broadcast lists also have
    // eight columns, but with the game's name third and no type column.
    const QList<QPair<QString, int>> userCols = {{tenroText(QStringLiteral("CAP_SGFID")), 55},
                                                 {tenroText(QStringLiteral("CAP_SGFDATE")), 135},
                                                 {first_SideCaption(), 90},
                                                 {lvl, 45},
                                                 {tenroText(QStringLiteral("GAME_BLACK")), 90},
                                                 {lvl, 45},
                                                 {tenroText(QStringLiteral("CAP_SGFTYPE")), 70},
                                                 {tenroText(QStringLiteral("CAP_SGFRESULT")), 136}};
    const QList<QPair<QString, int>> relayCols = {{tenroText(QStringLiteral("CAP_SGFID")), 50},
                                                  {tenroText(QStringLiteral("CAP_SGFDATE")), 90},
                                                  {tenroText(QStringLiteral("VRGM_NAME")), 140},
                                                  {first_SideCaption(), 90},
                                                  {lvl, 60},
                                                  {tenroText(QStringLiteral("GAME_BLACK")), 90},
                                                  {lvl, 60},
                                                  {tenroText(QStringLiteral("CAP_SGFRESULT")), 95}};
    Lists[LS_SELF]->set_Columns(userCols);
    Lists[LS_OTHER]->set_Columns(userCols);
    Lists[LS_VRGM]->set_Columns(relayCols);
    Lists[LS_BOC]->set_Columns(relayCols);
    Label_QPType->setText(bold_Cap("QP_QPTYPE"));
    Label_SrchSelCap->setText(bold_Cap("CAP_SRCHKEYTYPE"));
    Label_SrchDataCap->setText(bold_Cap("CAP_SRCHKEYWORD"));
    SBtn_SrhUserId->set_Caption(tenroText(QStringLiteral("CAP_SEARCH")));
    Lbl_WtMsg->setText(tenroText(QStringLiteral("CAP_WAITMSG_DATAREQ")));
    // At first only the own records have a tab; the others appear with a search or its rows.
    for (int i = LS_OTHER; i <= LS_BOC; ++i)
        PgCtrl_SgfList->setTabVisible(i, false);
    m_AllKinds = true; // so that the call below fills the box
    set_ServQPAll(false);
}

void TDlgSvQPListBase::lay_Out()
{
    QWidget *c = Panel_SPF_ContBase;
    const int w = c->width(), h = c->height();
    PgCtrl_SgfList->setGeometry(8, 8, w - 16, h - 16 - 52);
    Panel_Bottom->setGeometry(8, h - 8 - 46, w - 16, 46);
    Image_SrchBak->setGeometry(0, 0, Panel_Bottom->width(), Panel_Bottom->height());
    const int y = (46 - 26) / 2;
    int x = 6;
    // Places one control and moves x past it plus a gap of 4.
    auto place = [&](QWidget *wd, int ww) {
        wd->setGeometry(x, y, ww, 26);
        x += ww + 4;
    };
    place(Label_QPType, 80);
    place(CmBox_QPType, 100);
    place(Label_SrchSelCap, 80);
    place(ComboBox_SchKey, 90);
    place(Label_SrchDataCap, 70);
    // The text box takes what is left, keeping 90 for the button: 4 gap, 80 width, 6 margin. On a
    // panel 670 wide x is 446 here, so the box gets 134 and the button runs from 584 to 664.
    place(Edit_UserId, qMax(60, Panel_Bottom->width() - x - 90));
    place(SBtn_SrhUserId, 80);
    Lbl_WtMsg->setGeometry((w - 260) / 2, (h - 40) / 2, 260, 40);
}

void TDlgSvQPListBase::resizeEvent(QResizeEvent *e)
{
    TKZDlgRpSkinIntface::resizeEvent(e);
    lay_Out();
}

void TDlgSvQPListBase::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
    Image_SrchBak->set_Picture(tenroUi().S_SkinBakGdiBmp);
}

// A negative room offers broadcasts as well, when the dialog lets the kinds follow the room. The
// kind box is rebuilt just when that answer changes, say from room 5 to -1, because rebuilding
// discards the typed search.
void TDlgSvQPListBase::set_Room(int32_t rmid)
{
    ROOM_ID = rmid;
    if (kinds_FollowRoom && (rmid < 0) != m_AllKinds)
        set_ServQPAll(rmid < 0);
}

void TDlgSvQPListBase::set_ServQPAll(bool isallqp)
{
    // Nothing to change keeps the user's search input; an empty box is filled in any case.
    if (isallqp == m_AllKinds && CmBox_QPType->count() > 0)
        return;
    m_AllKinds = isallqp;
    CmBox_QPType->clear();
    // do_Search goes by the index in this box: 0 user games, 1 relayed games, 2 broadcasts.
    CmBox_QPType->addItem(tenroText(QStringLiteral("QP_QXGMQP")));
    CmBox_QPType->addItem(tenroText(QStringLiteral("QP_VRGMQP")));
    if (isallqp)
        CmBox_QPType->addItem(tenroText(QStringLiteral("QP_BOCQP")));
    else
        PgCtrl_SgfList->setTabVisible(LS_BOC, false);
    CmBox_QPType->setCurrentIndex(0);
    fill_KeyBox();
    Edit_UserId->clear();
    Edit_UserId->setEnabled(false);
}

void TDlgSvQPListBase::fill_KeyBox()
{
    // No selection, index -1, counts as user games, as it does in do_Search.
    const bool users = CmBox_QPType->currentIndex() <= 0;
    ComboBox_SchKey->clear();
    // The order must match kBoxKeys. The second entry changes its caption with the kind, but its
    // key stays KEY_NICK.
    ComboBox_SchKey->addItem(tenroText(QStringLiteral("CAP_UNVDALL")));
    ComboBox_SchKey->addItem(tenroText(users ? QStringLiteral("CAP_USNICK") : QStringLiteral("QP_GMUSNAME")));
    ComboBox_SchKey->addItem(tenroText(QStringLiteral("CAP_SGFID")));
    ComboBox_SchKey->setCurrentIndex(0);
}

// Opens or closes the wait for a reply. Each call that closes the controls starts the lost-reply
// timer, so every path that ends a request must come back here with true.
void TDlgSvQPListBase::set_OpeCtrlEnable(bool isenb)
{
    is_inreq = !isenb;
    SBtn_SrhUserId->setEnabled(isenb);
    for (TKZPagedListView *lv : Lists)
        lv->setEnabled(isenb);
    Lbl_WtMsg->setVisible(!isenb);
    if (!isenb) {
        Lbl_WtMsg->raise();
        Timer_Lost->start();
    } else {
        Timer_Lost->stop();
    }
}

void TDlgSvQPListBase::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    to_PaintInnerBkImg(true);
    // Kept lists stay as they were, and a first page on its way is not asked again: a listed
    // page asked twice finds no new rows and would close the list to further pages.
    TKZPagedListView *self = Lists[LS_SELF];
    // An own list found empty is marked as enough, so it is not asked for again on each show.
    if (self->row_Count() == 0 && !self->is_Enough() && !m_SelfAsked) {
        // Set before the request, so that a reply can clear it.
        m_SelfAsked = true;
        ask_Page(LS_SELF, 0);
    }
}

void TDlgSvQPListBase::ask_Page(TList which, int32_t page)
{
    // The own id is fetched anew for each page rather than kept from an earlier request.
    if (which == LS_SELF) {
        m_Key[LS_SELF] = KEY_USER;
        m_Text[LS_SELF] = own_UserId();
    }
    Lists[which]->set_PageIndex(page);
    // Must come before snd_QPList: an override that has nothing to send releases the controls
    // itself, and the reverse order would lock them again.
    set_OpeCtrlEnable(false);
    snd_QPList(which, m_Key[which], m_Text[which], page);
}

void TDlgSvQPListBase::open_Row(TList which, const QString &id)
{
    // A second double-click during a wait is dropped.
    if (is_inreq || id.isEmpty())
        return;
    set_OpeCtrlEnable(false);
    snd_QPInfo(which, id);
}

void TDlgSvQPListBase::do_Search()
{
    if (is_inreq)
        return;
    const int ki = ComboBox_SchKey->currentIndex();
    const int32_t key = ki >= 0 && ki < 3 ? kBoxKeys[ki] : KEY_ALL;
    const QString text = Edit_UserId->text().trimmed();
    // Blanks alone count as empty after trimming; only a search for everything may go without
    // text.
    if (text.isEmpty() && key != KEY_ALL) {
        Show_NPMsgDlg(
            tenroText(QStringLiteral("MSG_INPUT_ERROR")) + QStringLiteral(" : ") + ComboBox_SchKey->currentText(), 20);
        return;
    }
    switch (CmBox_QPType->currentIndex()) {
    case 1: search_Relay(LS_VRGM, text); break;
    case 2: search_Relay(LS_BOC, text); break;
    default: dotrs_SearchUserSGFList(text); break;
    }
}

void TDlgSvQPListBase::dotrs_SearchUserSGFList(const QString &text)
{
    const int ki = ComboBox_SchKey->currentIndex();
    const int32_t key = ki >= 0 && ki < 3 ? kBoxKeys[ki] : KEY_ALL;
    // Searching for the own nick sends nothing: those records already have their tab, which is
    // brought to the front.
    if (key == KEY_NICK && !text.isEmpty() && text == own_Nick()) {
        PgCtrl_SgfList->setCurrentIndex(LS_SELF);
        Edit_UserId->clear();
        return;
    }
    // Clears first, because clr_List also resets the list's key and text, which are set right
    // after.
    clr_List(LS_OTHER);
    m_Text[LS_OTHER] = text;
    m_Key[LS_OTHER] = key;
    ask_Page(LS_OTHER, 0);
}

// Unlike a user search, whose tab appears once rows arrive, the relay tab is shown and selected
// before the request goes out.
void TDlgSvQPListBase::search_Relay(TList which, const QString &text)
{
    const int ki = ComboBox_SchKey->currentIndex();
    clr_List(which);
    m_Text[which] = text;
    m_Key[which] = ki >= 0 && ki < 3 ? kBoxKeys[ki] : KEY_ALL;
    PgCtrl_SgfList->setTabVisible(which, true);
    PgCtrl_SgfList->setCurrentIndex(which);
    ask_Page(which, 0);
}

void TDlgSvQPListBase::clr_List(TList which)
{
    Lists[which]->clr_Rows();
    // The own list's key and text are left alone; ask_Page sets them for each request.
    if (which != LS_SELF) {
        m_Text[which].clear();
        m_Key[which] = KEY_ALL;
    }
}

void TDlgSvQPListBase::add_Rows(TList which, const QList<TQPListRow> &rows)
{
    TKZPagedListView *lv = Lists[which];
    // Whose side the rows' colours take: the own user's, or the other list's search text (a
    // record id matches no player, so such rows take red's side; all records keep black's).
    QString listed;
    bool byNick = false;
    if (which == LS_SELF)
        listed = own_UserId();
    else if (which == LS_OTHER) {
        listed = m_Text[LS_OTHER];
        // Decides whether the search text is compared with black's nick or with black's id below.
        byNick = m_Key[LS_OTHER] == KEY_NICK;
    }
    // A server page holds at most 28 rows; anything beyond is not taken.
    const int n = int(qMin<qsizetype>(rows.size(), TKZPagedListView::PAGE_SIZE));
    int added = 0;
    lv->setUpdatesEnabled(false);
    for (int i = 0; i < n; ++i) {
        const TQPListRow &r = rows[i];
        // A null result means the list did not take the row, so it is neither coloured nor
        // counted.
        QTreeWidgetItem *it = lv->add_Row(r.id, r.cells);
        if (!it)
            continue;
        ++added;
        QColor col = r.ownColor;
        // A row marked as coloured takes its colour from the outcome for the listed player,
        // replacing ownColor. If neither gives a valid colour, the default text colour stays.
        if (r.colored) {
            const QString black = byNick ? r.blackNick : r.blackId;
            col = qplistcolors::outcome_Color(qplistcolors::listed_Outcome(r.blackOutcome, listed, black));
        }
        if (col.isValid())
            for (int c = 0; c < it->columnCount(); ++c)
                it->setForeground(c, col);
    }
    lv->setUpdatesEnabled(true);
    // If 3 of 28 received rows were not taken, end_Page gets 25 with count_NewRows set and 28
    // without it.
    lv->end_Page(count_NewRows ? added : int(rows.size()));
}

void TDlgSvQPListBase::take_UserPage(const QString &usid, const QList<TQPListRow> &rows)
{
    // The test for an empty id keeps a reply without a user from matching an own id that is empty
    // too.
    const bool own = !usid.isEmpty() && usid == own_UserId();
    const TList which = own ? LS_SELF : LS_OTHER;
    if (own)
        m_SelfAsked = false;
    set_OpeCtrlEnable(true);
    // An empty page closes the list to further requests. For the own list this passes silently
    // unless tell_EmptyOwn is set, as showing the dialog asks for that list unprompted.
    if (rows.isEmpty()) {
        Lists[which]->set_Enough(true);
        if (!own || tell_EmptyOwn)
            Show_NPMsgDlg(tenroText(QStringLiteral("MSG_NOQPLISTINFO")), 20);
        return;
    }
    // The other list's tab comes up only now that there are rows for it.
    if (!own) {
        PgCtrl_SgfList->setTabVisible(LS_OTHER, true);
        PgCtrl_SgfList->setCurrentIndex(LS_OTHER);
    }
    add_Rows(which, rows);
}

void TDlgSvQPListBase::take_RelayPage(TList which, const QList<TQPListRow> &rows)
{
    if (which != LS_VRGM && which != LS_BOC)
        return;
    // Released before the checks below, so even a page that is then dropped ends the wait.
    set_OpeCtrlEnable(true);
    if (rows.isEmpty()) {
        Lists[which]->set_Enough(true);
        Show_NPMsgDlg(tenroText(QStringLiteral("MSG_NOQPLISTINFO")), 20);
        return;
    }
    if (which == LS_BOC && !m_AllKinds)
        return; // broadcasts only for the record viewer
    PgCtrl_SgfList->setTabVisible(which, true);
    add_Rows(which, rows);
}
