/*
 * Runs the lottery room: the player picks a symbol, an amount of stones and perhaps a props, and
 * sends the purchase through the room host. The dRec_ methods take the answers and notices, refill
 * loty_allbuyst (all players) or loty_sefobj (own stones) and have the reDraw_ methods derive the
 * labels, shares and counters from them. Own totals are thus changed through loty_sefobj followed
 * by reDraw_SelfBuyCount, not directly. The enabling methods overrule each other, so their order
 * matters: doSet_CanBuy switches the whole panel first and the finer rules then turn single
 * controls off.
 */
#include "CFmEntLottery2.h"

#include "CKZHanvoLogicDef.h"
#include "CKZTimeShow.h"
#include "CQXBetToolsDef.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IParamTable.h"
#include "IResources.h"
#include "CTenroUiEnv.h"
#include "IWalletRoomHost.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>

namespace cfmentlottery2 {

// Without a parameter table the default rule values are used, so callers get a valid reference in
// either case.
const TKZPmtRuleVals &vals()
{
    static const TKZPmtRuleVals dft;
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    return p ? p->get_RuleVals() : dft;
}

bool isManager()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

// With no user logged in this is 0, which keeps the amount buttons off.
int64_t copper()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->omny_copp : 0;
}

IWalletRoomHost *host()
{
    return walletRoomHost();
}

// Points into the manager's own list, or is null without host or manager. Callers fetch it anew
// each time and check for both null and empty.
const TQXPropsCtList *ownBetProps()
{
    TQXPropsTMnger *p = host() ? host()->props() : nullptr;
    return p ? &p->prpids_self_bet : nullptr;
}

void say(const QString &text)
{
    if (IWalletRoomHost *h = host())
        h->show_Msg(text);
}

// Saturating sum of two non-negative counts.
int64_t addSat(int64_t a, int64_t b)
{
    // Comparing with max - b avoids computing a + b before it is known to fit; with a negative b
    // that subtraction would itself overflow.
    return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}

// A picture label shows the symbol's picture, or hides without one.
void put_SymbolPic(QLabel *img, int32_t symbol)
{
    const QPixmap pic = TFmEntLottery2::symbol_Pic(symbol);
    img->setPixmap(pic);
    img->setVisible(!pic.isNull());
}

// A left click on a props picture, as the player sees it: the slot's box toggled. The frame
// round the chosen slot follows the slot when the panel is laid out again.
class TSlotPics : public QObject
{
public:
    // The positions in pics are the slot numbers passed to click, so pictures must be added in
    // slot order.
    TSlotPics(QObject *parent, std::function<void(int)> click, std::function<void()> moved)
        : QObject(parent), m_Click(std::move(click)), m_Moved(std::move(moved))
    {
    }
    QList<QObject *> pics;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const int i = int(pics.indexOf(o));
        // The cast to a mouse event relies on the type check before it.
        if (i >= 0 && e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_Click(i);
        else if (i >= 0 && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
            m_Moved();
        // The event is only watched and still reaches the picture.
        return false;
    }

private:
    std::function<void(int)> m_Click;
    std::function<void()> m_Moved;
};

} // namespace cfmentlottery2

// Symbols count from 1 while the chess type icons count from 0, hence symbol - 1. Without
// resources or outside 1 to 3 the pixmap is null, which put_SymbolPic takes as the sign to hide
// its label.
QPixmap TFmEntLottery2::symbol_Pic(int32_t symbol)
{
    const IResources *res = tenroUi().RES_MIX;
    if (!res || symbol < 1 || symbol > 3)
        return {};
    return QPixmap::fromImage(
        res->get_ListPicture(QStringLiteral("SMenuIconList"), get_ChessTypeMenuIconIdx(symbol - 1)));
}

