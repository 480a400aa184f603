/*
 * Runs the contest console: eight pages behind eight buttons, driven by a chosen series and one of
 * its levels. Choosing a series refills the level list and picks its first level, and choosing a
 * level refills the pages. Rows of the choosing and pairing lists keep ids, which are looked up in
 * the model at each use. A command goes out through send and locks the controls it concerns; its
 * reply handler reads the model again and unlocks them. So the model must be up to date before a
 * reply handler runs, and an unanswered command leaves controls locked until something refills
 * them.
 */
#include "CDlgQXCntMng.h"

#include "CContestsLog.h"
#include "CDlgCntUsVtbClrInfo.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntConsoleRules.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQxCtRgsStsOBJ.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"
#include "IQXCntConsoleHost.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace dlgqxcntmng_detail {

constexpr int kDlgType = 11;
// Role of the record id kept in column 0, the link from a row back to the model. It travels with a
// pairing row that is moved between the two lists.
constexpr int kIdRole = Qt::UserRole + 1;
// The order is that of the case numbers in build_Page: caption i belongs to page i, so both have
// to be changed together.
const char *const kLftCaps[8] = {"QXCNT_OPE_CRTNEWJS",     "QXCNT_OPE_UPDINFO",       "QXCNT_OPE_STGOPE",
                                 "QXCNT_OPE_GMVSTABLE_PS", "QXCNT_OPE_GMVSTABLE_GRP", "QXCNT_OPE_JSUSLST",
                                 "QXCNT_OPE_JSGRPSCR",     "QXCNT_CAP_OPEOTHER"};

// The pages are taller than the designed 330 pixels, so that the pairing pages hold both their
// lists at the full width of their columns; the console stays within a 1024 x 768 screen.
constexpr int kPgExtra = 64;

QString txt(const char *key)
{
    return tenroText(key);
}

// A null key makes a button without a caption, as the arrow buttons need, which get theirs
// afterwards.
TKZImgGdiBitBtn *btn(QWidget *p, const char *key, const QRect &r)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
    if (key)
        b->set_Caption(tenroText(key));
    b->setGeometry(r);
    return b;
}

QTreeWidget *list(QWidget *p, const QRect &r, const QStringList &caps, const QVector<int> &widths, bool multi = false)
{
    auto *lv = new QTreeWidget(p);
    lv->setGeometry(r);
    lv->setRootIsDecorated(false);
    lv->setColumnCount(int(caps.size()));
    lv->setHeaderLabels(caps);
    // Widths below 1 are raised to 1; columns for which no width is given keep Qt's default.
    for (int i = 0; i < widths.size(); ++i)
        lv->setColumnWidth(i, std::max(1, widths[i]));
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return lv;
}

QPlainTextEdit *memo(QWidget *p, const QRect &r)
{
    auto *m = new QPlainTextEdit(p);
    m->setGeometry(r);
    return m;
}

QLabel *label(QWidget *p, const char *key, const QRect &r)
{
    auto *l = new QLabel(tenroText(key), p);
    l->setGeometry(r);
    return l;
}

// Memo lines joined as the server takes them; empty when every line is blank.
QString memoText(const QPlainTextEdit *m)
{
    bool has = false;
    const QString s = TTenroUtils::get_MemoLinesString(m->toPlainText().split(QLatin1Char('\n')), has);
    return has ? s : QString();
}

void putMemo(QPlainTextEdit *m, const QString &text)
{
    m->setPlainText(text.split(QLatin1Char('\n')).join(QLatin1Char('\n')));
}

QString rowId(const QTreeWidgetItem *it)
{
    return it ? it->data(0, kIdRole).toString() : QString();
}

// A picture of the main window's list images; none when it has none.
QIcon listIcon(const IQXCntConsoleHost *host, int32_t idx)
{
    const QImage ic = host ? host->icon_Img(idx) : QImage();
    return ic.isNull() ? QIcon() : QIcon(QPixmap::fromImage(ic));
}

// Centres a list's headers and the cells of its rows.
void centre(QTreeWidget *lv)
{
    for (int c = 0; c < lv->columnCount(); ++c)
        lv->headerItem()->setTextAlignment(c, Qt::AlignCenter);
}

void centre(QTreeWidgetItem *it)
{
    for (int c = 0; c < it->columnCount(); ++c)
        it->setTextAlignment(c, Qt::AlignCenter);
}

// Blanks a number below min. An order of 0 with min 1 shows nothing, while a score of 0 with min 0
// shows as 0.
QString numOrEmpty(int32_t v, int32_t min)
{
    return v >= min ? QString::number(v) : QString();
}

} // namespace dlgqxcntmng_detail

namespace mngd = dlgqxcntmng_detail;

TDlgQXCntMng::TDlgQXCntMng(IQXCntConsoleHost *host) : m_Host(host)
{
    setFont(tenroUi().SFT_NORM);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(mngd::txt("QXCNT_OPE_QXMNGCAP"));
    QWidget *base = Panel_SPF_ContBase;
    for (int i = 0; i < 8; ++i) {
        // Buttons are 34 high and set 38 apart, so the third starts at 4 + 2 * 38 = 80, with a gap
        // of 4 between neighbours.
        TKZImgGdiBitBtn *b = mngd::btn(base, mngd::kLftCaps[i], QRect(4, 4 + i * 38, 110, 34));
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_NORM, false);
        b->set_s_AlowDown(true);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { press_LftBtn(i); });
        tsbtn_list << b;
    }
    mngd::label(base, "QXCNT_OPE_JSLIST", QRect(120, 2, 300, 18));
    // Columns of 32 and 240 take 272 of the 300 pixels and leave the rest for the frame and a
    // scroll bar.
    LstVw_JSList = mngd::list(base, QRect(120, 20, 300, 150), {QString(), QString()}, {32, 300 - 60});
    LstVw_JSList->setHeaderHidden(true);
    mngd::label(base, "QXCNT_OPE_CNTLVLST", QRect(426, 2, 360, 18));
    LstVw_CntLvList = mngd::list(
        base, QRect(426, 20, 360, 150),
        {mngd::txt("QXCNT_LVCLM_LEVEL"), mngd::txt("QXCNT_LVCLM_USERCOUNT"), mngd::txt("QXCNT_LVCLM_STGRNDCP")},
        {80, 50, 360 - 158});
    // A click chooses a row; the keys would move the highlight without choosing, and the focus
    // frame would box the empty mark cell.
    for (QTreeWidget *lv : {LstVw_JSList, LstVw_CntLvList})
        lv->setFocusPolicy(Qt::NoFocus);
    // itemClicked comes from the mouse alone. A signal for selection changes would also fire when
    // mark_Row sets the row from code, and would call select_Series from within itself.
    connect(LstVw_JSList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *it) { select_Series(LstVw_JSList->indexOfTopLevelItem(it)); });
    connect(LstVw_CntLvList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *it) { select_Level(LstVw_CntLvList->indexOfTopLevelItem(it)); });
    PgCtrl_All = new QStackedWidget(base);
    PgCtrl_All->setGeometry(120, 176, 666, 330 + mngd::kPgExtra);
    // The index in tbsht_list, in the stack and among the buttons has to be the same, because
    // press_LftBtn uses one number for all three.
    for (int i = 0; i < 8; ++i) {
        QWidget *pg = build_Page(i);
        tbsht_list << pg;
        PgCtrl_All->addWidget(pg);
    }
    resize(800, 548 + mngd::kPgExtra);
    // Has to come after the pages are built, since press_LftBtn ignores an index beyond
    // tbsht_list.
    press_LftBtn(0);
}

TDlgQXCntMng::~TDlgQXCntMng() = default;

