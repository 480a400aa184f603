/*
 * Holds one club with its units, its members and the contest registrations of the units, together
 * with the tree rows that show them. IniKZGroup builds everything from received lists, and later
 * notices change single records and their rows, with the tree edits running inside editTree, which
 * holds off drawing and then repaints. GUnit_Map and GUser_Map own the records, while rows only
 * point at them, so a row has to go before its record. Two node maps find the row of a unit or
 * member, and two counters track all members and those online. For painting, get_RowDrawInfo reads
 * icon and text from the records.
 */
#include "CKZUserGroup.h"
#include "CTenroUtils.h"

#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "IKZGrpHallLookup.h"
#include "IKZGrpTreeView.h"
#include "IParamTable.h"

#include <exception>

namespace {
// Indexed by level - 1, so the order of the keys is the order of the levels, and the range check
// in get_QXGPBchLevelString must match their number.
const char *const UNIT_LEVEL_KEYS[] = {LANG_KEY("USGP_LEVEL_1"), LANG_KEY("USGP_LEVEL_2"), LANG_KEY("USGP_LEVEL_3"),
                                       LANG_KEY("USGP_LEVEL_4"), LANG_KEY("USGP_LEVEL_5")};

QString defaultUnitName()
{
    return tenroText(QStringLiteral("USGP_UNIT_DFTNAME"));
}

// Finds an entry in a map of unique pointers and gives a plain pointer, or null when the key is
// missing. Ownership stays with the map.
template <class Map> auto lookup(const Map &map, const typename Map::key_type &key)
{
    const auto it = map.find(key);
    return it != map.end() ? it->second.get() : nullptr;
}
} // namespace

// ---- unit

KZUsGrp_GUnit::KZUsGrp_GUnit(const KZUsGrp_GUnit &other)
    : gunit_id(other.gunit_id), gunit_name(other.gunit_name), gunit_chstype(other.gunit_chstype),
      gunit_level(other.gunit_level), gunit_mngusid(other.gunit_mngusid), gunit_cnt_scr(other.gunit_cnt_scr)
{
    // Each registration is cloned, so the copy shares nothing with its source. The key is read
    // from the registration itself and not taken over from the source map.
    for (const auto &kv : other.gunit_cnt_jsmap)
        gunit_cnt_jsmap.emplace(kv.second->ctgrp_ctid_clrct, std::make_unique<TKZQXCntGroupPtPInfo>(*kv.second));
}

QString KZUsGrp_GUnit::get_QXGPBchLevelString(int32_t level)
{
    if (level < 1 || level > 5)
        return QString();
    return tenroText(QString::fromLatin1(UNIT_LEVEL_KEYS[level - 1]));
}

int32_t KZUsGrp_GUnit::get_BchCheImgIdx() const
{
    switch (gunit_chstype) {
    case CHSTP_GO: return 2;
    case CHSTP_CCHS: return 3;
    case CHSTP_ICHS: return 4;
    default: return -1;
    }
}

// A registration already filed under the key is updated in place, so pointers from
// get_JSCntPtpInfo stay good; otherwise a copy is filed.
void KZUsGrp_GUnit::Add_OneJsCntPtInfo(const TKZQXCntGroupPtPInfo *reg)
{
    if (!reg)
        return;
    if (TKZQXCntGroupPtPInfo *filed = get_JSCntPtpInfo(reg->ctgrp_ctid_clrct))
        filed->update_CntUsInfo(reg);
    else
        gunit_cnt_jsmap.emplace(reg->ctgrp_ctid_clrct, std::make_unique<TKZQXCntGroupPtPInfo>(*reg));
}

TKZQXCntGroupPtPInfo *KZUsGrp_GUnit::get_JSCntPtpInfo(const QString &key) const
{
    return lookup(gunit_cnt_jsmap, key);
}

QList<TKZQXCntGroupPtPInfo *> KZUsGrp_GUnit::get_AllPntJSCntLst() const
{
    QList<TKZQXCntGroupPtPInfo *> list;
    for (const auto &kv : gunit_cnt_jsmap)
        list.append(kv.second.get());
    return list;
}

// An unknown key is ignored; no registration is created for it.
void KZUsGrp_GUnit::upd_OneJsUsVtpInfo(const QString &key, const QStringList *ids)
{
    if (TKZQXCntGroupPtPInfo *filed = get_JSCntPtpInfo(key))
        filed->update_UsIDList(ids);
}

