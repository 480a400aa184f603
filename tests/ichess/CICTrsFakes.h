/*
 * Lets a test play the outside world of the chess play handler. The test prepares users, rooms,
 * flags and answers in TFakeICMain; the handler then asks the window for rooms and users and
 * drives the rooms, and both sides write down what they were told as short text lines. A question
 * takes its answer from a queue and calls back at once, or is kept in pending when the queue is
 * empty, so both immediate and late replies can be tried. State the handler reads back, such as
 * owner, challenger and rule, is really stored.
 */
#pragma once

#include "CKZIChsTrsBean.h"
#include "IIChsRooms.h"
#include "IRoomRegistry.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroUserOBJ.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>

// A chess play room that writes down every call the handler makes.
class TFakeICPlayRoom : public IRoomFrame, public IICPlayRoom
{
public:
    // Without further arguments this is a chess play room; the other values give rooms of another
    // type or game kind under the same number scheme.
    TFakeICPlayRoom(int num, int type = IChsRm::RMTP_PLAY, int kind = IChsRm::IC_CHSTYPE)
        : m_Num(num), m_Type(type), m_Kind(kind)
    {
    }
    QStringList calls;
    int m_Num, m_Type, m_Kind;
    // Returned as it stands by get_GmSerial; no method of the room advances it.
    int32_t serial = 1;
    // Set by the test alone. The room's methods do not change them, so set_GmStart leaves ingaming
    // false until the test switches it.
    bool ingaming = false, inplying = false, canstart = true;
    // Objects of the room's own, made by copy(); null means the seat is empty.
    std::unique_ptr<TTenroUserInfo> owner, challenger;
    // Null until set_GmRule is called or the test fills it, and get_GmRule then returns null as
    // well.
    std::unique_ptr<TKZIChsGameRuleInfo> rule;

    void rec(const QString &s) { calls << s; }
    // A missing user is written as a dash, so clearing the challenger is recorded as: challenger -
    static QString id(const TTenroUserInfo *u) { return u ? u->user_id : QStringLiteral("-"); }
    // The order is base time, step, seconds, game type, regret count, stone colour. A rule with
    // 20, 30, 3, 0, 1 and 2 reads R(20,30,3,0,1,2).
    static QString rl(const TKZIChsGameRuleInfo &r)
    {
        return QStringLiteral("R(%1,%2,%3,%4,%5,%6)")
            .arg(r.time_base)
            .arg(r.time_step)
            .arg(r.time_sec)
            .arg(r.game_type)
            .arg(r.regt_count)
            .arg(r.stone_col);
    }
    // Null stays null; otherwise a new object is made from u, and the room owns it.
    static std::unique_ptr<TTenroUserInfo> copy(const TTenroUserInfo *u)
    {
        return u ? std::make_unique<TTenroUserInfo>(u) : nullptr;
    }

    // IRoomFrame
    int get_RoomType() const override { return m_Type; }
    int get_ChessType() const override { return m_Kind; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &msg) override { calls << "chat " + msg; }
    void update_user(const TTenroUserInfo &) override { }

