// The wallet and shop desk: the wallet box and what it asks, the money and props replies, the
// texts of the bet replies and the system reward. Amounts are decimal texts of 64-bit integers.
#include "CQXMWalletDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMToolBar.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CDlgRmBetIfAll.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgSysRdRwdIf.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZGpFundMnger.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntZoneCore.h"
#include "CKZShellTradeLinks.h"
#include "CKZWebMsgUtil.h"
#include "CQXPropsTMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTenroFrameInterface.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IDialogHub.h"
#include "IHallLookup.h"
#include "IParamTable.h"

namespace qxmwallet_detail {
// Gold, silver, else copper: the caption the bet texts use.
QString betKind(int32_t whatmny)
{
    // Every value but 1 and 2 ends up as copper, so 0 or an unknown kind gets a caption too and
    // never an empty one.
    return tenroText(whatmny == 1 ? "MNY_GOLD" : whatmny == 2 ? "MNY_SILVER" : "MNY_COPPER");
}

// A 64-bit amount with "," every three digits; false for a text that is no such number.
bool sepAmount(const QString &text, QString &out)
{
    bool ok = false;
    // Blanks around the number are accepted, but an empty text or one already holding separators,
    // such as "1,000", fails to parse. On failure out is left as it was.
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return false;
    const bool neg = v < 0;
    // The magnitude as unsigned, so that the smallest value has one too.
    quint64 m = neg ? quint64(0) - quint64(v) : quint64(v);
    // The sign is kept apart, so the loop counts digits only. The smallest value,
    // -9223372036854775808, has the magnitude 9223372036854775808, which fits here but not in
    // qint64.
    QString digits = QString::number(m);
    // Going from the right keeps the positions still to come valid after each insert. "1234567"
    // starts at i = 4 and gives "1234,567", then i = 1 gives "1,234,567", and -2 ends the loop.
    // With three digits or fewer, i starts at 0 or below and nothing is inserted.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    out = neg ? QLatin1Char('-') + digits : digits;
    return true;
}

// The text comes by value, so the caller's own text stays unchanged. A pair whose placeholder the
// text does not contain has no effect.
QString fill(QString text, const QList<std::pair<const char *, QString>> &vals)
{
    // The pairs are applied in order to the text as filled so far, and each replaces all places
    // where its placeholder stands. A value must therefore not contain the placeholder of a later
    // pair.
    for (const auto &[ph, v] : vals)
        text.replace(QLatin1String(ph), v);
    return text;
}
} // namespace qxmwallet_detail

// The services are held by reference and not owned, so they must outlive the desk. No dialog is
// made here: the wallet box waits for its first use.
TQXMWalletDesk::TQXMWalletDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMBoxes &boxes, TQXMChat &chat,
                               TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMToolBar &tools,
                               IRoomUsersChatHost &uschat, QObject *parent)
    : QObject(parent), m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Chat(chat), m_Cnt(cnt), m_ClubCnt(clubCnt),
      m_Settings(settings), m_Tools(tools), m_UsersChat(uschat)
{
    // These slots are shared by the whole program and hold one receiver each, so a desk made later
    // takes over from an earlier one. The destructor relies on this when it checks who is
    // registered.
    TKZGnrlTargets &t = gnrlTargets();
    t.props_relay = this;
    t.money_relay = this;
    set_WalletRoomHost(this);
    TTenroFrameInterface::set_FrameHost(this);
}

// The dialogs go first, while the desk is still whole and registered, because the wallet box calls
// back into it as it hides. Only then are the registrations withdrawn.
TQXMWalletDesk::~TQXMWalletDesk()
{
    free_WalletBox();
    // The pointer is a QPointer: if the dialog was already deleted elsewhere it reads null, and
    // deleting null does nothing.
    delete RmBetIf_Dlg.data();
    // Each registration is cleared only if it is still this desk. If desk B was made before desk A
    // is destroyed, A finds B in the slot and leaves it working.
    if (walletRoomHost() == this)
        set_WalletRoomHost(nullptr);
    if (TTenroFrameInterface::get_FrameHost() == this)
        TTenroFrameInterface::set_FrameHost(nullptr);
    TKZGnrlTargets &t = gnrlTargets();
    if (t.props_relay == this)
        t.props_relay = nullptr;
    if (t.money_relay == this)
        t.money_relay = nullptr;
}

