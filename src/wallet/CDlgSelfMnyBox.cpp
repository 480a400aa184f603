/*
 * Builds the wallet window once, in the constructor: a balance strip on top, a column of tool
 * buttons on the left, a stack of six pages beside it and a hidden wait panel over the whole. The
 * build functions create widgets, store them in the dialog's members and wire their signals to
 * handlers; what a click then does is decided in those handlers. A page's place in the stack is
 * also the index of its tool button, so captions, buttons and addWidget calls must keep one order.
 * The three shop pages share one cart builder, which tells them apart by the cart's list type.
 */
#include "CDlgSelfMnyBox.h"

#include "CKZClickLabel.h"
#include "CKZFormStyle.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CWltStsCart.h"
#include "CWltStsPage.h"
#include "IResources.h"
#include "IWalletBoxHost.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

namespace {
// The pages get what the tool column and the balance strip leave: 800 - 112 = 688 wide and 470 -
// 44 = 426 high. The positions inside the pages are fixed numbers chosen for that size, so a
// change here means checking them too.
constexpr int kLeftW = 112, kTopH = 44, kContW = 800, kContH = 470;
// The shop pages put their cart at x = 430, so it ends at 430 + 250 = 680, inside the 688 pixels
// of a page.
constexpr int kCartW = 250;

QLabel *label(QWidget *parent, const QString &text, const QRect &r, Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(al);
    return l;
}

TKZImgGdiBitBtn *button(QWidget *parent, const QString &caption, const QRect &r)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_NORM, false);
    b->set_Caption(caption);
    b->setGeometry(r);
    return b;
}

// A log that the user can select from but not edit. Refusing rich text only concerns what is typed
// or pasted; the logged text stays plain because add_InfoToREdt inserts it as plain text.
QTextEdit *logEdit(QWidget *parent, const QRect &r)
{
    auto *e = new QTextEdit(parent);
    e->setReadOnly(true);
    e->setAcceptRichText(false);
    e->setGeometry(r);
    return e;
}
} // namespace

