/*
 * Routes messages between the connection and short-lived message class objects. Registration fills
 * one table per id range with factory functions; do_ReceiveTrs and do_SendTrs pick the family from
 * the id, have its table make a fresh object, run it once and let it go. Classes must therefore be
 * registered before their ids are used. A received message without a class is ignored, while a
 * request without one is logged and counted. Tables and counters are shared process-wide state
 * without a lock; the freed blocks that these objects reuse are kept per thread.
 */
#include "CTENRONETTransActionRoot.h"
#include "CProtocolLog.h"
#include "CTENRONTAct_Login.h"
#include "CTENROSEROBJ.h"
#include "INetMainWnd.h"

#include "CSharedLog.h"
#include "CTenroContext.h"

// ---- message class blocks --------------------------------------------------------------

namespace transroot {
// Freed blocks of message classes up to BLOCK_Size bytes, for the next messages of this thread.
constexpr size_t BLOCK_Size = 64;
// Upper limit of the list, so a thread holds on to at most 32 * 64 = 2048 bytes.
constexpr int BLOCK_Keep = 32;
struct TFreeBlocks
{
    void *head; // each free block starts with the link to the next
    int count;
};
// Starts out zeroed, which is the empty list, and has no destructor of its own; TFreeGuard does
// the emptying.
thread_local TFreeBlocks tl_Free;
// Touched when the first block is kept: gives the blocks back when the thread ends.
struct TFreeGuard
{
    bool armed = false;
    ~TFreeGuard()
    {
        // The link sits inside the block, so it has to be read before the block is freed.
        while (void *b = tl_Free.head) {
            tl_Free.head = *static_cast<void **>(b);
            ::operator delete(b);
        }
        tl_Free.count = 0;
    }
};
thread_local TFreeGuard tl_FreeGuard;
} // namespace transroot

// Every small request gets a full BLOCK_Size block, whatever its size: a block freed by a 16-byte
// class can then serve a 48-byte one without a size check.
void *TTENRONETTransActionBean::operator new(size_t size)
{
    using namespace transroot;
    if (size > BLOCK_Size)
        return ::operator new(size);
    TFreeBlocks &f = tl_Free;
    if (void *b = f.head) {
        f.head = *static_cast<void **>(b);
        --f.count;
        return b;
    }
    return ::operator new(BLOCK_Size);
}

// The virtual destructor makes size that of the real class, even through a base pointer, so the
// same limit as in operator new tells pooled blocks from larger ones. The block joins the list of
// the thread that deletes it, which need not be the one that allocated it.
void TTENRONETTransActionBean::operator delete(void *ptr, size_t size)
{
    using namespace transroot;
    if (!ptr)
        return;
    TFreeBlocks &f = tl_Free;
    if (size > BLOCK_Size || f.count >= BLOCK_Keep) {
        ::operator delete(ptr);
        return;
    }
    // Writing to the guard makes this thread construct it, and only a constructed thread_local has
    // its destructor run at thread end. Doing so whenever the list is empty covers the first kept
    // block.
    if (f.count == 0)
        tl_FreeGuard.armed = true;
    *static_cast<void **>(ptr) = f.head;
    f.head = ptr;
    ++f.count;
}

// ---- family tables ---------------------------------------------------------------------

int *TTrsBeanTable::head_Of(int msgid)
{
    if (msgid < 0 || msgid >= FLAT_Max)
        return &m_Far.try_emplace(msgid, -1).first->second;
    if (m_Flat.empty()) {
        m_FlatLo = msgid;
        m_Flat.assign(1, -1);
    } else if (msgid < m_FlatLo) {
        m_Flat.insert(m_Flat.begin(), size_t(m_FlatLo - msgid), -1);
        m_FlatLo = msgid;
    } else if (size_t(msgid - m_FlatLo) >= m_Flat.size()) {
        m_Flat.resize(size_t(msgid - m_FlatLo) + 1, -1);
    }
    return &m_Flat[size_t(msgid - m_FlatLo)];
}

