/*
 * Shows the bets of one room on three pages (placing a bet, the bets per area, the two players)
 * and sends the user's own bet to the room host. The constructor builds the pages empty;
 * iniData_BetIf then fills them from a settlement record and decides whether the user may bet and
 * on which side. Side, stake and props are kept in fm_tobet, where do_ToBet picks them up. Area
 * ids count from 1 throughout, while the buttons, forms and stacked pages that belong to them are
 * indexed from 0.
 */
#include "CDlgRmBetIfAll.h"

#include "CFmBetAreaIf.h"
#include "CFmBetRate.h"
#include "CFmBetToBet.h"
#include "CFmListViewSf.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXRmBetClrInfo.h"
#include "CQXBetToolsDef.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IParamTable.h"
#include "IResources.h"
#include "IWalletRoomHost.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace cdlgrmbetifall {

// Callers get a reference in either case: the live rule table, or a default-built one that lasts
// as long as the program when there is no table.
const TKZPmtRuleVals &vals()
{
    static const TKZPmtRuleVals dft;
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    return p ? p->get_RuleVals() : dft;
}

// With no user logged in the answer is false. Managers may look at the bets but not place one;
// iniData_BetIf and do_ToBet both ask here.
bool isManager()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

// A level that is a number, blanks around it allowed, is turned into the display form for the game
// kind. Other text is shown as it came.
QString levelText(const QString &lv, int32_t chstp)
{
    bool ok = false;
    const int v = lv.trimmed().toInt(&ok);
    return ok ? TTenroUserInfo::getUsLevelShow_InLstVw(v, chstp) : lv;
}

