#pragma once

// The draughts play room on the board rig with a fake main window, shared by the room tests.
#include "../draughts/PDBoardRig.h"
#include "CFmPDQXNmGmPlayRm.h"
#include "CKZPDGmPlyMnger.h"
#include "IPDPlayRoomHost.h"

#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZNetTRANSOBJPD.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CKZPDTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

// Texts shown as texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pd_play_room_test {

// The own user of the rig (the board host's id) and his usual opponent.
inline const QString kMe = QStringLiteral("u77");
inline const QString kOther = QStringLiteral("u1");

// The main window as the room sees it: users by id (ids beginning with "x" are not in the hall),
// questions answered from queues, records and flashes written down.
class TFakePDRoomHost : public IPDPlayRoomHost
{
public:
    std::map<QString, std::unique_ptr<TTenroUserInfo>> users;
    QStringList calls;
    std::vector<bool> answers;
    // Boxes not answered yet, answered later by the test.
    std::vector<std::function<void(bool)>> pendingAsks;
    // Answers of the condition dialog: result and the conditions chosen (null: as shown).
    struct TConsultAnswer
    {
        int32_t result = 1;
        std::function<void(TKZPDGmRuleIf &)> edit;
    };
    std::vector<TConsultAnswer> consults;
    // Condition dialogs waiting for an answer (the answer arrives later).
    std::vector<std::function<void(int32_t, const TKZPDGmRuleIf &)>> pending;
    std::vector<TKZPDGmRuleIf> shownRules;
    bool holdConsult = false;
    int saved = 0;
    QString savedPdn;
    int32_t savedRst = -1;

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
    void set_GmRsting(bool on) override { calls << QStringLiteral("rsting %1").arg(on); }
    bool is_InForbitChatRm(int32_t) const override { return false; }
    void opt_FullScreen() override { calls << QStringLiteral("fullscreen"); }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override
    {
        return usid.startsWith('x') || usid.isEmpty() || gone.contains(usid) ? nullptr : user(usid);
    }
    QStringList gone;
    void del_UserInAll_PD(const QString &usid) override { gone << usid; }
    QString get_OwnUserId() override { return kMe; }
    void Show_KZFMsgDlg(const QString &s) override { calls << "box " + s; }
    void ask_Query_IC(const QString &, const QString &text, std::function<void(bool)> done) override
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
    void ask_GmConsult_PD(int32_t, const QString &ownerid, const QString &chgid, const TKZPDGmRuleIf &rule,
                          bool fstshow, std::function<void(int32_t, const TKZPDGmRuleIf &)> done) override
    {
        calls << QStringLiteral("consult %1 %2 %3 col=%4").arg(ownerid, chgid).arg(fstshow).arg(rule.stone_col);
        shownRules.push_back(rule);
        if (holdConsult || consults.empty()) {
            pending.push_back(std::move(done));
            return;
        }
        TConsultAnswer a = consults.front();
        consults.erase(consults.begin());
        TKZPDGmRuleIf r = rule;
        if (a.edit)
            a.edit(r);
        done(a.result, r);
    }
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t tm, int32_t c) override
    {
        calls << QStringLiteral("heartbeat %1 %2 %3").arg(rmid).arg(tm).arg(c);
    }
    void showDlg_Flash(int32_t id) override { calls << QStringLiteral("flash %1").arg(id); }
    bool save_PDRecord(TKZPDQiPu &rec) override
    {
        ++saved;
        savedRst = rec.game_rst_qp;
        QString err;
        rec.do_SaveQP_ToStriFnc(savedPdn, err);
        return true;
    }
    void toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rm, int32_t, bool, int32_t at) override
    {
        calls << QStringLiteral("study %1 moves=%2 at=%3").arg(rm).arg(rec.stone_id.size()).arg(at);
    }
    void toShowStudyDlg_PD(const TKZHanvoSmcDgm &d, int32_t rm, bool) override
    {
        calls << QStringLiteral("studydgm %1 ").arg(rm) + d.sdgm_id;
    }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &text) override
    {
        calls << QStringLiteral("chat %1 ").arg(rmid) + text;
    }
    void doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg) override
    {
        // as the main window gives them: the level made HTML-safe and bracketed when there is one, no icon
        const TTenroUserInfo *u = get_UserInfo_InAll(usid);
        const QString lev = u ? u->get_UsLevelStr_InLstVw(chstype) : QString();
        levstr = lev.isEmpty() ? QString()
                               : QString::fromUtf8("【") + TTenroUtils::esc_HtmlText(lev) + QString::fromUtf8("】");
        icimg.clear();
    }
    bool IS_CanChatAll() const override { return true; }
    bool is_InWordShield(const QString &text) const override { return text.contains(QStringLiteral("badword")); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("be civil"); }
    void dotrs_AppComInRoom(int32_t rm) override { calls << QStringLiteral("enter %1").arg(rm); }
    void popup_PreChatMsg(int32_t rm, const QPoint &) override { calls << QStringLiteral("prechat %1").arg(rm); }
    QString choose_ChatFace(QWidget *) override { return {}; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {"tip0", "tip1", "tip2"}; }
    void set_UsOpeMenuRec(int32_t, const QString &) override { }
    QStringList blocked, friends;
    bool is_UserInList(int32_t kind, const QString &us) const override
    {
        return (kind == 2 ? blocked : friends).contains(us);
    }
    bool dotrs_GMApply(int kind, const QString &us) override
    {
        calls << QStringLiteral("apply %1 ").arg(kind) + us;
        return true;
    }
    QString get_GMApplyWebStr_IC(const TTenroUserInfo *) override { return QStringLiteral("applied"); }
    void dotrs_ReqUserInfo(const QString &us, int32_t) override { calls << "info " + us; }
    void dotrs_ReqAddUserToSAct(int32_t kind, const QString &us) override
    {
        calls << QStringLiteral("list %1 ").arg(kind) + us;
    }
    void dotrs_ShowReqSdMsgDlg(const QString &us) override { calls << "mail " + us; }
    void dts_AppSndVRMny(const QString &us) override { calls << "money " + us; }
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
};

