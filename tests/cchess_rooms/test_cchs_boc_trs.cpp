// The handler's relayed-game and broadcast operations: requests in the wire's order, the rooms
// each event reaches, rooms opened and events for closed rooms dropped.
#include "CCChsNetStates.h"
#include "CCChsTrs.h"
#include "CKZCChsTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "ICChsBocRooms.h"
#include "CTenroContext.h"
#include "ILangDic.h"
#include "IRoomRegistry.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace cchsboctrs_test {

// One log is shared by the rig and all its fake rooms, so its lines show the order of events
// across rooms as well as what reached each of them. take() hands over the lines and empties the
// log, so each check sees only what happened since the previous take().
struct TTrsLog
{
    QStringList lines;
    void add(const QString &s) { lines << s; }
    QStringList take()
    {
        QStringList l = lines;
        lines.clear();
        return l;
    }
};

// Base of the fake rooms. The tag puts type and number before each logged event, for instance
// "5/8:" for type 5, number 8. That tells apart two rooms sharing a number, which the precedence
// test depends on.
class TFakeFrame : public IRoomFrame
{
public:
    TFakeFrame(int32_t rmid, int32_t tp, TTrsLog *log) : Num(rmid), Tp(tp), Log(log) { }
    int get_RoomType() const override { return Tp; }
    int get_ChessType() const override { return 1; }
    int get_RoomNum() const override { return Num; }
    void add_ChatMsg(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int32_t Num, Tp;
    TTrsLog *Log;
    QString tag() const { return QString::number(Tp) + "/" + QString::number(Num) + ":"; }
};

class TFakeVR : public TFakeFrame, public ICChsVRGmRoom
{
public:
    using TFakeFrame::TFakeFrame;
    void ini_VRGmInfo(const QString &d) override { Log->add(tag() + "ini " + d); }
    // Logs "back" where the text overload logs "ini", so a test can tell a restored game from a
    // new one. Of the record only the move count is logged.
    void ini_VRGmInfo(const TCCVRGmState &st) override
    {
        Log->add(tag() + "back " + st.gmname + " " + QString::number(st.strec.size()));
    }
    void dotrs_NRvGmInfo(bool ok) override { Log->add(tag() + "info " + QString::number(ok)); }
    void dts_NRvGmStart(bool ok) override { Log->add(tag() + "start " + QString::number(ok)); }
    void dts_NRvGmOver(bool ok) override { Log->add(tag() + "over " + QString::number(ok)); }
    void dts_NRvSvSaveQP(bool ok) override { Log->add(tag() + "saved " + QString::number(ok)); }
    void dts_NRvAuthBocUser(const QString &u, int32_t r) override
    {
        Log->add(tag() + "auth " + u + " " + QString::number(r));
    }
};

// Implements the calls that the broadcast room and the viewers' room have in common, once for
// either interface B. Both kinds therefore log the same words for a relayed event, and only the
// type in the tag shows which one received it.
template <class B> class TFakeView : public TFakeFrame, public B
{
public:
    using TFakeFrame::TFakeFrame;
    void ntRc_GmInfoChg(const KZCC_GAMEINFO &gi) override { Log->add(tag() + "info " + gi.gm_name + gi.gm_result); }
    void ntRc_GmStart() override { Log->add(tag() + "start"); }
    void ntRc_GmGoSt(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h) override
    {
        // The four coordinates run together and the other values are set apart: 1, 9, 2, 7, 10, 1,
        // 20, 2 gives "go 1927 10 1 20 2". This stays unambiguous only while the coordinates have
        // one digit.
        Log->add(tag()
                 + QStringLiteral("go %1%2%3%4 %5 %6 %7 %8").arg(a).arg(b).arg(c).arg(d).arg(e).arg(f).arg(g).arg(h));
    }
    void ntRc_GmRegretOne() override { Log->add(tag() + "regret"); }
    void ntRc_GmOver(const QString &r, const QString &o) override { Log->add(tag() + "over " + r + "|" + o); }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &d) override { Log->add(tag() + "dgm " + d.sdgm_note); }
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &d) override { Log->add(tag() + "usdgm " + d.sdgm_note); }
    void ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi) override
    {
        // The bar keeps an empty result visible: "G|" is a game without a result, "G|R" one with
        // it.
        Log->add(tag() + "ini " + QString::number(st.rlyrmid) + " " + gi.gm_name + "|" + gi.gm_result);
    }
};

class TFakeBoc : public TFakeView<ICChsBocRoom>
{
public:
    using TFakeView::TFakeView;
    void add_userList(const QStringList &u) override { Log->add(tag() + "users " + u.join(",")); }
};

