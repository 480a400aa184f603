/*
 * Gives a room window its user list, its notices and its bet panel. A list row takes its texts
 * from a user record and keeps the user id in a hidden column; sorting and colouring use that id
 * to find the record again through the frame host. One frame host pointer is shared by all frames
 * and may be null, so it is tested before use. Bet handling needs an order: do_RmBet_IniCtrl()
 * names the panel, do_RmBet_RcBsIf() fills it and creates the overview, and only then can clearing
 * info be requested or stored. do_RmBet_BsIfChg() afterwards updates whatever of this is held.
 */
#include "CTenroFrameInterface.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CKZHanvoLogicDef.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"

#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {
// Shared by every frame and not owned here: nothing in this code deletes it, and set_FrameHost()
// replaces it for all rooms at once.
IRoomFrameHost *g_frameHost = nullptr;

constexpr int kColUser = 0, kColLevel = 1, kColWin = 2, kColFail = 3, kColUsid = 4;
// From this value on user_orgid counts when sorting; below it user_countryid stands in. So 400 is
// compared as itself, while a user with 399 is sorted by his country id.
constexpr int32_t kClubIdMin = 400;
constexpr int kBetPanelHeight = 76;
constexpr int kBetSplitShut = 6;
constexpr int kDblClickPauseMs = 2000;
// Set on a list once its header and double click are wired.
constexpr const char *kUsLstBound = "tenroUsLstBound";

// Wins, losses and level of a user for a game kind (Go for codes outside the five kinds).
int32_t usWins(const TTenroUserInfo &u, int32_t kind)
{
    // The kind numbers are those of get_ChessType(); usFails, scoreOf and levelNumber switch on
    // the same ones, so a new kind has to be added to all four or it falls back to the Go values.
    switch (kind) {
    case 1: return u.us_cchs_wins;
    case 2: return u.us_ichs_wins;
    case 3: return u.us_pd_wins;
    case 4: return u.us_wzq_wins;
    default: return u.user_wins;
    }
}

int32_t usFails(const TTenroUserInfo &u, int32_t kind)
{
    switch (kind) {
    case 1: return u.us_cchs_fails;
    case 2: return u.us_ichs_fails;
    case 3: return u.us_pd_fails;
    case 4: return u.us_wzq_fails;
    default: return u.user_fails;
    }
}

// A user's score for a game kind (the level colours follow it).
int32_t scoreOf(const TTenroUserInfo &u, int32_t kind)
{
    switch (kind) {
    case 1: return u.usScore_CC;
    case 2: return u.usScore_IC;
    case 3: return u.usScore_PD;
    case 4: return u.usScore_WZQ;
    default: return u.usScore_GO;
    }
}

// A level text of a list back to its level number.
int32_t levelNumber(const QString &caption, int32_t kind)
{
    switch (kind) {
    case 1: return TTenroUserInfo::getUsCChsLevIntVal(caption);
    case 2: return TTenroUserInfo::getUsIChsLevIntVal(caption);
    case 3: return TTenroUserInfo::getUsPDLevIntVal(caption);
    case 4: return TTenroUserInfo::getUsWZQLevIntVal(caption);
    default: return TTenroUserInfo::getUsGoLevIntVal(caption);
    }
}

// Three-way comparison whose sign turns with asc: 3 against 5 gives -1 ascending and 1 descending.
// Equal values give 0 either way, which lets the stable sort keep their order.
int cmpInt(int64_t a, int64_t b, bool asc)
{
    if (a == b)
        return 0;
    return (a < b) == asc ? -1 : 1;
}
} // namespace

void TTenroFrameInterface::set_FrameHost(IRoomFrameHost *host)
{
    g_frameHost = host;
}
IRoomFrameHost *TTenroFrameInterface::get_FrameHost()
{
    return g_frameHost;
}

void TTenroFrameInterface::show_SoundMark(QLabel *l, bool issound)
{
    // Cells of the main window's room icon list.
    constexpr int32_t kCellSndRm = 6, kCellSndRmPSd = 7;
    if (!l)
        return;
    IRoomFrameHost *h = get_FrameHost();
    const QIcon ic = h ? h->get_ListIcon(issound ? kCellSndRm : kCellSndRmPSd) : QIcon();
    l->setText(QString());
    l->setPixmap(ic.pixmap(16, 16));
}

TTenroFrameInterface::TTenroFrameInterface(QWidget *aowner) : QFrame(aowner)
{
    resize(320, 240);
    Is_recSound_Udp = true;
    // Created at once, so the bet methods can use RmBetIf_Base without a null test; RmBetIf_Clr,
    // in contrast, is null until clearing info arrives.
    RmBetIf_Base = std::make_unique<TKZQXRmBetBsInfo>();
}

