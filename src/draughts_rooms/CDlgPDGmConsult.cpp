/*
 * Shows the terms proposed for a draughts game, lets the user change them and reports agreement, a
 * counter-proposal or refusal. The constructor builds the controls and fills the lists once;
 * ini_DlgInfo then loads a rule into them and may be called again for the next proposal. Agree and
 * Edit copy the choices into Rule_Info before ending the dialog, each with its own result code,
 * while Cancel leaves Rule_Info untouched. The backgrounds are painted when the dialog is shown.
 */
#include "CDlgPDGmConsult.h"
#include "CKZFitLabel.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXGroup.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IHallLookup.h"
#include "IResources.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace cdlgpdgmconsult {

// The take-back counts offered; the first also serves as the fallback in set_Rule.
constexpr int32_t kRegCounts[] = {1, 3, 5};
// These sizes mark where the fixed entries end and an added one begins. They must equal what
// ini_CtrlInfo puts into the lists, or trim_To would cut real choices or keep old extras.
constexpr int kFixedAllTime = int(csmtm_all_val.size());
constexpr int kFixedStepAdSnd = int(csmtm_stpsnd_val.size());
constexpr int kFixedRegCt = int(std::size(kRegCounts));

QString fill_Num(const char *key, int32_t v)
{
    return tenroText(key).replace(QLatin1String("%1%"), QString::number(v));
}

// The text of a main time that none of the choices has.
QString all_TimeText(int32_t sec)
{
    // Takes the largest unit that divides evenly: 7200 gives 2 hours, 5400 gives 90 minutes and 45
    // stays in seconds.
    if (sec % 3600 == 0)
        return fill_Num("GAME_TMHORCAP", sec / 3600);
    if (sec % 60 == 0)
        return fill_Num("GAME_TMMINCAP", sec / 60);
    return fill_Num("GAME_TMSNDCAP", sec);
}

// Drops the extra entry a former filling added.
void trim_To(QComboBox *cb, int fixed)
{
    // Removes from the end, so the fixed entries keep their indexes.
    while (cb->count() > fixed)
        cb->removeItem(cb->count() - 1);
}

// Selects the entry of a value; a positive value that none has becomes an extra entry, so that
// what was received is what is shown and, when agreed, sent back. Anything else shows the first.
void select_Val(QComboBox *cb, int32_t v, const QString &extratext)
{
    // Looks up the stored number, not the text. In the take-back list 1, 3, 5 a received 3 selects
    // index 1, while 7 is appended and selected as index 3.
    const int i = cb->findData(v);
    if (i >= 0) {
        cb->setCurrentIndex(i);
        return;
    }
    if (v > 0) {
        cb->addItem(extratext, v);
        cb->setCurrentIndex(cb->count() - 1);
        return;
    }
    cb->setCurrentIndex(0);
}

// Labels take nicknames and other outside texts as they are, never as markup.
QLabel *plain_Label(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Fits the label to its text before using its height, so set text and font first. With a list at y
// 28, 26 high, and a label 16 high, the label goes to y 33. Its x stays.
void centre_On(QLabel *l, const QWidget *cb)
{
    l->adjustSize();
    l->move(l->x(), cb->y() + (cb->height() - l->height()) / 2);
}

} // namespace cdlgpdgmconsult

using namespace cdlgpdgmconsult;

