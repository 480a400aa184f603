#pragma once

// The chess contest room on the board rig: the play room's fake main window, a fake contest
// side, the chess and contest-game families registered and frames recorded; the room found by
// number through a one-room registry, so messages reach it through the dispatcher.
#include "ICCntGame.h"
#include "ICPlayRoomRig.h"

#include "CFmICQXCntGmRm.h"
#include "CKZGnrlTrsBean.h"
#include "CKZICQXCntGmMng.h"
#include "CTENRONTAct_QXCnt.h"
#include "CSerText.h"
#include "CTENROSEROBJ.h"
#include "IICCntGmRoomHost.h"
#include "IRoomRegistry.h"

namespace ichs_cnt_room_test {

using ichs_play_room_test::TFakeRoomHost;

class TFakeCntHost : public IICCntGmRoomHost
{
public:
    QStringList calls;
    std::vector<bool> answers; // boxes, in order; none left: the box stays open in pending
    std::vector<std::function<void(bool)>> pending;
    int32_t guess = 0;
    bool mng = false, fullscr = false;
    QStringList mngs;
    QString overNote = QStringLiteral("zone note");

    QString get_CntGmInfo(const QString &gmid) override { return gmid == "g1" ? QStringLiteral("Cup R1") : QString(); }
    QString get_CntGmStdOffNote(const QString &gmid, bool) override { return gmid == "g1" ? "draw note" : QString(); }
    QString doMsg_CntGmOver(int32_t kind, const QString &c, const QString &g, bool win, bool draw) override
    {
        calls << QStringLiteral("over %1 %2 %3 %4 %5").arg(kind).arg(c, g).arg(win).arg(draw);
        return overNote;
    }
    void rec_SelfDBScrCntOver(const QString &c, const QString &g) override { calls << "dbover " + c + " " + g; }
    bool is_SelfCntMng() override { return mng; }
    bool is_UserCntMng(const QString &usid) override { return mngs.contains(usid); }
    void dts_QXCTGM_JdgResult(int32_t rm, int32_t res) override
    {
        calls << QStringLiteral("judge %1 %2").arg(rm).arg(res);
    }
    void cancel_GmReady_IC() override { calls << QStringLiteral("cancelready"); }
    void ask_CntBox(int32_t, const QString &, const QString &text, std::function<void(bool)> done) override
    {
        calls << "box " + text;
        if (!answers.empty()) {
            const bool a = answers.front();
            answers.erase(answers.begin());
            done(a);
        } else {
            pending.push_back(std::move(done));
        }
    }
    void show_CntRuleNote(int32_t, const QString &text) override { calls << "rulenote " + text; }
    void ask_CntGuess(int32_t, bool isfst, std::function<void(int32_t)> done) override
    {
        calls << QStringLiteral("guess %1").arg(isfst);
        done(guess);
    }
    void restore_CntFullScr(int32_t, bool full) override { calls << QStringLiteral("fullscr %1").arg(full); }
    bool has_CntFullScr(int32_t) override { return fullscr; }
};

class TOneRoomReg : public IRoomRegistry
{
public:
    IRoomFrame *room = nullptr;
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override
    {
        tbindex = 3;
        return room && room->get_RoomNum() == roomid ? room : nullptr;
    }
    IRoomFrame *get_NowOpenRoomFrame() override { return room; }
    QList<IRoomFrame *> get_TabRoomFrames() override { return {room}; }
};

// Room 9 of contest c1, game g1: user 1 "u1" against user 2; the local user is 10001.
struct TCntRoomRig
{
    FakeLangDic dic;
    TICBoardRig rig{500, 500};
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TFakeRoomHost host;
    TFakeCntHost cnt;
    TOneRoomReg reg;
    TKZIChsTrsBean bean;
    TKZGnrlTrsBean gnrl;
    std::unique_ptr<TFmICQXCntGmRm> room;
    int64_t ms = 0;

    TCntRoomRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        reg_QXCntCsmTrs();
        me.user_id = QStringLiteral("10001");
        me.user_nickname = QStringLiteral("Me");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        ichsWndTargets().rooms = &reg;
        // the board's small buttons take tool pictures 0 to 3 and 13, each of the 14 its own colour
        for (int i = 0; i < 14; ++i) {
            const QColor c = QColor::fromHsv(i * 25, 220, 220);
            rig.res->NormToolsBtnList.append(rig_Solid(16, 16, c));
            rig.res->NormToolsBtnAList.append(rig_Solid(16, 16, c.darker()));
        }
        // the small icons 0 to 2, the emoticon button's last
        for (const QColor c : {Qt::cyan, Qt::magenta, Qt::darkCyan}) {
            rig.res->SBtnIcnList.append(rig_Solid(16, 16, c));
            rig.res->SBtnIcnAList.append(rig_Solid(16, 16, c.darker()));
        }
        // the background pictures 0 to 11, each a light colour of its own
        for (int i = 0; i < 12; ++i)
            rig.res->bak_bmpList.append(rig_Solid(8, 8, QColor(200 + 4 * i, 220, 240)));
        room = std::make_unique<TFmICQXCntGmRm>(&rig.panel, &host, &cnt, &rig.host, rig.res.get());
        room->set_ClockSource([this] { return ms; });
        reg.room = room.get();
    }
    ~TCntRoomRig()
    {
        room.reset();
        ichsWndTargets() = {};
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // The pairing: us1 and us2 (one of them may be the local user 10001), both in the room.
    void open(const QString &us1 = "u1", const QString &us2 = "10001", int dwct = 0)
    {
        host.user(us1);
        host.user(us2);
        room->dts_RecIniGmNotRm(9, "c1", "g1", us1, "N" + us1, 10, 1500, us2, "N" + us2, 11, 1400, dwct, false, false,
                                {us1, us2});
    }
    void start(const QString &white, int stmall = 300, int stmstp = 10)
    {
        room->dts_RecQXCntGmStart("g1", white, false, stmall, stmstp, 30, 3);
        sent();
    }
    // Time passes by that many milliseconds and the clock timer fires once.
    void pass(int64_t dms = 1000)
    {
        ms += dms;
        room->Timer_CalTimer();
    }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // A message through the dispatcher, its body in ser_Text notation.
    void feed(int head, const QString &body)
    {
        auto b = ser_FromText(body);
        ASSERT_TRUE(b) << body.toStdString();
        TTENRONETTransActionRoot::do_ReceiveTrs(*ser_Message(1, head, std::move(b)));
    }
    void click(const char *square)
    {
        TKZICQXCntGmMng &m = *room->Mng_CntGm;
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), m.is_WhiteDown);
        const int u = m.paint_ctrl->ST_UnitSz;
        m.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    void play(const char *from, const char *to)
    {
        click(from);
        click(to);
    }
    QString move32002(const QString &usid, const char *from, const char *to, int left)
    {
        const QPoint s = sq(from), d = sq(to);
        return QStringLiteral(R"([9,"%1",%2,%3,%4,%5,%6,0])")
            .arg(usid)
            .arg(left)
            .arg(s.x())
            .arg(s.y())
            .arg(d.x())
            .arg(d.y());
    }
    QString memo() const { return room->memo_Text(); }
};

} // namespace ichs_cnt_room_test
