/*
 * Builds a stake out of button presses and lets one prop be picked to go with it. do_IniAllData
 * starts a round: it sets the cap, resets the stake and turns the prop slots on or off. The adding
 * buttons then end in do_ToBet, which moves copper from self_owntp to self_betct, and showAmounts
 * refreshes the labels and decides which buttons can be pressed. The slots show one page of the
 * own props, starting at sts_idx. The results stay in the public fields self_betct, self_betdrt
 * and bet_stsid.
 */
#include "CFmBetToBet.h"

#include "CQXBetToolsDef.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IParamTable.h"
#include "IResources.h"
#include "IWalletRoomHost.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

namespace cfmbettobet {

const TKZPmtRuleVals &vals()
{
    // Static, so the reference returned without a rule table stays valid after the call.
    static const TKZPmtRuleVals dft;
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    return p ? p->get_RuleVals() : dft;
}

int64_t copper()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->omny_copp : 0;
}

int64_t unit()
{
    // The stake rounding divides by this value, so a unit of 0 in the rules must not get through.
    return std::max<int64_t>(1, vals().bet_btc_unit);
}

const TQXPropsCtList *ownBetProps()
{
    // Looked up afresh on each use and null without a host or a manager. The pointer leads into
    // the manager's own list, so it must not be kept.
    IWalletRoomHost *h = walletRoomHost();
    TQXPropsTMnger *p = h ? h->props() : nullptr;
    return p ? &p->prpids_self_bet : nullptr;
}

const TQXPropsTMnger *propsMnger()
{
    IWalletRoomHost *h = walletRoomHost();
    return h ? h->props() : nullptr;
}

} // namespace cfmbettobet

