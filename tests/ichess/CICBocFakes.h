/*
 * Stands in for the rooms and the main window around the chess handler, so that tests can compare
 * plain text. Each room turns the notifications it gets into short lines in its own calls list,
 * and the window does the same for tab requests and message boxes. When a tab is requested, the
 * window creates the fake room of that type, owns it in tabs and later finds it again by number.
 * Questions put to the window are answered at once with 2 or false.
 */
#pragma once

#include "CKZIChsTrsBean.h"
#include "IIChsRooms.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"

#include <QStringList>
#include <memory>
#include <vector>

// Fake virtual-game and broadcast rooms that write down every call the chess handler makes,
// and a main window that opens them on "tabs".
namespace icbocfakes {

// A move from (1,2) to (3,4) becomes 1234, and several moves are joined by commas. Nothing
// separates the four numbers, so the text is clear only while each coordinate has one digit. An
// empty list gives an empty string.
inline QString mv(const QList<KZIC_MOVPOS> &l)
{
    QStringList s;
    for (const KZIC_MOVPOS &m : l)
        s << QStringLiteral("%1%2%3%4").arg(m.src_pos.x()).arg(m.src_pos.y()).arg(m.dst_pos.x()).arg(m.dst_pos.y());
    return s.join(',');
}

// Fields stand in a fixed order, white, black, then the game. An empty field keeps its place
// between two bars, so a value that lands in the wrong field shows up in the comparison.
inline QString gi(const KZIC_GAMEINFO &g)
{
    return QStringList{g.wt_name,
                       g.wt_faceid,
                       g.wt_level,
                       g.bk_name,
                       g.bk_faceid,
                       g.bk_level,
                       g.gm_name,
                       QString::number(g.gm_lmttm),
                       QString::number(g.gm_stplmtm),
                       QString::number(g.gm_lmtsec),
                       QString::number(g.gm_lmtsecct),
                       g.gm_otherinfo,
                       g.gm_result}
        .join('|');
}

// Common base of the fake rooms, and the type by which the window stores them. Chat lines and user
// updates are accepted but leave no trace in calls.
class TFakeFrame : public IRoomFrame
{
public:
    TFakeFrame(int num, int type) : m_Num(num), m_Type(type) { }
    QStringList calls;
    // Number and type are what TFakeICBocMain::find matches on; get_RoomFrame looks at the number
    // alone.
    int m_Num, m_Type;
    int get_RoomType() const override { return m_Type; }
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
};

// Base is the room interface to implement; the game notifications recorded here are shared by both
// broadcast rooms. TFakeFrame does not depend on the template argument, so calls can be used
// without this->.
template <class Base> class TFakeGameRoom : public TFakeFrame, public Base
{
public:
    using TFakeFrame::TFakeFrame;
    void ntRc_GmInfoChg(const KZIC_GAMEINFO &g) override { calls << "info " + gi(g); }
    void ntRc_GmStart() override { calls << "start"; }
    void ntRc_GmGoSt(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t bg, int32_t wt, int32_t ws, int32_t bt,
                     int32_t bs) override
    {
        // The move is run together as in mv(), then come bg and the two clocks. A move 1,2 to 3,4
        // with bg 1 and clocks 600, 30, 590, 20 reads: go 1234 1 600 30 590 20.
        calls << QStringLiteral("go %1%2%3%4 %5 %6 %7 %8 %9")
                     .arg(sx)
                     .arg(sy)
                     .arg(dx)
                     .arg(dy)
                     .arg(bg)
                     .arg(wt)
                     .arg(ws)
                     .arg(bt)
                     .arg(bs);
    }
    void ntRc_GmRegretOne() override { calls << "regret"; }
    void ntRc_GmOver(const QString &r, const QString &o) override { calls << "over " + r + " " + o; }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &d) override
    {
        // Only the index and the note are kept from the diagram; rec_ScmDgmByUser below keeps only
        // the user id, under its own prefix.
        calls << QStringLiteral("dgm %1 %2").arg(d.sdgm_stdidx).arg(d.sdgm_note);
    }
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &d) override { calls << "user dgm " + d.sdgm_usid; }
};