TTenroFrameInterface::~TTenroFrameInterface()
{
    // Done before the members go, so that a late paint or resize of the splitter no longer reaches
    // eventFilter().
    if (betCtrl_Split)
        betCtrl_Split->removeEventFilter(this);
}

// ---- user list ----

void TTenroFrameInterface::doUs_LstVw_IniAllColumns(QTreeWidget *uslstvw)
{
    if (!uslstvw)
        return;
    uslstvw->setColumnCount(5);
    uslstvw->setHeaderLabels({tenroText(QStringLiteral("USER_ROOMUSER")), tenroText(QStringLiteral("USER_LEVEL")),
                              tenroText(QStringLiteral("USER_WINCT")), tenroText(QStringLiteral("USER_FAILCT")),
                              QString()});
    uslstvw->setColumnWidth(kColUser, 120);
    uslstvw->setColumnWidth(kColLevel, 60);
    uslstvw->setColumnWidth(kColWin, 35);
    uslstvw->setColumnWidth(kColFail, 35);
    // Hidden but still filled: doUs_LstVw_getUsid() reads the id from this column, and lookup,
    // sorting and colouring all depend on it.
    uslstvw->setColumnHidden(kColUsid, true); // the user id has no column
    uslstvw->setRootIsDecorated(false);
    uslstvw->setIconSize(QSize(16, 16));
    doUs_LstVw_Bind(uslstvw, true);
}

void TTenroFrameInterface::doUs_LstVw_Bind(QTreeWidget *uslstvw, bool dblclick)
{
    // A list answers its header and its double click once, however often a room sets it up.
    if (!uslstvw || uslstvw->property(kUsLstBound).toBool())
        return;
    // The mark sits on the list itself and covers both connections. A list first bound with
    // dblclick false therefore gets no double click from a later call with true.
    uslstvw->setProperty(kUsLstBound, true);
    uslstvw->header()->setSectionsClickable(true);
    // The list is the connection's context, so the connection ends with the list; the handler also
    // uses this frame, which has to exist as long as the list can be clicked.
    QObject::connect(uslstvw->header(), &QHeaderView::sectionClicked, uslstvw,
                     [this, uslstvw](int col) { doUs_LstVw_AllColumnClick(uslstvw, col); });
    if (dblclick)
        QObject::connect(uslstvw, &QTreeWidget::itemDoubleClicked, uslstvw,
                         [this, uslstvw](QTreeWidgetItem *, int) { ListView_UsInfo_AllDblClick(uslstvw); });
}

void TTenroFrameInterface::set_RowPlayerIcon(QTreeWidgetItem *item, const QString &usid)
{
    // An index of -1 leads to an empty icon, which also wipes the mark from a row whose user is no
    // longer one of the two players.
    int32_t idx = -1;
    if (!usid.isEmpty() && usid == gmusid_fst)
        idx = doUs_LstVw_GmUsIconIdx(true);
    else if (!usid.isEmpty() && usid == gmusid_sct)
        idx = doUs_LstVw_GmUsIconIdx(false);
    item->setIcon(kColUser, idx >= 0 && g_frameHost ? g_frameHost->get_ListIcon(idx) : QIcon());
}

void TTenroFrameInterface::fill_Row(QTreeWidgetItem *item, const TTenroUserInfo &usinfo)
{
    QString win, fail;
    doUs_LstVw_SetUsWFStr(usinfo, win, fail);
    item->setText(kColUser, usinfo.user_nickname);
    item->setText(kColLevel, usinfo.get_UsLevelStr_InLstVw(get_ChessType()));
    item->setText(kColWin, win);
    item->setText(kColFail, fail);
    item->setText(kColUsid, usinfo.user_id);
    set_RowPlayerIcon(item, usinfo.user_id);
    item->setIcon(kColLevel, g_frameHost ? g_frameHost->get_ListIcon(usinfo.usicon_GetListVWIconIdx()) : QIcon());
}

TRoomUserItem *TTenroFrameInterface::doUs_LstVw_NewRow() const
{
    // A kind of -1 turns the row's own colouring off, as TRoomUserItem::data() tests for it. The
    // kind is fixed when the row is made, so a later change of game kind does not recolour
    // existing rows.
    return new TRoomUserItem(this, UsLst_Colours ? get_ChessType() : -1, UsLst_GreyNick);
}

void TTenroFrameInterface::doUs_LstVw_AddNew(QTreeWidget *uslstvw, const TTenroUserInfo *usinfo)
{
    if (!uslstvw || !usinfo)
        return;
    // The row is appended unsorted and without looking for an existing one with the same id; the
    // caller has to see to both.
    TRoomUserItem *item = doUs_LstVw_NewRow();
    fill_Row(item, *usinfo);
    uslstvw->addTopLevelItem(item);
    doUs_LstVw_ShowCount(uslstvw);
}