// The order matters: controls first, then ini_CtrlInfo, which uses all of them, then the signals,
// so that filling the controls triggers no handler. Each control has a parent that frees it.
TDlgPDGmConsult::TDlgPDGmConsult()
{
    // Creation: a fixed, always-on-top box in the main window's look.
    apply_MainSkin();
    set_S_BoardSizeable(false);
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconCloseEnable(false);
    setFont(tenroUi().SFT_BIG);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(474, 386); // the title bar included
    QFont capf = tenroUi().SFT_BIG;
    capf.setBold(true);
    Lab_Caption->setFont(capf);
    Lab_Caption->setStyleSheet(QStringLiteral("color: white;"));

    QWidget *c = Panel_SPF_ContBase;
    // Created first so that it lies beneath the panels; in Qt later siblings are stacked on top.
    // The panels' own pictures follow the same rule.
    Img_BkAll = new TTenroImage(c);
    Img_BkAll->setGeometry(0, 0, c->width(), c->height());
    Panel_Title = new QWidget(c);
    Panel_Title->setGeometry(6, 6, 452, 68);
    Img_Title = new TTenroImage(Panel_Title);
    Img_Title->setGeometry(0, 0, 452, 68);
    // Each name has the room beside the picture from its own edge of the title down to the other
    // edge: a long one goes over two lines or smaller there rather than under the picture.
    Img_Stone = new TTenroImage(Panel_Title);
    // The picture sits at x 198, y 6 and covers x 198 to 252.
    Img_Stone->setGeometry((452 - 55) / 2, (68 - 55) / 2, 55, 55);
    Label_Req = new TKZFitLabel(Panel_Title);
    // From x 10 the width is 198 - 6 - 10 = 182, which ends 6 pixels before the picture.
    Label_Req->setGeometry(10, 9, Img_Stone->x() - 6 - 10, 68 - 2 * 9);
    Label_Req->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_Acp = new TKZFitLabel(Panel_Title);
    // right() is the last pixel inside, 252, so adding 7 leaves the same 6 pixels free and starts
    // the name at 259.
    Label_Acp->setGeometry(Img_Stone->geometry().right() + 7, 9, Label_Req->width(), 68 - 2 * 9);
    Label_Acp->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    Pnl_CtBase = new QWidget(c);
    // The panels are 8 pixels apart: the title ends at 6 + 68 = 74 and this one starts at 82; it
    // ends at 275 and the buttons start at 283.
    Pnl_CtBase->setGeometry(6, 82, 452, 193);
    Img_CtBase = new TTenroImage(Pnl_CtBase);
    Img_CtBase->setGeometry(0, 0, 452, 193);
    Lbl_GmType = plain_Label(Pnl_CtBase);
    Lbl_GmType->setGeometry(16, 8, 420, 22);
    Lbl_GmType->setAlignment(Qt::AlignCenter);

    SGrp_Tm = new TKZQXGroup(Pnl_CtBase);
    SGrp_Tm->setGeometry(12, 34, 428, 70);
    SGrp_Tm->set_S_BkImgCtrl(Img_CtBase);
    Label_AllTime = plain_Label(SGrp_Tm);
    Label_AllTime->move(14, 30);
    CBox_AllTime = new QComboBox(SGrp_Tm);
    CBox_AllTime->setGeometry(110, 28, 100, 26);
    Lbl_StepAdSnd = plain_Label(SGrp_Tm);
    Lbl_StepAdSnd->move(222, 30);
    CBox_StepAdSnd = new QComboBox(SGrp_Tm);
    CBox_StepAdSnd->setGeometry(318, 28, 100, 26);

    SGrp_Other = new TKZQXGroup(Pnl_CtBase);
    SGrp_Other->setGeometry(12, 110, 428, 74);
    SGrp_Other->set_S_BkImgCtrl(Img_CtBase);
    ChkBox_CanRegt = new QCheckBox(SGrp_Other);
    Lbl_CanRgt = plain_Label(SGrp_Other);
    Lbl_CanRgt->move(30, 32);
    CmBox_RegCt = new QComboBox(SGrp_Other);
    CmBox_RegCt->setGeometry(110, 30, 56, 26);
    Lbl_RegCount = plain_Label(SGrp_Other);
    Lbl_RegCount->move(172, 32);
    Lbl_SelStone = plain_Label(SGrp_Other);
    Lbl_SelStone->move(222, 32);
    CBox_StCol = new QComboBox(SGrp_Other);
    CBox_StCol->setGeometry(318, 30, 100, 26);

    Pnl_Btm = new QWidget(c);
    Pnl_Btm->setGeometry(6, 283, 452, 54);
    Img_BtmBk = new TTenroImage(Pnl_Btm);
    Img_BtmBk->setGeometry(0, 0, 452, 54);
    Btn_Agree = new TKZImgGdiBitBtn(Pnl_Btm);
    Btn_Edit = new TKZImgGdiBitBtn(Pnl_Btm);
    Btn_Cancel = new TKZImgGdiBitBtn(Pnl_Btm);
    // Steps of 144 put the 114 wide buttons at x 20, 164 and 308, with 30 between them.
    for (int i = 0; i < 3; ++i)
        (i == 0 ? Btn_Agree : i == 1 ? Btn_Edit : Btn_Cancel)->setGeometry(20 + i * 144, 10, 114, 34);
    Btn_Agree->setObjectName(QStringLiteral("Btn_Agree"));
    Btn_Edit->setObjectName(QStringLiteral("Btn_Edit"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));

    if (const IResources *r = tenroUi().RES_MIX)
        Img_Stone->set_Picture(r->get_Picture(QStringLiteral("Invate_PD")));
    ini_CtrlInfo();

    connect(Btn_Agree, &TKZImgGdiBitBtn::clicked, this, &TDlgPDGmConsult::Btn_AgreeClick);
    connect(Btn_Edit, &TKZImgGdiBitBtn::clicked, this, &TDlgPDGmConsult::Btn_EditClick);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, &TDlgPDGmConsult::Btn_CancelClick);
    // Uses toggled rather than clicked, so that a change made through the label reaches the
    // handler too.
    connect(ChkBox_CanRegt, &QCheckBox::toggled, this, &TDlgPDGmConsult::ChkBox_CanRegtClick);
    // A QLabel has no click signal; eventFilter supplies one for the take-back label.
    Lbl_CanRgt->installEventFilter(this);
}

