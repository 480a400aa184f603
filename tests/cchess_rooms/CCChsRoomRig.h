/*
 * Builds a client around the real message handler and real play rooms, with the surroundings
 * replaced by recorders and scripted answers. The handler asks the client for users, rooms and
 * decisions; the client creates rooms on plain widgets, finds them again by number and appends
 * requests to string lists that tests compare. Nothing travels between two clients by itself: a
 * test, or the two-client struct, passes each message on by calling the other side's handler. The
 * shared context must be set up before clients are made and outlive them, which is why the
 * environment struct is the first member wherever it is used.
 */
#pragma once
// Chinese-chess play rooms on plain parents with fakes for everything around them: the main
// window's handler services and room registry, the room host, the board host, a key-echo
// dictionary, scripted boxes and a hall of users. The real handler routes to the real rooms;
// every request either of them sends is recorded as "id:p1,p2,...".
#include "CDlgCChsQPStudy.h"
#include "CFrameCCHSPlayRoom.h"
#include "CKZCCGMPlayMng.h"
#include "CKZCChsTrsBean.h"
#include "CKZCCQiPu.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "ICCBoardHost.h"
#include "CKZHanvoSmcDgm.h"
#include "ICChsPlayRoomHost.h"
#include "ICChsStudyDlgHost.h"
#include "ILangDic.h"
#include "IRoomFrameHost.h"
#include "IRoomRegistry.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace ccroomrig {

// Returns the key itself, so a test can compare a shown text with its key and needs no language
// data.
class TKeyDic : public ILangDic
{
public:
    QString get_String(const QString &key) const override { return key; }
};

class TBoardHost : public ICCBoardHost
{
public:
    // Sounds are kept in playing order. The client loads short words such as "s9" in place of wave
    // data, so a test can compare entries with those words.
    QList<QByteArray> played;
    void play_CCSound(const QByteArray &wave) override { played << wave; }
    QCursor get_ProgCursor(int32_t) const override { return QCursor(); }
};

class TFrameHost : public IRoomFrameHost
{
public:
    // Until a test sets this, a lookup gives null for each user, as if nobody were known.
    std::function<const TTenroUserInfo *(const QString &)> lookup;
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &) override { }
    QStringList infos;
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override { infos << usid + ":" + QString::number(kind); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override { return lookup ? lookup(usid) : nullptr; }
    QIcon get_ListIcon(int32_t) override
    {
        // The pixmap is filled because a new one holds undefined pixels. Pixmaps need a running
        // GUI application object, so tests using this host need one too.
        QPixmap pm(16, 16);
        pm.fill(Qt::gray);
        return QIcon(pm);
    }
    void close_RmBetDlgs(int32_t) override { }
    void showDlg_RmBetIf(int32_t, const TKZQXRmBetClrInfo &) override { }
    void dNet_StsUs_Bet(int32_t) override { }
    QString get_PropsName(int32_t) override { return {}; }
    void dSnd_NwBet_BsClrIf(int32_t, int32_t) override { }
    int32_t get_bet_area_maxct() override { return 5; }
    IRmBetOvew *crt_RmBetOvew(QWidget *) override { return nullptr; }
};

// The study window's main-window services: diagrams sent are recorded as "room:note" and
// "hall group:note".
class TStudyHost : public ICChsStudyDlgHost
{
public:
    // Borrowed from the client, which sets it just before it creates a study window; it is null
    // until then.
    TTenroResourceMIX *res = nullptr;
    int32_t orgid = 0;
    QStringList dgms, boxes;
    TTenroResourceMIX *get_ResMix() override { return res; }
    ICCBoardHost *get_CCBoardHost() override { return nullptr; }
    ICCStudyHost *get_CCStudyHost() override { return nullptr; }
    ICCRecordHost *get_CCRecordHost() override { return nullptr; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    int32_t get_OwnOrgId() const override { return orgid; }
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override
    {
        dgms << QString::number(rmid) + ":" + dgm.sdgm_note;
    }
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) override
    {
        dgms << "group" + QString::number(todest) + ":" + dgm.sdgm_note;
    }
};

