/*
 * Carries out the zone core's requests by passing each on to a service of the window: sends go
 * through the session's bean, notices to panes and boxes, own figures to the shared user record.
 * The object keeps nothing but references to those services, so the bean, record, zone tab and
 * hall are looked up anew at each call. Where one of them is null, the call does nothing or
 * returns a default. Plain messages and questions with a callback are queued through later(),
 * while ask_SysQuery asks at once and returns the answer.
 */
#include "CQXMCntZoneHost.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMRoomEntry.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"

#include "CDlgQXGrpMny.h"
#include "CDlgSelfMnyBox.h"
#include "CQXMDlgMnger.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntZoneCore.h"
#include "CKZQXContestOBJ.h"
#include "CKZShellTradeLinks.h"
#include "CKZUserGroup.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QPointer>
#include <QTreeWidget>

// Binds references and calls nothing on the services. They have to outlive this object, since each
// later call goes through them.
TQXMCntZoneHost::TQXMCntZoneHost(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMContests &cnt,
                                 TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMRoomEntry &entry)
    : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt), m_Settings(settings),
      m_Entry(entry)
{
}

TTenroUserInfo *TQXMCntZoneHost::me()
{
    // The record belongs to the context and can be null, so callers test the pointer before use
    // and don't keep it.
    return tenroCtx().USER_INFO;
}

// ---- requests

void TQXMCntZoneHost::snd_ScrCntApp(int32_t k, int32_t lv)
{
    // Without a bean the request is dropped silently. The sends below work the same way, and none
    // of them reports back that nothing went out.
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_ScrCnt_AppPtp(k, lv);
}

void TQXMCntZoneHost::snd_ScrCntCancel(int32_t k)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_ScrCnt_Cancel(k);
}

void TQXMCntZoneHost::snd_DBScrCntApp(int32_t k)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_DBScrCnt_AppPtp(k);
}

void TQXMCntZoneHost::snd_DBScrCntCancel(int32_t k)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_DBScrCnt_Cancel(k);
}

void TQXMCntZoneHost::snd_PlgRdy(const QString &cntid)
{
    // The flag is fixed at true, so this method can't send the opposite state; JS contests have a
    // separate call for that, snd_JSCnlRdy.
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_Cmc_PlgRdyOrNotGm(cntid, true);
}

void TQXMCntZoneHost::snd_CsmClrIf(const QString &cntid)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_CmC_ApClrIf(0, cntid);
}

void TQXMCntZoneHost::snd_JSApp(const QString &rootid)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_JSPSCnt_AppPt(rootid);
}

void TQXMCntZoneHost::snd_JSRdy(const QString &cntid)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_JSPSCnt_RdyGm(cntid);
}

void TQXMCntZoneHost::snd_JSCnlRdy(const QString &cntid)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dSnd_JSPSCnt_CnclRdyGm(cntid);
}

// ---- the own record

QString TQXMCntZoneHost::own_Nick() const
{
    // A missing record and an empty nickname both give an empty string, so the caller can't tell
    // them apart.
    return me() ? me()->user_nickname : QString();
}

QString TQXMCntZoneHost::own_Id() const
{
    return me() ? me()->user_id : QString();
}

bool TQXMCntZoneHost::own_IsCntMng() const
{
    return me() && me()->ustype_IsQXCntMng();
}

bool TQXMCntZoneHost::own_ScoresKnown() const
{
    // own_Score gives 0 for a missing record as well as for a real zero; this flag is what tells
    // whether the scores were filled in.
    return me() && me()->usScore_IsIni;
}

int32_t TQXMCntZoneHost::own_Score(int32_t k) const
{
    const TTenroUserInfo *u = me();
    if (!u)
        return 0;
    // The numbering has to match the pointer array in set_OwnScore: k = 3 reads usScore_PD here
    // and writes usScore_PD there.
    switch (k) {
    case 0: return u->usScore_GO;
    case 1: return u->usScore_CC;
    case 2: return u->usScore_IC;
    case 3: return u->usScore_PD;
    case 4: return u->usScore_WZQ;
    default: return 0;
    }
}

void TQXMCntZoneHost::set_OwnScoresKnown()
{
    // set_OwnScore doesn't raise this flag, so it takes this separate call before own_ScoresKnown
    // answers true.
    if (TTenroUserInfo *u = me())
        u->usScore_IsIni = true;
}

