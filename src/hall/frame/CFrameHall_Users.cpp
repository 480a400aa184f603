// Hall user lists: the own row on top, professionals after it, friends and blocked users that
// follow the all-users list, the sort by key tuple and the user menu.
#include "CFrameHall.h"
#include "CTenroUtils.h"

#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>
#include <utility>
#include <vector>

namespace hallusers_detail {
// Managers first, then professionals, then everybody else.
int user_PriClass(const TTenroUserInfo &u)
{
    // The manager test runs first, so a manager who is also a professional gets 0, not 1. Lower
    // numbers sort higher.
    if (u.ustype_CanMnyQXCntRm())
        return 0;
    return u.user_IsProfessioner() ? 1 : 2;
}
} // namespace hallusers_detail
using namespace hallusers_detail;

// Ordering used by sort_UserAll: the class from user_PriClass, then the key of the chosen column,
// then the user id. Only the column key obeys ctx.asc, so turning the direction round leaves
// managers and professionals above the rest. Two records compare equal only when they share an id.
bool TFrameHall::user_Less(const TTenroUserInfo &a, const TTenroUserInfo &b, const TUserKeyCtx &ctx)
{
    const int ca = user_PriClass(a), cb = user_PriClass(b);
    if (ca != cb)
        return ca < cb;
    // Both keys start at 0, so a column without a case below leaves them equal and the rows end up
    // in id order, whatever the direction.
    qint64 ka = 0, kb = 0;
    switch (ctx.col) {
    case 1: {
        // With an own organisation of 400 or above, its members come before the others in both
        // directions, because this returns before ctx.asc is looked at. With ownorg 450, a user of
        // 450 gets 0 and one of 512 gets 1, so the first wins even when sorting downwards.
        if (ctx.ownorg >= 400) {
            const int ma = a.user_orgid == ctx.ownorg ? 0 : 1, mb = b.user_orgid == ctx.ownorg ? 0 : 1;
            if (ma != mb)
                return ma < mb;
        }
        // One key mixes two number ranges: an organisation id from 400 up is used as it is,
        // otherwise the country id stands in. A user with org 450 sorts by 450, one with org 0 and
        // country 86 by 86.
        ka = a.user_orgid >= 400 ? a.user_orgid : a.user_countryid;
        kb = b.user_orgid >= 400 ? b.user_orgid : b.user_countryid;
        break;
    }
    case 2:
    case 3:
    case 4: {
        // One call fills three values for the game kind in ctx.chstype; the column then picks one
        // of them: 2 the first, 3 the second, 4 the third.
        int la, wa, fa, lb, wb, fb;
        a.dget_UsLevWinLos_Itval(ctx.chstype, la, wa, fa);
        b.dget_UsLevWinLos_Itval(ctx.chstype, lb, wb, fb);
        ka = ctx.col == 2 ? la : (ctx.col == 3 ? wa : fa);
        kb = ctx.col == 2 ? lb : (ctx.col == 3 ? wb : fb);
        break;
    }
    case 5:
        ka = a.user_act;
        kb = b.user_act;
        break;
    default: break;
    }
    if (ka != kb)
        return ctx.asc ? ka < kb : ka > kb;
    // The id decides ties in ascending order for both directions, which gives equal users a fixed
    // place instead of one that depends on where they stood before.
    return a.user_id < b.user_id;
}

// Each view has its own map from user id to row. A view that is neither the friend nor the blocked
// list gets the all-users map, so only these three trees may be passed in.
QHash<QString, QTreeWidgetItem *> &TFrameHall::usMap(QTreeWidget *v)
{
    if (v == ListView_Us_FdList)
        return LstItem_UserFD_Map;
    return v == ListView_Us_PsList ? LstItem_UserPS_Map : LstItem_UserAll_Map;
}

const QHash<QString, QTreeWidgetItem *> &TFrameHall::usMap(QTreeWidget *v) const
{
    if (v == ListView_Us_FdList)
        return LstItem_UserFD_Map;
    return v == ListView_Us_PsList ? LstItem_UserPS_Map : LstItem_UserAll_Map;
}