// A unit has a single score contest entry, unlike the keyed registrations above, so a new
// application replaces the state and hands over the new user list.
void KZUsGrp_GUnit::GrpScrCt_AppOk(const QStringList *ids)
{
    gunit_cnt_scr.ctgrp_cntstus = GRPCTST_WAIT;
    gunit_cnt_scr.update_UsIDList(ids);
}

// The user list is emptied along with the state, so nobody stays entered for a cancelled contest.
void KZUsGrp_GUnit::GrpScrCt_Cancel()
{
    gunit_cnt_scr.ctgrp_cntstus = GRPCTST_NULL;
    gunit_cnt_scr.ctgrp_uslst.clear();
}

// No key means that no contest is chosen, which gives an empty text; a key without a registration
// gives the text for not entered.
QString KZUsGrp_GUnit::get_JSCntStsShowStr(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    return get_JSCntPtpInfo(key) ? tenroText(QStringLiteral("QXCNT_GRPST_JSPTP"))
                                 : tenroText(QStringLiteral("QXCNT_GRPST_NULL"));
}

QString KZUsGrp_GUnit::get_ScrCntStsShowStr() const
{
    // Two state codes share the text for not entered and two share the one for playing; an unknown
    // state shows nothing.
    switch (gunit_cnt_scr.ctgrp_cntstus) {
    case GRPCTST_NULL:
    case GRPCTST_NULL2: return tenroText(QStringLiteral("QXCNT_GRPST_NULL"));
    case GRPCTST_WAIT: return tenroText(QStringLiteral("QXCNT_GRPST_WAIT"));
    case GRPCTST_PLAY:
    case GRPCTST_PLAY2: return tenroText(QStringLiteral("QXCNT_GRPST_GMPLY"));
    default: return QString();
    }
}

// The range depends on the level alone, whatever the game kind. Both bounds stay -1 when there is
// no rule table or the level is outside 1 to 4, so level 5 has a name but no range.
void KZUsGrp_GUnit::get_GpLevUsScoreRng(int32_t, int32_t level, int32_t &upper, int32_t &lower)
{
    upper = -1;
    lower = -1;
    const IParamTable *table = tenroCtx().CNTRULE_DIC;
    if (!table || level < 1 || level > 4)
        return;
    // The table counts from 0, so level 1 is read from entry 0.
    const TKZScrRange r = table->gctscr_range()[size_t(level - 1)];
    lower = r.low;
    upper = r.high;
}

QString KZUsGrp_GUnit::get_GpLevScRngShowStr() const
{
    int32_t upper = 0, lower = 0;
    get_GpLevUsScoreRng(gunit_chstype, gunit_level, upper, lower);
    // Equal bounds, such as the -1 and -1 of a level without a range, give no text.
    if (upper == lower)
        return QString();
    // The caption takes the lower bound first, while get_GpLevUsScoreRng hands out the upper one
    // first; mind the order when changing either call.
    return tenroText(QStringLiteral("USGP_CNT_GPLVSCRRG"))
        .replace(QStringLiteral("%1%"), get_ScrRangeCaption(lower, upper));
}

// ---- member

int32_t KZUsGrp_GUser::get_UsImgIdx() const
{
    // The member type picks one of four neighbouring icons; an unknown type has no icon.
    int32_t offset = 0;
    switch (guser_type) {
    case GUSTP_CRT: offset = 0; break;
    case GUSTP_DPMNG: offset = 1; break;
    case GUSTP_BHMNG: offset = 2; break;
    case GUSTP_NORMAL: offset = 3; break;
    default: return -1;
    }
    // Four blocks of four icons start at 5 and 9 for members online and at 13 and 17 for those
    // offline, split by sex. An online unit leader with sex 0 gets 5 + 2 = 7, and the same member
    // offline gets 13 + 2 = 15.
    const int32_t base = guser_iscnt ? (guser_sex == 0 ? 5 : 9) : (guser_sex == 0 ? 13 : 17);
    return base + offset;
}

// For an unknown game kind the result is false and the score keeps the value the caller gave it.
bool KZUsGrp_GUser::get_ScoreByChess(int32_t chstype, int32_t &score) const
{
    switch (chstype) {
    case CHSTP_GO: score = guser_scoreGO; return true;
    case CHSTP_CCHS: score = guser_scoreCC; return true;
    case CHSTP_ICHS: score = guser_scoreIC; return true;
    default: return false;
    }
}

