/*
 * Presents the bets on two sides as a summary page, with a page of bettors behind it for each
 * side. set_BetAreaInfo is the way in for data: it applies the kind through set_ChsType, then
 * fills the rates, totals and both lists. The kind goes first because the level column of the
 * lists is worked out from chs_type. The buttons only switch pages, so the lists are already
 * filled when they are opened.
 */
#include "CFmBetAreaIf.h"

#include "CFmBetRate.h"
#include "CFmListViewSf.h"
#include "CKZQXRmBetClrInfo.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace cfmbetareaif {

// The default "0" gives the figure labels a value before any data arrives. Plain text keeps a
// user's name with markup characters in it from being drawn as rich text.
QLabel *centred(QWidget *parent, const QString &text = QStringLiteral("0"))
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QTreeWidget *bettorList(QWidget *parent, const char *propsKey)
{
    auto *lv = new QTreeWidget(parent);
    lv->setRootIsDecorated(false);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 has no caption and is one pixel wide; the data starts at column 1. Captions,
    // widths, the loop bound of 6 and the cells set in doAdd_BtUsIfToLstVw have to change
    // together.
    lv->setHeaderLabels({QString(), tenroText("LGIN_USNK"), tenroText("USER_LEVEL"), tenroText("USGP_MNY_COUNT"),
                         tenroText(propsKey), tenroText("QXCNT_LVCLM_LEVEL")});
    const int widths[] = {1, 136, 60, 136, 90, 60};
    for (int i = 0; i < 6; ++i) {
        lv->setColumnWidth(i, widths[i]);
        lv->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    TFmListViewSf::set_RowColours(lv);
    return lv;
}

QImage listPicture(const QString &list, int index)
{
    const IResources *r = tenroUi().RES_MIX;
    // Without the resource object the result is a null image, which set_ChsType answers with words
    // in place of pictures.
    return r ? r->get_ListPicture(list, index) : QImage();
}

// Builds one bettor page and hands its widgets back through the reference parameters, so the
// members passed in are set on return. The caller still has to add the page to the stack.
QWidget *sidePage(QWidget *parent, QLabel *&pic, QLabel *&title, QPushButton *&back, QTreeWidget *&lv,
                  const char *propsKey)
{
    auto *pg = new QWidget(parent);
    auto *lay = new QVBoxLayout(pg);
    auto *top = new QHBoxLayout;
    pic = new QLabel(pg);
    title = new QLabel(pg);
    title->setTextFormat(Qt::PlainText);
    back = new QPushButton(tenroText("BET_BTCAP_RTN"), pg);
    top->addWidget(pic);
    top->addWidget(title, 1);
    top->addWidget(back);
    lay->addLayout(top);
    lv = bettorList(pg, propsKey);
    lay->addWidget(lv, 1);
    return pg;
}

} // namespace cfmbetareaif

TFmBetAreaIf::TFmBetAreaIf(QWidget *owner) : QFrame(owner)
{
    using namespace cfmbetareaif;
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Pages = new QStackedWidget(this);
    lay->addWidget(Pages);

    Pnl_BtAll = new QWidget(Pages);
    auto *g = new QGridLayout(Pnl_BtAll);
    Lbl_Bet_UsFst = centred(Pnl_BtAll, QString());
    Lbl_Bet_UsSct = centred(Pnl_BtAll, QString());
    g->addWidget(Lbl_Bet_UsFst, 0, 0);
    Img_Bet_UsVs = centred(Pnl_BtAll, QStringLiteral("VS"));
    g->addWidget(Img_Bet_UsVs, 0, 1);
    g->addWidget(Lbl_Bet_UsSct, 0, 2);
    Lbl_BetRt_Cap = centred(Pnl_BtAll, tenroText("BET_BTRATE_CAP"));
    Lbl_BetCt_Cap = centred(Pnl_BtAll, tenroText("BET_BTNALL_CAP"));
    Lbl_BetUs_Cap = centred(Pnl_BtAll, tenroText("BET_BTNUSC_CAP"));
    // Holds the addresses of the label members, so the loop can create each pair and store it in
    // its member. Row r of the table lands in grid row r + 1, because row 0 holds the two names.
    QLabel **rows[3][2] = {
        {&Lbl_BetRt_Fst, &Lbl_BetRt_Sct}, {&Lbl_BetCt_Fst, &Lbl_BetCt_Sct}, {&Lbl_BetUs_Fst, &Lbl_BetUs_Sct}};
    QLabel *caps[3] = {Lbl_BetRt_Cap, Lbl_BetCt_Cap, Lbl_BetUs_Cap};
    for (int r = 0; r < 3; ++r) {
        *rows[r][0] = centred(Pnl_BtAll);
        *rows[r][1] = centred(Pnl_BtAll);
        g->addWidget(*rows[r][0], r + 1, 0);
        g->addWidget(caps[r], r + 1, 1);
        g->addWidget(*rows[r][1], r + 1, 2);
    }
    fm_betrate = new TFmBetRate(Pnl_BtAll);
    g->addWidget(fm_betrate, 4, 0, 1, 3);
    SBtn_ShowFst = new QPushButton(tenroText("CAP_BETUSERINFO"), Pnl_BtAll);
    SBtn_ShowSct = new QPushButton(tenroText("CAP_BETUSERINFO"), Pnl_BtAll);
    g->addWidget(SBtn_ShowFst, 5, 0);
    g->addWidget(SBtn_ShowSct, 5, 2);
    Pages->addWidget(Pnl_BtAll);

    Pnl_Fst = sidePage(Pages, Img_Side_Fst, Lbl_BtClr_Fst, SBtn_Ret_Fst, LstVw_Ctrl_Fst, "BET_TOOL_USBED");
    Pnl_Sct = sidePage(Pages, Img_Side_Sct, Lbl_BtClr_Sct, SBtn_Ret_Sct, LstVw_Ctrl_Sct, "BET_TOOL_CAP");
    Pages->addWidget(Pnl_Fst);
    Pages->addWidget(Pnl_Sct);

    connect(SBtn_ShowFst, &QPushButton::clicked, this, [this] { SBtn_ShowFstClick(); });
    connect(SBtn_ShowSct, &QPushButton::clicked, this, [this] { SBtn_ShowSctClick(); });
    connect(SBtn_Ret_Fst, &QPushButton::clicked, this, [this] { SBtn_RetClick(); });
    connect(SBtn_Ret_Sct, &QPushButton::clicked, this, [this] { SBtn_RetClick(); });
    // Comes last because it writes to the labels, buttons and pictures of all three pages, which
    // must exist by then.
    set_ChsType(0);
}

