/*
 * Stands in for the rooms and the main window that the draughts message handlers work on, so their
 * effects can be checked without any user interface. A handler looks up or creates a room through
 * TFakePDMain and then drives the TFakePDRoom it gets; both write what they were told as text into
 * their own calls list. Plain public fields set beforehand decide what the queries answer, such as
 * whether a room may be opened. Questions to the user take their reply from the answers queue, or
 * wait in pending when that queue is empty. The main window owns its rooms and records, and hands
 * out raw pointers that stay valid while it keeps them.
 */
#pragma once

#include "CKZPDTrsBean.h"
#include "IPDRooms.h"
#include "IRoomRegistry.h"

#include "CKZPDGmRuleIf.h"

#include "CKZHanvoGmTmMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroUserOBJ.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>

// A room frame of any kind that writes down every call the handler makes; it plays the draughts
// play room and the contest room.
class TFakePDRoom : public IRoomFrame, public IPDPlayRoom, public IPDCntGmRoom
{
public:
    // The defaults make a draughts play room; a test passes another type or kind to see how a
    // handler treats a room that does not fit.
    TFakePDRoom(int num, int type = PDRm::RMTP_PLAY, int kind = PDRm::PD_CHSTYPE)
        : m_Num(num), m_Type(type), m_Kind(kind)
    {
    }
    QStringList calls;
    int m_Num, m_Type, m_Kind;
    // The next three fields are what the play room getters return. The calls recorded here do not
    // change them, so a test sets the game state itself.
    int32_t serial = 1;
    bool selfplaying = false;
    QString fstuser;

    void rec(const QString &s) { calls << s; }
    static QString b(bool v) { return v ? QStringLiteral("T") : QStringLiteral("F"); }
    // Same layout as TPDRecRecv::ru, for example R(600,5,1,2,2).
    static QString ru(const TKZPDGmRuleIf &r)
    {
        return QStringLiteral("R(%1,%2,%3,%4,%5)")
            .arg(r.time_base)
            .arg(r.time_adsec)
            .arg(r.stone_col)
            .arg(r.game_type)
            .arg(r.regt_count);
    }

    // IRoomFrame
    int get_RoomType() const override { return m_Type; }
    int get_ChessType() const override { return m_Kind; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &msg) override { rec("chat " + msg); }
    // Leaves no trace in calls, so a test cannot tell from the list that it ran.
    void update_user(const TTenroUserInfo &) override { }