// Checks the member's score in the unit's own game against the range of the unit's level, both
// bounds included. A level without a range has -1 for both, so a score of 0 or more is refused
// there.
bool TKZQXUsGroupUtils::user_CanInBranchToCnt(const KZUsGrp_GUser *user, const KZUsGrp_GUnit *unit)
{
    if (!user || !unit)
        return false;
    int32_t score = 0;
    if (!user->get_ScoreByChess(unit->gunit_chstype, score))
        return false;
    int32_t upper = 0, lower = 0;
    KZUsGrp_GUnit::get_GpLevUsScoreRng(unit->gunit_chstype, unit->gunit_level, upper, lower);
    return score >= lower && score <= upper;
}

// ---- club

TKZUserGroup::TKZUserGroup(IKZGrpHallLookup *hall, IKZGrpFundNet *fundnet) : hall_(hall)
{
    // The club id has to be known before the fund manager is built, as it is passed to its
    // constructor. Without a logged-in user the member keeps its initial value until IniKZGroup
    // sets it.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        group_id = me->user_orgid;
    GpFnd_Mnger = std::make_unique<TKZGpFundMnger>(group_id, fundnet);
}

TKZUserGroup::~TKZUserGroup()
{
    // Rows point at the records: they go first.
    GUnitTreeNode_Map.clear();
    GUserTreeNode_Map.clear();
    Trv_Nodes.clear();
}

// Units, members and rows stay as they are. With is_RcGpInfo off, online and offline notices are
// ignored until IniKZGroup has run again.
void TKZUserGroup::do_IniLoginInfo()
{
    UsCount_All = 0;
    UsCount_Cnt = 0;
    is_RcGpInfo = false;
    // A new login is a new link: fund pages asked for on the old one never come.
    GpFnd_Mnger->drop_Pending();
}

// Only the view that is bound now can unbind itself, so an old view closing late does not cut off
// the one that replaced it.
void TKZUserGroup::unbind_TreeView(const IKZGrpTreeView *view)
{
    if (Ctrl_TrVw == view)
        Ctrl_TrVw = nullptr;
}

void TKZUserGroup::repaint()
{
    if (Ctrl_TrVw)
        Ctrl_TrVw->grpTree_Repaint();
}

// Runs one change of the tree with drawing held off: while Trv_Repnt is false, get_RowDrawInfo
// refuses each row. A std::exception from the step becomes the result false, but what the step had
// already changed is not rolled back. Drawing is allowed again before the repaint, which is asked
// for after a failed step too.
template <class Step> bool TKZUserGroup::editTree(Step step)
{
    Trv_Repnt = false;
    bool result = false;
    try {
        result = step();
    } catch (const std::exception &) {
        result = false;
    }
    Trv_Repnt = true;
    repaint();
    return result;
}

// Without a hall, or when the lookup throws a std::exception, the member counts as offline.
bool TKZUserGroup::isOnline(const QString &usid) const
{
    try {
        return hall_ && hall_->get_UserInfo_InAll(usid);
    } catch (const std::exception &) {
        return false;
    }
}

// The test for an empty id keeps a record with an empty id from passing as the user while no id is
// known.
bool TKZUserGroup::isSelf(const KZUsGrp_GUser *user) const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return user && me && !me->user_id.isEmpty() && user->guser_id == me->user_id;
}

// Null when nobody is logged in and also when the user is not among the members of this club.
KZUsGrp_GUser *TKZUserGroup::selfRecord() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && !me->user_id.isEmpty() ? getUserRcd(me->user_id) : nullptr;
}

// Adds a row under the unit named in the record. False means that the unit has no row: the member
// is then still filed but not shown. The former row must be dropped first, since the assignment
// replaces only the stored pointer and would leave the old row in the tree.
bool TKZUserGroup::placeUserNode(KZUsGrp_GUser *user)
{
    const auto un = GUnitTreeNode_Map.find(user->guser_gunit);
    if (un == GUnitTreeNode_Map.end())
        return false;
    GUserTreeNode_Map[user->guser_id] = Trv_Nodes.add_Child(un->second, user, user->guser_name, user->guser_iscnt);
    return true;
}

// The row is deleted through the pointer in the map, so the entry is erased after it. An id
// without a row does nothing.
void TKZUserGroup::dropUserNode(const QString &usid)
{
    const auto it = GUserTreeNode_Map.find(usid);
    if (it == GUserTreeNode_Map.end())
        return;
    Trv_Nodes.delete_Node(it->second);
    GUserTreeNode_Map.erase(it);
}