    // IICPlayRoom
    bool Is_InGaming() const override { return ingaming; }
    bool is_InPlyGming() const override { return inplying; }
    int32_t get_GmSerial() const override { return serial; }
    const TTenroUserInfo *get_USER_ROOM() const override { return owner.get(); }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return challenger.get(); }
    void set_USER_CHALLENGER(const TTenroUserInfo *u) override
    {
        challenger = copy(u);
        rec("challenger " + id(u));
    }
    void set_RMUserOwner(const TTenroUserInfo *u) override
    {
        owner = copy(u);
        rec("owner " + id(u));
    }
    TKZIChsGameRuleInfo *get_GmRule() override { return rule.get(); }
    // Fills both seats but leaves a single mainuser line, without the owner and challenger lines
    // that the two setters write.
    void add_Mainuser(const TTenroUserInfo *o, const TTenroUserInfo *c) override
    {
        owner = copy(o);
        challenger = copy(c);
        rec("mainuser " + id(o) + " " + id(c));
    }
    void set_ModeConsult() override { rec("consultmode"); }
    void set_ModeWait() override { rec("waitmode"); }
    void set_RMType_GMPlay() override { rec("gmplay"); }
    void doGm_HeartBeat(bool on) override { rec(QStringLiteral("heartbeat %1").arg(on)); }
    // Both seats must be taken, and canstart lets a test refuse the start even then.
    bool can_GmStart() const override { return canstart && owner && challenger; }
    // Replaces the stored object, so a pointer obtained earlier from get_GmRule is no longer valid
    // after this call.
    void set_GmRule(const TKZIChsGameRuleInfo &r) override
    {
        rule = std::make_unique<TKZIChsGameRuleInfo>(r);
        rec("rule " + rl(r));
    }
    void set_GmStart() override { rec("start"); }
    void set_GmConsultFalse(bool byself) override { rec(QStringLiteral("calledoff %1").arg(byself)); }
    void add_GameInfo(const QString &text) override { rec("info " + text); }
    void doself_GoStone(QPoint s, QPoint d, int32_t pw, int32_t rst) override
    {
        // Dots and a dash separate the coordinates, so numbers above 9 stay readable. From 1,2 to
        // 3,4 with pw 5 and rst 6 the line is: self 1.2-3.4/5 6.
        rec(QStringLiteral("self %1.%2-%3.%4/%5 %6").arg(s.x()).arg(s.y()).arg(d.x()).arg(d.y()).arg(pw).arg(rst));
    }
    void doother_GoStone(const QString &usid, QPoint s, QPoint d, int32_t lf, int32_t pw) override
    {
        // The record swaps the last two parameters: pw follows the slash and lf ends the line.
        // With lf 600 and pw 1 the line is: other 10002 1.2-3.4/1 600.
        rec(QStringLiteral("other %1 %2.%3-%4.%5/%6 %7")
                .arg(usid)
                .arg(s.x())
                .arg(s.y())
                .arg(d.x())
                .arg(d.y())
                .arg(pw)
                .arg(lf));
    }
    void do_RecRegApp() override { rec("regapp"); }
    // The overload with a user id adds it to the line, so a test can tell which of the two was
    // called. The answer and draw pairs below work alike.
    void do_RecRegApp(const QString &usid) override { rec("regapp " + usid); }
    void do_RecRegRsp(bool ok) override { rec(QStringLiteral("regrsp %1").arg(ok)); }
    void do_RecRegRsp(bool ok, const QString &usid) override { rec(QStringLiteral("regrsp %1 ").arg(ok) + usid); }
    // StdOff calls appear under the word draw in the record.
    void do_RecStdOffApp() override { rec("drawapp"); }
    void do_RecStdOffApp(const QString &usid) override { rec("drawapp " + usid); }
    void do_RecStdOffRsp(bool ok) override { rec(QStringLiteral("drawrsp %1").arg(ok)); }
    void do_RecStdOffRsp(bool ok, const QString &usid) override { rec(QStringLiteral("drawrsp %1 ").arg(ok) + usid); }
    void do_RecGmOverRst(const QString &usid, const QString &ovrst) override { rec("over " + usid + " " + ovrst); }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &d) override { rec("dgm " + d.sdgm_usid); }
    // The second text is dropped here and in the next method; only the user id can be checked.
    void dotrs_SOneDisConnect(const QString &usid, const QString &) override { rec("disconnect " + usid); }
    void dotm_gmtmoverflow(const QString &usid, const QString &) override { rec("discontimeout " + usid); }
    void dotm_gmfail() override { rec("gmfail"); }
    void dotm_ReCCmBackToGmSelf(int32_t wt, int32_t bk, const QString &ow, const QString &rv, bool, int32_t, int32_t,
                                const TKZIChsGameRuleInfo &, const QList<KZIC_MOVPOS> &strec,
                                const QStringList &) override
    {
        // Of the moves only their number is recorded, and the rule and the user list not at all.
        // Twelve moves could read: backself 600 590 10001 10002 12.
        rec(QStringLiteral("backself %1 %2 %3 %4 %5").arg(wt).arg(bk).arg(ow, rv).arg(strec.size()));
    }
    void dotm_ReCCmBackToGmOther(const QString &usid, bool, bool, int32_t, int32_t) override
    {
        rec("backother " + usid);
    }
    void add_userList(const QStringList &l) override { rec("users " + l.join(',')); }
    void ini_RmInfo_BegLkOn(const QString &wt, const QString &bk, const TKZIChsGameRuleInfo &r) override
    {
        rec("beglkon " + wt + " " + bk + " " + rl(r));
    }
    void ini_RmInfo_SAT(const TKZIChsGameRuleInfo &, const QList<KZIC_MOVPOS> &, const QStringList &, const QString &,
                        const QString &, const QString &, const QString &, int32_t, int32_t, bool, int32_t,
                        int32_t) override
    {
        // Shows only that the room was set up this way; none of the values passed are recorded.
        rec("sat");
    }
    void ini_RmInfo_OVR(const TKZIChsGameRuleInfo &, const QList<KZIC_MOVPOS> &, const QStringList &, const QString &,
                        const QString &, int32_t, int32_t, const QString &ovrst, const QString &) override
    {
        // The result text is the one argument kept.
        rec("ovr " + ovrst);
    }
    void ini_RmInfo_FPSingle(const TKZIChsGameRuleInfo &, const QList<KZIC_MOVPOS> &, const QStringList &,
                             const QString &, const QString &, int32_t, int32_t, const QString &, const QString &,
                             const QString &, int32_t stdx) override
    {
        // Only the step index is kept, as in the study variant below, so tests can check where the
        // replay stands but not its moves.
        rec(QStringLiteral("fpsingle %1").arg(stdx));
    }
    void ini_RmInfo_FUStudy(const TKZIChsGameRuleInfo &, const QList<KZIC_MOVPOS> &, const QStringList &,
                            const QString &, const QString &, int32_t, int32_t, const QString &, const QString &,
                            const QString &, int32_t stdx, const QList<KZIC_MOVPOS> &,
                            const QList<KZIC_MARK> &) override
    {
        rec(QStringLiteral("fpstudy %1").arg(stdx));
    }
    void fp_RecCanDs() override { rec("fp cands"); }
    void fp_RecBegin() override { rec("fp begin"); }
    void fp_RecStep(int32_t action, int32_t stdx) override
    {
        // Action first, then the step index: action 1 at step 12 gives fp step 1 12.
        rec(QStringLiteral("fp step %1 %2").arg(action).arg(stdx));
    }
    void fp_RecBgStudy() override { rec("fp bgstudy"); }
    void fp_RecEdStudy() override { rec("fp edstudy"); }
    void fp_RecSelChgUser(const QString &usid) override { rec("fp power " + usid); }
    void fp_RecOwnDsPower() override { rec("fp ownpower"); }
    void fp_RecMoveStone(QPoint s, QPoint d, int32_t pw) override
    {
        rec(QStringLiteral("fp move %1.%2-%3.%4/%5").arg(s.x()).arg(s.y()).arg(d.x()).arg(d.y()).arg(pw));
    }
    void fp_RecAddMark(QPoint p, const QString &mk) override
    {
        // The mark is appended after the numbers are filled in, so a percent sign in it is left
        // alone.
        rec(QStringLiteral("fp mark %1.%2 ").arg(p.x()).arg(p.y()) + mk);
    }
    void fp_RecClrMark() override { rec("fp clrmark"); }
    void fp_RecEnd() override { rec("fp end"); }
};