TFmEntLottery2::TFmEntLottery2(QWidget *owner) : TFmEntRoomBase(owner)
{
    using namespace cfmentlottery2;
    loty_allbuyst = std::make_unique<TKZSelfLotteryStatsInfo>();
    loty_sefobj = std::make_unique<TKZSelfLotteryStatsInfo>();
    auto *lay = new QHBoxLayout(this);
    Pnl_Left = new QWidget(this);
    // Closed buying greys the whole panel: its texts stay readable (4.5:1 and more on its ground).
    QPalette dim = Pnl_Left->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dim.setColor(QPalette::Disabled, r, QColor(90, 90, 90));
    Pnl_Left->setPalette(dim);
    auto *g = new QGridLayout(Pnl_Left);

    // The symbols with their totals and shares, under the totals' caption.
    Lbl_LtNwAllCp = new QLabel(tenroText("LTRD_LTNWALLCP"), Pnl_Left);
    g->addWidget(Lbl_LtNwAllCp, 0, 0, 1, 3);
    // Symbols run from 1 to 3 and the lists from 0, so symbol s is found at s - 1 in img_sel and
    // the label and bar lists.
    for (int s = 1; s <= 3; ++s) {
        auto *b = new QPushButton(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(s), Pnl_Left);
        b->setIcon(QIcon(symbol_Pic(s)));
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, s] { doSel_BuyStone(s); });
        img_sel << b;
        auto *cnt = new QLabel(QStringLiteral("0"), Pnl_Left);
        auto *shr = new QLabel(QStringLiteral("0%"), Pnl_Left);
        auto *bar = new QFrame(Pnl_Left);
        bar->setStyleSheet(QStringLiteral("background: rgb(200,80,40)"));
        bar->setFixedSize(0, 8);
        lbl_count << cnt;
        lbl_share << shr;
        shp_share << bar;
        g->addWidget(b, 1, s - 1);
        g->addWidget(cnt, 2, s - 1);
        g->addWidget(shr, 3, s - 1);
        g->addWidget(bar, 4, s - 1);
    }
    Pnl_PrStBase = new QWidget(Pnl_Left);
    auto *pl = new QHBoxLayout(Pnl_PrStBase);
    pl->addWidget(new QLabel(tenroText("LTRD_PRSTGCTCAP"), Pnl_PrStBase));
    pl->addWidget(Lbl_PrStCt = new QLabel(QStringLiteral("0"), Pnl_PrStBase));
    pl->addWidget(LblBCtSt_PstAll = new QLabel(QStringLiteral("0%"), Pnl_PrStBase));
    Shp_BCtSt_PstAll = new QFrame(Pnl_PrStBase);
    Shp_BCtSt_PstAll->setStyleSheet(QStringLiteral("background: rgb(40,120,200)"));
    Shp_BCtSt_PstAll->setFixedSize(0, 8);
    pl->addWidget(Shp_BCtSt_PstAll);
    // Shown by reDraw_AllBuyCount once entry 0 of the totals holds stones.
    Pnl_PrStBase->hide();
    g->addWidget(Pnl_PrStBase, 5, 0, 1, 3);

    g->addWidget(new QLabel(tenroText("LTRD_LTDWCTTM"), Pnl_Left), 6, 0);
    STime_Rmd = new TKZTimeShow(Pnl_Left);
    STime_Rmd->set_S_TimeSize(3);
    g->addWidget(STime_Rmd, 6, 1);
    g->addWidget(new QLabel(tenroText("LTRD_PRSTGCAP"), Pnl_Left), 7, 0);
    auto *lst = new QHBoxLayout;
    lst->addWidget(Img_Lst_St = new QLabel(Pnl_Left));
    lst->addWidget(Lbl_Lst_St = new QLabel(Pnl_Left), 1);
    g->addLayout(lst, 7, 1, 1, 2);
    Img_Lst_St->hide();
    Lbl_Lst_St->hide();
    g->addWidget(new QLabel(tenroText("LTRD_LTSELALLCP"), Pnl_Left), 8, 0);
    auto *sf = new QHBoxLayout;
    sf->addWidget(Img_Sf_1 = new QLabel(Pnl_Left));
    sf->addWidget(Lbl_SfBuy_1 = new QLabel(QStringLiteral("0"), Pnl_Left), 1);
    g->addLayout(sf, 8, 1, 1, 2);
    Img_Sf_1->hide();

    // Amounts of stones, the chosen count, ZERO and Buy.
    const char *amounts[] = {"100", "1000", "1万", "10万", "100万", "1000万", "1亿"};
    // Must match the captions above one for one. doReFresh_MnyBtns walks the buttons from 100
    // upward by factors of ten, so a step of another size or order would enable the wrong buttons.
    const int64_t adds[] = {100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    auto *al = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(amounts[i]), Pnl_Left);
        connect(b, &QPushButton::clicked, this, [this, a = adds[i]] { doSet_BuyCount(a); });
        sbtn_list << b;
        al->addWidget(b);
    }
    g->addLayout(al, 9, 0, 1, 3);
    Lbl_SfCount_Now = new QLabel(QStringLiteral("0"), Pnl_Left);
    Lbl_SfCount_Now->setAlignment(Qt::AlignCenter);
    SBtn_ToBet_ZERO = new QPushButton(tenroText("BET_TBT_ZERO"), Pnl_Left);
    SBtn_Buy = new QPushButton(tenroText("MNY_DOCHGD"), Pnl_Left);
    connect(SBtn_ToBet_ZERO, &QPushButton::clicked, this, [this] { doSet_BuyNowTZro(); });
    connect(SBtn_Buy, &QPushButton::clicked, this, [this] { do_BuyLotStone(); });
    g->addWidget(Lbl_SfCount_Now, 10, 0);
    g->addWidget(SBtn_ToBet_ZERO, 10, 1);
    g->addWidget(SBtn_Buy, 10, 2);
    g->addWidget(Lbl_BuyCount_Note = new QLabel(Pnl_Left), 11, 0, 1, 3);

    // Props slots.
    g->addWidget(new QLabel(tenroText("BET_TOOL_USCAP"), Pnl_Left), 12, 0);
    auto *used = new QHBoxLayout;
    used->addWidget(Lbl_StsUsed = new QLabel(Pnl_Left), 1);
    Img_Self_Buy = new TTenroImage(Pnl_Left);
    Img_Self_Buy->Stretch = true;
    Img_Self_Buy->setFixedSize(40, 40);
    Img_Self_Buy->hide();
    used->addWidget(Img_Self_Buy);
    g->addLayout(used, 12, 1, 1, 2);
    Img_Sts_Bk = new QFrame(Pnl_Left);
    Img_Sts_Bk->setObjectName(QStringLiteral("Img_Sts_Bk"));
    // The selector by object name keeps the border to this frame alone.
    Img_Sts_Bk->setStyleSheet(QStringLiteral("#Img_Sts_Bk{border:2px solid #e08000;background:transparent;}"));
    // The frame lies over the chosen picture; without this it would catch the clicks meant for the
    // picture.
    Img_Sts_Bk->setAttribute(Qt::WA_TransparentForMouseEvents);
    Img_Sts_Bk->hide();
    auto *slotPics = new cfmentlottery2::TSlotPics(
        this,
        [this](int i) {
            // The picture toggles its slot's box.
            if (!is_chkck || i >= stsckbx_list.size() || !stsckbx_list[i]->isEnabled())
                return;
            // setChecked does not emit clicked, so the choice is passed on by hand below.
            // do_SelOne_Sts sets is_chkck back to true at its end.
            is_chkck = false;
            const bool on = !stsckbx_list[i]->isChecked();
            stsckbx_list[i]->setChecked(on);
            do_SelOne_Sts(i, on);
        },
        [this] { place_StsBk(); });
    auto *sl = new QHBoxLayout;
    for (int i = 0; i < SLOTS; ++i) {
        auto *img = new TTenroImage(Pnl_Left);
        img->Stretch = true;
        img->setFixedSize(32, 32);
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(slotPics);
        slotPics->pics << img;
        auto *ck = new QCheckBox(Pnl_Left);
        // The signal clicked comes from the user's own clicks and not from setChecked; is_chkck
        // also blocks it while the slots are being refilled.
        connect(ck, &QCheckBox::clicked, this, [this, i, ck] {
            if (is_chkck)
                do_SelOne_Sts(i, ck->isChecked());
        });
        stsimg_list << img;
        stsckbx_list << ck;
        sl->addWidget(img);
        sl->addWidget(ck);
    }
    SBtn_VTools_Pres = new QPushButton(QStringLiteral("<"), Pnl_Left);
    SBtn_VTools_Next = new QPushButton(QStringLiteral(">"), Pnl_Left);
    // Paging passes false to do_IniSts_CUse, so a props chosen on another page stays chosen.
    connect(SBtn_VTools_Pres, &QPushButton::clicked, this, [this] {
        sts_idx = std::max(0, sts_idx - SLOTS);
        do_IniSts_CUse(false);
    });
    connect(SBtn_VTools_Next, &QPushButton::clicked, this, [this] {
        sts_idx += SLOTS;
        do_IniSts_CUse(false);
    });
    sl->addWidget(SBtn_VTools_Pres);
    sl->addWidget(SBtn_VTools_Next);
    g->addLayout(sl, 13, 0, 1, 3);

    lay->addWidget(Pnl_Left, 3);
    lay->addWidget(ini_UsersAndChat(), 2);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Built once here; dRec_LotStgOver puts it in the chat when a turn ends without a winning
    // symbol.
    webnt_nxtvd = TTenroUtils::get_HtmlSystemTipsString(
        tenroText("CAP_SYSTIPSHEAD"),
        TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_LOTTNX"), 1, QString::number(vals().pmt_lotft)));
    // These three need every button, slot and label created above, so they come after the whole
    // layout.
    doSel_BuyStone(1);
    doSet_ToolsBtn_AllEnb(false);
    doReFresh_MnyBtns();
    // The room's rules as notices in the chat pane: price, symbols per turn, stones per turn.
    const TKZPmtRuleVals &v = vals();
    const QString maxStones =
        v.bet_lot_max_str.isEmpty() ? TTenroUtils::to_splitMoneyStr(v.bet_lot_max) : v.bet_lot_max_str;
    const std::pair<const char *, QString> notes[] = {{"LTRD_LTMSG_NTPRICE", QString::number(v.pmt_lotprc)},
                                                      {"LTRD_LTMSG_MXKDNT", QString::number(v.pmt_lotct)},
                                                      {"LTRD_LTMSG_LVBUYCT_2", maxStones}};
    // The value goes into HTML, so it is escaped; the font tags around it are not.
    for (const auto &[key, value] : notes)
        add_SysTip(TTenroUtils::fill_Pmt(tenroText(key), 1,
                                         QStringLiteral("&nbsp;<font color=\"red\">") + value.toHtmlEscaped()
                                             + QStringLiteral("</font>&nbsp;")));
}