// Nicknames and other texts from the record end up in these labels. Plain format keeps a name such
// as "<b>x" from being read as markup.
QLabel *plain(QWidget *parent, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A slot with no result: an empty grey square.
QPixmap emptyResult()
{
    QImage box(22, 22, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter p(&box);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(6, 6, 13, 13); // the frame's right and bottom edges end before 20
    p.end();
    return QPixmap::fromImage(box);
}

// The code is used directly as an index into three names, so it must be 0, 1 or 2;
// set_UsImgScr_AllStr filters out others before calling. Larger pictures are scaled down to fit
// the 22 pixel slot with their proportions kept (44 x 22 becomes 22 x 11), smaller ones are left
// alone.
QPixmap resultPicture(int32_t code)
{
    static const char *const names[] = {"uscrimg_stdoff", "uscrimg_fail", "uscrimg_win"};
    const IResources *res = tenroUi().RES_MIX;
    QImage pic = res ? res->get_Picture(QString::fromLatin1(names[code])) : QImage();
    if (pic.width() > 22 || pic.height() > 22)
        pic = pic.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pic.isNull() ? QPixmap() : QPixmap::fromImage(pic);
}

} // namespace cdlgrmbetifall

// The pages are added to Notebook in the order bet, settlement, players. show_Page and
// SBtn_ToBetClick rely on these indices 0, 1 and 2.
TDlgRmBetIfAll::TDlgRmBetIfAll()
{
    using namespace cdlgrmbetifall;
    set_S_Title(tenroText("CAP_BETINFO"));
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    auto *root = new QVBoxLayout(Panel_SPF_ContBase);

    auto *tabs = new QHBoxLayout;
    SBtn_Top_1 = new QPushButton(tenroText("CAP_ROOMBET"), Panel_SPF_ContBase);
    SBtn_Top_2 = new QPushButton(tenroText("CAP_BETCLRINFO"), Panel_SPF_ContBase);
    SBtn_Top_3 = new QPushButton(tenroText("CAP_USERGMDBINFO"), Panel_SPF_ContBase);
    for (QPushButton *b : {SBtn_Top_1, SBtn_Top_2, SBtn_Top_3}) {
        b->setCheckable(true);
        tabs->addWidget(b, 1);
    }
    connect(SBtn_Top_1, &QPushButton::clicked, this, [this] { do_ShowPg_BetBs(); });
    connect(SBtn_Top_2, &QPushButton::clicked, this, [this] { do_ShowPg_BetClrIf(); });
    connect(SBtn_Top_3, &QPushButton::clicked, this, [this] { do_ShowPg_GmUser(); });
    root->addLayout(tabs);

    Notebook = new QStackedWidget(Panel_SPF_ContBase);
    root->addWidget(Notebook, 1);

    // ---- bet page
    auto *pgBet = new QWidget(Notebook);
    auto *lb = new QVBoxLayout(pgBet);
    Pnl_Top = new QWidget(pgBet);
    // the skin darkened under the names and the area caption, so their yellows read
    Pnl_Top->setAutoFillBackground(true);
    QPalette shade = Pnl_Top->palette();
    shade.setColor(QPalette::Window, QColor(0, 0, 0, 88));
    Pnl_Top->setPalette(shade);
    auto *tg = new QGridLayout(Pnl_Top);
    Lbl_Bet_Area = plain(Pnl_Top);
    Lbl_Bet_Area->setStyleSheet(QStringLiteral("color: yellow"));
    Lbl_Bet_UsFst = plain(Pnl_Top);
    Lbl_Bet_UsSct = plain(Pnl_Top);
    SBtn_Bet_Fst = new QPushButton(Pnl_Top);
    SBtn_Bet_Sct = new QPushButton(Pnl_Top);
    fm_betrate = new TFmBetRate(Pnl_Top);
    tg->addWidget(Lbl_Bet_Area, 0, 0, 1, 2);
    tg->addWidget(Lbl_Bet_UsFst, 1, 0);
    tg->addWidget(Lbl_Bet_UsSct, 1, 1);
    tg->addWidget(SBtn_Bet_Fst, 2, 0);
    tg->addWidget(SBtn_Bet_Sct, 2, 1);
    tg->addWidget(fm_betrate, 3, 0, 1, 2);
    connect(SBtn_Bet_Fst, &QPushButton::clicked, this, [this] { do_SetBet_Sel(1); });
    connect(SBtn_Bet_Sct, &QPushButton::clicked, this, [this] { do_SetBet_Sel(2); });
    lb->addWidget(Pnl_Top);
    Pnl_Prompt = new QWidget(pgBet);
    (new QVBoxLayout(Pnl_Prompt))->addWidget(Lbl_Prompt = plain(Pnl_Prompt));
    Lbl_Prompt->setWordWrap(true);
    Pnl_Note = new QWidget(pgBet);
    (new QVBoxLayout(Pnl_Note))->addWidget(Lbl_Note = plain(Pnl_Note, tenroText("BET_TBT_NONE")));
    Lbl_Note->setWordWrap(true);
    Pnl_Bet_ToBet = new QWidget(pgBet);
    auto *tl = new QVBoxLayout(Pnl_Bet_ToBet);
    tl->setContentsMargins(0, 0, 0, 0);
    fm_tobet = new TFmBetToBet(Pnl_Bet_ToBet);
    tl->addWidget(fm_tobet);
    lb->addWidget(Pnl_Prompt);
    lb->addWidget(Pnl_Note);
    lb->addWidget(Pnl_Bet_ToBet, 1);
    // These three panels share the space under Pnl_Top. They start hidden, and iniData_BetIf,
    // show_Note and do_SetBet_Sel switch between them.
    Pnl_Prompt->hide();
    Pnl_Note->hide();
    Pnl_Bet_ToBet->hide();
    Notebook->addWidget(pgBet);

    // ---- settlement page
    auto *pgClr = new QWidget(Notebook);
    auto *lc = new QVBoxLayout(pgClr);
    auto *arow = new QHBoxLayout;
    // One button per area, the fifth standing for the whole room. An arrow goes before each button
    // but the first, so lbllist_arrow is one shorter than btnlist_area and arrow i precedes button
    // i + 1, counted from 0.
    for (int i = 0; i < MAX_AREAS; ++i) {
        if (i > 0) {
            auto *arrow = plain(pgClr, QStringLiteral(">>"));
            arrow->setStyleSheet(QStringLiteral("color: rgb(128,128,128); font-weight: bold"));
            lbllist_arrow << arrow;
            arow->addWidget(arrow);
        }
        auto *b = new QPushButton(i < 4 ? QString::number(i + 1) + QStringLiteral(" ") + tenroText("BET_IF_ARCAP")
                                        : tenroText("CAP_ROOMALL"),
                                  pgClr);
        b->setCheckable(true);
        // The index is captured by value and passed on as the area id, counted from 1.
        connect(b, &QPushButton::clicked, this, [this, i] { do_ShowBtIf_Area(i + 1); });
        btnlist_area << b;
        arow->addWidget(b);
    }
    lc->addLayout(arow);
    Nb_Area = new QStackedWidget(pgClr);
    // One form per button in the same order: area id n uses fmlist_area[n - 1] and page n - 1.
    for (int i = 0; i < MAX_AREAS; ++i) {
        auto *f = new TFmBetAreaIf(Nb_Area);
        fmlist_area << f;
        Nb_Area->addWidget(f);
    }
    lc->addWidget(Nb_Area, 1);
    Lbl_BetStats = plain(pgClr);
    lc->addWidget(Lbl_BetStats);
    lc->addWidget(plain(pgClr, tenroText("CAP_BETMYSELF")));
    fm_sfbtif = new TFmListViewSf(pgClr);
    fm_sfbtif->do_SetDraw_DkLgt(true);
    fm_sfbtif->LstVw_Ctrl->setHeaderLabels({QString(), tenroText("BET_IF_ARCAP"), tenroText("BET_IF_BDRCP"),
                                            tenroText("CAP_BETCTNUM"), tenroText("BET_TOOL_USBED")});
    // Column 0 is kept to one pixel and has no text. Column 1 holds the area number, by which the
    // rows are found again later.
    const int ownWidths[] = {1, 60, 60, 300, 120};
    for (int i = 0; i < 5; ++i) {
        fm_sfbtif->LstVw_Ctrl->setColumnWidth(i, ownWidths[i]);
        fm_sfbtif->LstVw_Ctrl->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    lc->addWidget(fm_sfbtif);
    Notebook->addWidget(pgClr);

    // ---- players page
    auto *pgUs = new QWidget(Notebook);
    auto *lu = new QGridLayout(pgUs);
    Lbl_UsIf_Fst = plain(pgUs);
    Lbl_UsIf_Sct = plain(pgUs);
    Lbl_UsIf_FstScr = plain(pgUs);
    Lbl_UsIf_SctScr = plain(pgUs);
    lu->addWidget(Lbl_UsIf_Fst, 0, 0);
    lu->addWidget(Lbl_UsIf_FstScr, 1, 0);
    lu->addWidget(Lbl_UsIf_Sct, 3, 0);
    lu->addWidget(Lbl_UsIf_SctScr, 4, 0);
    // The first player's results go to grid row 2, under his name and score caption; the second
    // player's go to row 5.
    for (int side = 0; side < 2; ++side) {
        auto *row = new QHBoxLayout;
        for (int i = 0; i < MAX_RESULTS; ++i) {
            auto *l = new QLabel(pgUs);
            l->setFixedSize(22, 22);
            l->setPixmap(cdlgrmbetifall::emptyResult());
            (side == 0 ? imgusscrlist_fst : imgusscrlist_sct) << l;
            row->addWidget(l);
        }
        lu->addLayout(row, side == 0 ? 2 : 5, 0);
    }
    // -1 stands for a slot without a result. Both vectors get their full length here, so
    // set_UsImgScr_AllStr can write to a slot by index.
    usscr_fst.fill(-1, MAX_RESULTS);
    usscr_sct.fill(-1, MAX_RESULTS);
    Notebook->addWidget(pgUs);

    auto *bottom = new QHBoxLayout;
    SBtn_ToBet = new QPushButton(tenroText("CAP_ROOMBET"), Panel_SPF_ContBase);
    SBtn_Close = new QPushButton(tenroText("CAP_CLOSE"), Panel_SPF_ContBase);
    bottom->addStretch(1);
    bottom->addWidget(SBtn_ToBet);
    bottom->addWidget(SBtn_Close);
    root->addLayout(bottom);
    connect(SBtn_ToBet, &QPushButton::clicked, this, [this] { SBtn_ToBetClick(); });
    connect(SBtn_Close, &QPushButton::clicked, this, [this] { SBtn_CloseClick(); });
    // Stays off until iniData_BetIf has found that a bet is possible.
    SBtn_ToBet->setEnabled(false);
    resize(620, 640);
    show_Page(0);
}

TDlgRmBetIfAll::~TDlgRmBetIfAll() = default;

// An index out of range goes to the nearest page. A click flips a checkable button by itself, so
// the state of the three is set anew here to leave exactly one pressed.
void TDlgRmBetIfAll::show_Page(int32_t idx)
{
    dfpg_idx = std::clamp(idx, 0, 2);
    Notebook->setCurrentIndex(dfpg_idx);
    SBtn_Top_1->setChecked(dfpg_idx == 0);
    SBtn_Top_2->setChecked(dfpg_idx == 1);
    SBtn_Top_3->setChecked(dfpg_idx == 2);
}

// Builds the dialog's own record from the caller's and shows that one, so the record shown belongs
// to the dialog until the next call replaces it.
void TDlgRmBetIfAll::iniData_BetIf_Copy(const TKZQXRmBetClrInfo &btclrif)
{
    m_rec = std::make_unique<TKZQXRmBetClrInfo>(&btclrif);
    iniData_BetIf(*m_rec);
}

// Fills the three pages from the record. The order matters: the rows of the user's own bets must
// exist before they are filled, and the side buttons are locked before the last part decides
// whether to open them again.
void TDlgRmBetIfAll::iniData_BetIf(TKZQXRmBetClrInfo &r)
{
    using namespace cdlgrmbetifall;
    bet_rmid = r.rbtcrf_rmid;
    // A record from the wire may name any numbers: five area buttons at most.
    const int32_t A = std::clamp(r.rbtcrf_nowa, 0, int32_t(MAX_AREAS));
    int32_t betArea, count;
    // In status 2 an area is open for bets and the areas still to come are shown too; otherwise
    // the list ends at the current area. With nowa 2 and arct 5, status 2 gives betArea 2 and five
    // buttons, of which two can be clicked; status 3 gives betArea 0 and two buttons.
    if (r.rbtcrf_status == 2) {
        betArea = A;
        count = std::clamp(r.rbtcrf_arct, 0, int32_t(MAX_AREAS));
    } else {
        betArea = 0;
        count = A;
    }
    chs_type = r.rbtcrf_chstp;
    now_area = betArea;
    // A first setting of the panels. It remains if the current area has no record; otherwise the
    // checks at the end choose again.
    if (betArea != 0) {
        Pnl_Note->hide();
        Pnl_Prompt->show();
        set_AllDrtSelPnlEnb(true);
        Lbl_Bet_Area->setText(TTenroUtils::fill_Pmt(tenroText("BET_SEL_ARCP"), 1, QString::number(betArea)));
    } else {
        Lbl_Bet_Area->clear();
        Pnl_Bet_ToBet->hide();
        Pnl_Prompt->hide();
        Lbl_Note->setText(tenroText("BET_TBT_NONE"));
        Pnl_Note->show();
        set_AllDrtSelPnlEnb(false);
    }
    const char *fstKey, *sctKey;
    // Kinds 0 and 4 share one pair of captions, the kinds other than these and 1 use that pair
    // swapped, and kind 1 has a key of its own for the first side.
    if (chs_type == 0 || chs_type == 4) {
        fstKey = "VRGM_RESTBKWIN";
        sctKey = "VRGM_RESTWTWIN";
    } else if (chs_type == 1) {
        fstKey = "VRGM_RESTRDWIN";
        sctKey = "VRGM_RESTBKWIN";
    } else {
        fstKey = "VRGM_RESTWTWIN";
        sctKey = "VRGM_RESTBKWIN";
    }
    m_sideTxt[0] = tenroText(fstKey);
    m_sideTxt[1] = tenroText(sctKey);
    SBtn_Bet_Fst->setText(TTenroUtils::fill_Pmt(tenroText("BET_SEL_BTCP"), 1, m_sideTxt[0]));
    SBtn_Bet_Sct->setText(TTenroUtils::fill_Pmt(tenroText("BET_SEL_BTCP"), 1, m_sideTxt[1]));
    Lbl_Prompt->setText(
        TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(tenroText("BET_SEL_SLNT"), 1, m_sideTxt[0]), 2, m_sideTxt[1]));

    const QString fstLv = levelText(r.rbtcrf_fstlv, chs_type), sctLv = levelText(r.rbtcrf_sctlv, chs_type);
    bet_fst = bet_sct = 0;
    r.doGet_BetCtRate(A, bet_fst, bet_sct);
    const QString fstShow = r.rbtcrf_fstnk + QLatin1Char('(') + fstLv + QLatin1Char(')');
    const QString sctShow = r.rbtcrf_sctnk + QLatin1Char('(') + sctLv + QLatin1Char(')');
    Lbl_Bet_UsFst->setText(fstShow);
    Lbl_Bet_UsSct->setText(sctShow);

    Lbl_UsIf_Fst->setText(r.rbtcrf_fstnk + QStringLiteral("  ") + fstLv);
    Lbl_UsIf_Sct->setText(r.rbtcrf_sctnk + QStringLiteral("  ") + sctLv);
    const QString scrCap =
        TTenroUtils::fill_Pmt(tenroText("USIF_CLRIF_NGMSJLSTSCR"), 1, QString::number(r.rbtcrf_gmct));
    Lbl_UsIf_FstScr->setText(scrCap);
    Lbl_UsIf_SctScr->setText(scrCap);
    set_UsImgScr_AllStr(r.rbtcrf_fstsc, true);
    set_UsImgScr_AllStr(r.rbtcrf_sctsc, false);

    QTreeWidget *own = fm_sfbtif->LstVw_Ctrl;
    own->clear();
    // add_SelfBetIf_ToLstVw fills rows but does not create them, so one is made for each area
    // shown. Rows beyond the current area keep just their number.
    for (int i = 1; i <= count; ++i) {
        auto *it = new QTreeWidgetItem(own);
        it->setText(1, QString::number(i));
        for (int c = 0; c < 5; ++c)
            it->setTextAlignment(c, Qt::AlignCenter);
    }
    // Areas up to count are visible, but those after the current one cannot be opened yet.
    for (int i = 0; i < MAX_AREAS; ++i) {
        btnlist_area[i]->setVisible(i + 1 <= count);
        btnlist_area[i]->setEnabled(i + 1 <= A);
    }
    for (int i = 0; i < lbllist_arrow.size(); ++i) {
        // arrow i stands before area button i + 2; the arrows link the areas only, the whole-room
        // button has none before it
        lbllist_arrow[i]->setVisible(i + 2 <= std::min(count, 4));
        // The arrow leading to the current area is red: for A = 3 that is arrow 1, between buttons
        // 2 and 3. Area 1 has no arrow before it, and for A = 5 none is coloured.
        lbllist_arrow[i]->setStyleSheet(i + 2 == A && A <= 4
                                            ? QStringLiteral("color: rgb(166,0,0); font-weight: bold")
                                            : QStringLiteral("color: rgb(128,128,128); font-weight: bold"));
    }

    int32_t ownProps = 0;
    // A missing area record is normal: its form gets a null pointer, and the own-bet row shows
    // zero if the area has already been reached. count is at most MAX_AREAS, which keeps i - 1
    // inside fmlist_area.
    for (int i = 1; i <= count; ++i) {
        const auto it = r.rbtcrf_arclif.find(i);
        TKZQXRmBetAreaIf *area = it != r.rbtcrf_arclif.end() ? it->second.get() : nullptr;
        if (area) {
            if (i <= A)
                add_SelfBetIf_ToLstVw(*area);
            if (i == A)
                ownProps = area->get_SelfBet_ToolId();
        } else if (i <= A) {
            add_SelfBetIf_ToLstVw(i);
        }
        fmlist_area[i - 1]->set_BetAreaInfo(fstShow, sctShow, area, chs_type);
    }
    // The props already used in the current area; while this is not 0, do_ReshSelf_Sts keeps the
    // props buttons off.
    sfus_stsid = ownProps;
    do_ShowBtIf_Area(A);
    fm_betrate->do_ReDrawAll(bet_fst, bet_sct);
    // Locks both sides. Of the cases below, just the user with no fixed side gets them unlocked.
    set_AllDrtSelPnlEnb(false);

    // Without a record of the current area there is neither an own bet nor a limit to check, so
    // betting stays off and the method ends here.
    const auto cur = r.rbtcrf_arclif.find(A);
    if (A == 0 || cur == r.rbtcrf_arclif.end() || !cur->second) {
        SBtn_ToBet->setEnabled(false);
        return;
    }
    TKZQXRmBetAreaIf &area = *cur->second;
    SBtn_ToBet->setEnabled(false);
    const TKZPmtRuleVals &v = vals();
    const int64_t mine = area.get_SelfBet_Count();
    // The first reason that applies is the one shown: manager, status 3 or 4, amount used up,
    // number of bets used up. Both limits count as reached when equalled: with bet_area_maxct 3,
    // the user's third bet in the area is the last.
    if (isManager()) {
        show_Note(QStringLiteral("    ") + tenroText("BET_MNGBETERR"));
    } else if (r.rbtcrf_status == 3 || r.rbtcrf_status == 4) {
        show_Note(QStringLiteral("    ") + tenroText("BET_TBT_NONE"));
    } else if (mine >= v.bet_btc_max) {
        // A ready-made text of the limit is preferred; without one the number is written with
        // separators.
        const QString mx =
            v.bet_btc_max_str.isEmpty() ? TTenroUtils::to_splitMoneyStr(v.bet_btc_max) : v.bet_btc_max_str;
        show_Note(QStringLiteral("    ") + TTenroUtils::fill_Pmt(tenroText("BET_BTMSG_MXOVF"), 1, mx));
    } else if (area.get_SelfBet_BtTms() >= v.bet_area_maxct) {
        show_Note(QStringLiteral("    ")
                  + TTenroUtils::fill_Pmt(tenroText("BET_BTMSG_CTOVF"), 1, QString::number(v.bet_area_maxct)));
    } else {
        SBtn_ToBet->setEnabled(true);
        Pnl_Note->hide();
        Pnl_Prompt->hide();
        const TTenroUserInfo *me = tenroCtx().USER_INFO;
        // A bet already placed in this area fixes the side, and a player of this game is put on
        // his own side, known by the nickname. In these cases Pnl_Top stays disabled, so the side
        // cannot be changed. Other users get both buttons and must choose. The test for an empty
        // nickname keeps it from matching an empty name in the record.
        const int32_t side = area.get_SelfBet_Drt();
        if (side == 1 || side == 2) {
            do_SetBet_Sel(side);
        } else if (me && !me->user_nickname.isEmpty() && me->user_nickname == r.rbtcrf_fstnk) {
            do_SetBet_Sel(1);
        } else if (me && !me->user_nickname.isEmpty() && me->user_nickname == r.rbtcrf_sctnk) {
            do_SetBet_Sel(2);
        } else {
            set_AllDrtSelPnlEnb(true);
            do_SetBet_Sel(0);
        }
    }
    // Runs after a refusal as well, so the bet form has the current props and own stake in either
    // case.
    fm_tobet->do_IniAllData(sfus_stsid, mine);
    set_BetStatsCap(r.rbtcrf_status);
}

// Shows a reason for not betting in place of the bet form. As this disables Pnl_Top and hides
// Pnl_Bet_ToBet, do_ReshSelf_Sts also turns the props buttons off from then on.
void TDlgRmBetIfAll::show_Note(const QString &text)
{
    Lbl_Note->setText(text);
    Pnl_Bet_ToBet->hide();
    Pnl_Prompt->hide();
    Pnl_Note->show();
    Pnl_Top->setEnabled(false);
}

// Statuses 3 and 4 have a caption; in others the label is emptied. For these two the arrows go
// grey again, since no area is current any more. That undoes the red set in iniData_BetIf, so the
// call has to come after it.
void TDlgRmBetIfAll::set_BetStatsCap(int32_t betsts)
{
    QString t, style;
    if (betsts == 3) {
        t = tenroText("ROOM_BETOVER");
        // a dark grey: the light grey of a closed list reads too faintly on the dialog's blue
        style = QStringLiteral("color: rgb(48,48,48); font-weight: bold");
    } else if (betsts == 4) {
        t = tenroText("BET_BTCAP_NOVAD");
        style = QStringLiteral("color: rgb(12,85,4); font-weight: bold");
    }
    Lbl_BetStats->setText(t);
    Lbl_BetStats->setStyleSheet(style);
    if (betsts == 3 || betsts == 4)
        for (QLabel *a : lbllist_arrow)
            a->setStyleSheet(QStringLiteral("color: rgb(128,128,128); font-weight: bold"));
}

// Looks the row up by the area number in column 1 and writes side, amount and props. If no row has
// that number, nothing happens.
void TDlgRmBetIfAll::add_SelfBetIf_ToLstVw(TKZQXRmBetAreaIf &betarif)
{
    QTreeWidget *lv = fm_sfbtif->LstVw_Ctrl;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = lv->topLevelItem(i);
        if (it->text(1) != QString::number(betarif.rbtar_id))
            continue;
        it->setText(2, get_WinSideCaption(chs_type, betarif.get_SelfBet_Drt()));
        it->setText(3, TTenroUtils::to_splitMoneyStr(betarif.get_SelfBet_Count()));
        it->setText(4, CQXBetToolsDef::get_PropsNameOrNone(betarif.get_SelfBet_ToolId()));
    }
}