// The main window: tabs of fake rooms, a hall that knows every user asked for, and questions
// answered from a queue (or kept open until the test answers them).
class TFakeICMain : public IRoomRegistry, public IICTrsMainWnd
{
public:
    QStringList calls;
    std::vector<std::unique_ptr<TFakeICPlayRoom>> tabs; // tabs 2.. of the page control
    // Filled on demand by user(). The map owns the objects, so a pointer stays valid while further
    // users are added.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> users;
    // The id get_OwnUserId reports; a test changes it to act as somebody else.
    QString ownid = QStringLiteral("10001");
    // Ids for which user_IsInPS_IC answers true.
    QStringList blocked;
    // apping and rsting can also be changed by the handler through their setters, so a test may
    // read them afterwards. The others are changed by the test alone.
    bool apping = false, rsting = false, plying = false, inviteon = true, cancrt = true, canopen = true;
    bool tabfails = false; // no tab can be opened
    // Answers of the next questions; empty: the question stays open in `pending`.
    std::deque<int32_t> answers;
    // Goes to the callback of a consultation together with the queued answer.
    TKZIChsGameRuleInfo consultrule;
    // Each entry takes its answer from the queue when it is run, so the test has to push one into
    // answers first. Running an entry does not remove it from here.
    std::vector<std::function<void()>> pending;
    // The callback of the latest invitation, for a reply with a number of the test's choice that
    // bypasses the queue. Questions about the game type do not set it.
    std::function<void(int32_t)> lastint;
    std::function<void(int32_t, const TKZIChsGameRuleInfo &)> lastcst;
    std::function<void(bool)> lastq;