void TTenroFrameInterface::doUs_LstVw_ShowCount(QTreeWidget *uslstvw)
{
    if (QTreeWidgetItem *h = uslstvw ? uslstvw->headerItem() : nullptr)
        h->setText(kColUser, tenroText(QStringLiteral("USER_ROOMUSER"))
                                 + TTenroUtils::get_ParenStr(QString::number(uslstvw->topLevelItemCount())));
}

void TTenroFrameInterface::doUs_LstVw_Update(QTreeWidget *uslstvw, const TTenroUserInfo *usinfo)
{
    if (!uslstvw || !usinfo)
        return;
    // Changes the row in place and does not sort again, so a user whose level or wins changed
    // keeps his position until the next sort. A user without a row is ignored.
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(uslstvw, usinfo->user_id))
        fill_Row(item, *usinfo);
}

void TTenroFrameInterface::doUs_LstVw_SetUsWFStr(const TTenroUserInfo &usinfo, QString &win, QString &fail) const
{
    const int32_t kind = get_ChessType();
    win = QString::number(usWins(usinfo, kind));
    fail = QString::number(usFails(usinfo, kind));
}

QTreeWidgetItem *TTenroFrameInterface::doUs_LstVw_GetUsItem(QTreeWidget *uslstvw, const QString &userid) const
{
    if (!uslstvw)
        return nullptr;
    for (int i = 0; i < uslstvw->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = uslstvw->topLevelItem(i);
        if (doUs_LstVw_getUsid(item) == userid)
            return item;
    }
    return nullptr;
}

QString TTenroFrameInterface::doUs_LstVw_getUsid(const QTreeWidgetItem *selitem)
{
    return selitem ? selitem->text(kColUsid) : QString();
}

int32_t TTenroFrameInterface::doUs_LstVw_GmUsIconIdx(bool isfst) const
{
    // Kind 4 has no pair of its own and shares 31 and 32 with the default.
    switch (get_ChessType()) {
    case 1: return isfst ? 33 : 34;
    case 2: return isfst ? 35 : 36;
    case 3: return isfst ? 37 : 38;
    default: return isfst ? 31 : 32;
    }
}

void TTenroFrameInterface::doUs_LstVw_Reorder(QTreeWidget *uslstvw, const TUsRowCompare &cmp)
{
    if (!uslstvw || uslstvw->topLevelItemCount() < 2)
        return;
    // Remembered because taking the rows out loses the current one; it is set again once they are
    // back.
    QTreeWidgetItem *cur = uslstvw->currentItem();
    QList<QTreeWidgetItem *> items;
    // The rows are taken out, not deleted, so the same item objects return and pointers to them
    // stay valid.
    while (uslstvw->topLevelItemCount() > 0)
        items << uslstvw->takeTopLevelItem(0);
    // Stable, so rows that cmp calls equal keep their previous order and do not jump about on
    // repeated sorting.
    std::stable_sort(items.begin(), items.end(),
                     [&cmp](const QTreeWidgetItem *a, const QTreeWidgetItem *b) { return cmp(a, b) < 0; });
    uslstvw->addTopLevelItems(items);
    if (cur)
        uslstvw->setCurrentItem(cur);
}

void TTenroFrameInterface::doUs_LstVw_ToTop(QTreeWidget *uslstvw, const QString &usid)
{
    QTreeWidgetItem *it = usid.isEmpty() ? nullptr : doUs_LstVw_GetUsItem(uslstvw, usid);
    // The index is -1 for an unknown user and 0 for one already on top; the test below ends both
    // cases without touching the list.
    const int idx = it ? uslstvw->indexOfTopLevelItem(it) : -1;
    if (idx <= 0)
        return;
    QTreeWidgetItem *cur = uslstvw->currentItem();
    uslstvw->insertTopLevelItem(0, uslstvw->takeTopLevelItem(idx));
    if (cur)
        uslstvw->setCurrentItem(cur);
}

// Compares the texts shown in the cells and needs no user records, unlike doUs_LstVw_AllCompare().
// The latter also puts certain users first, which this one does not.
int TTenroFrameInterface::doUs_LstVw_CellCompare(const QTreeWidgetItem *a, const QTreeWidgetItem *b, int column,
                                                 bool asc) const
{
    if (!a || !b)
        return 0;
    const QString ta = a->text(column), tb = b->text(column);
    switch (column) {
    case kColUser: {
        const int r = QString::compare(ta, tb, Qt::CaseInsensitive);
        return r == 0 ? 0 : (r < 0) == asc ? -1 : 1;
    }
    case kColLevel: {
        const int32_t kind = get_ChessType();
        // Level captions do not sort by alphabet, so they are turned back into numbers for the
        // current kind.
        return cmpInt(levelNumber(ta, kind), levelNumber(tb, kind), asc);
    }
    case kColWin:
    // Compared as numbers because as text "10" would come before "9"; a text that is no number
    // counts as 0.
    case kColFail: return cmpInt(ta.trimmed().toLongLong(), tb.trimmed().toLongLong(), asc);
    default: return 0;
    }
}