QTreeWidgetItem *TFrameHall::user_Row(QTreeWidget *v, const QString &usid) const
{
    // value() with a default does not add an entry for an unknown id; the caller gets nullptr and
    // has to cope with it.
    return usMap(v).value(usid, nullptr);
}

// A record is the own one when the id or the nickname matches. Each comparison needs a filled own
// value; otherwise a record with an empty nickname would match an own user whose nickname is not
// known yet.
bool TFrameHall::is_OwnUser(const TTenroUserInfo &u) const
{
    const TTenroUserInfo *me = ownUser();
    if (!me)
        return false;
    return (!me->user_id.isEmpty() && u.user_id == me->user_id)
           || (!me->user_nickname.isEmpty() && u.user_nickname == me->user_nickname);
}

const TTenroUserInfo *TFrameHall::get_UserInfo_InAll(const QString &usid) const
{
    // user_AddOne keeps the own user out of ListMng_User_All, so he has to be answered from his
    // own record here. Without this his row would find no record in reDraw_ListPictures.
    const TTenroUserInfo *me = ownUser();
    if (me && !usid.isEmpty() && usid == me->user_id)
        return me;
    return ListMng_User_All.get_user(usid);
}

const TTenroUserInfo *TFrameHall::get_UserInfo_InFD(const QString &usid) const
{
    return ListMng_User_FD.get_user(usid);
}

bool TFrameHall::user_IsInPS(const QString &userid) const
{
    return ListMng_User_PS.get_user(userid) != nullptr;
}

// Reads the ids back from the rows from top to bottom, so the result is the order on screen and
// not that of the user managers. Type 3 means friends, 2 blocked users, and other values the
// all-users list.
QStringList TFrameHall::user_RowOrder(int usertype) const
{
    QTreeWidget *v = usertype == 3 ? ListView_Us_FdList : (usertype == 2 ? ListView_Us_PsList : ListView_UsInfo_All);
    QStringList out;
    for (int i = 0, n = v->topLevelItemCount(); i < n; ++i)
        out << v->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return out;
}

bool TFrameHall::user_RowIsGrey(int usertype, const QString &usid) const
{
    QTreeWidget *v = usertype == 3 ? ListView_Us_FdList : (usertype == 2 ? ListView_Us_PsList : ListView_UsInfo_All);
    QTreeWidgetItem *it = user_Row(v, usid);
    // Compares with the colour set_UserListItemText gives to absent users. An id without a row
    // counts as not grey.
    return it && it->foreground(1).color() == TTenroDrawUtil::get_GoneUserColor();
}

QString TFrameHall::user_CountTitle() const
{
    return ListView_UsInfo_All->headerItem()->text(1);
}

void TFrameHall::updLstVw_UserCount()
{
    // The number counts rows, not manager records, so it includes the own row: the own user and
    // four others show as 5.
    ListView_UsInfo_All->headerItem()->setText(
        1, tenroText(QStringLiteral("USER_HALLTIT"))
               + TTenroUtils::get_ParenStr(QString::number(ListView_UsInfo_All->topLevelItemCount())));
}

