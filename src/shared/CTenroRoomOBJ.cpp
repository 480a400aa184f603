/*
 * Keeps the hall's room records and turns their codes into captions, colours and icon numbers.
 * TTenroRoomListManager owns one TTenroRoomInfo per room number, and upd_RmProp finds the record
 * an update names and applies its keyed values. Status caption and colour are both chosen by the
 * group a room type falls in. The status caption and the level texts are stored ready to show, so
 * code that sets their source fields directly has to renew them.
 */
#include "CTenroRoomOBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IMainWndLookup.h"

namespace {

// The group decides how room_status is read: 2 gives ROOM_CLSOVER in School, ROOM_BOCPY in
// Broadcast and ROOM_GMREQ in Game. A new room type needs a place in groupOf, or it gets the
// caption ROOM_GMWAIT and the default colour.
enum class RoomGroup { None, School, Broadcast, Game, Relayed, Lottery };

RoomGroup groupOf(int32_t rmtype)
{
    switch (rmtype) {
    case RMTP_CLASS: return RoomGroup::School;
    case RMTP_BOC:
    case RMTP_BOC5:
    case RMTP_BCBOC:
    case RMTP_BOC7:
    case RMTP_BCBOC8:
    case RMTP_BOC10:
    case RMTP_GSBOC:
    case RMTP_NTBOC: return RoomGroup::Broadcast;
    case RMTP_GAME:
    case RMTP_FD:
    case RMTP_QXGM: return RoomGroup::Game;
    case RMTP_VRGM: return RoomGroup::Relayed;
    case RMTP_LOTTERY:
    case RMTP_RWDBOX: return RoomGroup::Lottery;
    default: return RoomGroup::None;
    }
}

} // namespace

TTenroRoomInfo::TTenroRoomInfo(const TTenroRoomInfo *rminfo)
{
    if (!rminfo)
        return;
    *this = *rminfo;
    room_status_showstr = get_RMShowString_Status();
}

// Overwrites the record in place, so pointers handed out by the manager stay good, and the equal
// room number keeps it under the right key of the map.
void TTenroRoomInfo::update_RoomInfo(const TTenroRoomInfo *rminfo)
{
    if (!rminfo || rminfo == this || rminfo->room_num != room_num)
        return;
    *this = *rminfo;
    room_status_showstr = get_RMShowString_Status();
}

void TTenroRoomInfo::updIf_WithProp(const TTenroRoomPropUpd *propobj)
{
    if (!propobj)
        return;
    for (auto it = propobj->prop_map.cbegin(); it != propobj->prop_map.cend(); ++it)
        updIf_WithProp(it.key(), it.value());
}

// Keys 21 to 23 concern the first user and 31 to 33 the second; a key without a case is ignored. A
// level is turned into its display text by the record's chess_type, which no key here changes, so
// that must be set beforehand.
void TTenroRoomInfo::updIf_WithProp(int32_t key, const QString &val)
{
    switch (key) {
    case 1: room_users = kz_ToInt32Or0(val); break;
    case 4:
        room_status = kz_ToInt32Or0(val);
        room_status_showstr = get_RMShowString_Status();
        break;
    case 5: room_type = kz_ToInt32Or0(val); break;
    case 6: room_msg = val; break;
    case 7: is_bet = kz_ToInt32Or0(val); break;
    case 21: rm_fuser_nknm = val; break;
    case 22:
        rm_fuser_level = val;
        toSet_RoomUsLevShowStr(true);
        break;
    case 23: rm_fuser_orgid = kz_ToInt32Or0(val); break;
    case 31: rm_suser_nknm = val; break;
    case 32:
        rm_suser_level = val;
        toSet_RoomUsLevShowStr(false);
        break;
    case 33: rm_suser_orgid = kz_ToInt32Or0(val); break;
    default: break;
    }
}

// The two captions given here are not in the static lookup, which answers empty for RMTP_GSBOC and
// RMTP_NTBOC.
QString TTenroRoomInfo::get_RMShowString_Type() const
{
    switch (room_type) {
    case RMTP_GSBOC: return tenroText("ROOM_GSBOC");
    case RMTP_NTBOC: return tenroText("ROOM_NTBOC");
    default: return get_RMTypeShowString(room_type);
    }
}

QString TTenroRoomInfo::get_RMTypeShowString(int32_t rmtype)
{
    switch (rmtype) {
    case RMTP_CLASS: return tenroText("ROOM_CLASS");
    case RMTP_BOC:
    case RMTP_BOC5:
    case RMTP_BOC7: return tenroText("ROOM_BOC");
    case RMTP_GAME: return tenroText("ROOM_GAME");
    case RMTP_FD: return tenroText("ROOM_FD");
    case RMTP_BCBOC:
    case RMTP_BCBOC8: return tenroText("ROOM_BCBOC");
    case RMTP_VRGM: return tenroText("ROOM_VRGMRM");
    case RMTP_QXGM: return tenroText("ROOM_QXGM");
    case RMTP_LOTTERY: return tenroText("LTRD_RMTP_LT");
    case RMTP_RWDBOX: return tenroText("LTRD_RMTP_RW");
    default: return QString();
    }
}