TFmBetToBet::TFmBetToBet(QWidget *owner) : QFrame(owner)
{
    auto *g = new QGridLayout(this);
    // Room above the stake box for the pointer to the chosen side.
    const QMargins m = g->contentsMargins();
    g->setContentsMargins(m.left(), NOTCH_H + m.top(), m.right(), m.bottom());
    // The three rows stand on the dark stake box: light text.
    const QString light = QStringLiteral("color: rgb(249,247,189)");
    auto cap = [this, &light](const char *key) {
        auto *l = new QLabel(tenroText(key), this);
        l->setStyleSheet(light);
        return l;
    };
    Lbl_SfOwner = new QLabel(QStringLiteral("0"), this);
    Lbl_SfBetCt = new QLabel(QStringLiteral("0"), this);
    Lbl_SefBeB_Ct = new QLabel(QStringLiteral("0"), this);
    for (QLabel *l : {Lbl_SfOwner, Lbl_SfBetCt, Lbl_SefBeB_Ct})
        l->setStyleSheet(light);
    g->addWidget(cap("MNY_TABCAP"), 0, 0);
    g->addWidget(Lbl_SfOwner, 0, 1, 1, 3);
    g->addWidget(cap("CAP_BETMYSELF"), 1, 0);
    g->addWidget(Lbl_SfBetCt, 1, 1, 1, 3);
    g->addWidget(cap("BET_SEF_ABCT"), 2, 0);
    g->addWidget(Lbl_SefBeB_Ct, 2, 1, 1, 3);
    const char *amounts[] = {"1万", "10万", "100万", "1000万", "1亿", "1/2", "ALL"};
    QPushButton **btns[] = {&SBtn_ToBet_W,  &SBtn_ToBet_SW,   &SBtn_ToBet_BW, &SBtn_ToBet_QW,
                            &SBtn_ToBet_YI, &SBtn_ToBet_HALF, &SBtn_ToBet_ALL};
    const int64_t adds[] = {10000, 100000, 1000000, 10000000, 100000000};
    for (int i = 0; i < 7; ++i) {
        *btns[i] = new QPushButton(QString::fromUtf8(amounts[i]), this);
        // The pictures of the seven amounts start at index 2 of the list, so "1万" takes 2 and
        // "ALL" takes 8.
        set_AmountPicture(*btns[i], 2 + i);
        sbtn_list << *btns[i];
        // Four buttons to a row from grid row 3. The seventh lands in row 4, column 2, which
        // leaves column 3 for SBtn_ToBet_ZERO.
        g->addWidget(*btns[i], 3 + i / 4, i % 4);
        if (i < 5)
            connect(*btns[i], &QPushButton::clicked, this, [this, a = adds[i]] { do_ToBet(a); });
    }
    connect(SBtn_ToBet_HALF, &QPushButton::clicked, this, [this] { do_ToBet_Half(); });
    connect(SBtn_ToBet_ALL, &QPushButton::clicked, this, [this] { do_ToBet_All(); });
    SBtn_ToBet_ZERO = new QPushButton(tenroText("BET_TBT_ZERO"), this);
    g->addWidget(SBtn_ToBet_ZERO, 4, 3);
    connect(SBtn_ToBet_ZERO, &QPushButton::clicked, this, [this] { do_ToBet_Zero(); });

    Lbl_SelfBtIfCap = new QLabel(tenroText("BET_TOOL_USCAP"), this);
    g->addWidget(Lbl_SelfBtIfCap, 5, 0, 1, 4, Qt::AlignLeft | Qt::AlignVCenter);
    Pnl_StsBs = new QWidget(this);
    auto *sg = new QGridLayout(Pnl_StsBs);
    for (int i = 0; i < SLOTS; ++i) {
        auto *bk = new QFrame(Pnl_StsBs);
        bk->setFixedSize(40, 40);
        bk->setStyleSheet(QStringLiteral("background: rgb(128,0,0); border: 2px solid rgb(249,247,189)"));
        bk->hide();
        auto *img = new TTenroImage(Pnl_StsBs);
        img->Stretch = true;
        img->setFixedSize(32, 32);
        // Presses on the picture come through eventFilter, which finds the slot by comparing
        // pointers with stsimg_list.
        img->installEventFilter(this);
        auto *ck = new QCheckBox(Pnl_StsBs);
        // Plate and picture share one grid cell. The 40 pixel plate stands out 4 pixels round the
        // 32 pixel picture and so frames the chosen prop.
        sg->addWidget(bk, 0, i, Qt::AlignCenter);
        sg->addWidget(img, 0, i, Qt::AlignCenter);
        sg->addWidget(ck, 1, i, Qt::AlignCenter);
        stsimg_bk_list << bk;
        stsimg_list << img;
        stsckbx_list << ck;
        // clicked is sent for a press but not for setChecked, so boxes ticked or cleared from code
        // do not come back through this handler.
        connect(ck, &QCheckBox::clicked, this, [this, i] { doClick_StsCkBox(i); });
    }
    SBtn_VTools_Pres = new QPushButton(QStringLiteral("<"), Pnl_StsBs);
    SBtn_VTools_Next = new QPushButton(QStringLiteral(">"), Pnl_StsBs);
    SBtn_BuyTools = new QPushButton(tenroText("BET_TOOL_BUY"), Pnl_StsBs);
    sg->addWidget(SBtn_VTools_Pres, 2, 0);
    sg->addWidget(SBtn_VTools_Next, 2, 1);
    sg->addWidget(SBtn_BuyTools, 2, 3, 1, 2);
    connect(SBtn_VTools_Pres, &QPushButton::clicked, this, [this] { SBtn_VTools_PresClick(); });
    connect(SBtn_VTools_Next, &QPushButton::clicked, this, [this] { SBtn_VTools_NextClick(); });
    connect(SBtn_BuyTools, &QPushButton::clicked, this, [this] { SBtn_BuyToolsClick(); });
    g->addWidget(Pnl_StsBs, 6, 0, 1, 4);

    self_owntp = cfmbettobet::copper();
    Lbl_SfOwner->setText(TTenroUtils::to_splitMoneyStr(self_owntp));
    doSet_ToolsBtn_AllEnb(false);
    // The cap is still 0 here, so the adding buttons stay disabled until do_IniAllData sets one.
    do_setAllBetBtn();
}

void TFmBetToBet::set_AmountPicture(QPushButton *b, int idx)
{
    // The amount's picture, its greyed form while disabled; the caption stays only while the
    // pictures are missing.
    const IResources *r = tenroUi().RES_MIX;
    const QImage on = r ? r->get_ListPicture(QStringLiteral("QXBet_BtCutList"), idx) : QImage();
    const QImage off = r ? r->get_ListPicture(QStringLiteral("QXBet_BtCutList_A"), idx) : QImage();
    if (on.isNull())
        return;
    QIcon icon(QPixmap::fromImage(on));
    // Without a greyed picture, QIcon makes the disabled look from the normal one.
    if (!off.isNull())
        icon.addPixmap(QPixmap::fromImage(off), QIcon::Disabled);
    b->setIcon(icon);
    b->setIconSize(on.size());
    // The tooltip takes over the caption, so it has to be set before the text is cleared.
    b->setToolTip(b->text());
    b->setText(QString());
    b->setFlat(true);
    b->setFixedSize(on.size() + QSize(4, 4));
}