// Writes texts, icon and colours of one row from its record; adding, updating and redrawing come
// through here. A null row or record is ignored, which lets callers pass the result of a lookup
// unchecked. The all-users view has five filled columns, the friend and blocked views just name
// and activity.
void TFrameHall::set_UserListItemText(QTreeWidget *v, QTreeWidgetItem *it, const TTenroUserInfo *u)
{
    if (!it || !u)
        return;
    const int gm = gmType();
    // Plain items: nicknames are shown as text, never as markup.
    it->setText(1, u->user_nickname);
    if (v == ListView_UsInfo_All) {
        if (IHallHost *h = host())
            it->setIcon(1, h->list_Icon(u->usicon_GetListVWIconIdx()));
        QString w, l;
        u->dget_WinLossStr_InLstVw(gm, w, l);
        it->setText(2, u->get_UsLevelStr_InLstVw(gm));
        it->setText(3, w);
        it->setText(4, l);
        it->setText(5, u->get_UsShowString_Act());
        const TKZColor lc = u->get_UsLevelColor_InLstVw(gm);
        // CLR_DEFAULT is a marker and not a real colour, so it is turned into black before the
        // conversion to QRgb.
        const QColor lq = lc == CLR_DEFAULT ? QColor(Qt::black) : QColor::fromRgb(QRgb(lc));
        it->setForeground(1, u->user_IsProfessioner() ? QColor(136, 64, 4) : lq);
        it->setForeground(5, u->user_act == 3 ? QColor(0, 0, 255) : QColor(Qt::black));
    } else {
        it->setText(2, u->get_UsShowString_Act());
        // Present means two things at once: the all-users list (or the own record) knows the id,
        // and the activity in this list's record is not 4, the value user_AddOne and user_Delete
        // store for an absent user.
        const TTenroUserInfo *on = get_UserInfo_InAll(u->user_id);
        const bool present = on && u->user_act != 4;
        // An online friend or blocked user shows the picture of his all-users row; none offline.
        IHallHost *h = host();
        it->setIcon(1, present && h ? h->list_Icon(on->usicon_GetListVWIconIdx()) : QIcon());
        const QColor c = present ? QColor(Qt::black) : TTenroDrawUtil::get_GoneUserColor();
        for (int col = 0; col < 3; ++col)
            it->setForeground(col, c);
    }
}

// Creates the row for a user and registers it in the view's map. An id that already has a row is
// left alone, so the map and the view hold one row per id. Professionals go to the second place
// whatever attop says: with rows me, A a professional P gives me, P, A, and a later one Q gives
// me, Q, P, A.
void TFrameHall::add_UserListItem(QTreeWidget *v, const TTenroUserInfo *u, bool attop)
{
    if (!u || user_Row(v, u->user_id))
        return;
    // Every column after the narrow first one shows its text centred.
    QTreeWidgetItem *it = new_Row(1, v->columnCount() - 1);
    // The id on the row is the link back to the record. The sorts, user_RowOrder and
    // reDraw_ListPictures read it from here.
    it->setData(0, Qt::UserRole, u->user_id);
    usMap(v).insert(u->user_id, it);
    set_UserListItemText(v, it, u);
    // While user_Add replaces a whole list, the view is empty and its rows wait in m_StagedRows.
    // The placing rules must match those for the live view below, or a loaded list would be
    // ordered differently from users added one by one.
    if (v == m_StagedView) {
        QList<QTreeWidgetItem *> &rows = m_StagedRows;
        // With no row or one row the index equals the size, which means append; from two rows on
        // it is 1, right below the top row.
        if (u->user_IsProfessioner())
            rows.insert(rows.size() >= 2 ? 1 : rows.size(), it);
        else if (attop)
            rows.prepend(it);
        else
            rows.append(it);
    } else if (u->user_IsProfessioner()) {
        if (v->topLevelItemCount() >= 2)
            v->insertTopLevelItem(1, it);
        else
            v->addTopLevelItem(it);
    } else if (attop) {
        v->insertTopLevelItem(0, it);
    } else {
        v->addTopLevelItem(it);
    }
}

void TFrameHall::del_UserListItem(QTreeWidget *v, const QString &usid)
{
    // take() drops the map entry first, so no pointer to the deleted row stays behind. Deleting a
    // tree item also removes it from its view, and an unknown id yields nullptr, for which delete
    // does nothing.
    delete usMap(v).take(usid);
    if (v == ListView_UsInfo_All)
        updLstVw_UserCount();
}