QString TTenroRoomInfo::get_RMShowString_Status() const
{
    switch (groupOf(room_type)) {
    case RoomGroup::Lottery: return tenroText(room_status == 2 ? "ROOM_CLSOVER" : "LTRD_NWPING");
    case RoomGroup::School: return tenroText(room_status == 2 ? "ROOM_CLSOVER" : "ROOM_CLSPY");
    case RoomGroup::Broadcast:
        return tenroText(room_status == 2 ? "ROOM_BOCPY" : room_status == 3 ? "ROOM_BOCOVER" : "ROOM_BOCREADY");
    case RoomGroup::Game:
        switch (room_status) {
        case 2: return tenroText("ROOM_GMREQ");
        case 3: return tenroText("ROOM_GMPLAY");
        case 4: return tenroText("ROOM_GMOVER");
        case 5:
        case 6: return tenroText("ROOM_GMREPY");
        default: return tenroText("ROOM_GMWAIT");
        }
    case RoomGroup::Relayed: return tenroText("ROOM_BOCPY");
    case RoomGroup::None: break;
    }
    return tenroText("ROOM_GMWAIT");
}

// Reads the same status numbers as the caption, so the two must be changed together: in a game
// room 3, 5 and 6 are red and 4 is grey. Relayed rooms have no case and get CLR_DEFAULT.
TKZColor TTenroRoomInfo::get_RmShowColor_Status() const
{
    switch (groupOf(room_type)) {
    case RoomGroup::Lottery: return room_status == 2 ? CLR_GREY : CLR_RED;
    case RoomGroup::School: return room_status == 2 ? CLR_GREY : CLR_BLUE;
    case RoomGroup::Broadcast: return room_status == 2 ? CLR_RED : room_status == 3 ? CLR_GREY : CLR_BLUE;
    case RoomGroup::Game:
        if (room_status == 3 || room_status == 5 || room_status == 6)
            return CLR_RED;
        return room_status == 4 ? CLR_GREY : CLR_BLUE;
    default: return CLR_DEFAULT;
    }
}

int32_t TTenroRoomInfo::get_RmShowIcon() const
{
    // These conditions outrank the type, so a locked class room gives 0 and not 1.
    if (is_lock || is_csmmny || rm_lmtgrp >= 400)
        return 0;
    switch (room_type) {
    case RMTP_CLASS: return 1;
    case RMTP_NTBOC: return 24;
    case RMTP_GSBOC: return 25;
    case RMTP_BOC:
    case RMTP_BOC5:
    case RMTP_BCBOC:
    case RMTP_BOC7:
    case RMTP_BCBOC8:
    case RMTP_BOC10: return 2;
    default: return -1;
    }
}

int32_t TTenroRoomInfo::get_RmShowIcon_Status() const
{
    if (room_type == RMTP_CLASS) {
        if (room_status == 2)
            return -1;
        return is_sound ? 6 : 7;
    }
    if (is_bet == 2)
        return 3;
    if (is_bet == 3 || is_bet == 4)
        return 4;
    return -1;
}

int32_t TTenroRoomInfo::get_RmShowIcon_ChessType() const
{
    if (room_type == RMTP_LOTTERY)
        return 18;
    if (room_type == RMTP_RWDBOX)
        return 19;
    return get_ChessTypeImgIdx(chess_type);
}

int32_t TTenroRoomInfo::get_UsLvOrgIcon(bool isfst) const
{
    bool ok = false;
    const int32_t level = (isfst ? rm_fuser_level : rm_suser_level).trimmed().toInt(&ok);
    if (ok && TTenroUserInfo::us_IsProfessioner_ChsTp(level, chess_type))
        return 21;
    return get_UsOrgIcon(isfst ? rm_fuser_orgid : rm_suser_orgid);
}

// Ids from 100 to 399 are their own icon number, so 250 gives 250 and 99 gives -1. From 400 on the
// main window's lookup decides, with -1 while there is none.
int32_t TTenroRoomInfo::get_UsOrgIcon(int32_t orgid)
{
    if (orgid >= 400) {
        const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
        return lk ? lk->get_GroupLogoImgidx(orgid) : -1;
    }
    return orgid >= 100 ? orgid : -1;
}