// Makes the widgets of one page and stores them in members. The page is returned without a parent
// and belongs to the stack once added. All eight must be built before a series is selected,
// because the fill methods use the widgets without testing for null.
QWidget *TDlgQXCntMng::build_Page(int idx)
{
    auto *pg = new QWidget;
    switch (idx) {
    case 0: {
        mngd::label(pg, "QXCNT_LVCLM_CHSTP", QRect(4, 4, 80, 22));
        // Radio buttons under one parent exclude each other. The two groups keep the choice of
        // game apart from the choice of contest kind; without them picking one would clear the
        // other.
        auto *g1 = new QButtonGroup(pg);
        const char *chs[3] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS"};
        for (int i = 0; i < 3; ++i) {
            // The position i is also the number that SBtn_CrtOkClick sends, so the captions cannot
            // be reordered by themselves.
            RdBtn_Chs[i] = new QRadioButton(mngd::txt(chs[i]), pg);
            RdBtn_Chs[i]->setGeometry(90 + i * 110, 4, 106, 22);
            g1->addButton(RdBtn_Chs[i]);
        }
        RdBtn_Chs[0]->setChecked(true);
        mngd::label(pg, "QXCNT_LVCLM_CNTTP", QRect(4, 30, 80, 22));
        auto *g2 = new QButtonGroup(pg);
        RdBtn_JsPs = new QRadioButton(mngd::txt("QXCNT_JSCAP"), pg);
        RdBtn_JsPs->setGeometry(90, 30, 160, 22);
        RdBtn_JsGrp = new QRadioButton(mngd::txt("QXCNT_JSUNTCAP"), pg);
        RdBtn_JsGrp->setGeometry(256, 30, 160, 22);
        g2->addButton(RdBtn_JsPs);
        g2->addButton(RdBtn_JsGrp);
        RdBtn_JsPs->setChecked(true);
        mngd::label(pg, "QXCNT_OPE_JSALLINFO", QRect(4, 56, 300, 20));
        Memo_CrtNote = mngd::memo(pg, QRect(4, 78, 656, 200 + mngd::kPgExtra));
        Memo_CrtNote->setPlainText(QStringLiteral("    ") + mngd::txt("QXCNT_OPE_CRTNOTE"));
        SBtn_CrtOk = mngd::btn(pg, "QXCNT_OPE_CRTOK", QRect(560, 288 + mngd::kPgExtra, 100, 30));
        connect(SBtn_CrtOk, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_CrtOkClick);
        break;
    }
    case 1:
        mngd::label(pg, "QXCNT_OPE_JSALLINFO", QRect(4, 2, 320, 18));
        Memo_IfUp_All = mngd::memo(pg, QRect(4, 20, 324, 130));
        mngd::label(pg, "QXCNT_OPE_JSSTAGEINFO", QRect(334, 2, 320, 18));
        Memo_IfUp_Stg = mngd::memo(pg, QRect(334, 20, 326, 130));
        mngd::label(pg, "QXCNT_OPE_CTLVINFO", QRect(4, 154, 320, 18));
        Memo_IfUp_SubCt = mngd::memo(pg, QRect(4, 172, 656, 110 + mngd::kPgExtra));
        SBtn_UpdInfo = mngd::btn(pg, "QXCNT_OPE_BTNUPDINFO", QRect(560, 288 + mngd::kPgExtra, 100, 30));
        connect(SBtn_UpdInfo, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_UpdInfoClick);
        break;
    case 2: {
        auto *g = new QButtonGroup(pg);
        RdBtn_Stg_LvSel = new QRadioButton(mngd::txt("QXCNT_OPE_CNTLVSEL"), pg);
        RdBtn_Stg_LvSel->setGeometry(4, 4, 200, 22);
        RdBtn_Stg_LvAll = new QRadioButton(mngd::txt("QXCNT_OPE_CNTLVALL"), pg);
        RdBtn_Stg_LvAll->setGeometry(210, 4, 200, 22);
        g->addButton(RdBtn_Stg_LvSel);
        g->addButton(RdBtn_Stg_LvAll);
        RdBtn_Stg_LvSel->setChecked(true);
        mngd::label(pg, "QXCNT_OPE_ENDMG", QRect(4, 32, 100, 22));
        SBtn_Stg_EndLv = mngd::btn(pg, "QXCNT_OPE_CNTLVDEL", QRect(110, 30, 120, 28));
        SBtn_Stg_EndAll = mngd::btn(pg, "QXCNT_OPE_CNTALLDEL", QRect(236, 30, 120, 28));
        mngd::label(pg, "QXCNT_OPE_ACTVE", QRect(4, 66, 100, 22));
        SBtn_Stg_GmStart = mngd::btn(pg, "QXCNT_OPE_GMPYSTART", QRect(110, 64, 120, 28));
        SBtn_Stg_GmOver = mngd::btn(pg, "QXCNT_OPE_GMPYOVER", QRect(236, 64, 120, 28));
        mngd::label(pg, "QXCNT_OPE_STAGE", QRect(4, 100, 100, 22));
        Cmbox_EndOpe = new QComboBox(pg);
        Cmbox_EndOpe->setGeometry(110, 98, 246, 26);
        SBtn_Stg_StgOpe = mngd::btn(pg, "QXCNT_OPE_SUREOPE", QRect(362, 96, 100, 28));
        Memo_CtOpe_SubInfo = mngd::memo(pg, QRect(4, 132, 656, 190 + mngd::kPgExtra));
        Memo_CtOpe_SubInfo->setReadOnly(true);
        connect(SBtn_Stg_EndAll, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_Stg_EndAllClick);
        connect(SBtn_Stg_EndLv, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_Stg_EndLvClick);
        connect(SBtn_Stg_GmStart, &TKZImgGdiBitBtn::clicked, this, [this] { SBtn_Stg_GmActiveClick(true); });
        connect(SBtn_Stg_GmOver, &TKZImgGdiBitBtn::clicked, this, [this] { SBtn_Stg_GmActiveClick(false); });
        connect(SBtn_Stg_StgOpe, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_Stg_StgOpeClick);
        break;
    }
    case 3:
    case 4: {
        // Both pairing pages share this layout. k is 0 for pairings of players and 1 for those of
        // clubs, and is the index into the two-element widget arrays and the pg argument of the
        // handlers.
        const int k = idx - 3;
        QStringList caps;
        QVector<int> w;
        if (k == 0) {
            caps = {mngd::txt("QXCNT_LVCLM_CTSET"),  mngd::txt("QXCNT_LVCLM_SETNM"),    mngd::txt("CAP_USNICK"),
                    mngd::txt("QXCNT_LVCLM_JSSCOR"), mngd::txt("CAP_USNICK"),           mngd::txt("QXCNT_LVCLM_JSSCOR"),
                    mngd::txt("QXCNT_LVCLM_STATS"),  mngd::txt("QXCNT_LVCLM_GMOTHINFO")};
            // The first seven columns take 460 and the last 168, together 628 of the 656 pixels,
            // which leaves room for a scroll bar.
            w = {40, 40, 90, 60, 90, 60, 80, 656 - 488};
        } else {
            caps = {
                mngd::txt("QXCNT_LVCLM_RNDCAP"), mngd::txt("USGP_MNY_BCHNAME"),  mngd::txt("QXCNT_USERGRPCAP"),
                mngd::txt("QXCNT_LVCLM_JSSCOR"), mngd::txt("USGP_MNY_BCHNAME"),  mngd::txt("QXCNT_USERGRPCAP"),
                mngd::txt("QXCNT_LVCLM_JSSCOR"), mngd::txt("QXCNT_LVCLM_STATS"), mngd::txt("QXCNT_LVCLM_GMOTHINFO")};
            w = {40, 90, 70, 50, 90, 70, 50, 60, 80};
        }
        auto *l = new QLabel(k == 0 ? mngd::txt("QXCNT_OPE_GMVSTABLE")
                                    : mngd::txt("QXCNT_OPE_GMVSTABLE") + QStringLiteral(" ( ")
                                          + mngd::txt("QXCNT_OPE_VTCLRIFDBCK") + QStringLiteral(" ) "),
                             pg);
        l->setGeometry(4, 0, 550, 18);
        // Both lists as wide as their columns; the note and the operation under them.
        LstVw_VsTb[k] = mngd::list(pg, QRect(4, 18, 656, 140), caps, w, true);
        SBtn_TsDw[k] = mngd::btn(pg, nullptr, QRect(4, 162, 40, 24));
        SBtn_TsDw[k]->set_Caption(QStringLiteral("\u25bc"));
        SBtn_TsUp[k] = mngd::btn(pg, nullptr, QRect(48, 162, 40, 24));
        SBtn_TsUp[k]->set_Caption(QStringLiteral("\u25b2"));
        mngd::label(pg, "QXCNT_OPE_GMVSTABLEOPE", QRect(96, 164, 300, 18));
        SBtn_VtbRefh[k] = mngd::btn(pg, "QXCNT_PSOPE_DOREQ", QRect(560, 160, 100, 28));
        LstVw_VsTb_Ope[k] = mngd::list(pg, QRect(4, 192, 656, 110), caps, w, true);
        mngd::label(pg, "QXCNT_VTBST_NTCAP", QRect(4, 306, 300, 18));
        Memo_VtNote[k] = mngd::memo(pg, QRect(4, 324, 440, 64));
        CmBox_VtbOpe[k] = new QComboBox(pg);
        CmBox_VtbOpe[k]->setGeometry(450, 324, 210, 24);
        SBtn_VtbOpe[k] = mngd::btn(pg, "QXCNT_OPE_SUREOPE", QRect(560, 358, 100, 28));
        // The codes are filled side by side with the captions. The combo box gives a position, and
        // SBtn_VtbOpeClick turns it into the code at the same place.
        QVector<int32_t> codes;
        const QStringList opes =
            k == 0 ? CKZQXContestOBJ::get_VtbOpeList_US(codes) : CKZQXContestOBJ::get_VtbOpeList_GRP(codes);
        CmBox_VtbOpe[k]->addItems(opes);
        (k == 0 ? usvtope_list : grpvtope_list) = codes;
        connect(SBtn_TsDw[k], &TKZImgGdiBitBtn::clicked, this, [this, k] { SBtn_VtbMoveClick(k, true); });
        connect(SBtn_TsUp[k], &TKZImgGdiBitBtn::clicked, this, [this, k] { SBtn_VtbMoveClick(k, false); });
        connect(SBtn_VtbOpe[k], &TKZImgGdiBitBtn::clicked, this, [this, k] { SBtn_VtbOpeClick(k); });
        connect(SBtn_VtbRefh[k], &TKZImgGdiBitBtn::clicked, this, [this, k] { SBtn_VtbRefhClick(k); });
        // This signal also fires when code changes the selection, which is why the row handlers
        // block it while they clear selections or move rows.
        connect(LstVw_VsTb[k], &QTreeWidget::itemSelectionChanged, this, [this, k] { vtb_RowSelected(k, false); });
        connect(LstVw_VsTb_Ope[k], &QTreeWidget::itemSelectionChanged, this, [this, k] { vtb_RowSelected(k, true); });
        // Only club pairings have player pairings beneath them to ask for, by double click or from
        // the context menu.
        if (k == 1) {
            connect(LstVw_VsTb[1], &QTreeWidget::itemDoubleClicked, this, [this] { req_GrpVtUsInfo(); });
            LstVw_VsTb[1]->setContextMenuPolicy(Qt::ActionsContextMenu);
            auto *a = new QAction(mngd::txt("MENU_CTGP_CRVTIF"), LstVw_VsTb[1]);
            connect(a, &QAction::triggered, this, [this] { req_GrpVtUsInfo(); });
            LstVw_VsTb[1]->addAction(a);
        }
        break;
    }
    case 5:
        // Column positions matter here: sort_PJS reads the score from column 3 and the order from
        // column 4.
        LstVw_PJSUsLst = mngd::list(pg, QRect(4, 4, 656, 270 + mngd::kPgExtra),
                                    {QString(), mngd::txt("CAP_USNICK"), mngd::txt("CAP_USERID"),
                                     mngd::txt("QXCNT_LVCLM_JSSCOR"), mngd::txt("QXCNT_LVCLM_JSSEQC")},
                                    {1, 186, 186, 100, 70});
        mngd::centre(LstVw_PJSUsLst);
        SBtn_Sh_PJSUSList = mngd::btn(pg, "QXCNT_OPE_USLISTSRH", QRect(4, 282 + mngd::kPgExtra, 120, 30));
        SBtn_Sh_PJSRst = mngd::btn(pg, "QXCNT_OPE_CTRTSCRSH", QRect(130, 282 + mngd::kPgExtra, 120, 30));
        Lbl_PJSNote = mngd::label(pg, "QXCNT_OPE_IFPLSSELSUBSEE", QRect(260, 286 + mngd::kPgExtra, 400, 22));
        connect(SBtn_Sh_PJSUSList, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_Sh_PJSUSListClick);
        connect(SBtn_Sh_PJSRst, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_Sh_PJSRstClick);
        break;
    case 6:
        // Order and score stand the other way round than on the player page, order in 3 and score
        // in 4, and fill_Page7 sorts by these positions.
        LstVw_GrpIf_GrpLst = mngd::list(pg, QRect(4, 4, 656, 316 + mngd::kPgExtra),
                                        {QString(), mngd::txt("QXCNT_LVCLM_GRPNM"), mngd::txt("QXCNT_LVCLM_BCHNAME"),
                                         mngd::txt("QXCNT_LVCLM_JSSEQC"), mngd::txt("QXCNT_LVCLM_JSSCOR")},
                                        {1, 186, 186, 100, 70});
        mngd::centre(LstVw_GrpIf_GrpLst);
        break;
    case 7: {
        auto *tabs = new QTabWidget(pg);
        tabs->setGeometry(4, 4, 656, 316 + mngd::kPgExtra);
        auto *t1 = new QWidget;
        SBtn_QXScrCtStart = mngd::btn(t1, "QXCNT_CAP_QXSCRCTSTART", QRect(10, 10, 140, 30));
        SBtn_QXScrCtStop = mngd::btn(t1, "QXCNT_CAP_QXSCRCTSTOP", QRect(160, 10, 140, 30));
        connect(SBtn_QXScrCtStart, &TKZImgGdiBitBtn::clicked, this, [this] { SBtn_QXScrCtClick(true); });
        connect(SBtn_QXScrCtStop, &TKZImgGdiBitBtn::clicked, this, [this] { SBtn_QXScrCtClick(false); });
        tabs->addTab(t1, mngd::txt("QXCNT_CAP_SRCSTPBG"));
        auto *t2 = new QWidget;
        LstVw_GrpScrRgs = mngd::list(
            t2, QRect(4, 4, 640, 240 + mngd::kPgExtra),
            {mngd::txt("QXCNT_LVCLM_CHSTP"), mngd::txt("QXCNT_LVCLM_LEVEL"), mngd::txt("QXCNT_LVCLM_BERGSCAP")},
            {30, 80, 640 - 140});
        mngd::centre(LstVw_GrpScrRgs);
        SBtn_GetGrpScrRgs = mngd::btn(t2, "CAP_REFRESH", QRect(4, 250 + mngd::kPgExtra, 100, 28));
        connect(SBtn_GetGrpScrRgs, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntMng::SBtn_GetGrpScrRgsClick);
        tabs->addTab(t2, mngd::txt("QXCNT_CAP_GRPRGSIF"));
        break;
    }
    default: break;
    }
    return pg;
}

