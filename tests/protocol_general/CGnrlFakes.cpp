#include "CGnrlFakes.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"

QString ser_Text(const TTENRONETSERObject *obj)
{
    if (!obj)
        return QStringLiteral("?");
    switch (obj->get_Type()) {
    case SER_TAG_INTEGER:
        return QString::number(obj->to_Int());
    case SER_TAG_STRING:
        return QLatin1Char('"') + obj->to_Str() + QLatin1Char('"');
    case SER_TAG_BOOLEAN:
        return obj->to_Bool() ? QStringLiteral("T") : QStringLiteral("F");
    case SER_TAG_NULL:
        return QStringLiteral("N");
    case SER_TAG_SEQUENCE: {
        QStringList items;
        for (const auto &it : obj->to_Seq().the_value)
            items << ser_Text(it.get());
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    default:
        return QStringLiteral("?");
    }
}

QString frame_Text(const QByteArray &frame)
{
    TTENRONETSERMessage msg(frame);
    if (msg.MSG_STATUS != TTENRONETSERMessage::MSG_ST_PARSED)
        return QStringLiteral("invalid");
    return QStringLiteral("%1/%2 %3")
        .arg(msg.get_MsgKind())
        .arg(msg.get_Head_Operation())
        .arg(ser_Text(msg.MSG_Body.get()));
}

TFrameRecWnd::TFrameRecWnd() : m_Prev(tenroCtx().NET_MAINWND)
{
    tenroCtx().NET_MAINWND = this;
}

TFrameRecWnd::~TFrameRecWnd()
{
    tenroCtx().NET_MAINWND = m_Prev;
}

QStringList TFrameRecWnd::frame_Texts() const
{
    QStringList out;
    for (const QByteArray &f : m_Frames)
        out << frame_Text(f);
    return out;
}

TRecTargets::TRecTargets() : m_Prev(gnrlTargets())
{
    TKZGnrlTargets &t = gnrlTargets();
    t.main_wnd = this;
    t.frame_hall = this;
    t.rooms = this;
    t.user_relay = this;
    t.mng_relay = this;
    t.link_relay = this;
    t.go_relay = this;
    t.school_relay = this;
}

TRecTargets::~TRecTargets()
{
    gnrlTargets() = m_Prev;
}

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