void TTenroFrameInterface::doUs_LstVw_SortRows(QTreeWidget *uslstvw)
{
    doUs_LstVw_Reorder(
        uslstvw, [this](const QTreeWidgetItem *a, const QTreeWidgetItem *b) { return doUs_LstVw_AllCompare(a, b); });
}

void TTenroFrameInterface::doUs_LstVw_ReDrawAll(QTreeWidget *uslstvw)
{
    if (!uslstvw)
        return;
    // Painting is held back while rows leave and return, so the user does not see the list empty
    // for a moment.
    uslstvw->setUpdatesEnabled(false);
    for (int i = 0; i < uslstvw->topLevelItemCount(); ++i)
        set_RowPlayerIcon(uslstvw->topLevelItem(i), doUs_LstVw_getUsid(uslstvw->topLevelItem(i)));
    doUs_LstVw_SortRows(uslstvw);
    uslstvw->setUpdatesEnabled(true);
}

void TTenroFrameInterface::doUs_LstVw_AllColumnClick(QTreeWidget *uslstvw, int Column)
{
    const TUsLstSortRule r = get_UsLstSortRule();
    // The room's rule sets the limits: too few rows or a column outside firstCol to lastCol leaves
    // both the order and the stored sort state as they were.
    if (!uslstvw || uslstvw->topLevelItemCount() < r.minRows || Column < r.firstCol || Column > r.lastCol)
        return;
    // Direction and column are stored before sorting because doUs_LstVw_AllCompare() reads them.
    // The direction flips with each accepted click, even on a different column: after an ascending
    // sort by wins, a click on the level sorts descending.
    Sort_FQ = !Sort_FQ;
    UsComp_Sort = Column;
    doUs_LstVw_SortRows(uslstvw);
}

int TTenroFrameInterface::doUs_LstVw_AllCompare(const QTreeWidgetItem *Item1, const QTreeWidgetItem *Item2) const
{
    if (!g_frameHost || !Item1 || !Item2)
        return 0;
    const QString id1 = doUs_LstVw_getUsid(Item1), id2 = doUs_LstVw_getUsid(Item2);
    const TTenroUserInfo *u1 = g_frameHost->get_UserInfo_InAll(id1);
    const TTenroUserInfo *u2 = g_frameHost->get_UserInfo_InAll(id2);
    if (!u1 || !u2)
        return 0;
    // Ranks by a yes or no property: the row that alone has it goes first, and 0 passes the
    // decision to the next test. Sort_FQ plays no part, so these groups stay on top in both
    // directions.
    auto first = [](bool a, bool b) { return a == b ? 0 : a ? -1 : 1; };
    // The order of the pair matters: the first player ends above the second, and both above
    // everybody else.
    for (const QString &p : {gmusid_fst, gmusid_sct}) {
        if (p.isEmpty())
            continue;
        if (const int r = first(id1 == p, id2 == p))
            return r;
    }
    if (const int r = first(u1->ustype_CanMnyQXCntRm(), u2->ustype_CanMnyQXCntRm()))
        return r;
    const TTenroUserInfo *self = tenroCtx().USER_INFO;
    if (self && !self->user_id.isEmpty())
        if (const int r = first(id1 == self->user_id, id2 == self->user_id))
            return r;
    const int32_t kind = get_ChessType();
    // Reached only when the fixed groups above do not decide. The three numeric columns return
    // here, ties included; the name column falls through to the grouping below.
    switch (UsComp_Sort) {
    case kColLevel: return cmpInt(u1->get_UsLevel_WithCp(kind), u2->get_UsLevel_WithCp(kind), Sort_FQ);
    case kColWin: return cmpInt(usWins(*u1, kind), usWins(*u2, kind), Sort_FQ);
    case kColFail: return cmpInt(usFails(*u1, kind), usFails(*u2, kind), Sort_FQ);
    default: break;
    }
    // With an own user_orgid of 500, users who also have 500 come first whatever the direction;
    // the others are then ordered by key.
    if (self && self->user_orgid >= kClubIdMin)
        if (const int r = first(u1->user_orgid == self->user_orgid, u2->user_orgid == self->user_orgid))
            return r;
    auto key = [](const TTenroUserInfo &u) { return u.user_orgid >= kClubIdMin ? u.user_orgid : u.user_countryid; };
    return cmpInt(key(*u1), key(*u2), Sort_FQ);
}