// ---- plumbing

TKZQXCntGmMng *TDlgQXCntMng::mng() const
{
    // Asked from the host at each use and not stored. Null without a host, which the callers treat
    // like an empty model.
    return m_Host ? m_Host->cnt_Mng() : nullptr;
}

// A hook that is set takes the command in place of CKZQXCntConsoleSend, so nothing goes out by the
// usual way. Arguments count by position: callers pass an empty string for an absent value to keep
// the later ones in place.
void TDlgQXCntMng::send(const QString &op, const QStringList &args)
{
    if (send_Hook)
        send_Hook(op, args);
    else
        CKZQXCntConsoleSend::send(op, args);
}

void TDlgQXCntMng::show_Err(int32_t errcode)
{
    if (!m_Host)
        return;
    const QString s = m_Host->err_Text(errcode);
    // An error without a text passes silently, and the caller still unlocks its controls.
    if (!s.isEmpty())
        m_Host->show_Msg(s);
}

void TDlgQXCntMng::show_Key(const char *key)
{
    if (m_Host)
        m_Host->show_Msg(mngd::txt(key));
}

void TDlgQXCntMng::to_PaintInnerBkImg(bool)
{
    for (QWidget *w : std::as_const(tbsht_list))
        w->update();
    for (TKZImgGdiBitBtn *b : std::as_const(tsbtn_list))
        b->update();
}

// Each show event reloads from the model, which drops the current choice in favour of the first
// series, and opens the page at index 7 instead of the constructor's page 0.
void TDlgQXCntMng::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    reLoad_QxJSCntInfo();
    press_LftBtn(7);
}

void TDlgQXCntMng::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    // The base class decides first, and a refused close leaves the console as it is. m_Closed
    // keeps a second close event from asking the main window for the removal twice.
    if (!e->isAccepted() || m_Closed)
        return;
    m_Closed = true;
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        m->post_DelQXMDlg(mngd::kDlgType);
}