TDlgPDGmConsult::~TDlgPDGmConsult() = default;

// Fills texts, lists and skins once. Running it twice would add every list entry again.
void TDlgPDGmConsult::ini_CtrlInfo()
{
    const TTenroUiEnv &env = tenroUi();
    QFont xbig = env.SFT_XBIG;
    xbig.setBold(true);
    // Dark on the light title picture (white did not stand out from it), as the Go terms show
    // the two players.
    for (QLabel *l : {Label_Req, Label_Acp})
        l->setFont(xbig);
    Label_Req->setStyleSheet(QStringLiteral("color: #800000;"));
    Label_Acp->setStyleSheet(QStringLiteral("color: #0000ff;"));
    set_S_Title(tenroText("GAME_REQTITLE") + QStringLiteral("  ●  ") + tenroText("CAP_CPPD") + QStringLiteral("  ●"));
    QFont bigb = env.SFT_BIG;
    bigb.setBold(true);
    // a darker red: pure red on the light group reads at 4 : 1 only
    for (QLabel *l : {Lbl_GmType, Lbl_CanRgt}) {
        l->setFont(bigb);
        l->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    }
    SGrp_Tm->set_Caption(tenroText("GAME_TIMESET"));
    SGrp_Other->set_Caption(tenroText("GAME_BASESET"));
    Label_AllTime->setText(tenroText("GAME_TIMEBASE") + QStringLiteral(" :"));
    Lbl_StepAdSnd->setText(tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" :"));
    Lbl_CanRgt->setText(tenroText("GAME_PMTREGRET"));
    Lbl_RegCount->setText(tenroText("GAME_COUNTCAP"));
    Lbl_SelStone->setText(tenroText("GAME_STSELECT") + QStringLiteral(" :"));

    const TKZQXCsmCntDftTmSet tmset;
    // Texts and values are paired by index. The seconds go in as item data, which is what the
    // getters read, so the wording can change freely.
    for (int i = 0; i < kFixedAllTime; ++i)
        CBox_AllTime->addItem(tmset.csmtm_all_str[size_t(i)], csmtm_all_val[size_t(i)]);
    CBox_AllTime->setMaxVisibleItems(12);
    for (int i = 0; i < kFixedStepAdSnd; ++i)
        CBox_StepAdSnd->addItem(tmset.csmtm_stpsnd_str[size_t(i)], csmtm_stpsnd_val[size_t(i)]);
    CBox_StepAdSnd->setMaxVisibleItems(10);
    for (int32_t n : kRegCounts)
        CmBox_RegCt->addItem(QString::number(n), n);
    // The indexes 0 white, 1 black and 2 random are fixed in ini_DlgInfo and set_Rule; a new order
    // here needs both changed.
    CBox_StCol->addItems({tenroText("GAME_WHITE"), tenroText("GAME_BLACK"), tenroText("GAME_RANDOM")});
    CBox_AllTime->setCurrentIndex(0);
    CBox_StepAdSnd->setCurrentIndex(0);
    CmBox_RegCt->setCurrentIndex(0);
    CBox_StCol->setCurrentIndex(2);

    Btn_Agree->set_Caption(tenroText("GAME_REQ"));
    Btn_Edit->set_Caption(tenroText("GAME_REREQ"));
    Btn_Cancel->set_Caption(tenroText("GAME_CANCEL"));
    const IResources *r = env.RES_MIX;
    // Gives an empty image when there are no resources, so the buttons still get their skin.
    const auto icon = [r](const char *list, int i) {
        return r ? r->get_ListPicture(QLatin1String(list), i) : QImage();
    };
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_Agree, icon(TResName::SBtnIcnList, 0), icon(TResName::SBtnIcnAList, 0),
                                          env.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_Edit, icon(TResName::SBtnIcnList, 6), icon(TResName::SBtnIcnAList, 6),
                                          env.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_Cancel, icon(TResName::SBtnIcnList, 1), icon(TResName::SBtnIcnAList, 1),
                                          env.SFT_BIG, false);

    // Labels beside their lists; the take-back box and label just left of the count list.
    centre_On(Label_AllTime, CBox_AllTime);
    centre_On(Lbl_StepAdSnd, CBox_StepAdSnd);
    // Both lists take the x of those above to form columns. They move before the labels, which are
    // placed from them.
    CmBox_RegCt->move(CBox_AllTime->x(), CmBox_RegCt->y());
    CBox_StCol->move(CBox_StepAdSnd->x(), CBox_StCol->y());
    centre_On(Lbl_CanRgt, CmBox_RegCt);
    // Placed from right to left: with the list at x 110 and a label 60 wide the label starts at
    // 42, and a box 16 wide then goes to 23.
    Lbl_CanRgt->move(CmBox_RegCt->x() - 8 - Lbl_CanRgt->width(), Lbl_CanRgt->y());
    ChkBox_CanRegt->adjustSize();
    ChkBox_CanRegt->move(Lbl_CanRgt->x() - 3 - ChkBox_CanRegt->width(),
                         CmBox_RegCt->y() + (CmBox_RegCt->height() - ChkBox_CanRegt->height()) / 2);
    centre_On(Lbl_RegCount, CmBox_RegCt);
    centre_On(Lbl_SelStone, CBox_StCol);
    // Matches the box, which starts unchecked.
    CmBox_RegCt->setEnabled(false);
    Btn_Edit->setVisible(false);
}