// Takes the user's own row out and adds it again with the flag set, so it is the latest such row
// of the unit. Callers run it after placing the row of another online member there. It does
// nothing when the own record is in another unit or has no row yet.
void TKZUserGroup::pinSelf(int32_t unitid)
{
    KZUsGrp_GUser *me = selfRecord();
    if (!me || me->guser_gunit != unitid || !GUserTreeNode_Map.count(me->guser_id))
        return;
    // Looked up before the own row is dropped, so the row is not lost when there is no unit row to
    // put it under.
    const auto un = GUnitTreeNode_Map.find(unitid);
    if (un == GUnitTreeNode_Map.end())
        return;
    dropUserNode(me->guser_id);
    GUserTreeNode_Map[me->guser_id] = Trv_Nodes.add_Child(un->second, me, me->guser_name, true);
}

// Replaces the whole club by copies of the given lists, so the caller keeps its own records. Null
// lists count as empty, and null entries are passed over.
void TKZUserGroup::IniKZGroup(IKZGrpTreeView *trvw, QString &caption, const QList<KZUsGrp_GUser *> *users,
                              const QList<KZUsGrp_GUnit *> *units, int32_t level, const QString &name, int32_t grpid)
{
    is_RcGpInfo = true;
    Ctrl_TrVw = trvw;
    if (trvw)
        Color_TvUs = trvw->grpTree_UsRowColor();
    UsCount_All = 0;
    UsCount_Cnt = 0;
    editTree([&] {
        // Rows and their maps are emptied before the records they point at.
        GUnitTreeNode_Map.clear();
        GUserTreeNode_Map.clear();
        Trv_Nodes.clear();
        GUnit_Map.clear();
        GUser_Map.clear();

        group_id = grpid;
        group_name = name;
        group_level = level;
        GpFnd_Mnger->group_id = grpid;

        auto dft = std::make_unique<KZUsGrp_GUnit>();
        dft->gunit_id = GUNIT_DEFAULT;
        dft->gunit_name = defaultUnitName();
        // The row takes a plain pointer before the record is moved into the map. Moving the unique
        // pointer does not move the record, so the row stays valid.
        GUnitTreeNode_Map[GUNIT_DEFAULT] = Trv_Nodes.add_Root(dft.get(), dft->gunit_name, GTRV_IMG_UNITCLOSED);
        GUnit_Map.emplace(GUNIT_DEFAULT, std::move(dft));

        if (units)
            for (const KZUsGrp_GUnit *u : *units) {
                // The first unit with an id wins. The default unit is filed already, so a received
                // unit with its id is skipped as well.
                if (!u || GUnit_Map.count(u->gunit_id))
                    continue;
                auto copy = std::make_unique<KZUsGrp_GUnit>(*u);
                GUnitTreeNode_Map[u->gunit_id] = Trv_Nodes.add_Root(copy.get(), copy->gunit_name, -1);
                GUnit_Map.emplace(u->gunit_id, std::move(copy));
            }

        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        KZUsGrp_GUser *own = nullptr;
        if (users)
            for (const KZUsGrp_GUser *u : *users) {
                if (!u)
                    continue;
                const bool online = isOnline(u->guser_id);
                if (KZUsGrp_GUser *filed = getUserRcd(u->guser_id)) {
                    // A repeated id: only its online state counts, once.
                    if (online && !filed->guser_iscnt) {
                        filed->guser_iscnt = true;
                        ++UsCount_Cnt;
                    }
                    continue;
                }
                auto copy = std::make_unique<KZUsGrp_GUser>(*u);
                copy->guser_iscnt = online;
                KZUsGrp_GUser *rec = copy.get();
                GUser_Map.emplace(rec->guser_id, std::move(copy));
                ++UsCount_All;
                // The user is recognised by id or by nickname, each only when it is not empty.
                if (me
                    && ((!me->user_id.isEmpty() && rec->guser_id == me->user_id)
                        || (!me->user_nickname.isEmpty() && rec->guser_name == me->user_nickname))) {
                    // The user is plainly connected, so the own record counts as online even if
                    // the hall does not list it. This comes before the counting below.
                    if (!rec->guser_iscnt)
                        rec->guser_iscnt = true;
                    // The first match is held back until all others have their rows; a further
                    // one, such as another id with the same nickname, is placed like any member.
                    if (!own)
                        own = rec;
                    else
                        placeUserNode(rec);
                } else {
                    placeUserNode(rec);
                }
                if (rec->guser_iscnt)
                    ++UsCount_Cnt;
            }
        // Added after the loop, so the own row comes later than the rows of all other members.
        // With an unknown unit the user stays without a row.
        if (own) {
            const auto un = GUnitTreeNode_Map.find(own->guser_gunit);
            if (un != GUnitTreeNode_Map.end())
                GUserTreeNode_Map[own->guser_id] = Trv_Nodes.add_Child(un->second, own, own->guser_name, true);
        }
        return true;
    });
    // Online members come before the total: 3 of 20 online passes "3/20" to get_ParenStr. The
    // counters are read after the step, when they are complete.
    caption =
        group_name
        + TTenroUtils::get_ParenStr(QString::number(UsCount_Cnt) + QLatin1Char('/') + QString::number(UsCount_All));
}