    // IPDPlayRoom
    int32_t get_GmSerial() const override { return serial; }
    bool is_SelfPlayGming() const override { return selfplaying; }
    QString get_GmFstUserId() const override { return fstuser; }
    void ini_RmInfo(int32_t rmid, int32_t gmtype, const QString &own, const QString &chg) override
    {
        rec(QStringLiteral("ini %1 %2 %3 %4").arg(rmid).arg(gmtype).arg(own, chg));
    }
    void ini_RmInfo_DsNtBack(int32_t rmid, int32_t wt, int32_t bk, const QString &own, const QString &chg, bool ownfst,
                             int32_t reg, int32_t stoff, const TKZPDGmRuleIf &r, const QStringList &strec,
                             const QStringList &us) override
    {
        // Lists are joined without brackets here, unlike in TPDRecRecv, so an empty move list
        // shows as two spaces in a row before the users.
        rec(QStringLiteral("back %1 %2 %3 %4 %5 %6 %7 %8 ")
                .arg(rmid)
                .arg(wt)
                .arg(bk)
                .arg(own, chg, b(ownfst))
                .arg(reg)
                .arg(stoff)
            + ru(r) + " " + strec.join(',') + " " + us.join(','));
    }
    // The unnamed parameters, among them both levels and both remaining times, are left out of the
    // text. The parameter rec_ has its underscore because the name rec would hide the method
    // called in the body.
    void ini_RmInfo_InGmOrNt(int32_t rmid, int32_t rmstus, const QString &own, const QString &chg, const QString &,
                             const QString &fstnk, int32_t, const QString &sctnk, int32_t, bool, int32_t, int32_t,
                             int32_t, const QString &ovrst, const TKZPDGmRuleIf &r, const QStringList &us,
                             const QStringList &rec_, const QStringList &) override
    {
        rec(QStringLiteral("watch %1 %2 %3 %4 %5 %6 %7 ").arg(rmid).arg(rmstus).arg(own, chg, fstnk, sctnk, ovrst)
            + ru(r) + " " + us.join(',') + " " + rec_.join(','));
    }
    void dtsDlg_Consult(const TKZPDGmRuleIf &r, bool fstshow) override { rec("consult " + ru(r) + " " + b(fstshow)); }
    void doNt_Rec_CsultRst(int32_t ctrst) override { rec(QStringLiteral("consultrst %1").arg(ctrst)); }
    // Of the consultation record just tm_all is written, so a start with 600 seconds reads "start
    // 10001 10002 600".
    void doGm_Start(const QString &f, const QString &s, const TKZQXNGmConsule &c) override
    {
        rec(QStringLiteral("start %1 %2 %3").arg(f, s).arg(c.tm_all));
    }
    // Where both room interfaces declare a method with this signature, one override serves both,
    // and the text does not show through which interface the call came.
    void doGm_GoStn_Other(const QString &pdn, int32_t lftm) override
    {
        rec(QStringLiteral("move %1 %2").arg(pdn).arg(lftm));
    }
    void doGm_GoStn_OwnEcho() override { rec("echo"); }
    void doGm_RegSt_RecAp(const QString &usid) override { rec("regapp " + usid); }
    void doGm_RegSt_RecRst(const QString &usid, bool ok) override { rec("regrst " + usid + " " + b(ok)); }
    void doGm_GmToEq_RecAp(const QString &usid) override { rec("drawapp " + usid); }
    void doGm_GmToEq_RecRst(const QString &usid, bool ok) override { rec("drawrst " + usid + " " + b(ok)); }
    void doGm_Over(const QString &req, const QString &ovrst) override { rec("over " + req + " " + ovrst); }
    void doNt_Rec_ReGmNo(const QString &usid) override { rec("regmno " + usid); }
    // Shares its word with the overload above; what follows tells them apart, a user id there and
    // two flags such as "T F" here.
    void doNt_Rec_ReGmNo(bool o, bool c) override { rec("regmno " + b(o) + " " + b(c)); }
    void dts_SOneDisConnect(const QString &usid, const QString &nk) override { rec("disconnect " + usid + " " + nk); }
    // The two unnamed counts are dropped; the last number is act, as in "comeback 10002 F T 300
    // 280 1".
    void dts_GmUsComBack(const QString &usid, bool d1, bool d2, int32_t t1, int32_t t2, int32_t, int32_t,
                         int32_t act) override
    {
        rec(QStringLiteral("comeback %1 %2 %3 %4 %5 %6").arg(usid, b(d1), b(d2)).arg(t1).arg(t2).arg(act));
    }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &d) override { rec("dgm " + d.sdgm_id); }

    // IPDCntGmRoom (the rest is shared with the play room above)
    void dts_RecIniGmPlayRm(const TPDCntGmPlayInfo &f) override
    {
        rec(QStringLiteral("cntplay %1 %2 %3 %4").arg(f.rmid).arg(f.gmid).arg(f.gmstus).arg(f.strec.join(',')));
    }
    void dts_RecIniGmNotRm(int32_t rmid, const QString &, const QString &gmid, const QString &, const QString &,
                           int32_t, int32_t, const QString &, const QString &, int32_t, int32_t, int32_t, bool,
                           bool isneedag, const QStringList &) override
    {
        rec(QStringLiteral("cntnotst %1 %2 %3").arg(rmid).arg(gmid, b(isneedag)));
    }
    // Overloads the play room's doGm_Over by taking a number first, and writes "cntover" where
    // that one writes "over".
    void doGm_Over(int32_t winner, const QString &winscr) override
    {
        rec(QStringLiteral("cntover %1 ").arg(winner) + winscr);
    }
    void dts_RecChatMsg(const QString &userid, const QString &msg) override { rec("cntchat " + userid + " " + msg); }
    // The # marks a message number, so number 5 reads "cntchat 10002 #5".
    void dts_RecChatMsg(const QString &userid, int32_t msgid) override
    {
        rec(QStringLiteral("cntchat %1 #%2").arg(userid).arg(msgid));
    }
};