// ---- the wallet box

void TQXMWalletDesk::dts_QXMny_AppSendMny(const QString &fmusid, const QString &tousid, int32_t whatmy,
                                          const QString &howmuch, bool isusid)
{
    // The order of the fields is part of the message: sender, receiver, whether the receiver is an
    // id, money kind, amount. It differs from the parameter order above, where the flag comes
    // last.
    TTENRONETTransActionRoot::do_SendTrs(
        2402, {fmusid, tousid, TTENRONETUtils::crt_SERBooleanStrPmt(isusid), QString::number(whatmy), howmuch});
}

void TQXMWalletDesk::dts_QXMny_ReqSelfHold()
{
    // Without the own user info there is no id to ask for, so nothing is sent.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        TTENRONETTransActionRoot::do_SendTrs(2400, {me->user_id});
}

// Makes the box on the first call and returns the same one afterwards. The result is null as long
// as there is no props manager, so callers must allow for that.
TDlgSelfMnyBox *TQXMWalletDesk::crt_WalletBox()
{
    TQXPropsTMnger *props = m_Settings.props();
    // The QPointer turns null if the owner window deletes the box, and the next call then makes a
    // new one.
    if (!USMnyBox_Self && props) {
        QWidget *owner = m_Boxes.window();
        USMnyBox_Self = new TDlgSelfMnyBox(props, this);
        // Held by the desk: closing only hides it.
        USMnyBox_Self->setAttribute(Qt::WA_DeleteOnClose, false);
        // The flags are passed along because setParent with a parent alone resets them, and the
        // box would become a plain child inside the window instead of a window of its own. From
        // here on the owner deletes the box with itself.
        if (owner)
            USMnyBox_Self->setParent(owner, USMnyBox_Self->windowFlags());
        // Made on first use: it shows the shop and own props of a props list that came before.
        USMnyBox_Self->do_UPdStsPnl_All();
    }
    return USMnyBox_Self.data();
}

// Unlike crt_WalletBox this never makes the box, so it returns null before the first use and after
// free_WalletBox.
TDlgSelfMnyBox *TQXMWalletDesk::wallet_Box() const
{
    return USMnyBox_Self.data();
}

void TQXMWalletDesk::show_WalletBox()
{
    // Disabled before the box comes up, so that the button cannot ask for it a second time
    // meanwhile.
    hall_SetWalletBtnEnabled(false);
    m_Boxes.show_Restored(crt_WalletBox());
}

void TQXMWalletDesk::free_WalletBox()
{
    // The QPointer clears itself on the delete. A second call is therefore harmless, and the
    // wallet_ methods below see that there is no box.
    delete USMnyBox_Self.data();
}

// The wallet hears the answer shown or not: closed meanwhile, it opens again with its button
// back and the answer in its log.
void TQXMWalletDesk::grp_SdMnyOk(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, int opemark, int grpid,
                                 const QString &cmsnct)
{
    // Only a missing box or a missing answer stops here; a hidden box still gets the record.
    if (!sdmobj || !USMnyBox_Self)
        return;
    // The box is given a small record of its own with kind, amount and note, so it does not need
    // the club's type.
    TWltGrpMnyRec rec;
    rec.mny_kind = sdmobj->sdmy_mytp;
    rec.mny_count = sdmobj->sdmy_count;
    rec.mny_note = sdmobj->sdmy_note;
    USMnyBox_Self->dts_Rec_SndMnyToGrp_OK(rec, nowfdct, opemark, grpid, cmsnct);
}

void TQXMWalletDesk::grp_SdMnyErr(int errint)
{
    if (USMnyBox_Self)
        USMnyBox_Self->dts_Rec_SndMnyToGrp_Err(errint);
}

// ---- money, bets and rewards