// A unit already listed is refused and left unchanged; its name is changed through RenameUnitNm.
bool TKZUserGroup::AddOneUnit(const KZUsGrp_GUnit *unit)
{
    if (!unit || unit->gunit_id == GUNIT_DEFAULT || GUnit_Map.count(unit->gunit_id))
        return false;
    return editTree([&] {
        auto copy = std::make_unique<KZUsGrp_GUnit>(*unit);
        GUnitTreeNode_Map[unit->gunit_id] = Trv_Nodes.add_Root(copy.get(), copy->gunit_name, -1);
        GUnit_Map.emplace(unit->gunit_id, std::move(copy));
        return true;
    });
}

// Members of the unit are not deleted but move to the default unit, so that unit must have a row
// before anything is changed.
bool TKZUserGroup::DelOneUnit(int32_t unitid)
{
    if (unitid == GUNIT_DEFAULT || !GUnitTreeNode_Map.count(GUNIT_DEFAULT) || !GUnit_Map.count(unitid))
        return false;
    return editTree([&] {
        bool movedOnline = false;
        // Changes member records and rows but not GUser_Map itself, so the walk stays valid. A
        // unit leader becomes a normal member, as the default unit has none.
        for (const auto &kv : GUser_Map) {
            KZUsGrp_GUser *u = kv.second.get();
            if (u->guser_gunit != unitid)
                continue;
            dropUserNode(u->guser_id);
            u->guser_gunit = GUNIT_DEFAULT;
            if (u->usType_IsBhMng())
                u->guser_type = GUSTP_NORMAL;
            placeUserNode(u);
            movedOnline = movedOnline || u->guser_iscnt;
        }
        const auto un = GUnitTreeNode_Map.find(unitid);
        // The row of the unit goes after its members have left it and before the record it points
        // at.
        if (un != GUnitTreeNode_Map.end()) {
            Trv_Nodes.delete_Node(un->second);
            GUnitTreeNode_Map.erase(un);
        }
        GUnit_Map.erase(unitid);
        // An online member has just been added to the default unit, so the own row is added again
        // after it, if it is there.
        if (movedOnline)
            pinSelf(GUNIT_DEFAULT);
        return true;
    });
}

// The row holds its own copy of the name, so record and row are both written. The default unit
// cannot be renamed.
bool TKZUserGroup::RenameUnitNm(int32_t unitid, const QString &name)
{
    KZUsGrp_GUnit *unit = unitid == GUNIT_DEFAULT ? nullptr : getUnitRcd(unitid);
    if (!unit)
        return false;
    return editTree([&] {
        unit->gunit_name = name;
        const auto un = GUnitTreeNode_Map.find(unitid);
        if (un != GUnitTreeNode_Map.end())
            un->second->text = name;
        return true;
    });
}

// True only for a new member who also got a row. A member already listed is updated and gives
// false.
bool TKZUserGroup::AddOneUser(const KZUsGrp_GUser *user)
{
    if (!user)
        return false;
    if (KZUsGrp_GUser *filed = getUserRcd(user->guser_id)) {
        // The notice does not carry the online state; a new unit moves the row with the record.
        const bool online = filed->guser_iscnt;
        const int32_t oldunit = filed->guser_gunit;
        filed->upd_GpUsInfo(user);
        filed->guser_iscnt = online;
        if (filed->guser_gunit != oldunit)
            editTree([&] {
                dropUserNode(filed->guser_id);
                placeUserNode(filed);
                return true;
            });
        return false;
    }
    return editTree([&] {
        auto copy = std::make_unique<KZUsGrp_GUser>(*user);
        copy->guser_iscnt = isOnline(user->guser_id);
        KZUsGrp_GUser *rec = copy.get();
        GUser_Map.emplace(rec->guser_id, std::move(copy));
        ++UsCount_All;
        if (rec->guser_iscnt)
            ++UsCount_Cnt;
        // With an unknown unit the result is false, yet the member stays filed and counted, only
        // without a row.
        if (!placeUserNode(rec))
            return false;
        if (rec->guser_iscnt && !isSelf(rec))
            pinSelf(rec->guser_gunit);
        return true;
    });
}