// An index out of range changes nothing, so the pressed button and the visible page stay in step.
void TDlgQXCntMng::press_LftBtn(int idx)
{
    if (idx < 0 || idx >= tbsht_list.size())
        return;
    for (int i = 0; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->set_Down(i == idx);
    PgCtrl_All->setCurrentIndex(idx);
}

// Both lists go off while a command is under way, so that the chosen series and level are still
// the same when the answer arrives. Reply handlers switch them on again.
void TDlgQXCntMng::set_Lists(bool on)
{
    LstVw_JSList->setEnabled(on);
    LstVw_CntLvList->setEnabled(on);
}

TKZQXContestInfo *TDlgQXCntMng::sel_Series() const
{
    TKZQXCntGmMng *m = mng();
    QTreeWidgetItem *it = LstVw_JSList->currentItem();
    // clearSelection leaves the current item in place, so being current is not enough; the row
    // must also be selected. The result is null as well when the model no longer has the id.
    return m && it && it->isSelected() ? m->get_ContestInfo(mngd::rowId(it)) : nullptr;
}

TKZQXContestInfo *TDlgQXCntMng::sel_Level() const
{
    TKZQXCntGmMng *m = mng();
    QTreeWidgetItem *it = LstVw_CntLvList->currentItem();
    return m && it && it->isSelected() ? m->get_ContestInfo(mngd::rowId(it)) : nullptr;
}

// Old marks are wiped first, so just one row carries the picture. A null item only wipes, leaving
// no row marked.
void TDlgQXCntMng::mark_Row(QTreeWidget *lv, QTreeWidgetItem *it)
{
    TTenroDrawUtil::clrAllCpImg_InListView(lv);
    if (it) {
        lv->setCurrentItem(it);
        it->setSelected(true);
        it->setIcon(0, mngd::listIcon(m_Host, MARK_IMG));
    }
}

// ---- reload and selections

void TDlgQXCntMng::reLoad_QxJSCntInfo()
{
    LstVw_JSList->clear();
    LstVw_CntLvList->clear();
    if (TKZQXCntGmMng *m = mng())
        for (const TKZQXContestInfo *c : m->get_AllJSInfo()) {
            if (!c)
                continue;
            auto *it = new QTreeWidgetItem(LstVw_JSList, {QString(), c->qxcnt_info});
            // The id is kept rather than the record's address, so a record that the model later
            // replaces or drops is not reached through an old pointer.
            it->setData(0, mngd::kIdRole, c->qxcnt_seqid);
            it->setIcon(1, mngd::listIcon(m_Host, get_ChessTypeImgIdx(c->qxcnt_chstype)));
        }
    // A reload also ends a wait: the create button and both lists come back even if their command
    // was not answered.
    SBtn_CrtOk->set_S_Enabled(true);
    set_Lists(true);
    // With no series, -1 still runs the selection, which empties the dependent lists and pages.
    select_Series(LstVw_JSList->topLevelItemCount() > 0 ? 0 : -1);
    // Start and stop exclude each other by the host's state; without a host only start is offered.
    const bool on = m_Host && m_Host->can_RgsQXScrCnt();
    SBtn_QXScrCtStop->set_S_Enabled(on);
    SBtn_QXScrCtStart->set_S_Enabled(!on);
}

// Works from the outside in: mark the row, empty what hangs on the old level, list the levels of
// the new series in ascending order, fill what depends on the series alone, and leave the rest to
// select_Level.
void TDlgQXCntMng::select_Series(int row)
{
    try {
        QTreeWidgetItem *it = row >= 0 ? LstVw_JSList->topLevelItem(row) : nullptr;
        if (!it)
            LstVw_JSList->clearSelection();
        mark_Row(LstVw_JSList, it);
        LstVw_CntLvList->clear();
        // The level list is empty now, so sel_Level gives null and both calls just clear and
        // disable their pages.
        fill_VtbPage(0);
        fill_VtbPage(1);
        TKZQXCntGmMng *m = mng();
        TKZQXContestInfo *s = it ? sel_Series() : nullptr;
        if (s && m) {
            std::vector<TKZQXContestInfo *> lv = m->get_AllJSSubInfo(s->qxcnt_seqid, true);
            // The sort is stable, so levels with equal numbers keep the model's order. Null
            // entries have to be comparable too; they count as 0 and are skipped in the loop
            // below.
            std::stable_sort(lv.begin(), lv.end(), [](const TKZQXContestInfo *a, const TKZQXContestInfo *b) {
                return (a ? a->qxcnt_level : 0) < (b ? b->qxcnt_level : 0);
            });
            for (TKZQXContestInfo *c : lv) {
                if (!c)
                    continue;
                // Each contest type words its stage through a method of its own; types other than
                // these two get the general text.
                QString stg = c->qxcnt_type == CNTTP_PSJS    ? c->get_JSStageShowString_US()
                              : c->qxcnt_type == CNTTP_GRPJS ? c->get_JSStageShowString_GRP()
                                                             : c->get_CntStgOrRnd_ShowString(true);
                auto *li = new QTreeWidgetItem(LstVw_CntLvList, {c->get_CntGmLevelShowString(c->qxcnt_level),
                                                                 QString::number(c->qxcnt_usercount), stg});
                li->setData(0, mngd::kIdRole, c->qxcnt_seqid);
            }
        }
        fill_Page2();
        fill_Page3Series();
        // Comes last because it reads the level list just filled. A series without levels passes
        // -1, which empties the level pages.
        select_Level(LstVw_CntLvList->topLevelItemCount() > 0 ? 0 : -1);
    } catch (...) {
        // A record that cannot be shown leaves the lists as far as they were filled.
        qCWarning(lcContests) << "series" << mngd::rowId(row >= 0 ? LstVw_JSList->topLevelItem(row) : nullptr)
                              << "shown in part, the rest of its lists dropped:" << tenro_ErrWhat();
    }
}

// The row must be marked before the fills, as each of them finds the level through sel_Level and
// not through an argument. Refilling the pairing pages also discards pairings that were moved down
// but not yet sent.
void TDlgQXCntMng::select_Level(int row)
{
    try {
        QTreeWidgetItem *it = row >= 0 ? LstVw_CntLvList->topLevelItem(row) : nullptr;
        if (!it)
            LstVw_CntLvList->clearSelection();
        mark_Row(LstVw_CntLvList, it);
        fill_Page2();
        fill_Page3Level();
        fill_VtbPage(0);
        fill_VtbPage(1);
        fill_Page6();
        fill_Page7();
    } catch (...) {
        // As for a series: the pages keep what was filled.
        qCWarning(lcContests) << "level" << mngd::rowId(row >= 0 ? LstVw_CntLvList->topLevelItem(row) : nullptr)
                              << "shown in part, the rest of its pages dropped:" << tenro_ErrWhat();
    }
}

// ---- page 1

void TDlgQXCntMng::SBtn_CrtOkClick()
{
    int chs = 0;
    for (int i = 0; i < 3; ++i)
        if (RdBtn_Chs[i]->isChecked())
            chs = i;
    // Stays off until an error reply or a reload, so that a second click cannot create the same
    // contest twice.
    SBtn_CrtOk->set_S_Enabled(false);
    send(RdBtn_JsGrp->isChecked() ? QStringLiteral("dSnd_JSGrpCnt_Create") : QStringLiteral("dSnd_JSPSCnt_Create"),
         {QString::number(chs), mngd::memoText(Memo_CrtNote)});
}

void TDlgQXCntMng::ntRec_CrtNewPsJsCnt_Error(int32_t errcode)
{
    // The note stays in its field, so the manager can correct it and try again.
    show_Err(errcode);
    SBtn_CrtOk->set_S_Enabled(true);
}

void TDlgQXCntMng::ntRec_CrtNewGrpJsCnt_Error(int32_t errcode)
{
    ntRec_CrtNewPsJsCnt_Error(errcode);
}

// ---- page 2

void TDlgQXCntMng::fill_Page2()
{
    const TKZQXContestInfo *s = sel_Series();
    const TKZQXContestInfo *l = sel_Level();
    // Tells two empty cases apart: series exist but none is chosen, or there is none to choose.
    const bool rows = LstVw_JSList->topLevelItemCount() > 0;
    SBtn_UpdInfo->set_S_Enabled(s != nullptr);
    if (s) {
        mngd::putMemo(Memo_IfUp_All, s->qxcnt_allinfo);
        mngd::putMemo(Memo_IfUp_Stg, s->qxcnt_stginfo);
    } else {
        Memo_IfUp_All->setPlainText(mngd::txt(rows ? "QXCNT_OPE_IFPLSSELSEE" : "QXCNT_OPE_NOANYCTTOSEE"));
        Memo_IfUp_Stg->clear();
    }
    if (l)
        mngd::putMemo(Memo_IfUp_SubCt, l->qxcnt_allinfo);
    else
        Memo_IfUp_SubCt->setPlainText(rows ? mngd::txt("QXCNT_OPE_IFPLSSELSUBSEE") : QString());
}

void TDlgQXCntMng::SBtn_UpdInfoClick()
{
    // Goes off before the test, so it also stays off when the series has vanished; fill_Page2
    // switches it on again for a chosen series.
    SBtn_UpdInfo->set_S_Enabled(false);
    const TKZQXContestInfo *s = sel_Series();
    if (!s)
        return;
    const TKZQXContestInfo *l = sel_Level();
    // The level is optional. Without one its id and its text go out as empty strings, so the
    // message has five values either way.
    send(QStringLiteral("dSnd_JSCnt_UpdInfo"),
         {s->qxcnt_seqid, l ? l->qxcnt_seqid : QString(), mngd::memoText(Memo_IfUp_All), mngd::memoText(Memo_IfUp_Stg),
          l ? mngd::memoText(Memo_IfUp_SubCt) : QString()});
    // The memos must still belong to the same series and level when the answer refills them.
    set_Lists(false);
}

// The arguments are not used: the memos are read again from the model, which replaces what was
// typed. fill_Page2 also switches the update button on again.
void TDlgQXCntMng::dRec_UpdJsCntInfo_OK(const QString &, const QString &, const QString &, const QString &,
                                        const QString &)
{
    set_Lists(true);
    fill_Page2();
}

void TDlgQXCntMng::ntRec_UpdJsCntInfo_Error(int32_t errcode)
{
    // Unlike success, a refusal does not refill the memos, so the typed text is kept for another
    // try.
    show_Err(errcode);
    SBtn_UpdInfo->set_S_Enabled(true);
    set_Lists(true);
}

// ---- page 3

void TDlgQXCntMng::fill_Page3Series()
{
    // Covers the controls that need no more than a series; those for games and stages depend on
    // the level and are left to fill_Page3Level.
    const bool on = sel_Series() != nullptr;
    RdBtn_Stg_LvSel->setEnabled(on);
    RdBtn_Stg_LvAll->setEnabled(on);
    SBtn_Stg_EndLv->set_S_Enabled(on);
    SBtn_Stg_EndAll->set_S_Enabled(on);
}

// Starts with everything off and switches on what the level allows. Its information is shown in
// any state, whereas operations are offered only while it is active.
void TDlgQXCntMng::fill_Page3Level()
{
    Cmbox_EndOpe->clear();
    Cmbox_EndOpe->setEnabled(false);
    opest_list.clear();
    SBtn_Stg_GmStart->set_S_Enabled(false);
    SBtn_Stg_GmOver->set_S_Enabled(false);
    SBtn_Stg_StgOpe->set_S_Enabled(false);
    Memo_CtOpe_SubInfo->clear();
    TKZQXContestInfo *l = sel_Level();
    if (!l)
        return;
    Memo_CtOpe_SubInfo->setPlainText(l->get_CntInfoLst().join(QLatin1Char('\n')));
    if (!l->qxcnt_Isactive)
        return;
    // opest_list receives the codes in the order of the captions; SBtn_Stg_StgOpeClick uses the
    // position in the combo box to pick from it.
    const QStringList opes = l->get_JSStageOpeString(opest_list);
    if (!opes.isEmpty()) {
        Cmbox_EndOpe->addItems(opes);
        Cmbox_EndOpe->setEnabled(true);
        Cmbox_EndOpe->setCurrentIndex(0);
        SBtn_Stg_StgOpe->set_S_Enabled(true);
    }
    // Games can be started or stopped only in a player contest whose active stage is 3 or 4, and
    // then exactly one of the two buttons is on.
    if (l->qxcnt_stg_Isactive && l->qxcnt_type == CNTTP_PSJS && (l->qxcnt_nowstage == 3 || l->qxcnt_nowstage == 4)) {
        SBtn_Stg_GmOver->set_S_Enabled(l->qxcnt_game_Isactive);
        SBtn_Stg_GmStart->set_S_Enabled(!l->qxcnt_game_Isactive);
    }
}

// Undone by fill_Page3Series, fill_Page3Level and set_Lists(true) together, as both reply handlers
// of this page do; leaving one out would keep part of the page locked.
void TDlgQXCntMng::lock_Page3()
{
    set_Lists(false);
    RdBtn_Stg_LvSel->setEnabled(false);
    RdBtn_Stg_LvAll->setEnabled(false);
    Cmbox_EndOpe->setEnabled(false);
    for (TKZImgGdiBitBtn *b : {SBtn_Stg_EndLv, SBtn_Stg_EndAll, SBtn_Stg_GmStart, SBtn_Stg_GmOver, SBtn_Stg_StgOpe})
        b->set_S_Enabled(false);
}

// Gives true only when both series and an active level are set. A missing series is refused
// without a note, the other cases with one. After false, level may still point to an ended level,
// so callers must not go on with it.
bool TDlgQXCntMng::check_Level(TKZQXContestInfo *&series, TKZQXContestInfo *&level)
{
    series = sel_Series();
    level = nullptr;
    if (!series)
        return false;
    QTreeWidgetItem *it = LstVw_CntLvList->currentItem();
    // sel_Level gives null both for no choice and for a record gone from the model. Testing the
    // row first lets the two cases have different notes.
    if (!it || !it->isSelected()) {
        show_Key("QXCNT_OPE_ENDONELELNOTE");
        return false;
    }
    level = sel_Level();
    if (!level) {
        show_Key("QXCNT_OPE_DATALOSE");
        return false;
    }
    if (!level->qxcnt_Isactive) {
        show_Key("QXCNT_OPE_ENDONELELBEDEL");
        return false;
    }
    return true;
}

void TDlgQXCntMng::SBtn_Stg_EndAllClick()
{
    const TKZQXContestInfo *s = sel_Series();
    // Family 1 takes the player commands, any other non-zero family the club commands; 0 means
    // that the type has none, and nothing is sent.
    const int fam = s ? CKZQXCntConsoleRules::get_RootFamily(s->qxcnt_type) : 0;
    if (!fam)
        return;
    // A whole series goes only when the manager says so; the question runs a loop of its own, so
    // the series is looked up again afterwards.
    const QString id = s->qxcnt_seqid;
    // The console may be destroyed while the question is open, so self has to be tested before any
    // member is touched.
    QPointer<TDlgQXCntMng> self(this);
    const int r = Show_NPSelDlg(mngd::txt("QXCNT_OPE_DELJSSURE").replace(QStringLiteral("%1%"), s->qxcnt_info));
    if (!self || r != 1)
        return;
    s = sel_Series();
    // The choice may have moved meanwhile; the consent was given for this id and must not be spent
    // on another series.
    if (!s || s->qxcnt_seqid != id)
        return;
    lock_Page3();
    // The last two values set the extent: 0 and 1 for the whole series here, while
    // SBtn_Stg_EndLvClick sends 0 and 0 for one level and 1 and 0 for all its levels.
    send(fam == 1 ? QStringLiteral("dSnd_JSPSCnt_Del") : QStringLiteral("dSnd_JSGRPCnt_Del"),
         {s->qxcnt_seqid, QString(), QStringLiteral("0"), QStringLiteral("1")});
}

void TDlgQXCntMng::SBtn_Stg_EndLvClick()
{
    TKZQXContestInfo *s = nullptr, *l = nullptr;
    // For all levels check_Level is passed over and l stays null, which below yields the empty
    // level id and the flag 1. No single level then has to be chosen or active.
    if (RdBtn_Stg_LvAll->isChecked()) {
        s = sel_Series();
    } else if (!check_Level(s, l)) {
        return;
    }
    const int fam = s ? CKZQXCntConsoleRules::get_RootFamily(s->qxcnt_type) : 0;
    if (!fam)
        return;
    lock_Page3();
    send(fam == 1 ? QStringLiteral("dSnd_JSPSCnt_Del") : QStringLiteral("dSnd_JSGRPCnt_Del"),
         {s->qxcnt_seqid, l ? l->qxcnt_seqid : QString(), l ? QStringLiteral("0") : QStringLiteral("1"),
          QStringLiteral("0")});
}

void TDlgQXCntMng::SBtn_Stg_GmActiveClick(bool start)
{
    TKZQXContestInfo *s = nullptr, *l = nullptr;
    if (!check_Level(s, l))
        return;
    // Locked before sending, so a second click cannot send the opposite command while the first is
    // still open.
    lock_Page3();
    send(QStringLiteral("dSnd_JSPSCnt_GMActive"),
         {s->qxcnt_seqid, l->qxcnt_seqid, start ? QStringLiteral("1") : QStringLiteral("0")});
}

void TDlgQXCntMng::SBtn_Stg_StgOpeClick()
{
    TKZQXContestInfo *s = nullptr, *l = nullptr;
    if (!check_Level(s, l))
        return;
    const int fam = CKZQXCntConsoleRules::get_RootFamily(s->qxcnt_type);
    const int i = Cmbox_EndOpe->currentIndex();
    // An empty combo box gives -1, and the position must also lie within the codes that came with
    // the captions.
    if (!fam || i < 0 || i >= opest_list.size())
        return;
    const int32_t code = opest_list[i];
    lock_Page3();
    send(fam == 1 ? QStringLiteral("dSnd_JSPSCnt_StgMng") : QStringLiteral("dSnd_JSGRPCnt_StgMng"),
         {s->qxcnt_seqid, l->qxcnt_seqid, QString::number(code)});
}

void TDlgQXCntMng::ntRec_JSPSCnt_GMActive(const QString &, const QString &, int32_t)
{
    // The ids in the reply are not compared with the selection; the page is rebuilt from the model
    // for whichever level is chosen now.
    fill_Page3Series();
    fill_Page3Level();
    set_Lists(true);
}

void TDlgQXCntMng::stg_Error(int32_t errcode)
{
    // After the note a refusal takes the same way as a success. The controls are derived afresh
    // from the model rather than put back as they were.
    show_Err(errcode);
    fill_Page3Series();
    fill_Page3Level();
    set_Lists(true);
}

// ---- pages 4 and 5

void TDlgQXCntMng::fill_VtbPage(int pg)
{
    // Rebuilds the page from nothing: both lists are emptied and the pairings all go to the upper
    // one, so rows that had been moved down return there. Everything is disabled first, and the
    // early return then leaves a finished empty page.
    QTreeWidget *up = LstVw_VsTb[pg], *ope = LstVw_VsTb_Ope[pg];
    up->clear();
    ope->clear();
    up->setEnabled(false);
    ope->setEnabled(false);
    Memo_VtNote[pg]->setEnabled(false);
    Memo_VtNote[pg]->clear();
    CmBox_VtbOpe[pg]->setEnabled(false);
    CmBox_VtbOpe[pg]->setCurrentIndex(0);
    for (TKZImgGdiBitBtn *b : {SBtn_VtbRefh[pg], SBtn_TsDw[pg], SBtn_TsUp[pg], SBtn_VtbOpe[pg]})
        b->set_S_Enabled(false);
    const TKZQXContestInfo *l = sel_Level();
    // A level of the other type belongs on the other page, so of the two pairing pages at most one
    // is filled.
    if (!l || l->qxcnt_type != (pg == 0 ? CNTTP_PSJS : CNTTP_GRPJS))
        return;
    int n = 0;
    if (pg == 0) {
        for (const TKZQXCntUsVsTableInfo *v : l->get_USVtInfoLst()) {
            if (!v)
                continue;
            QString set, rnd;
            CKZQXCntConsoleRules::get_ConsoleSetRound(v->usvt_gmid, set, rnd);
            // With status 8 the second side is left blank, score included, so that no number
            // stands beside an empty name.
            const bool one = v->usvt_gmstus == 8;
            auto *it = new QTreeWidgetItem(
                up, {set, rnd, v->usvt_usnick_1, QString::number(v->usvt_usscr_1), one ? QString() : v->usvt_usnick_2,
                     one ? QString() : QString::number(v->usvt_usscr_2), v->get_gmStusShowString(), v->usvt_otherinfo});
            it->setData(0, mngd::kIdRole, v->usvt_gmid);
            ++n;
        }
    } else {
        for (const TKZQXCntGrpVsTableInfo *v : l->get_GRPVtInfoLst()) {
            if (!v)
                continue;
            const bool one = v->gpvt_gmstus == 8;
            auto *it = new QTreeWidgetItem(up, {QString::number(v->gpvt_ctrnd), v->gpvt_bchname_1,
                                                m_Host ? m_Host->grp_Name(v->gpvt_grpid_1) : QString(),
                                                QString::number(v->gpvt_gpscr_1), one ? QString() : v->gpvt_bchname_2,
                                                one || !m_Host ? QString() : m_Host->grp_Name(v->gpvt_grpid_2),
                                                one ? QString() : QString::number(v->gpvt_gpscr_2),
                                                v->get_gmStusShowString(), v->gpvt_otherinfo});
            it->setData(0, mngd::kIdRole, v->gpvt_seqid);
            if (m_Host) {
                // Columns 2 and 5 hold the club names in this layout, so the logos go there.
                TDlgCntUsVtbClrInfo::set_CellIcon(it, 2, m_Host, m_Host->grp_LogoIdx(v->gpvt_grpid_1));
                if (!one)
                    TDlgCntUsVtbClrInfo::set_CellIcon(it, 5, m_Host, m_Host->grp_LogoIdx(v->gpvt_grpid_2));
            }
            ++n;
        }
    }
    // The arrows and the operation stay off even now, as they wait for a selected row and for a
    // row in the lower list. A page without pairings keeps refresh off too.
    if (n > 0) {
        up->setEnabled(true);
        ope->setEnabled(true);
        SBtn_VtbRefh[pg]->set_S_Enabled(true);
        Memo_VtNote[pg]->setEnabled(true);
    }
}

// Keeps the selection in one of the two lists at a time, so that one arrow is live, and shows the
// note of the first selected pairing.
void TDlgQXCntMng::vtb_RowSelected(int pg, bool opeList)
{
    QTreeWidget *lv = opeList ? LstVw_VsTb_Ope[pg] : LstVw_VsTb[pg];
    QTreeWidget *other = opeList ? LstVw_VsTb[pg] : LstVw_VsTb_Ope[pg];
    const QList<QTreeWidgetItem *> sel = lv->selectedItems();
    // Switched off first, so that an empty selection or a pairing that may not be moved leaves it
    // off through the early returns.
    if (!opeList)
        SBtn_TsDw[pg]->set_S_Enabled(false);
    if (sel.isEmpty())
        return;
    const TKZQXContestInfo *l = sel_Level();
    const QString id = mngd::rowId(sel.first());
    // Only the first selected row is tested here; SBtn_VtbMoveClick tests the whole selection
    // before moving anything.
    if (!opeList && pg == 1) {
        const TKZQXCntGrpVsTableInfo *v = l ? l->get_OneGRPVtInfo(id) : nullptr;
        if (v && !CKZQXCntConsoleRules::is_GrpVtbMovable(v->gpvt_gmstus))
            return;
    }
    // Clearing the other list would otherwise raise its selection signal and enter this method
    // again for that list.
    QSignalBlocker b(other);
    other->clearSelection();
    (opeList ? SBtn_TsUp : SBtn_TsDw)[pg]->set_S_Enabled(true);
    (opeList ? SBtn_TsDw : SBtn_TsUp)[pg]->set_S_Enabled(false);
    QString note;
    if (l && pg == 0)
        if (const TKZQXCntUsVsTableInfo *v = l->get_OneUsVtInfo(id))
            note = v->usvt_otherinfo;
    if (l && pg == 1)
        if (const TKZQXCntGrpVsTableInfo *v = l->get_OneGRPVtInfo(id))
            note = v->gpvt_otherinfo;
    // Replaces whatever stood in the note field, including text typed for an operation, so a note
    // is best entered after the rows are chosen.
    Memo_VtNote[pg]->setPlainText(note);
}

// Moves the selected rows themselves and not copies, so a pairing stands in one list at a time and
// takes its id along.
void TDlgQXCntMng::SBtn_VtbMoveClick(int pg, bool down)
{
    QTreeWidget *from = down ? LstVw_VsTb[pg] : LstVw_VsTb_Ope[pg];
    QTreeWidget *to = down ? LstVw_VsTb_Ope[pg] : LstVw_VsTb[pg];
    const QList<QTreeWidgetItem *> sel = from->selectedItems();
    if (sel.isEmpty())
        return;
    // One club pairing that may not be moved stops the whole selection, before any row has left
    // its list. A row whose pairing the model does not know does not stop it.
    if (down && pg == 1) {
        const TKZQXContestInfo *l = sel_Level();
        for (QTreeWidgetItem *it : sel) {
            const TKZQXCntGrpVsTableInfo *v = l ? l->get_OneGRPVtInfo(mngd::rowId(it)) : nullptr;
            if (v && !CKZQXCntConsoleRules::is_GrpVtbMovable(v->gpvt_gmstus))
                return;
        }
    }
    {
        // Taking rows out changes the selection, and without the blockers vtb_RowSelected would
        // run between two moves.
        QSignalBlocker b1(from), b2(to);
        for (QTreeWidgetItem *it : sel)
            to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(it)));
        from->clearSelection();
        to->clearSelection();
    }
    (down ? SBtn_TsDw : SBtn_TsUp)[pg]->set_S_Enabled(false);
    // Looks at the lower list whichever way the rows went: the operation works on its whole
    // content, so it is offered as long as one row is there.
    const bool any = LstVw_VsTb_Ope[pg]->topLevelItemCount() > 0;
    SBtn_VtbOpe[pg]->set_S_Enabled(any);
    CmBox_VtbOpe[pg]->setEnabled(any);
}