// Read-only counterpart of head_Of that never creates a slot. A slot inside the span may still
// hold -1, for an id that lies between registered ones, so callers check the value as well as the
// pointer.
const int *TTrsBeanTable::find_Head(int msgid) const
{
    if (msgid >= m_FlatLo && size_t(msgid - m_FlatLo) < m_Flat.size())
        return &m_Flat[size_t(msgid - m_FlatLo)];
    if (m_Far.empty() || (msgid >= 0 && msgid < FLAT_Max))
        return nullptr;
    auto it = m_Far.find(msgid);
    return it != m_Far.end() ? &it->second : nullptr;
}

void TTrsBeanTable::add_RecRow(int kind, int msgid, TTrsBeanMaker maker)
{
    if (!maker)
        return;
    // link points at the place holding the next index, first the head slot and then some row's
    // next field, so an empty chain and the end of a long one are extended the same way.
    int *link = head_Of(msgid);
    for (; *link >= 0; link = &m_Rows[size_t(*link)].next)
        if (m_Rows[size_t(*link)].kind == kind)
            return; // the first row registered for a key stays
    *link = int(m_Rows.size());
    // The index is stored through link before this push_back, because growing m_Rows may move the
    // row that link points into.
    m_Rows.push_back(TRow{kind, -1, maker});
    ++m_RecRows;
}

void TTrsBeanTable::add_SendRow(int trsid, TTrsBeanMaker maker)
{
    // emplace leaves an existing entry alone, so the first class registered for a request id
    // stays.
    if (maker)
        m_Send.emplace(trsid, maker);
}

std::unique_ptr<TTENRONETTransActionBean> TTrsBeanTable::get_RecBean(int kind, int msgid) const
{
    // The first row in registration order of this kind or of any kind.
    const int *head = find_Head(msgid);
    // Order decides, not exactness: an ANY_KIND row registered before a row of kind 1 also answers
    // kind 1.
    for (int r = head ? *head : -1; r >= 0; r = m_Rows[size_t(r)].next) {
        const TRow &row = m_Rows[size_t(r)];
        if (row.kind == kind || row.kind == ANY_KIND)
            return row.maker();
    }
    return nullptr;
}

std::unique_ptr<TTENRONETTransActionBean> TTrsBeanTable::get_SendBean(int trsid) const
{
    auto it = m_Send.find(trsid);
    return it != m_Send.end() ? it->second() : nullptr;
}

// ---- dispatcher ------------------------------------------------------------------------

struct TFamilyTables
{
    // The counters sit beside the tables, so clearing, saving or restoring this struct covers
    // both.
    TTrsBeanTable general, cchess, ichess, draughts;
    int unsent = 0, last_unsent = 0;
};

namespace {
TFamilyTables &tables()
{
    // Built on first use, so registration works however early it is called.
    static TFamilyTables t;
    return t;
}
} // namespace

// The tests run upwards, so each needs only its upper bound: 20000 is CChess, 49999 Draughts,
// 60000 None. Zero and negative ids fall into General.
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

// True means only that the id's range has a table; a repeated key or a null maker adds nothing and
// still returns true.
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

// Copies the tables and both unsent counters; the live ones stay in use unchanged.
TTENRONETTransActionRoot::TKeeper::TKeeper() : m_Saved(std::make_unique<TFamilyTables>(tables()))
{
}

TTENRONETTransActionRoot::TKeeper::~TKeeper()
{
    // Whatever was registered, cleared or counted in between is dropped. Nested keepers must end
    // in reverse order, as scoped objects do.
    tables() = std::move(*m_Saved);
}

// An id outside the family gives null without a search, so the public getters can be called with
// any id.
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

// Gomoku has no table: a received message in its range is ignored, and a request is reported as
// unsent.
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
        // Other results, such as 0, negative values or 99999, show nothing.
        if (res >= 1 && res <= 99998 && wnd)
            wnd->opt_Error(msgid, res);
    } catch (...) {
        // A failing message ends here, whatever was thrown, so the caller can go on to the next
        // one.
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
    // There is no catch around this call: what a class throws while building its request reaches
    // the caller, unless the class handles it itself as guard_Send does.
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
    // Shares the counter with report_Unsent, so the total mixes both causes and only the log tells
    // them apart.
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