TFmEntLottery2::~TFmEntLottery2() = default;

// Built from loty_turn and loty_canbuy, so both must be up to date before the host is asked to
// refresh its caption.
QString TFmEntLottery2::get_FrameTitleInfo()
{
    return TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_LT"), 1, QString::number(Room_Num)) + QStringLiteral(" 【 ")
           + TTenroUtils::fill_Pmt(tenroText("LTRD_STGCP"), 1, QString::number(loty_turn)) + QStringLiteral(" 】 ")
           + tenroText(loty_canbuy ? "LTRD_NWPING" : "ROOM_GMOVER");
}

// Reads a count kept as text. Blanks around it are ignored; empty or non-numeric text returns
// false and leaves v alone. Negative numbers pass, so callers check the sign themselves.
bool TFmEntLottery2::parse_Count(const QString &text, int64_t &v)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    v = n;
    return true;
}

// Percent as a whole number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. Shares need
// not add up to 100, as three equal parts give 33 each.
int32_t TFmEntLottery2::get_Share(int64_t count, int64_t total)
{
    if (total <= 0 || count <= 0)
        return 0;
    // nearbyint rounds half to even in the default rounding mode.
    return int32_t(std::nearbyint(double(count) / double(total) * 100.0));
}

void TFmEntLottery2::refill(TKZSelfLotteryStatsInfo &to, const TKZLotList &list)
{
    // Cleared first, so symbols absent from the list do not keep their old counts. Null entries
    // and types outside 0 to 3 are skipped; type 0 is the carried amount shown in Pnl_PrStBase.
    to.ini_AllLotteryCtInfo();
    for (const auto &e : list)
        if (e && e->lotstone_type >= 0 && e->lotstone_type <= 3)
            to.add_OneLotInfo(e.get());
}