void TTenroFrameInterface::ListView_UsInfo_AllDblClick(QTreeWidget *uslstvw)
{
    if (!uslstvw || !g_frameHost)
        return;
    // The current row is taken, not the clicked item the signal passes along. With no current row
    // the id is empty and nothing is requested.
    const QString usid = doUs_LstVw_getUsid(uslstvw->currentItem());
    if (usid.isEmpty())
        return;
    g_frameHost->dotrs_ReqUserInfo(usid, 1);
    // A pause against repeated requests, without stopping the event loop.
    uslstvw->setEnabled(false);
    // The guarded pointer and the list as timer context both cover a list destroyed within the two
    // seconds.
    QPointer<QTreeWidget> lst(uslstvw);
    QTimer::singleShot(kDblClickPauseMs, uslstvw, [lst] {
        if (lst)
            lst->setEnabled(true);
    });
}

QColor TTenroFrameInterface::doUs_LstVw_CellColor(const QString &usid, int32_t chstype, int column, bool greynick)
{
    // An invalid colour means "no opinion", and the row then draws as usual. The name column gets
    // one only with greynick, and the hidden id column never does.
    if (chstype < 0 || column < 0 || column >= kColUsid || (column == kColUser && !greynick))
        return QColor();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The own record is tried first, so the own row does not turn grey when the host does not list
    // the local user.
    const TTenroUserInfo *us = me && !usid.isEmpty() && me->user_id == usid ? me : nullptr;
    if (!us && g_frameHost && !usid.isEmpty())
        us = g_frameHost->get_UserInfo_InAll(usid);
    if (!us)
        return TTenroDrawUtil::get_GoneUserColor();
    // Past this point the user is known; only his level is coloured, by score. The other columns
    // are coloured only to mark a user who cannot be found.
    if (column != kColLevel)
        return QColor();
    const TKZColor c = TTenroUserInfo::getUsScrLevelColor_ByChess(scoreOf(*us, chstype), chstype);
    return c == CLR_DEFAULT ? QColor() : QColor::fromRgba(c);
}

bool TRoomUserItem::operator<(const QTreeWidgetItem &other) const
{
    // Lets the tree's built-in sorting follow the same order as doUs_LstVw_SortRows().
    return m_frame && m_frame->doUs_LstVw_AllCompare(this, &other) < 0;
}

QVariant TRoomUserItem::data(int column, int role) const
{
    // Drawn from the hall's list each time: a user who left it turns grey at the next paint.
    if (role == Qt::ForegroundRole && m_ChsType >= 0)
        if (const QColor c = TTenroFrameInterface::doUs_LstVw_CellColor(TTenroFrameInterface::doUs_LstVw_getUsid(this),
                                                                        m_ChsType, column, m_GreyNick);
            c.isValid())
            return QBrush(c);
    return QTreeWidgetItem::data(column, role);
}

// ---- notes and messages ----

QString TTenroFrameInterface::get_SdOpeNoteStr(int32_t opmark, const QString &usnick) const
{
    // The nickname goes in after the text was turned into a web message, so it does not pass
    // through that step and needs its own escaping.
    QString line = get_SdOpeNoteStr(opmark);
    // the nickname is another user's text: escaped before it joins the HTML line
    if (opmark == 1)
        line.replace(QStringLiteral("%1%"), usnick.toHtmlEscaped());
    return line;
}

QString TTenroFrameInterface::get_SdOpeNoteStr(int32_t opmark) const
{
    QString text;
    switch (opmark) {
    case 1: text = tenroText(QStringLiteral("SCM_PUNT1")); break;
    case 3: text = tenroText(QStringLiteral("SCM_PUNT3")); break;
    case 4: text = tenroText(QStringLiteral("SCM_PUNT8")); break;
    // An unknown mark gives an empty line, without the web message wrapping, so callers can test
    // for it.
    default: return QString();
    }
    return TKZWebMsgUtil::get_RmNtWebMsg(text);
}

void TTenroFrameInterface::Show_KZFMsgDlg_Ifc(const QString &showstr)
{
    if (showstr.isEmpty() || !g_frameHost)
        return;
    // The places are tried in order: the room's full screen window if there is one, then a visible
    // side panel, and last the host's own dialog.
    if (TDlgCtGmFullScrInterface *dlg = g_frameHost->get_GmFullScrDlg(Room_Num)) {
        dlg->Show_KZFMsgDlg(showstr);
    } else if (QWidget *p = notice_Panel(); p && p->isVisible()) {
        // The own clock may run: over the side panel, the board and the buttons stay the player's.
        tenro_ShowNotice(showstr, p);
    } else {
        g_frameHost->Show_KZFMsgDlg(showstr);
    }
}