void TFmBetToBet::do_IniAllData(int32_t stsid, int64_t bebeted)
{
    // What may still be bet in the area. With a maximum of 1000000 and 300000 already bet, 700000
    // is left; a bet at or over the maximum gives 0. It must be set before do_ToBet_Zero, whose
    // button update compares the stake with it.
    self_betmxlmt = std::max<int64_t>(0, cfmbettobet::vals().bet_btc_max - bebeted);
    Lbl_SefBeB_Ct->setText(TTenroUtils::to_splitMoneyStr(bebeted));
    do_ToBet_Zero();
    const TQXPropsCtList *own = cfmbettobet::ownBetProps();
    // No prop can be picked when stsid is already of the bet kind, or when the user owns none.
    const bool off = CQXBetToolsDef::get_PropsKind(stsid) == PRPKIND_BET || !own || own->isEmpty();
    doSet_ToolsBtn_AllEnb(!off);
}

void TFmBetToBet::doBet_SelUs(bool isfst)
{
    self_betdrt = isfst ? 1 : 2;
    update();
}

QPainterPath TFmBetToBet::stakeBox() const
{
    // A rounded box round the three rows and the amount buttons, its notch pointing up to the
    // chosen side.
    const qreal bottom = SBtn_ToBet_ZERO->geometry().bottom() + 6.5;
    // The half pixels put the one pixel outline on pixel centres. The lower edge follows
    // SBtn_ToBet_ZERO, which sits in the last amount row, so the box is right only once the layout
    // has placed that button.
    const QRectF box(0.5, NOTCH_H + 0.5, width() - 1.0, bottom - NOTCH_H);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    if (self_betdrt != 1 && self_betdrt != 2)
        return path;
    // On a panel 400 wide the tip lies at x 70 for the first side and at 330 for the second.
    const qreal tip = self_betdrt == 1 ? NOTCH_X : width() - NOTCH_X;
    QPainterPath notch;
    // The notch's base lies one pixel inside the box, so the two shapes overlap and united gives a
    // single outline with no line across the base.
    notch.moveTo(tip - NOTCH_H * 0.6, box.top() + 1);
    notch.lineTo(tip, 0.5);
    notch.lineTo(tip + NOTCH_H * 0.6, box.top() + 1);
    notch.closeSubpath();
    return path.united(notch);
}

