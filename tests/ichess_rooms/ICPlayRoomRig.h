/*
 * Runs a real play room on the board rig against a fake main window, so tests drive the room and
 * compare text. What the room asks of the window mostly becomes a line in the host's calls, while
 * the frames it sends go to a recorder read through sent(). TRoomRig sets the local user and the
 * message registrations, and restores the user at the end. A test normally calls start() to seat
 * both players and begin a game, then pass() to move the clock, since time stands still otherwise.
 */
#pragma once

// The chess play room on the board rig with a fake main window, shared by the room tests.
#include "../ichess/ICBoardRig.h"
#include "CFrameICHSPlayRoom.h"
#include "CKZICGMPlayMng.h"
#include "CKZImgGdiBitBtn.h"
#include "IICPlayRoomHost.h"

#include "CFrameRecWnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZIChsMsgCodec.h"
#include "CKZIChsTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace ichs_play_room_test {

// The main window as the room sees it: users u1 (the local user 10001's opponent) and the local
// user, questions answered from a queue, records and flashes written down.
class TFakeRoomHost : public IICPlayRoomHost
{
public:
    std::map<QString, std::unique_ptr<TTenroUserInfo>> users;
    // One list for all kinds of call, so a test can also check their order. Nothing in the rig
    // empties it, not even start().
    QStringList calls;
    // Answers for ask_Query_IC, taken from the front.
    std::vector<bool> answers;
    int saved = 0;
    QString savedResult;

    // Creates a user at the first request. The map holds pointers, so a user handed out stays
    // valid while others are added.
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
    void post_CloseRoom(int32_t rm) override { calls << QStringLiteral("close %1").arg(rm); }
    void update_FormCaption() override { }
    void opt_FullScreen() override { calls << QStringLiteral("fullscreen"); }
    void set_GmRsting(bool on) override { calls << QStringLiteral("rsting %1").arg(on); }
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t tm, int32_t c) override
    {
        calls << QStringLiteral("heartbeat %1 %2 %3").arg(rmid).arg(tm).arg(c);
    }
    void showDlg_Flash(int32_t id) override { calls << QStringLiteral("flash %1").arg(id); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        // An empty id or one beginning with x plays the unknown user and gives null. Every other
        // id is created on demand: "u5" is found though no test added it, "x5" is not.
        return usid.startsWith('x') || usid.isEmpty() ? nullptr : user(usid);
    }
    // Must stay equal to the user_id the rigs give their own user, or the room would see two
    // different local users.
    QString get_OwnUserId() override { return QStringLiteral("10001"); }
    void Show_KZFMsgDlg(const QString &s) override { calls << "box " + s; }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override
    {
        calls << QStringLiteral("chat %1 ").arg(rmid) + text;
    }
    void ask_Query_IC(const QString &, const QString &text, std::function<void(bool)> done) override
    {
        calls << "ask " + text;
        // With an answer queued, done runs before this method returns. With none it is dropped and
        // never called, like a question nobody answers.
        if (!answers.empty()) {
            const bool a = answers.front();
            // Taken out before done runs, so a further question asked from inside done gets the
            // next answer.
            answers.erase(answers.begin());
            done(a);
        }
    }
    QStringList blocked, friends;
    QString face; // the emoticon the picker returns
    bool canChatAll = true;
    bool IS_CanChatAll() const override { return canChatAll; }
    QList<int32_t> mutedIn; // rooms where the own user is muted
    bool is_InForbitChatRm(int32_t rmid) const override { return mutedIn.contains(rmid); }
    void show_RuleNoteDlg(int32_t rmid, const QString &text) override
    {
        calls << QStringLiteral("rulenote %1 %2").arg(rmid).arg(text);
    }
    bool is_InWordShield(const QString &text) const override { return text.contains(QStringLiteral("badword")); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("be civil"); }
    void dotrs_AppComInRoom(int32_t rm) override { calls << QStringLiteral("enter %1").arg(rm); }
    QStringList tips;
    QStringList get_SysOpeTipInfo_RmOpe() const override { return tips; }
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t kind, QString &lev, QString &icon) override
    {
        // Both results carry an argument, so a test can see what was asked: kind 2 for u1 gives
        // "lv2" and "icon-u1.png".
        lev = QStringLiteral("lv%1").arg(kind);
        icon = "icon-" + usid + ".png";
    }
    void popup_PreChatMsg(int32_t rm, const QPoint &) override { calls << QStringLiteral("prechat %1").arg(rm); }
    QString choose_ChatFace(QWidget *) override
    {
        calls << QStringLiteral("faces");
        return face;
    }
    // Stays -1 until a study is opened, because 0 is a real value: a study opened on a record
    // without moves.
    int studyMoves = -1;
    void toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rm, bool, int32_t) override
    {
        studyMoves = int(rec.stone_id.size());
        calls << QStringLiteral("study %1 ").arg(rm) + rec.game_result;
    }
    // The diagram the study window was opened on, in its diagram form.
    QString studyDgm;
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &d, int32_t rm, bool) override
    {
        studyDgm = d.sdgm_id;
        calls << QStringLiteral("dgm %1 ").arg(rm) + d.sdgm_id;
    }
    int studyAt = -1;
    void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rm, bool can, int32_t qpnum, int32_t at) override
    {
        // Goes through the plain form, so the call leaves the same "study" line and sets
        // studyMoves too. Only studyAt shows that a position was given, and a later plain call
        // does not reset it.
        toShowStudyDlg_IC(rec, rm, can, qpnum);
        studyAt = at;
    }
    void set_UsOpeMenuRec(int32_t rm, const QString &us) override { calls << QStringLiteral("menu %1 ").arg(rm) + us; }
    bool is_UserInList(int32_t kind, const QString &us) const override
    {
        // Kind 2 reads the blocked list; every other kind reads friends.
        return (kind == 2 ? blocked : friends).contains(us);
    }
    bool dotrs_GMApply(int kind, const QString &us) override
    {
        calls << QStringLiteral("apply %1 ").arg(kind) + us;
        // Each application counts as accepted; the test sees its kind and user in calls.
        return true;
    }
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *) override { return QStringLiteral("applied"); }
    void do_ReceiveUsCmd(const QString &, const QString &) override { }
    void dotrs_ReqUserInfo(const QString &us, int32_t) override { calls << "info " + us; }
    void dotrs_ReqAddUserToSAct(int32_t kind, const QString &us) override
    {
        calls << QStringLiteral("list %1 ").arg(kind) + us;
    }
    void dotrs_ShowReqSdMsgDlg(const QString &us) override { calls << "mail " + us; }
    void dts_AppSndVRMny(const QString &us) override { calls << "money " + us; }
    // The room number is left out of this line and the next two, so tests that care about the room
    // cannot tell it from calls.
    void dotrs_UserReqTickOffRm(int32_t, const QString &us) override { calls << "tickoff " + us; }
    void dotrs_UserReqForbidMsg(int32_t, const QString &us) override { calls << "forbid " + us; }
    void dotrs_UserReqPermitMsg(int32_t, const QString &us) override { calls << "permit " + us; }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &us) override { calls << "mngforbid " + us; }
    void dotrs_UserReqTickOffRmByMng(int32_t, const QString &us) override { calls << "mngtickoff " + us; }
    void dotrs_UserReqTickOffPtFormByMng(const QString &us) override { calls << "mngkick " + us; }
    void dotrs_USCallNTMNG(int32_t rm, int32_t why) override
    {
        calls << QStringLiteral("callmng %1 %2").arg(rm).arg(why);
    }
    void dotrs_NTMngJdgGMLoss(int32_t rm, int32_t res) override
    {
        calls << QStringLiteral("judge %1 %2").arg(rm).arg(res);
    }
    // the main window's study window, when a test opens one
    TDlgIChsQPStudy *study = nullptr;
    TDlgIChsQPStudy *get_IChsStudyDlg() override { return study; }
    bool save_IChsRecord(const TKZICQiPu &rec) override
    {
        // Counts every save but keeps the result of the latest one only.
        ++saved;
        savedResult = rec.game_result;
        return true;
    }
};