void TDlgPDGmConsult::ini_DlgInfo(const QString &fstusid, const QString &sctusid, const TKZPDGmRuleIf &gmruif,
                                  bool fstshow, const IHallLookup *hall)
{
    // Keeps the received rule as the base; set_Rule later overwrites its main time, step seconds,
    // take-back count and stone colour.
    Rule_Info.set_Rule(&gmruif, false);
    const auto nick = [hall](const QString &id) {
        // An unknown user or a missing hall leaves the name empty.
        const TTenroUserInfo *u = hall && !id.isEmpty() ? hall->get_UserInfo_InAll(id) : nullptr;
        return u ? u->user_nickname : QString();
    };
    Label_Req->setText(nick(fstusid));
    Label_Acp->setText(nick(sctusid));
    Lbl_GmType->setText(gmruif.get_GmTpShowStr());

    // Extras of an earlier proposal go before the new values are looked up; otherwise they would
    // stay on offer.
    trim_To(CBox_AllTime, kFixedAllTime);
    trim_To(CBox_StepAdSnd, kFixedStepAdSnd);
    trim_To(CmBox_RegCt, kFixedRegCt);
    select_Val(CBox_AllTime, gmruif.time_base, all_TimeText(gmruif.time_base));
    select_Val(CBox_StepAdSnd, gmruif.time_adsec, fill_Num("GAME_TMSNDCAP", gmruif.time_adsec));
    const bool canreg = gmruif.regt_count > 0;
    {
        // Blocks toggled while the box is set. The list is enabled directly below, which also
        // covers a box whose state does not change and so would emit nothing.
        const QSignalBlocker b(ChkBox_CanRegt);
        ChkBox_CanRegt->setChecked(canreg);
    }
    CmBox_RegCt->setEnabled(canreg);
    // With no take-backs the list's choice does not matter: set_Rule writes 0 when the box is
    // unchecked.
    if (canreg)
        select_Val(CmBox_RegCt, gmruif.regt_count, QString::number(gmruif.regt_count));
    // Inverse of the mapping in set_Rule: 0 shows index 2, 2 shows index 1 and 1 shows index 0.
    // Any other value also shows index 0 and would be sent back as 1.
    CBox_StCol->setCurrentIndex(gmruif.stone_col == 0 ? 2 : gmruif.stone_col == 2 ? 1 : 0);

    // A first request has nothing to counter, so Edit is hidden and Agree reads as a request; for
    // a received proposal both are offered.
    Btn_Edit->setVisible(!fstshow);
    Btn_Agree->set_Caption(tenroText(fstshow ? "GAME_REQ" : "GAME_AGREE"));
}