void TFmBetToBet::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    if (self_betdrt != 1 && self_betdrt != 2)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = stakeBox();
    p.fillPath(path, QColor(0, 0, 0, 88));
    p.setPen(QPen(QColor(249, 247, 189, 160), 1));
    p.drawPath(path);
    // A line under each of the three rows.
    p.setPen(QPen(QColor(249, 247, 189, 90), 1));
    // The notch stays within the box's width, so these ends are the box's edges moved 8 pixels
    // inwards.
    const qreal left = path.boundingRect().left() + 8, right = path.boundingRect().right() - 8;
    for (const QLabel *l : {Lbl_SfOwner, Lbl_SfBetCt, Lbl_SefBeB_Ct}) {
        const qreal y = l->geometry().bottom() + 3.5;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

void TFmBetToBet::do_setAllBetBtn()
{
    // Starts from everything off and switches on what the copper left allows. With a minimum of
    // 10000 and 2500000 left, the 1万, 10万, 100万, half and all buttons come on, while 1000万 and 1亿
    // stay off. do_ToBet still trims a press that would go over the cap.
    for (QPushButton *b : sbtn_list)
        b->setEnabled(false);
    SBtn_ToBet_ZERO->setEnabled(true);
    const int64_t min = cfmbettobet::vals().bet_btc_min;
    if (self_betct >= self_betmxlmt || self_owntp < min)
        return;
    SBtn_ToBet_ALL->setEnabled(true);
    SBtn_ToBet_W->setEnabled(true);
    if (self_owntp < 2 * min)
        return;
    SBtn_ToBet_HALF->setEnabled(true);
    const std::pair<QPushButton *, int64_t> steps[] = {
        {SBtn_ToBet_SW, 100000}, {SBtn_ToBet_BW, 1000000}, {SBtn_ToBet_QW, 10000000}, {SBtn_ToBet_YI, 100000000}};
    // The steps must stay in rising order, as the loop stops at the first one the copper does not
    // cover.
    for (const auto &[b, need] : steps) {
        if (self_owntp < need)
            break;
        b->setEnabled(true);
    }
}

void TFmBetToBet::showAmounts()
{
    Lbl_SfOwner->setText(TTenroUtils::to_splitMoneyStr(self_owntp));
    Lbl_SfBetCt->setText(TTenroUtils::to_splitMoneyStr(self_betct));
    do_setAllBetBtn();
}

void TFmBetToBet::do_ToBet(int64_t count)
{
    // Every addition is held within the copper left and the area's cap, so the stake can never
    // pass the balance whatever the minimum is.
    count = std::min({count, self_owntp, self_betmxlmt - self_betct});
    // A count of zero or less changes nothing. Otherwise the same amount leaves one field and
    // enters the other, so self_owntp + self_betct stays equal to the balance read by
    // do_ToBet_Zero.
    if (count > 0) {
        self_betct += count;
        self_owntp -= count;
    }
    showAmounts();
}

void TFmBetToBet::do_ToBet_All()
{
    // Below the cap the copper is rounded down to whole units: with a unit of 10000, 123456 adds
    // 120000. Otherwise the cap is asked for, and do_ToBet trims it to what is left under it.
    if (self_owntp < self_betmxlmt)
        do_ToBet(self_owntp - self_owntp % cfmbettobet::unit());
    else
        do_ToBet(self_betmxlmt);
}

void TFmBetToBet::do_ToBet_Half()
{
    const int64_t u = cfmbettobet::unit();
    // Half of the copper still left, not of the whole balance, so a second press adds less. It is
    // rounded up to a unit of, say, 10000: from 50000 the half of 25000 becomes 30000.
    int64_t h = self_owntp / 2;
    if (h % u != 0)
        h += u - h % u;
    // Rounding up can pass a small balance. From 8000 the half of 4000 becomes 10000 and falls
    // back to 0, so nothing is added.
    if (h > self_owntp)
        h -= u;
    do_ToBet(h);
}

void TFmBetToBet::do_ToBet_Zero()
{
    // The balance is read again rather than added back, so a change since the last reset is picked
    // up here.
    self_owntp = cfmbettobet::copper();
    self_betct = 0;
    showAmounts();
}

void TFmBetToBet::doSet_ToolsBtn_AllEnb(bool enable)
{
    is_chkck = false;
    const TQXPropsTMnger *pm = cfmbettobet::propsMnger();
    // All slots are emptied and locked first, also when enabling; do_IniSts_CUse then unlocks the
    // ones that hold a prop.
    for (int i = 0; i < SLOTS; ++i) {
        if (pm)
            pm->doSet_PropsImg_Bet(0, stsimg_list[i], true);
        stsimg_list[i]->setEnabled(false);
        stsimg_list[i]->setToolTip(QString());
        stsckbx_list[i]->setEnabled(false);
        stsckbx_list[i]->setChecked(false);
        stsimg_bk_list[i]->hide();
    }
    Pnl_StsBs->setEnabled(enable);
    SBtn_VTools_Pres->setEnabled(false);
    SBtn_VTools_Next->setEnabled(false);
    IWalletRoomHost *h = walletRoomHost();
    SBtn_BuyTools->setEnabled(h && h->wallet_BtnEnabled());
    // Light text on a dark plate (black or dark grey read too faintly on the dialog's blue): the
    // rows' yellow while the props may be used, a light grey while not.
    Lbl_SelfBtIfCap->setStyleSheet(
        QStringLiteral("color: %1; background: rgba(0,0,0,88); padding: 1px 6px;")
            .arg(enable ? QStringLiteral("rgb(249,247,189)") : QStringLiteral("rgb(238,238,238)")));
    // Back to the first page with nothing chosen. This has to come before do_IniSts_CUse, which
    // fills the slots from sts_idx.
    sts_idx = 0;
    bet_stsid = 0;
    if (enable)
        do_IniSts_CUse();
    is_chkck = true;
}

void TFmBetToBet::do_IniSts_CUse()
{
    is_chkck = false;
    for (int i = 0; i < SLOTS; ++i) {
        stsimg_bk_list[i]->hide();
        stsckbx_list[i]->setChecked(false);
    }
    // The choice does not survive a page change, because the ticks belong to slots and the slots
    // now show other props.
    bet_stsid = 0;
    const TQXPropsCtList *own = cfmbettobet::ownBetProps();
    const TQXPropsTMnger *pm = cfmbettobet::propsMnger();
    const int n = own ? int(own->size()) : 0;
    if (sts_idx < 0)
        sts_idx = 0;
    if (sts_idx < n) {
        // With 7 props the first page has only Next enabled. The second starts at 5, has only the
        // back button enabled, and fills two slots.
        SBtn_VTools_Next->setEnabled(sts_idx + SLOTS < n);
        SBtn_VTools_Pres->setEnabled(n > SLOTS && sts_idx >= SLOTS);
        for (int i = 0; i < SLOTS; ++i) {
            const bool used = sts_idx + i < n;
            // Slots past the end of the list get id 0 and are locked.
            const int32_t id = used ? (*own)[sts_idx + i].prp_id : 0;
            if (pm)
                pm->doSet_PropsImg_Bet(id, stsimg_list[i], true);
            stsimg_list[i]->setEnabled(used);
            stsimg_list[i]->setCursor(used ? Qt::PointingHandCursor : Qt::ArrowCursor);
            stsimg_list[i]->setToolTip(used && pm ? pm->getProps_TipsInfo_FToBet(id) : QString());
            stsckbx_list[i]->setEnabled(used);
        }
    }
    is_chkck = true;
}

void TFmBetToBet::SBtn_VTools_NextClick()
{
    // No upper check here: do_IniSts_CUse enables this button only while a further page exists.
    sts_idx += SLOTS;
    do_IniSts_CUse();
}

void TFmBetToBet::SBtn_VTools_PresClick()
{
    sts_idx = std::max(0, sts_idx - SLOTS);
    do_IniSts_CUse();
}

void TFmBetToBet::doClick_StsCkBox(int32_t idx)
{
    if (!is_chkck || idx < 0 || idx >= SLOTS)
        return;
    // The box has already changed by the time clicked arrives, so its state is the new choice.
    do_SelOne_Sts(idx, stsckbx_list[idx]->isChecked());
}

void TFmBetToBet::doClick_StsImg(int32_t idx)
{
    // The box is asked because it is enabled only for a slot with a prop, and it also counts as
    // disabled while Pnl_StsBs is off.
    if (idx < 0 || idx >= SLOTS || !stsckbx_list[idx]->isEnabled())
        return;
    is_chkck = false;
    stsckbx_list[idx]->setChecked(!stsckbx_list[idx]->isChecked());
    do_SelOne_Sts(idx, stsckbx_list[idx]->isChecked());
}

// Keeps at most one slot chosen: the picked one gets its plate, and the others lose tick and
// plate. With issel false that clears every slot, and bet_stsid goes back to 0.
void TFmBetToBet::do_SelOne_Sts(int32_t idx, bool issel)
{
    is_chkck = false;
    if (!issel)
        bet_stsid = 0;
    const TQXPropsCtList *own = cfmbettobet::ownBetProps();
    for (int i = 0; i < SLOTS; ++i) {
        if (i == idx && issel) {
            stsimg_bk_list[i]->show();
            // Sent to the bottom of the stack so that the plate does not cover the picture in the
            // same cell.
            stsimg_bk_list[i]->lower();
            // Slot to list position: slot 1 on the page starting at 5 is entry 6. The range check
            // covers a list that has become shorter since the page was filled.
            const int at = sts_idx + idx;
            if (own && at >= 0 && at < own->size())
                bet_stsid = (*own)[at].prp_id;
        } else {
            stsckbx_list[i]->setChecked(false);
            stsimg_bk_list[i]->hide();
        }
    }
    is_chkck = true;
}

void TFmBetToBet::SBtn_BuyToolsClick()
{
    IWalletRoomHost *h = walletRoomHost();
    if (!h || !h->wallet_BtnEnabled())
        return;
    // Stops a second press from opening the page again. doSet_ToolsBtn_AllEnb sets the button anew
    // from the host's state.
    SBtn_BuyTools->setEnabled(false);
    h->open_WalletBuyPage();
}

bool TFmBetToBet::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < SLOTS; ++i)
            if (o == stsimg_list[i]) {
                doClick_StsImg(i);
                // The press is used up here and does not reach the picture itself.
                return true;
            }
    return QFrame::eventFilter(o, e);
}
