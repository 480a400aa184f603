/*
 * Declares the wallet dialog and the small record it logs after a gift to a club. Outside code
 * drives it through three groups of methods: the do_UPdStsPnl calls bring new prop lists to the
 * pages, the dts_Rec calls report how a money transfer ended, and doShow_SysWaitIf raises or
 * lowers the panel that blocks input while an order is under way. The dialog's own clicks go the
 * other way, through the handlers to the host. The widget pointers are set by the constructor and
 * stay valid for the life of the dialog.
 */
#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CQXBetToolsDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class IWalletBoxHost;
class TKZImgGdiBitBtn;
class TKZClickLabel;
class TQXPropsTMnger;
class TTenroImage;
class TWltStsCart;
class TWltStsPage;

// What the wallet logs of a successful gift to a club: the money kind, the amount and the note.
struct TWltGrpMnyRec
{
    // The default 3 is copper, the kind that this dialog sends.
    int32_t mny_kind = 3;
    QString mny_count;
    QString mny_note;
};

// The user's wallet and props box: balances, copper to a user or a club, the props shops with
// their carts and the own props. One for the whole run; closing only hides it.
class TDlgSelfMnyBox : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    // Sizes the page flags below as well. Their initialiser lists six values, so a larger count
    // needs more of them: the missing ones would start as false and their pages would skip the
    // first-opening step.
    static constexpr int PAGE_COUNT = 6;
    static constexpr int MSG_SECONDS = 20;
    // The reply code for too little money; dts_Rec_SndMnyToGrp_Err gives it a text of its own, and
    // other codes share a general one.
    static constexpr int32_t ERR_GRPMNY_NOTENOUGH = 13011;

    TDlgSelfMnyBox(TQXPropsTMnger *props, IWalletBoxHost *host);
    ~TDlgSelfMnyBox() override;

    // True until the first show, which opens page 0. ini_ReDrawAllData sets it again, so the next
    // show starts from page 0 once more.
    bool is_FstShow = true;
    // One flag a page, true until the page is first opened. Only pages 3 and 4 act on it, by
    // choosing their first tab.
    bool is_fsdw_mbd[PAGE_COUNT] = {true, true, true, true, true, true};
    // The position in each list is the page or tab number that the matching set_ function takes.
    QList<TKZImgGdiBitBtn *> tsbtn_list, buybtn_list, sfwbtn_list;
    QList<TWltStsPage *> fmlist_buy, fmlist_sfow;
    TWltStsPage *fmshop_dmd = nullptr;
    TWltStsCart *fmlsvw_buysts = nullptr, *fmlsvw_rcysts = nullptr, *fmlsvw_dmdsts = nullptr;

    QStackedWidget *NtBkCtrl_Main = nullptr;
    QStackedWidget *NtBk_Buy = nullptr, *NtBk_SfOw = nullptr;
    QWidget *Pnl_Content = nullptr, *Pnl_SysWait = nullptr;
    QLabel *Lbl_SysWaitCap = nullptr;
    QLabel *Lbl_SfOwGd_Cap = nullptr, *Lbl_SfOwCp_Cap = nullptr, *Lbl_SfOwDmd_Cap = nullptr;
    QLabel *Lbl_SfOw_Gold = nullptr, *Lbl_SfOw_Copp = nullptr, *Lbl_SfOw_Dmd = nullptr;
    TKZImgGdiBitBtn *SBtn_BuyGd = nullptr;
    TKZClickLabel *Lbl_MoreDmd = nullptr;
    // page 0
    QLabel *Lbl_SdUsid = nullptr, *Lbl_SdCount = nullptr;
    QLineEdit *Edt_SdUsid = nullptr, *Edt_SdCount = nullptr;
    TKZImgGdiBitBtn *Btn_SdMny = nullptr;
    QTextEdit *REdt_SdMny = nullptr;
    // page 1
    QLabel *Lbl_SMGp_GpID = nullptr, *Lbl_GPName_Cap = nullptr, *Lbl_GPName = nullptr, *Lbl_SMGp_Cut = nullptr,
           *Lbl_SMGp_Note = nullptr;
    QLineEdit *Edt_SMGp_GpID = nullptr, *Edt_SMGp_Cut = nullptr, *Edt_SMGp_Note = nullptr;
    TKZImgGdiBitBtn *SBtn_SdGpMny_Chk = nullptr, *SBtn_SdGpMny_OK = nullptr;
    QTextEdit *REdt_GpSdMny = nullptr;
    // carts
    QLabel *Lbl_SpCrt_Cap = nullptr, *Lbl_RcyCrt_Cap = nullptr, *Lbl_DmdCrt_Cap = nullptr;
    QLabel *Lbl_ToTal_Cap = nullptr, *Lbl_ToTalRcy_Cap = nullptr, *Lbl_ToTalDmd_Cap = nullptr;
    QLabel *Lbl_ToTal = nullptr, *Lbl_ToTalRcy = nullptr, *Lbl_ToTalDmd = nullptr;
    QLabel *Lbl_Buy_Note = nullptr, *Lbl_Recy_Note = nullptr, *Lbl_Dmd_Note = nullptr;
    TKZImgGdiBitBtn *SBtn_BuySts = nullptr, *SBtn_RcySts = nullptr, *SBtn_DmdSts = nullptr;

    // ---- operations of the props model, the contest zone and the main window
    void doRefsh_SelfMny();
    void doShowPage_BuySt() { set_ToolsBtnDown(3); }
    void doShowPage_Dmd() { set_ToolsBtnDown(5); }
    void doShow_SysWaitIf(bool show);
    bool is_Waiting() const;
    void doClr_ShopCat(int32_t panelType);
    void do_UPdStsPnl_All();
    // With clearRcy the recycle cart is emptied after the pages are refilled, for when its rows no
    // longer fit the props owned.
    void do_UPdStsPnl_Self_All(bool clearRcy);
    void do_UPdStsPnl_Sf_Bet(bool clearRcy);
    void do_UPdStsPnl_Sf_Lck(bool clearRcy);
    void do_UPdStsPnl_Sf_Inf(bool clearRcy);
    void do_UPdStsPnl_Dmd();
    void dts_Rec_SdMnyToUs_OK(const QString &userId, int32_t mnyKind, const QString &msg, const QString &commission,
                              const QString &copp, const QString &silv, const QString &gold, const QString &amount);
    // For a reply without details: it enables the send button and logs nothing.
    void dts_Rec_SdMnyToUs_OK();
    void dts_Rec_SdMnyToUs_Err();
    void dts_Rec_SndMnyToGrp_OK(const TWltGrpMnyRec &rec, const QString &newFund, int32_t mark, int32_t grpId,
                                const QString &commission);
    void dts_Rec_SndMnyToGrp_Err(int32_t code);
    void ini_ReDrawAllData();
    void add_InfoToREdt(QTextEdit *edt, const QString &text);
    void add_InfoToREdt(QTextEdit *edt, const QStringList &texts);
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // ---- pages and buttons
    void set_ToolsBtnDown(int index);
    void set_BuyTabDown(int index);
    void set_SfOwTabDown(int index);
    int current_Page() const;
    void dts_ToSndMny();
    // 0 and the reasons in the club log when refused; else the club id, amount text without ",".
    int32_t chk_SdGrpInput(bool note, QString &amount);
    void dts_ToSndMnyToGrp();
    void doBuySts_Gold();
    void doRcySts_Copp();
    void doChgSts_Dmd();
    void SBtn_BuyGdClick();
    void Lbl_MoreDmdClick();

    // ---- frame and cart handlers
    void do_FmBuyClick(int32_t id, int32_t count);
    void do_FmRcyClick(int32_t id, int32_t count);
    void do_FmUseClick(int32_t id);
    void do_FmBuyDmdClick(int32_t id, int32_t count);
    void do_BuyShopCat_Chg();
    void do_SysRecyCat_Chg(int32_t id, int32_t count);
    void do_SysDmdCat_Chg();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildTop(QWidget *parent);
    QWidget *buildSendUser();
    QWidget *buildSendGroup();
    QWidget *buildBuy();
    QWidget *buildOwn();
    QWidget *buildDmd();
    // Returns the box without a parent; the caller must place it on a page.
    QWidget *buildCart(TWltStsCart *cart, QLabel *&cap, QLabel *&totCap, QLabel *&tot, QLabel *&note,
                       TKZImgGdiBitBtn *&btn);
    void setTabsDown(const QList<TKZImgGdiBitBtn *> &tabs, QStackedWidget *nb, int index);
    void showMsg(const QString &text);
    void amountEdited(QLineEdit *edt);
    void refreshOwnPage(int kind, bool clearRcy);
    TQXPropsCtList takeCart(TWltStsCart *cart) const;

    // May be null, as may m_host; neither is deleted by the dialog.
    TQXPropsTMnger *m_props;
    IWalletBoxHost *m_host;
};
