#pragma once
// A Go contest game room on a plain parent with the play room's fakes around it and a fake of
// the contest services: room 9, the own user 10001 "me"; the hall knows 10001, 10002 "rival"
// and 10003 "watcher".
#include "CFmGOQXCntGmRm.h"
#include "CPlayRoomRig.h"
#include "CTENRONTAct_QXCnt.h"
#include "IGoCntGmRoomHost.h"

#include <QTimer>

class TFakeCntHost : public IGoCntGmRoomHost
{
public:
    QStringList calls;
    bool canJudge = true;
    int guess = 0;
    QString get_CntGmInfoText(const QString &gmid) override { return QStringLiteral("game ") + gmid; }
    QString get_CntGmStdOffNote(const QString &, bool) override { return {}; }
    bool get_CntGoCanJudge(const QString &) override { return canJudge; }
    void doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) override
    {
        calls << QStringLiteral("zone:%1,%2,%3,%4").arg(cntid, gmid).arg(iswin).arg(isdraw);
    }
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override
    {
        calls << QStringLiteral("dbover:%1,%2").arg(cntid, gmid);
    }
    void cancel_NmGmReady() override { calls << QStringLiteral("unready"); }
    int ask_GuessFirst(bool isfst) override
    {
        calls << QStringLiteral("guess:%1").arg(isfst);
        return guess;
    }
    void refresh_StudyDlgStep(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("study:%1,%2,%3").arg(x).arg(y).arg(c);
    }
    QString get_ShowChatMsg(const QString &usid, const QString &msg) override
    {
        return QStringLiteral("<p>") + usid + QStringLiteral(":") + msg.toHtmlEscaped() + QStringLiteral("</p>");
    }
    QString get_ShowChatMsg(const QString &usid, int32_t msgid) override
    {
        return QStringLiteral("<p>%1:#%2</p>").arg(usid).arg(msgid);
    }
};

// A play-room host whose record save can fail or throw, the order of calls kept with the zone's.
class TCntPlayHost : public TFakePlayRoomHost
{
public:
    int saveMode = 0; // 0 saves, 1 reports a failure, 2 throws
    QString get_SysTipsWordCivility() const override { return QStringLiteral("<b>civility</b>"); }
    QStringList *order = nullptr;
    bool save_GoRecord(const TTenroSGFInfo &rec) override
    {
        if (order)
            *order << QStringLiteral("save");
        if (saveMode == 2)
            throw std::runtime_error("disk full");
        if (saveMode == 1)
            return false;
        return TFakePlayRoomHost::save_GoRecord(rec);
    }
};

struct TCntRoomRig
{
    TTenroContext savedCtx = tenroCtx();
    IRoomFrameHost *savedFrameHost = TTenroFrameInterface::get_FrameHost();
    TPlayRoomKeyDic dic;
    TPlayRoomBoxes boxes;
    TFrameRecWnd wnd;
    TGoBoardRig board{800, 600};
    TRecGoHost boardHost;
    TPlayRoomFrameHost frameHost;
    TCntPlayHost host;
    TFakeCntHost cnt;
    TFakeParamTable params;
    TTenroTrsBean bean;
    TTenroUserInfo me;
    int64_t nowMs = 0;
    std::unique_ptr<TFmGOQXCntGmRm> frame;

    explicit TCntRoomRig(const QString &ownid = QStringLiteral("10001"), bool manager = false)
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_GoTrs();
        reg_QXCntCsmTrs();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().DIALOG_HUB = &boxes;
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().AUDIO = nullptr;
        me.user_id = ownid;
        me.user_nickname = QStringLiteral("self");
        if (manager)
            me.ustp_ptf = USTPPTF_QXCNTMNG;
        tenroCtx().USER_INFO = &me;
        for (auto [id, nick] : {std::pair{"10001", "me"}, {"10002", "rival"}, {"10003", "watcher"}})
            frameHost.hall[id] = TPlayRoomRig::user(id, nick);
        TTenroFrameInterface::set_FrameHost(&frameHost);
        frame = std::make_unique<TFmGOQXCntGmRm>(&board.parent, &host, &cnt, &boardHost, board.res.get());
        frame->set_ClockSource([this] { return nowMs; });
        // Questions that wait for the event loop are asked at once here.
        frame->run_Later = [](std::function<void()> step) { step(); };
        frame->resize(1000, 700);
        frame->show();
    }
    ~TCntRoomRig()
    {
        frame.reset();
        TTenroFrameInterface::set_FrameHost(savedFrameHost);
        tenroCtx() = savedCtx;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // The room before its game: 10001 and 10002 paired, both in the room.
    void enter(int32_t dwct = 0)
    {
        frame->dts_RecIniGmNotRm(9, QStringLiteral("C1"), QStringLiteral("C1~G1"), QStringLiteral("10001"),
                                 QStringLiteral("me"), 5, 1500, QStringLiteral("10002"), QStringLiteral("rival"), 6,
                                 1600, dwct, false, false,
                                 {QStringLiteral("10001"), QStringLiteral("10002"), QStringLiteral("10003")});
    }
    // Started with black and the times given (main, period seconds, periods).
    void start(const QString &black = QStringLiteral("10001"), int main = 600, int secs = 30, int periods = 3)
    {
        enter();
        frame->dts_RecQXCntGmStart(QStringLiteral("C1~G1"), black, false, main, 0, secs, periods);
        sent();
    }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            nowMs += 1000;
            frame->Timer_CalTimer();
        }
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    QStringList sounds()
    {
        QStringList s;
        for (const QByteArray &w : boardHost.sounds)
            s << QString::fromLatin1(w);
        boardHost.sounds.clear();
        return s;
    }
    TTenroQXCntGmMng &board_() { return *frame->manager(); }
};