// ---- room bets ----

void TTenroFrameInterface::do_RmBet_IniCtrl(QWidget *fmpnl, QWidget *pnlspt)
{
    if (!fmpnl)
        return;
    betCtrl_Pnl = fmpnl;
    Is_IniBetCtrl = true;
    if (pnlspt) {
        betCtrl_Split = pnlspt;
        // The panel is no part of the splitter's layout; watching the splitter's events is how it
        // follows when the splitter moves.
        pnlspt->installEventFilter(this);
    }
}

bool TTenroFrameInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == betCtrl_Split
        && (event->type() == QEvent::Paint || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        betCtrl_Spt_Paint(watched);
    // The event is passed on unhandled, so the splitter still paints and resizes itself.
    return QFrame::eventFilter(watched, event);
}

void TTenroFrameInterface::betCtrl_Spt_Paint(QObject *Sender)
{
    // Only the height position is matched, x stays. Once moved, the two y values agree, so a
    // repaint caused by the move does nothing more.
    if (betCtrl_Pnl && betCtrl_Split && betCtrl_Pnl->isVisibleTo(betCtrl_Pnl->parentWidget())
        && betCtrl_Pnl->y() != betCtrl_Split->y())
        betCtrl_Pnl->move(betCtrl_Pnl->x(), betCtrl_Split->y());
}

void TTenroFrameInterface::do_RmBet_RcBsIf(const TKZQXRmBetBsInfo &btbsif)
{
    RmBetIf_Base->doSet_BsIf(&btbsif);
    // With status 2 the stored clearing info is dropped and its dialogs are closed, so the next
    // request goes to the host again and is not answered from the old copy.
    if (RmBetIf_Base->rbtbs_status == 2 && RmBetIf_Clr) {
        RmBetIf_Clr.reset();
        if (g_frameHost)
            g_frameHost->close_RmBetDlgs(Room_Num);
    }
    if (!Is_IniBetCtrl || !betCtrl_Pnl)
        return;
    // Without bet info the panel disappears and the splitter shrinks to its narrow height; later
    // info restores both. The overview object is kept meanwhile.
    if (!RmBetIf_Base->is_EsxtBetIf()) {
        betCtrl_Pnl->hide();
        if (betCtrl_Split)
            betCtrl_Split->setFixedHeight(kBetSplitShut);
        return;
    }
    betCtrl_Pnl->show();
    betCtrl_Pnl->setFixedHeight(kBetPanelHeight);
    if (betCtrl_Split) {
        betCtrl_Split->setFixedHeight(kBetPanelHeight);
        // Places the panel's right side one pixel inside the splitter's: a splitter at x 10 with
        // width 300 and a panel of width 200 give 10 + 300 - 200 - 1 = 109.
        betCtrl_Pnl->move(betCtrl_Split->x() + betCtrl_Split->width() - betCtrl_Pnl->width() - 1, betCtrl_Split->y());
    }
    // Created on the first info that has something to show and then reused; the steps after it run
    // each time to fit it to the panel and give it the new data.
    if (!fm_betovew && g_frameHost) {
        fm_betovew.reset(g_frameHost->crt_RmBetOvew(betCtrl_Pnl));
        // a panel freed before the room takes its child overview with it
        if (fm_betovew)
            QObject::connect(betCtrl_Pnl, &QObject::destroyed, this, [this] { (void)fm_betovew.release(); });
        if (fm_betovew)
            fm_betovew->set_BtnClicks([this] { SBtn_ToBet_Click(nullptr); }, [this] { SBtn_BetInfo_Click(nullptr); });
    }
    if (fm_betovew) {
        if (QWidget *w = fm_betovew->get_Widget())
            w->setGeometry(betCtrl_Pnl->rect());
        fm_betovew->reSet_Size();
        fm_betovew->ini_BetIf(get_ChessType(), *RmBetIf_Base);
    }
}