// Adds or updates one user for both forms of user_Add. For type 1 there are two paths: the own
// user updates his own record, everybody else goes into ListMng_User_All and from there into the
// friend and blocked copies. Types 2 and 3 fill their own list and take the activity from the
// all-users list. A record without an id is dropped, since the id is the key for records and rows.
void TFrameHall::user_AddOne(int usertype, const TTenroUserInfo &nu, bool isupnum)
{
    if (nu.user_id.isEmpty())
        return;
    if (usertype == 1 && is_OwnUser(nu)) {
        TTenroUserInfo *me = tenroCtx().USER_INFO;
        // Recognised by nickname, a record of another id must not change who we are.
        const QString ownid = me->user_id;
        me->update_User(&nu);
        // An id that was already known is put back after the update; an empty one keeps whatever
        // the update left there.
        if (!ownid.isEmpty())
            me->user_id = ownid;
        // When a list is being replaced the own row stays in the map, so this lookup finds it and
        // it is repainted rather than added twice.
        if (QTreeWidgetItem *it = user_Row(ListView_UsInfo_All, me->user_id))
            set_UserListItemText(ListView_UsInfo_All, it, me);
        else
            add_UserListItem(ListView_UsInfo_All, me, true); // on top; a professional like any other
        // Rights are read after the update, so a record that brings new rights changes the buttons
        // at once.
        if (me->ustype_CanMnyQXCntRm()) {
            SBtn_SelfMny->set_Caption(tenroText(QStringLiteral("MNGS_MNGFNCCAP")));
            SBtn_GmRdy_All->set_S_Enabled(false);
            SBtn_AppPSCt->set_S_Enabled(false);
        }
        if (me->ustype_IsCanSeVrRm())
            SBtn_HallRm_VR->show();
        // Leaving here keeps the own user out of ListMng_User_All. get_UserInfo_InAll and
        // sort_UserAll count on that and treat him separately.
        return;
    }
    if (usertype == 1) {
        const TTenroUserInfo *rec = nullptr;
        // A known user is updated in place and his row repainted where it stands. It does not
        // move, even if a sort value changed, until the next sort.
        if (TTenroUserInfo *old = ListMng_User_All.get_user(nu.user_id)) {
            old->update_User(&nu);
            set_UserListItemText(ListView_UsInfo_All, user_Row(ListView_UsInfo_All, nu.user_id), old);
            rec = old;
        } else {
            rec = ListMng_User_All.add_user(&nu);
            add_UserListItem(ListView_UsInfo_All, rec, false);
            // The list form of user_Add passes false and refreshes the count once after its last
            // user.
            if (isupnum)
                updLstVw_UserCount();
        }
        // The friend and blocked lists hold records of their own, so each one that knows this id
        // is brought up to date from the all-users record and its row repainted.
        for (TTenroUserListManager *m : {&ListMng_User_FD, &ListMng_User_PS}) {
            QTreeWidget *v = m == &ListMng_User_FD ? ListView_Us_FdList : ListView_Us_PsList;
            if (TTenroUserInfo *f = m->get_user(nu.user_id)) {
                f->update_User(rec);
                set_UserListItemText(v, user_Row(v, nu.user_id), f);
            }
        }
        return;
    }
    TTenroUserListManager &m = usertype == 3 ? ListMng_User_FD : ListMng_User_PS;
    QTreeWidget *v = usertype == 3 ? ListView_Us_FdList : ListView_Us_PsList;
    const TTenroUserInfo *on = get_UserInfo_InAll(nu.user_id);
    if (TTenroUserInfo *old = m.get_user(nu.user_id)) {
        old->update_User(&nu);
        // The activity in nu is not used: it comes from the all-users list, or is 4 when the user
        // is not there. This has to happen before the repaint, which reads user_act to choose
        // between black and grey.
        old->user_act = on ? on->user_act : 4;
        set_UserListItemText(v, user_Row(v, nu.user_id), old);
        return;
    }
    // nu is const, so the activity is corrected in a copy before the record goes to the manager.
    TTenroUserInfo copy(&nu);
    copy.user_act = on ? on->user_act : 4;
    add_UserListItem(v, m.add_user(&copy), false);
}

