#include "CTENRONETTransActionRoot.h"
#include "CProtocolLog.h"
#include "CTENRONTAct_Login.h"
#include "CTENROSEROBJ.h"
#include "INetMainWnd.h"

#include "CSharedLog.h"
#include "CTenroContext.h"

// ---- family tables ---------------------------------------------------------------------

void TTrsBeanTable::add_RecRow(int kind, int msgid, TTrsBeanMaker maker)
{
    if (!maker)
        return;
    if (m_Rec.emplace(key_Of(kind, msgid), TRow{m_RecRows, maker}).second)
        ++m_RecRows;
}

void TTrsBeanTable::add_SendRow(int trsid, TTrsBeanMaker maker)
{
    if (maker)
        m_Send.emplace(trsid, maker);
}

std::unique_ptr<TTENRONETTransActionBean> TTrsBeanTable::get_RecBean(int kind, int msgid) const
{
    const TRow *best = nullptr;
    if (kind != ANY_KIND) {
        auto it = m_Rec.find(key_Of(kind, msgid));
        if (it != m_Rec.end())
            best = &it->second;
    }
    auto any = m_Rec.find(key_Of(ANY_KIND, msgid));
    if (any != m_Rec.end() && (!best || any->second.order < best->order))
        best = &any->second;
    return best ? best->maker() : nullptr;
}

std::unique_ptr<TTENRONETTransActionBean> TTrsBeanTable::get_SendBean(int trsid) const
{
    auto it = m_Send.find(trsid);
    return it != m_Send.end() ? it->second() : nullptr;
}

// ---- dispatcher ------------------------------------------------------------------------

namespace {
struct TFamilyTables
{
    TTrsBeanTable general, cchess, ichess, draughts;
    int unsent = 0, last_unsent = 0;
};

TFamilyTables &tables()
{
    static TFamilyTables t;
    return t;
}
} // namespace

TNetFamily TTENRONETTransActionRoot::get_Family(int id)
{
    if (id <= 19999)
        return TNetFamily::General;
    if (id <= 29999)
        return TNetFamily::CChess;
    if (id <= 39999)
        return TNetFamily::IChess;
    if (id <= 49999)
        return TNetFamily::Draughts;
    if (id <= 59999)
        return TNetFamily::Gomoku;
    return TNetFamily::None;
}

TTrsBeanTable *TTENRONETTransActionRoot::get_Table(TNetFamily fam)
{
    switch (fam) {
    case TNetFamily::General: return &tables().general;
    case TNetFamily::CChess: return &tables().cchess;
    case TNetFamily::IChess: return &tables().ichess;
    case TNetFamily::Draughts: return &tables().draughts;
    default: return nullptr; // gomoku has no message classes
    }
}

bool TTENRONETTransActionRoot::reg_RecTrs(int kind, int msgid, TTrsBeanMaker maker)
{
    TTrsBeanTable *t = get_Table(get_Family(msgid));
    if (!t)
        return false;
    t->add_RecRow(kind, msgid, maker);
    return true;
}

bool TTENRONETTransActionRoot::reg_SendTrs(int trsid, TTrsBeanMaker maker)
{
    TTrsBeanTable *t = get_Table(get_Family(trsid));
    if (!t)
        return false;
    t->add_SendRow(trsid, maker);
    return true;
}

void TTENRONETTransActionRoot::clear_AllTrs()
{
    tables() = TFamilyTables();
}

static std::unique_ptr<TTENRONETTransActionBean> rec_From(const TTrsBeanTable &t, TNetFamily fam, int kind, int msgid)
{
    return TTENRONETTransActionRoot::get_Family(msgid) == fam ? t.get_RecBean(kind, msgid) : nullptr;
}