// The main window: tabs and full-screen windows of fake rooms, a hall that knows every user
// asked for (but ids beginning with x), a contest zone, and questions answered from a queue (or
// kept open until the test answers them).
class TFakePDMain : public IRoomRegistry, public IPDTrsMainWnd
{
public:
    QStringList calls;
    std::vector<std::unique_ptr<TFakePDRoom>> tabs;        // tabs 2.. of the page control
    std::vector<std::unique_ptr<TFakePDRoom>> fullscreens; // full-screen contest windows
    // Filled on demand by user(), while games and contests below hold just what the test puts in.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> users;
    std::map<QString, std::unique_ptr<TKZQXGameInfo>> games;
    std::map<QString, std::unique_ptr<TKZQXContestInfo>> contests;
    QString ownid = QStringLiteral("10001");
    QStringList blocked;
    // Answers for the yes/no queries. Of these, apping can also be changed by the handlers,
    // through set_GmApping.
    bool apping = false, rsting = false, plying = false, inviteon = true, cancrt = true, canopen = true;
    bool canfullscreen = true;
    // Replies used up from the front, one per question. With 1 and 0 queued, the first question
    // gets 1 and the second 0.
    std::deque<int32_t> answers;
    // Questions that found no reply waiting, oldest first.
    std::vector<std::function<void()>> pending;

    // Creates the user at first request with the nickname N plus the id, so 10002 becomes N10002.
    // Later requests return the same object, which lets a test change its fields before the
    // handler reads them.
    TTenroUserInfo *user(const QString &id)
    {
        auto &u = users[id];
        if (!u) {
            u = std::make_unique<TTenroUserInfo>();
            u->user_id = id;
            u->user_nickname = "N" + id;
        }
        return u.get();
    }
    TFakePDRoom *add_Room(int num, int type = PDRm::RMTP_PLAY, int kind = PDRm::PD_CHSTYPE)
    {
        // The vector holds pointers, so a room stays at its address when more rooms are added and
        // the returned pointer remains usable.
        tabs.push_back(std::make_unique<TFakePDRoom>(num, type, kind));
        return tabs.back().get();
    }
    // Looks at the tabs first, the reverse of get_RoomFrame, so a number present in both places
    // gives the tab here and the full-screen window there.
    TFakePDRoom *room(int num)
    {
        for (auto &t : tabs)
            if (t->m_Num == num)
                return t.get();
        for (auto &t : fullscreens)
            if (t->m_Num == num)
                return t.get();
        return nullptr;
    }
    // Answers the oldest open question.
    void answer_Pending()
    {
        // Taken out of the list before it runs, since the answer may lead to a new question that
        // is appended to pending.
        auto fn = std::move(pending.front());
        pending.erase(pending.begin());
        fn();
    }