void TTenroFrameInterface::do_RmBet_BsIfChg(int32_t nowareaid, int32_t btstus, const QString &betusid,
                                            const QString &betusnk, int32_t betdrt, const QString &betcount,
                                            int32_t bettoolid)
{
    if (!Is_IniBetCtrl)
        return;
    // The base info changes first because the overview is refreshed from it on the next lines.
    RmBetIf_Base->btbs_chg(nowareaid, btstus, betdrt, betcount);
    if (fm_betovew)
        fm_betovew->upd_BetIf(*RmBetIf_Base);

    const TTenroUserInfo *self = tenroCtx().USER_INFO;
    // The own bet is recognised by nickname, and only with a non-zero nowareaid; other users' bets
    // update the figures without a notice.
    if (self && betusnk == self->user_nickname && nowareaid != 0) {
        if (g_frameHost)
            g_frameHost->dNet_StsUs_Bet(bettoolid);
        QString note = tenroText(QStringLiteral("BET_RMBETOK"));
        note.replace(QStringLiteral("%1%"), QString::number(Room_Num));
        // The money kinds are asked first; an id without a caption there is looked up among the
        // host's props. If both give nothing, the tool part is left out.
        QString toolName = get_MnyKindCaption(bettoolid);
        if (toolName.isEmpty() && g_frameHost)
            toolName = g_frameHost->get_PropsName(bettoolid);
        QString p;
        if (!toolName.isEmpty()) {
            p = tenroText(QStringLiteral("STS_STUNT_CAP"));
            p.replace(QStringLiteral("%1%"), QStringLiteral("1"));
            p.replace(QStringLiteral("%2%"), QStringLiteral(" ") + toolName);
        }
        bool ok = false;
        qint64 a = betcount.trimmed().toLongLong(&ok);
        // A count that cannot be read as a number is treated as 0, and the amount is then left out
        // of the notice.
        if (!ok)
            a = 0;
        QString part3;
        // The bracket holds the amount, the tool, or both parted by a semicolon. With neither,
        // part3 stays empty and the %3% mark simply vanishes from the note.
        if (a > 0) {
            QString m = tenroText(QStringLiteral("SMAIL_RWD_COP"));
            m.replace(QStringLiteral("%1%"), TTenroUtils::to_splitMoneyStr(int64_t(a)));
            part3 = p.isEmpty() ? QStringLiteral(" 『 ") + m + QStringLiteral(" ") + QStringLiteral(" 』")
                                : QStringLiteral(" 『 ") + m + QStringLiteral(" ") + QStringLiteral("；") + p
                                      + QStringLiteral(" 』");
        } else if (!p.isEmpty()) {
            part3 = QStringLiteral(" 『 ") + p + QStringLiteral(" 』");
        }
        note.replace(QStringLiteral("%3%"), part3);
        note.replace(QStringLiteral("%2%"), get_BetDrt_ShowStr(betdrt));
        Show_KZFMsgDlg_Ifc(note);
    }

    if (RmBetIf_Clr) {
        // Level 0 is passed on when the host does not know the bettor, so the bet is still entered
        // in the clearing info.
        int32_t level = 0;
        if (g_frameHost)
            if (const TTenroUserInfo *u = g_frameHost->get_UserInfo_InAll(betusid))
                level = u->get_UsLevel_WithCp(get_ChessType());
        RmBetIf_Clr->do_RmBet_BsIfChg(nowareaid, btstus, betusid, betusnk, betdrt, betcount, bettoolid, level);
    }
}

QString TTenroFrameInterface::get_BetDrt_ShowStr(int32_t btdrt) const
{
    if (btdrt != 1 && btdrt != 2)
        return QString();
    // Clearing info carries the two nicknames, so the winner is named by player; without it the
    // text falls back to the side, chosen by game kind.
    if (RmBetIf_Clr) {
        QString s = tenroText(QStringLiteral("QXGM_WINNAME_CNT"));
        return s.replace(QStringLiteral("%1%"), btdrt == 1 ? RmBetIf_Clr->rbtcrf_fstnk : RmBetIf_Clr->rbtcrf_sctnk);
    }
    QString key;
    // Direction 1 is the first player's side, whose colour depends on the game: the red text for
    // kind 1, the white one for kinds 2 and 3, the black one otherwise.
    switch (get_ChessType()) {
    case 1:
        key = btdrt == 1 ? tenroText(QStringLiteral("VRGM_RESTRDWIN")) : tenroText(QStringLiteral("VRGM_RESTBKWIN"));
        break;
    case 2:
    case 3:
        key = btdrt == 1 ? tenroText(QStringLiteral("VRGM_RESTWTWIN")) : tenroText(QStringLiteral("VRGM_RESTBKWIN"));
        break;
    default:
        key = btdrt == 1 ? tenroText(QStringLiteral("VRGM_RESTBKWIN")) : tenroText(QStringLiteral("VRGM_RESTWTWIN"));
        break;
    }
    return QStringLiteral("【 ") + key + QStringLiteral(" 】");
}

void TTenroFrameInterface::do_RmBet_RecClrIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif)
{
    // Info that arrives before do_RmBet_RcBsIf() has made the overview is not kept.
    if (!fm_betovew)
        return;
    // Replaces earlier info with an own copy. Viewing becomes possible at once, while betting is
    // enabled only with status 2.
    RmBetIf_Clr = std::make_unique<TKZQXRmBetClrInfo>(&btclrif);
    fm_betovew->set_BetInfoEnabled(true);
    fm_betovew->set_ToBetEnabled(RmBetIf_Clr->rbtcrf_status == 2);
}