class TFakeVRRoom : public TFakeFrame, public IICVRGmRoom
{
public:
    using TFakeFrame::TFakeFrame;
    void ini_VRGmInfo(const QString &d) override { calls << "ini " + d; }
    // Parameters without a name are left out of the record, so a test on this line says nothing
    // about them.
    void ini_VRGmInfo(const QString &wn, const QString &, const QString &, const QString &bn, const QString &,
                      const QString &, const QString &gn, int32_t lt, int32_t, int32_t, int32_t, const QString &,
                      int32_t mod, bool svd, const QString &rst, const QString &au, int32_t wt, int32_t ws, int32_t bt,
                      int32_t bs, const QList<KZIC_MOVPOS> &st) override
    {
        // The four clock values are joined by commas into one field and the result and au by a
        // slash. A record could read: back W B G 30 1 0 r/a 1,2,3,4 1234.
        calls << QStringLiteral("back %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(wn, bn, gn)
                     .arg(lt)
                     .arg(mod)
                     .arg(svd)
                     .arg(rst + "/" + au)
                     .arg(QStringLiteral("%1,%2,%3,%4").arg(wt).arg(ws).arg(bt).arg(bs))
                     .arg(mv(st));
    }
    // A bool is written as a number, so the lines read info 1 or info 0. The same holds for start,
    // over and saved.
    void dotrs_NRvGmInfo(bool ok) override { calls << QStringLiteral("info %1").arg(ok); }
    void dts_NRvGmStart(bool ok) override { calls << QStringLiteral("start %1").arg(ok); }
    void dts_NRvGmOver(bool ok) override { calls << QStringLiteral("over %1").arg(ok); }
    void dts_NRvSvSaveQP(bool ok) override { calls << QStringLiteral("saved %1").arg(ok); }
    void dts_NRvAuthBocUser(const QString &u, int32_t r) override
    {
        calls << QStringLiteral("auth %1 %2").arg(u).arg(r);
    }
};

class TFakeBocRoom : public TFakeGameRoom<IICBocRoom>
{
public:
    // The type is fixed here, so the room can be made from its number alone, which is what
    // TFakeICBocMain::add needs.
    TFakeBocRoom(int num) : TFakeGameRoom(num, IChsRm::RMTP_BOC) { }
    void ini_FstSetInfo(int32_t rly, int32_t rm, const KZIC_GAMEINFO &g, int32_t st, const QList<KZIC_MOVPOS> &rec,
                        int32_t wt, int32_t ws, int32_t bt, int32_t bs, const QList<TKZHanvoSmcDgm> &dg) override
    {
        // The second string is filled on its own before the two are joined, so its %1 starts
        // afresh. Of the diagrams only the number is recorded.
        calls << QStringLiteral("ini %1 %2 %3 %4 %5 %6,%7,%8,%9")
                         .arg(rly)
                         .arg(rm)
                         .arg(gi(g))
                         .arg(st)
                         .arg(mv(rec))
                         .arg(wt)
                         .arg(ws)
                         .arg(bt)
                         .arg(bs)
                     + QStringLiteral(" dgms %1").arg(dg.size());
    }
    void add_userList(const QStringList &u) override { calls << "users " + u.join(','); }
};

class TFakeBocLkOnRoom : public TFakeGameRoom<IICBocLkOnRoom>
{
public:
    TFakeBocLkOnRoom(int num) : TFakeGameRoom(num, IChsRm::RMTP_BOCLKON) { }
    void ini_FstSetInfo(int32_t rly, int32_t rm, const KZIC_GAMEINFO &g, int32_t st, const QList<KZIC_MOVPOS> &rec,
                        int32_t wt, int32_t ws, int32_t bt, int32_t bs, const QList<TKZHanvoSmcDgm> &dg,
                        const QStringList &us, const TICBocMngInfo &m) override
    {
        // The part up to dgms has the same layout as in TFakeBocRoom; the users, the fields of m
        // and the number of marks follow. A tail could read: dgms 0 users a,b mng 10001 N 3 1 2
        // 1234 marks 0.
        calls << QStringLiteral("ini %1 %2 %3 %4 %5 %6,%7,%8,%9")
                         .arg(rly)
                         .arg(rm)
                         .arg(gi(g))
                         .arg(st)
                         .arg(mv(rec))
                         .arg(wt)
                         .arg(ws)
                         .arg(bt)
                         .arg(bs)
                     + QStringLiteral(" dgms %1 users %2 mng %3 %4 %5 %6 %7 %8 marks %9")
                           .arg(dg.size())
                           .arg(us.join(','))
                           .arg(m.bcmngid, m.bcmngnick)
                           .arg(m.bcmnglevel)
                           .arg(m.bcmngmod)
                           .arg(m.bcmngstidx)
                           .arg(mv(m.bcstlist))
                           .arg(m.mkrecd.size());
    }
    void ntRc_BC_ChgMngMode(int32_t s, int32_t i) override { calls << QStringLiteral("mode %1 %2").arg(s).arg(i); }
    void ntRc_BC_GoStone(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t bg) override
    {
        // The prefix bcgo keeps these moves apart from the go lines of ntRc_GmGoSt.
        calls << QStringLiteral("bcgo %1%2%3%4 %5").arg(sx).arg(sy).arg(dx).arg(dy).arg(bg);
    }
    void ntRc_BC_AddMark(int32_t x, int32_t y, QChar c) override
    {
        calls << QStringLiteral("mark %1 %2 %3").arg(x).arg(y).arg(c);
    }
    void ntRc_BC_ClrMark() override { calls << "clrmark"; }
    void ntRc_BC_Pres(int32_t i) override { calls << QStringLiteral("pres %1").arg(i); }
    void ntRc_BC_Pres5(int32_t i) override { calls << QStringLiteral("pres5 %1").arg(i); }
    // The recorded word is not always the one in the method name: Start is written as first, ToNum
    // as jump. Expected texts must use the recorded word.
    void ntRc_BC_Start() override { calls << "first"; }
    void ntRc_BC_Next(int32_t i) override { calls << QStringLiteral("next %1").arg(i); }
    void ntRc_BC_Next5(int32_t i) override { calls << QStringLiteral("next5 %1").arg(i); }
    void ntRc_BC_End(int32_t i) override { calls << QStringLiteral("end %1").arg(i); }
    void ntRc_BC_ToNum(int32_t i) override { calls << QStringLiteral("jump %1").arg(i); }
    void ntRc_BC_extRmBocPause() override { calls << "paused"; }
    void ntRc_BC_extRmBocOver() override { calls << "ended"; }
    void ntRc_BC_UsCminCtnMng(const QString &u) override { calls << "back " + u; }
};

// The main window: its open rooms and the tabs the handler asks for.
class TFakeICBocMain : public IRoomRegistry, public IICBocMainWnd, public IICTrsMainWnd
{
public:
    // Owns the rooms. They live on the heap, so a room pointer handed out stays valid when the
    // vector grows.
    std::vector<std::unique_ptr<TFakeFrame>> tabs;
    // Holds the window's own calls only. Rooms write to their own lists, so the order between a
    // window call and a room call cannot be read from them.
    QStringList calls;