class TFakeLkOn : public TFakeView<ICChsBocLkOnRoom>
{
public:
    using TFakeView::TFakeView;
    void ntRc_BC_ChgMngMode(int32_t m, int32_t s) override
    {
        Log->add(tag() + QStringLiteral("mode %1 %2").arg(m).arg(s));
    }
    void ntRc_BC_GoStone(int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        Log->add(tag() + QStringLiteral("vary %1%2%3%4").arg(a).arg(b).arg(c).arg(d));
    }
    void ntRc_BC_AddMark(int32_t x, int32_t y, QChar c) override
    {
        // A null character would be invisible in the log, so it is written as "<0>".
        Log->add(tag() + QStringLiteral("mark %1%2 ").arg(x).arg(y)
                 + (c.isNull() ? QStringLiteral("<0>") : QString(c)));
    }
    void ntRc_BC_ClrMark() override { Log->add(tag() + "clr"); }
    void ntRc_BC_Pres(int32_t s) override { Log->add(tag() + "pres " + QString::number(s)); }
    void ntRc_BC_Pres5(int32_t s) override { Log->add(tag() + "pres5 " + QString::number(s)); }
    void ntRc_BC_Start() override { Log->add(tag() + "first"); }
    void ntRc_BC_Next(int32_t s) override { Log->add(tag() + "next " + QString::number(s)); }
    void ntRc_BC_Next5(int32_t s) override { Log->add(tag() + "next5 " + QString::number(s)); }
    void ntRc_BC_End(int32_t s) override { Log->add(tag() + "end " + QString::number(s)); }
    void ntRc_BC_ToNum(int32_t s) override { Log->add(tag() + "jump " + QString::number(s)); }
    void ntRc_BC_extRmBocPause() override { Log->add(tag() + "pause"); }
    void ntRc_BC_extRmBocOver() override { Log->add(tag() + "ended"); }
    void ntRc_BC_UsCminCtnMng(const QString &u) override { Log->add(tag() + "back " + u); }
};

class TTrsKeyDic : public ILangDic
{
public:
    // Returns the key itself with a placeholder, so the captions expected below show both which
    // text was looked up and which number was filled in: "ROOM_CCVGMRM %1%" becomes "ROOM_CCVGMRM
    // 31".
    QString get_String(const QString &key) const override { return key + " %1%"; }
};

// Plays both the room registry and the window that opens tabs, so everything the handler does ends
// up in sent or in log. Tests call the handler through bean and stage open or closed rooms by
// changing frames.
class TTrsRig : public IRoomRegistry, public ICChsBocWnd
{
public:
    TTrsKeyDic dic;
    TTrsLog log;
    QStringList sent;
    // Owns the rooms; the handler and the tests get plain pointers. Removing an entry is how a
    // test closes a room. The rooms write to log, which is declared earlier and so outlives them.
    std::vector<std::unique_ptr<TFakeFrame>> frames;
    // Declared last, so it is built after the members its callbacks use and destroyed before them.
    TKZCChsTrsBean bean{nullptr, this};

    TTrsRig()
    {
        // A request is kept as "id:" and its parameters joined by commas; an empty parameter shows
        // as two commas in a row or a trailing one.
        bean.send_Trs = [this](int32_t id, const QStringList &p) { sent << QString::number(id) + ":" + p.join(","); };
        bean.set_BocWnd(this);
        tenroCtx().LANG_DIC = &dic;
    }
    // The context is global and dic dies with the rig, so the pointer is cleared here; otherwise
    // it would dangle into the next test.
    ~TTrsRig() override { tenroCtx().LANG_DIC = nullptr; }
    template <class T> T *add(int32_t rmid, int32_t tp)
    {
        frames.push_back(std::make_unique<T>(rmid, tp, &log));
        // The cast is sound because the last frame was made as a T just above. The pointer
        // survives growth of the vector, since only the owning pointers move.
        return static_cast<T *>(frames.back().get());
    }
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        tbindex = -1;
        // Of several rooms with the same number the one added first is returned.
        for (auto &f : frames)
            if (f->get_RoomNum() == roomid)
                return f.get();
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &f : frames)
            l << f.get();
        return l;
    }
    ICChsVRGmRoom *crt_CCVRGmRoomTab(int32_t rmid, const QString &cap) override
    {
        // The caption is logged before the room exists, so "tab" comes ahead of whatever the
        // handler then tells the new room.
        log.add("tab " + cap);
        return add<TFakeVR>(rmid, 7);
    }
    ICChsBocRoom *crt_CCBocRoomTab(int32_t rmid, const QString &cap) override
    {
        log.add("tab " + cap);
        return add<TFakeBoc>(rmid, 5);
    }
    ICChsBocLkOnRoom *crt_CCBocLkOnRoomTab(int32_t rmid, const QString &cap) override
    {
        log.add("tab " + cap);
        return add<TFakeLkOn>(rmid, 6);
    }
    void show_ErrorResult(int32_t errcd) override { log.add("error " + QString::number(errcd)); }
};

} // namespace cchsboctrs_test

