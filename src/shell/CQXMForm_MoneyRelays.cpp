// Money, bet and reward relays: the money transfer request, the wallet box and the texts of the
// bet replies. Amounts are decimal texts of 64-bit integers.
#include "CQXMForm.h"
#include "CKZShellTexts.h"

#include "CDlgSelfMnyBox.h"
#include "CDlgSysRdRwdIf.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CFrameHall.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZLangUrlDic.h"
#include "CKZUsActMng.h"
#include "CQXPropsTMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QTimer>

namespace qxmform_money_detail {
// Gold, silver, else copper: the caption the bet texts use.
QString betKind(int32_t whatmny)
{
    return tenroText(whatmny == 1 ? "MNY_GOLD" : whatmny == 2 ? "MNY_SILVER" : "MNY_COPPER");
}

// A 64-bit amount with "," every three digits; false for a text that is no such number.
bool sepAmount(const QString &text, QString &out)
{
    bool ok = false;
    // Blanks around the number are accepted. Empty, non-decimal or overflowing text clears ok, and
    // the function then returns false with out untouched.
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return false;
    const bool neg = v < 0;
    // The magnitude as unsigned, so that the smallest value has one too.
    quint64 m = neg ? quint64(0) - quint64(v) : quint64(v);
    QString digits = QString::number(m);
    // Commas go in from the right, so the positions still to come stay valid. For 1234567 the
    // first goes in at 4 (1234,567) and the second at 1 (1,234,567); three digits or fewer get
    // none.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    out = neg ? QLatin1Char('-') + digits : digits;
    return true;
}

// Replacements run in list order over the whole text, so a value must not contain a placeholder
// that comes later in the list. A placeholder the text lacks is simply skipped.
QString fill(QString text, const QList<std::pair<const char *, QString>> &vals)
{
    for (const auto &[ph, v] : vals)
        text.replace(QLatin1String(ph), v);
    return text;
}
} // namespace qxmform_money_detail

// The fields are positional: sender, receiver, the flag telling whether the receiver is a user id,
// money kind, amount. The amount goes out as the text it came in; nothing here checks it.
void TQXMForm::dts_QXMny_AppSendMny(const QString &fmusid, const QString &tousid, int32_t whatmy,
                                    const QString &howmuch, bool isusid)
{
    TTENRONETTransActionRoot::do_SendTrs(
        2402, {fmusid, tousid, TTENRONETUtils::crt_SERBooleanStrPmt(isusid), QString::number(whatmy), howmuch});
}

void TQXMForm::dts_QXMny_ReqSelfHold()
{
    if (USER_INFO)
        TTENRONETTransActionRoot::do_SendTrs(2400, {USER_INFO->user_id});
}

void TQXMForm::dts_AppSndVRMny(const QString &usid)
{
    doShow_SendMnyDlg(usid);
}

// Makes the wallet box on first use and returns the same one afterwards. Until Props_Dic exists
// there is nothing to build it from and the result is null.
TDlgSelfMnyBox *TQXMForm::crtDlg_Sts_SelfBox()
{
    if (!USMnyBox_Self && Props_Dic) {
        USMnyBox_Self = new TDlgSelfMnyBox(Props_Dic, this);
        // Held by the window: closing only hides it.
        USMnyBox_Self->setAttribute(Qt::WA_DeleteOnClose, false);
        // The flags are passed again because setParent with a parent alone resets them, which
        // would turn the dialog into a child widget embedded in the main window.
        USMnyBox_Self->setParent(this, USMnyBox_Self->windowFlags());
    }
    return USMnyBox_Self.data();
}

TDlgSelfMnyBox *TQXMForm::getDlg_Sts_SelfBox() const
{
    return USMnyBox_Self.data();
}

// Opening the box turns its tool bar button off; it stays off until hall_SetWalletBtnEnabled is
// called with true.
void TQXMForm::showDlg_UsSelfBox()
{
    hall_SetWalletBtnEnabled(false);
    showDlg_InRestore(crtDlg_Sts_SelfBox());
}

// An error code of 0 or less means the bet was taken, and only then is the amount read. An unknown
// code, or a success with an unreadable amount, gives an empty text.
QString TQXMForm::get_BetToBetText(int32_t rmid, int32_t whatmny, const QString &howmuch, int32_t errcode)
{
    using namespace qxmform_money_detail;
    if (errcode <= 0) {
        QString amt;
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
        const char *kinds[3] = {"MNY_GOLD", "MNY_SILVER", "MNY_COPPER"};
        // The array order must follow the codes: 12002 is gold, 12003 gives index 1, silver, and
        // 12004 gives index 2, copper.
        return tenroText("BET_ERRBYNTEGH").replace(QStringLiteral("%1%"), tenroText(kinds[errcode - 12002]));
    }
    case 12005: return tenroText("BET_ERRBYSYS");
    case 12006: return tenroText("BET_ERRBYBTDB");
    case 12008: return tenroText("BET_ERRMSTBETSF");
    default: return {};
    }
}