// Repaints the own row from the own record without moving it; before that row exists nothing
// happens.
void TFrameHall::user_upd_Self()
{
    const TTenroUserInfo *me = ownUser();
    if (!me)
        return;
    if (QTreeWidgetItem *it = user_Row(ListView_UsInfo_All, me->user_id))
        set_UserListItemText(ListView_UsInfo_All, it, me);
}

// Writes the existing room and user rows again so that their icons are asked for anew. No row is
// created or moved.
void TFrameHall::reDraw_ListPictures()
{
    for (TTenroRoomListManager *m : {&ListMng_Room_All, &ListMng_Room_VR}) {
        QTreeWidget *v = m == &ListMng_Room_All ? ListView_RmInfo_All : ListView_VRRm_ALL;
        for (TTenroRoomInfo *r : m->get_roomlist())
            if (r)
                set_RoomListItemText(room_Row(v, r->room_num), r);
    }
    for (QTreeWidget *v : {ListView_UsInfo_All, ListView_Us_FdList, ListView_Us_PsList})
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = v->topLevelItem(i);
            const QString id = it->data(0, Qt::UserRole).toString();
            // Each view has its own record source. The all-users view must go through
            // get_UserInfo_InAll, since ListMng_User_All does not hold the own user.
            const TTenroUserInfo *u = v == ListView_UsInfo_All  ? get_UserInfo_InAll(id)
                                      : v == ListView_Us_FdList ? get_UserInfo_InFD(id)
                                                                : ListMng_User_PS.get_user(id);
            set_UserListItemText(v, it, u);
        }
}

void TFrameHall::user_Add(int usertype, const TTenroUserInfo &newuser, bool isupnum)
{
    if (usertype < 1 || usertype > 3)
        return;
    // The user is entered before the host and the listeners hear of him, so they can already look
    // him up.
    user_AddOne(usertype, newuser, isupnum);
    if (usertype == 1) {
        m_Host->sgrp_GpUsInCome(newuser.user_id);
        Q_EMIT sig_Note(QStringLiteral("user %1 in").arg(newuser.user_id));
    }
}

// Replaces one list as a whole: take the rows off the view, delete the old ones, note who is
// missing, clear the records, build the new rows aside and put them back together. An empty list
// is ignored and does not clear anything.
void TFrameHall::user_Add(int usertype, const TTenroUserListManager &userlist)
{
    if (usertype < 1 || usertype > 3 || userlist.get_size() == 0)
        return;
    QTreeWidget *v = usertype == 3 ? ListView_Us_FdList : (usertype == 2 ? ListView_Us_PsList : ListView_UsInfo_All);
    TTenroUserListManager &m = usertype == 3 ? ListMng_User_FD : (usertype == 2 ? ListMng_User_PS : ListMng_User_All);
    // A replaced list takes its rows with it (the own row stays).
    // The rows come off the view in one go and go back in one go, not one model change per row.
    const TTenroUserInfo *me = ownUser();
    // From here the rows belong to this local list and no longer to the view. Each has to be
    // either deleted below or handed back at the end.
    QList<QTreeWidgetItem *> rows = v->invisibleRootItem()->takeChildren();
    QSet<QTreeWidgetItem *> gone;
    // Taking the ids out of the map matters as much as deleting the rows: add_UserListItem refuses
    // an id that still has an entry, and a returning user would get no new row.
    for (const auto &[id, rec] : m.User_ListMap)
        if (!(usertype == 1 && me && id == me->user_id))
            if (QTreeWidgetItem *it = usMap(v).take(id))
                gone.insert(it);
    // Must come before qDeleteAll, otherwise rows would keep pointers to deleted items. The set
    // keeps this to a single pass over the list.
    if (!gone.isEmpty())
        rows.removeIf([&](QTreeWidgetItem *it) { return gone.contains(it); });
    qDeleteAll(gone);
    // Who the new list leaves out has left the hall: what waits on him (an invitation, a club
    // member's state) hears it as from a single leave.
    QStringList left;
    // Has to run before delete_alluser, because it walks the old records. With A, B, C before and
    // B, D now, left becomes A and C.
    if (usertype == 1)
        for (const auto &[id, rec] : m.User_ListMap)
            if (!(me && id == me->user_id) && !userlist.get_user(id))
                left << id;
    m.delete_alluser();
    // Staging starts with the surviving rows, for type 1 the own row, so new rows are placed
    // relative to it.
    m_StagedRows = std::move(rows);
    m_StagedView = v;
    for (const TTenroUserInfo *u : userlist.get_userlist())
        if (u)
            user_AddOne(usertype, *u, false);
    // Switched off before the rows return, so that later additions go to the view again.
    // exchange() empties the staged list while the view takes over its rows.
    m_StagedView = nullptr;
    v->addTopLevelItems(std::exchange(m_StagedRows, {}));
    if (usertype == 1)
        updLstVw_UserCount();
    // Told last, when records, rows and count already show the new state.
    for (const QString &id : left)
        m_Host->sgrp_GpUsOutLeave(id);
}

