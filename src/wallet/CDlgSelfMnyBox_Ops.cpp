/*
 * Runs the wallet once it is built: showing and closing, page changes, carts, orders and
 * transfers. A click on a shop page adds to a cart and renews its total; the order button takes
 * the cart's pairs, gives them to the host and raises the wait panel, and doShow_SysWaitIf(false)
 * lowers it and rereads the balances. Transfers to a user or a club are checked here, then sent
 * through the host, and their button stays disabled until a dts_Rec handler enables it. User info,
 * host and props model can each be null and are tested before use.
 */
#include "CDlgSelfMnyBox.h"

#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CWltStsCart.h"
#include "CWltStsPage.h"
#include "IParamTable.h"
#include "IWalletBoxHost.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <limits>

namespace {
// Looked up on every call, so a rule table that is set or changed later counts from the next
// click. Without a table the default values apply and callers need no test of their own.
const TKZPmtRuleVals &ruleVals()
{
    static const TKZPmtRuleVals dft;
    const IParamTable *t = tenroCtx().CNTRULE_DIC;
    return t ? t->get_RuleVals() : dft;
}

// Any kind not listed, 3 among them, is named as copper.
QString mnyCaption(int32_t kind)
{
    switch (kind) {
    case 1: return tenroText("MNY_GOLD");
    case 2: return tenroText("MNY_SILVER");
    case 4: return tenroText("USIF_CLRIF_QXPTCAP");
    default: return tenroText("MNY_COPPER");
    }
}

// amount x rate truncated toward zero; the rate is taken to six decimals so that 0.05 stays exact.
int64_t commissionOf(int64_t amount, double rate)
{
    // Rounding to millionths removes the binary error of the rate: 0.05 becomes exactly 50000, so
    // an amount of 1234 gives 1234 * 50000 / 1000000 = 61.
    const auto micro = static_cast<__int128>(std::llround(rate * 1000000.0));
    // The product is formed in 128 bits because it can pass the 64-bit range long before the
    // result does: at 50000 millionths that happens from an amount of about 184 trillion.
    const __int128 c = static_cast<__int128>(amount) * micro / 1000000;
    if (c > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    return c < 0 ? 0 : static_cast<int64_t>(c);
}

const TTenroUserInfo *ownUser()
{
    return tenroCtx().USER_INFO;
}
} // namespace

// ---- showing and closing

void TDlgSelfMnyBox::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    // The flag is cleared before the page is chosen, so this runs once until ini_ReDrawAllData
    // sets it again. Later shows keep the page that was open.
    if (is_FstShow) {
        is_FstShow = false;
        to_PaintInnerBkImg(true);
        set_ToolsBtnDown(0);
    }
    doRefsh_SelfMny();
    // The carts keep their rows while the wallet is hidden; their totals stay with them.
    for (auto [l, cart] : {std::pair{Lbl_ToTal, fmlsvw_buysts}, std::pair{Lbl_ToTalRcy, fmlsvw_rcysts},
                           std::pair{Lbl_ToTalDmd, fmlsvw_dmdsts}})
        l->setText(cart && cart->rowCount() > 0 ? TTenroUtils::get_MnyShowDctStr_All(cart->Price_All_Gold)
                                                : QStringLiteral("0"));
    // Showing the wallet again also drops a wait panel that was still up when it was closed.
    doShow_SysWaitIf(false);
}

void TDlgSelfMnyBox::hideEvent(QHideEvent *e)
{
    TKZDlgRpSkinIntface::hideEvent(e);
}

void TDlgSelfMnyBox::closeEvent(QCloseEvent *e)
{
    // The base class goes first because it may refuse the close; the wallet button of the host is
    // enabled only when the event is still accepted.
    TKZDlgRpSkinIntface::closeEvent(e);
    if (e->isAccepted() && m_host)
        m_host->hall_SetWalletBtnEnabled(true);
}

void TDlgSelfMnyBox::to_PaintInnerBkImg(bool)
{
    update();
}

void TDlgSelfMnyBox::ini_ReDrawAllData()
{
    is_FstShow = true;
    for (bool &b : is_fsdw_mbd)
        b = true;
}

void TDlgSelfMnyBox::doRefsh_SelfMny()
{
    const TTenroUserInfo *u = ownUser();
    Lbl_SfOw_Gold->setText(TTenroUtils::to_splitMoneyStr(u ? u->omny_gold : int64_t(0)));
    Lbl_SfOw_Copp->setText(TTenroUtils::to_splitMoneyStr(u ? u->omny_copp : int64_t(0)));
    Lbl_SfOw_Dmd->setText(TTenroUtils::to_splitMoneyStr(u ? u->omny_dmd : int64_t(0)));
}