// Either pointer may be null: the handlers test the host before each use, and the model is tested
// before its lists are read. The dialog owns neither of them.
TDlgSelfMnyBox::TDlgSelfMnyBox(TQXPropsTMnger *props, IWalletBoxHost *host) : m_props(props), m_host(host)
{
    setFont(tenroUi().SFT_NORM);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("MNY_BOXCAP"));
    TKZFormStyle::set_StayOnTop(this, true);

    QWidget *base = Panel_SPF_ContBase;
    Pnl_Content = new QWidget(base);
    Pnl_Content->setGeometry(0, 0, kContW, kContH);
    buildTop(Pnl_Content);

    const QString toolCaps[PAGE_COUNT] = {tenroText("MNY_SENDERCOP"), tenroText("USGP_MNY_SENDMNY"),
                                          tenroText("MNY_TRANS"),     tenroText("BET_TOOL_BUY"),
                                          tenroText("BET_TOOL_SELF"), tenroText("STS_DMDBUY")};
    // The buttons stand 40 pixels apart, the first at y = 44 + 4 = 48 and the last at 48 + 5 * 40
    // = 248. Each one captures its own index by value and passes it on as the page number.
    for (int i = 0; i < PAGE_COUNT; ++i) {
        auto *b = new TKZImgGdiBitBtn(Pnl_Content);
        TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, tenroUi().SFT_NORM, false);
        b->set_s_AlowDown(true);
        b->set_Caption(toolCaps[i]);
        b->setGeometry(4, kTopH + 4 + i * 40, kLeftW - 8, 36);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { set_ToolsBtnDown(i); });
        tsbtn_list << b;
    }
    // The button is hidden rather than left out, so that the indexes after it still match their
    // pages; its place in the column stays empty.
    tsbtn_list[2]->setVisible(false); // money conversion is not offered

    NtBkCtrl_Main = new QStackedWidget(Pnl_Content);
    NtBkCtrl_Main->setGeometry(kLeftW, kTopH, kContW - kLeftW, kContH - kTopH);
    // The order of these calls gives the page numbers. Other code relies on them as plain numbers:
    // doShowPage_BuySt opens 3, doShowPage_Dmd opens 5, and set_ToolsBtnDown treats 3 and 4
    // specially.
    NtBkCtrl_Main->addWidget(buildSendUser());
    NtBkCtrl_Main->addWidget(buildSendGroup());
    // An empty page that holds index 2 for the hidden button; without it the shop pages would each
    // move down by one.
    NtBkCtrl_Main->addWidget(new QWidget);
    NtBkCtrl_Main->addWidget(buildBuy());
    NtBkCtrl_Main->addWidget(buildOwn());
    NtBkCtrl_Main->addWidget(buildDmd());

    // The wait panel covers the whole content and takes its clicks and keys. Disabling the content
    // instead would leave its image buttons disabled for good once it is enabled again.
    Pnl_SysWait = new QWidget(base);
    Pnl_SysWait->setGeometry(0, 0, kContW, kContH);
    Pnl_SysWait->setFocusPolicy(Qt::StrongFocus);
    // The box is centred, at x = (800 - 320) / 2 = 240 and y = (470 - 60) / 2 = 205. It fills its
    // own background to keep the text readable, while the panel around it is not filled and lets
    // the page show through.
    auto *waitBox = new QWidget(Pnl_SysWait);
    waitBox->setGeometry((kContW - 320) / 2, (kContH - 60) / 2, 320, 60);
    waitBox->setAutoFillBackground(true);
    Lbl_SysWaitCap = label(waitBox, tenroText("CAP_WAITMSG_DATAUPD"), QRect(0, 0, 320, 60), Qt::AlignCenter);
    QFont wf = tenroUi().SFT_BIG;
    wf.setBold(true);
    Lbl_SysWaitCap->setFont(wf);
    Lbl_SysWaitCap->setStyleSheet(QStringLiteral("color:#8b0000"));
    Pnl_SysWait->setVisible(false);

    // The frame of the base class takes SPF_CONT_INSET at the left, right and bottom and
    // SPF_CONT_TOP above, so these are added to keep the whole content visible.
    resize(kContW + 2 * SPF_CONT_INSET, kContH + SPF_CONT_TOP + SPF_CONT_INSET);
}

// Nothing is freed by hand: the widgets are deleted by their Qt parents, and the props model and
// the host belong to others.
TDlgSelfMnyBox::~TDlgSelfMnyBox() = default;

