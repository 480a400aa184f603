// Hall room lists: rows by room number, the priority classes of the sort, destroyed rooms and
// the contest-room check-in.
#include "CFrameHall.h"

#include "CKZGnrlTrsBean.h"
#include "CTenroContext.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <tuple>
#include <vector>

namespace hallrooms_detail {
bool is_Boc(int t)
{
    return t == 2 || t == 5;
}
// Types that go to row 2 when a room of them is added.
bool is_NeedFd(int t)
{
    return t == 1 || t == 2 || t == 5 || t == 23 || t == 24;
}
// Text that is not wholly a number counts as 0: " 12 " gives 12, "12a" gives 0.
int level_Int(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}
// Go and gomoku show the second player in column 4.
bool second_First(const TTenroRoomInfo &r)
{
    return r.chess_type == 0 || r.chess_type == 4;
}
} // namespace hallrooms_detail
using namespace hallrooms_detail;

// The lower class stands higher in the list. The type decides first, so the user's own game gets
// class 6 only when its type has no class of its own.
int TFrameHall::room_PriClass(const TTenroRoomInfo &r, const QString &ownnick)
{
    switch (r.room_type) {
    case 21: return 0;
    case 22: return 1;
    case 24: return 2;
    case 2:
    case 5: return 3;
    case 23: return 4;
    case 1: return 5;
    default: break;
    }
    // Without the check for an empty nickname, rooms with an unfilled player name would count as
    // the user's own.
    if (!ownnick.isEmpty() && (r.rm_fuser_nknm == ownnick || r.rm_suser_nknm == ownnick))
        return 6;
    return 7;
}