    // IRoomRegistry: the full-screen windows first, then the tabs
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        // Stays -1 for a full-screen window as well as for no room at all, so the returned pointer
        // must be checked to tell them apart.
        tbindex = -1;
        for (auto &f : fullscreens)
            if (f->m_Num == roomid)
                return f.get();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->m_Num == roomid) {
                // Indexes 0 and 1 are left for pages that are not rooms, so tabs[0] is page 2.
                // get_PageCount adds the same 2: one room gives 3 pages, with 2 as the last index.
                tbindex = int(i) + 2;
                return tabs[i].get();
            }
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &t : tabs)
            l << t.get();
        return l;
    }

    // IPDTrsMainWnd
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        // An id such as x1 gives the handler an unknown user, whatever the users map holds.
        return usid.startsWith('x') ? nullptr : user(usid);
    }
    QString get_OwnUserId() override { return ownid; }
    bool is_PDInvateOn() override { return inviteon; }
    bool user_IsInPS_PD(const QString &usid) override { return blocked.contains(usid); }
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override { calls << "usercmd " + usid + " " + cmd; }
    void do_SendUsCmd_PD(const QString &usid, const QString &cmd) override { calls << "sendcmd " + usid + " " + cmd; }
    void add_HallInfo_PD(const QString &html) override { calls << "hall " + html; }
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *u) override { return "apply " + u->user_id; }
    void auto_AppGmStop_PD() override { calls << "autostop"; }
    void auto_AppGmContinue_PD() override { calls << "autonext"; }
    void dts_NmGmRdyOrCnl_PD() override { calls << "readyoff"; }
    bool can_CrtPlayRoom_PD() override { return cancrt; }
    void Show_KZFMsgDlg(const QString &s) override { calls << "box " + s; }
    bool is_GmApping() override { return apping; }
    void set_GmApping(bool on) override { apping = on; }
    bool is_GmRsting() override { return rsting; }
    bool is_GmPlying() override { return plying; }
    bool can_OpenNewRoom_PD() override { return canopen; }
    void dts_SndExtRmMsg(int32_t rmid) override { calls << QStringLiteral("exitroom %1").arg(rmid); }
    // The new room goes to the end of tabs, so a later get_RoomFrame finds it on the last page.
    // Kinds other than CntGm become play rooms.
    IRoomFrame *crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t img) override
    {
        calls << QStringLiteral("newtab %1 %2 %3 %4").arg(int(kind)).arg(roomid).arg(caption).arg(img);
        return add_Room(roomid, kind == TPDRoomKind::CntGm ? PDRm::RMTP_CNTGM : PDRm::RMTP_PLAY);
    }
    int32_t get_PageCount() override { return int32_t(tabs.size()) + 2; }
    // Just noted; the fake keeps no active page, and get_NowOpenRoomFrame reports none.
    void set_ActivePageIndex(int32_t tb) override { calls << QStringLiteral("activate %1").arg(tb); }
    void doUpdate_PageChged() override { }
    IRoomFrame *get_PDFullScrRoom(int32_t rmid) override
    {
        for (auto &f : fullscreens)
            if (f->m_Num == rmid)
                return f.get();
        return nullptr;
    }
    IRoomFrame *crt_PDFullScrRoom(int32_t rmid, const QString &gmid) override
    {
        // Noted before the check, so a refused attempt still shows in calls while no room is
        // added.
        calls << QStringLiteral("newfullscreen %1 %2").arg(rmid).arg(gmid);
        if (!canfullscreen)
            return nullptr;
        fullscreens.push_back(std::make_unique<TFakePDRoom>(rmid, PDRm::RMTP_CNTGM));
        return fullscreens.back().get();
    }
    void show_PDFullScrDlg(int32_t rmid) override { calls << QStringLiteral("showfullscreen %1").arg(rmid); }
    QList<IRoomFrame *> get_FullScrRoomFrames() override
    {
        QList<IRoomFrame *> l;
        for (auto &f : fullscreens)
            l << f.get();
        return l;
    }
    const TKZQXGameInfo *get_CntGameInfo_PD(const QString &gmid) override
    {
        // Uses find because operator[] would insert an empty entry for an unknown id.
        auto it = games.find(gmid);
        return it == games.end() ? nullptr : it->second.get();
    }
    const TKZQXContestInfo *get_CntContestInfo_PD(const QString &cntid) override
    {
        auto it = contests.find(cntid);
        return it == contests.end() ? nullptr : it->second.get();
    }
    // User 10002, text hi and k 1 give <10002:hi:1>; the overload with a message number 5 gives
    // <10002:#5:1>.
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t k) override
    {
        return QStringLiteral("<%1:%2:%3>").arg(userid, msg).arg(k);
    }
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t k) override
    {
        return QStringLiteral("<%1:#%2:%3>").arg(userid).arg(msgid).arg(k);
    }
    void ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done) override
    {
        calls << "ask invite " + usid + " " + desc;
        // The reply is fetched when the lambda runs, not when the question is asked, so a kept
        // question takes whatever is at the front of answers by then. It is popped before done
        // starts, so a follow-up question asked inside done sees the next reply.
        answer_Or_Keep([done, this] { done(next()); });
    }
    void ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done) override
    {
        calls << QStringLiteral("ask gametype %1 %2").arg(nick).arg(score);
        answer_Or_Keep([done, this] { done(next()); });
    }
    void ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        calls << "ask query " + title + " | " + text;
        // Only 1 counts as yes; another number such as 0 or 2 is passed on as false.
        answer_Or_Keep([done, this] { done(next() == 1); });
    }

private:
    // The queue must not be empty, as front() on an empty deque is undefined.
    int32_t next()
    {
        const int32_t a = answers.front();
        answers.pop_front();
        return a;
    }
    // With a reply waiting, fn runs at once, so done is called before the ask method returns.
    // Otherwise the handler goes on with its question still open, as it would with a dialog that
    // does not block.
    void answer_Or_Keep(std::function<void()> fn)
    {
        if (answers.empty())
            pending.push_back(std::move(fn));
        else
            fn();
    }
};