using namespace cchsboctrs_test;

TEST(CChsBocTrs, RequestsGoOutInTheWireOrder)
{
    TTrsRig r;
    TKZCChsTrsBean &h = r.bean;
    KZCC_GAMEINFO gi;
    gi.rd_name = "R";
    gi.rd_level = "5";
    gi.bk_name = "B";
    gi.bk_level = "6";
    gi.gm_name = "G";
    gi.gm_lmttm = 5400;
    gi.gm_stplmtm = 10;
    gi.gm_lmtsec = 30;
    gi.gm_lmtsecct = 3;
    gi.gm_otherinfo = "o";
    h.dts_CCAppCrtVRGmRm("desc", true);
    h.dts_CCAppUPVRGmInfo(7, gi);
    h.dts_CCAppVRGmGoSt(7, 1, 9, 2, 7, 100, 3, 90, 2);
    h.dts_CCAppVRGmMidInfo(7, 4, "note");
    h.dts_CCAppVRGmOver(7, "red wins", "", 1);
    h.dts_CCAppVRGmAuzhBocUsid(7, "u2");
    h.dts_CCAppCrtVRBocRoom(7, "d", false, "");
    // The mark travels before its point although it is the last argument: (8, 3, 4, "A") goes out
    // as "8,A,3,4".
    h.dts_CCAppBOCMngAddMark(8, 3, 4, "A");
    // A null diagram sends nothing: the twelve calls here leave eleven requests.
    h.dts_CCAppBOCMngScmDgm(8, nullptr);
    TKZHanvoSmcDgm d;
    d.sdgm_stdidx = 5;
    d.sdgm_usid = "u2";
    d.sdgm_qpinfo = "<qp/>";
    d.sdgm_note = "n";
    h.dts_CCAppBOCMngScmDgm(8, &d);
    h.dts_CCBocNmUserAppExtRm(7, 8);
    h.dts_CCTsBocNmUserAppExtRm(8, 7);
    // Comparing the whole list also catches a surplus request or a changed order. Fields left
    // unset above keep their place as empty parameters, as between "R" and "5"; flags go out as 1
    // or 0.
    EXPECT_EQ(r.sent, (QStringList{"20111:desc,1", "20112:7,R,,5,B,,6,G,5400,10,30,3,o", "20114:7,1,9,2,7,100,3,90,2",
                                   "20117:7,4,note", "20118:7,red wins,,1", "20122:7,u2", "20130:7,d,0,",
                                   "20133:8,A,3,4", "20142:8,5,u2,<qp/>,,n", "20145:7,8", "20146:8,7"}));
}

TEST(CChsBocTrs, CreationOpensARoomOnlyWithoutError)
{
    TTrsRig r;
    // With a nonzero code the handler reports the error and opens no tab, even though a room
    // number came along.
    r.bean.dts_CCRspCrtVRGmRm(31, "desc", 12);
    EXPECT_EQ(r.log.take(), QStringList{"error 12"});
    EXPECT_TRUE(r.frames.empty());
    r.bean.dts_CCRspCrtVRGmRm(31, "server desc", 0);
    EXPECT_EQ(r.log.take().join(";"), QStringList({"tab ROOM_CCVGMRM 31", "7/31:ini server desc"}).join(";"));
    r.bean.dts_CCRspVRGmStart(31, true);
    r.bean.dts_CCRspVRGmAuzhBocUsid(31, "u9", 1);
    // An event for a room that is not open is dropped: it reaches no other room and opens no tab.
    r.bean.dts_CCRspVRGmStart(32, true); // no such room
    EXPECT_EQ(r.log.take().join(";"), QStringList({"7/31:start 1", "7/31:auth u9 1"}).join(";"));
    TCCVRGmState st;
    st.rmid = 40;
    st.gmname = "G";
    st.strec << CSCCMovPs(QPoint(1, 9), QPoint(2, 7));
    r.bean.dts_CCRspVRGmCmAgn(st);
    EXPECT_EQ(r.log.take().join(";"), QStringList({"tab ROOM_CCVGMRM 40", "7/40:back G 1"}).join(";"));
    // A second return while the room is open takes the same tab.
    r.bean.dts_CCRspVRGmCmAgn(st);
    EXPECT_EQ(r.log.take().join(";"), QStringList({"7/40:back G 1"}).join(";"));
}