// Text that is no number is shown as it stands, untrimmed. Both conditional expressions name the
// fields themselves, so the last line assigns into the record.
void TTenroRoomInfo::toSet_RoomUsLevShowStr(bool isfst)
{
    const QString &text = isfst ? rm_fuser_level : rm_suser_level;
    bool ok = false;
    const int32_t level = text.trimmed().toInt(&ok);
    QString show = text;
    if (ok) {
        switch (chess_type) {
        case CHSTP_CCHS: show = TTenroUserInfo::getUserCCHSLevelString(level); break;
        case CHSTP_ICHS: show = TTenroUserInfo::getUserICHSLevelString(level); break;
        case CHSTP_PD: show = TTenroUserInfo::getUserPDLevelString(level); break;
        case CHSTP_WZQ: show = TTenroUserInfo::getUserWZQLevelString(level); break;
        default: show = TTenroUserInfo::getUserLevelString(level); break;
        }
    }
    (isfst ? rm_fuser_levelshow : rm_suser_levelshow) = show;
}

// Needed after chess_type is changed directly, because the display texts were made for the former
// game.
void TTenroRoomInfo::toSet_RoomUsLevShowStr()
{
    toSet_RoomUsLevShowStr(true);
    toSet_RoomUsLevShowStr(false);
}

// Narrower than the Broadcast group: RMTP_BOC7, RMTP_BCBOC, RMTP_BCBOC8 and RMTP_BOC10 answer
// false.
bool TTenroRoomInfo::isRoomType_NeedFd() const
{
    return room_type == RMTP_CLASS || room_type == RMTP_BOC || room_type == RMTP_BOC5 || room_type == RMTP_GSBOC
           || room_type == RMTP_NTBOC;
}

// Stores a copy, so rminfo stays the caller's. A number already listed is refused with null and
// its record left untouched. The returned pointer is only lent; the manager keeps ownership.
TTenroRoomInfo *TTenroRoomListManager::add_room(const TTenroRoomInfo *rminfo)
{
    if (!rminfo || Room_ListMap.count(rminfo->room_num))
        return nullptr;
    auto rec = std::make_unique<TTenroRoomInfo>(rminfo);
    TTenroRoomInfo *stored = rec.get();
    Room_ListMap.emplace(rminfo->room_num, std::move(rec));
    return stored;
}

TTenroRoomInfo *TTenroRoomListManager::get_room(int32_t rmnum) const
{
    const auto it = Room_ListMap.find(rmnum);
    return it == Room_ListMap.end() ? nullptr : it->second.get();
}

// Destroys the record, so pointers to it from get_room or get_roomlist must not be used
// afterwards; take_room hands the record over alive instead.
int32_t TTenroRoomListManager::delete_room(int32_t rmnum)
{
    return Room_ListMap.erase(rmnum) ? 1 : 0;
}

std::unique_ptr<TTenroRoomInfo> TTenroRoomListManager::take_room(int32_t rmnum)
{
    const auto it = Room_ListMap.find(rmnum);
    if (it == Room_ListMap.end())
        return nullptr;
    std::unique_ptr<TTenroRoomInfo> rec = std::move(it->second);
    Room_ListMap.erase(it);
    return rec;
}

QList<TTenroRoomInfo *> TTenroRoomListManager::get_roomlist() const
{
    QList<TTenroRoomInfo *> out;
    for (const auto &kv : Room_ListMap)
        out << kv.second.get();
    return out;
}

bool TTenroRoomListManager::get_RoomNumLst_ByGmid(const QMap<QString, QString> &gmids, QList<int32_t> &rmnums) const
{
    rmnums.clear();
    if (Room_ListMap.empty())
        return false;
    for (const auto &kv : Room_ListMap)
        if (gmids.contains(kv.second->room_qxcnt_gmid))
            rmnums << kv.first;
    // True says only that there are rooms; rmnums may still be empty.
    return true;
}

// With several matches the lowest room number wins, as the map is sorted by it; rmnum is left as
// it was when none fits.
bool TTenroRoomListManager::get_RoomNum_ByGmid(const QString &gmid, int32_t &rmnum) const
{
    for (const auto &kv : Room_ListMap) {
        if (kv.second->room_qxcnt_gmid == gmid) {
            rmnum = kv.first;
            return true;
        }
    }
    return false;
}

// Updates apply in list order, and a room updated twice appears twice in the result. Updates for
// unlisted rooms are skipped.
QList<TTenroRoomInfo *> TTenroRoomListManager::upd_RmProp(const QList<TTenroRoomPropUpd> &updates)
{
    QList<TTenroRoomInfo *> out;
    for (const TTenroRoomPropUpd &upd : updates) {
        TTenroRoomInfo *rm = get_room(upd.rmid);
        if (!rm)
            continue;
        rm->updIf_WithProp(&upd);
        out << rm;
    }
    return out;
}

// The records live on in the result, so earlier pointers stay good as long as it is kept. Moving
// leaves null owners in the map, hence the clear before returning.
std::vector<std::unique_ptr<TTenroRoomInfo>> TTenroRoomListManager::clear_allroom()
{
    std::vector<std::unique_ptr<TTenroRoomInfo>> out;
    for (auto &kv : Room_ListMap)
        out.push_back(std::move(kv.second));
    Room_ListMap.clear();
    return out;
}
