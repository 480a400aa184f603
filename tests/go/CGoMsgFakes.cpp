/*
 * Records the calls made on Go rooms, relays and the main window as text lines in one list, and
 * takes the place of the installed targets while it does so. The TGoRecTargets constructor points
 * goTargets() at itself and the destructor puts the earlier targets back. Rooms made here write to
 * the same list as the window, so the list keeps the order of calls across all of them. go_LogLine
 * gives both their common format.
 */
#include "CGoMsgFakes.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"
#include "CTenroRoomOBJ.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

QString go_LogLine(const char *op, const QVariantList &args)
{
    QStringList parts{QString::fromLatin1(op)};
    // QVariant turns a Boolean into "true" or "false", so it goes through int first:
    // go_LogLine("set_ToDiscuss", {true}) gives "set_ToDiscuss 1".
    for (const QVariant &a : args)
        parts << (a.typeId() == QMetaType::Bool ? QString::number(int(a.toBool())) : a.toString());
    return parts.join(QLatin1Char(' '));
}

void TGoRecRoom::log(const char *op, const QVariantList &args) const
{
    // Thrown before the line is added, so a failing room leaves no line for that call.
    if (m_Throw)
        throw std::runtime_error("room failed");
    *m_Log << QStringLiteral("room%1.").arg(m_Num) + go_LogLine(op, args);
}

void TGoRecRoom::ntRc_GmInfoChg(const TENRO_GAMEINFO &gi)
{
    log("ntRc_GmInfoChg",
        {gi.bk_name, gi.bk_faceid, gi.bk_level, gi.wt_name, gi.wt_faceid, gi.wt_level, gi.gm_name, gi.gm_lmttm,
         gi.gm_lmtsec, gi.gm_lmtsecct, gi.gm_bkyet, gi.gm_otherinfo, gi.gm_result, gi.gm_road, gi.gm_hdcap});
}

// The copy is taken in the initialiser, before the body overwrites the four pointers.
TGoRecTargets::TGoRecTargets() : m_Prev(goTargets())
{
    goTargets().main_wnd = this;
    goTargets().rooms = this;
    goTargets().game_relay = this;
    goTargets().room_relay = this;
}

TGoRecTargets::~TGoRecTargets()
{
    goTargets() = m_Prev;
}

TGoRecRoom *TGoRecTargets::add_Room(int num, int type, int chstype)
{
    m_Tabs.push_back(std::make_unique<TGoRecRoom>(&m_Log, num, type, chstype));
    return m_Tabs.back().get();
}

TGoRecRoom *TGoRecTargets::add_FullScr(int num, int type)
{
    m_FullScr.push_back(std::make_unique<TGoRecRoom>(&m_Log, num, type, 0));
    return m_FullScr.back().get();
}

TTenroUserInfo *TGoRecTargets::add_HallUser(const QString &id, const QString &nick, int level)
{
    auto u = std::make_unique<TTenroUserInfo>();
    u->user_id = id;
    u->user_nickname = nick;
    u->user_level = level;
    TTenroUserInfo *p = u.get();
    // An id used twice replaces the first record and frees it, so pointers handed out for it
    // earlier dangle.
    m_Hall[id] = std::move(u);
    return p;
}

QString TGoRecTargets::get_ShowChatMsg_New(const QString &u, const QString &m, int32_t c)
{
    return QStringLiteral("<%1:%2:%3>").arg(u, m).arg(c);
}

QString TGoRecTargets::get_ShowChatMsg_New(const QString &u, int32_t id, int32_t c)
{
    return QStringLiteral("<%1:#%2:%3>").arg(u).arg(id).arg(c);
}

const TTenroUserInfo *TGoRecTargets::get_UserInfo_InAll(const QString &usid)
{
    auto it = m_Hall.find(usid);
    return it == m_Hall.end() ? nullptr : it->second.get();
}

IRoomFrame *TGoRecTargets::get_RoomFrame(int roomid, int &tbindex)
{
    // Stays -1 for a full-screen window and for a room that isn't found. A tab gets its place plus
    // 2, so the third tab answers 4.
    tbindex = -1;
    for (auto &r : m_FullScr)
        if (r->get_RoomNum() == roomid)
            return r.get();
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        if (m_Tabs[i]->get_RoomNum() == roomid) {
            tbindex = int(i) + 2;
            return m_Tabs[i].get();
        }
    return nullptr;
}

QList<IRoomFrame *> TGoRecTargets::get_TabRoomFrames()
{
    QList<IRoomFrame *> out;
    for (auto &r : m_Tabs)
        out << r.get();
    return out;
}

void TGoRecTargets::dotrs_ShowGmReqDlg(int32_t r, const TTENROGameRuleInfo &g)
{
    rec("dotrs_ShowGmReqDlg", {r, g.time_base, g.time_sec, g.time_count, g.game_type, g.game_rule, g.game_road,
                               g.yield_count, g.regt_count, g.orbit_judge, g.white_yield, g.stone_col});
}

void TGoRecTargets::rec(const char *op, const QVariantList &args)
{
    m_Log << go_LogLine(op, args);
}

IRoomFrame *TGoRecTargets::crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    m_Log << QStringLiteral("crt_RoomTab %1 %2 %3 %4").arg(int(kind)).arg(roomid).arg(caption).arg(imgidx);
    // Kinds not named here get type 0. The new room joins m_Tabs, so get_RoomFrame finds it from
    // then on, unless an earlier room has the same number.
    const int tp = kind == TGoRoomKind::CntGm     ? 20
                   : kind == TGoRoomKind::VRGm    ? 7
                   : kind == TGoRoomKind::Boc     ? 5
                   : kind == TGoRoomKind::BocLkOn ? 6
                                                  : 0;
    return add_Room(roomid, tp);
}

void TGoRecTargets::roomall_updprops(const QList<TTenroRoomPropUpd> &l)
{
    QStringList items;
    // Only the number of properties is kept: two changes for room 5 and one for room 6 give
    // "roomall_updprops 5:2,6:1".
    for (const auto &p : l)
        items << QStringLiteral("%1:%2").arg(p.rmid).arg(p.prop_map.size());
    rec("roomall_updprops", {items.join(',')});
}

void TGoRecTargets::user_updprops(const QList<TTenroUserPropUpd> &l)
{
    QStringList items;
    for (const auto &p : l)
        items << QStringLiteral("%1:%2").arg(p.usid).arg(p.prop_map.size());
    rec("user_updprops", {items.join(',')});
}

void TGoRecTargets::doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &l)
{
    QStringList items;
    for (const auto &c : l)
        items << QStringLiteral("%1:%2").arg(c.Server_ID).arg(c.Server_NUsCount);
    rec("doNt_Rec_SrvLstUsCt", {items.join(',')});
}