// Compares by class, then by status within classes 3 and 4, then by the chosen column, and last by
// room number. The class and status steps ignore the sort direction, so a click on a header
// reorders rooms only inside their groups.
bool TFrameHall::room_Less(const TTenroRoomInfo &a, const TTenroRoomInfo &b, const TRoomKeyCtx &ctx)
{
    const int ca = room_PriClass(a, ctx.ownnick), cb = room_PriClass(b, ctx.ownnick);
    if (ca != cb)
        return ca < cb;
    // Broadcast rooms in progress (status 2) lead their class.
    if (ca == 3 || ca == 4) {
        const int sa = a.room_status == 2 ? 0 : 1, sb = b.room_status == 2 ? 0 : 1;
        if (sa != sb)
            return sa < sb;
    }
    // Columns without a case, such as the nicknames in 4 and 6, leave c at 0 and so sort by room
    // number.
    int c = 0;
    auto num = [&](qint64 x, qint64 y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (ctx.col) {
    case 0: c = num(a.room_num, b.room_num); break;
    case 1: c = num(a.room_type, b.room_type); break;
    case 2: c = num(a.chess_type, b.chess_type); break;
    case 3: c = num(a.room_users, b.room_users); break;
    case 5:
        // Picks the player whom set_RoomListItemText shows in this column, so the order matches
        // the visible levels: the second player for chess types 0 and 4, the first for the others.
        c = num(level_Int(second_First(a) ? a.rm_suser_level : a.rm_fuser_level),
                level_Int(second_First(b) ? b.rm_suser_level : b.rm_fuser_level));
        break;
    case 7:
        c = num(level_Int(second_First(a) ? a.rm_fuser_level : a.rm_suser_level),
                level_Int(second_First(b) ? b.rm_fuser_level : b.rm_suser_level));
        break;
    case 8: c = a.room_status_showstr.compare(b.room_status_showstr, Qt::CaseInsensitive); break;
    case 9: c = a.room_msg.compare(b.room_msg, Qt::CaseInsensitive); break;
    default: break;
    }
    // Only the column comparison is reversed. Two rooms of equal level keep ascending numbers in
    // both directions, say 12 before 30.
    if (c != 0)
        return ctx.asc ? c < 0 : c > 0;
    return a.room_num < b.room_num;
}

// Any view other than the relayed list gets the main map, so both the row and its map entry must
// be handled with the same view.
QHash<int, QTreeWidgetItem *> &TFrameHall::rmMap(QTreeWidget *v)
{
    return v == ListView_VRRm_ALL ? LstItem_RmVRGm_Map : LstItem_RmAll_Map;
}

const QHash<int, QTreeWidgetItem *> &TFrameHall::rmMap(QTreeWidget *v) const
{
    return v == ListView_VRRm_ALL ? LstItem_RmVRGm_Map : LstItem_RmAll_Map;
}

// Gives null for a room without a row; set_RoomListItemText accepts that and does nothing.
QTreeWidgetItem *TFrameHall::room_Row(QTreeWidget *v, int rmid) const
{
    return rmMap(v).value(rmid, nullptr);
}

// Reads the numbers from the rows themselves, so the result is the order on screen, not that of
// the records.
QList<int> TFrameHall::room_RowOrder(bool vr) const
{
    QTreeWidget *v = vr ? ListView_VRRm_ALL : ListView_RmInfo_All;
    QList<int> out;
    for (int i = 0, n = v->topLevelItemCount(); i < n; ++i)
        out << v->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return out;
}

// The type column widens to its longest name (up to five characters) rather than cut it.
static void widen_TypeColumn(QTreeWidgetItem *it)
{
    QTreeWidget *tv = it->treeWidget();
    if (!tv)
        return;
    // The column only ever grows, so a short name never narrows it for the longer ones already
    // shown.
    const int need = tv->fontMetrics().horizontalAdvance(it->text(1)) + 12
                     + 2 * tv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    if (tv->columnWidth(1) < need)
        tv->setColumnWidth(1, need);
}

// Fills the row from the record, but also writes to the record: the status of a contest room being
// deleted and the message of types 21 and 22 are changed there, so later sorts compare the text
// that is shown.
void TFrameHall::set_RoomListItemText(QTreeWidgetItem *it, TTenroRoomInfo *r)
{
    if (!it || !r)
        return;
    // A contest game whose room is being deleted shows that status whatever the server said.
    if (r->room_type == 11 && r->is_delpreang && r->room_status != 4) {
        r->room_status = 4;
        r->room_status_showstr = r->get_RMShowString_Status();
    }
    const bool sf = second_First(*r);
    QString special;
    if (r->room_type == 11)
        special = r->is_delpreang ? tenroText(QStringLiteral("QXCNT_OPE_GMRMDELPREANG"))
                                  : m_Host->cnt_GmRoomText(r->room_qxcnt_gmid);
    if (r->room_type == 21 || r->room_type == 22) {
        bool ok = false;
        // A message that is a bare number is a stage: "3" is put into the stage caption in place
        // of %1%. The result replaces the message in the record, and once it is no longer a bare
        // number later calls leave it as it is.
        const int stage = r->room_msg.toInt(&ok);
        if (ok)
            r->room_msg =
                tenroText(QStringLiteral("LTRD_STGCP")).replace(QStringLiteral("%1%"), QString::number(stage));
    }
    // A contest text shorter than two characters counts as missing, and the room's own message is
    // shown instead.
    const QString msg = special.size() >= 2 ? special : r->room_msg;
    // Plain items: every text is shown as text, never as markup.
    it->setText(0, QString::number(r->room_num));
    it->setText(1, r->get_RMShowString_Type());
    widen_TypeColumn(it);
    it->setText(3, QString::number(r->room_users));
    it->setText(4, sf ? r->rm_suser_nknm : r->rm_fuser_nknm);
    it->setText(5, sf ? r->rm_suser_levelshow : r->rm_fuser_levelshow);
    it->setText(6, sf ? r->rm_fuser_nknm : r->rm_suser_nknm);
    it->setText(7, sf ? r->rm_fuser_levelshow : r->rm_suser_levelshow);
    it->setText(8, r->room_status_showstr);
    it->setText(9, msg);
    // The lottery rooms' orange and the classrooms' green are dark enough to read on the rows (a
    // light orange read at 2 : 1, a mid green just under 4.5 : 1).
    QColor c;
    switch (r->room_type) {
    case 21:
    case 22: c = QColor(160, 88, 0); break;
    case 1: c = QColor(0, 110, 0); break;
    case 5: c = QColor(128, 0, 128); break;
    case 3:
    case 4: c = QColor(0, 0, 255); break;
    case 11: c = QColor(128, 0, 0); break;
    default: break;
    }
    // A room whose type changed to one without a colour loses the old type's colour.
    it->setForeground(1, c.isValid() ? QBrush(c) : QBrush());
    // Levels in the colour of their rank, the status in its own; a level that is no number is 0.
    const auto levelColor = [r](const QString &level) {
        bool ok = false;
        const int lv = level.trimmed().toInt(&ok);
        const TKZColor lc = TTenroUserInfo::getUsLevelColor_ByChess(ok ? lv : 0, r->chess_type);
        return lc == CLR_DEFAULT ? QColor(Qt::black) : QColor::fromRgb(QRgb(lc));
    };
    // The colour comes from the raw level, not from the display string in the column, which need
    // not be a number.
    it->setForeground(5, levelColor(sf ? r->rm_suser_level : r->rm_fuser_level));
    it->setForeground(7, levelColor(sf ? r->rm_fuser_level : r->rm_suser_level));
    const TKZColor st = r->get_RmShowColor_Status();
    // The plain grey and red of the statuses read at under 4.5 : 1 on the white rows; a shade
    // darker each keeps them apart and readable.
    it->setForeground(8, st == CLR_DEFAULT ? QColor(Qt::black)
                         : st == CLR_GREY  ? QColor(0x5F, 0x5F, 0x5F)
                         : st == CLR_RED   ? QColor(0xD0, 0x00, 0x00)
                                           : QColor::fromRgb(QRgb(st)));
    if (IHallHost *h = host()) {
        it->setIcon(0, h->list_Icon(r->get_RmShowIcon()));
        it->setIcon(2, h->list_Icon(r->get_RmShowIcon_ChessType()));
        it->setIcon(4, h->list_Icon(r->get_UsLvOrgIcon(!sf)));
        it->setIcon(6, h->list_Icon(r->get_UsLvOrgIcon(sf)));
        it->setIcon(8, h->list_Icon(r->get_RmShowIcon_Status()));
    }
}

// A room that already has a row in this view is left alone, which keeps one row and one map entry
// per number.
void TFrameHall::add_RoomListItem(QTreeWidget *v, TTenroRoomInfo *r, bool attop)
{
    if (!r || room_Row(v, r->room_num))
        return;
    // Every column but the last (the room's message) shows its text centred.
    QTreeWidgetItem *it = new_Row(0, 8);
    // The number kept here is the row's only link to its record; sorting, double click and
    // room_RowOrder all read it back.
    it->setData(0, Qt::UserRole, r->room_num);
    rmMap(v).insert(r->room_num, it);
    set_RoomListItemText(it, r);
    // Types 21 and 22 go to the very top and ordinary rooms to the end. Types in is_NeedFd go to
    // index 2 of the main list when it has more than two rows, otherwise to index 0.
    if (r->room_type == 21 || r->room_type == 22 || attop)
        v->insertTopLevelItem(0, it);
    else if (!is_NeedFd(r->room_type))
        v->addTopLevelItem(it);
    else
        v->insertTopLevelItem(v == ListView_RmInfo_All && v->topLevelItemCount() > 2 ? 2 : 0, it);
    // Repeated because the call inside set_RoomListItemText came before the item was in a tree,
    // where widen_TypeColumn returns at once.
    widen_TypeColumn(it);
}

void TFrameHall::del_RoomListItem(QTreeWidget *v, int rmid)
{
    // Taking the entry out of the map and deleting the item go together, so no dangling pointer
    // stays behind. An unknown number yields null, whose deletion does nothing, and a deleted item
    // leaves its tree by itself.
    delete rmMap(v).take(rmid);
}

// Works on a copy whose level strings are computed first, since both the update and the new row
// show them. Type 9 belongs to the relayed list, everything else to the main one.
void TFrameHall::room_AddOne(const TTenroRoomInfo &in, bool needst)
{
    TTenroRoomInfo rec(&in);
    rec.toSet_RoomUsLevShowStr();
    const bool vr = rec.room_type == 9;
    TTenroRoomListManager &mng = vr ? ListMng_Room_VR : ListMng_Room_All;
    QTreeWidget *v = vr ? ListView_VRRm_ALL : ListView_RmInfo_All;
    // A room changing between the relayed and the ordinary kind leaves its old list.
    TTenroRoomListManager &other = vr ? ListMng_Room_All : ListMng_Room_VR;
    if (other.get_room(rec.room_num)) {
        del_RoomListItem(vr ? ListView_RmInfo_All : ListView_VRRm_ALL, rec.room_num);
        other.delete_room(rec.room_num);
    }
    // A known room is updated in place: its row keeps its position and no sort follows, even if
    // its class or level has changed.
    if (TTenroRoomInfo *old = mng.get_room(rec.room_num)) {
        old->update_RoomInfo(&rec);
        set_RoomListItemText(room_Row(v, rec.room_num), old);
        return;
    }
    TTenroRoomInfo *r = mng.add_room(&rec);
    add_RoomListItem(v, r, false);
    // The insert position is only approximate for these types, so a single arrival is followed by
    // a real sort. The bulk load passes needst as false and sorts once at the end.
    if (!vr && needst && r && r->room_type != 21 && r->room_type != 22 && is_NeedFd(r->room_type)
        && v->topLevelItemCount() > 3)
        sort_RoomList();
}

void TFrameHall::roomAll_Add(const TTenroRoomInfo &roominfo, bool needst)
{
    if (roominfo.room_num < 0)
        return;
    room_AddOne(roominfo, needst);
    Q_EMIT sig_Note(QStringLiteral("room %1 in").arg(roominfo.room_num));
}

void TFrameHall::roomAll_Add(const TTenroRoomListManager &roomlist)
{
    if (roomlist.get_size() == 0)
        return;
    ListView_RmInfo_All->setUpdatesEnabled(false);
    for (const TTenroRoomInfo *r : roomlist.get_roomlist())
        if (r && r->room_num >= 0)
            room_AddOne(*r, false);
    // A bulk load drops the user's chosen column and returns to column 5 descending, so within a
    // class the highest level there comes first.
    Comp_Sort = 5;
    Sort_FQ = false;
    if (ListView_RmInfo_All->topLevelItemCount() > 3)
        sort_RoomList();
    ListView_RmInfo_All->setUpdatesEnabled(true);
}

// The type is read from the stored record, so the caller needs only the number; a number found in
// neither list is ignored.
void TFrameHall::roomAll_Delete(int roomnum)
{
    const TTenroRoomInfo *r = get_RoomInfo_InAll(roomnum);
    if (!r)
        return;
    if (r->room_type == 9) {
        // An open relayed room is announced and closed while its record and row still exist; they
        // are removed afterwards. Other types are only taken out of the list.
        if (m_Host->is_RoomOpen(roomnum)) {
            m_Host->show_Msg(tenroText(QStringLiteral("ROOM_NTBCLS")), 0);
            m_Host->dotrs_CloseCurRoom(roomnum, false);
        }
        del_RoomListItem(ListView_VRRm_ALL, roomnum);
        ListMng_Room_VR.delete_room(roomnum);
    } else {
        del_RoomListItem(ListView_RmInfo_All, roomnum);
        ListMng_Room_All.delete_room(roomnum);
    }
    Q_EMIT sig_Note(QStringLiteral("room %1 out").arg(roomnum));
}

void TFrameHall::roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst)
{
    // The updates do not say which list a room is in, so both managers get the whole batch and
    // each returns the records whose rows need redrawing.
    for (TTenroRoomListManager *m : {&ListMng_Room_All, &ListMng_Room_VR}) {
        QTreeWidget *v = m == &ListMng_Room_All ? ListView_RmInfo_All : ListView_VRRm_ALL;
        for (TTenroRoomInfo *r : m->upd_RmProp(rmproplst)) {
            if (!r)
                continue;
            // Level strings are derived from the record, so they are rebuilt before the row shows
            // them.
            r->toSet_RoomUsLevShowStr();
            set_RoomListItemText(room_Row(v, r->room_num), r);
            // An open web-broadcast room shows its message in its title, changed here as well.
            if (r->room_type == 24)
                if (TKZGnrlTrsBean *b = gnrlTrsBean())
                    b->doRec_NBcRmMsgUpd(r->room_num, r->room_msg);
        }
    }
}