// Holds the page still until the answer; vtb_Reply lifts the lock by building the page again.
void TDlgQXCntMng::vtb_Lock(int pg)
{
    set_Lists(false);
    LstVw_VsTb[pg]->setEnabled(false);
    LstVw_VsTb_Ope[pg]->setEnabled(false);
    CmBox_VtbOpe[pg]->setEnabled(false);
    Memo_VtNote[pg]->setEnabled(false);
    SBtn_TsDw[pg]->set_S_Enabled(false);
    SBtn_TsUp[pg]->set_S_Enabled(false);
    SBtn_VtbOpe[pg]->set_S_Enabled(false);
}

void TDlgQXCntMng::SBtn_VtbRefhClick(int pg)
{
    SBtn_VtbRefh[pg]->set_S_Enabled(false);
    const TKZQXContestInfo *s = sel_Series();
    const TKZQXContestInfo *l = sel_Level();
    // The level must have the type of this page, as in fill_VtbPage, or the command would not suit
    // the contest.
    if (!s || !l || l->qxcnt_type != (pg == 0 ? CNTTP_PSJS : CNTTP_GRPJS))
        return;
    send(pg == 0 ? QStringLiteral("dSnd_JSPSCnt_VtIfLst") : QStringLiteral("dSnd_JSGRPCnt_VtIfLst"),
         {s->qxcnt_seqid, l->qxcnt_seqid});
    vtb_Lock(pg);
}