// Returns -1 for an index outside the list, including the -1 that Qt reports when nothing is
// selected. Added entries count as valid.
int32_t TDlgPDGmConsult::get_AllTimeVal(int idx) const
{
    return idx >= 0 && idx < CBox_AllTime->count() ? CBox_AllTime->itemData(idx).toInt() : -1;
}

int32_t TDlgPDGmConsult::get_StepAdSndVal(int idx) const
{
    return idx >= 0 && idx < CBox_StepAdSnd->count() ? CBox_StepAdSnd->itemData(idx).toInt() : -1;
}

int32_t TDlgPDGmConsult::get_RegCountVal(int idx) const
{
    return idx >= 0 && idx < CmBox_RegCt->count() ? CmBox_RegCt->itemData(idx).toInt() : -1;
}

// Copies the controls into Rule_Info, using the first fixed value where a list has no valid
// selection.
void TDlgPDGmConsult::set_Rule()
{
    const int32_t all = get_AllTimeVal(CBox_AllTime->currentIndex());
    const int32_t stp = get_StepAdSndVal(CBox_StepAdSnd->currentIndex());
    Rule_Info.time_base = all >= 0 ? all : csmtm_all_val[0];
    Rule_Info.time_adsec = stp >= 0 ? stp : csmtm_stpsnd_val[0];
    const int32_t reg = get_RegCountVal(CmBox_RegCt->currentIndex());
    // The box decides first: checked with index 1 gives 3, unchecked gives 0 whatever the list
    // shows.
    Rule_Info.regt_count = ChkBox_CanRegt->isChecked() ? (reg > 0 ? reg : kRegCounts[0]) : 0;
    const int col = CBox_StCol->currentIndex();
    Rule_Info.stone_col = col == 2 ? 0 : col == 1 ? 2 : 1;
}

void TDlgPDGmConsult::Btn_AgreeClick()
{
    // Must come before done, which ends the dialog and lets the caller read the rule.
    set_Rule();
    done(mrAgree);
}

void TDlgPDGmConsult::Btn_EditClick()
{
    // Stores the choices just as Agree does; the result code alone tells the caller that this is a
    // new proposal.
    set_Rule();
    done(mrEdit);
}

void TDlgPDGmConsult::Btn_CancelClick()
{
    done(mrCancel);
}

void TDlgPDGmConsult::ChkBox_CanRegtClick()
{
    CmBox_RegCt->setEnabled(ChkBox_CanRegt->isChecked());
}

void TDlgPDGmConsult::Lbl_CanRgtClick()
{
    // The toggle emits toggled, which enables or disables the count list in turn.
    ChkBox_CanRegt->toggle();
}

bool TDlgPDGmConsult::eventFilter(QObject *o, QEvent *e)
{
    // Takes just a left press on the label and returns true to stop it there; everything else goes
    // to the base class.
    if (o == Lbl_CanRgt && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        Lbl_CanRgtClick();
        return true;
    }
    return TKZDlgRpSkinIntface::eventFilter(o, e);
}

void TDlgPDGmConsult::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    // Waits until the dialog is shown, so the pictures are made for the size it then has.
    to_PaintInnerBkImg(true);
}

// Works from the back to the front, because each layer copies the one beneath: the whole
// background, the panels, the groups, then the buttons. Repainting a lower layer later would leave
// the upper ones with an old picture.
void TDlgPDGmConsult::to_PaintInnerBkImg(bool rpttsbtns)
{
    // The dialog's background under each panel, each with its rounded frame.
    Img_BkAll->setGeometry(Panel_SPF_ContBase->rect());
    Img_BkAll->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_BkAll, 0, false);
    for (TTenroImage *img : {Img_Title, Img_CtBase, Img_BtmBk}) {
        img->size_PictureToCtrl();
        TTenroDrawUtil::copy_BakImg(Img_BkAll, img, 0, false);
    }
    // Drawn before the groups redraw, as they take their background from Img_CtBase.
    TTenroDrawUtil::draw_Image_RecAndMore(Img_Title, 208, false);
    TTenroDrawUtil::draw_Image_RecAndMore(Img_CtBase, 174, 242, false);
    TTenroDrawUtil::draw_Image_RecAndMore(Img_BtmBk, 218, false);
    SGrp_Tm->doReDraw_BkImg();
    SGrp_Other->doReDraw_BkImg();
    // Pass false to leave the buttons' backgrounds as they are.
    if (rpttsbtns)
        for (TKZImgGdiBitBtn *b : {Btn_Agree, Btn_Edit, Btn_Cancel})
            b->reSet_BakImg();
}