// Only refreshes a room already held in the list its incoming type points to; unlike roomAll_Add
// it neither adds a room nor moves it between lists.
void TFrameHall::update_RoomView(const TTenroRoomInfo &roominfo)
{
    const bool vr = roominfo.room_type == 9;
    TTenroRoomInfo *r = (vr ? ListMng_Room_VR : ListMng_Room_All).get_room(roominfo.room_num);
    if (!r)
        return;
    TTenroRoomInfo rec(&roominfo);
    rec.toSet_RoomUsLevShowStr();
    r->update_RoomInfo(&rec);
    set_RoomListItemText(room_Row(vr ? ListView_VRRm_ALL : ListView_RmInfo_All, r->room_num), r);
}

// Contest rooms take their message from the host, so their rows are filled again to pick up its
// current text; the order stays as it is.
void TFrameHall::reLoadRmInfo_AllCntRm()
{
    for (TTenroRoomInfo *r : ListMng_Room_All.get_roomlist())
        if (r && r->room_type == 11)
            set_RoomListItemText(room_Row(ListView_RmInfo_All, r->room_num), r);
}

const TTenroRoomInfo *TFrameHall::get_RoomInfo_InAll(int rmid) const
{
    if (const TTenroRoomInfo *r = ListMng_Room_All.get_room(rmid))
        return r;
    return ListMng_Room_VR.get_room(rmid);
}