// One client: its own user, its hall, its open rooms and everything it sent or showed.
class TClient : public ICChsTrsMainWnd, public ICChsPlayRoomHost, public IRoomRegistry
{
public:
    // Members are destroyed in reverse order, so the order here matters: the resources go before
    // their directory, the study window before its host, and the handler before the pages and the
    // board host.
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    TBoardHost board;
    std::unique_ptr<TTenroUserInfo> me;
    std::map<QString, std::unique_ptr<TTenroUserInfo>> hall;
    QStringList blocked;
    // Guarded pointers, since a page also owns its room as a Qt child and a room may be deleted by
    // a test. A dead entry stays in the list as null.
    QList<QPointer<TFrameCCHSPlayRoom>> rooms;
    std::vector<std::unique_ptr<QWidget>> pages;
    std::unique_ptr<TKZCChsTrsBean> bean;
    TStudyHost studyHost;
    std::unique_ptr<TDlgCChsQPStudy> study;

    QStringList looks; // full screen, preset chat and face picker calls
    QString chosenFace;
    // The handler's and the rooms' requests share the one list "sent", so it also shows the order
    // in which the two of them acted.
    QStringList sent, notes, boxes, usCmds, flashes, heartbeats, chats, ruleDlgs;
    QList<int32_t> closed;
    QList<int> saved; // move counts of the saved records
    QStringList savedTexts;
    bool apping = false, rsting = false, plying = false, invate = true, visible = true, ruleDlg = false;
    bool canOpen = true;
    bool tabFails = false; // no play-room tab can be opened
    // Scripted answers: the invitation (1 accept, 2 refuse), boxes (true OK) and consultation
    // (result and, for 4, the rule put back).
    int32_t inviteAnswer = 1;
    QList<bool> queryAnswers;
    // Taken from the front, one per consultation. When it is empty the answer is 1.
    QList<int32_t> consultAnswers;
    TKZCChsGameRuleInfo consultRule;
    QStringList queries;
    // Runs while a dialog is open: a test may close or change rooms meanwhile.
    std::function<void()> during;