QString TQXMWalletDesk::get_BetToBetText(int32_t rmid, int32_t whatmny, const QString &howmuch, int32_t errcode)
{
    using namespace qxmwallet_detail;
    // Zero and negative codes mean the bet was taken. Room 12, kind 2 and "25000" fill the text
    // with 12, the silver caption and "25,000".
    if (errcode <= 0) {
        QString amt;
        // An amount that is no number gives an empty text, not a message with a gap in it.
        if (!sepAmount(howmuch, amt))
            return {};
        return fill(tenroText("BET_RMBETOK"),
                    {{"%1%", QString::number(rmid)}, {"%2%", betKind(whatmny)}, {"%3%", amt}});
    }
    switch (errcode) {
    case 12007: return tenroText("BET_ERRBYOVTC");
    case 12001: return tenroText("BET_ERRBYOVTM");
    case 12002:
    case 12003:
    case 12004: {
        // The three codes follow each other in the order of the table: 12003 - 12002 = 1 picks
        // silver. A change to the case labels or to the table must keep the two in step.
        const char *kinds[3] = {"MNY_GOLD", "MNY_SILVER", "MNY_COPPER"};
        return tenroText("BET_ERRBYNTEGH").replace(QStringLiteral("%1%"), tenroText(kinds[errcode - 12002]));
    }
    case 12005: return tenroText("BET_ERRBYSYS");
    case 12006: return tenroText("BET_ERRBYBTDB");
    case 12008: return tenroText("BET_ERRMSTBETSF");
    // An unknown positive code gives an empty text, which means there is nothing to show.
    default: return {};
    }
}

QString TQXMWalletDesk::get_BetPftLosText(int32_t rmid, int32_t iswin, int32_t whatmny, const QString &howbet,
                                          const QString &howern, const QString &gmearn)
{
    using namespace qxmwallet_detail;
    QString b, w;
    // A bet or a win that is no 64-bit amount makes no notice.
    if (!sepAmount(howbet, b))
        return {};
    // Only remembered here, because outcomes 2 and 3 use the bet alone and must still give a text
    // when the won amount cannot be read.
    const bool haveW = sepAmount(howern, w);
    const QString rm = QString::number(rmid), kind = betKind(whatmny);
    switch (iswin) {
    case 1: {
        // A win needs both amounts. With bet "1000", win "1900" and earnings "50000" the longer
        // text shows 1,000, 1,900 and 50,000; with earnings "0" or an unreadable text the shorter
        // one is used, so bad earnings never cost the player the notice.
        if (!haveW)
            return {};
        QString earn;
        bool ok = false;
        // Earnings of 0 or less are nothing to show: the text without them.
        if (gmearn.trimmed().toLongLong(&ok, 10) > 0 && ok && sepAmount(gmearn, earn))
            return fill(tenroText("BET_RMBETWIN_EARN"),
                        {{"%1%", rm}, {"%2%", kind}, {"%3%", b}, {"%4%", w}, {"%5%", earn}});
        return fill(tenroText("BET_RMBETWIN"), {{"%1%", rm}, {"%2%", kind}, {"%3%", b}, {"%4%", w}});
    }
    case 0:
        if (!haveW)
            return {};
        return fill(tenroText("BET_RMBETLOSS"), {{"%1%", rm}, {"%2%", kind}, {"%3%", b}, {"%4%", w}});
    // No won amount is involved here: the bet itself fills both %3% and %4%.
    case 2: return fill(tenroText("BET_RMBETNTVD"), {{"%1%", rm}, {"%2%", kind}, {"%3%", b}, {"%4%", b}});
    // The bet goes into %4% only, so this text has to use that placeholder for it.
    case 3: return fill(tenroText("BET_RMBETONLYONE"), {{"%1%", rm}, {"%2%", kind}, {"%4%", b}});
    default: return {};
    }
}

void TQXMWalletDesk::Show_VrMnyToBuy(int32_t mnytp)
{
    QString text = tenroText("MSG_SUGS_BUYMNY_MYTP");
    text.replace(QStringLiteral("%1%"), get_MnyKindCaption(mnytp));
    ask_Buy(text);
}

void TQXMWalletDesk::Show_VrMnyToBuy()
{
    // Both offers end in ask_Buy and differ only in their text.
    ask_Buy(tenroText("MSG_SUGS_BUYMNY"));
}