void TQXMCntZoneHost::set_MemberScores(const QString &usid, int32_t go, int32_t cc, int32_t ic)
{
    TKZUserGroup *club = m_ClubCnt.own_Club();
    // No own club, or a user not found in it, ends the call with nothing changed.
    KZUsGrp_GUser *g = club ? club->getUserRcd(usid) : nullptr;
    if (!g)
        return;
    // The flag and the three scores are set together, so a record marked as known here already
    // carries its values when the method returns.
    g->guser_scoreIni = true;
    g->guser_scoreGO = go;
    g->guser_scoreCC = cc;
    g->guser_scoreIC = ic;
}

void TQXMCntZoneHost::set_OwnScore(int32_t k, int32_t s)
{
    TTenroUserInfo *u = me();
    if (!u)
        return;
    // Pointers into the live record, in the same order as the cases of own_Score. They are used at
    // once and not kept.
    int32_t *f[] = {&u->usScore_GO, &u->usScore_CC, &u->usScore_IC, &u->usScore_PD, &u->usScore_WZQ};
    // The range test guards the array: k = -1 or k = 5 writes nothing, just as own_Score returns 0
    // for them.
    if (k >= 0 && k < 5)
        *f[k] = s;
}

void TQXMCntZoneHost::set_OwnBalances(const TKZMnyBalances &hold)
{
    // The figures pass through sane_Balances before they are stored, and the store comes before
    // the refreshes below, so that the views are updated after it.
    TKZShellTradeLinks::set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
    // A hidden wallet box is left alone here; the refresh is for one on screen.
    if (TDlgSelfMnyBox *box = m_Cnt.money_Box(); box && box->isVisible())
        box->doRefsh_SelfMny();
    if (TQXMDlgMnger *reg = m_Boxes.dlg_Register())
        if (auto *d = qobject_cast<TDlgQXGrpMny *>(reg->get_Dlg(TDlgQXGrpMny::DLGTP_GRPMNY)))
            if (const TTenroUserInfo *u = me())
                d->set_SelfOwnMny(u->omny_copp);
}

void TQXMCntZoneHost::add_OwnDiamonds(int64_t d)
{
    if (TTenroUserInfo *u = me())
        u->omny_dmd += d;
}

QImage TQXMCntZoneHost::list_Icon(int32_t idx) const
{
    return m_Settings.icon(idx);
}

int32_t TQXMCntZoneHost::client_ChsType() const
{
    return tenroCtx().PT_GM_TYPE;
}

// The fee of the level the score gives; when the money is short the user is told and offered to
// buy some.
bool TQXMCntZoneHost::chk_ScrCntFee(int32_t k, int32_t score)
{
    // The check needs variables for these two arguments; their values are not used afterwards,
    // only the yes or no is returned.
    int64_t fee = 0;
    int32_t mnykind = 0;
    return CKZQXContestOBJ::chk_CntFeeMnyEnough(CKZQXContestOBJ::get_UsLevelByScore(score, k), k, true, fee, mnykind);
}

// ---- window side

bool TQXMCntZoneHost::can_OpenNewRoom()
{
    return m_Tabs.can_Open();
}

QString TQXMCntZoneHost::error_Text(int32_t code) const
{
    return m_Boxes.error_Text(code);
}

void TQXMCntZoneHost::show_Msg(const QString &t)
{
    show_Msg(t, 20);
}

void TQXMCntZoneHost::show_Msg(const QString &t, int32_t seconds)
{
    // An empty text opens no box, so a caller may pass one on without testing it.
    if (t.isEmpty())
        return;
    // The queued call captures the boxes service instead of this object, and copies the text
    // because the caller's string may be gone when it runs.
    TQXMBoxes &boxes = m_Boxes;
    boxes.later([&boxes, t, seconds] { boxes.show_Msg(t, seconds); });
}

void TQXMCntZoneHost::show_BuyMny()
{
    m_Cnt.buy_Money();
}

// The wallet hears the answer shown or not: closed meanwhile, it opens again with its send
// button back and the answer in its log.
void TQXMCntZoneHost::wallet_SendFailed(const QString &text)
{
    TDlgSelfMnyBox *box = m_Cnt.money_Box();
    if (!box)
        return;
    // Called whether or not the box is visible, unlike the refresh in set_OwnBalances. The text is
    // added to the log after it.
    box->dts_Rec_SdMnyToUs_Err();
    if (!text.isEmpty())
        box->add_InfoToREdt(box->REdt_SdMny, text);
}

void TQXMCntZoneHost::wallet_SendOk(const QString &text)
{
    if (TDlgSelfMnyBox *box = m_Cnt.money_Box()) {
        box->dts_Rec_SdMnyToUs_OK();
        if (!text.isEmpty())
            box->add_InfoToREdt(box->REdt_SdMny, text);
    }
}

void TQXMCntZoneHost::ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                                std::function<void(int32_t)> done)
{
    later_Ask(text, okCaption, seconds, std::move(done));
}