// Names a side by its colour for the given kind. Kinds 0 and 4 put black first, kind 1 red, and
// the rest white; so kind 1 with isfst false gives the black caption in brackets.
QString TFmBetAreaIf::get_SideCaption(int32_t chstp, bool isfst)
{
    const char *key;
    if (chstp == 0 || chstp == 4)
        key = isfst ? "CAP_BLACK" : "CAP_WHITE";
    else if (chstp == 1)
        key = isfst ? "CAP_RED" : "CAP_BLACK";
    else
        key = isfst ? "CAP_WHITE" : "CAP_BLACK";
    return QStringLiteral("【 ") + tenroText(key) + QStringLiteral(" 】");
}

QString TFmBetAreaIf::get_SideIconList(int32_t chstp)
{
    return QString::fromLatin1(TResName::stoneIconList(chstp));
}

int TFmBetAreaIf::get_SidePicIdx(int32_t chstp)
{
    switch (chstp) {
    case 0:
    case 4: return 4;
    case 1: return 5;
    case 2: return 6;
    // Kinds outside the listed ones share picture 7, so an unknown kind still gets a valid choice.
    default: return 7;
    }
}

void TFmBetAreaIf::do_SetDraw_DkLgt(bool islight)
{
    // The mark is kept in dw_mark and applied to both lists at once, so the two pages look alike.
    dw_mark = islight ? 1 : 2;
    for (QTreeWidget *lv : {LstVw_Ctrl_Fst, LstVw_Ctrl_Sct})
        TFmListViewSf::set_RowColours(lv, dw_mark);
}

void TFmBetAreaIf::set_ChsType(int32_t chstp)
{
    using namespace cfmbetareaif;
    // Stored for doAdd_BtUsIfToLstVw, which needs the kind to show a bettor's level.
    chs_type = chstp;
    Lbl_BtClr_Fst->setText(get_SideCaption(chstp, true) + tenroText("CAP_BETUSERINFO"));
    Lbl_BtClr_Sct->setText(get_SideCaption(chstp, false) + tenroText("CAP_BETUSERINFO"));
    const QImage vs = listPicture(QStringLiteral("QXBet_BtCtCpList"), get_SidePicIdx(chstp));
    if (vs.isNull())
        Img_Bet_UsVs->setText(QStringLiteral("VS"));
    else
        Img_Bet_UsVs->setPixmap(QPixmap::fromImage(vs));
    // The stone of each side stands left of the show button's caption and on its bettor page; a
    // kind without its stones names the side in words instead.
    const QString list = get_SideIconList(chstp);
    // Pairs each side's widgets with its place in the icon list, 2 for the first side and 3 for
    // the second, so one loop serves both.
    const struct
    {
        QPushButton *btn;
        QLabel *pic;
        int idx;
        bool fst;
    } sides[] = {{SBtn_ShowFst, Img_Side_Fst, 2, true}, {SBtn_ShowSct, Img_Side_Sct, 3, false}};
    for (const auto &s : sides) {
        const QImage icon = listPicture(list, s.idx);
        // An empty icon is set on purpose when there is no picture: it removes the stone left by
        // the kind shown before.
        s.btn->setIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon)));
        if (!icon.isNull())
            s.btn->setIconSize(icon.size());
        s.btn->setText(icon.isNull() ? get_SideCaption(chstp, s.fst) + tenroText("CAP_BETUSERINFO")
                                     : tenroText("CAP_BETUSERINFO"));
        s.pic->setPixmap(QPixmap::fromImage(icon));
        s.pic->setVisible(!icon.isNull());
    }
}