// Sets the room up from the server's state. The lists are refilled before the redraws that read
// them, and the controls are switched last, when the turn, the totals and the remaining time are
// known.
void TFmEntLottery2::ini_LotteryRmInfo(int32_t rmid, int32_t turn, bool cancbuy, int32_t lststn, int32_t optm,
                                       const QStringList &usids, const TKZLotList &allbuy, const TKZLotList &selfbuy)
{
    set_RoomNum(rmid);
    loty_turn = turn;
    loty_canbuy = cancbuy;
    loty_lstst = lststn;
    add_RoomUsers(usids);
    refill(*loty_allbuyst, allbuy);
    refill(*loty_sefobj, selfbuy);
    if (lststn >= 1 && lststn <= 3) {
        Lbl_Lst_St->setText(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(lststn));
        Lbl_Lst_St->show();
        cfmentlottery2::put_SymbolPic(Img_Lst_St, lststn);
    } else {
        Lbl_Lst_St->hide();
        Img_Lst_St->hide();
    }
    reDraw_SelfBuyCount();
    reDraw_AllBuyCount();
    reFresh_Buttons();
    doSet_ToolsBtn_AllEnb(false);
    doSet_MnyBtnsOff();
    // Sets loty_optm, which the next line tests: with no time left the panel is closed, whatever
    // cancbuy says.
    start_Countdown(optm);
    if (loty_optm <= 0) {
        doSet_CanBuy(false);
    } else {
        if (noPropsUsed())
            do_ReshSelf_Sts();
        doReFresh_MnyBtns();
        doSet_CanBuy(true);
    }
}

// A zero or negative time stops the timer and shows 0, while loty_optm keeps the value as given.
void TFmEntLottery2::start_Countdown(int32_t seconds)
{
    loty_optm = seconds;
    m_clockFrom = seconds;
    STime_Rmd->set_S_Time(std::max(0, seconds));
    if (seconds <= 0) {
        Timer1->stop();
        return;
    }
    // The clock restarts together with the timer, because Timer1Timer counts from m_clockFrom by
    // the time elapsed since here.
    m_clock.start();
    Timer1->start();
}

void TFmEntLottery2::Timer1Timer()
{
    // The seconds left follow the clock, not the number of ticks: a late tick loses no time.
    const int64_t gone = m_clock.isValid() ? m_clock.elapsed() / 1000 : 0;
    // From 30 seconds, a tick at 4.7 seconds gives 4 gone and 26 left, however many ticks came
    // before.
    loty_optm = int32_t(std::max<int64_t>(0, m_clockFrom - gone));
    STime_Rmd->set_S_Time(loty_optm);
    // Reaching 0 only stops the ticking; loty_canbuy changes when a notice arrives.
    if (loty_optm <= 0)
        Timer1->stop();
}

// Makes one symbol the chosen one. Once stones are bought in this turn the three buttons are
// locked, so further stones go to the symbol already held.
void TFmEntLottery2::doSel_BuyStone(int32_t symbol)
{
    if (symbol < 1 || symbol > 3)
        return;
    sel_st_idx = symbol;
    for (int i = 0; i < 3; ++i) {
        // A click on a checkable button toggles it, so clicking the chosen one would uncheck it;
        // setting all three restores the mark.
        img_sel[i]->setChecked(i + 1 == symbol);
        img_sel[i]->setEnabled(loty_selfbuy_all <= 0);
    }
}

// Adds an amount but stops at the turn's limit: with a limit of 1000, 300 bought and 500 chosen,
// 200 are left and a larger step adds just 200. With nothing left the amount stays as it is.
void TFmEntLottery2::doSet_BuyCount(int64_t n)
{
    const int64_t left = cfmentlottery2::vals().bet_lot_max - loty_selfbuy_all - loty_selfbuy_now;
    const int64_t add = std::min(n, left);
    if (add > 0)
        loty_selfbuy_now += add;
    Lbl_SfCount_Now->setText(TTenroUtils::to_splitMoneyStr(loty_selfbuy_now));
    doReFresh_MnyBtns();
}

void TFmEntLottery2::doSet_BuyNowTZro()
{
    loty_selfbuy_now = 0;
    Lbl_SfCount_Now->setText(QStringLiteral("0"));
    doReFresh_MnyBtns();
}

void TFmEntLottery2::doSet_MnyBtnsOff()
{
    for (QPushButton *b : sbtn_list)
        b->setEnabled(false);
    SBtn_ToBet_ZERO->setEnabled(false);
}

// Enables the amount buttons that still fit, and Buy when an amount or a props is chosen. It does
// not look at loty_canbuy or the manager check, so callers that need those apply them afterwards.
void TFmEntLottery2::doReFresh_MnyBtns()
{
    doSet_MnyBtnsOff();
    SBtn_Buy->setEnabled(loty_selfbuy_now >= 1 || bet_stsid != 0);
    SBtn_ToBet_ZERO->setEnabled(true);
    const TKZPmtRuleVals &v = cfmentlottery2::vals();
    const int64_t left = v.bet_lot_max - loty_selfbuy_all - loty_selfbuy_now;
    const int64_t cop = cfmentlottery2::copper();
    int64_t u = 100, p = 100 * int64_t(v.pmt_lotprc);
    for (QPushButton *b : sbtn_list) {
        // Steps rise, so the first that does not fit ends the loop. At a price of 10, with 5000
        // stones left and 20000 copper, the steps 100 and 1000 pass and 10000 exceeds the 5000.
        // Copper is compared with the cost of one step; do_BuyLotStone checks the full amount.
        if (left < u || cop < p)
            break;
        b->setEnabled(true);
        p *= 10;
        u *= 10;
    }
}

