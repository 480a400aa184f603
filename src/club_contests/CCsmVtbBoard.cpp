/*
 * Keeps an editable copy of a contest's playing order: groups with a source list of unplaced
 * registrants and rows with a red and, in two-sided formats, a blue place. load fills it from the
 * record by format, moveIn and moveOut shift users between source and rows, and check tells
 * whether the result may be sent. packages gives the lists to send, while fullOrders also keeps
 * GDB members who have already played. Users are found again by nickname through each group's
 * byNick, so nicknames have to be unique within a group.
 */
#include "CCsmVtbBoard.h"

#include "CDbListStrPkg.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"

#include <algorithm>

namespace ccsmvtbboard {

// Copies the fields, so the board holds no pointer into the record and can outlive it. A null user
// gives an empty place.
TCsmVtbUser snap(const TKZQXCsmCntUserInfo *u)
{
    TCsmVtbUser s;
    if (u) {
        s.id = u->csmctuser_id;
        s.nick = u->csmctuser_nick;
        s.img = u->get_UserImgIdx();
    }
    return s;
}

// Every user goes into byNick, even when not put in the source list, because moveOut and idOf look
// placed users up there.
void addUsers(TCsmVtbGroup &g, const TKZCsmUsList &lst, bool toSource)
{
    for (const TKZQXCsmCntUserInfo *u : lst) {
        if (!u)
            continue;
        const TCsmVtbUser s = snap(u);
        g.byNick.insert(s.nick, s);
        if (toSource)
            g.source.push_back(s);
    }
}

// Wraps each id list in a heap object owned by the returned list, the form the record's comparison
// functions take.
TKZCsmPkgList toPkgs(const std::vector<QStringList> &lists)
{
    TKZCsmPkgList out;
    for (const QStringList &l : lists) {
        auto p = std::make_unique<TDbListStrPkg>();
        p->str_list = l;
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<TCsmVtbRow> emptyRows(size_t n)
{
    return std::vector<TCsmVtbRow>(n);
}

QString groupCaption(const TKZQXCsmCntClrInfo &rec, int g)
{
    return tenroText("QXGM_VT_VTCAP").replace(QStringLiteral("%1%"), rec.qxcsmct_gpnmlist.value(g));
}

void loadPdb(TCsmVtbBoard &b, const TKZQXCsmCntClrInfo &rec)
{
    TKZCsmUsList l1, l2;
    rec.get_RgsUsLst(&l1, &l2);
    const bool arranged = rec.is_GrpBeSetVtOrder();
    b.groups.resize(2);
    // Once an order is stored, the source lists stay empty and the rows come from the stored
    // tables. Before that, everybody waits in the source.
    addUsers(b.groups[0], l1, !arranged);
    addUsers(b.groups[1], l2, !arranged);
    if (!arranged) {
        // Two players share a row, rounded up: 5 registrants get 3 rows, one place of which stays
        // empty.
        b.groups[0].rows = emptyRows((l1.size() + 1) / 2);
        b.groups[1].rows = emptyRows((l2.size() + 1) / 2);
        return;
    }
    TKZCsmVtbList v1, v2;
    rec.get_NowVtbSetList_Pdb(&v1, &v2);
    const TKZCsmVtbList *vs[2] = {&v1, &v2};
    for (int g = 0; g < 2; ++g)
        for (const TKZQXCntUsVsTableInfo *vt : *vs[g]) {
            // Stays -1 unless the table supplies an icon index.
            int32_t i1 = -1, i2 = -1;
            vt->get_UserShowIconIdx(i1, i2);
            TCsmVtbRow r;
            r.red = {vt->usvt_usid_1, vt->usvt_usnick_1, i1};
            r.blue = {vt->usvt_usid_2, vt->usvt_usnick_2, i2};
            b.groups[size_t(g)].rows.push_back(r);
        }
}

void loadGdb(TCsmVtbBoard &b, const TKZQXCsmCntClrInfo &rec)
{
    TKZCsmUsList free1, free2;
    QMap<QString, TKZQXCsmCntUserInfo *> evt1, evt2, gm1, gm2;
    rec.get_RgsUsLst_Gdb_Clr(&free1, &free2, &evt1, &evt2, &gm1, &gm2);
    b.groups.resize(2);
    const TKZCsmUsList *frees[2] = {&free1, &free2};
    const QMap<QString, TKZQXCsmCntUserInfo *> *evts[2] = {&evt1, &evt2};
    const QMap<QString, TKZQXCsmCntUserInfo *> *gms[2] = {&gm1, &gm2};
    const auto &o = rec.qxcsmct_usgmvtlist;
    // Both stored orders must exist, and at least one side must have a member in the event or
    // played maps; otherwise only free users and empty rows are shown.
    const bool arranged =
        o.size() >= 2 && o[0] && o[1] && !(evt1.isEmpty() && evt2.isEmpty() && gm1.isEmpty() && gm2.isEmpty());
    for (int g = 0; g < 2; ++g) {
        TCsmVtbGroup &grp = b.groups[size_t(g)];
        // Remembers who has played, so that canMoveOut can hold them in place and packages can
        // leave them out.
        for (auto it = gms[g]->cbegin(); it != gms[g]->cend(); ++it)
            grp.played.insert(it.key());
        addUsers(grp, *frees[g], true);
        if (arranged)
            for (const QString &id : o[size_t(g)]->str_list) {
                // Played members are looked up before those only placed. An id found in neither
                // map is skipped and gets no row.
                const TKZQXCsmCntUserInfo *u = gms[g]->value(id, nullptr);
                if (!u)
                    u = evts[g]->value(id, nullptr);
                if (!u)
                    continue;
                TCsmVtbRow r;
                r.red = snap(u);
                // addUsers saw only the free users, so a placed one is entered here; without it
                // moveOut would clear him instead of returning him to the source.
                grp.byNick.insert(r.red.nick, r.red);
                grp.rows.push_back(r);
            }
        // Adds one empty row per free user, so that everyone still in the source can be placed: 4
        // placed and 3 free give 7 rows.
        grp.rows.resize(grp.rows.size() + frees[g]->size());
    }
}

void loadGpg(TCsmVtbBoard &b, const TKZQXCsmCntClrInfo &rec)
{
    // Keeps the team count within 2 to 4, as l has four lists and the record's count is not
    // checked elsewhere here.
    const int teams = std::clamp(int(rec.qxcsmct_setcount), 2, 4);
    TKZCsmUsList l[4];
    rec.get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    const bool arranged = rec.is_GrpBeSetVtOrder();
    b.groups.resize(size_t(teams));
    for (int t = 0; t < teams; ++t) {
        TCsmVtbGroup &grp = b.groups[size_t(t)];
        grp.caption = tenroText("QXGM_VT_VTCAP")
                          .replace(QStringLiteral("%1%"), tenroText(QStringLiteral("QXCSMCT_GPCHGGP_%1").arg(t + 1)))
                      + QStringLiteral(" : ") + rec.qxcsmct_gpnmlist.value(t);
        addUsers(grp, l[t], !arranged);
        if (!arranged)
            grp.rows = emptyRows(l[t].size());
    }
    if (!arranged)
        return;
    TKZCsmUsMap played;
    rec.load_BeGamedUsMap(played);
    for (int t = 0; t < teams && size_t(t) < rec.qxcsmct_usgmvtlist.size(); ++t) {
        const TDbListStrPkg *pkg = rec.qxcsmct_usgmvtlist[size_t(t)].get();
        if (!pkg)
            continue;
        TCsmVtbGroup &grp = b.groups[size_t(t)];
        for (const QString &id : pkg->str_list) {
            // Members who have played go to the fixed list, outside the rows, so they cannot be
            // moved. The icon comes from byNick where the nickname is known; id and nickname are
            // set from the played map in either case.
            if (played.contains(id)) {
                const QString nick = played.value(id);
                TCsmVtbUser u = grp.byNick.value(nick);
                u.id = id;
                u.nick = nick;
                grp.fixed.push_back(u);
            } else if (const TKZQXCsmCntUserInfo *u = rec.get_OneRgsUsInfo(id)) {
                TCsmVtbRow r;
                // Prefers the group's own copy and makes a new one only for a nickname the group
                // does not know. An id that is neither played nor registered is left out.
                r.red = grp.byNick.value(u->csmctuser_nick, snap(u));
                grp.rows.push_back(r);
            }
        }
    }
}

void loadPrt(TCsmVtbBoard &b, const TKZQXCsmCntClrInfo &rec)
{
    b.groups.resize(1);
    TCsmVtbGroup &grp = b.groups[0];
    const TKZCsmUsList all = rec.get_AllRgsUsLst();
    // Everyone starts in the source, and those found in the stored order are taken out again
    // below. What remains are the registrants without a place.
    addUsers(grp, all, true);
    grp.rows = emptyRows((all.size() + 1) / 2);
    const auto &o = rec.qxcsmct_usgmvtlist;
    if (!rec.is_GrpBeSetVtOrder() || o.size() < 2 || !o[0] || !o[1])
        return;
    const QStringList &reds = o[0]->str_list, &blues = o[1]->str_list;
    // Red and blue belong together by index. The longer list decides the number of rows, and
    // value() gives an empty id past the end of the shorter one.
    const int n = std::max(reds.size(), blues.size());
    auto take = [&grp](const QString &nick) {
        auto it = std::find_if(grp.source.begin(), grp.source.end(),
                               [&nick](const TCsmVtbUser &u) { return u.nick == nick; });
        if (it != grp.source.end())
            grp.source.erase(it);
    };
    for (int i = 0; i < n; ++i) {
        // A stored order can need more rows than half the registrants, for instance when many rows
        // have only one player, so the table grows as needed.
        if (size_t(i) >= grp.rows.size())
            grp.rows.emplace_back();
        TCsmVtbRow &r = grp.rows[size_t(i)];
        r.red = snap(rec.get_OneRgsUsInfo(reds.value(i)));
        r.blue = snap(rec.get_OneRgsUsInfo(blues.value(i)));
        if (!r.red.isEmpty())
            take(r.red.nick);
        if (!r.blue.isEmpty())
            take(r.blue.nick);
    }
}

} // namespace ccsmvtbboard

TCsmVtbBoard TCsmVtbBoard::load(const TKZQXCsmCntClrInfo &rec)
{
    TCsmVtbBoard b;
    b.format = rec.qxcsmct_cttype;
    b.cntId = rec.qxcsmct_seqid;
    b.cntName = rec.qxcsmct_name;
    switch (b.format) {
    case CSMCT_PDB:
        ccsmvtbboard::loadPdb(b, rec);
        b.operable = rec.can_OpeVtbInfo();
        break;
    case CSMCT_GDB:
        ccsmvtbboard::loadGdb(b, rec);
        b.operable = true;
        break;
    case CSMCT_GPG:
        ccsmvtbboard::loadGpg(b, rec);
        b.operable = true;
        // GPG has set its own captions, with team names for up to four groups. PRT below must also
        // return early: it has a single group, and the caption loop after the switch touches two.
        return b;
    case CSMCT_PRT:
        ccsmvtbboard::loadPrt(b, rec);
        b.operable = rec.can_OpeVtbInfo();
        return b;
    // An unknown format is stored as 0, which makes check refuse the board and packages return
    // nothing.
    default: b.format = 0; return b;
    }
    for (int g = 0; g < 2; ++g)
        b.groups[size_t(g)].caption = ccsmvtbboard::groupCaption(rec, g);
    return b;
}

// The answer says which places are free: 0 none or a bad index, 1 red only, 2 blue only, 3 both.
// One-sided formats use only the red place and so give 0 or 1.
int TCsmVtbBoard::canMoveIn(int g, int row) const
{
    if (g < 0 || size_t(g) >= groups.size() || row < 0 || size_t(row) >= groups[size_t(g)].rows.size())
        return 0;
    const TCsmVtbRow &r = groups[size_t(g)].rows[size_t(row)];
    if (!twoSided())
        return r.red.isEmpty() ? 1 : 0;
    if (r.red.isEmpty())
        return r.blue.isEmpty() ? 3 : 1;
    return r.blue.isEmpty() ? 2 : 0;
}

// The answer is a bit mask of occupied places, 1 for red and 2 for blue. In one-sided formats a
// member who has already played gives 0 and stays where he is.
int TCsmVtbBoard::canMoveOut(int g, int row) const
{
    if (g < 0 || size_t(g) >= groups.size() || row < 0 || size_t(row) >= groups[size_t(g)].rows.size())
        return 0;
    const TCsmVtbGroup &grp = groups[size_t(g)];
    const TCsmVtbRow &r = grp.rows[size_t(row)];
    if (!twoSided())
        return !r.red.isEmpty() && !grp.played.contains(r.red.id) ? 1 : 0;
    return (r.red.isEmpty() ? 0 : 1) | (r.blue.isEmpty() ? 0 : 2);
}

int TCsmVtbBoard::moveIn(int g, int src, int row, int side)
{
    // canMoveIn has checked g and row by the time groups is indexed; the || order matters, since a
    // bad g must not reach the source test.
    const int code = canMoveIn(g, row);
    if (!code || src < 0 || size_t(src) >= groups[size_t(g)].source.size())
        return -1;
    TCsmVtbGroup &grp = groups[size_t(g)];
    TCsmVtbRow &r = grp.rows[size_t(row)];
    // The row to select next; on the last row it stays there.
    const int next = size_t(row) + 1 < grp.rows.size() ? row + 1 : row;
    if (!twoSided()) {
        r.red = grp.source[size_t(src)];
        grp.source.erase(grp.source.begin() + src);
        return next;
    }
    // Side 1 means red, 0 lets the code choose, anything else means blue. The choice is red unless
    // only blue is free. If the wanted place is taken, the move fails even when the other one is
    // free.
    const bool red = side == 1 || (side == 0 && code != 2);
    TCsmVtbUser &place = red ? r.red : r.blue;
    if (!place.isEmpty())
        return -1;
    place = grp.source[size_t(src)];
    grp.source.erase(grp.source.begin() + src);
    const TCsmVtbUser &other = red ? r.blue : r.red;
    // Selection stays on the row until both places are filled. On an empty first row of several,
    // with side 0, the first call fills red and returns 0; the second fills blue and returns 1.
    return other.isEmpty() ? row : next;
}

bool TCsmVtbBoard::moveOut(int g, int row, int side)
{
    const int code = canMoveOut(g, row);
    if (!code)
        return false;
    TCsmVtbGroup &grp = groups[size_t(g)];
    TCsmVtbRow &r = grp.rows[size_t(row)];
    bool red = true;
    if (twoSided()) {
        // With side 0, red leaves first and blue only when red is empty. An explicit side whose
        // place is empty is refused below.
        red = side == 1 || (side == 0 && code != 2);
        if ((red && !(code & 1)) || (!red && !(code & 2)))
            return false;
    }
    TCsmVtbUser &place = red ? r.red : r.blue;
    // The registrant goes back as loaded; a name the group does not know is only cleared.
    const auto it = grp.byNick.constFind(place.nick);
    if (it != grp.byNick.cend())
        grp.source.push_back(it.value());
    // Cleared last, because the lookup above needs the nickname still in the place.
    place = TCsmVtbUser();
    return true;
}

int TCsmVtbBoard::sourceSelAfterTake(int g, int src) const
{
    if (g < 0 || size_t(g) >= groups.size())
        return -1;
    const int n = int(groups[size_t(g)].source.size());
    if (n == 0)
        return -1;
    // Keeps the index unless it is negative or reaches the last entry, then goes back to the top:
    // with three users, 0 and 1 stay and 2 becomes 0.
    return src >= 0 && src + 1 < n ? src : 0;
}

QString TCsmVtbBoard::idOf(int g, const QString &nick) const
{
    if (nick.isEmpty())
        return QString();
    // An unknown nickname gives an empty id. The group index is not checked, so callers must pass
    // an existing one.
    return groups[size_t(g)].byNick.value(nick).id;
}

// A refuseKey is a message key that forbids sending; a question is finished text for the user to
// confirm. Both empty means the order can go out.
TCsmVtbCheck TCsmVtbBoard::check() const
{
    TCsmVtbCheck c;
    switch (format) {
    case CSMCT_PDB:
    case CSMCT_GPG:
        // These formats need every registrant placed, so one user left in any source list is
        // enough to refuse.
        for (const TCsmVtbGroup &g : groups)
            if (!g.source.empty())
                c.refuseKey = QStringLiteral("QXGM_VT_CSTUBED");
        break;
    case CSMCT_GDB: {
        // Two views of the same rows: full counts everyone placed, fresh only those still to play.
        // Neither side may be empty in either view, so a side whose placed members have all played
        // is refused too.
        const std::vector<QStringList> full = fullOrders(), fresh = packages();
        for (const QStringList &l : full)
            if (l.isEmpty())
                c.refuseKey = QStringLiteral("QXGM_VT_NVBEZRO");
        for (const QStringList &l : fresh)
            if (l.isEmpty())
                c.refuseKey = QStringLiteral("QXGM_VT_NVBEZRO");
        // The sizes compared include played members: 5 against 5 passes even if 2 of one side and
        // 1 of the other have played. An earlier refusal is kept.
        if (c.refuseKey.isEmpty() && full[0].size() != full[1].size())
            c.refuseKey = QStringLiteral("QXGM_VT_DBNTEQL");
        break;
    }
    case CSMCT_PRT: {
        const std::vector<QStringList> p = packages();
        // Unplaced users are allowed here, and the question names them. With no row filled at all,
        // or nobody left over, nothing is asked.
        if (p[0].isEmpty() || groups[0].source.empty())
            break;
        QStringList nicks;
        for (const TCsmVtbUser &u : groups[0].source)
            nicks << u.nick;
        c.question = tenroText("QXGM_VT_USNGMNT").replace(QStringLiteral("%1%"), nicks.join(QStringLiteral(" , ")));
        break;
    }
    default: c.refuseKey = QStringLiteral("USGP_CNT_SCRDATALOSE");
    }
    return c;
}

// The order of the lists is fixed by format: PDB gives red and blue of group one, then of group
// two; GDB and GPG give one list per group; PRT gives red, then blue.
std::vector<QStringList> TCsmVtbBoard::packages() const
{
    std::vector<QStringList> out;
    switch (format) {
    case CSMCT_PDB:
        for (int g = 0; g < 2; ++g) {
            QStringList red, blue;
            for (const TCsmVtbRow &r : groups[size_t(g)].rows) {
                // An empty place adds an empty id, so red and blue keep the same length and the
                // index stays the row number.
                red << idOf(g, r.red.nick);
                blue << idOf(g, r.blue.nick);
            }
            out.push_back(red);
            out.push_back(blue);
        }
        break;
    case CSMCT_GDB:
        // Only who has not played yet goes out.
        for (const TCsmVtbGroup &g : groups) {
            QStringList ids;
            for (const TCsmVtbRow &r : g.rows)
                if (!r.red.isEmpty() && !g.played.contains(r.red.id))
                    ids << r.red.id;
            out.push_back(ids);
        }
        break;
    case CSMCT_GPG:
        // The full order, played members first, one "" per empty place.
        for (int g = 0; g < int(groups.size()); ++g) {
            QStringList ids;
            for (const TCsmVtbUser &u : groups[size_t(g)].fixed)
                ids << idOf(g, u.nick);
            for (const TCsmVtbRow &r : groups[size_t(g)].rows)
                ids << idOf(g, r.red.nick);
            out.push_back(ids);
        }
        break;
    case CSMCT_PRT: {
        QStringList red, blue;
        for (const TCsmVtbRow &r : groups[0].rows) {
            // Rows with nobody are dropped, but a half-filled row keeps an empty id on its free
            // side. Otherwise the later pairs would shift against each other.
            const QString a = idOf(0, r.red.nick), b = idOf(0, r.blue.nick);
            if (a.isEmpty() && b.isEmpty())
                continue;
            red << a;
            blue << b;
        }
        out.push_back(red);
        out.push_back(blue);
        break;
    }
    default: break;
    }
    return out;
}

// Unlike packages, this keeps GDB members who have played. Empty places are skipped, so an index
// here need not be the row number.
std::vector<QStringList> TCsmVtbBoard::fullOrders() const
{
    std::vector<QStringList> out;
    for (const TCsmVtbGroup &g : groups) {
        QStringList ids;
        for (const TCsmVtbRow &r : g.rows)
            if (!r.red.isEmpty())
                ids << r.red.id;
        out.push_back(ids);
    }
    return out;
}

bool TCsmVtbBoard::equalsStored(const TKZQXCsmCntClrInfo &rec) const
{
    // PDB has its own comparison in the record, which takes the four red and blue lists. For GDB
    // the full order is compared, since the stored one also contains played members.
    if (format == CSMCT_PDB) {
        const TKZCsmPkgList p = ccsmvtbboard::toPkgs(packages());
        return rec.is_EqualOriUsOrder_Pdb(&p);
    }
    const TKZCsmPkgList p = ccsmvtbboard::toPkgs(format == CSMCT_GDB ? fullOrders() : packages());
    return rec.is_EqualOriUsOrder(&p);
}

// Tells whether this board still fits a record: same format, same contest, and every placed id
// still registered. Empty places are passed over, and neither new registrants nor unplaced users
// are looked at.
bool TCsmVtbBoard::matches(const TKZQXCsmCntClrInfo &rec) const
{
    if (rec.qxcsmct_cttype != format || rec.qxcsmct_seqid != cntId)
        return false;
    const std::vector<QStringList> lists = format == CSMCT_GDB ? fullOrders() : packages();
    for (const QStringList &l : lists)
        for (const QString &id : l)
            if (!id.isEmpty() && !rec.get_OneRgsUsInfo(id))
                return false;
    return true;
}

std::vector<QStringList> TCsmVtbBoard::exportColumns() const
{
    std::vector<QStringList> out;
    if (twoSided()) {
        // Red and blue of every row, empty places included.
        for (const TCsmVtbGroup &g : groups) {
            QStringList red, blue;
            for (const TCsmVtbRow &r : g.rows) {
                red << r.red.nick;
                blue << r.blue.nick;
            }
            out.push_back(red);
            out.push_back(blue);
        }
        return out;
    }
    // Every placed name counts, however short.
    for (const TCsmVtbGroup &g : groups) {
        // One column per group with the fixed members first, in the same order as they are sent.
        // Empty places leave no gap.
        QStringList nicks;
        for (const TCsmVtbUser &u : g.fixed)
            if (!u.nick.isEmpty())
                nicks << u.nick;
        for (const TCsmVtbRow &r : g.rows)
            if (!r.red.nick.isEmpty())
                nicks << r.red.nick;
        out.push_back(nicks);
    }
    return out;
}

bool TCsmVtbBoard::hasExportData() const
{
    // For PDB any row is enough, even an empty one; the other formats need at least one nickname
    // in their columns.
    if (format == CSMCT_PDB)
        return std::any_of(groups.begin(), groups.end(), [](const TCsmVtbGroup &g) { return !g.rows.empty(); });
    const std::vector<QStringList> cols = exportColumns();
    return std::any_of(cols.begin(), cols.end(), [](const QStringList &c) {
        return std::any_of(c.begin(), c.end(), [](const QString &s) { return !s.isEmpty(); });
    });
}