void TQXMWalletDesk::ask_Buy(const QString &text)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.okCaption = tenroText("QXCNT_USCNTMNY_BUYVIRMNY");
    a.cancelCaption = tenroText("CAP_REFUSE");
    a.showTime = -1;
    // The answer is needed before going on: 1 opens the buying page, and any other answer changes
    // nothing.
    if (m_Boxes.hub().ask(a) == 1)
        open_BuyGoldPage();
}

void TQXMWalletDesk::dNet_Rec_SysRwdIf(int32_t stsid, int32_t scount)
{
    TQXPropsTMnger *props = m_Settings.props();
    // The reward is booked with the manager before the notice is opened. Without a manager the
    // booking is skipped, but the notice is still asked for.
    if (props)
        props->dNet_Rec_SysRwdIf(stsid, scount, 1);
    // Filled before it shows: its count-down starts when it shows.
    m_Boxes.open_RegDlg(
        TDlgSysRdRwdIf::DLG_TYPE, [props]() -> QWidget * { return new TDlgSysRdRwdIf(props); },
        [stsid, scount](QWidget *w) {
            // The filler gets a plain QWidget, so the cast makes sure that only a dialog of the
            // expected class is filled.
            if (auto *d = qobject_cast<TDlgSysRdRwdIf *>(w))
                d->do_SetRwdInfo(stsid, scount, 20);
        });
}

void TQXMWalletDesk::dRec_RewardRmNewOpen(int32_t, int32_t allbox)
{
    // The first argument plays no part; the number of boxes alone decides.
    if (allbox > 0)
        m_Session.start_RwdCountdown();
}

QString TQXMWalletDesk::get_LotRmResultWebMsg(int rmid, const QString &text) const
{
    // This and the two methods below only pass on to TKZWebMsgUtil, so a change to these lines
    // belongs there.
    return TKZWebMsgUtil::get_LotRmResultWebMsg(rmid, text);
}

QString TQXMWalletDesk::get_RwdRmOpenWebMsg(int rmid, const QString &text) const
{
    return TKZWebMsgUtil::get_RwdRmOpenWebMsg(rmid, text);
}

QString TQXMWalletDesk::get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) const
{
    return TKZWebMsgUtil::get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
}

// ---- IWalletBoxHost

bool TQXMWalletDesk::hall_FindUser(const QString &userId, bool &isMng) const
{
    const IHallLookup *hall = gnrlTargets().frame_hall;
    // Without a hall the user counts as not found. isMng is written in every case and is false for
    // an unknown user, so the caller need not set it beforehand.
    const TTenroUserInfo *u = hall ? hall->get_UserInfo_InAll(userId) : nullptr;
    isMng = u && (u->ustype_IsNormMng() || u->ustype_IsQXCntMng());
    return u != nullptr;
}

bool TQXMWalletDesk::club_Find(int32_t grpId, QString &name) const
{
    return m_ClubCnt.find_Club(grpId, name);
}

// The hall is asked when there is one, and the tool bar's button is set directly only without it.
// With neither, the call does nothing.
void TQXMWalletDesk::hall_SetWalletBtnEnabled(bool enabled)
{
    // The hall's wallet button and the tool bar's shop button go together.
    if (TFrameHall *h = m_Session.hall())
        h->doSetBtnEnb_SfBox(enabled);
    else if (TKZImgGdiBitBtn *b = m_Tools.wallet_Btn())
        b->set_S_Enabled(enabled);
}

void TQXMWalletDesk::open_BuyGoldPage()
{
    m_Tools.open_BuyGold();
}

void TQXMWalletDesk::open_ShopPage()
{
    m_Tools.open_Shop();
}

void TQXMWalletDesk::send_MnyToUser(const QString &ownId, const QString &receiver, bool receiverIsId,
                                    const QString &amount, int32_t mnyKind)
{
    // The host interface names the amount before the kind, while this call takes the kind first
    // and the id flag last.
    dts_QXMny_AppSendMny(ownId, receiver, mnyKind, amount, receiverIsId);
}

void TQXMWalletDesk::send_MnyToGroup(int32_t mnyKind, const QString &amount, int32_t mark, int32_t grpId,
                                     const QString &note)
{
    // The arguments change order here too: the note moves forward, and the group id comes before
    // the mark. Without a transaction bean nothing is sent, and the caller is not told.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dReq_GnGrp_SdMnyToGroup(mnyKind, amount, note, grpId, mark);
}