    explicit TClient(const QString &id, int32_t level = 5)
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 1, false);
        QImage wood(64, 64, QImage::Format_RGB32);
        wood.fill(Qt::yellow);
        res->img_bg = {wood};
        QList<QImage> set;
        // Fourteen pictures, one per kind of piece and side: indexes 0 to 6 are red and 7 to 13
        // black. Plain colours are enough to tell the sides apart.
        for (int i = 0; i < 14; ++i) {
            QImage p(32, 32, QImage::Format_ARGB32);
            p.fill(i < 7 ? Qt::red : Qt::black);
            set << p;
        }
        res->CC_StoneList = {set};
        // Each sound gets its own word, so the board host's list shows which one was played.
        res->WAVEHANDLE_S9 = "s9";
        res->WAVEHANDLE_S10M = "s10";
        res->WAVEHANDLE_CSPF = "timeout";
        me = mk_User(id, level);
        // The handler gets this client for both of its arguments, so its questions and its room
        // lookups come back to the overrides below. The resources and the own user already exist
        // at this point.
        bean = std::make_unique<TKZCChsTrsBean>(this, this);
        // Writes the same form as the send_Trs override further down: number 12 with parameters
        // "a" and "b" becomes "12:a,b". The inner id is the message number and hides the
        // constructor's user id.
        bean->send_Trs = [this](int32_t id, const QStringList &p) { sent << QString::number(id) + ":" + p.join(","); };
        // A fixed result in place of chance, so a drawn colour is the same on each run.
        bean->rand_Colour = [] { return 0; };
        // Postponed steps run inside the call that asks for them. Tests need no event loop, but a
        // step can therefore run before its caller has finished.
        bean->run_Later = [](std::function<void()> step) { step(); };
    }
    // Rooms are deleted while the handler, board host and resources they were given still exist. A
    // deleted Qt child leaves its parent's list, so the pages don't delete it a second time.
    ~TClient() override
    {
        for (auto &r : rooms)
            delete r.data();
    }

    static std::unique_ptr<TTenroUserInfo> mk_User(const QString &id, int32_t level)
    {
        auto u = std::make_unique<TTenroUserInfo>();
        u->user_id = id;
        u->user_nickname = QStringLiteral("nick_") + id;
        u->us_cchs_level = level;
        return u;
    }
    // Stores a new user with the same id and level only; the nickname is made again from the id,
    // and other fields of the source are not carried over. Knowing a user again replaces the old
    // object, so pointers handed out before become invalid.
    void know(const TTenroUserInfo &u) { hall[u.user_id] = mk_User(u.user_id, u.us_cchs_level); }
    void know(const QString &id, int32_t level = 5) { hall[id] = mk_User(id, level); }
    // Gives the first live room with this number, or null. Tests that use the result directly rely
    // on the room being open.
    TFrameCCHSPlayRoom *room(int32_t id)
    {
        for (auto &r : rooms)
            if (r && r->get_RoomNum() == id)
                return r.data();
        return nullptr;
    }
    // Empties the list as it returns it, so the next call shows only what was sent in between.
    QStringList take()
    {
        QStringList s = sent;
        sent.clear();
        return s;
    }

    // ---- ICChsTrsMainWnd
    const TTenroUserInfo *get_OwnUser() const override { return me.get(); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        // The own user comes first, so a hall entry with the same id is never returned. Someone
        // who is in neither place gives null.
        if (me && usid == me->user_id)
            return me.get();
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : it->second.get();
    }
    bool user_IsInPS(const QString &usid) const override { return blocked.contains(usid); }
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override { usCmds << "rec:" + usid + ":" + cmd; }
    void do_SendUsCmd(const QString &usid, const QString &cmd) override { usCmds << "send:" + usid + ":" + cmd; }
    bool is_GmApping() const override { return apping; }
    void set_GmApping(bool on) override { apping = on; }
    bool is_GmRsting() const override { return rsting; }
    void set_GmRsting(bool on) override { rsting = on; }
    bool is_GmPlying() const override { return plying; }
    bool is_CChsInvate() const override { return invate; }
    void add_HallNote(const QString &text, const QString &colour) override { notes << colour + "|" + text; }
    QString get_GMApplyWebStr_CC(const QString &usid) override { return "apply " + usid; }
    void auto_AppGmStop() override { }
    void auto_AppGmContinue() override { }
    bool can_CrtPlayRoom() override { return true; }
    bool doCan_AppDbScrGm() override { return false; }
    void do_CnlDBScrCnt_CC() override { }
    void dts_NmGmRdyOrCnl_CC() override { }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    int32_t ask_Invitation(const QString &, const QString &) override
    {
        if (during)
            during();
        // Read after the hook, so a test can hide the window while the question is open. A hidden
        // window gives 0, neither accept nor refuse, and leaves the scripted answer as it was.
        return visible ? inviteAnswer : 0;
    }
    int32_t ask_GmTpSel(const QString &, int32_t) override { return 2; }
    int32_t ask_GmConsult(int32_t, bool, int32_t, const TTenroUserInfo *, const QString &, const QString &,
                          TKZCChsGameRuleInfo &rule) override
    {
        if (during)
            during();
        const int32_t r = consultAnswers.isEmpty() ? 1 : consultAnswers.takeFirst();
        // The rule is written back for 1 as well as 4, and an empty answer list counts as 1. A
        // test that lets a consultation succeed must therefore set consultRule first, or the
        // caller's rule becomes a default one.
        if (r == 4 || r == 1)
            rule = consultRule;
        return r;
    }
    bool ask_Query(const QString &title, const QString &) override
    {
        // The title is noted before the hook runs, so the hook already finds this question in the
        // list.
        queries << title;
        if (during)
            during();
        return queryAnswers.isEmpty() ? true : queryAnswers.takeFirst();
    }
    bool can_OpenNewRoom() override { return canOpen; }
    void dts_SndExtRmMsg(int32_t rmid) override { sent << "exit:" + QString::number(rmid); }
    ICChsPlayRoom *crt_CChsPlayRoomTab(int32_t rmid, const QString &) override
    {
        // Fails before a page or a room is made, so the lists are unchanged and the caller has to
        // cope with null.
        if (tabFails)
            return nullptr;
        // The page is the room's parent and is owned here. Its pointer is stored in the vector, so
        // the widget doesn't move when the vector grows.
        pages.push_back(std::make_unique<QWidget>());
        auto *r = new TFrameCCHSPlayRoom(pages.back().get(), this, &board, res.get());
        r->run_Later = [](std::function<void()> step) { step(); };
        // The number is set before the room is returned, so lookups by number work as soon as the
        // caller has it.
        r->set_RoomNum(rmid);
        rooms << r;
        return r;
    }
    // The school rooms' tests make their own (TSclClient); here none opens.
    IRoomFrame *crt_CChsSclRoomTab(int32_t, int32_t, const QString &) override { return nullptr; }
    QString get_ShowChatMsg_New(const QString &usid, const QString &msg, int32_t) override { return usid + ":" + msg; }
    QString get_ShowChatMsg_New(const QString &usid, int32_t msgid, int32_t) override
    {
        return usid + ":#" + QString::number(msgid);
    }
    void update_FormCaption() override { }

    // ---- ICChsPlayRoomHost
    void post_CloseRoom(int32_t roomnum) override { closed << roomnum; }
    bool is_InForbitChatRm(int32_t) const override { return false; }
    bool canChatAll = true;
    bool IS_CanChatAll() const override { return canChatAll; }
    bool fullScreen = false;
    void opt_FullScreen() override
    {
        // Only the flag turns over and the call is noted; no window changes size. Two calls bring
        // the flag back to where it was.
        fullScreen = !fullScreen;
        looks << "fullscreen";
    }
    bool is_FullScreen() const override { return fullScreen; }
    void popup_PreChatMsg(int32_t rmid, const QPoint &) override { looks << "prechat:" + QString::number(rmid); }
    QString choose_ChatFace(QWidget *) override
    {
        looks << "faces";
        return chosenFace;
    }
    void send_Trs(int32_t trsid, const QStringList &params) override
    {
        sent << QString::number(trsid) + ":" + params.join(",");
    }
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t lefttime, int32_t scdct) override
    {
        heartbeats << QStringLiteral("%1,%2,%3").arg(rmid).arg(lefttime).arg(scdct);
    }
    void showDlg_Flash(int32_t flashid) override { flashes << QString::number(flashid); }
    bool save_CCRecord(const TKZCCQiPu &rec) override
    {
        // The move count and the full record text are added together, so the same index in both
        // lists belongs to the same saved record.
        saved << int(rec.stone_id.size());
        savedTexts << rec.get_SaveQiPuString();
        return true;
    }
    bool is_RuleNoteInDlg() const override { return ruleDlg; }
    void show_RuleNoteDlg(const QString &text) override { ruleDlgs << text; }
    TKZCChsTrsBean *cchsTrsBean() override { return bean.get(); }
    void toShowStudyDlg_CC(const TKZCCQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum, int32_t stidx) override
    {
        studyHost.res = res.get();
        study = std::make_unique<TDlgCChsQPStudy>(&studyHost);
        // A negative step index passes true and makes no jump. An index of 0 or more passes false
        // and then jumps, so 0 is a real position, the start, and not "none".
        study->ini_QUInfo(&rec, stidx < 0);
        if (stidx >= 0)
            study->doGoJump_DxShow(stidx);
        study->set_RoomNum(rmid);
        study->set_CanSdDgm(cansddgm);
        study->Now_QPNumID = qpnum;
    }
    void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        studyHost.res = res.get();
        // Assigning the new window destroys an earlier one, so a pointer kept from
        // get_CChsStudyDlg before this call is no longer valid.
        study = std::make_unique<TDlgCChsQPStudy>(&studyHost);
        study->ini_QUInfo(&dgm);
        study->set_RoomNum(rmid);
        study->set_CanSdDgm(cansddgm);
    }
    TDlgCChsQPStudy *get_CChsStudyDlg() override { return study.get(); }
    void dotrs_SendChatTxtMsg(int32_t, const QString &text) override { chats << text; }
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override
    {
        const TTenroUserInfo *u = get_UserInfo_InAll(usid);
        // Puts the level text in brackets, or gives an empty string for an unknown user. The
        // picture address is cleared in both cases, so a caller's old value doesn't stay.
        levstr = u ? QString::fromUtf8("【") + u->get_UsLevelStr_InLstVw(chstype) + QString::fromUtf8("】") : QString();
        icimg.clear();
    }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override
    {
        sent << QStringLiteral("call:%1,%2").arg(rmid).arg(reason);
    }
    void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) override
    {
        sent << QStringLiteral("judge:%1,%2").arg(rmid).arg(resid);
    }
    bool dotrs_GMApply(int chstype, const QString &usid) override
    {
        sent << QStringLiteral("apply:%1,%2").arg(chstype).arg(usid);
        return true;
    }
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override
    {
        sent << QStringLiteral("kick:%1,%2").arg(rmid).arg(usid);
    }
    // Lines holding this word are held back by the word filter.
    QString shieldWord = QStringLiteral("badword");
    bool is_InWordShield(const QString &text) const override { return text.contains(shieldWord); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("civility"); }
    // The room-operation tips, shown on entry while the setting asks for them.
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {"tip0", "tip1", "tip2"}; }
    void dotrs_AppComInRoom(int32_t rmid) override { sent << QStringLiteral("enter:%1").arg(rmid); }
    void set_UsOpeMenuRec(int32_t, const QString &) override { }
    QStringList friends;
    bool is_UserInList(int32_t usertype, const QString &usid) const override
    {
        // Type 2 is the blocked list, the same one user_IsInPS reads, so the two answers agree.
        // Any other type is looked up among the friends.
        return (usertype == 2 ? blocked : friends).contains(usid);
    }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override
    {
        sent << QStringLiteral("list:%1,%2").arg(usertype).arg(usid);
    }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { sent << "msg:" + usid; }
    void dts_AppSndVRMny(const QString &usid) override { sent << "money:" + usid; }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override
    {
        sent << QStringLiteral("mute:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override
    {
        sent << QStringLiteral("unmute:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override { sent << "ptmute:" + usid; }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override
    {
        sent << QStringLiteral("mngkick:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override { sent << "ptkick:" + usid; }

    // ---- IRoomRegistry
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        for (int i = 0; i < rooms.size(); ++i)
            if (rooms[i] && rooms[i]->get_RoomNum() == roomid) {
                // Tab indexes start at 2, so the first room gets 2 and the second 3. Closed rooms
                // still count, which keeps the index of a later room unchanged.
                tbindex = i + 2;
                return rooms[i].data();
            }
        tbindex = -1;
        return nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    QList<IRoomFrame *> get_TabRoomFrames() override
    {
        QList<IRoomFrame *> l;
        // Dead entries are left out, so a position in this list need not match the tab index less
        // 2.
        for (auto &r : rooms)
            if (r)
                l << r.data();
        return l;
    }
};

// The shared context for one test: key-echo dictionary and frame host.
struct TRigEnv
{
    // Both objects live inside this struct while the program-wide context points at them, so
    // clients and rooms must be gone before it is destroyed.
    TKeyDic dic;
    TFrameHost frames;
    TRigEnv()
    {
        // The context is shared by the whole program. Two of these alive at once would replace
        // each other's pointers, and the first to go would clear them for both.
        tenroCtx().LANG_DIC = &dic;
        TTenroFrameInterface::set_FrameHost(&frames);
    }
    ~TRigEnv()
    {
        // Pointers are set to null, not to what they were before, so no later test can reach the
        // destroyed fakes.
        TTenroFrameInterface::set_FrameHost(nullptr);
        tenroCtx().LANG_DIC = nullptr;
    }
};

inline TKZCChsGameRuleInfo rule(int32_t base = 900, int32_t step = 3, int32_t col = 1, int32_t type = 2,
                                int32_t regt = 3)
{
    // Fields without a parameter here keep their default values. With no arguments the result is a
    // base time of 900, a step of 3, colour 1, type 2 and a regt_count of 3.
    TKZCChsGameRuleInfo r;
    r.time_base = base;
    r.time_step = step;
    r.stone_col = col;
    r.game_type = type;
    r.regt_count = regt;
    return r;
}

// Two clients agree a game: the owner proposes, the challenger counter-proposes red for himself,
// the owner agrees and starts; the challenger starts on the server's colour.
// The setting that web panes take the program's font ("Tenro Pane Test"), or their own.
struct TPaneFontSetting
{
    QTemporaryDir dir;
    TTENROSettingInfoDic set{dir.path(), false};
    // The old dictionary and font are read by these member initialisers, before the constructor
    // body replaces them. Moving the reading into the body after the changes would save the new
    // values and restore nothing.
    TTENROSettingInfoDic *oldSet = tenroCtx().SETTING_DIC;
    QFont oldNorm = tenroUi().SFT_NORM;
    TPaneFontSetting()
    {
        tenroCtx().SETTING_DIC = &set;
        tenroUi().SFT_NORM.setFamily(QStringLiteral("Tenro Pane Test"));
    }
    ~TPaneFontSetting()
    {
        // Both values go back to what they were, so this struct can be used inside a test that
        // already has settings of its own.
        tenroCtx().SETTING_DIC = oldSet;
        tenroUi().SFT_NORM = oldNorm;
    }
    // The families the panes show after the room's reset_WebFont, with the setting on and off.
    template <class Room> QStringList families(Room &rm, const QList<QTextBrowser *> &panes)
    {
        QStringList out;
        // The results come setting by setting, then pane by pane. Two panes give four entries:
        // first and second pane with the setting on, then first and second with it off.
        for (bool prg : {true, false}) {
            set.INFO_USER_IsWebFontEqPrgFont = prg;
            // The room is asked again after each change, because the flag alone doesn't touch
            // panes that are already shown.
            rm.reset_WebFont();
            for (QTextBrowser *p : panes)
                out << (p->document()->defaultFont().family() == p->font().family()
                            ? QStringLiteral("own")
                            : p->document()->defaultFont().family());
        }
        return out;
    }
};

struct TwoClients
{
    // First member, so it is built before the clients and destroyed after them, while their rooms
    // may still use the dictionary and frame host.
    TRigEnv env;
    TClient a{"a", 5}, b{"b", 5};
    static constexpr int32_t RM = 7;

    TwoClients()
    {
        // Each hall gets a copy of the other user, so a level changed later in one client isn't
        // seen by the other.
        a.know(*b.me);
        b.know(*a.me);
    }
    void open()
    {
        // Only a has a scripted consultation here. Its answer and rule are set before the rooms
        // are made, as the question may come during creation.
        a.consultAnswers = {1};
        a.consultRule = rule(900, 3, 1);
        a.bean->dotrs_CrtCChsGameRoom(RM, 2, "a", "b");
        b.bean->dotrs_CrtCChsGameRoom(RM, 2, "a", "b");
    }
    // b counter-proposes with b red; a agrees.
    void agree()
    {
        // Each step stands for one server message, so the order must stay: b is shown the rule a's
        // room now holds, a is shown b's changed rule, and b is told the colour last.
        open();
        b.consultAnswers = {4};
        b.consultRule = rule(600, 5, 1);
        // The rule is read out of a's room, which must be open by now. Answer 4 replaces 900 and 3
        // with 600 and 5, the values passed to a below.
        b.bean->dotrs_CChsRecGmConsult(RM, *a.room(RM)->get_GmRule());
        a.consultAnswers = {1};
        a.bean->dotrs_CChsRecEditGmConsult(RM, rule(600, 5, 1));
        // Names b as the player of the colour, in line with the counter-proposal. Only b's handler
        // gets this call; a goes on from its own agreement.
        b.bean->dotrs_CChsRecStCol(RM, "b");
    }
};

} // namespace ccroomrig