void TQXMCntZoneHost::show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec)
{
    m_ClubCnt.show_Info(rec);
}

void TQXMCntZoneHost::set_CsmListsEnabled(bool on)
{
    if (TFmQXArea *zone = m_Cnt.zone_Tab())
        zone->LstVw_CsmCnt_All->setEnabled(on);
    // The hall can exist without its list, so both pointers are tested. The zone's list and the
    // hall's are switched to the same state.
    if (TFrameHall *hall = m_Session.hall(); hall && hall->LstVw_CsmCnt_All)
        hall->LstVw_CsmCnt_All->setEnabled(on);
}

void TQXMCntZoneHost::show_Wait(const QString &text)
{
    m_Boxes.show_Wait(text, true);
}

void TQXMCntZoneHost::close_Wait()
{
    m_Boxes.close_Wait(true);
}

int32_t TQXMCntZoneHost::ask_SysQuery(const QString &, const QString &text, const QString &okCaption, int32_t seconds,
                                      bool)
{
    // The title and the last flag are not used. The answer is the return value, so the caller
    // waits until the box is closed.
    return m_Boxes.ask_Sure(text, okCaption, seconds);
}

void TQXMCntZoneHost::buy_Gold()
{
    m_Cnt.buy_Gold();
}

void TQXMCntZoneHost::write_ZonePane(const QString &html)
{
    // With no zone tab open the notice is dropped, not kept for later.
    if (TFmQXArea *zone = m_Cnt.zone_Tab())
        zone->add_Notice(html);
}

void TQXMCntZoneHost::write_HallPane(const QString &html)
{
    if (TFrameHall *hall = m_Session.hall(); hall && hall->SWeb_HallInfo)
        hall->SWeb_HallInfo->add_WebShowMsg(html);
}

void TQXMCntZoneHost::set_HallScrBtn(int32_t k, bool incnt, bool enabled, const QString &caption)
{
    if (TFrameHall *hall = m_Session.hall())
        hall->reSet_PsCntBtn(k, incnt, caption, enabled);
}

void TQXMCntZoneHost::set_HallRgsCount(int32_t k, int32_t count)
{
    if (TFrameHall *hall = m_Session.hall())
        hall->usnote_UpdUsCt(k, count, false);
}

void TQXMCntZoneHost::show_SysNotice(const QString &html)
{
    if (TKZGnrlTrsBean *g = m_Session.gnrl())
        g->dRec_MngSysMsg(false, false, -1, html);
}

void TQXMCntZoneHost::btns_Changed()
{
    if (TFmQXArea *zone = m_Cnt.zone_Tab())
        zone->reFresh_ScrCntBtns();
}

// ---- rooms

void TQXMCntZoneHost::tell_RoomGameOver(int32_t k, int32_t rmid, int32_t winner)
{
    // The Go room hears it from its handler; the chess rooms close with their tab.
    if (k == 0)
        m_Cnt.go_RoomGameOver(rmid, winner);
}

void TQXMCntZoneHost::ask_PlayAgain(const QString &text, std::function<void(int32_t)> done)
{
    // Goes the way of ask_Query with a fixed caption and 0 seconds, so done may likewise never
    // run.
    later_Ask(text, tenroText("CAP_STPUS_YES"), 0, std::move(done));
}

void TQXMCntZoneHost::close_Room(int32_t rmid)
{
    m_Tabs.close_Room(rmid);
}

void TQXMCntZoneHost::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

void TQXMCntZoneHost::later_Ask(const QString &text, const QString &okCaption, int32_t seconds,
                                std::function<void(int32_t)> done)
{
    // The zone tab lives in the window: while it lives, so do the window's services.
    TQXMBoxes &boxes = m_Boxes;
    TQXMContests &cnt = m_Cnt;
    // QPointer turns null when the tab is destroyed, which lets the queued call find out whether
    // it still exists.
    QPointer<TFmQXArea> zone = m_Cnt.zone_Tab();
    boxes.later([&boxes, &cnt, zone, text, okCaption, seconds, done = std::move(done)] {
        // With the tab gone before its turn, no question is shown, done is not run and the
        // captured services are not touched.
        if (!zone)
            return;
        // The box is modal and events go on while it is open, so the tab may be closed or replaced
        // before this returns.
        const int r = boxes.ask_Sure(text, okCaption, seconds);
        // Testing zone first keeps cnt untouched once the tab is gone; the comparison alone would
        // also pass if both pointers were null. It catches a replaced tab: asked from tab A, with
        // tab B current by now, the answer is dropped.
        if (zone && cnt.zone_Tab() == zone.data())
            done(r);
    });
}
