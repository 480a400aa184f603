/*
 * Implements the parts of the recorder that swap global state or search its rooms, plus its
 * longest log line. Construction points the general handler's targets and the session relay at the
 * recorder, and destruction puts the earlier ones back. Rooms are owned by the recorder and write
 * into its log, so handler calls and room calls appear in one sequence.
 */
#include "CGnrlFakes.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"

// The earlier targets are saved in the initializer list, before the body overwrites them.
// Recorders that overlap must be destroyed in reverse order, or an older one's address would be
// restored.
TRecTargets::TRecTargets() : m_Prev(gnrlTargets()), m_PrevSession(tenroCtx().SESSION_RELAY)
{
    tenroCtx().SESSION_RELAY = this;
    TKZGnrlTargets &t = gnrlTargets();
    t.main_wnd = this;
    t.frame_hall = this;
    t.rooms = this;
    t.user_relay = this;
    t.mng_relay = this;
    t.go_relay = this;
    t.school_relay = this;
}

TRecTargets::~TRecTargets()
{
    gnrlTargets() = m_Prev;
    tenroCtx().SESSION_RELAY = m_PrevSession;
}

// The returned pointer stays valid as more rooms are added, because the vector moves only the
// owning pointers. Numbers are not checked for duplicates; get_RoomFrame finds the first.
TRecRoom *TRecTargets::add_Room(int num, int type, int chstype)
{
    m_Tabs.push_back(std::make_unique<TRecRoom>(&m_Log, num, type, chstype));
    return m_Tabs.back().get();
}

IRoomFrame *TRecTargets::get_RoomFrame(int roomid, int &tbindex)
{
    tbindex = -1;
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        if (m_Tabs[i]->get_RoomNum() == roomid) {
            // Tab positions start at 2 here: the first room added reports 2, the third reports 4.
            // An unknown room leaves -1 and returns null.
            tbindex = int(i) + 2;
            return m_Tabs[i].get();
        }
    return nullptr;
}

QList<IRoomFrame *> TRecTargets::get_TabRoomFrames()
{
    QList<IRoomFrame *> out;
    for (const auto &r : m_Tabs)
        out << r.get();
    return out;
}

// Stones are written as colour:x,y, so colour 1 at 3,4 gives "1:3,4". Empty lists still print
// their brackets, which keeps the line's shape fixed.
void TRecTargets::dotrs_GoUsCmBackToGmSelf(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct,
                                           const QString &turnuser, bool isowner, const QString &tgtuser, int stfcut,
                                           const TTENROGameRuleInfo &r, const QList<TKZRtnStone> &strec,
                                           const QStringList &uslist)
{
    QStringList st;
    for (const TKZRtnStone &s : strec)
        st << QStringLiteral("%1:%2,%3").arg(s.st_color).arg(s.pos_x).arg(s.pos_y);
    m_Log << QStringLiteral("BackToGmSelf %1 %2/%3 %4/%5 %6 %7 %8 %9")
                     .arg(rmid)
                     .arg(bkltm)
                     .arg(bklsct)
                     .arg(wtltm)
                     .arg(wtlsct)
                     .arg(turnuser)
                     .arg(isowner)
                     .arg(tgtuser)
                     .arg(stfcut)
                 + QStringLiteral(" rule %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                       .arg(r.time_base)
                       .arg(r.time_sec)
                       .arg(r.time_count)
                       .arg(r.game_type)
                       .arg(r.game_rule)
                       .arg(r.game_road)
                       .arg(r.yield_count)
                       .arg(r.regt_count)
                       .arg(r.orbit_judge)
                       .arg(r.white_yield)
                       .arg(r.stone_col)
                 + QStringLiteral(" [%1] [%2]").arg(st.join(' '), uslist.join(','));
}