// Removes a user from one list. Leaving the hall (type 1) does not remove him as a friend or
// blocked user: those entries stay and turn grey. The own user cannot be removed from the
// all-users list.
void TFrameHall::user_Delete(int usertype, const QString &userid)
{
    if (usertype == 1) {
        const TTenroUserInfo *me = ownUser();
        if (me && userid == me->user_id)
            return;
        del_UserListItem(ListView_UsInfo_All, userid);
        ListMng_User_All.delete_user(userid);
        for (TTenroUserListManager *m : {&ListMng_User_FD, &ListMng_User_PS}) {
            QTreeWidget *v = m == &ListMng_User_FD ? ListView_Us_FdList : ListView_Us_PsList;
            if (TTenroUserInfo *f = m->get_user(userid)) {
                // His all-users record is already gone at this point, so the repaint finds him
                // absent and draws the row grey without an icon.
                f->user_act = 4;
                set_UserListItemText(v, user_Row(v, userid), f);
            }
        }
        m_Host->sgrp_GpUsOutLeave(userid);
        Q_EMIT sig_Note(QStringLiteral("user %1 out").arg(userid));
        return;
    }
    if (usertype == 2 || usertype == 3) {
        QTreeWidget *v = usertype == 3 ? ListView_Us_FdList : ListView_Us_PsList;
        del_UserListItem(v, userid);
        (usertype == 3 ? ListMng_User_FD : ListMng_User_PS).delete_user(userid);
    }
}

void TFrameHall::user_updprops(const QList<TTenroUserPropUpd> &usproplst)
{
    // Repaints the row of each record upd_UsProp returns. Nothing is sorted, so a changed value
    // does not move the row yet.
    for (TTenroUserInfo *u : ListMng_User_All.upd_UsProp(usproplst))
        if (u)
            set_UserListItemText(ListView_UsInfo_All, user_Row(ListView_UsInfo_All, u->user_id), u);
}

// Sorts the all-users view by the stored column and direction. The rows leave the view, are paired
// with their records, sorted and put back; the own row stays out of the sort and gets its fixed
// place at the end.
void TFrameHall::sort_UserAll()
{
    QTreeWidget *v = ListView_UsInfo_All;
    const TTenroUserInfo *me = ownUser();
    // Taken once so that the comparison works with the same settings throughout. Without an own
    // user the organisation is 0, below 400, which switches off the own-organisation step in
    // user_Less.
    const TUserKeyCtx ctx{UsComp_Sort, Sort_FQ, gmType(), me ? me->user_orgid : 0};
    QTreeWidgetItem *own = me ? user_Row(v, me->user_id) : nullptr;
    // The own row has no record in ListMng_User_All and would otherwise sink to the end among the
    // rows without a user.
    if (own)
        v->takeTopLevelItem(v->indexOfTopLevelItem(own));
    // Each row's user is looked up once, not at every comparison.
    // The rows are taken in one go (one model change, not one per row), last row first.
    const QList<QTreeWidgetItem *> taken = v->invisibleRootItem()->takeChildren();
    std::vector<std::pair<const TTenroUserInfo *, QTreeWidgetItem *>> rows;
    rows.reserve(size_t(taken.size()));
    // The starting order matters only for rows without a record, because user_Less separates users
    // with different ids.
    for (auto i = taken.crbegin(); i != taken.crend(); ++i)
        rows.emplace_back(ListMng_User_All.get_user((*i)->data(0, Qt::UserRole).toString()), *i);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &x, const auto &y) {
        const TTenroUserInfo *a = x.first, *b = y.first;
        // Rows without a record go to the end. Two of them count as equal, as neither side is
        // less; the sort needs such a consistent answer.
        if (!a || !b)
            return a && !b;
        return user_Less(*a, *b, ctx);
    });
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto &r : rows)
        items << r.second;
    v->addTopLevelItems(items);
    // The own row goes back on top, or after the first row when the own user is a professional.
    if (own)
        v->insertTopLevelItem(me->user_IsProfessioner() && v->topLevelItemCount() >= 2 ? 1 : 0, own);
}