// The form for an area without a record: side and props read as none, the amount as 0.
void TDlgRmBetIfAll::add_SelfBetIf_ToLstVw(int32_t arid)
{
    QTreeWidget *lv = fm_sfbtif->LstVw_Ctrl;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = lv->topLevelItem(i);
        if (it->text(1) != QString::number(arid))
            continue;
        it->setText(2, tenroText("CAP_MSIMGNONE"));
        it->setText(3, QStringLiteral("0"));
        it->setText(4, tenroText("CAP_MSIMGNONE"));
    }
}

// Gives side, amount and props as shown in the list, or an empty list if the area has no row.
QStringList TDlgRmBetIfAll::get_SelfBetRow(int32_t arid) const
{
    const QTreeWidget *lv = fm_sfbtif->LstVw_Ctrl;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = lv->topLevelItem(i);
        if (it->text(1) == QString::number(arid))
            return {it->text(2), it->text(3), it->text(4)};
    }
    return {};
}

// Takes 1 for the first side and 2 for the second. Any other value means no choice yet: the prompt
// replaces the bet form, and self_betdrt becomes 0, which do_ToBet refuses.
void TDlgRmBetIfAll::do_SetBet_Sel(int32_t selwt)
{
    if (selwt != 1 && selwt != 2) {
        Pnl_Bet_ToBet->hide();
        Pnl_Prompt->show();
        Lbl_Bet_UsFst->setStyleSheet(QStringLiteral("color: rgb(249,247,189); font-weight: bold"));
        Lbl_Bet_UsSct->setStyleSheet(QStringLiteral("color: rgb(249,247,189); font-weight: bold"));
        fm_tobet->self_betdrt = 0;
        return;
    }
    (selwt == 1 ? SBtn_Bet_Fst : SBtn_Bet_Sct)->setEnabled(true);
    // The chosen player's name is a full yellow and the other's a pale one, so the side can be
    // seen even when the buttons are locked.
    const QString on = QStringLiteral("color: yellow; font-weight: bold");
    const QString off = QStringLiteral("color: rgb(249,247,189); font-weight: bold");
    Lbl_Bet_UsFst->setStyleSheet(selwt == 1 ? on : off);
    Lbl_Bet_UsSct->setStyleSheet(selwt == 2 ? on : off);
    fm_tobet->doBet_SelUs(selwt == 1);
    Pnl_Prompt->hide();
    Pnl_Bet_ToBet->show();
}