// The row goes first as it points at the record, and the record goes last because the online state
// is read from it.
bool TKZUserGroup::DelOneUser(const QString &usid)
{
    KZUsGrp_GUser *user = getUserRcd(usid);
    if (!user)
        return false;
    return editTree([&] {
        dropUserNode(usid);
        // do_IniLoginInfo sets the counters to zero while members are still filed, so a removal
        // after it must not take them below zero.
        if (user->guser_iscnt && UsCount_Cnt > 0)
            --UsCount_Cnt;
        if (UsCount_All > 0)
            --UsCount_All;
        GUser_Map.erase(usid);
        return true;
    });
}

bool TKZUserGroup::DelUsList(const QStringList *ids)
{
    if (!ids || ids->isEmpty())
        return false;
    // An id the club does not hold does not keep the others in the club.
    bool all = true;
    // The call stands before the && so that it also runs after a failure. The result is true only
    // if each id was removed, so an id listed twice gives false. Each removal is an edit of its
    // own with its own repaint.
    for (const QString &id : *ids)
        all = DelOneUser(id) && all;
    return all;
}

// The default unit is allowed as the target, and a unit leader loses that type there. An unknown
// member, an unknown unit or the present unit gives false with nothing changed.
bool TKZUserGroup::MoveUserToUnit(const QString &usid, int32_t unitid)
{
    KZUsGrp_GUser *user = getUserRcd(usid);
    if (!user || !getUnitRcd(unitid) || user->guser_gunit == unitid)
        return false;
    return editTree([&] {
        // The old row is found by member id, but it has to be dropped before placeUserNode stores
        // the new one under the same id.
        dropUserNode(usid);
        user->guser_gunit = unitid;
        if (unitid == GUNIT_DEFAULT && user->usType_IsBhMng())
            user->guser_type = GUSTP_NORMAL;
        if (!placeUserNode(user))
            return false;
        if (user->guser_iscnt && !isSelf(user))
            pinSelf(unitid);
        return true;
    });
}

void TKZUserGroup::InCome_GrpUser(const QString &usid)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me || !me->ustype_IsInQXGroup() || !is_RcGpInfo)
        return;
    KZUsGrp_GUser *user = getUserRcd(usid);
    // Member and unit both need a row; without them the notice changes neither state nor count.
    if (!user || !GUnitTreeNode_Map.count(user->guser_gunit) || !GUserTreeNode_Map.count(usid))
        return;
    // A repeated notice must not count the member twice.
    if (!user->guser_iscnt) {
        user->guser_iscnt = true;
        ++UsCount_Cnt;
    }
    // The row is made anew rather than changed, because the online state is passed when a row is
    // added. The own row follows again if another member came in.
    editTree([&] {
        dropUserNode(usid);
        placeUserNode(user);
        if (!isSelf(user))
            pinSelf(user->guser_gunit);
        return true;
    });
}

void TKZUserGroup::OutLeave_GrpUser(const QString &usid)
{
    if (!is_RcGpInfo)
        return;
    KZUsGrp_GUser *user = getUserRcd(usid);
    if (!user)
        return;
    // The state guards the count, so a repeated notice takes off one member only once. This
    // happens before the rows are checked, so a member without a row is counted out too.
    if (user->guser_iscnt) {
        user->guser_iscnt = false;
        if (UsCount_Cnt > 0)
            --UsCount_Cnt;
    }
    if (!GUnitTreeNode_Map.count(user->guser_gunit) || !GUserTreeNode_Map.count(usid))
        return;
    editTree([&] {
        dropUserNode(usid);
        placeUserNode(user);
        return true;
    });
}