// The amounts start as "0" and are filled by doRefsh_SelfMny, which also sets the third balance,
// shown on the Dmd page and not here.
void TDlgSelfMnyBox::buildTop(QWidget *p)
{
    const QString own = tenroText("MNY_SFOWNCAP");
    QFont bf = tenroUi().SFT_BIG;
    bf.setBold(true);
    Lbl_SfOwGd_Cap = label(p, own + tenroText("MNY_GOLD"), QRect(kLeftW, 8, 90, 28), Qt::AlignRight | Qt::AlignVCenter);
    Lbl_SfOw_Gold = label(p, QStringLiteral("0"), QRect(kLeftW + 92, 8, 150, 28), Qt::AlignCenter);
    Lbl_SfOwCp_Cap =
        label(p, own + tenroText("MNY_COPPER"), QRect(kLeftW + 250, 8, 90, 28), Qt::AlignRight | Qt::AlignVCenter);
    Lbl_SfOw_Copp = label(p, QStringLiteral("0"), QRect(kLeftW + 342, 8, 170, 28), Qt::AlignCenter);
    for (QLabel *l : {Lbl_SfOw_Gold, Lbl_SfOw_Copp}) {
        l->setFont(bf);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    // The amounts in their colours on white boxes: on the blue skin behind them no colour of
    // gold or copper could be read.
    Lbl_SfOw_Gold->setStyleSheet(QStringLiteral("color:#7a5800; background:#ffffff"));
    Lbl_SfOw_Copp->setStyleSheet(QStringLiteral("color:#8b4513; background:#ffffff"));
    SBtn_BuyGd = button(p, tenroText("MNY_DORECG"), QRect(kContW - 150, 8, 140, 28));
    connect(SBtn_BuyGd, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::SBtn_BuyGdClick);
}

QWidget *TDlgSelfMnyBox::buildSendUser()
{
    auto *pg = new QWidget;
    Lbl_SdUsid =
        label(pg, tenroText("MNY_SDRCUSCAP") + QStringLiteral("【") + tenroText("LGIN_USNK") + QStringLiteral("】"),
              QRect(20, 20, 200, 26), Qt::AlignRight | Qt::AlignVCenter);
    Edt_SdUsid = new QLineEdit(pg);
    Edt_SdUsid->setGeometry(226, 20, 200, 26);
    Lbl_SdCount = label(pg, tenroText("MNY_SDCOUNT") + QLatin1Char(' '), QRect(20, 56, 200, 26),
                        Qt::AlignRight | Qt::AlignVCenter);
    Edt_SdCount = new QLineEdit(QStringLiteral("0"), pg);
    Edt_SdCount->setGeometry(226, 56, 200, 26);
    // textEdited is sent for typing only, not for setText, so amountEdited can write the formatted
    // text back without calling itself again.
    connect(Edt_SdCount, &QLineEdit::textEdited, this, [this] { amountEdited(Edt_SdCount); });
    Btn_SdMny = button(pg, tenroText("CAP_OK"), QRect(440, 56, 100, 26));
    connect(Btn_SdMny, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::dts_ToSndMny);
    REdt_SdMny = logEdit(pg, QRect(20, 96, kContW - kLeftW - 40, kContH - kTopH - 110));
    return pg;
}

QWidget *TDlgSelfMnyBox::buildSendGroup()
{
    auto *pg = new QWidget;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Lbl_SMGp_GpID = label(pg, tenroText("USGP_JNVT_VTGPID"), QRect(20, 16, 140, 26), right);
    Edt_SMGp_GpID = new QLineEdit(pg);
    Edt_SMGp_GpID->setGeometry(166, 16, 120, 26);
    Lbl_GPName_Cap = label(pg, tenroText("USGP_GP_NAMECAP"), QRect(300, 16, 100, 26), right);
    // Empty until chk_SdGrpInput finds the club of the typed number; a failed check clears it
    // again.
    Lbl_GPName = label(pg, QString(), QRect(406, 16, 240, 26), Qt::AlignCenter);
    Lbl_GPName->setFrameShape(QFrame::Panel);
    Lbl_GPName->setFrameShadow(QFrame::Sunken);
    Lbl_SMGp_Cut = label(pg, tenroText("USGP_MNY_SDGPCOUT"), QRect(20, 50, 140, 26), right);
    Edt_SMGp_Cut = new QLineEdit(QStringLiteral("0"), pg);
    Edt_SMGp_Cut->setGeometry(166, 50, 200, 26);
    connect(Edt_SMGp_Cut, &QLineEdit::textEdited, this, [this] { amountEdited(Edt_SMGp_Cut); });
    Lbl_SMGp_Note = label(pg, tenroText("USGP_MNY_NOTE"), QRect(20, 84, 140, 26), right);
    Edt_SMGp_Note = new QLineEdit(pg);
    Edt_SMGp_Note->setGeometry(166, 84, 480, 26);
    SBtn_SdGpMny_Chk = button(pg, tenroText("USGP_SDMNY_CHK"), QRect(166, 118, 120, 28));
    SBtn_SdGpMny_OK = button(pg, tenroText("USGP_SDMNY_CAP"), QRect(296, 118, 120, 28));
    // Runs the same check as the send button but sends nothing. Passing true asks for a line in
    // the log when the input is good; the amount text is not needed here and is dropped.
    connect(SBtn_SdGpMny_Chk, &TKZImgGdiBitBtn::clicked, this, [this] {
        QString amount;
        chk_SdGrpInput(true, amount);
    });
    connect(SBtn_SdGpMny_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::dts_ToSndMnyToGrp);
    REdt_GpSdMny = logEdit(pg, QRect(20, 156, kContW - kLeftW - 40, kContH - kTopH - 170));
    return pg;
}

// Wraps a cart in a box with its heading, total, order button and note. The label and button
// arguments are references to the dialog's members and are set here, so the caller can use them
// only after the call. The caller then gives the box its parent and position and fills in the
// captions, which differ from shop to shop; the currency in the price column is chosen here from
// the list type.
QWidget *TDlgSelfMnyBox::buildCart(TWltStsCart *cart, QLabel *&cap, QLabel *&totCap, QLabel *&tot, QLabel *&note,
                                   TKZImgGdiBitBtn *&btn)
{
    auto *box = new QWidget;
    box->setFixedWidth(kCartW);
    cap = label(box, QString(), QRect(30, 4, kCartW - 34, 24));
    // The picture is decoration: with no resource set or no such picture the heading still starts
    // at x = 30, and the cart works the same.
    if (const IResources *res = tenroUi().RES_MIX) {
        const QImage pic = res->get_Picture(cart->stlst_type() == PRPPNL_RCY ? QStringLiteral("us_rcybox")
                                                                             : QStringLiteral("us_shopcart"));
        if (!pic.isNull()) {
            auto *img = new QLabel(box);
            img->setPixmap(QPixmap::fromImage(pic.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            img->setGeometry(2, 4, 24, 24);
        }
    }
    QFont bf = font();
    bf.setBold(true);
    cap->setFont(bf);
    cart->setParent(box);
    cart->setGeometry(0, 32, kCartW, 250);
    totCap = label(box, QString(), QRect(4, 288, kCartW - 8, 22));
    tot = label(box, QStringLiteral("0"), QRect(4, 312, kCartW - 8, 24), Qt::AlignCenter);
    tot->setFont(bf);
    tot->setStyleSheet(QStringLiteral("color:#8b0000"));
    btn = button(box, QString(), QRect((kCartW - 120) / 2, 342, 120, 30));
    note = label(box, QString(), QRect(4, 376, kCartW - 8, 40), Qt::AlignLeft | Qt::AlignTop);
    note->setWordWrap(true);
    const QString priceCap = tenroText("STS_SPRIC") + QLatin1Char('(');
    // PRPPNL_RCY is paid in copper and PRPPNL_DMD in its own points; any other list type falls
    // through to gold.
    const QString curr = cart->stlst_type() == PRPPNL_RCY   ? tenroText("MNY_COPPER")
                         : cart->stlst_type() == PRPPNL_DMD ? tenroText("USIF_CLRIF_QXPTCAP")
                                                            : tenroText("MNY_GOLD");
    QTreeWidget *lv = cart->LstVw_Sts;
    lv->setHeaderLabels(
        {QString(), tenroText("CAP_SGFUTNAME"), tenroText("USGP_MNY_COUNT"), priceCap + curr + QLatin1Char(')')});
    // The first column has no heading and is squeezed to one pixel. The four together take 1 + 95
    // + 45 + 85 = 226 of the 250 pixels, which leaves 24 for the frame and a scroll bar.
    const int widths[4] = {1, 95, 45, 85};
    for (int c = 0; c < 4; ++c) {
        lv->setColumnWidth(c, widths[c]);
        lv->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    return box;
}

QWidget *TDlgSelfMnyBox::buildBuy()
{
    auto *pg = new QWidget;
    const QString tabs[3] = {tenroText("STS_BETCAP"), tenroText("STS_LUKCAP"), tenroText("STS_ADCCAP")};
    NtBk_Buy = new QStackedWidget(pg);
    NtBk_Buy->setGeometry(4, 36, 420, 380);
    // Each round adds a tab button, its page in the stack and its entry in fmlist_buy, so one
    // index serves all three. The pages stay unfilled here; do_UPdStsPnl_All hands them their
    // props by the same index.
    for (int i = 0; i < 3; ++i) {
        auto *t = button(pg, tabs[i], QRect(4 + i * 100, 5, 96, 29));
        connect(t, &TKZImgGdiBitBtn::clicked, this, [this, i] { set_BuyTabDown(i); });
        buybtn_list << t;
        auto *f = new TWltStsPage(m_props, PRPPNL_BUY);
        f->Fclick_Op = [this](int32_t id, int32_t ct) { do_FmBuyClick(id, ct); };
        NtBk_Buy->addWidget(f);
        fmlist_buy << f;
    }
    fmlsvw_buysts = new TWltStsCart(m_props, PRPPNL_BUY);
    QWidget *box = buildCart(fmlsvw_buysts, Lbl_SpCrt_Cap, Lbl_ToTal_Cap, Lbl_ToTal, Lbl_Buy_Note, SBtn_BuySts);
    box->setParent(pg);
    box->move(430, 0);
    Lbl_SpCrt_Cap->setText(tenroText("MNY_SFOWNCAP") + tenroText("MNY_SHOPCART"));
    Lbl_ToTal_Cap->setText(TTenroUtils::fill_Pmt(
        tenroText("STS_TOTNDCAP"), 1, QStringLiteral(" 『 ") + tenroText("MNY_GOLD") + QStringLiteral(" 』")));
    SBtn_BuySts->set_Caption(tenroText("STS_DOBUY"));
    Lbl_Buy_Note->setText(tenroText("STS_UPBCT_NT"));
    // Set for changes made in the cart list itself. Adding from a shop page goes through
    // do_FmBuyClick, which brings the total up to date on its own.
    fmlsvw_buysts->OnLstVwItemChged = [this] { do_BuyShopCat_Chg(); };
    connect(SBtn_BuySts, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::doBuySts_Gold);
    return pg;
}

QWidget *TDlgSelfMnyBox::buildOwn()
{
    auto *pg = new QWidget;
    const QString tabs[3] = {tenroText("STS_BETCAP"), tenroText("STS_LUKCAP"), tenroText("STS_ADCCAP")};
    NtBk_SfOw = new QStackedWidget(pg);
    NtBk_SfOw->setGeometry(4, 36, 420, 380);
    for (int i = 0; i < 3; ++i) {
        auto *t = button(pg, tabs[i], QRect(4 + i * 100, 5, 96, 29));
        connect(t, &TKZImgGdiBitBtn::clicked, this, [this, i] { set_SfOwTabDown(i); });
        sfwbtn_list << t;
        // Built with the recycle list type, so a page here offers two actions: one puts a number
        // of a prop into the cart, the other uses the prop at once and passes its id alone.
        auto *f = new TWltStsPage(m_props, PRPPNL_RCY);
        f->Fclick_Op = [this](int32_t id, int32_t ct) { do_FmRcyClick(id, ct); };
        f->Fclick_Use = [this](int32_t id) { do_FmUseClick(id); };
        NtBk_SfOw->addWidget(f);
        fmlist_sfow << f;
    }
    fmlsvw_rcysts = new TWltStsCart(m_props, PRPPNL_RCY);
    QWidget *box = buildCart(fmlsvw_rcysts, Lbl_RcyCrt_Cap, Lbl_ToTalRcy_Cap, Lbl_ToTalRcy, Lbl_Recy_Note, SBtn_RcySts);
    box->setParent(pg);
    box->move(430, 0);
    Lbl_RcyCrt_Cap->setText(tenroText("MNY_SFOWNCAP") + tenroText("STS_RETSCAP"));
    Lbl_ToTalRcy_Cap->setText(tenroText("CAP_BETTOTAL") + tenroText("STS_RETSYS") + QStringLiteral("【")
                              + tenroText("MNY_COPPER") + QStringLiteral("】"));
    SBtn_RcySts->set_Caption(tenroText("STS_RETSYS"));
    Lbl_Recy_Note->setText(tenroText("STS_UPRCT_NT"));
    // Unlike the other two carts this one reports the prop and a count, because the own pages must
    // correct the number they show as well as the total.
    fmlsvw_rcysts->OnLstVwRcyChged = [this](int32_t id, int32_t ct) { do_SysRecyCat_Chg(id, ct); };
    connect(SBtn_RcySts, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::doRcySts_Copp);
    return pg;
}

QWidget *TDlgSelfMnyBox::buildDmd()
{
    auto *pg = new QWidget;
    Lbl_SfOwDmd_Cap = label(pg, tenroText("MNY_SFOWNCAP") + tenroText("USIF_CLRIF_QXPTCAP"), QRect(4, 5, 90, 26),
                            Qt::AlignRight | Qt::AlignVCenter);
    Lbl_SfOw_Dmd = label(pg, QStringLiteral("0"), QRect(98, 5, 150, 26), Qt::AlignCenter);
    QFont bf = tenroUi().SFT_BIG;
    bf.setBold(true);
    Lbl_SfOw_Dmd->setFont(bf);
    Lbl_SfOw_Dmd->setFrameShape(QFrame::Panel);
    Lbl_SfOw_Dmd->setFrameShadow(QFrame::Sunken);
    Lbl_SfOw_Dmd->setStyleSheet(QStringLiteral("color:#0050b0; background:#ffffff"));
    Lbl_MoreDmd = new TKZClickLabel(tenroText("STS_DMDMORCHG"), pg);
    QFont lf = font();
    lf.setBold(true);
    lf.setUnderline(true);
    Lbl_MoreDmd->setFont(lf);
    Lbl_MoreDmd->setStyleSheet(QStringLiteral("color:blue"));
    Lbl_MoreDmd->setGeometry(260, 5, 160, 26);
    Lbl_MoreDmd->setCursor(Qt::PointingHandCursor);
    connect(Lbl_MoreDmd, &TKZClickLabel::clicked, this, &TDlgSelfMnyBox::Lbl_MoreDmdClick);
    // There is only one page of these props, so it sits directly on pg without tabs or a stack of
    // its own.
    fmshop_dmd = new TWltStsPage(m_props, PRPPNL_DMD, pg);
    fmshop_dmd->setGeometry(4, 36, 420, 380);
    fmshop_dmd->Fclick_Op = [this](int32_t id, int32_t ct) { do_FmBuyDmdClick(id, ct); };
    fmlsvw_dmdsts = new TWltStsCart(m_props, PRPPNL_DMD);
    QWidget *box = buildCart(fmlsvw_dmdsts, Lbl_DmdCrt_Cap, Lbl_ToTalDmd_Cap, Lbl_ToTalDmd, Lbl_Dmd_Note, SBtn_DmdSts);
    box->setParent(pg);
    box->move(430, 0);
    Lbl_DmdCrt_Cap->setText(tenroText("MNY_SFOWNCAP") + tenroText("STS_DMDBUY"));
    Lbl_ToTalDmd_Cap->setText(
        TTenroUtils::fill_Pmt(tenroText("STS_TOTNDCAP"), 1,
                              QStringLiteral(" 『 ") + tenroText("USIF_CLRIF_QXPTCAP") + QStringLiteral(" 』")));
    SBtn_DmdSts->set_Caption(tenroText("MNY_DOCHGD"));
    Lbl_Dmd_Note->setText(tenroText("STS_UPBCT_NT"));
    fmlsvw_dmdsts->OnLstVwItemChged = [this] { do_SysDmdCat_Chg(); };
    connect(SBtn_DmdSts, &TKZImgGdiBitBtn::clicked, this, &TDlgSelfMnyBox::doChgSts_Dmd);
    // This page is filled at once when the model exists. do_UPdStsPnl_Dmd sets the same list again
    // when the model reports a change.
    if (m_props)
        fmshop_dmd->setFm_Ids(m_props->prpids_dmds);
    return pg;
}
