#pragma once

// The draughts contest room on the play room's rig: the same fake main window plus the contest
// side of it.
#include "PDPlayRoomRig.h"

#include "CDlgCtGmFullScrPD.h"
#include "CFmPDQXCntGmRm.h"
#include "CKZPDCntGmPlyMnger.h"
#include "IPDCntGmRoomHost.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENRONTAct_QXCnt.h"

#include <QAction>
#include <QMenu>

namespace pd_cnt_room_test {

using pd_play_room_test::kMe;
using pd_play_room_test::kOther;
inline const QString kU2 = QStringLiteral("u2");

// The first n moves of a deterministic game: each time the first legal move.
inline QStringList gameMoves(int n)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        const QList<TKZPDBoard::TPDLegalMove> legal = b.get_NowLegalMoves();
        if (legal.isEmpty())
            break;
        playLegal(b, legal.first());
        out << b.play_history.crt_LstMvQPPdnDsc()->pdn_dsc_all;
    }
    return out;
}

class TFakeCntHost : public IPDCntGmRoomHost
{
public:
    QStringList calls;
    std::vector<bool> answers;
    std::vector<std::function<void(bool)>> pendingAsks;
    int32_t guess = 0;
    bool fullscr = false;

    const TKZQXGameInfo *get_CntGameInfo(const QString &) override { return nullptr; }
    QString doMsg_CntGmOver(const QString &, const QString &gmid, bool iswin, bool isstdoff) override
    {
        calls << QStringLiteral("zone %1 %2 %3").arg(gmid).arg(iswin).arg(isstdoff);
        return QStringLiteral("zone says");
    }
    void dts_QXCTGM_JdgResult(int32_t rmid, int32_t code) override
    {
        calls << QStringLiteral("judge %1 %2").arg(rmid).arg(code);
    }
    void dts_NmGmRdyOrCnl_PD() override { calls << QStringLiteral("ready off"); }
    void set_CntFullScreen(int32_t, bool full) override { calls << QStringLiteral("full %1").arg(full); }
    bool is_InFullScrDlg(int32_t) override { return fullscr; }
    void ask_CntQuery(int32_t, const QString &, const QString &text, std::function<void(bool)> done) override
    {
        calls << "ask " + text;
        if (answers.empty()) {
            pendingAsks.push_back(std::move(done));
            return;
        }
        const bool a = answers.front();
        answers.erase(answers.begin());
        done(a);
    }
    void ask_GuessFst(int32_t, bool isfst, std::function<void(int32_t)> done) override
    {
        calls << QStringLiteral("guess %1").arg(isfst);
        done(guess);
    }
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg) override
    {
        return QStringLiteral("<p>") + userid + QStringLiteral(": ") + msg.toHtmlEscaped() + QStringLiteral("</p>");
    }
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid) override
    {
        return QStringLiteral("<p>%1: #%2</p>").arg(userid).arg(msgid);
    }
    bool is_ActiveRoom(int32_t) override { return true; }
};

// A contest room numbered 9 with u1 as user 1 and u2 as user 2 unless a test says otherwise.
struct TPDCntRig
{
    TPDBoardRig rig;
    TRecPDHost bdhost;
    TFrameRecWnd wnd;
    TKZPDTrsBean bean;
    TKZGnrlTrsBean gbean;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    pd_play_room_test::TFakePDRoomHost host;
    TFakeCntHost cnt;
    std::unique_ptr<TFmPDQXCntGmRm> room;
    int64_t ms = 0; // the room's clock source

    TPDCntRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_GnrlTrs();
        reg_PDTrs();
        reg_QXCntCsmTrs();
        me.user_id = kMe;
        me.user_nickname = QStringLiteral("Me");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        rig.set.INFO_USER_IsOverFlash = true;
        room = std::make_unique<TFmPDQXCntGmRm>(&rig.parent, &host, &cnt, &bdhost, rig.res.get());
        room->set_ClockSource([this] { return ms; });
        room->set_RoomNum(9);
    }
    ~TPDCntRig()
    {
        room.reset();
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    TFmPDQXCntGmRm &r() { return *room; }
    // n seconds pass, each with its clock tick.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            ms += 1000;
            room->Timer_CalTimer();
        }
    }
    TKZPDCntGmPlyMnger &m() { return *room->PdCtrl_Mnger; }
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // Entering a game that runs (or is over) with these moves; us1 moves first unless told.
    TPDCntGmPlayInfo info(const QStringList &moves, const QString &us1 = kOther, const QString &us2 = kU2)
    {
        TPDCntGmPlayInfo i;
        i.rmid = 9;
        i.cntid = QStringLiteral("c1");
        i.gmid = QStringLiteral("c1~1~1~2");
        i.us1id = us1;
        i.us1nick = "N" + us1;
        i.us2id = us2;
        i.us2nick = "N" + us2;
        i.us1isfst = true;
        i.us1lftm = 500;
        i.us2lftm = 400;
        i.gmstus = 3;
        i.stmall = 600;
        i.stmstp = 3;
        i.strec = moves;
        return i;
    }
    // A game that starts now; the first mover and the clock.
    void start(const QString &us1, const QString &us2, const QString &fst, int32_t base = 600, int32_t step = 3)
    {
        room->dts_RecIniGmNotRm(9, QStringLiteral("c1"), QStringLiteral("c1~1~1~2"), us1, "N" + us1, 1, 0, us2,
                                "N" + us2, 1, 0, 0, false, false, {});
        room->doGm_Start(QStringLiteral("c1~1~1~2"), fst, false, base, step, 0, 0);
        sent();
    }
    // The own move from square a to square b.
    void play(int a, int b)
    {
        m().doSel_Stone(sq(a));
        if (m().Game_Turn)
            m().doGoStep_Self(sq(b));
    }
    // Moves shown in the grid (cells of the move columns, "..." not counted).
    int gridMoves() const
    {
        int n = 0;
        for (int r = 0; r < room->StGrid_Stmv->rowCount(); ++r)
            for (int c = 1; c < 3; ++c)
                if (const QTableWidgetItem *it = room->StGrid_Stmv->item(r, c);
                    it && !it->text().isEmpty() && it->text() != QLatin1String("..."))
                    ++n;
        return n;
    }
};

} // namespace pd_cnt_room_test