// Only the main list is sorted. The items are taken out, ordered and put back as the same objects,
// so the pointers in LstItem_RmAll_Map stay valid.
void TFrameHall::sort_RoomList()
{
    QTreeWidget *v = ListView_RmInfo_All;
    const TTenroUserInfo *me = ownUser();
    // Without an own record the nickname is empty and no room gets class 6.
    const TRoomKeyCtx ctx{Comp_Sort, Sort_FQ, me ? me->user_nickname : QString()};
    // Each row's room is looked up once, not at every comparison.
    // The rows are taken in one go (one model change, not one per row), last row first.
    const QList<QTreeWidgetItem *> taken = v->invisibleRootItem()->takeChildren();
    std::vector<std::pair<const TTenroRoomInfo *, QTreeWidgetItem *>> rows;
    rows.reserve(size_t(taken.size()));
    for (auto i = taken.crbegin(); i != taken.crend(); ++i)
        rows.emplace_back(ListMng_Room_All.get_room((*i)->data(0, Qt::UserRole).toInt()), *i);
    // Rows without a record keep to the end.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &x, const auto &y) {
        // A row with a record precedes one without, and two without compare as equal, which keeps
        // the ordering consistent as std::stable_sort requires.
        const TTenroRoomInfo *a = x.first, *b = y.first;
        if (!a || !b)
            return a && !b;
        return room_Less(*a, *b, ctx);
    });
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto &r : rows)
        items << r.second;
    v->addTopLevelItems(items);
}

