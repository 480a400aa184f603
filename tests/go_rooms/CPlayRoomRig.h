#pragma once
// A Go play room on a plain parent with fakes for everything around it: the main window's room
// services and play-room services, the board host, a key-echo dictionary, scripted message boxes,
// the real Go senders writing into a frame recorder, and a hall of users.
#include "../go/GoBoardRig.h"
#include "CFramePlayGoRoom.h"
#include "CFrameRecWnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroGamePlayManager.h"
#include "CTenroTrsBean.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IDialogHub.h"
#include "IGoPlayRoomHost.h"
#include "ILangDic.h"
#include "CFakeParamTable.h"
#include "IRoomFrameHost.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <map>
#include <memory>

// Texts are their keys.
class TPlayRoomKeyDic : public ILangDic
{
public:
    QMap<QString, QString> texts;
    QString get_String(const QString &key) const override { return texts.value(key, key); }
};

// Boxes answered from a script (OK when it is empty unless told otherwise); every question kept.
// Notices nobody waits for are kept apart, with whether they leave the room its clicks.
class TPlayRoomBoxes : public IDialogHub
{
public:
    QList<TKZBoxAsk> asked;
    QStringList notices;
    bool noticesModeless = true;
    QList<const QWidget *> noticesOver; // where each notice stands
    QList<int> answers;
    int dflt = 1;
    // Runs before a box returns: a test can change the room while a question is open.
    std::function<void()> during;
    int ask(TKZBoxAsk &a) override
    {
        if (a.noWait) {
            notices << a.text;
            noticesOver << a.over;
            noticesModeless = noticesModeless && a.modeless;
            return 0;
        }
        asked << a;
        if (during)
            during();
        return answers.isEmpty() ? dflt : answers.takeFirst();
    }
};

class TPlayRoomFrameHost : public IRoomFrameHost
{
public:
    std::map<QString, std::unique_ptr<TTenroUserInfo>> hall;
    QStringList boxes, userReqs;
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    void dotrs_ReqUserInfo(const QString &usid, int32_t kind) override
    {
        userReqs << usid + "/" + QString::number(kind);
    }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        auto it = hall.find(usid);
        return it == hall.end() ? nullptr : it->second.get();
    }
    QIcon get_ListIcon(int32_t) override
    {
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

// Records what the room asks of the main window. Topics add their parts in their own sections.
class TFakePlayRoomHost : public IGoPlayRoomHost
{
public:
    QStringList calls; // "what:args" in order

    // ---- the room on its tab
    QList<int32_t> closed;
    bool fullScreen = false;
    bool gmRsting = false;
    int captions = 0;
    void post_CloseRoom(int32_t roomnum) override { closed << roomnum; }
    bool is_FullScreen() const override { return fullScreen; }
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    void update_FormCaption() override { ++captions; }
    void set_GmRsting(bool isrsting) override { gmRsting = isrsting; }
    void get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg) override
    {
        calls << QStringLiteral("uslv:") + usid;
        levstr = QStringLiteral("lv:") + usid;
        icimg.clear();
    }

    // ---- game flow
    QList<int32_t> flashes;
    bool stdyDlg = false;
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) override
    {
        calls << QStringLiteral("heartbeat:%1,%2,%3").arg(rmid).arg(rmdtm).arg(scdct);
    }
    void showDlg_Flash(int32_t flashid) override { flashes << flashid; }
    bool Is_NeedRfhStdyDlg(int32_t, int32_t) const override { return stdyDlg; }
    bool hallRoom = true;
    bool is_HallRoom(int32_t) override { return hallRoom; }

    // ---- counting and the game record
    QStringList records; // the SGF texts saved
    bool save_GoRecord(const TTenroSGFInfo &rec) override
    {
        records << rec.create_SgfString();
        return true;
    }

    // ---- users, chat and menus
    bool canChatAll = true;
    QList<int32_t> forbidRooms;
    QStringList shield{QStringLiteral("badword")};
    QStringList chats;
    bool IS_CanChatAll() const override { return canChatAll; }
    bool is_InForbitChatRm(int32_t rmid) const override { return forbidRooms.contains(rmid); }
    bool is_InWordShield(const QString &text) const override
    {
        for (const QString &w : shield)
            if (text.contains(w))
                return true;
        return false;
    }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("<civility/>"); }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override
    {
        chats << QString::number(rmid) + ":" + text;
    }
    QStringList blockedIds, friendIds;
    QString faceChoice;
    bool applyGoesOut = true;
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {"<b>tip1</b>", "<b>tip2</b>", "<b>tip3</b>"}; }
    void popup_PreChatMsg(int32_t rmid, const QPoint &) override { calls << QStringLiteral("prechat:%1").arg(rmid); }
    // Runs while the face picker is open.
    std::function<void()> duringFace;
    QString choose_ChatFace(QWidget *) override
    {
        if (duringFace)
            duringFace();
        return faceChoice;
    }
    void dotrs_AppComInRoom(int32_t rmid) override { calls << QStringLiteral("enter:%1").arg(rmid); }
    void set_UsOpeMenuRec(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("menurec:%1,%2").arg(rmid).arg(usid);
    }
    bool is_UserInList(int32_t usertype, const QString &usid) const override
    {
        return usertype == 2 ? blockedIds.contains(usid) : usertype == 3 ? friendIds.contains(usid) : false;
    }
    bool dotrs_GMApply(int chstype, const QString &usid) override
    {
        calls << QStringLiteral("apply:%1,%2").arg(chstype).arg(usid);
        return applyGoesOut;
    }
    QString get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const override
    {
        return usinfo ? QStringLiteral("<apply>") + usinfo->user_nickname.toHtmlEscaped() + QStringLiteral("</apply>")
                      : QString();
    }
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override { calls << "uscmd:" + usid + "," + cmd; }
    void dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid) override
    {
        calls << QStringLiteral("addlist:%1,%2").arg(usertype).arg(usid);
    }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { calls << "mail:" + usid; }
    void dts_AppSndVRMny(const QString &usid) override { calls << "money:" + usid; }
    void dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("tickoff:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("forbid:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("permit:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override { calls << "mngmute:" + usid; }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("mngtickrm:%1,%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override { calls << "mngtickpt:" + usid; }
    void dotrs_USCallNTMNG(int32_t rmid, int32_t reason) override
    {
        calls << QStringLiteral("callmng:%1,%2").arg(rmid).arg(reason);
    }
    void dotrs_NTMngJdgGMLoss(int32_t rmid, int32_t resid) override
    {
        calls << QStringLiteral("judge:%1,%2").arg(rmid).arg(resid);
    }

    // ---- review and diagrams
    QStringList studies;
    void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum) override
    {
        studies << QStringLiteral("sgf:%1,%2,%3:").arg(rmid).arg(cansddgm).arg(qpnum) + sgftext;
    }
    void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, int32_t qpnumid, bool cansddgm,
                           int32_t jumpstidx) override
    {
        studies << QStringLiteral("sgf:%1,%2,%3@%4:").arg(rmid).arg(cansddgm).arg(qpnumid).arg(jumpstidx) + sgftext;
    }
    void toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        studies << QStringLiteral("dgm:%1,%2:").arg(rmid).arg(cansddgm) + dgm.sdgm_id;
    }
    void set_GoStudyDlgToRoom(int32_t rmid, bool can) override
    {
        studies << QStringLiteral("toroom:%1,%2").arg(rmid).arg(can);
    }
};