// Fills the whole area for one pair of users. With a null areaif the kind and the names still
// change, while the figures and lists keep their former content.
void TFmBetAreaIf::set_BetAreaInfo(const QString &fstusshow, const QString &sctusshow, TKZQXRmBetAreaIf *areaif,
                                   int32_t chstp)
{
    set_ChsType(chstp);
    Lbl_Bet_UsFst->setText(fstusshow);
    Lbl_Bet_UsSct->setText(sctusshow);
    if (!areaif)
        return;
    areaif->doGet_BetCtRate(bet_fst, bet_sct);
    fm_betrate->do_ReDrawAll(bet_fst, bet_sct);
    // Each total is read once and used for both the rate and the amount, so the two rows agree
    // with each other.
    const int64_t fst = areaif->get_AllCount_Fst(), sct = areaif->get_AllCount_Sct();
    QString ofst, osct;
    TTenroUtils::doCalc_RateL(fst, sct, ofst, osct);
    Lbl_BetRt_Fst->setText(ofst);
    Lbl_BetRt_Sct->setText(osct);
    Lbl_BetCt_Fst->setText(TTenroUtils::to_splitMoneyStr(fst));
    Lbl_BetCt_Sct->setText(TTenroUtils::to_splitMoneyStr(sct));
    // These are the entries held for each side, not the sum of money, hence the plain number
    // without splitting.
    Lbl_BetUs_Fst->setText(QString::number(areaif->rbtar_fst.size()));
    Lbl_BetUs_Sct->setText(QString::number(areaif->rbtar_sct.size()));
    doAdd_BtUsIfToLstVw(LstVw_Ctrl_Fst, areaif->get_AllBetUsIf(true));
    doAdd_BtUsIfToLstVw(LstVw_Ctrl_Sct, areaif->get_AllBetUsIf(false));
}

// Matches on the id or, failing that, the nickname. Empty values of the user are skipped, since an
// empty id would otherwise match a bet that has none. With no user record, no bet counts as the
// user's own.
bool TFmBetAreaIf::is_OwnBet(const TKZQXRmBetUsInfo &b)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me
           && ((!me->user_id.isEmpty() && b.rbtus_usid == me->user_id)
               || (!me->user_nickname.isEmpty() && b.rbtus_usnk == me->user_nickname));
}

// Rebuilds one list from scratch. The bets come in by value, so removing and sorting entries
// leaves the caller's list as it was.
void TFmBetAreaIf::doAdd_BtUsIfToLstVw(QTreeWidget *lv, QList<TKZQXRmBetUsInfo *> bets) const
{
    lv->clear();
    // Must come before the sort, because the comparison and the loop below dereference the
    // pointers unchecked.
    bets.removeAll(nullptr);
    // The user's own bets go first, then larger amounts before smaller: 50, an own 10 and 200
    // become 10, 200, 50. The stable sort keeps equal bets in the order they arrived.
    std::stable_sort(bets.begin(), bets.end(), [](const TKZQXRmBetUsInfo *a, const TKZQXRmBetUsInfo *b) {
        const bool oa = is_OwnBet(*a), ob = is_OwnBet(*b);
        if (oa != ob)
            return oa;
        return a->rbtus_btct > b->rbtus_btct;
    });
    for (const TKZQXRmBetUsInfo *b : bets) {
        // Giving the list as parent appends the row and makes the list its owner; clear() above
        // deletes the rows of the previous fill.
        auto *it = new QTreeWidgetItem(lv);
        it->setText(1, b->rbtus_usnk);
        it->setText(2, TTenroUserInfo::getUsLevelShow_InLstVw(b->rbtus_chlv, chs_type));
        it->setText(3, TTenroUtils::to_splitMoneyStr(b->rbtus_btct));
        it->setText(4, b->get_UsToolStr());
        it->setText(5, b->get_UsBetLevelStr());
        for (int i = 0; i < 6; ++i)
            it->setTextAlignment(i, Qt::AlignCenter);
    }
}

void TFmBetAreaIf::SBtn_ShowFstClick()
{
    Pages->setCurrentWidget(Pnl_Fst);
}

void TFmBetAreaIf::SBtn_ShowSctClick()
{
    Pages->setCurrentWidget(Pnl_Sct);
}

// Serves the return buttons of both bettor pages, as either one leads back to the summary.
void TFmBetAreaIf::SBtn_RetClick()
{
    Pages->setCurrentWidget(Pnl_BtAll);
}