void TFrameHall::ListView_RmInfo_AllColumnClick(int col)
{
    const int n = ListView_RmInfo_All->topLevelItemCount();
    if (n < 2)
        return;
    // One direction flag serves all columns and flips on every click, also on a change of column.
    // After a bulk load (column 5, descending) a click on column 0 gives ascending numbers, and
    // the next click on any column gives descending order.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = col;
    if (n > 2)
        sort_RoomList();
}

void TFrameHall::ListView_RmInfo_AllDblClick(QTreeWidget *view)
{
    QTreeWidgetItem *it = view ? view->currentItem() : nullptr;
    if (!it)
        return;
    const int rmid = it->data(0, Qt::UserRole).toInt();
    // The row may outlast its record, so entry is requested only for a room still known in one of
    // the lists.
    if (get_RoomInfo_InAll(rmid))
        m_Host->dotrs_AppComInRoom(rmid);
}

// Picks contest rooms (type 11) with status 2 or 3 where the user is one of the two players and
// whose window is not open. The early return on an empty nickname keeps rooms with a blank player
// name from matching.
QList<int> TFrameHall::get_SelfNotInCntPlyingRmList() const
{
    QList<int> out;
    const TTenroUserInfo *me = ownUser();
    if (!me || me->user_nickname.isEmpty())
        return out;
    for (const auto &[num, r] : ListMng_Room_All.Room_ListMap) {
        if (r->room_type != 11 || (r->room_status != 2 && r->room_status != 3))
            continue;
        if (r->rm_fuser_nknm != me->user_nickname && r->rm_suser_nknm != me->user_nickname)
            continue;
        if (!m_Host->is_RoomOpen(num))
            out << num;
    }
    return out;
}

void TFrameHall::doCntRm_CheckIn()
{
    // The numbers are collected before the first request, so whatever entering a room does to the
    // room map cannot disturb the search.
    for (int rmid : get_SelfNotInCntPlyingRmList())
        m_Host->dotrs_AppComInRoom(rmid);
    reLoadRmInfo_AllCntRm();
}

void TFrameHall::reSize_RmInfoColumn()
{
    for (QTreeWidget *v : {ListView_RmInfo_All, ListView_VRRm_ALL}) {
        if (!v)
            continue;
        const int last = v->columnCount() - 1;
        int others = 0;
        for (int i = 0; i < last; ++i)
            others += v->columnWidth(i);
        // The last column takes the width the others leave, but no less than its header needs.
        // With a viewport of 900 and a header hint of 60, others totalling 700 leave 200, while
        // others totalling 880 would leave 20 and so give 60.
        const int w = qMax(v->header()->sectionSizeHint(last), v->viewport()->width() - others);
        if (v->columnWidth(last) != w)
            v->setColumnWidth(last, w);
    }
}