void TTenroFrameInterface::do_RmBet_ReqClrIf(int32_t opemark)
{
    if (!fm_betovew || !g_frameHost)
        return;
    // Info already held is shown directly, without another request.
    if (RmBetIf_Clr) {
        g_frameHost->showDlg_RmBetIf(opemark, *RmBetIf_Clr);
        return;
    }
    // Both buttons stay off until do_RmBet_RecClrIf() stores the answer, which prevents a second
    // request in between.
    fm_betovew->set_ToBetEnabled(false);
    fm_betovew->set_BetInfoEnabled(false);
    g_frameHost->dSnd_NwBet_BsClrIf(Room_Num, opemark);
}

void TTenroFrameInterface::do_RmBet_RecToBetErr(int32_t errcd)
{
    // An unknown code gives an empty text, which Show_KZFMsgDlg_Ifc() ignores, so no empty box
    // appears.
    Show_KZFMsgDlg_Ifc(get_RmBetErr_ShowMsg(errcd));
}

QString TTenroFrameInterface::get_AnswerLine(const QString &name, bool draw, bool agree)
{
    const char *key =
        draw ? (agree ? "MSG_AGREESTDOFF" : "MSG_REFUSESTDOFF") : (agree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET");
    return name + QStringLiteral("  ") + tenroText(key);
}

QString TTenroFrameInterface::get_CntStdOffAnswerLine(const QString &name, bool agree)
{
    return tenroText(agree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO").replace(QStringLiteral("%1%"), name);
}

QString TTenroFrameInterface::get_CntStdOffRspLine(bool player, const QString &name, bool agree)
{
    // A player gets a wording without a name; for others the line has to say who answered.
    return player ? tenroText(agree ? "MSG_STDOFFOK" : "MSG_STDOFFNO") : get_CntStdOffAnswerLine(name, agree);
}

QString TTenroFrameInterface::get_OwnNick()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_nickname : QString();
}

QString TTenroFrameInterface::get_RmBetErr_ShowMsg(int32_t errcd)
{
    const QString fail = tenroText(QStringLiteral("MSG_OPE_FAIL")) + QStringLiteral(" ！ ");
    switch (errcd) {
    case 12001: return tenroText(QStringLiteral("BET_TBT_NONE"));
    case 12002: return tenroText(QStringLiteral("BET_ERRBYOVTM"));
    case 12003: return fail + tenroText(QStringLiteral("ERR_CSCT_12003"));
    case 12004:
        return tenroText(QStringLiteral("BET_ERRBYNTEGH"))
            .replace(QStringLiteral("%1%"), tenroText(QStringLiteral("MNY_COPPER")));
    case 12005: return fail + tenroText(QStringLiteral("ERR_CSCT_12005"));
    case 12006: return tenroText(QStringLiteral("BET_ERRBYBTDB"));
    case 12007: {
        // The limit is asked when the message is built; without a host the text shows 0.
        const int32_t maxct = g_frameHost ? g_frameHost->get_bet_area_maxct() : 0;
        return tenroText(QStringLiteral("BET_BTMSG_CTOVF")).replace(QStringLiteral("%1%"), QString::number(maxct));
    }
    case 12008: return tenroText(QStringLiteral("BET_ERRMSTBETSF"));
    case 19004: return fail + tenroText(QStringLiteral("ERR_CSCT_19004"));
    default: return QString();
    }
}

void TTenroFrameInterface::bring_AppToFront()
{
    // A non-null active window means the application already has the focus, so whatever window the
    // user works in, a dialog included, is not pushed aside.
    if (QApplication::activeWindow())
        return;
    QWidget *w = window();
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

void TTenroFrameInterface::find_PlayersByNick(const QStringList &usids, const QString &nick1, const QString &nick2,
                                              QString &id1, QString &id2) const
{
    id1.clear();
    id2.clear();
    for (const QString &id : usids) {
        const TTenroUserInfo *u = g_frameHost && !id.isEmpty() ? g_frameHost->get_UserInfo_InAll(id) : nullptr;
        // Skips ids already taken, so one user listed twice cannot fill both places. With equal
        // nicknames and the ids a, a, b this gives id1 = a and id2 = b.
        if (!u || id == id1 || id == id2)
            continue;
        // Each place is filled by the first match and then kept. A nickname that is empty or not
        // found leaves its id empty, which the caller has to expect.
        if (id1.isEmpty() && !nick1.isEmpty() && u->user_nickname == nick1)
            id1 = id;
        else if (id2.isEmpty() && !nick2.isEmpty() && u->user_nickname == nick2)
            id2 = id;
    }
}