void TFrameHall::doUsListSort_IniLog()
{
    sort_UserAll();
}

void TFrameHall::ListView_UsInfo_AllColumnClick(int col)
{
    if (ListView_UsInfo_All->topLevelItemCount() < 3)
        return;
    // Any header click turns the direction round, also when another column is chosen: after an
    // ascending sort, a click on a different column sorts that one downwards.
    Sort_FQ = !Sort_FQ;
    UsComp_Sort = col;
    sort_UserAll();
}

// Groups a friend or blocked list by presence, without regard to column or direction. Rows A
// (offline), B (online), C (offline), D (online) become B, D, A, C.
void TFrameHall::sort_FdPs(QTreeWidget *v)
{
    QList<QTreeWidgetItem *> items;
    while (v->topLevelItemCount() > 0)
        items << v->takeTopLevelItem(0);
    // Online users first; the rest keeps its order.
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem *x, QTreeWidgetItem *y) {
        const bool ox = get_UserInfo_InAll(x->data(0, Qt::UserRole).toString()) != nullptr;
        const bool oy = get_UserInfo_InAll(y->data(0, Qt::UserRole).toString()) != nullptr;
        return ox && !oy;
    });
    v->addTopLevelItems(items);
}

void TFrameHall::ListView_Us_PsListColumnClick(int list)
{
    QTreeWidget *v = list == 1 ? ListView_Us_FdList : ListView_Us_PsList;
    if (v->topLevelItemCount() < 2)
        return;
    Sort_FQ = !Sort_FQ;
    if (v->topLevelItemCount() > 2)
        sort_FdPs(v);
}

// ---- user menu -------------------------------------------------------------------------------------