// Sets Buy and the note from the player's allowance less the stones already bought. Managers and a
// closed turn leave with Buy off.
void TFmEntLottery2::reFresh_Buttons()
{
    if (cfmentlottery2::isManager()) {
        SBtn_Buy->setEnabled(false);
        return;
    }
    SBtn_Buy->setEnabled(false);
    if (!loty_canbuy) {
        Lbl_BuyCount_Note->setText(tenroText("LTRD_LTMSG_LOTOVER"));
        return;
    }
    const int64_t allowance = std::max<int64_t>(0, int64_t(get_LotBuyAllowance()) - loty_selfbuy_all);
    Lbl_BuyCount_Note->setText(
        TTenroUtils::fill_Pmt(tenroText("LTRD_LTBUYNT"), 1, TTenroUtils::to_splitMoneyStr(allowance)));
    SBtn_Buy->setEnabled(allowance > 0);
}

// Checks an order and sends it. The tests run from the room's state over the player's input to the
// money, and the first that fails reports its reason and ends the click. Nothing is added to the
// own stones here; that waits for dRec_BuyLottery_OK.
void TFmEntLottery2::do_BuyLotStone()
{
    using namespace cfmentlottery2;
    if (isManager()) {
        SBtn_Buy->setEnabled(false);
        return;
    }
    // Off before anything else, so a second click cannot send the same order again. The symbol,
    // money and size checks turn it back on when they refuse.
    SBtn_Buy->setEnabled(false);
    const TKZPmtRuleVals &v = vals();
    if (!loty_canbuy) {
        Lbl_BuyCount_Note->setText(tenroText("LTRD_LTMSG_LOTOVER"));
        say(tenroText("LTRD_LTMSG_LOTOVER"));
        doSet_MnyBtnsOff();
        doSet_CanBuy(false);
        return;
    }
    // Stones may still be bought in this turn when the turn's limit is not used up.
    const bool stonesLeft = v.bet_lot_max - loty_selfbuy_all > 0;
    // With the limit used up, one order remains possible: a props alone, put on the stones already
    // bought, as long as none was used in this turn.
    if (!stonesLeft && !(bet_stsid != 0 && noPropsUsed())) {
        say(TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_OVFBUY"), 1, QStringLiteral("0")));
        return;
    }
    // A props needs stones to work on, either bought earlier in the turn or part of this order.
    if (bet_stsid != 0 && loty_selfbuy_now <= 0 && loty_selfbuy_all <= 0) {
        say(tenroText("MSG_OPE_FAIL") + QStringLiteral(" ！ ") + tenroText("ERR_CSCT_12003"));
        return;
    }
    if (loty_selfbuy_now <= 0 && bet_stsid == 0) {
        say(tenroText("LTRD_LTMSG_ERRIPT"));
        return;
    }
    int64_t held = 0;
    const TKZSelfLotteryInfo *mine = loty_sefobj->get_OneLotInfo(sel_st_idx);
    const bool holdsSymbol = mine && parse_Count(mine->lotstone_count, held) && held > 0;
    // The limit is on different symbols, not on orders: with pmt_lotct at 1 and symbol 2 held,
    // symbol 3 is refused, while more of symbol 2 passes.
    if (loty_selfbuy_kind >= v.pmt_lotct && !holdsSymbol) {
        say(TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_MXKDNT"), 1, QString::number(v.pmt_lotct)));
        SBtn_Buy->setEnabled(true);
        return;
    }
    // Multiplied in 64 bits. An order of a props alone costs 0 here and so passes the money check.
    const int64_t cost = loty_selfbuy_now * int64_t(v.pmt_lotprc);
    if (copper() < cost) {
        IWalletRoomHost *h = host();
        if (h
            && h->ask_BuyMoney(
                TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_CPNTEH"), 1, TTenroUtils::to_splitMoneyStr(cost))))
            h->open_BuyGoldPage();
        SBtn_Buy->setEnabled(true);
        return;
    }
    // The wire carries the count as a 32-bit Integer: a larger count is refused here.
    if (loty_selfbuy_now > std::numeric_limits<int32_t>::max()) {
        say(TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_OVFBUY"), 1,
                                  TTenroUtils::to_splitMoneyStr(int64_t(std::numeric_limits<int32_t>::max()))));
        SBtn_Buy->setEnabled(true);
        return;
    }
    // Anything that is not a betting props, or a second props in the turn, goes out as 0, meaning
    // none.
    const int32_t props = CQXBetToolsDef::is_BetProps(bet_stsid) && noPropsUsed() ? bet_stsid : 0;
    if (IWalletRoomHost *h = host())
        h->send_BuyLottery(Room_Num, sel_st_idx, int32_t(loty_selfbuy_now), props);
}

// Books a confirmed purchase into the own stones. A count of 0 is accepted, as an order of a props
// alone has no stones; an unknown symbol or a negative count is ignored.
void TFmEntLottery2::dRec_BuyLottery_OK(int stntype, int stncount, int usstsid)
{
    using namespace cfmentlottery2;
    TKZSelfLotteryInfo *mine = stntype >= 1 && stntype <= 3 ? loty_sefobj->get_OneLotInfo(stntype) : nullptr;
    if (!mine || stncount < 0)
        return;
    int64_t had = 0;
    // An unreadable or negative old count is taken as 0, so the sum stays non-negative, as addSat
    // needs.
    if (!parse_Count(mine->lotstone_count, had) || had < 0)
        had = 0;
    mine->lotstone_count = QString::number(addSat(had, stncount));
    if (usstsid != 0) {
        mine->lot_wists_id = usstsid;
        // The manager is told before the slots are rebuilt below from its list of own props.
        if (TQXPropsTMnger *p = host() ? host()->props() : nullptr)
            p->dNet_StsUs_Bet(usstsid);
    }
    // Derives the totals from loty_sefobj again and clears the chosen amount and props. The calls
    // after it rely on this: doReFresh_MnyBtns then leaves Buy off until something new is chosen.
    reDraw_SelfBuyCount();
    reFresh_Buttons();
    doReFresh_MnyBtns();
    doSet_ToolsBtn_AllEnb(noPropsUsed() && ownBetProps() && !ownBetProps()->isEmpty());
}

void TFmEntLottery2::dRec_BuyLottery_Err(int, int errcode)
{
    IWalletRoomHost *h = cfmentlottery2::host();
    const QString t = h ? h->get_ErrStr_Loty(errcode) : QString();
    // Text can only be non-empty when there is a host, so h is not null here. An unknown code
    // stays silent.
    if (!t.isEmpty())
        h->show_Msg(t);
}

// Rebuilds the own counters and labels from loty_sefobj and drops the amount and props not yet
// sent. The slot boxes are not reset here; callers do that through doSet_ToolsBtn_AllEnb, directly
// or by way of doSet_CanBuy.
void TFmEntLottery2::reDraw_SelfBuyCount()
{
    loty_selfbuy_all = 0;
    loty_selfbuy_kind = 0;
    loty_selfbuy_stsid = 0;
    loty_selfbuy_now = 0;
    bet_stsid = 0;
    show_ChosenSts(-1);
    Lbl_StsUsed->setText(tenroText("BET_TOOL_USBED") + QStringLiteral("『 ") + tenroText("CAP_MSIMGNONE")
                         + QStringLiteral("』"));
    int32_t last = 0;
    for (int s = 1; s <= 3; ++s) {
        const TKZSelfLotteryInfo *e = loty_sefobj->get_OneLotInfo(s);
        int64_t n = 0;
        if (!e || !parse_Count(e->lotstone_count, n) || n <= 0)
            continue;
        loty_selfbuy_kind += 1;
        // Added before doSel_BuyStone, which locks the symbol buttons when this total is above 0.
        loty_selfbuy_all = cfmentlottery2::addSat(loty_selfbuy_all, n);
        loty_selfbuy_stsid = e->lot_wists_id;
        last = s;
        doSel_BuyStone(s);
        const QString name = CQXBetToolsDef::get_PropsName(loty_selfbuy_stsid);
        if (!name.isEmpty())
            Lbl_StsUsed->setText(QStringLiteral("『 ") + name + QStringLiteral(" 』"));
    }
    if (loty_selfbuy_all > 0) {
        // The total covers all symbols but carries the name of the last one: 300 of symbol 1 and
        // 200 of symbol 3 show as 500 with the name of symbol 3.
        Lbl_SfBuy_1->setText(TTenroUtils::to_splitMoneyStr(loty_selfbuy_all) + QStringLiteral(" ")
                             + TKZSelfLotteryStatsInfo::get_LotteryStone_Name(last));
        cfmentlottery2::put_SymbolPic(Img_Sf_1, last);
    } else {
        // With no stones held, this also unlocks the symbol buttons.
        doSel_BuyStone(1);
        Lbl_SfBuy_1->setText(QStringLiteral("0"));
        Img_Sf_1->hide();
    }
    Lbl_SfCount_Now->setText(TTenroUtils::to_splitMoneyStr(loty_selfbuy_now));
}

// Shares are taken from the sum of entries 0 to 3. With 100 in entry 0 and 200, 100 and 100 on the
// symbols, the total is 500 and the shares are 20, 40, 20 and 20 percent.
void TFmEntLottery2::reDraw_AllBuyCount()
{
    int64_t total = 0;
    for (int s = 0; s <= 3; ++s)
        if (const TKZSelfLotteryInfo *e = loty_allbuyst->get_OneLotInfo(s)) {
            int64_t n = 0;
            if (parse_Count(e->lotstone_count, n) && n > 0)
                total = cfmentlottery2::addSat(total, n);
        }
    loty_allct = QString::number(total);
    // A share of 100 percent gives BAR_WIDTH - 1, so a full bar stays one pixel short of the
    // width.
    auto barWidth = [](int32_t share) { return std::min(BAR_WIDTH * share / 100, BAR_WIDTH - 1); };
    Pnl_PrStBase->hide();
    if (const TKZSelfLotteryInfo *pool = loty_allbuyst->get_OneLotInfo(0)) {
        int64_t n = 0;
        if (parse_Count(pool->lotstone_count, n) && n > 0) {
            const int32_t share = get_Share(n, total);
            Lbl_PrStCt->setText(TTenroUtils::to_splitMoneyStr(n));
            LblBCtSt_PstAll->setText(QString::number(share) + QLatin1Char('%'));
            Shp_BCtSt_PstAll->setFixedWidth(barWidth(share));
            Pnl_PrStBase->show();
        }
    }
    for (int s = 1; s <= 3; ++s) {
        const TKZSelfLotteryInfo *e = loty_allbuyst->get_OneLotInfo(s);
        int64_t n = 0;
        // A missing or unreadable entry leaves that symbol's labels and bar as they were.
        if (!e || !parse_Count(e->lotstone_count, n))
            continue;
        if (total > 0) {
            const int32_t share = get_Share(n, total);
            lbl_share[s - 1]->setText(QString::number(share) + QLatin1Char('%'));
            shp_share[s - 1]->setFixedWidth(barWidth(share));
            lbl_count[s - 1]->setText(TTenroUtils::to_splitMoneyStr(std::max<int64_t>(0, n)));
        } else {
            lbl_share[s - 1]->setText(QStringLiteral("0%"));
            lbl_count[s - 1]->setText(QStringLiteral("0"));
            shp_share[s - 1]->setFixedWidth(0);
        }
    }
}

// A closed state switches the controls off at once. An open one is only noted in loty_canbuy; the
// panel itself is opened by doSet_CanBuy(true) from the room setup or the end of a turn.
void TFmEntLottery2::dRec_LotRmChged(bool cancbuy, const TKZLotList *allbuyst)
{
    loty_canbuy = cancbuy;
    if (cfmentlottery2::isManager())
        SBtn_Buy->setEnabled(false);
    if (!cancbuy)
        doSet_CanBuy(false);
    // A notice without its list keeps the totals shown.
    if (allbuyst)
        refill(*loty_allbuyst, *allbuyst);
    reDraw_AllBuyCount();
}

// Fills the result text's three places with the turn, the winning symbol and the copper won.
void TFmEntLottery2::dRec_LotSelfRwd(int nowst, int stntype, int wincop)
{
    QString t = tenroText("LTRD_LTMSG_RESULT");
    t = TTenroUtils::fill_Pmt(t, 1, QString::number(nowst));
    t = TTenroUtils::fill_Pmt(t, 2, TKZSelfLotteryStatsInfo::get_LotteryStone_Name(stntype));
    t = TTenroUtils::fill_Pmt(t, 3, TTenroUtils::to_splitMoneyStr(int32_t(wincop)));
    cfmentlottery2::say(t);
}

// Ends a turn and opens the next. With a winning symbol the own stones are cleared; without one
// they are kept and the chat gets the notice prepared in the constructor.
void TFmEntLottery2::dRec_LotStgOver(int nowst, int stntype, int dwnxtm, const TKZLotList *allbuyst)
{
    loty_lstst = stntype;
    if (stntype >= 1 && stntype <= 3) {
        Lbl_Lst_St->setText(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(stntype));
        Lbl_Lst_St->show();
        cfmentlottery2::put_SymbolPic(Img_Lst_St, stntype);
        loty_sefobj->ini_AllLotteryCtInfo();
    } else {
        Lbl_Lst_St->hide();
        Img_Lst_St->hide();
        add_ChatMsg(webnt_nxtvd);
    }
    // Follows the clearing above, so the own totals fall to 0 and the symbol buttons unlock for
    // the new turn.
    reDraw_SelfBuyCount();
    if (allbuyst)
        refill(*loty_allbuyst, *allbuyst);
    reDraw_AllBuyCount();
    // A negative time means no further turn starts: the clock stops and buying closes. A time of 0
    // still opens the next turn, but without a running timer.
    if (dwnxtm < 0) {
        Timer1->stop();
        loty_optm = -1;
        SBtn_Buy->setEnabled(false);
        loty_canbuy = false;
        doSet_CanBuy(false);
    } else {
        loty_turn = nowst + 1;
        // Set before the calls below, since reFresh_Buttons and do_ReshSelf_Sts read it.
        loty_canbuy = true;
        start_Countdown(dwnxtm);
        reFresh_Buttons();
        doReFresh_MnyBtns();
        doSet_CanBuy(true);
    }
    IWalletRoomHost *h = cfmentlottery2::host();
    // Comes last, because the title is made from the turn and the open state set above; a room in
    // the background leaves the caption alone.
    if (h && h->is_ActiveRoom(Room_Num))
        h->update_Caption();
}

// Opens or closes the buying controls. Only direct children are switched, as deeper ones follow
// their parents; the panel itself stays enabled, so the countdown and Pnl_PrStBase, which are left
// out, keep their normal look.
void TFmEntLottery2::doSet_CanBuy(bool flag)
{
    Pnl_Left->setEnabled(true);
    for (QWidget *w : Pnl_Left->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != STime_Rmd && w != Pnl_PrStBase)
            w->setEnabled(flag);
    if (flag) {
        // The loop has enabled every control, even those that must stay off, so from here each
        // rule is applied again, starting with the lock on the symbol buttons.
        doSel_BuyStone(sel_st_idx);
        doReFresh_MnyBtns();
        if (noPropsUsed())
            do_ReshSelf_Sts();
        else
            doSet_ToolsBtn_AllEnb(false);
        reFresh_Buttons();
        // Needed a second time: the slot reset cleared the amount and the props, and
        // reFresh_Buttons turned Buy on by allowance alone. This leaves Buy on only if something
        // is chosen.
        doReFresh_MnyBtns();
        // Must follow doReFresh_MnyBtns, which does not know about managers.
        if (cfmentlottery2::isManager())
            SBtn_Buy->setEnabled(false);
    } else {
        doSet_MnyBtnsOff();
        doSet_ToolsBtn_AllEnb(false);
        SBtn_Buy->setEnabled(false);
    }
}

void TFmEntLottery2::do_ReshSelf_Sts()
{
    const TQXPropsCtList *own = cfmentlottery2::ownBetProps();
    doSet_ToolsBtn_AllEnb(loty_canbuy && own && !own->isEmpty() && noPropsUsed());
}

// Empties all slots and forgets the chosen props, the page and the amount not yet sent; with
// enable true the first page is then filled from the own props.
void TFmEntLottery2::doSet_ToolsBtn_AllEnb(bool enable)
{
    // Marks the changes below as the program's own, so slot clicks are ignored until it is true
    // again.
    is_chkck = false;
    const TQXPropsTMnger *pm = cfmentlottery2::host() ? cfmentlottery2::host()->props() : nullptr;
    for (int i = 0; i < SLOTS; ++i) {
        if (pm)
            pm->doSet_PropsImg_Bet(0, stsimg_list[i], false);
        stsimg_list[i]->setEnabled(false);
        stsimg_list[i]->setToolTip(QString());
        stsckbx_list[i]->setEnabled(false);
        stsckbx_list[i]->setChecked(false);
    }
    SBtn_VTools_Pres->setEnabled(false);
    SBtn_VTools_Next->setEnabled(false);
    sts_idx = 0;
    // Cleared together with the frame and the preview, which stand for this id.
    bet_stsid = 0;
    show_ChosenSts(-1);
    loty_selfbuy_now = 0;
    is_chkck = true;
    if (enable)
        do_IniSts_CUse(true);
}

// Fills the slots from sts_idx on. With refresh true the chosen props is forgotten; with false, as
// in paging, it is kept and marked again when its slot comes back into view.
void TFmEntLottery2::do_IniSts_CUse(bool refresh)
{
    is_chkck = false;
    if (refresh)
        bet_stsid = 0;
    if (refresh)
        show_ChosenSts(-1);
    // Only the frame goes: the preview in Img_Self_Buy stays while the chosen props is on another
    // page.
    Img_Sts_Bk->hide();
    SBtn_VTools_Pres->setEnabled(false);
    SBtn_VTools_Next->setEnabled(false);
    for (QCheckBox *c : stsckbx_list)
        c->setChecked(false);
    const TQXPropsCtList *own = cfmentlottery2::ownBetProps();
    const TQXPropsTMnger *pm = cfmentlottery2::host() ? cfmentlottery2::host()->props() : nullptr;
    const int n = own ? int(own->size()) : 0;
    if (sts_idx < n) {
        // If SLOTS were 4 and 6 props were owned, index 0 would give Next and no Previous, index 4
        // Previous and no Next, with slots 0 and 1 filled.
        SBtn_VTools_Next->setEnabled(sts_idx + SLOTS < n);
        SBtn_VTools_Pres->setEnabled(n > SLOTS && sts_idx >= SLOTS);
        for (int i = 0; i < SLOTS; ++i) {
            const bool used = sts_idx + i < n;
            const int32_t id = used ? (*own)[sts_idx + i].prp_id : 0;
            if (pm)
                pm->doSet_PropsImg_Bet(id, stsimg_list[i], false);
            stsimg_list[i]->setEnabled(used);
            // Set before show_ChosenSts below, which copies this tip to the preview.
            stsimg_list[i]->setToolTip(used && pm ? pm->getProps_TipsInfo_FToBet(id) : QString());
            stsckbx_list[i]->setEnabled(used);
            stsckbx_list[i]->setChecked(used && id != 0 && id == bet_stsid);
            // The chosen props on this page is framed again.
            if (used && id != 0 && id == bet_stsid)
                show_ChosenSts(i);
        }
    } else if (sts_idx > SLOTS) {
        SBtn_VTools_Pres->setEnabled(true);
    }
    is_chkck = true;
}

// Makes one slot the choice, or clears the choice when its box was unticked. The other boxes are
// unticked here, since separate check boxes do not exclude each other.
void TFmEntLottery2::do_SelOne_Sts(int32_t idx, bool issel)
{
    is_chkck = false;
    show_ChosenSts(-1);
    if (!issel)
        bet_stsid = 0;
    const TQXPropsCtList *own = cfmentlottery2::ownBetProps();
    for (int i = 0; i < SLOTS; ++i)
        if (i != idx)
            stsckbx_list[i]->setChecked(false);
    if (issel && idx >= 0 && idx < SLOTS) {
        // The slot number counts within the page: with sts_idx 4, slot 1 is entry 5 of the own
        // list. The bounds check covers a list that became shorter since the slots were drawn.
        const int at = sts_idx + idx;
        if (own && at >= 0 && at < own->size())
            bet_stsid = (*own)[at].prp_id;
        stsckbx_list[idx]->setChecked(true);
        if (bet_stsid != 0)
            show_ChosenSts(idx);
    }
    is_chkck = true;
    // A props alone is enough to enable Buy; whether it has stones to work on is checked in
    // do_BuyLotStone.
    SBtn_Buy->setEnabled(loty_selfbuy_now >= 1 || bet_stsid != 0);
}

// Frames a slot and shows its props in the preview; -1 hides both. bet_stsid must be set
// beforehand, because 0 also counts as no choice.
void TFmEntLottery2::show_ChosenSts(int slot)
{
    sts_hl = slot;
    if (slot < 0 || slot >= stsimg_list.size() || bet_stsid == 0) {
        sts_hl = -1;
        Img_Self_Buy->hide();
        Img_Sts_Bk->hide();
        return;
    }
    if (const TQXPropsTMnger *pm = cfmentlottery2::host() ? cfmentlottery2::host()->props() : nullptr)
        pm->doSet_PropsImg_Bet(bet_stsid, Img_Self_Buy, false);
    Img_Self_Buy->setToolTip(stsimg_list[slot]->toolTip());
    Img_Self_Buy->show();
    place_StsBk();
    Img_Sts_Bk->show();
    // Brought above its siblings, so the slot's picture does not cover the border.
    Img_Sts_Bk->raise();
}

// Picture and frame are both children of Pnl_Left, so the geometry needs no mapping: a 32 by 32
// picture gets a 38 by 38 frame. TSlotPics calls this again whenever a picture moves or changes
// size.
void TFmEntLottery2::place_StsBk()
{
    if (sts_hl < 0 || sts_hl >= stsimg_list.size())
        return;
    // A little wider than the slot's picture, clear of its box.
    Img_Sts_Bk->setGeometry(stsimg_list[sts_hl]->geometry().adjusted(-3, -3, 3, 3));
}