// The panel is a sibling of the content, so it must be raised to lie above it, and it takes the
// focus so that keys no longer reach the field being edited.
void TDlgSelfMnyBox::doShow_SysWaitIf(bool show)
{
    Pnl_SysWait->setVisible(show);
    if (show) {
        Pnl_SysWait->raise();
        Pnl_SysWait->setFocus();
    }
    // the wait ends with a props reply, which has changed the balances
    if (!show)
        doRefsh_SelfMny();
}

// ---- pages

int TDlgSelfMnyBox::current_Page() const
{
    return NtBkCtrl_Main->currentIndex();
}

void TDlgSelfMnyBox::set_ToolsBtnDown(int index)
{
    if (index < 0 || index >= PAGE_COUNT)
        return;
    // Painting is held back while the page, its tab and the buttons change, so the user sees one
    // step and not several. The early return above must stay ahead of this, or painting would
    // remain off.
    setUpdatesEnabled(false);
    NtBkCtrl_Main->setCurrentIndex(index);
    if (is_fsdw_mbd[index]) {
        is_fsdw_mbd[index] = false;
        if (index == 3)
            set_BuyTabDown(0);
        else if (index == 4)
            set_SfOwTabDown(0);
    }
    for (int i = 0; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->set_Down(i == index);
    setUpdatesEnabled(true);
}

void TDlgSelfMnyBox::setTabsDown(const QList<TKZImgGdiBitBtn *> &tabs, QStackedWidget *nb, int index)
{
    if (index < 0 || index >= tabs.size())
        return;
    nb->setCurrentIndex(index);
    for (int i = 0; i < tabs.size(); ++i) {
        TKZImgGdiBitBtn *t = tabs[i];
        const bool down = i == index;
        // The chosen tab grows upward only: 3 + 31 and 5 + 29 both end at y = 34, just above the
        // pages that begin at 36.
        t->setGeometry(t->x(), down ? 3 : 5, t->width(), down ? 31 : 29);
        QFont f = t->S_Font();
        f.setBold(down);
        t->set_S_Font(f);
    }
}

void TDlgSelfMnyBox::set_BuyTabDown(int index)
{
    setTabsDown(buybtn_list, NtBk_Buy, index);
}

void TDlgSelfMnyBox::set_SfOwTabDown(int index)
{
    setTabsDown(sfwbtn_list, NtBk_SfOw, index);
}

void TDlgSelfMnyBox::SBtn_BuyGdClick()
{
    if (m_host)
        m_host->open_BuyGoldPage();
    // close() goes through closeEvent, which gives the host its wallet button back.
    close();
}

void TDlgSelfMnyBox::Lbl_MoreDmdClick()
{
    if (m_host)
        m_host->open_ShopPage();
    close();
}

// ---- frames of the props model

void TDlgSelfMnyBox::do_UPdStsPnl_All()
{
    if (!m_props)
        return;
    // The index is the tab order fixed in buildBuy. The recycle cart is left alone here, since the
    // own pages are refreshed with false.
    fmlist_buy[0]->setFm_Ids(m_props->prpids_bet);
    fmlist_buy[1]->setFm_Ids(m_props->prpids_lck);
    fmlist_buy[2]->setFm_Ids(m_props->prpids_inf);
    do_UPdStsPnl_Self_All(false);
    do_UPdStsPnl_Dmd();
}

void TDlgSelfMnyBox::refreshOwnPage(int kind, bool clearRcy)
{
    if (!m_props)
        return;
    // Works only while the three kinds are consecutive numbers in the order bet, lck, inf, the
    // same as the tabs: the first gives index 0 and the last 2. Another kind would index outside
    // the list.
    const int idx = kind - PRPKIND_BET;
    // With no list for the kind, the page keeps what it shows.
    if (const TQXPropsCtList *own = m_props->selfList(kind))
        fmlist_sfow[idx]->setFm_Ids(*own);
    if (clearRcy)
        doClr_ShopCat(PRPPNL_RCY);
}

void TDlgSelfMnyBox::do_UPdStsPnl_Self_All(bool clearRcy)
{
    // The pages are refreshed with false so that the cart is emptied once at the end and not three
    // times.
    refreshOwnPage(PRPKIND_BET, false);
    refreshOwnPage(PRPKIND_LCK, false);
    refreshOwnPage(PRPKIND_INF, false);
    if (clearRcy)
        doClr_ShopCat(PRPPNL_RCY);
}

void TDlgSelfMnyBox::do_UPdStsPnl_Sf_Bet(bool clearRcy)
{
    refreshOwnPage(PRPKIND_BET, clearRcy);
}

void TDlgSelfMnyBox::do_UPdStsPnl_Sf_Lck(bool clearRcy)
{
    refreshOwnPage(PRPKIND_LCK, clearRcy);
}

void TDlgSelfMnyBox::do_UPdStsPnl_Sf_Inf(bool clearRcy)
{
    refreshOwnPage(PRPKIND_INF, clearRcy);
}

void TDlgSelfMnyBox::do_UPdStsPnl_Dmd()
{
    if (m_props)
        fmshop_dmd->setFm_Ids(m_props->prpids_dmds);
}

// Empties one cart and sets its total label by hand, so the label is right whether or not the cart
// reports the change. An unknown type does nothing.
void TDlgSelfMnyBox::doClr_ShopCat(int32_t panelType)
{
    switch (panelType) {
    case PRPPNL_BUY:
        fmlsvw_buysts->ini_AllData();
        Lbl_ToTal->setText(QStringLiteral("0"));
        break;
    case PRPPNL_RCY:
        fmlsvw_rcysts->ini_AllData();
        Lbl_ToTalRcy->setText(QStringLiteral("0"));
        break;
    case PRPPNL_DMD:
        fmlsvw_dmdsts->ini_AllData();
        Lbl_ToTalDmd->setText(QStringLiteral("0"));
        break;
    default: break;
    }
}

// ---- carts

void TDlgSelfMnyBox::do_FmBuyClick(int32_t id, int32_t count)
{
    if (count <= 0)
        return;
    const TKZPmtRuleVals &v = ruleVals();
    // The limits come from the rule table and are set before each add, so the cart checks against
    // the current values.
    fmlsvw_buysts->set_Limits(v.sts_bycmax_gold, v.sts_bycmax_osts);
    fmlsvw_buysts->doAdd_StsToShopCart(id, count);
    do_BuyShopCat_Chg();
}

void TDlgSelfMnyBox::do_FmBuyDmdClick(int32_t id, int32_t count)
{
    if (count <= 0)
        return;
    const TKZPmtRuleVals &v = ruleVals();
    fmlsvw_dmdsts->set_Limits(v.sts_bycmax_gold, v.sts_bycmax_osts);
    fmlsvw_dmdsts->doAdd_StsToShopCart(id, count);
    do_SysDmdCat_Chg();
}

void TDlgSelfMnyBox::do_FmRcyClick(int32_t id, int32_t count)
{
    // A count of zero or less is dropped before it reaches the cart. No limits are set for this
    // cart, unlike the other two.
    if (count <= 0)
        return;
    fmlsvw_rcysts->doAdd_StsToShopCart(id, count);
    Lbl_ToTalRcy->setText(TTenroUtils::get_MnyShowDctStr_All(fmlsvw_rcysts->Price_All_Gold));
}

void TDlgSelfMnyBox::do_FmUseClick(int32_t id)
{
    if (m_props)
        m_props->doUse_Sts(id);
}

void TDlgSelfMnyBox::do_BuyShopCat_Chg()
{
    Lbl_ToTal->setText(TTenroUtils::get_MnyShowDctStr_All(fmlsvw_buysts->Price_All_Gold));
}

void TDlgSelfMnyBox::do_SysDmdCat_Chg()
{
    // Despite its name, Price_All_Gold is a total in the cart's own currency: here it is later
    // compared with omny_dmd, and in the recycle cart it stands for copper.
    Lbl_ToTalDmd->setText(TTenroUtils::get_MnyShowDctStr_All(fmlsvw_dmdsts->Price_All_Gold));
}

void TDlgSelfMnyBox::do_SysRecyCat_Chg(int32_t id, int32_t count)
{
    Lbl_ToTalRcy->setText(TTenroUtils::get_MnyShowDctStr_All(fmlsvw_rcysts->Price_All_Gold));
    // The cart gives only the id, not the kind of the prop, so all three pages are told.
    for (TWltStsPage *f : fmlist_sfow)
        f->setSfOwn_Count_AfRcy(id, count);
}

TQXPropsCtList TDlgSelfMnyBox::takeCart(TWltStsCart *cart) const
{
    // An empty result tells the order functions to stop without a message. A cart whose total is 0
    // counts as empty even when it has rows.
    if (cart->rowCount() == 0 || cart->Price_All_Gold == 0)
        return {};
    return cart->dget_StsList();
}

void TDlgSelfMnyBox::doBuySts_Gold()
{
    const TQXPropsCtList pairs = takeCart(fmlsvw_buysts);
    if (pairs.isEmpty())
        return;
    const TTenroUserInfo *u = ownUser();
    if (!u || u->omny_gold < fmlsvw_buysts->Price_All_Gold) {
        if (Show_SugBuyMnyDlg(TTenroUtils::fill_Pmt(tenroText("MSG_SUGS_BUYMNY_MYTP"), 1, tenroText("MNY_GOLD"))) == 1)
            close();
    }
    if (m_host)
        m_host->send_BuyStsWGold(1, pairs);
    doShow_SysWaitIf(true);
}

void TDlgSelfMnyBox::doRcySts_Copp()
{
    const TQXPropsCtList pairs = takeCart(fmlsvw_rcysts);
    if (pairs.isEmpty())
        return;
    if (m_host)
        m_host->send_RcyStsWCop(1, pairs);
    // Blocks the wallet while the order is under way, so the same cart cannot be sent again by
    // another click.
    doShow_SysWaitIf(true);
}

void TDlgSelfMnyBox::doChgSts_Dmd()
{
    const TQXPropsCtList pairs = takeCart(fmlsvw_dmdsts);
    if (pairs.isEmpty())
        return;
    const TTenroUserInfo *u = ownUser();
    // The balance is checked against the cart's total before anything is sent; a balance equal to
    // the total is enough. Without user info the order is refused as well.
    if (!u || u->omny_dmd < fmlsvw_dmdsts->Price_All_Gold) {
        showMsg(TTenroUtils::fill_Pmt(tenroText("STS_MSG_MNYNOF"), 1, tenroText("USIF_CLRIF_QXPTCAP")));
        return;
    }
    if (m_host)
        m_host->send_ChgStsWDmd(1, pairs);
    doShow_SysWaitIf(true);
}

// ---- money to a user

void TDlgSelfMnyBox::showMsg(const QString &text)
{
    Show_NPMsgDlg(text, MSG_SECONDS);
}

void TDlgSelfMnyBox::amountEdited(QLineEdit *edt)
{
    int32_t caret = 0;
    const QString s = TTenroUtils::LbEdt_ValChange(edt->text(), caret);
    // Writing only a changed text avoids needless caret moves. setText puts the caret at the end,
    // so the position worked out with the new text is set afterwards.
    if (s != edt->text()) {
        edt->setText(s);
        edt->setCursorPosition(caret);
    }
}

void TDlgSelfMnyBox::dts_ToSndMny()
{
    const TTenroUserInfo *u = ownUser();
    if (!u)
        return;
    // Both kinds of manager account are refused before any input is looked at.
    if (u->ustype_IsNormMng() || u->ustype_IsQXCntMng()) {
        showMsg(tenroText("MNY_ERRMNGOPEPMT"));
        return;
    }
    const QString receiver = Edt_SdUsid->text();
    if (receiver.isEmpty() || Edt_SdCount->text().isEmpty()) {
        showMsg(tenroText("MNY_SENDREQERR"));
        return;
    }
    bool recvMng = false;
    // Only a receiver that the hall knows can be recognised as a manager; an unknown name passes
    // this test and is sent on.
    if (m_host && m_host->hall_FindUser(receiver, recvMng) && recvMng) {
        showMsg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    int64_t amount = 0;
    if (!TTenroUtils::to_GetIntValBySplitMny(Edt_SdCount->text(), amount)) {
        showMsg(tenroText("MNY_MNYINPUTERROR"));
        return;
    }
    // At most half of the copper owned may go in one transfer. With 2,500 the limit is 1,250:
    // 1,200 is accepted, 1,300 is refused here, and 1,250 passes here but fails the test for whole
    // hundreds below.
    if (amount <= 0 || amount > u->omny_copp / 2) {
        showMsg(tenroText("MNY_SENDREQERR"));
        return;
    }
    if (amount % 100 != 0) {
        showMsg(tenroText("MNY_MNYSENDCPMSTUT"));
        return;
    }
    // The number is written anew from the parsed value, so no separators from the input field go
    // out. The 3 is copper, matching the balance tested above.
    if (m_host)
        m_host->send_MnyToUser(u->user_id, receiver, false, QString::number(amount), 3);
    // Stays disabled until one of the dts_Rec_SdMnyToUs handlers runs, which keeps a second click
    // from sending the amount twice.
    Btn_SdMny->set_S_Enabled(false);
}

// Only the message is used; the balances in the reply are ignored here, and this handler does not
// refresh the labels.
void TDlgSelfMnyBox::dts_Rec_SdMnyToUs_OK(const QString &, int32_t, const QString &msg, const QString &,
                                          const QString &, const QString &, const QString &, const QString &)
{
    Btn_SdMny->set_S_Enabled(true);
    if (!msg.isEmpty())
        add_InfoToREdt(REdt_SdMny, msg);
}

void TDlgSelfMnyBox::dts_Rec_SdMnyToUs_OK()
{
    Btn_SdMny->set_S_Enabled(true);
}

void TDlgSelfMnyBox::dts_Rec_SdMnyToUs_Err()
{
    Btn_SdMny->set_S_Enabled(true);
}

// ---- money to a club

int32_t TDlgSelfMnyBox::chk_SdGrpInput(bool note, QString &amountText)
{
    // Problems are collected instead of stopping at the first, so one log entry shows the user
    // everything to correct. A club number such as "12a" adds two lines: not a number, and no such
    // club.
    QStringList errs;
    const QString idText = Edt_SMGp_GpID->text().trimmed();
    bool idOk = false;
    const int32_t grpId = idText.toInt(&idOk);
    if (!idOk)
        errs << tenroText("USGP_ERR_GPIDNMPT");
    QString grpName;
    if (idOk && m_host && m_host->club_Find(grpId, grpName)) {
        Lbl_GPName->setText(grpName);
    } else {
        Lbl_GPName->clear();
        errs << TTenroUtils::fill_Pmt(tenroText("USGP_ERR_GPIDNOTEXT"), 1, idText);
    }
    // "1,200" becomes "1200". This is filled in even when the check fails, so a caller may use it
    // only after a result other than 0.
    amountText = QString(Edt_SMGp_Cut->text()).remove(QLatin1Char(','));
    int64_t amount = 0;
    if (!TTenroUtils::to_GetIntValBySplitMny(Edt_SMGp_Cut->text(), amount)) {
        errs << tenroText("MNY_MNYINPUTERROR");
    } else {
        const TKZPmtRuleVals &v = ruleVals();
        // a unit of 0 or less in the table would divide by zero: every amount is then a multiple
        const int64_t unit = v.pmt_vtgpmnyunt > 0 ? v.pmt_vtgpmnyunt : 1;
        // With a minimum of 1000 and a unit of 100, for example, 1100 passes, 900 is too small and
        // 1150 is not a multiple; both failures give the same message.
        if (amount < v.pmt_vtgpmnymin || amount % unit != 0) {
            QString t = TTenroUtils::fill_Pmt(tenroText("USGP_ERR_SDMNYTOGPVD"), 1, v.pmt_vtgpmnymin_str);
            errs << TTenroUtils::fill_Pmt(t, 2, v.pmt_vtgpmnyunt_str);
        }
        // The sender pays the commission on top: at a rate of 0.05 an amount of 1000 costs 1000 +
        // 50, so 1050 copper must be there.
        const int64_t fee = commissionOf(amount, v.mnyfe_ustogp);
        // a total past the 64-bit range is never affordable
        const bool overflow = amount > 0 && fee > std::numeric_limits<int64_t>::max() - amount;
        const int64_t total = overflow ? std::numeric_limits<int64_t>::max() : amount + fee;
        const TTenroUserInfo *u = ownUser();
        const int64_t copp = u ? u->omny_copp : 0;
        if (overflow || copp < total) {
            QString t = TTenroUtils::fill_Pmt(tenroText("USGP_SDMNY_OVFCLR"), 1, TTenroUtils::to_splitMoneyStr(amount));
            t = TTenroUtils::fill_Pmt(t, 2, TTenroUtils::to_splitMoneyStr(fee));
            t = TTenroUtils::fill_Pmt(t, 3,
                                      overflow ? QStringLiteral(">") + TTenroUtils::to_splitMoneyStr(total)
                                               : TTenroUtils::to_splitMoneyStr(total));
            errs << tenroText("USGP_SDMNY_OVFWSF") + QStringLiteral(" < ") + t + QStringLiteral(">");
        }
    }
    if (!errs.isEmpty()) {
        add_InfoToREdt(REdt_GpSdMny, errs);
        return 0;
    }
    if (note)
        add_InfoToREdt(REdt_GpSdMny, tenroText("USGP_SDMNY_CHKOK"));
    return grpId;
}

void TDlgSelfMnyBox::dts_ToSndMnyToGrp()
{
    // A call while the button is disabled does nothing, so only one gift to a club is under way at
    // a time.
    if (!SBtn_SdGpMny_OK->S_Enabled())
        return;
    QString amount;
    // False keeps the "input is good" line out of the log; the reply writes the entry for a real
    // transfer.
    const int32_t grpId = chk_SdGrpInput(false, amount);
    if (grpId == 0)
        return;
    SBtn_SdGpMny_OK->set_S_Enabled(false);
    if (m_host)
        m_host->send_MnyToGroup(3, amount, 2, grpId, Edt_SMGp_Note->text().trimmed());
}

void TDlgSelfMnyBox::dts_Rec_SndMnyToGrp_OK(const TWltGrpMnyRec &rec, const QString &, int32_t mark, int32_t grpId,
                                            const QString &commission)
{
    // Gifts from this page are sent with 2 as their third argument. A reply with another mark is
    // ignored whole and does not enable the button.
    if (mark != 2)
        return;
    SBtn_SdGpMny_OK->set_S_Enabled(true);
    QString t = TTenroUtils::fill_Pmt(tenroText("USGP_SDMNY_MAIL"), 1, QString());
    t = TTenroUtils::fill_Pmt(t, 4, mnyCaption(rec.mny_kind));
    t = TTenroUtils::fill_Pmt(t, 3, TTenroUtils::to_splitMoneyStr(rec.mny_count));
    QString name;
    // A club that the host no longer finds is shown by its number alone, so the entry is written
    // either way.
    const QString club = m_host && m_host->club_Find(grpId, name)
                             ? name
                                   + TTenroUtils::get_BlankParenStr(tenroText("USGP_JNVT_VTGPID")
                                                                    + QStringLiteral(" : ") + QString::number(grpId))
                             : QString::number(grpId);
    t = TTenroUtils::fill_Pmt(t, 2, club);
    // The commission text carries its own brackets.
    t += TTenroUtils::fill_Pmt(tenroText("MNY_COMMSIN"), 1, TTenroUtils::to_splitMoneyStr(commission));
    if (!rec.mny_note.isEmpty())
        t += QStringLiteral("『 ") + rec.mny_note + QStringLiteral(" 』");
    add_InfoToREdt(REdt_GpSdMny, t);
}

void TDlgSelfMnyBox::dts_Rec_SndMnyToGrp_Err(int32_t code)
{
    SBtn_SdGpMny_OK->set_S_Enabled(true);
    add_InfoToREdt(REdt_GpSdMny,
                   code == ERR_GRPMNY_NOTENOUGH ? tenroText("USGP_SDMNY_OVFWSF") : tenroText("USGP_MNY_OPEFAIL"));
}

// ---- logs

void TDlgSelfMnyBox::add_InfoToREdt(QTextEdit *edt, const QString &text)
{
    add_InfoToREdt(edt, QStringList{text});
}

void TDlgSelfMnyBox::add_InfoToREdt(QTextEdit *edt, const QStringList &texts)
{
    if (!edt || texts.isEmpty())
        return;
    // plain text: notes and server messages must not be read as markup
    QString s = edt->document()->isEmpty() ? QString() : QStringLiteral("\n");
    s += QStringLiteral("\n===   ") + TTenroUtils::get_NowDatetimeString() + QStringLiteral("   ===");
    for (const QString &t : texts)
        s += QLatin1Char('\n') + t;
    // A separate cursor appends at the end, so text the user has selected is not overwritten. The
    // moveCursor call afterwards scrolls to the new entry.
    QTextCursor c(edt->document());
    c.movePosition(QTextCursor::End);
    c.insertText(s);
    edt->moveCursor(QTextCursor::End);
}

bool TDlgSelfMnyBox::is_Waiting() const
{
    // Asks for the panel's own hidden flag. isVisible() would also be false whenever the wallet
    // itself is hidden, and a wait still under way would be missed.
    return !Pnl_SysWait->isHidden();
}
