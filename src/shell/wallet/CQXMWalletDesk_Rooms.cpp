// The room betting dialog, the lottery, reward-box and web-broadcast rooms, and the face and
// nickname props dialogs, as the wallet desk makes, finds and serves them.
#include "CQXMWalletDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMToolBar.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CDlgMsgInput.h"
#include "CDlgRmBetIfAll.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgStsChgNick.h"
#include "CDlgStsChgSysFace.h"
#include "CDlgUsFaceSel.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmNetBoc.h"
#include "CFmRmBetOvew.h"
#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXRmBetClrInfo.h"
#include "CQXBetToolsDef.h"
#include "CQXMDlgMnger.h"
#include "CQXPropsTMnger.h"
#include "CShellLog.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUtils.h"
#include "IHallLookup.h"
#include "IParamTable.h"
#include "IRoomFactory.h"

#include <QDesktopServices>
#include <QPixmap>
#include <QUrl>

// ---- the betting dialog ----------------------------------------------------------------------

TDlgRmBetIfAll *TQXMWalletDesk::bet_Dlg() const
{
    // Null while no dialog exists, since on_Loaded is what builds it; callers have to test the
    // result.
    return RmBetIf_Dlg.data();
}

// May run more than once. The catalogue part is guarded by m_Catalogued and the dialog part by
// RmBetIf_Dlg, so a later call does only what an earlier one could not finish.
void TQXMWalletDesk::on_Loaded()
{
    // The props the shop may offer: the ids, names, hints and placeholder pictures of the props
    // library. A props list that came before them offered nothing: it is asked for again.
    TQXPropsTMnger *pm = m_Settings.props();
    TTenroResourceMIX *res = m_Settings.res();
    // Both the props manager and the resources are needed. If either is missing, m_Catalogued
    // stays false and the next call tries again.
    if (pm && res && !m_Catalogued) {
        pm->prp_ids = res->prp_ids;
        // A null picture in the resources must not overwrite the one the manager already holds;
        // the small picture below follows the same rule.
        if (!res->ptimg_none.isNull())
            pm->ptimg_none = res->ptimg_none;
        if (!res->ptimg_none_s.isNull())
            pm->ptimg_none_s = res->ptimg_none_s;
        pm->ini_SysAllPrps(res->prpini_name, res->prpini_hint);
        // The hints are emptied once handed over, so a second pass would hand over blank ones.
        // Setting m_Catalogued right after this prevents it.
        res->prpini_hint.clear();
        m_Catalogued = true;
        if (m_ListBeforeCatalogue)
            if (TKZGnrlTrsBean *b = gnrlTrsBean())
                b->dSnd_Sts_SysAllLst(1);
    }
    // The window's own betting dialog lives as long as the desk; its captions and backgrounds
    // need the language and the skin.
    if (RmBetIf_Dlg)
        return;
    RmBetIf_Dlg = new TDlgRmBetIfAll;
    RmBetIf_Dlg->is_GloblDlg = true;
    // setParent without flags would turn the dialog into a child widget drawn inside the window.
    // Passing its own flags back keeps it a separate window that still belongs to the owner.
    if (QWidget *owner = m_Boxes.window())
        RmBetIf_Dlg->setParent(owner, RmBetIf_Dlg->windowFlags());
    // Built here but kept out of sight; showDlg_RmBetIf brings it up when there is data to show.
    RmBetIf_Dlg->hide();
}

// Takes a betting reply in two steps: the room's frame gets the figures first, then the dialog is
// filled from the same record and shown.
void TQXMWalletDesk::crtDlg_RmBetIf(int32_t usopmark, const TKZQXRmBetClrInfo &btclrif)
{
    int idx = -1;
    TTenroFrameInterface *fm = m_Tabs.tab_Frame(btclrif.rbtcrf_rmid, idx);
    // A reply for a room no longer open is dropped.
    if (!fm)
        return;
    fm->do_RmBet_RecClrIf(usopmark, btclrif);
    showDlg_RmBetIf(usopmark, btclrif);
}