// The commentator's room takes the relayed game before a viewers' room of the same number;
// the commentator's board reaches the viewers only.
TEST(CChsBocTrs, BroadcastRoomHasPrecedenceAndClosedRoomsDropEvents)
{
    TTrsRig r;
    TKZCChsTrsBean &h = r.bean;
    // The viewers' room is added first on purpose: a lookup by number alone would return it, so
    // the events logged under "5/8" show that the kind of room decides.
    r.add<TFakeLkOn>(8, 6);
    r.add<TFakeBoc>(8, 5);
    TCCBocGmInfo gm;
    gm.gmname = "G";
    h.dts_CCRspBOCGmInfoChange(8, gm);
    h.dts_CCRspBOCGoStep(8, 1, 9, 2, 7, 10, 1, 20, 2);
    // Goes to the viewers' room even while the broadcast room of that number is open.
    h.dts_CCRspBOCMngChgSts(8, 15, 3);
    EXPECT_EQ(r.log.take().join(";"), QStringList({"5/8:info G", "5/8:go 1927 10 1 20 2", "6/8:mode 15 3"}).join(";"));
    // Closes the broadcast room, the second one added. The same kinds of relayed event must now
    // reach the viewers' room.
    r.frames.erase(r.frames.begin() + 1);
    h.dts_CCRspBOCRegtOne(8);
    h.dts_CCRspBocGmOver(8, "r", "o");
    EXPECT_EQ(r.log.take().join(";"), QStringList({"6/8:regret", "6/8:over r|o"}).join(";"));
    // With no room left, events of either kind must leave no trace, not even a newly opened tab.
    r.frames.clear();
    h.dts_CCRspBOCGmStart(8);
    h.dts_CCRspBOCMngAddMark(8, 1, 1, "A");
    h.dts_CCRspBOCMngDelExtRm(8);
    EXPECT_TRUE(r.log.take().isEmpty());
}

TEST(CChsBocTrs, ViewerGetsTheMarksFirstCharacterAndEveryStep)
{
    TTrsRig r;
    TKZCChsTrsBean &h = r.bean;
    r.add<TFakeLkOn>(8, 6);
    h.dts_CCRspBOCMngAddMark(8, 3, 4, "BC");
    // An empty mark still reaches the viewer, as a null character; of "BC" above only the B
    // arrives.
    h.dts_CCRspBOCMngAddMark(8, 3, 4, "");
    h.dts_CCRspBOCMngBkOne(8, 4);
    h.dts_CCRspBOCMngBk5(8, 3);
    h.dts_CCRspBOCMngBkSt(8);
    h.dts_CCRspBOCMngGNOne(8, 1);
    h.dts_CCRspBOCMngGN5(8, 6);
    h.dts_CCRspBOCMngGNLst(8, 9);
    h.dts_CCRspBOCMngJump(8, 2);
    h.dts_CCRspBOCMngMtExtRm(8);
    h.dts_CCRspBOCMngCnBocLkOn(8, "m");
    EXPECT_EQ(r.log.take(),
              (QStringList{"6/8:mark 34 B", "6/8:mark 34 <0>", "6/8:pres 4", "6/8:pres5 3", "6/8:first", "6/8:next 1",
                           "6/8:next5 6", "6/8:end 9", "6/8:jump 2", "6/8:pause", "6/8:back m"}));
}

TEST(CChsBocTrs, BroadcastRoomsOpenWithTheirRecords)
{
    TTrsRig r;
    TCCBocRmState st;
    st.rlyrmid = 7;
    st.rmid = 8;
    st.gm.gmname = "G";
    st.gmrstinfo = "R";
    st.uslist = QStringList{"a", "b"};
    // On creation the room gets the game without its result, hence "G|", and no user list,
    // although the state carries both.
    r.bean.dts_CCCrtVRBocRoom(st);
    // Room 8 is already open, so no second tab appears; this time the result and the user list are
    // passed on.
    r.bean.dts_CCRspBocMngCnBoc(st);
    // Under a new number the viewers' room opens its own tab and gets the result at once, but no
    // user list.
    st.rmid = 9;
    r.bean.dts_CCCrtVRBocLkOnRoom(st);
    EXPECT_EQ(r.log.take().join(";"), QStringList({"tab ROOM_CCBDRM 8", "5/8:ini 7 G|", "5/8:ini 7 G|R",
                                                   "5/8:users a,b", "tab ROOM_CCBDRM 9", "6/9:ini 7 G|R"})
                                          .join(";"));
}

// Every request these rooms send has a message class in the program's registration.
TEST(CChsBocTrs, EveryRequestHasASendClass)
{
    reg_CChsTrs();
    const std::vector<int> &ids = cchs_SendIds();
    std::vector<int> used;
    // The ids are listed by hand: 20111 to 20122 without 20116, and 20130 to 20146. A request
    // added to these rooms outside those ranges has to be added here, or it goes unchecked.
    for (int id = 20111; id <= 20122; ++id)
        if (id != 20116)
            used.push_back(id);
    for (int id = 20130; id <= 20146; ++id)
        used.push_back(id);
    // EXPECT does not stop at a failure, so one run names every id that is missing.
    for (int id : used)
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}