// An id outside 1 to MAX_AREAS, such as 0 before the first area, shows the first page. The buttons
// are set one by one, because a click on the pressed one would otherwise release it.
void TDlgRmBetIfAll::do_ShowBtIf_Area(int32_t arid)
{
    const int idx = arid >= 1 && arid <= MAX_AREAS ? arid - 1 : 0;
    Nb_Area->setCurrentIndex(idx);
    for (int i = 0; i < btnlist_area.size(); ++i)
        btnlist_area[i]->setChecked(i == idx);
}

// Writes one player's latest results to both the codes and the pictures. Results beyond
// MAX_RESULTS are dropped, and slots without one go back to -1 and the empty square. For the ids 2
// and 5, slot 0 takes code 2, slot 1 keeps what it had and the rest are emptied.
void TDlgRmBetIfAll::set_UsImgScr_AllStr(const QString &usscrstr, bool isfst)
{
    int32_t n = 0;
    QVector<int32_t> ids;
    TTenroUtils::to_getScrIDFromNetStr(usscrstr, n, ids);
    QVector<int32_t> &codes = isfst ? usscr_fst : usscr_sct;
    QList<QLabel *> &imgs = isfst ? imgusscrlist_fst : imgusscrlist_sct;
    const int shown = std::min<int>(int(ids.size()), MAX_RESULTS);
    for (int i = 0; i < MAX_RESULTS; ++i) {
        if (i < shown) {
            const int32_t c = ids[i];
            if (c < 0 || c > 2)
                continue; // an unknown code leaves the slot as it was
            codes[i] = c;
            imgs[i]->setPixmap(cdlgrmbetifall::resultPicture(c));
        } else {
            codes[i] = -1;
            imgs[i]->setPixmap(cdlgrmbetifall::emptyResult());
        }
    }
}