// Serves two dialogs. A room with a full-screen window uses the one registered under
// DLG_TYPE_FULLSCR, made on first need; other rooms share the desk's own RmBetIf_Dlg.
void TQXMWalletDesk::showDlg_RmBetIf(int32_t opemark, const TKZQXRmBetClrInfo &btclrif)
{
    if (!m_Tabs.frame(btclrif.rbtcrf_rmid))
        return;
    TDlgRmBetIfAll *d = nullptr;
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    if (TDlgCtGmFullScrInterface *full = m_Cnt.fullScr_Dlg(btclrif.rbtcrf_rmid)) {
        // The result is null when there is no register, no entry, or an entry of another class;
        // all three lead to the creation branch below.
        d = qobject_cast<TDlgRmBetIfAll *>(reg ? reg->get_Dlg(TDlgRmBetIfAll::DLG_TYPE_FULLSCR) : nullptr);
        if (!d) {
            d = qobject_cast<TDlgRmBetIfAll *>(full->crt_BetClrIfDlg());
            // The new dialog is this method's to delete until the register accepts it. The tests
            // run left to right, so add_Dlg is reached only with a real dialog and a real
            // register; deleting a null d does nothing.
            if (!d || !reg || !reg->add_Dlg(TDlgRmBetIfAll::DLG_TYPE_FULLSCR, d, true)) {
                delete d;
                return;
            }
        }
    } else {
        d = RmBetIf_Dlg;
    }
    if (!d)
        return;
    // The data goes in before the dialog appears, so it never comes up with the previous room's
    // figures.
    d->iniData_BetIf_Copy(btclrif);
    // A dialog already on the screen is only raised, so it stays where the user has put it; a
    // hidden one is centred first.
    if (d->isVisible())
        d->raise();
    else
        m_Boxes.show_Centered(d);
    // Only mark 1 opens the betting page. Any other value, 0 or 2 for instance, falls to the other
    // page.
    if (opemark == 1)
        d->do_ShowPg_BetBs();
    else
        d->do_ShowPg_BetClrIf();
}

// Both dialogs pass from room to room, so each is closed only if it currently shows this one.
// Closing room 7 leaves a dialog that stands on room 9 open.
void TQXMWalletDesk::close_RmBetDlgs(int32_t roomnum)
{
    if (RmBetIf_Dlg && RmBetIf_Dlg->bet_rmid == roomnum)
        RmBetIf_Dlg->close();
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    if (auto *d = qobject_cast<TDlgRmBetIfAll *>(reg ? reg->get_Dlg(TDlgRmBetIfAll::DLG_TYPE_FULLSCR) : nullptr))
        if (d->bet_rmid == roomnum)
            d->close();
}

// ---- the entertainment rooms -----------------------------------------------------------------