void TQXMWalletDesk::send_BuyStsWGold(int32_t mark, const TQXPropsCtList &pairs)
{
    // The bean gets a pointer to the caller's list, not a copy. The two methods below do the same.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_BuyStsWGold(mark, &pairs);
}

void TQXMWalletDesk::send_RcyStsWCop(int32_t mark, const TQXPropsCtList &pairs)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_RcyStsWCop(mark, &pairs);
}

void TQXMWalletDesk::send_ChgStsWDmd(int32_t mark, const TQXPropsCtList &pairs)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_ChgStsWDmd(mark, &pairs);
}

// ---- IPropsHost

bool TQXMWalletDesk::wallet_Exists() const
{
    // True for a closed box as well, since closing only hides it; use wallet_IsVisible to ask
    // whether the user sees it.
    return !USMnyBox_Self.isNull();
}

bool TQXMWalletDesk::wallet_IsVisible() const
{
    return USMnyBox_Self && USMnyBox_Self->isVisible();
}

void TQXMWalletDesk::wallet_UpdStsPnl_All()
{
    // A hidden box is updated too, so it is current when it is shown again.
    if (USMnyBox_Self)
        USMnyBox_Self->do_UPdStsPnl_All();
}

void TQXMWalletDesk::wallet_UpdStsPnl_Self_All(bool clearRcyCart)
{
    if (USMnyBox_Self)
        USMnyBox_Self->do_UPdStsPnl_Self_All(clearRcyCart);
}

void TQXMWalletDesk::wallet_UpdStsPnl_Self(int32_t kind)
{
    if (!USMnyBox_Self)
        return;
    // Only the panel of the given kind is redrawn, and a kind without a panel here is ignored.
    switch (kind) {
    case PRPKIND_BET: USMnyBox_Self->do_UPdStsPnl_Sf_Bet(true); break;
    case PRPKIND_LCK: USMnyBox_Self->do_UPdStsPnl_Sf_Lck(true); break;
    case PRPKIND_INF: USMnyBox_Self->do_UPdStsPnl_Sf_Inf(true); break;
    default: break;
    }
}

void TQXMWalletDesk::wallet_ClearCart(int32_t panelType)
{
    if (USMnyBox_Self)
        USMnyBox_Self->doClr_ShopCat(panelType);
}

void TQXMWalletDesk::wallet_ShowWait()
{
    if (USMnyBox_Self)
        USMnyBox_Self->doShow_SysWaitIf(true);
}

void TQXMWalletDesk::wallet_HideWait()
{
    if (USMnyBox_Self)
        USMnyBox_Self->doShow_SysWaitIf(false);
}

void TQXMWalletDesk::wallet_ShowMsg(const QString &text, int32_t seconds)
{
    if (USMnyBox_Self)
        USMnyBox_Self->Show_NPMsgDlg(text, seconds);
}

void TQXMWalletDesk::wallet_ShowMsgImg(const QString &faceId, const QString &text, int32_t seconds)
{
    if (USMnyBox_Self)
        USMnyBox_Self->Show_NPMsgDlg_Img(get_UsFace(faceId), text, seconds);
}

void TQXMWalletDesk::main_ShowMsg(const QString &text, int32_t seconds)
{
    m_Boxes.show_Msg(text, seconds);
}

// Uses the same dialog class and type key as the system reward, but fills it with a picture and a
// text.
void TQXMWalletDesk::notice_ShowImgAndStr(const QString &faceId, const QString &text, int32_t seconds)
{
    const TQXPropsTMnger *props = m_Settings.props();
    // The filler below holds this picture and the text by reference, so it must run before
    // open_RegDlg returns. To run it later, capture them by value.
    const QImage face = get_UsFace(faceId);
    m_Boxes.open_RegDlg(
        TDlgSysRdRwdIf::DLG_TYPE, [props]() -> QWidget * { return new TDlgSysRdRwdIf(props); },
        [&face, &text, seconds](QWidget *w) {
            if (auto *d = qobject_cast<TDlgSysRdRwdIf *>(w))
                d->do_SetShowImgAndStr(face, text, seconds);
        });
}