    // The level counts only when the user is created. After user("10002", 5), a call with level 9
    // returns the same object, still at 5.
    TTenroUserInfo *user(const QString &id, int level = 0)
    {
        auto &u = users[id];
        if (!u) {
            u = std::make_unique<TTenroUserInfo>();
            u->user_id = id;
            u->user_nickname = "N" + id;
            u->us_ichs_level = level;
        }
        return u.get();
    }
    // Adds the room without a line in calls, unlike crt_IChsPlayRoomTab. The test may keep the
    // pointer while more rooms are added.
    TFakeICPlayRoom *add_Room(int num, int type = IChsRm::RMTP_PLAY, int kind = IChsRm::IC_CHSTYPE)
    {
        tabs.push_back(std::make_unique<TFakeICPlayRoom>(num, type, kind));
        return tabs.back().get();
    }

    // IRoomRegistry
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->m_Num == roomid) {
                // Two fixed pages come before the rooms, so the room at i = 2 is page 4.
                // get_PageCount adds the same two.
                tbindex = int(i) + 2;
                return tabs[i].get();
            }
        // An unknown number gives -1 along with the null pointer.
        tbindex = -1;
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

    // IICTrsMainWnd
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        // An id that begins with x plays the unknown user. Any other id is found, and is created
        // with level 0 if the test has not made it before.
        return usid.startsWith('x') ? nullptr : user(usid);
    }
    QString get_OwnUserId() override { return ownid; }
    bool user_IsInPS_IC(const QString &usid) override { return blocked.contains(usid); }
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override { calls << "usercmd " + usid + " " + cmd; }
    void do_SendUsCmd_IC(const QString &usid, const QString &cmd) override { calls << "sendcmd " + usid + " " + cmd; }
    void add_HallInfo_IC(const QString &html) override { calls << "hall " + html; }
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *u) override { return "apply " + u->user_id; }
    void auto_AppGmStop_IC() override { calls << "autostop"; }
    void auto_AppGmContinue_IC() override { calls << "autonext"; }
    void cancel_GmReady_IC() override { calls << "readyoff"; }
    void do_CnlDBScrCnt_IC() override { calls << "dbscroff"; }
    bool is_ICInvateOn() override { return inviteon; }
    bool can_CrtPlayRoom_IC() override { return cancrt; }
    void Show_KZFMsgDlg(const QString &s) override { calls << "box " + s; }
    bool is_GmApping() override { return apping; }
    void set_GmApping(bool on) override { apping = on; }
    bool is_GmRsting() override { return rsting; }
    void set_GmRsting(bool on) override { rsting = on; }
    bool is_GmPlying() override { return plying; }
    bool can_OpenNewRoom_IC() override { return canopen; }
    void dts_SndExtRmMsg(int32_t rmid) override { calls << QStringLiteral("exitroom %1").arg(rmid); }
    IRoomFrame *crt_IChsPlayRoomTab(int32_t roomid, const QString &caption) override
    {
        calls << QStringLiteral("newtab %1 ").arg(roomid) + caption;
        // The request is already recorded at this point, so it can be checked even when tabfails
        // makes the opening fail.
        return tabfails ? nullptr : add_Room(roomid);
    }
    // No school room is opened here (the school rooms' own tests open them).
    IRoomFrame *crt_IChsSclRoomTab(int32_t, const QString &, bool) override { return nullptr; }
    int32_t get_PageCount() override { return int32_t(tabs.size()) + 2; }
    void set_ActivePageIndex(int32_t tb) override { calls << QStringLiteral("activate %1").arg(tb); }
    void doUpdate_PageChged() override { }
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t k) override
    {
        // Free text is written as it is, while the overload with a message number puts a # before
        // it: user 10002, message 7 and k 1 give <10002:#7:1>. The older pair marks its lines with
        // the word plain.
        return QStringLiteral("<%1:%2:%3>").arg(userid, msg).arg(k);
    }
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t k) override
    {
        return QStringLiteral("<%1:#%2:%3>").arg(userid).arg(msgid).arg(k);
    }
    QString get_ShowChatMsg(const QString &userid, const QString &msg) override
    {
        return QStringLiteral("<plain %1:%2>").arg(userid, msg);
    }
    QString get_ShowChatMsg(const QString &userid, int32_t msgid) override
    {
        return QStringLiteral("<plain %1:#%2>").arg(userid).arg(msgid);
    }
    void ask_GmInvitation_IC(const QString &usid, const QString &, std::function<void(int32_t)> done) override
    {
        calls << "ask invite " + usid;
        // Stored before the answer is given, because the callback may run within the next line.
        lastint = done;
        answer_Or_Keep([done, this] { done(next()); });
    }
    void ask_GmTpSel_IC(const QString &nick, int32_t, std::function<void(int32_t)> done) override
    {
        calls << "ask gametype " + nick;
        // Recorded and answered like an invitation, but the callback is reachable only through
        // pending once the question is left open.
        answer_Or_Keep([done, this] { done(next()); });
    }
    void ask_GmConsult_IC(const TICConsultAsk &ask,
                          std::function<void(int32_t, const TKZIChsGameRuleInfo &)> done) override
    {
        calls << QStringLiteral("ask consult %1 first=%2 ").arg(ask.roomid).arg(ask.isfirst)
                     + TFakeICPlayRoom::rl(ask.rule) + " " + ask.otheruser;
        lastcst = done;
        // consultrule is read when the answer is given, not when the question is asked, so a test
        // can still change it while the question is pending.
        answer_Or_Keep([done, this] { done(next(), consultrule); });
    }
    void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) override
    {
        calls << "ask query " + title + " | " + text;
        lastq = done;
        // Every answer except 2 counts as yes.
        answer_Or_Keep([done, this] { done(next() != 2); });
    }

private:
    // The queue must not be empty. The answer is removed before the callback starts, so with 1 and
    // 2 queued a question asked from inside the first callback gets the 2.
    int32_t next()
    {
        const int32_t a = answers.front();
        answers.pop_front();
        return a;
    }
    // With an answer at hand fn runs before the ask function returns; otherwise it waits in
    // pending. The queue is checked but not consumed here, as next() does that when fn runs.
    void answer_Or_Keep(std::function<void()> fn)
    {
        if (answers.empty())
            pending.push_back(std::move(fn));
        else
            fn();
    }
};