void TKZUserGroup::bhAdmin_set(int32_t unitid, const QString &usid)
{
    // The default unit has no leader.
    KZUsGrp_GUnit *unit = unitid == GUNIT_DEFAULT ? nullptr : getUnitRcd(unitid);
    if (!unit)
        return;
    // Read before it is overwritten. The former leader is set back before the new one is set, so
    // naming the same member again leaves that member as leader. An empty id leaves the unit
    // without one.
    const QString former = unit->gunit_mngusid;
    unit->gunit_mngusid = usid;
    if (!former.isEmpty())
        if (KZUsGrp_GUser *u = getUserRcd(former))
            u->guser_type = GUSTP_NORMAL;
    if (!usid.isEmpty())
        if (KZUsGrp_GUser *u = getUserRcd(usid))
            u->guser_type = GUSTP_BHMNG;
    // A repaint is enough, as the icon is worked out from the member type at drawing time and no
    // row moves.
    repaint();
}

void TKZUserGroup::usTypeSet_DpMng(const QStringList *ids, bool flag)
{
    if (!ids || ids->isEmpty())
        return;
    TTenroUserInfo *me = tenroCtx().USER_INFO;
    for (const QString &id : *ids) {
        if (KZUsGrp_GUser *u = getUserRcd(id))
            u->usSet_DpMng(flag);
        // The login information is an object apart from the member record, so the flag is set in
        // both. This does not depend on the id being found in the club.
        if (me && !id.isEmpty() && id == me->user_id)
            me->ustype_gpset_DpMng(flag);
    }
    repaint();
}

KZUsGrp_GUnit *TKZUserGroup::getUnitRcd(int32_t unitid) const
{
    return lookup(GUnit_Map, unitid);
}

// The default unit is never found by name. Of several units with the same name the lowest id wins.
KZUsGrp_GUnit *TKZUserGroup::getUnitRcdByName(const QString &name) const
{
    for (const auto &kv : GUnit_Map)
        if (kv.first != GUNIT_DEFAULT && kv.second->gunit_name == name)
            return kv.second.get();
    return nullptr;
}

KZUsGrp_GUser *TKZUserGroup::getUserRcd(const QString &usid) const
{
    return lookup(GUser_Map, usid);
}

// Compares the whole nickname with regard to case; among equal ones the first in the order of the
// user ids is taken.
KZUsGrp_GUser *TKZUserGroup::getUserRcdByUsNick(const QString &nick) const
{
    for (const auto &kv : GUser_Map)
        if (kv.second->guser_name == nick)
            return kv.second.get();
    return nullptr;
}

// On false the nickname keeps the value the caller passed in.
bool TKZUserGroup::getUserNickByID(const QString &usid, QString &nick) const
{
    const KZUsGrp_GUser *u = getUserRcd(usid);
    if (!u)
        return false;
    nick = u->guser_name;
    return true;
}

// Unknown ids are left out, so the result can be shorter than the id list and must not be matched
// to it by position.
QStringList TKZUserGroup::getUserNickByID_List(const QStringList *ids) const
{
    QStringList nicks;
    if (ids)
        for (const QString &id : *ids)
            if (const KZUsGrp_GUser *u = getUserRcd(id))
                nicks.append(u->guser_name);
    return nicks;
}

QString TKZUserGroup::get_GrpShowCap() const
{
    return group_name
           + TTenroUtils::get_ParenStr(QString::number(UsCount_Cnt) + QLatin1Char('/') + QString::number(UsCount_All));
}

// The pointers still belong to the club and end with their unit, so the map should not be kept
// across a deletion or a new IniKZGroup.
void TKZUserGroup::get_AllBnchInfoList(std::map<int32_t, KZUsGrp_GUnit *> &units) const
{
    units.clear();
    for (const auto &kv : GUnit_Map)
        if (kv.first != GUNIT_DEFAULT)
            units[kv.first] = kv.second.get();
}

void TKZUserGroup::get_AllUserInfoList(std::map<QString, KZUsGrp_GUser *> &plain,
                                       std::map<QString, KZUsGrp_GUser *> &dpmngs,
                                       std::map<QString, KZUsGrp_GUser *> &dftunit,
                                       std::map<QString, KZUsGrp_GUser *> &bhmngs) const
{
    plain.clear();
    dpmngs.clear();
    dftunit.clear();
    bhmngs.clear();
    for (const auto &kv : GUser_Map) {
        KZUsGrp_GUser *u = kv.second.get();
        // Tested before the types, so a member of the default unit is listed here and can be in
        // one of the type lists as well. A usType_IsCrt member appears in this list at most.
        if (u->guser_gunit == GUNIT_DEFAULT)
            dftunit[kv.first] = u;
        if (u->usType_IsCrt())
            continue;
        if (u->usType_IsDpMng())
            dpmngs[kv.first] = u;
        else if (u->usType_IsBhMng())
            bhmngs[kv.first] = u;
        else
            plain[kv.first] = u;
    }
}