bool TQXMWalletDesk::has_UsFace(const QString &faceId) const
{
    // Looks up the whole picture to answer, so a caller that needs the face anyway can call
    // get_UsFace once and test for null.
    return !get_UsFace(faceId).isNull();
}

void TQXMWalletDesk::hall_UpdSelfRow()
{
    if (TFrameHall *hall = m_Session.hall())
        hall->user_upd_Self();
}

void TQXMWalletDesk::accounts_UpdNick(const QString &oldNick, const QString &newNick)
{
    m_Session.upd_SavedNick(oldNick, newNick);
}

int32_t TQXMWalletDesk::get_LevUpLimit(int32_t chstype) const
{
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    // Without the rule table the limits are those of a default-made TKZPmtRuleVals. An unknown
    // chstype gives 0 either way.
    const TKZPmtRuleVals v = p ? p->get_RuleVals() : TKZPmtRuleVals();
    switch (chstype) {
    case 0: return v.sts_uplv_go;
    case 1: return v.sts_uplv_cc;
    case 2: return v.sts_uplv_ic;
    case 3: return v.sts_uplv_pd;
    case 4: return v.sts_uplv_wzq;
    default: return 0;
    }
}

void TQXMWalletDesk::send_StsLck(int32_t mark, int32_t propsId)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_Lck(mark, propsId);
}

void TQXMWalletDesk::send_StsUsInf(int32_t mark, int32_t propsId, const QString &text)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_UsInf(mark, propsId, text);
}

// ---- props replies to the manager

void TQXMWalletDesk::doNet_Rec_SysPropsLst(int mark, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server)
{
    // Noted even when there is no manager, and the list is still handed on below.
    if (!m_Catalogued)
        m_ListBeforeCatalogue = true;
    if (TQXPropsTMnger *p = m_Settings.props())
        p->doNet_Rec_SysPropsLst(mark, own, server);
}

void TQXMWalletDesk::dNet_Rec_SelfOwnSts(const TQXPropsCtList *list)
{
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_Rec_SelfOwnSts(list);
}

void TQXMWalletDesk::dNet_Rec_BuyStsWGold(int mark, const QString &gold, const TQXPropsCtList *gtptlst,
                                          const TQXPropsCtList *ssndlst)
{
    // The manager takes the list the system sent along first.
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_Rec_BuyStsWGold(mark, gold, ssndlst, gtptlst);
}

void TQXMWalletDesk::dNet_Rec_BuyStsWGold_Err(int mark, int code)
{
    // Buying, exchanging and recycling share one refusal.
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_RecErr_BCR(mark, code);
}

void TQXMWalletDesk::dNet_Rec_ChgStsWDmd(int mark, const QString &dmd, const TQXPropsCtList *gtptlst,
                                         const TQXPropsCtList *ssndlst)
{
    // As with buying, the two lists change places on the way to the manager. Both have the same
    // type, so the compiler would not notice a mix-up.
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_Rec_ChgStsWDmd(mark, dmd, ssndlst, gtptlst);
}

void TQXMWalletDesk::dNet_Rec_ChgStsWDmd_Err(int mark, int code)
{
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_RecErr_BCR(mark, code);
}

void TQXMWalletDesk::dNet_Rec_RcyStsWCop(int mark, const QString &copper, const TQXPropsCtList *gtptlst)
{
    TQXPropsTMnger *p = m_Settings.props();
    if (!p)
        return;
    // Recycling has no list sent along, so there is nothing to reorder here.
    p->dNet_Rec_RcyStsWCop(mark, copper, gtptlst);
}

void TQXMWalletDesk::dNet_Rec_RcyStsWCop_Err(int mark, int code)
{
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_RecErr_BCR(mark, code);
}

void TQXMWalletDesk::dNet_Rec_StUs_Lck(int mark, const QList<int> *consumed, const TQXPropsCtList *got)
{
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_Rec_StUs_Lck(mark, consumed, got);
}

void TQXMWalletDesk::dNet_Rec_StsUse_Err(int, int, int errid)
{
    // The manager is told the error alone; the mark and the props id are dropped.
    if (TQXPropsTMnger *p = m_Settings.props())
        p->dNet_Rec_StsUse_Err(errid);
}