// The value of iswin picks the text: 1 a win, 0 a loss, 2 and 3 two special outcomes that show
// only the bet. Any other value gives an empty text.
QString TQXMForm::get_BetPftLosText(int32_t rmid, int32_t iswin, int32_t whatmny, const QString &howbet,
                                    const QString &howern, const QString &gmearn)
{
    using namespace qxmform_money_detail;
    QString b, w;
    // A bet or a win that is no 64-bit amount makes no notice.
    if (!sepAmount(howbet, b))
        return {};
    // A bad howern is only remembered here, because outcomes 2 and 3 do not use it; outcomes 1 and
    // 0 give up on it.
    const bool haveW = sepAmount(howern, w);
    const QString rm = QString::number(rmid), kind = betKind(whatmny);
    switch (iswin) {
    case 1: {
        if (!haveW)
            return {};
        QString earn;
        // With gmearn "1500" the text gets "1,500" for %5%. With "0", a negative number or
        // unreadable text the plain win text below is used.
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
    // The bet fills both %3% and %4%, so the amount shown in the place of the winnings equals the
    // stake.
    case 2: return fill(tenroText("BET_RMBETNTVD"), {{"%1%", rm}, {"%2%", kind}, {"%3%", b}, {"%4%", b}});
    // This text takes the bet at %4%, not %3%; a changed template must keep that number.
    case 3: return fill(tenroText("BET_RMBETONLYONE"), {{"%1%", rm}, {"%2%", kind}, {"%4%", b}});
    default: return {};
    }
}

void TQXMForm::dts_QXMny_RspRmidToBet(int32_t rmid, int32_t whatmny, const QString &howmuch, int32_t errcode)
{
    Show_KZFMsgDlg(get_BetToBetText(rmid, whatmny, howmuch, errcode));
}

void TQXMForm::dts_QXMny_RecBetPftLos(int32_t rmid, int32_t iswin, int32_t whatmny, const QString &howbet,
                                      const QString &howern, const QString &gmearn)
{
    Show_KZFMsgDlg(get_BetPftLosText(rmid, iswin, whatmny, howbet, howern, gmearn));
}

void TQXMForm::Show_VrMnyToBuy(int32_t mnytp)
{
    QString text = tenroText("MSG_SUGS_BUYMNY_MYTP");
    text.replace(QStringLiteral("%1%"), get_MnyKindCaption(mnytp));
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.okCaption = tenroText("QXCNT_USCNTMNY_BUYVIRMNY");
    a.cancelCaption = tenroText("CAP_REFUSE");
    a.showTime = -1;
    // Only the answer 1 opens the buying page; any other result leaves things as they are.
    if (ask(a) == 1)
        open_BuyGoldPage();
}

void TQXMForm::dNet_Rec_SysRwdIf(int32_t stsid, int32_t scount)
{
    // The reward is passed to Props_Dic before the dialog is opened, so a dialog built on the same
    // object comes after the update.
    if (Props_Dic)
        Props_Dic->dNet_Rec_SysRwdIf(stsid, scount, 1);
    const TQXPropsTMnger *props = Props_Dic;
    // The factory captures a copy of the pointer, so it does not depend on this function's local
    // variable.
    QWidget *w = opn_RegDlg(DGTP_STS_SYSRWDIF, [props]() -> QWidget * { return new TDlgSysRdRwdIf(props); });
    if (auto *d = qobject_cast<TDlgSysRdRwdIf *>(w))
        d->do_SetRwdInfo(stsid, scount, 20);
}

// The first argument is ignored. With no boxes left to open, a countdown already running is not
// touched.
void TQXMForm::dRec_RewardRmNewOpen(int32_t, int32_t allbox)
{
    if (allbox <= 0)
        return;
    // The default rules are built once and serve as long as CNTRULE_DIC is missing.
    static const TKZPmtRuleVals dft;
    // The timer is stopped while the counter is reloaded, then started again, so the new countdown
    // begins with a full interval.
    Timer_RwdRm_DwCt->stop();
    EntRwdRm_DwCt = CNTRULE_DIC ? CNTRULE_DIC->Vals.pmt_etipt : dft.pmt_etipt;
    Timer_RwdRm_DwCt->start();
}

// ---- IWalletBoxHost

bool TQXMForm::hall_FindUser(const QString &userId, bool &isMng) const
{
    // For an unknown user or a missing hall the result is false and isMng is set to false as well,
    // so the caller never reads an old value.
    const TTenroUserInfo *u = frame_hall ? frame_hall->get_UserInfo_InAll(userId) : nullptr;
    isMng = u && (u->ustype_IsNormMng() || u->ustype_IsQXCntMng());
    return u != nullptr;
}

void TQXMForm::hall_SetWalletBtnEnabled(bool enabled)
{
    // The hall of this client opens the wallet from the tool bar's shop button.
    Btn_BaseTools[5]->set_S_Enabled(enabled);
}

void TQXMForm::open_BuyGoldPage()
{
    // Without LGURL_DIC the call still goes out, with an empty address.
    doNet_LogAndJump(LGURL_DIC ? LGURL_DIC->NTURL_USBUYMNY : QString());
}

void TQXMForm::open_ShopPage()
{
    doRBtn_Shop();
}

void TQXMForm::send_MnyToUser(const QString &ownId, const QString &receiver, bool receiverIsId, const QString &amount,
                              int32_t mnyKind)
{
    // The order changes here: the money kind goes before the amount and the id flag moves to the
    // end.
    dts_QXMny_AppSendMny(ownId, receiver, mnyKind, amount, receiverIsId);
}

// ---- IPropsHost

bool TQXMForm::wallet_Exists() const
{
    // True for a hidden box too, since closing keeps it; wallet_IsVisible tells whether it is on
    // screen.
    return !USMnyBox_Self.isNull();
}

bool TQXMForm::wallet_IsVisible() const
{
    return USMnyBox_Self && USMnyBox_Self->isVisible();
}

void TQXMForm::main_ShowMsg(const QString &text, int32_t seconds)
{
    Show_KZFMsgDlg(text, seconds);
}

void TQXMForm::accounts_UpdNick(const QString &oldNick, const QString &newNick)
{
    // Without USActSet_Mng the new nickname is not passed on.
    if (USActSet_Mng)
        USActSet_Mng->do_UpdNkSelf(oldNick, newNick);
}