// Takes the pairings of the lower list, whether selected or not, reads their present status from
// the model, and sends one command for them if the chosen operation fits those statuses.
void TDlgQXCntMng::SBtn_VtbOpeClick(int pg)
{
    SBtn_VtbOpe[pg]->set_S_Enabled(false);
    const TKZQXContestInfo *s = sel_Series();
    const TKZQXContestInfo *l = sel_Level();
    QTreeWidget *ope = LstVw_VsTb_Ope[pg];
    if (!s || !l || ope->topLevelItemCount() == 0)
        return;
    QStringList ids;
    QVector<int32_t> sts;
    for (int i = 0; i < ope->topLevelItemCount(); ++i) {
        const QString id = mngd::rowId(ope->topLevelItem(i));
        if (pg == 0) {
            // A row whose pairing has left the model is passed over. Id and status are added
            // together, so both lists keep the same length and order.
            if (const TKZQXCntUsVsTableInfo *v = l->get_OneUsVtInfo(id)) {
                ids << v->usvt_gmid;
                sts << v->usvt_gmstus;
            }
        } else if (const TKZQXCntGrpVsTableInfo *v = l->get_OneGRPVtInfo(id)) {
            ids << v->gpvt_seqid;
            sts << v->gpvt_gmstus;
        }
    }
    if (ids.isEmpty())
        return;
    const int idx = CmBox_VtbOpe[pg]->currentIndex();
    const QVector<int32_t> &codes = pg == 0 ? usvtope_list : grpvtope_list;
    if (idx < 0 || idx >= codes.size())
        return;
    // The rule takes the position in the combo box, whereas the command below carries the code
    // found at that position.
    if (!CKZQXCntConsoleRules::can_ApplyVtbOpe(sts, idx)) {
        show_Key("QXCNT_VTBOPE_STNOTEQ");
        return;
    }
    // The ids come last because their number varies; series, level, code and note before them have
    // fixed places.
    send(pg == 0 ? QStringLiteral("dSnd_JSPSCnt_VtIfOpe") : QStringLiteral("dSnd_JSGRPCnt_VtIfOpe"),
         QStringList{s->qxcnt_seqid, l->qxcnt_seqid, QString::number(codes[idx]), mngd::memoText(Memo_VtNote[pg])}
             + ids);
    vtb_Lock(pg);
}