    // R must derive from TFakeFrame and be constructible from a number. The cast is right because
    // the last element was made as an R one line earlier.
    template <class R> R *add(int num)
    {
        tabs.push_back(std::make_unique<R>(num));
        return static_cast<R *>(tabs.back().get());
    }
    // Returns null when no tab has both the number and the type.
    TFakeFrame *find(int num, int type)
    {
        for (auto &t : tabs)
            if (t->m_Num == num && t->m_Type == type)
                return t.get();
        return nullptr;
    }

    // The first tab with the number wins, whatever its type. When none matches, tbindex is left
    // untouched.
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->m_Num == roomid) {
                // Room tabs start at page 2, in step with get_PageCount: three rooms have the
                // pages 2, 3 and 4 of five.
                tbindex = int(i) + 2;
                return tabs[i].get();
            }
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override { return {}; }

    IRoomFrame *crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx) override
    {
        // Recorded before the room exists, so the request can be checked whichever type follows.
        calls << QStringLiteral("tab %1 %2 %3 %4").arg(rmtype).arg(rmid).arg(caption).arg(imgidx);
        if (rmtype == IChsRm::RMTP_VRGM) {
            // This room takes number and type through the inherited constructor, so add() does not
            // fit it.
            tabs.push_back(std::make_unique<TFakeVRRoom>(rmid, rmtype));
            return tabs.back().get();
        }
        if (rmtype == IChsRm::RMTP_BOC)
            return add<TFakeBocRoom>(rmid);
        // Every type other than the two above ends up as a look-on room.
        return add<TFakeBocLkOnRoom>(rmid);
    }
    QString get_ErrorResultString_IC(int32_t errcd) override { return QStringLiteral("error text %1").arg(errcd); }

    // IICTrsMainWnd: only the message box matters here.
    void Show_KZFMsgDlg(const QString &s) override { calls << "msg " + s; }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &) override { return nullptr; }
    QString get_OwnUserId() override { return QStringLiteral("10001"); }
    bool user_IsInPS_IC(const QString &) override { return false; }
    void do_ReceiveUsCmd(const QString &, const QString &) override { }
    void do_SendUsCmd_IC(const QString &, const QString &) override { }
    void add_HallInfo_IC(const QString &) override { }
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *) override { return {}; }
    void auto_AppGmStop_IC() override { }
    void auto_AppGmContinue_IC() override { }
    void cancel_GmReady_IC() override { }
    void do_CnlDBScrCnt_IC() override { }
    bool is_ICInvateOn() override { return false; }
    bool can_CrtPlayRoom_IC() override { return false; }
    bool is_GmApping() override { return false; }
    void set_GmApping(bool) override { }
    bool is_GmRsting() override { return false; }
    void set_GmRsting(bool) override { }
    bool is_GmPlying() override { return false; }
    bool can_OpenNewRoom_IC() override { return true; }
    void dts_SndExtRmMsg(int32_t) override { }
    // No play or school tab is opened by this window; the caller gets null.
    IRoomFrame *crt_IChsPlayRoomTab(int32_t, const QString &) override { return nullptr; }
    IRoomFrame *crt_IChsSclRoomTab(int32_t, const QString &, bool) override { return nullptr; }
    int32_t get_PageCount() override { return int32_t(tabs.size()) + 2; }
    void set_ActivePageIndex(int32_t) override { }
    void doUpdate_PageChged() override { }
    QString get_ShowChatMsg_New(const QString &, const QString &m, int32_t) override { return m; }
    QString get_ShowChatMsg_New(const QString &, int32_t, int32_t) override { return {}; }
    QString get_ShowChatMsg(const QString &, const QString &m) override { return m; }
    QString get_ShowChatMsg(const QString &, int32_t) override { return {}; }
    // The callback runs inside the call, so the answer 2 has been handled before the ask function
    // returns.
    void ask_GmInvitation_IC(const QString &, const QString &, std::function<void(int32_t)> d) override { d(2); }
    void ask_GmTpSel_IC(const QString &, int32_t, std::function<void(int32_t)> d) override { d(2); }
    void ask_GmConsult_IC(const TICConsultAsk &, std::function<void(int32_t, const TKZIChsGameRuleInfo &)> d) override
    {
        // The rule passed along is a default one, since no consultation takes place.
        d(2, {});
    }
    void ask_Query_IC(const QString &, const QString &, std::function<void(bool)> d) override { d(false); }
};

} // namespace icbocfakes