TFrameHall::TUsMenuState TFrameHall::set_UserMenuState(int page)
{
    // Works out which entries of the user menu apply to USID_SHOW and what the two list entries
    // are called. Only entries that apply are switched on below; the others keep the start values
    // of TUsMenuState.
    TUsMenuState st;
    st.fdcap = tenroText(QStringLiteral("MENU_ADDFD"));
    st.pscap = tenroText(QStringLiteral("MENU_ADDPRS"));
    if (USID_SHOW.isEmpty())
        return st;
    st.enb[MI_Usinfo] = true;
    const TTenroUserInfo *me = ownUser();
    // For the own user the info entry is the only one; the rest act on somebody else.
    if (me && USID_SHOW == me->user_id)
        return st;
    const TTenroUserInfo *u = ListMng_User_All.get_user(USID_SHOW);
    const bool online = u != nullptr;
    st.enb[MI_ShUsPos] = online;
    const int gm = gmType();
    const QString ownid = me ? me->user_id : QString();
    // Opened from the blocked list's own page, the entry offers removal instead of adding.
    // Is_InPage is used up here, so open_UserMenu has to set it again for each menu.
    if (page == 2 && Is_InPage) {
        st.pscap = tenroText(QStringLiteral("MENU_DELPRS"));
        st.enb[MI_SetPris] = true;
        Is_InPage = false;
    } else if (page == 1 && Is_InPage) {
        st.fdcap = tenroText(QStringLiteral("MENU_DELFD"));
        st.enb[MI_AddFd] = true;
        Is_InPage = false;
        // Messages and money need a friend whose activity is not 4.
        if (const TTenroUserInfo *fd = get_UserInfo_InFD(USID_SHOW); fd && fd->user_act != 4)
            st.enb[MI_SdMsg] = st.enb[MI_TrsMoney] = true;
        if (online && !u->ustype_CanMnyQXCntRm())
            st.enb[MI_PlayApply] = is_CanInvated_Kind(u, gm, ownid);
    } else if (online) {
        if (u->ustype_CanMnyQXCntRm()) {
            st.enb[MI_SdMsg] = true;
        } else {
            // Adding as a friend and blocking are offered only while the user is in neither list.
            const bool free = !get_UserInfo_InFD(USID_SHOW) && !user_IsInPS(USID_SHOW);
            st.enb[MI_AddFd] = st.enb[MI_SetPris] = free;
            if (me && me->ustype_CanMnyQXCntRm()) {
                st.enb[MI_Mng] = true;
                st.enb[MI_SdMsg] = true;
            } else if (!user_IsInPS(USID_SHOW)) {
                st.enb[MI_SdMsg] = st.enb[MI_TrsMoney] = true;
                st.enb[MI_PlayApply] = is_CanInvated_Kind(u, gm, ownid);
            }
            Is_InPage = false;
        }
    }
    return st;
}

void TFrameHall::open_UserMenu(const QString &usid, bool inweb, const QPoint &pos)
{
    // These members must be set before set_UserMenuState, which reads USID_SHOW and Is_InPage.
    // They also have to outlive this call: popup() returns at once, and doMenu reads USID_SHOW and
    // Is_InWeb when an entry is chosen.
    USID_SHOW = usid;
    Is_InWeb = inweb;
    Is_InPage = !inweb;
    const TUsMenuState st = set_UserMenuState(m_UserPage);
    for (int i = 0; i < MI_Count; ++i)
        MnUs[i]->setEnabled(st.enb[i]);
    MnUs[MI_Mng]->setVisible(st.enb[MI_Mng]);
    MnUs[MI_AddFd]->setText(st.fdcap);
    MnUs[MI_SetPris]->setText(st.pscap);
    PopMenu_User->popup(pos);
}

void TFrameHall::doMenu(TUsMenuItem mi)
{
    // A copy keeps the id the same for the whole action, even if USID_SHOW changes during a call.
    const QString id = USID_SHOW;
    if (id.isEmpty())
        return;
    switch (mi) {
    case MI_PlayApply: apply_To(gmType(), id); break;
    case MI_Usinfo: m_Host->dotrs_ReqUserInfo(id, 0, true); break;
    case MI_ShUsPos: m_Host->dotrs_ReqUserInfo(id, 2, true); break;
    case MI_AddFd:
        // Whether the entry adds or removes follows the page: on page 1, opened from the list
        // itself, it asks for removal, and in other cases for adding. List number 3 is friends and
        // 2 blocked users, as in usertype. Only the request goes out; the lists here are not
        // touched.
        if (m_UserPage != 1 || Is_InWeb)
            m_Host->dotrs_ReqAddUserToSAct(3, id);
        else
            m_Host->dotrs_ReqDelUserToSAct(3, id);
        Is_InWeb = false;
        break;
    case MI_SetPris:
        if (m_UserPage != 2 || Is_InWeb)
            m_Host->dotrs_ReqAddUserToSAct(2, id);
        else
            m_Host->dotrs_ReqDelUserToSAct(2, id);
        Is_InWeb = false;
        break;
    case MI_SdMsg: m_Host->dotrs_ShowReqSdMsgDlg(id); break;
    case MI_TrsMoney: m_Host->open_SendMny(id); break;
    default: break;
    }
}