// Room 7 with the own user 10001 "me"; the hall knows 10001, 10002 "rival" and 10003 "watcher".
struct TPlayRoomRig
{
    TTenroContext savedCtx = tenroCtx();
    IRoomFrameHost *savedFrameHost = TTenroFrameInterface::get_FrameHost();
    TPlayRoomKeyDic dic;
    TPlayRoomBoxes boxes;
    TFrameRecWnd wnd;
    TGoBoardRig board{800, 600};
    TRecGoHost boardHost;
    TPlayRoomFrameHost frameHost;
    TFakePlayRoomHost host;
    TFakeParamTable params;
    TTenroUserInfo me;
    std::unique_ptr<TFramePlayGoRoom> frame;

    TPlayRoomRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_GoTrs();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().DIALOG_HUB = &boxes;
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().AUDIO = nullptr;
        me.user_id = QStringLiteral("10001");
        me.user_nickname = QStringLiteral("me");
        tenroCtx().USER_INFO = &me;
        for (auto [id, nick] : {std::pair{"10001", "me"}, {"10002", "rival"}, {"10003", "watcher"}})
            frameHost.hall[id] = user(id, nick);
        TTenroFrameInterface::set_FrameHost(&frameHost);
        frame = std::make_unique<TFramePlayGoRoom>(&board.parent, &host, &boardHost, board.res.get());
        frame->run_Later = [](std::function<void()> step) { step(); };
        frame->resize(950, 680);
        frame->set_RoomNum(7);
    }
    ~TPlayRoomRig()
    {
        frame.reset();
        TTenroFrameInterface::set_FrameHost(savedFrameHost);
        tenroCtx() = savedCtx;
        TTENRONETTransActionRoot::clear_AllTrs();
    }

    static std::unique_ptr<TTenroUserInfo> user(const QString &id, const QString &nick)
    {
        auto u = std::make_unique<TTenroUserInfo>();
        u->user_id = id;
        u->user_nickname = nick;
        return u;
    }
    // Sent requests as text (kind/head [body]), taken out of the recorder.
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
};