void TQXMWalletDesk::open_LotteryRm(int32_t rmid, int32_t nowst, bool cancbuy, int32_t lststn, int32_t opstdwtm,
                                    const QStringList &rmuslist, const TKZLotList &allbuyst,
                                    const TKZLotList &selfbulist)
{
    // Only a room the hall lists.
    if (!room_InHall(rmid))
        return;
    // Filled in by tab_Frame and meaningful only when a frame is found; set_Active below depends
    // on it.
    int idx = -1;
    // The cast also gives null when the tab holds another kind of frame, and then open_Tab is
    // asked just as for a room without a tab.
    auto *fm = dynamic_cast<TFmEntLottery2 *>(m_Tabs.tab_Frame(rmid, idx));
    if (fm)
        m_Tabs.set_Active(idx);
    else
        fm = dynamic_cast<TFmEntLottery2 *>(m_Tabs.open_Tab(
            TRoomKind::Lottery, rmid, TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_LT"), 1, QString::number(rmid)), 8));
    if (!fm)
        return;
    // Runs for a reused tab as well as a new one, so a repeated reply brings an open room up to
    // date.
    fm->ini_LotteryRmInfo(rmid, nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist);
    m_Tabs.update_Caption();
}

void TQXMWalletDesk::open_RewardRm(int32_t rmid, int32_t nowst, int32_t allbox, int32_t rmdbox,
                                   const QStringList &rmuslist,
                                   const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwduslist)
{
    if (!room_InHall(rmid))
        return;
    int idx = -1;
    // Same find-or-open pattern as open_LotteryRm: an open tab is activated and then filled again
    // with the new box counts and user lists.
    auto *fm = dynamic_cast<TFmEntRndReward *>(m_Tabs.tab_Frame(rmid, idx));
    if (fm)
        m_Tabs.set_Active(idx);
    else
        fm = dynamic_cast<TFmEntRndReward *>(m_Tabs.open_Tab(
            TRoomKind::Reward, rmid, TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_RW"), 1, QString::number(rmid)), 9));
    if (!fm)
        return;
    fm->ini_RwdRmInfo(rmid, nowst, allbox, rmdbox, rmuslist, rwduslist);
    m_Tabs.update_Caption();
}

void TQXMWalletDesk::open_NetBocRm(int32_t rmid, int32_t chstype, const QString &neturl, const QString &rmmsg,
                                   const QString &captionKey, int32_t imgidx)
{
    // Only a room the hall lists; a second entry shows the open tab.
    if (!room_InHall(rmid))
        return;
    int idx = -1;
    auto *fm = dynamic_cast<TFmNetBoc *>(m_Tabs.tab_Frame(rmid, idx));
    // Unlike the lottery and reward rooms, an open tab is not filled again: the address and
    // message of the second entry are ignored and the page in view is not restarted.
    if (fm) {
        m_Tabs.set_Active(idx);
        return;
    }
    fm = dynamic_cast<TFmNetBoc *>(m_Tabs.open_Tab(
        TRoomKind::NetBoc, rmid, TTenroUtils::fill_Pmt(tenroText(captionKey), 1, QString::number(rmid)), imgidx));
    if (!fm)
        return;
    // Has to come before ini_WebPage_Boc, which takes no arguments and so depends on the address
    // the frame is given here.
    fm->ini_NtBocRmInfo(rmid, chstype, neturl, rmmsg);
    m_Tabs.page_Changed();
    fm->ini_WebPage_Boc();
}

// ---- the face and nickname dialogs -------------------------------------------------------------

void TQXMWalletDesk::open_InfoPropsDlg(int32_t propsId)
{
    // Other props have no dialog here. The choice of type below relies on this test, as it treats
    // whatever is not the face prop as the nickname one.
    if (propsId != PRPID_CHGFACE && propsId != PRPID_CHGNICK)
        return;
    const int tp = propsId == PRPID_CHGFACE ? TDlgStsChgSysFace::DLG_TYPE : TDlgStsChgNick::DLG_TYPE;
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    QWidget *d = reg ? reg->get_Dlg(tp) : nullptr;
    if (!d) {
        if (propsId == PRPID_CHGFACE)
            d = new TDlgStsChgSysFace(this);
        else
            d = new TDlgStsChgNick(this);
        // If the register is absent or refuses the dialog, nobody else will keep track of it, so
        // it is deleted and the wallet box stays as it was.
        if (!reg || !reg->add_Dlg(tp, d, true)) {
            delete d;
            return;
        }
    }
    // The wallet box steps aside while the dialog is open; infoDlg_Closed brings it back.
    if (USMnyBox_Self)
        USMnyBox_Self->hide();
    m_Boxes.show_Restored(d);
}

void TQXMWalletDesk::lottery_ReshSelfSts()
{
    // Without a transfer object the cast receives null and yields null, so one test covers both
    // that case and the absence of a lottery room.
    TKZGnrlTrsBean *b = gnrlTrsBean();
    if (auto *fm = dynamic_cast<TFmEntLottery2 *>(b ? b->get_LotteryRm() : nullptr))
        fm->do_ReshSelf_Sts();
}

void TQXMWalletDesk::betDlg_ReshSelfSts()
{
    // A hidden dialog is skipped; only one the user is looking at is refreshed.
    if (RmBetIf_Dlg && RmBetIf_Dlg->isVisible())
        RmBetIf_Dlg->do_ReshSelf_Sts();
}

// ---- IWalletRoomHost ---------------------------------------------------------------------------

void TQXMWalletDesk::send_ToBet(int32_t rmid, int32_t side, const QString &amount, int32_t propsId)
{
    // Like the other senders below, this drops the request silently when there is no transfer
    // object. The caller gets no result and cannot tell.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_NwBet_ToBet(rmid, side, amount, propsId);
}

void TQXMWalletDesk::send_BuyLottery(int32_t rmid, int32_t symbol, int32_t count, int32_t propsId)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_BuyLottery(rmid, symbol, count, propsId);
}

void TQXMWalletDesk::send_OpenBox(int32_t rmid)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_OpenBox(rmid);
}

void TQXMWalletDesk::send_EdtRmDsc(int32_t rmid, const QString &msg)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->doSnd_EdtRmDsc(rmid, msg);
}

void TQXMWalletDesk::send_DelNetBocRm(int32_t rmid)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->doSnd_DelNetBocRm(rmid);
}

void TQXMWalletDesk::send_Chat(int32_t rmid, const QString &text)
{
    m_Chat.send(rmid, text);
}

void TQXMWalletDesk::show_Msg(const QString &text)
{
    m_Boxes.show_Msg(text, 20);
}