void TQXMWalletDesk::dNet_Rec_StUs_Inf(int mark, int stsid, const QString &text)
{
    TQXPropsTMnger *p = m_Settings.props();
    if (!p)
        return;
    p->dNet_Rec_StUs_Inf(mark, stsid, text);
}

// ---- money

// The zone keeps the balances: it refreshes the wallet box, the club money dialog and its
// score-contest buttons, whose fee check reads them.
void TQXMWalletDesk::set_Balances(const TKZMnyBalances &hold)
{
    // With a zone the whole refresh is left to it, and the steps below must not run as well. They
    // are the short way for a run without a zone.
    if (TKZQXCntZoneCore *zone = m_Cnt.zone()) {
        zone->qxmny_RefreshSelf(hold);
        return;
    }
    // Cleaned by the zone's own rule and stored before the box refreshes, because the refresh call
    // is given no balances.
    TKZShellTradeLinks::set_OwnBalances(TKZQXCntZoneCore::sane_Balances(hold));
    if (USMnyBox_Self && USMnyBox_Self->isVisible())
        USMnyBox_Self->doRefsh_SelfMny();
}

void TQXMWalletDesk::dts_QXMny_RspUserHold(const QString &usid, const TKZMnyBalances &hold)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // Holdings of another user must not overwrite the own ones. A reply that comes while there is
    // no own user info is dropped as well.
    if (me && usid == me->user_id)
        set_Balances(hold);
}

void TQXMWalletDesk::dts_QXMny_RspTrsMny(const QString &usid, const TKZMnyBalances &hold)
{
    // Goes through the same check, so only the own balances are taken from this reply too.
    dts_QXMny_RspUserHold(usid, hold);
}

void TQXMWalletDesk::dts_QXMny_RspSendMny(const QString &dstuser, int mnytp, const QString &amount,
                                          const TKZMnyBalances &hold, const QString &fee)
{
    // The zone gets the whole reply, balances included, so set_Balances is not called beside it.
    // Without a zone only the balances are used; receiver, amount and fee are not shown.
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        zone->qxmny_RspSdMoneyOk(dstuser, mnytp, amount, hold, fee);
    else
        set_Balances(hold);
}

void TQXMWalletDesk::dts_QXMny_RspRecMny(const QString &sduser, int mnytp, const QString &amount,
                                         const TKZMnyBalances &hold, const QString &fee)
{
    // The same split as for money sent: the zone takes everything, or only the balances are kept.
    if (TKZQXCntZoneCore *zone = m_Cnt.zone())
        zone->qxmny_RecUsSdMoney(sduser, mnytp, amount, hold, fee);
    else
        set_Balances(hold);
}

void TQXMWalletDesk::dts_QXMny_RspRmBetInfo(int, int, int, const QString &, const QString &)
{
    // A room's bet totals: understood and dropped; the rooms take theirs from the bet records.
}

void TQXMWalletDesk::dts_QXMny_RspRmidBtClrInfo(int, int, int, const QString &, const QString &, const QString &,
                                                const QString &)
{
    // The settlement view of this family: understood and dropped, as the totals above.
}

void TQXMWalletDesk::dts_QXMny_RspRmidToBet(int rmid, int, int mnytp, const QString &amount, const TKZMnyBalances &hold,
                                            int errcode)
{
    // A refused bet leaves the balances alone. After an accepted one they are updated before the
    // message is put up.
    if (errcode <= 0)
        set_Balances(hold);
    const QString text = get_BetToBetText(rmid, mnytp, amount, errcode);
    // A room played full screen has the box in its own window, not behind it.
    if (TDlgCtGmFullScrInterface *full = m_Cnt.fullScr_Dlg(rmid))
        full->Show_KZFMsgDlg(text);
    else
        m_Boxes.show_Msg(text, 20);
}

void TQXMWalletDesk::dts_QXMny_RecBetPftLos(int rmid, int outcome, int mnytp, const QString &betamt,
                                            const QString &wonamt, const QString &earnings, const TKZMnyBalances &hold)
{
    // Done first and in every case: an outcome or amount that gives no text still brings new
    // balances.
    set_Balances(hold);
    m_Boxes.show_Msg(get_BetPftLosText(rmid, outcome, mnytp, betamt, wonamt, earnings), 20);
}