// The two buttons are set along with their panel because do_SetBet_Sel enables one of them on its
// own. In Qt such a button still cannot be clicked while its panel is disabled.
void TDlgRmBetIfAll::set_AllDrtSelPnlEnb(bool isenb)
{
    Pnl_Top->setEnabled(isenb);
    SBtn_Bet_Fst->setEnabled(isenb);
    SBtn_Bet_Sct->setEnabled(isenb);
}

// From another page the first click leads to the bet page and places nothing; a bet is sent by a
// click made on page 0.
void TDlgRmBetIfAll::SBtn_ToBetClick()
{
    if (Notebook->currentIndex() != 0) {
        do_ShowPg_BetBs();
        return;
    }
    do_ToBet();
}

void TDlgRmBetIfAll::do_ToBet()
{
    // Checked again here, as the user's rights may differ from those at the time the record was
    // shown.
    if (cdlgrmbetifall::isManager()) {
        SBtn_ToBet->setEnabled(false);
        return;
    }
    IWalletRoomHost *h = walletRoomHost();
    const int64_t stake = fm_tobet->self_betct;
    const int32_t props = fm_tobet->bet_stsid;
    const int32_t side = fm_tobet->self_betdrt;
    // Props of the bet kind can stand in for money, so a stake of 0 passes with them. A side is
    // needed in either case: a stake of 500 with side 0 stops here.
    const bool betProps = CQXBetToolsDef::get_PropsKind(props) == PRPKIND_BET;
    if ((stake <= 0 && !betProps) || (side != 1 && side != 2)) {
        // Nothing to place yet: say what is missing and stay open.
        if (h)
            h->show_Msg(Lbl_Prompt->text());
        return;
    }
    // The room may have gone from the hall while the dialog was open. Then the user is told and
    // the dialog closes without sending.
    if (!h || !h->room_InHall(bet_rmid)) {
        if (h)
            h->show_Msg(tenroText("BET_RM_GONE"));
        close();
        return;
    }
    // The stake goes out as plain digits without separators. Props of another kind are sent as 0,
    // that is, not at all.
    h->send_ToBet(bet_rmid, side, QString::number(stake), betProps ? props : 0);
    close();
}

// The props buttons need three things: betting is possible on the page, no props are used yet in
// the current area, and the user owns some for betting. isVisible is also false while another page
// covers the bet form, so the answer depends on when this is called.
void TDlgRmBetIfAll::do_ReshSelf_Sts()
{
    IWalletRoomHost *h = walletRoomHost();
    const TQXPropsTMnger *pm = h ? h->props() : nullptr;
    const bool own = pm && !pm->prpids_self_bet.isEmpty();
    fm_tobet->doSet_ToolsBtn_AllEnb((Pnl_Top->isEnabled() || Pnl_Bet_ToBet->isVisible()) && sfus_stsid == 0 && own);
}

// The base class handles the event first; then the host learns that its bet dialog is gone. A
// dialog marked is_GloblDlg does not report.
void TDlgRmBetIfAll::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!is_GloblDlg)
        if (IWalletRoomHost *h = walletRoomHost())
            h->betDlg_Closed(DLG_TYPE_FULLSCR);
}