// Common end of refresh and operation, with 0 for success. Either way the page is built anew from
// the model, which brings rows from the lower list back to the upper one.
void TDlgQXCntMng::vtb_Reply(int pg, int32_t errcode)
{
    if (errcode)
        show_Err(errcode);
    fill_VtbPage(pg);
    // The club standings on page 7 come from the same level, so they are refreshed along with its
    // pairings.
    if (pg == 1)
        fill_Page7();
    set_Lists(true);
}

void TDlgQXCntMng::ntRec_JSPSCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntUsVsTableInfo> &)
{
    // The list in the reply is not used, as vtb_Reply reads the pairings from the model.
    vtb_Reply(0, 0);
}

void TDlgQXCntMng::ntRec_JSGRPCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntGrpVsTableInfo> &)
{
    vtb_Reply(1, 0);
}

// Asks for the player pairings of the first selected row in the upper list; a row in the lower
// list cannot be looked into from here.
void TDlgQXCntMng::req_GrpVtUsInfo()
{
    const TKZQXContestInfo *l = sel_Level();
    const QList<QTreeWidgetItem *> sel = LstVw_VsTb[1]->selectedItems();
    const TKZQXCntGrpVsTableInfo *v = l && !sel.isEmpty() ? l->get_OneGRPVtInfo(mngd::rowId(sel.first())) : nullptr;
    if (!v)
        return;
    send(QStringLiteral("dSnd_JsCtGrpVt_ClrUsVtInfo"), {l->qxcnt_seqid, v->gpvt_seqid});
    // Locked without vtb_Lock and released without a refill, so the rows already moved down are
    // still there after the dialog.
    set_Lists(false);
    LstVw_VsTb[1]->setEnabled(false);
    LstVw_VsTb_Ope[1]->setEnabled(false);
    SBtn_TsDw[1]->set_S_Enabled(false);
    SBtn_TsUp[1]->set_S_Enabled(false);
    CmBox_VtbOpe[1]->setEnabled(false);
    SBtn_VtbOpe[1]->set_S_Enabled(false);
}

void TDlgQXCntMng::ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                               const TList<TKZQXCntUsVsTableInfo> &usvtlst)
{
    // The dialog runs a loop of its own in which the console may be destroyed; the members below
    // may be used only if self is still set.
    QPointer<TDlgQXCntMng> self(this);
    TDlgCntUsVtbClrInfo::show_For(this, m_Host, cntid, gpvtbid, usvtlst);
    if (self)
        ntRec_JsCtGrpVt_ClrUsVtInfoError(0);
}

void TDlgQXCntMng::ntRec_JsCtGrpVt_ClrUsVtInfoError(int32_t errcode)
{
    if (errcode)
        show_Err(errcode);
    set_Lists(true);
    LstVw_VsTb[1]->setEnabled(true);
    LstVw_VsTb_Ope[1]->setEnabled(true);
    // The earlier state was not saved, so it is worked out from the lists: moving down needs a
    // selected row above, the operation a row below.
    SBtn_TsDw[1]->set_S_Enabled(!LstVw_VsTb[1]->selectedItems().isEmpty());
    const bool any = LstVw_VsTb_Ope[1]->topLevelItemCount() > 0;
    CmBox_VtbOpe[1]->setEnabled(any);
    SBtn_VtbOpe[1]->set_S_Enabled(any);
}

// ---- page 6

void TDlgQXCntMng::upd_PJSCaption()
{
    // The header of the player column carries the number of rows, and goes back to the bare
    // caption when the list is empty. It has to be called after each change of the rows.
    const int n = LstVw_PJSUsLst->topLevelItemCount();
    LstVw_PJSUsLst->headerItem()->setText(
        1, n > 0 ? mngd::txt("CAP_USNICK") + TTenroUtils::get_ParenStr(QString::number(n)) : mngd::txt("CAP_USNICK"));
}

// Appends without clearing, so callers empty the list first. An order below 1 is left blank, which
// sort_PJS then gets as an empty text.
void TDlgQXCntMng::add_PJSRows(const std::vector<const TKZQXCsmCntUserInfo *> &uslst)
{
    for (const TKZQXCsmCntUserInfo *u : uslst)
        if (u) {
            auto *it = new QTreeWidgetItem(LstVw_PJSUsLst, {QString(), u->csmctuser_nick, u->csmctuser_id,
                                                            QString::number(u->csmctuser_score),
                                                            mngd::numOrEmpty(u->csmctuser_seqnum, 1)});
            TDlgCntUsVtbClrInfo::set_CellIcon(it, 1, m_Host, u->get_UserImgIdx());
            mngd::centre(it);
        }
}