bool TQXMWalletDesk::ask_BuyMoney(const QString &text)
{
    // Only the result 1 counts as consent; any other outcome gives false.
    return m_Boxes.ask_Sure(text, tenroText("QXCNT_USCNTMNY_BUYVIRMNY"), tenroText("CAP_CANCEL"), 20) == 1;
}

void TQXMWalletDesk::open_WebPage(const QString &url)
{
    // The test comes before both the log entry and the hand-over to the system browser, so a
    // refused address leaves no trace and opens nothing.
    if (!TFmNetBoc::is_SafeWebUrl(url))
        return;
    qCInfo(lcShell) << "opening the broadcast page" << url;
    QDesktopServices::openUrl(QUrl(url));
}

// msg goes in as the text to edit and is overwritten only when the dialog ends with 1; in every
// other case the caller's text is unchanged.
bool TQXMWalletDesk::edit_RoomMsg(QString &msg)
{
    // The dialog can be destroyed while it runs. The guarded pointer then turns null, and the edit
    // counts as cancelled.
    QPointer<TDlgMsgInput> d = new TDlgMsgInput;
    d->set_OriMsg(msg);
    const int r = m_Boxes.run_Centered(d);
    if (!d)
        return false;
    const bool ok = r == 1;
    // The new text is read from the dialog's own field, so it must be copied before the dialog is
    // released.
    if (ok)
        msg = d->rm_nmsg;
    d->deleteLater();
    return ok;
}

bool TQXMWalletDesk::room_InHall(int32_t rmid) const
{
    // Without a hall no room counts as listed, so the three open methods above that ask this
    // refuse to open anything.
    const IHallLookup *hall = gnrlTargets().frame_hall;
    return hall && hall->get_RoomInfo_InAll(rmid);
}