static std::unique_ptr<TTENRONETTransActionBean> send_From(const TTrsBeanTable &t, TNetFamily fam, int trsid)
{
    return TTENRONETTransActionRoot::get_Family(trsid) == fam ? t.get_SendBean(trsid) : nullptr;
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_RecTrsBean(int kind, int msgid)
{
    return rec_From(tables().general, TNetFamily::General, kind, msgid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_SendTrsBean(int trsid)
{
    return send_From(tables().general, TNetFamily::General, trsid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_CCHSRecTrsBean(int kind, int msgid)
{
    return rec_From(tables().cchess, TNetFamily::CChess, kind, msgid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_CCHSSendTrsBean(int trsid)
{
    return send_From(tables().cchess, TNetFamily::CChess, trsid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_ICHSRecTrsBean(int kind, int msgid)
{
    return rec_From(tables().ichess, TNetFamily::IChess, kind, msgid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_ICHSSendTrsBean(int trsid)
{
    return send_From(tables().ichess, TNetFamily::IChess, trsid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_RecTrsBean_PD(int kind, int msgid)
{
    return rec_From(tables().draughts, TNetFamily::Draughts, kind, msgid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_SendTrsBean_PD(int trsid)
{
    return send_From(tables().draughts, TNetFamily::Draughts, trsid);
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_RecTrsBean_WZQ(int, int)
{
    return nullptr;
}

std::unique_ptr<TTENRONETTransActionBean> TTENRONETTransActionRoot::get_SendTrsBean_WZQ(int)
{
    return nullptr;
}

void TTENRONETTransActionRoot::do_ReceiveTrs(const TTENRONETSERMessage &recmsg)
{
    const int msgid = recmsg.get_Head_Operation();
    const int kind = recmsg.get_MsgKind();
    std::unique_ptr<TTENRONETTransActionBean> bean;
    switch (get_Family(msgid)) {
    case TNetFamily::General: bean = get_RecTrsBean(kind, msgid); break;
    case TNetFamily::CChess: bean = get_CCHSRecTrsBean(kind, msgid); break;
    case TNetFamily::IChess: bean = get_ICHSRecTrsBean(kind, msgid); break;
    case TNetFamily::Draughts: bean = get_RecTrsBean_PD(kind, msgid); break;
    case TNetFamily::Gomoku: bean = get_RecTrsBean_WZQ(kind, msgid); break;
    case TNetFamily::None: break;
    }
    if (!bean)
        return;
    INetMainWnd *wnd = tenroCtx().NET_MAINWND;
    try {
        const int res = bean->do_ReceiveTrs(recmsg);
        if (res >= 1 && res <= 99998 && wnd)
            wnd->opt_Error(msgid, res);
    } catch (...) {
        qCWarning(lcProtocol) << "message" << msgid << "of kind" << kind << "failed:" << tenro_ErrWhat();
        if (wnd)
            wnd->KZGlobExceptionHandler(std::current_exception(), msgid);
    }
}

void TTENRONETTransActionRoot::do_SendTrs(int trsID, const QStringList &parmeters)
{
    std::unique_ptr<TTENRONETTransActionBean> bean;
    switch (get_Family(trsID)) {
    case TNetFamily::General: bean = get_SendTrsBean(trsID); break;
    case TNetFamily::CChess: bean = get_CCHSSendTrsBean(trsID); break;
    case TNetFamily::IChess: bean = get_ICHSSendTrsBean(trsID); break;
    case TNetFamily::Draughts: bean = get_SendTrsBean_PD(trsID); break;
    case TNetFamily::Gomoku: bean = get_SendTrsBean_WZQ(trsID); break;
    case TNetFamily::None: break;
    }
    if (bean)
        bean->do_SendTrs(parmeters);
    else
        report_Unsent(trsID);
}

void TTENRONETTransActionRoot::do_SendTrs(int trsID)
{
    if (trsID == 1002)
        TTENRONTAct_Login::do_LogOut();
    else
        report_Unsent(trsID);
}

void TTENRONETTransActionRoot::report_Unsent(int trsID)
{
    ++tables().unsent;
    tables().last_unsent = trsID;
    qCWarning(lcProtocol) << "request" << trsID << "has no send class; nothing was sent";
}

void TTENRONETTransActionRoot::report_SendFailed(int trsID, const char *why)
{
    ++tables().unsent;
    tables().last_unsent = trsID;
    qCWarning(lcProtocol) << "request" << trsID << "could not be sent:" << why;
}

int TTENRONETTransActionRoot::get_UnsentCount()
{
    return tables().unsent;
}

int TTENRONETTransActionRoot::get_LastUnsentId()
{
    return tables().last_unsent;
}