// Goes by the member records and not by the rows, so members without a row are included; the
// default unit can be asked for too.
QList<KZUsGrp_GUser *> TKZUserGroup::get_AllBnchUser(int32_t unitid) const
{
    QList<KZUsGrp_GUser *> list;
    for (const auto &kv : GUser_Map)
        if (kv.second->guser_gunit == unitid)
            list.append(kv.second.get());
    return list;
}

// Lists only the units of the game kind set in the context at the time of the call.
QList<KZUsGrp_GUnit *> TKZUserGroup::get_GroupAllBranch() const
{
    QList<KZUsGrp_GUnit *> list;
    for (const auto &kv : GUnit_Map)
        if (kv.first != GUNIT_DEFAULT && kv.second->gunit_chstype == tenroCtx().PT_GM_TYPE)
            list.append(kv.second.get());
    return list;
}

QList<KZUsGrp_GUser *> TKZUserGroup::get_GroupAllMnger() const
{
    QList<KZUsGrp_GUser *> list;
    for (const auto &kv : GUser_Map)
        if (kv.second->usType_IsCrt() || kv.second->usType_IsDpMng())
            list.append(kv.second.get());
    return list;
}

// Without a logged-in user isSelf is false for everyone, so withself makes no difference then.
QList<KZUsGrp_GUser *> TKZUserGroup::get_GroupAllUser(bool withself) const
{
    QList<KZUsGrp_GUser *> list;
    for (const auto &kv : GUser_Map)
        if (withself || !isSelf(kv.second.get()))
            list.append(kv.second.get());
    return list;
}

// The members online apart from the user, so the list can be one shorter than UsCount_Cnt.
QList<KZUsGrp_GUser *> TKZUserGroup::get_GroupAllUser_InPt() const
{
    QList<KZUsGrp_GUser *> list;
    for (const auto &kv : GUser_Map)
        if (kv.second->guser_iscnt && !isSelf(kv.second.get()))
            list.append(kv.second.get());
    return list;
}

QList<KZUsGrp_GUnit *> TKZUserGroup::get_GrpAllBch_ChsCt(int32_t chstype, int32_t level) const
{
    QList<KZUsGrp_GUnit *> list;
    for (const auto &kv : GUnit_Map)
        if (kv.first != GUNIT_DEFAULT && kv.second->gunit_chstype == chstype && kv.second->gunit_level == level)
            list.append(kv.second.get());
    return list;
}

// Searches the units in id order and stops at the first that holds the key. The unit is set to
// null at the start, so it is defined when nothing is found.
TKZQXCntGroupPtPInfo *TKZUserGroup::get_BchGrpJSPtpInfo(const QString &key, KZUsGrp_GUnit *&unit) const
{
    unit = nullptr;
    for (const auto &kv : GUnit_Map) {
        if (kv.first == GUNIT_DEFAULT)
            continue;
        if (TKZQXCntGroupPtPInfo *reg = kv.second->get_JSCntPtpInfo(key)) {
            unit = kv.second.get();
            return reg;
        }
    }
    return nullptr;
}

bool TKZUserGroup::get_RowDrawInfo(const TKZGrpTreeNode *node, TKZGrpRowDraw &info) const
{
    // Reset first, so a row that is refused does not keep the values of the row drawn before it.
    info = TKZGrpRowDraw();
    if (!Trv_Repnt || !node)
        return false;
    if (node->user) {
        info.is_user = true;
        info.imgidx = node->user->get_UsImgIdx();
        info.text = node->user->guser_name;
        info.border = Color_TvUs;
        return true;
    }
    if (!node->unit)
        return false;
    // An expanded unit without members still shows the closed icon.
    info.imgidx = node->expanded && node->get_Count() > 0 ? GTRV_IMG_UNITOPEN : GTRV_IMG_UNITCLOSED;
    info.border = Ctrl_TrVw ? Ctrl_TrVw->grpTree_Color() : CLR_DEFAULT;
    // The default unit shows its bare name; other units add the level text in brackets and the
    // icon of their game.
    if (node->unit->gunit_id == GUNIT_DEFAULT) {
        info.text = node->unit->gunit_name;
    } else {
        info.text =
            node->unit->gunit_name + QStringLiteral(" 【 ") + node->unit->get_BchLevelString() + QStringLiteral(" 】");
        info.chsimgidx = node->unit->get_BchCheImgIdx();
    }
    return true;
}