void TDlgQXCntMng::sort_PJS()
{
    QList<QTreeWidgetItem *> rows;
    // Taking the first row until none is left keeps the present order, and the stable sort
    // preserves it among equal rows. The items belong to nobody until they are added back below.
    while (LstVw_PJSUsLst->topLevelItemCount() > 0)
        rows << LstVw_PJSUsLst->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        // Compares the shown texts, order from column 4 and score from column 3, so a change of
        // columns has to be followed here.
        return CKZQXCntConsoleRules::less_ByOrderThenScore(a->text(4), a->text(3), b->text(4), b->text(3));
    });
    LstVw_PJSUsLst->addTopLevelItems(rows);
}

void TDlgQXCntMng::fill_Page6()
{
    // Shows what the model already holds and offers to ask the server only when that is nothing.
    // Both buttons therefore start off and stay off once there are rows.
    SBtn_Sh_PJSUSList->set_S_Enabled(false);
    SBtn_Sh_PJSRst->set_S_Enabled(false);
    LstVw_PJSUsLst->clear();
    Lbl_PJSNote->setText(mngd::txt("QXCNT_OPE_IFPLSSELSUBSEE"));
    const TKZQXContestInfo *l = sel_Level();
    TKZQXCntGmMng *m = mng();
    if (!l || !m) {
        upd_PJSCaption();
        return;
    }
    // A result list is preferred; the plain list of players is used only when no result list is
    // there.
    const TKZQXCntGmMng::TUserList *cached = m->get_CntJSPSRstListInfo(l->qxcnt_seqid);
    if (!cached)
        cached = m->get_CntUsListInfo(l->qxcnt_seqid);
    if (cached) {
        // The model keeps owning the players. The bare pointers are borrowed for this call and
        // have the form in which a reply delivers them, so add_PJSRows serves both.
        std::vector<const TKZQXCsmCntUserInfo *> v;
        for (const auto &u : *cached)
            v.push_back(u.get());
        add_PJSRows(v);
        sort_PJS();
    }
    upd_PJSCaption();
    if (LstVw_PJSUsLst->topLevelItemCount() > 0)
        return;
    if (l->qxcnt_type == CNTTP_PSJS) {
        // Offered only where a click asks the server (from stage 2).
        SBtn_Sh_PJSUSList->set_S_Enabled(CKZQXCntConsoleRules::can_AskUsList(l->qxcnt_nowstage, true));
        SBtn_Sh_PJSRst->set_S_Enabled(l->qxcnt_nowstage >= 99);
    }
    // A chosen level with nothing to show or ask for says so, rather than asking for a choice.
    if (!SBtn_Sh_PJSUSList->S_Enabled() && !SBtn_Sh_PJSRst->S_Enabled())
        Lbl_PJSNote->setText(mngd::txt("QXCNT_PSOPE_PSJSUSLSTNULL"));
}

void TDlgQXCntMng::SBtn_Sh_PJSUSListClick()
{
    // Off before the tests, so one click asks at most once; the stage is checked again because it
    // may have changed since the page was filled.
    SBtn_Sh_PJSUSList->set_S_Enabled(false);
    const TKZQXContestInfo *l = sel_Level();
    if (!l || l->qxcnt_type != CNTTP_PSJS || !CKZQXCntConsoleRules::can_AskUsList(l->qxcnt_nowstage, true))
        return;
    send(QStringLiteral("dSnd_CntUsListInfo"), {l->qxcnt_seqid});
    // The waiting text stands until ntRec_UsLstIf_PsJS replaces it.
    Lbl_PJSNote->setText(mngd::txt("CAP_WAITMSG_DATAUPD"));
}

void TDlgQXCntMng::SBtn_Sh_PJSRstClick()
{
    SBtn_Sh_PJSRst->set_S_Enabled(false);
    const TKZQXContestInfo *l = sel_Level();
    // The same repeated check as for the player list, with the rule for results.
    if (!l || l->qxcnt_type != CNTTP_PSJS || !CKZQXCntConsoleRules::can_AskRstList(l->qxcnt_nowstage))
        return;
    send(QStringLiteral("dSnd_CntJSPSRstListInfo"), {l->qxcnt_seqid});
    Lbl_PJSNote->setText(mngd::txt("CAP_WAITMSG_DATAUPD"));
}

void TDlgQXCntMng::ntRec_UsLstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst)
{
    // An answer for a level no longer selected does not relabel the shown one.
    const TKZQXContestInfo *l = sel_Level();
    if (!l || l->qxcnt_seqid != cntid)
        return;
    // An empty answer does not wipe rows that are already shown, and the label below goes by the
    // rows in the list, not by the answer.
    if (!uslst.empty()) {
        LstVw_PJSUsLst->clear();
        add_PJSRows(uslst);
    }
    Lbl_PJSNote->setText(
        mngd::txt(LstVw_PJSUsLst->topLevelItemCount() > 0 ? "QXCNT_OPE_IFPLSSELSUBSEE" : "QXCNT_PSOPE_PSJSUSLSTNULL"));
    upd_PJSCaption();
    sort_PJS();
}

// ---- page 7

void TDlgQXCntMng::fill_Page7()
{
    // Cleared before the type is tested, so a level that is no club contest shows an empty list
    // instead of the clubs of the one before.
    LstVw_GrpIf_GrpLst->clear();
    const TKZQXContestInfo *l = sel_Level();
    if (!l || l->qxcnt_type != CNTTP_GRPJS)
        return;
    QList<QTreeWidgetItem *> rows;
    for (const auto &g : l->UntJsGrp_Lst)
        if (g) {
            // The items are made without a list, to be sorted first and added in one go. An order
            // of 0 shows blank, whereas a score of 0 is shown.
            rows << new QTreeWidgetItem({QString(), m_Host ? m_Host->grp_Name(g->group_id) : QString(), g->branch_name,
                                         mngd::numOrEmpty(g->group_nowseq, 1), mngd::numOrEmpty(g->group_nowscore, 0)});
            if (m_Host)
                TDlgCntUsVtbClrInfo::set_CellIcon(rows.last(), 1, m_Host, m_Host->grp_LogoIdx(g->group_id));
            mngd::centre(rows.last());
        }
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        // Order is read from column 3 and score from column 4 here, and the comparison is not the
        // one used for players.
        return CKZQXCntConsoleRules::less_ByOrderThenScoreDesc(a->text(3), a->text(4), b->text(3), b->text(4));
    });
    LstVw_GrpIf_GrpLst->addTopLevelItems(rows);
}

// ---- page 8

void TDlgQXCntMng::SBtn_QXScrCtClick(bool start)
{
    (start ? SBtn_QXScrCtStart : SBtn_QXScrCtStop)->set_S_Enabled(false);
    // Stop is sent as 2, unlike SBtn_Stg_GmActiveClick, which sends 0 for it.
    send(QStringLiteral("dSnd_ScrCnt_Active"), {start ? QStringLiteral("1") : QStringLiteral("2")});
}

void TDlgQXCntMng::dRec_QXScrCntAtvNow(bool)
{
    // The argument is not used; the state is read from the host, which must have taken in the
    // change by now.
    const bool on = m_Host && m_Host->can_RgsQXScrCnt();
    SBtn_QXScrCtStop->set_S_Enabled(on);
    SBtn_QXScrCtStart->set_S_Enabled(!on);
}

void TDlgQXCntMng::SBtn_GetGrpScrRgsClick()
{
    // Stays off until the list arrives, so that requests do not pile up.
    SBtn_GetGrpScrRgs->set_S_Enabled(false);
    send(QStringLiteral("dSnd_GrpScrRgsList"), {QStringLiteral("0")});
}

void TDlgQXCntMng::dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst)
{
    // The answer replaces the whole list, so an empty one leaves no rows, and the refresh button
    // comes back in either case.
    LstVw_GrpScrRgs->clear();
    for (const auto &r : rgslst) {
        if (!r)
            continue;
        // The game kind shows as its icon, named in the tip.
        auto *it = new QTreeWidgetItem(LstVw_GrpScrRgs, {QString(), r->get_LevelShowStr(), r->get_GrpListShowStr()});
        it->setToolTip(0, get_ChessTypeCaption(r->chs_type, false));
        it->setIcon(0, mngd::listIcon(m_Host, get_ChessTypeImgIdx(r->chs_type)));
        mngd::centre(it);
    }
    SBtn_GetGrpScrRgs->set_S_Enabled(true);
}