const TTenroUserInfo *TQXMWalletDesk::user_InHall(const QString &usid) const
{
    const IHallLookup *hall = gnrlTargets().frame_hall;
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

bool TQXMWalletDesk::is_InWordShield(const QString &text) const
{
    return m_Chat.in_WordShield(text);
}

QString TQXMWalletDesk::get_SysTipsWordCivility() const
{
    return m_Chat.civility_Tip();
}

bool TQXMWalletDesk::wallet_BtnEnabled() const
{
    // The wallet opens from the tool bar's shop button in this client.
    TKZImgGdiBitBtn *b = m_Tools.wallet_Btn();
    return b && b->S_Enabled();
}

void TQXMWalletDesk::open_WalletBuyPage()
{
    // Comes first because the box may not exist until it is shown; the pointer is tested
    // afterwards all the same. The betting dialog is closed whether or not the box came up.
    show_WalletBox();
    if (USMnyBox_Self)
        USMnyBox_Self->doShowPage_BuySt();
    if (RmBetIf_Dlg)
        RmBetIf_Dlg->close();
}

void TQXMWalletDesk::exit_Room(int32_t rmid)
{
    m_Tabs.leave_Room(rmid);
}

bool TQXMWalletDesk::is_ActiveRoom(int32_t rmid) const
{
    return m_Tabs.active_Room() == rmid;
}

void TQXMWalletDesk::update_Caption()
{
    m_Tabs.update_Caption();
}

int32_t TQXMWalletDesk::get_RwdDwCt() const
{
    // The session returns the count and the running flag in one call. Here the flag is thrown
    // away; is_RwdDwCtRunning makes the same call and keeps only the flag.
    bool running = false;
    return m_Session.rwd_Countdown(running);
}

bool TQXMWalletDesk::is_RwdDwCtRunning() const
{
    bool running = false;
    m_Session.rwd_Countdown(running);
    return running;
}

QString TQXMWalletDesk::get_ErrStr_Loty(int32_t code) const
{
    return m_Boxes.lottery_Text(code);
}

TQXPropsTMnger *TQXMWalletDesk::props() const
{
    return m_Settings.props();
}

void TQXMWalletDesk::betDlg_Closed(int32_t dlgType)
{
    // Counterpart of add_Dlg in showDlg_RmBetIf: with the entry gone, the next full-screen request
    // builds a new dialog instead of finding the closed one.
    m_Boxes.drop_RegDlg(dlgType);
}

// ---- IInfoPropsDlgHost -------------------------------------------------------------------------

void TQXMWalletDesk::send_StsUsInf(int32_t propsId, const QString &text)
{
    // Goes to the overload with three arguments, with 1 fixed as the first; it does not call
    // itself.
    send_StsUsInf(1, propsId, text);
}

QImage TQXMWalletDesk::get_UsFace(const QString &faceId) const
{
    TTenroResourceMIX *res = m_Settings.res();
    // The face id is checked before the library is asked. A refused id or missing resources give a
    // null image, which the caller can test with isNull.
    return res && TDlgUsFaceSel::is_FaceIdOk(faceId) ? res->get_UsFace(faceId) : QImage();
}

QString TQXMWalletDesk::pick_Face()
{
    TTenroResourceMIX *res = m_Settings.res();
    if (!res)
        return {};
    // Guarded for the same reason as in edit_RoomMsg: the picker may be gone when ShowModal
    // returns, and the answer is then an empty id.
    QPointer<TDlgUsFaceSel> pick = new TDlgUsFaceSel(res->QXUSFaceSel_Html);
    // Puts the picker's middle on the window's middle. With the window centred at (800, 450) and a
    // picker of 400 by 300, whose rect centre is (199, 149), the corner goes to (601, 301).
    if (QWidget *w = m_Boxes.window())
        pick->move(w->geometry().center() - pick->rect().center());
    pick->setWindowFlag(Qt::WindowStaysOnTopHint);
    const int rc = pick->ShowModal();
    if (!pick)
        return {};
    // An empty id means that nothing was chosen. sel_img is read only after an OK, and before the
    // picker is released.
    const QString id = rc == TKPopupWndBase::mrOk ? pick->sel_img : QString();
    pick->deleteLater();
    return id;
}

void TQXMWalletDesk::show_Msg(const QString &text, int32_t seconds)
{
    m_Boxes.show_Msg(text, seconds);
}

// Closes what open_InfoPropsDlg began: the wallet box returns, shows its waiting state only if a
// request was really sent, and the dialog's type leaves the register last.
void TQXMWalletDesk::infoDlg_Closed(int32_t dlgType, bool sent)
{
    show_WalletBox();
    if (sent && USMnyBox_Self)
        USMnyBox_Self->doShow_SysWaitIf(true);
    m_Boxes.drop_RegDlg(dlgType);
}

// ---- what every room frame asks ---------------------------------------------------------------

TDlgCtGmFullScrInterface *TQXMWalletDesk::get_GmFullScrDlg(int32_t roomnum)
{
    return m_Cnt.fullScr_Dlg(roomnum);
}

void TQXMWalletDesk::Show_KZFMsgDlg(const QString &text)
{
    // A room's notice comes in the middle of a message or a click: the game goes on behind it.
    m_Boxes.show_Notice(text, 20);
}

// Kind 1 shows the information, 2 locates the user.
void TQXMWalletDesk::dotrs_ReqUserInfo(const QString &usid, int32_t kind)
{
    // Any kind other than 2 is sent as 1, so an unknown value such as 5 shows the information
    // instead of locating the user.
    TKZGnrlMainSnd::dotrs_ReqUserInfo(usid, kind == 2 ? 2 : 1, true);
}

const TTenroUserInfo *TQXMWalletDesk::get_UserInfo_InAll(const QString &usid)
{
    // Asks the session, whereas user_InHall asks the hall's own lookup; the two need not give the
    // same answer.
    return m_Session.any_User(usid);
}

QIcon TQXMWalletDesk::get_ListIcon(int32_t index)
{
    const QImage img = m_Settings.icon(index);
    // An index without a picture gives an empty icon, which a list can take without a special
    // case.
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}

void TQXMWalletDesk::dNet_StsUs_Bet(int32_t bettoolid)
{
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_StsUs_Bet(bettoolid);
}

QString TQXMWalletDesk::get_PropsName(int32_t propsid)
{
    return CQXBetToolsDef::get_PropsName(propsid);
}

void TQXMWalletDesk::dSnd_NwBet_BsClrIf(int32_t roomnum, int32_t opemark)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_NwBet_BsClrIf(roomnum, opemark);
}

int32_t TQXMWalletDesk::get_bet_area_maxct()
{
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    // Before the rule table exists, the limit comes from a default-built set of rule values, so
    // callers get a number in either case.
    return p ? p->get_RuleVals().bet_area_maxct : TKZPmtRuleVals().bet_area_maxct;
}

IRmBetOvew *TQXMWalletDesk::crt_RmBetOvew(QWidget *parent)
{
    // Each call makes a new object and the desk keeps no pointer to it.
    return new TFmRmBetOvew(parent);
}