// A play room on the board rig, room 7, the draughts and general families registered and frames
// recorded; time comes from the rig.
struct TPDRoomRig
{
    TPDBoardRig rig;
    TRecPDHost bdhost;
    TFrameRecWnd wnd;
    TKZPDTrsBean bean;
    TTenroUserInfo me;
    TTenroUserInfo *prev = nullptr;
    TFakePDRoomHost host;
    std::unique_ptr<TFmPDQXNmGmPlayRm> room;
    int64_t ms = 0;

    TPDRoomRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_GnrlTrs();
        reg_PDTrs();
        me.user_id = kMe;
        me.user_nickname = QStringLiteral("Me");
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        rig.set.INFO_USER_IsOverFlash = true;
        room = std::make_unique<TFmPDQXNmGmPlayRm>(&rig.parent, &host, &bdhost, rig.res.get());
        room->set_ClockSource([this] { return ms; });
        room->set_RoomNum(7);
    }
    ~TPDRoomRig()
    {
        room.reset();
        tenroCtx().USER_INFO = prev;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    TFmPDQXNmGmPlayRm &r() { return *room; }
    TKZPDGmPlyMnger &m() { return *room->PdCtrl_Mnger; }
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
    // A started game: the own user first (white) or second, main time and increment.
    void start(bool selffirst, int32_t base = 600, int32_t step = 0, int32_t regt = 3, const QString &other = kOther)
    {
        TKZQXNGmConsule c;
        c.rmid = 7;
        c.tm_all = base;
        c.tm_step = step;
        c.reg_count = regt;
        c.gmtype = 2;
        room->doGm_Start(selffirst ? kMe : other, selffirst ? other : kMe, c);
        sent();
    }
    // A watcher's game between u1 (white) and u2.
    void watch(int32_t base = 600)
    {
        TKZQXNGmConsule c;
        c.tm_all = base;
        c.gmtype = 2;
        room->doGm_Start(kOther, QStringLiteral("u2"), c);
        sent();
    }
    // The own move from square a to square b (by selecting and choosing the destination).
    void play(int a, int b)
    {
        m().doSel_Stone(sq(a));
        if (m().Game_Turn)
            m().doGoStep_Self(sq(b));
    }
    // The board's position as "W:..:B:..".
    QString pieces() const
    {
        QStringList w, bl;
        for (int n = 1; n <= 50; ++n) {
            const TPDStone *st = room->PdCtrl_Mnger->the_board->stone_At(sq(n));
            if (st && st->st_col == PDCOL_WT)
                w << QString::number(n);
            else if (st && st->st_col == PDCOL_BK)
                bl << QString::number(n);
        }
        return "W" + w.join(',') + ":B" + bl.join(',');
    }
};

} // namespace pd_play_room_test