// A play room on the board rig, room 7, the chess family registered and frames recorded.
struct TRoomRig
{
    FakeLangDic dic;
    TICBoardRig rig{500, 500};
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TFakeRoomHost host;
    // Declared after the host, panel and pictures it takes, so it is built once they exist and
    // destroyed before them. It is also built before the constructor body runs, and so before
    // USER_INFO points to me.
    TFrameICHSPlayRoom room{&rig.panel, &host, &rig.host, rig.res.get()};
    int64_t ms = 0; // the room's clock source

    TRoomRig()
    {
        // The lambda reads ms through this rig's address, so the rig must not be copied or moved.
        room.set_ClockSource([this] { return ms; });
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        me.user_id = QStringLiteral("10001");
        // Kept for the destructor, because me ends with the rig and the context must not go on
        // pointing to it.
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        room.set_RoomNum(7);
    }
    ~TRoomRig()
    {
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // Time passes by that many milliseconds and the clock timer fires once.
    void pass(int64_t dms = 1000)
    {
        // Time moves first, so the timer handler already reads the new value. pass(5000) is one
        // tick five seconds later, not five ticks.
        ms += dms;
        room.Timer_CalTimer();
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // A game of the local user (owner) against u1: colour, main time and increment.
    void start(int32_t col, int32_t base, int32_t step = 0, bool owner = true)
    {
        // The owner goes in as the first main user: 10001 by default, u1 when owner is false. The
        // colour in col is passed on unchanged in both cases.
        room.add_Mainuser(host.user(owner ? "10001" : "u1"), host.user(owner ? "u1" : "10001"));
        TKZIChsGameRuleInfo r;
        r.time_base = base;
        r.time_step = step;
        r.game_type = 2;
        r.regt_count = 3;
        r.stone_col = col;
        // Players and rules are set before set_GmStart, so the game begins with these times and
        // this colour.
        room.set_GmRule(r);
        room.set_GmStart();
        // Drops the frames sent while starting, so the next sent() shows just what the test itself
        // caused.
        sent();
    }
};

} // namespace ichs_play_room_test
