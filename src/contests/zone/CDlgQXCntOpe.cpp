/*
 * Runs a seven-page window on contests: personal and club-team contests, their pairings, one's own
 * records, a searched user's records, and the participants and results of a knockout contest. Each
 * showing calls ini_Data, which refills the lists from the contest manager. Rows keep ids, so a
 * selection goes through show_CntRow, which looks the contest up again and hands it to the page's
 * filler. Lists are rebuilt with their signals blocked, and the filler is then called once by
 * hand. Requests leave through send() and lock the list they came from; the reply handlers, for
 * success or error, unlock it.
 */
#include "CDlgQXCntOpe.h"
#include "CCentredCells.h"
#include "CTenroUtils.h"

#include "CContestsLog.h"
#include "CDlgCntUsVtbClrInfo.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntConsoleRules.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "IDlgMainWnd.h"
#include "IQXCntConsoleHost.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTreeWidget>

namespace dlgqxcntope_detail {

// Handed to the main window when this dialog closes, so that it can tell which dialog to remove.
constexpr int kDlgType = 10;
// Key of the record behind a row, kept in column 0. Contest lists store the contest's qxcnt_seqid
// there, the personal pairing list the game id and the club-team pairing list gpvt_seqid, so an id
// must be looked up in the kind of record its list belongs to.
constexpr int kIdRole = Qt::UserRole + 1;
// This role and the next hold the two numbers sort_CntList orders by; they are stored as data
// because the visible cells show captions, not the numbers.
constexpr int kChsRole = Qt::UserRole + 2;
constexpr int kLevRole = Qt::UserRole + 3;
// The position in this array is the page number: entry i labels button i, which opens the page
// made by build_Page(i) and filled by show_CntRow(i). Moving an entry means moving the matching
// cases and the fixed 4 used for the own-records page.
const char *const kLftCaps[7] = {"QXCNT_PSOPE_INFOPSN",     "QXCNT_PSOPE_INFOGRP",  "QXCNT_OPE_GMVSTABLE_PS",
                                 "QXCNT_OPE_GMVSTABLE_GRP", "QXCNT_PSOPE_INFOSELF", "QXCNT_PSOPE_INFOSRCH",
                                 "QXCNT_OPE_JSUSLST"};

QString txt(const char *key)
{
    return tenroText(key);
}

TKZImgGdiBitBtn *btn(QWidget *p, const char *key, const QRect &r)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
    b->set_Caption(tenroText(key));
    b->setGeometry(r);
    return b;
}

// Looks of the captions and notes: dark red or blue, bold, in the window's or the big font.
const QColor DKRED(128, 0, 0), BLUE(0, 0, 255);
// Sets two palette roles because labels draw their text with WindowText while text editors use
// Text; with one of them alone, some of the callers would keep their old colour.
void paint_Text(QWidget *w, const QColor &c, bool bold, const QFont *font = nullptr)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
    // Without a font of its own only the weight is set: the rest comes from the window.
    QFont f = font ? *font : QFont();
    f.setBold(bold);
    w->setFont(f);
}

// Makes a read-only table whose clicks select whole rows. Several callers give column 0 no title
// and a width of 1: it is there to carry the row's id, not to be read.
QTreeWidget *list(QWidget *p, const QRect &r, const QStringList &caps, const QVector<int> &widths)
{
    auto *lv = new QTreeWidget(p);
    lv->setItemDelegate(new TCentredCells(lv));
    lv->header()->setDefaultAlignment(Qt::AlignCenter);
    lv->setGeometry(r);
    lv->setRootIsDecorated(false);
    // The labels create the columns, so they have to come before the widths; a width set for a
    // column that does not exist yet would be lost.
    lv->setHeaderLabels(caps);
    for (int i = 0; i < widths.size(); ++i)
        lv->setColumnWidth(i, std::max(1, widths[i]));
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return lv;
}

// The contest list shared by all pages, with the columns that add_CntRow fills. The title column
// takes the rest of the width: for a list of 640 it gets 640 - 216 = 424, which with 32, 60 and 90
// makes 606 and leaves 34 for the frame and a scroll bar.
QTreeWidget *cntList(QWidget *p, const QRect &r)
{
    return list(
        p, r,
        {txt("QXCNT_LVCLM_CHSTP"), txt("USGP_ST_BHCPLEVEL"), txt("QXCNT_LVCLM_CNTCAP"), txt("QXCNT_LVCLM_STGRNDCP")},
        {32, 60, r.width() - 216, 90});
}

QPlainTextEdit *memo(QWidget *p, const QRect &r)
{
    auto *m = new QPlainTextEdit(p);
    m->setGeometry(r);
    m->setReadOnly(true);
    paint_Text(m, DKRED, false);
    return m;
}

// A standing: big, bold and dark red on light yellow in a thin frame.
QLabel *badge(QWidget *p, const QRect &r)
{
    auto *l = new QLabel(p);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    paint_Text(l, DKRED, true, &tenroUi().SFT_BIG);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 243));
    l->setPalette(pal);
    return l;
}

// Blanks a number below min, which callers use for values that are not set. With min 1 a rank of 0
// gives an empty cell, while with min 0 a score of 0 is still shown as "0".
QString numOrEmpty(int32_t v, int32_t min)
{
    return v >= min ? QString::number(v) : QString();
}

// Captions are looked up for stages 1 to 11 and for 99. Stage 4 asks for the text QXCNT_JSSTAGE_4,
// while 0 or 12 gives an empty string instead of a lookup with a key outside that range.
QString stageCaption(int32_t stg)
{
    if ((stg >= 1 && stg <= 11) || stg == 99)
        return tenroText(QStringLiteral("QXCNT_JSSTAGE_%1").arg(stg));
    return {};
}

} // namespace dlgqxcntope_detail

namespace oped = dlgqxcntope_detail;

// Builds the window and its pages but reads no contest data; that waits for showEvent, so the
// lists are empty until the dialog is first shown.
TDlgQXCntOpe::TDlgQXCntOpe(IQXCntConsoleHost *host) : m_Host(host)
{
    setFont(tenroUi().SFT_BIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(oped::txt("QXCNT_INFOCAP"));
    QWidget *base = Panel_SPF_ContBase;
    for (int i = 0; i < 7; ++i) {
        // Buttons are 36 high at a pitch of 40, leaving gaps of 4: button 0 starts at 4 and button
        // 6 at 244.
        TKZImgGdiBitBtn *b = oped::btn(base, oped::kLftCaps[i], QRect(4, 4 + i * 40, 120, 36));
        // Replaces the skin that btn() has just given the button, so it has to follow that call.
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_NORM, false);
        b->set_s_AlowDown(true);
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time of a click.
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { press_LftBtn(i); });
        tsbtn_list << b;
    }
    // The pages are laid out 650 x 560; the window is made to hold them whole. They lie on a
    // light veil: their dark captions do not read on the blue skin.
    PgCtrl_All = new QStackedWidget(base);
    PgCtrl_All->setGeometry(130, 4, 650, 560);
    // A child widget paints the Window colour of its palette only when it fills its own
    // background, so without this line the veil set below would not appear.
    PgCtrl_All->setAutoFillBackground(true);
    QPalette veil = PgCtrl_All->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    PgCtrl_All->setPalette(veil);
    for (int i = 0; i < 7; ++i) {
        QWidget *pg = build_Page(i);
        tbsht_list << pg;
        PgCtrl_All->addWidget(pg);
    }
    // The width is 130 for the button column, 650 for the pages and a margin of 4, which makes
    // 784, plus an inset on each side. The height is 4 + 560 + 4 = 568 plus the title area and the
    // lower inset.
    resize(130 + 650 + 4 + 2 * SPF_CONT_INSET, 4 + 560 + 4 + SPF_CONT_TOP + SPF_CONT_INSET);
    // Must come after the loop above, since press_LftBtn refuses an index for which no page exists
    // yet.
    press_LftBtn(0);
}

TDlgQXCntOpe::~TDlgQXCntOpe() = default;

// Creates the widgets of one page and wires its list to show_CntRow with the page's own number.
// The page starts without a parent; the stacked widget takes ownership when the constructor adds
// it. An unknown idx gives an empty page.
QWidget *TDlgQXCntOpe::build_Page(int idx)
{
    auto *pg = new QWidget;
    // The page pointer is captured by value, and each caption becomes a child of the page, so the
    // returned label need not be kept.
    auto cap = [pg](const char *key, const QRect &r, const QColor &c = oped::DKRED, const QFont *font = nullptr) {
        auto *l = new QLabel(tenroText(key), pg);
        l->setGeometry(r);
        oped::paint_Text(l, c, true, font);
        return l;
    };
    switch (idx) {
    case 0:
        cap("QXCNT_PSOPE_NWCNTLST", QRect(4, 0, 400, 18), oped::BLUE)->setObjectName(QStringLiteral("Lbl_Psc_Lst"));
        LstVw_PsIf_CntLevLst = oped::cntList(pg, QRect(4, 20, 640, 250));
        Memo_PsIf_CntLev = oped::memo(pg, QRect(4, 276, 640, 280));
        // The signal also fires with a null item when the list loses its current row, so the
        // fillers behind show_CntRow have to cope with no contest.
        connect(LstVw_PsIf_CntLevLst, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *it) { show_CntRow(0, it); });
        break;
    case 1:
        cap("QXCNT_PSOPE_NWCNTLST", QRect(4, 0, 400, 18), oped::BLUE)->setObjectName(QStringLiteral("Lbl_Gpc_Lst"));
        LstVw_GrpIf_CntLst = oped::cntList(pg, QRect(4, 20, 640, 250));
        cap("QXCNT_PSOPE_GPLSTCAP", QRect(4, 274, 300, 18))->setObjectName(QStringLiteral("Lbl_GpIf_GrpCap"));
        LstVw_GrpIf_GrpLst = oped::list(pg, QRect(4, 294, 324, 262),
                                        {QString(), oped::txt("QXCNT_LVCLM_GRPNM"), oped::txt("QXCNT_LVCLM_BCHNAME"),
                                         oped::txt("QXCNT_LVCLM_JSSEQC"), oped::txt("QXCNT_LVCLM_JSSCOR")},
                                        {1, 90, 80, 50, 80});
        // Lies over the left part of the knockout team list made just above. show_GrpCnt shows one
        // of the two and hides the other, and moves the memo to suit.
        LstVw_GrpIf_GrpScrLst =
            oped::list(pg, QRect(4, 294, 210, 262),
                       {QString(), oped::txt("QXCNT_LVCLM_GRPNM"), oped::txt("QXCNT_LVCLM_BCHNAME")}, {1, 90, 90});
        Memo_GpIf_GrpIF = oped::memo(pg, QRect(330, 294, 314, 262));
        connect(LstVw_GrpIf_CntLst, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *it) { show_CntRow(1, it); });
        break;
    case 2:
        LstVw_PsVtb_Cnt = oped::cntList(pg, QRect(4, 4, 640, 180));
        LstVw_PsVtb_TbLst =
            oped::list(pg, QRect(4, 190, 640, 260),
                       {oped::txt("QXCNT_LVCLM_CTSET"), oped::txt("QXCNT_LVCLM_SETNM"), oped::txt("CAP_USNICK"),
                        oped::txt("QXCNT_LVCLM_JSSCOR"), oped::txt("CAP_USNICK"), oped::txt("QXCNT_LVCLM_JSSCOR"),
                        oped::txt("QXCNT_LVCLM_STATS")},
                       {40, 40, 90, 68, 90, 68, 640 - 426});
        Memo_PsVtb_TbInfo = oped::memo(pg, QRect(4, 456, 640, 100));
        connect(LstVw_PsVtb_Cnt, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *it) { show_CntRow(2, it); });
        // Finds the pairing in two steps, the contest from the upper list and then the game id
        // from this row. When the list is being cleared the item is null, and the memo is left for
        // show_PsVtb to fill.
        connect(LstVw_PsVtb_TbLst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
            const TKZQXContestInfo *c = row_Cnt(LstVw_PsVtb_Cnt->currentItem());
            const TKZQXCntUsVsTableInfo *v =
                c && it ? c->get_OneUsVtInfo(it->data(0, oped::kIdRole).toString()) : nullptr;
            if (v)
                Memo_PsVtb_TbInfo->setPlainText(v->get_DscbNoteString_ForMemo());
        });
        break;
    case 3:
        LstVw_GrpVtb_Cnt = oped::cntList(pg, QRect(4, 4, 640, 180));
        LstVw_GrpVtb_TbLst =
            oped::list(pg, QRect(4, 190, 640, 260),
                       {QString(), oped::txt("QXCNT_LVCLM_RNDCAP"), oped::txt("USGP_MNY_BCHNAME"),
                        oped::txt("QXCNT_USERGRPCAP"), oped::txt("QXCNT_LVCLM_JSSCOR"), oped::txt("USGP_MNY_BCHNAME"),
                        oped::txt("QXCNT_USERGRPCAP"), oped::txt("QXCNT_LVCLM_JSSCOR"), oped::txt("QXCNT_LVCLM_STATS")},
                       {1, 40, 70, 90, 50, 70, 90, 50, 640 - 490});
        Memo_GrpVtb_TbInfo = oped::memo(pg, QRect(4, 456, 640, 100));
        connect(LstVw_GrpVtb_Cnt, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *it) { show_CntRow(3, it); });
        connect(LstVw_GrpVtb_TbLst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
            const TKZQXContestInfo *c = row_Cnt(LstVw_GrpVtb_Cnt->currentItem());
            const TKZQXCntGrpVsTableInfo *v =
                c && it ? c->get_OneGRPVtInfo(it->data(0, oped::kIdRole).toString()) : nullptr;
            if (v)
                Memo_GrpVtb_TbInfo->setPlainText(
                    QStringList{QStringLiteral("========="), oped::txt("QXCNT_OPE_VTCLRIFDBCK"),
                                QStringLiteral("========="), QString(), v->get_DscbNoteString_ForMemo()}
                        .join(QLatin1Char('\n')));
        });
        // Double click and menu item run the same request, which checks the selection itself, so a
        // double click with nothing to ask for does nothing.
        connect(LstVw_GrpVtb_TbLst, &QTreeWidget::itemDoubleClicked, this, [this] { req_GrpVtUsInfo(); });
        // The menu comes up only over a chosen pairing of a chosen contest, where its item can ask.
        PMnu_ReqGpCrVtf = new QMenu(this);
        Mnu_ReqClrGpVtIf = PMnu_ReqGpCrVtf->addAction(oped::txt("MENU_CTGP_CRVTIF"));
        connect(Mnu_ReqClrGpVtIf, &QAction::triggered, this, [this] { req_GrpVtUsInfo(); });
        LstVw_GrpVtb_TbLst->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scrolling view this position is relative to its viewport, so the viewport and not
        // the list has to convert it; otherwise the menu would be off by the height of the header.
        connect(LstVw_GrpVtb_TbLst, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
            if (sel_GrpVt())
                PMnu_ReqGpCrVtf->popup(LstVw_GrpVtb_TbLst->viewport()->mapToGlobal(at));
        });
        break;
    case 4:
    case 5: {
        // Own records and searched user share one layout: k is 0 for the own page and 1 for the
        // search page, and indexes the paired widgets. The search page moves everything down by 40
        // to make room for the input row.
        const int k = idx - 4;
        const int top = k == 1 ? 40 : 0;
        if (k == 1) {
            CBox_LgIdx = new QComboBox(pg);
            CBox_LgIdx->setGeometry(4, 6, 100, 26);
            CBox_LgIdx->addItems({oped::txt("CAP_USERID"), oped::txt("CAP_USNICK")});
            // Preselects the nickname. Btn_SearchUserClick treats index 1 as nickname and the
            // other entry as id, so the order of the two items matters.
            CBox_LgIdx->setCurrentIndex(1);
            Edit_UserID = new QLineEdit(pg);
            Edit_UserID->setGeometry(110, 6, 200, 26);
            Edit_UserID->setMaxLength(100);
            Btn_SearchUser = oped::btn(pg, "CAP_SEARCHBYNAME", QRect(316, 4, 100, 30));
            TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_SearchUser, tenroUi().SFT_NORM, false);
            connect(Btn_SearchUser, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntOpe::Btn_SearchUserClick);
            Lbl_SchUser = new QLabel(pg);
            Lbl_SchUser->setTextFormat(Qt::PlainText); // a nickname is no markup
            Lbl_SchUser->setGeometry(422, 8, 220, 22);
            oped::paint_Text(Lbl_SchUser, oped::BLUE, false);
        }
        cap(k == 0 ? "QXCNT_PSOPE_SELFINCNTLST" : "QXCNT_PSOPE_SCHUSINCNTLST", QRect(4, top, 400, 18));
        LstVw_If_CtLst[k] = oped::cntList(pg, QRect(4, top + 20, 640, 160));
        cap("QXCNT_PSOPE_CNTSCORCAP", QRect(4, top + 184, 300, 18));
        LstVw_If_CtScr[k] =
            oped::list(pg, QRect(4, top + 204, 330, 70),
                       {QString(), oped::txt("USER_WINCT"), oped::txt("USER_FAILCT"), oped::txt("USER_STDOFF")},
                       {330 - 180, 50, 50, 50});
        cap("QXCNT_PSOPE_CNTOWSCR", QRect(340, top + 204, 140, 24), oped::BLUE, &tenroUi().SFT_BIG);
        Lbl_If_CnsOwScr[k] = oped::badge(pg, QRect(480, top + 204, 160, 24));
        cap("QXCNT_PSOPE_CNTOWSEQ", QRect(340, top + 234, 140, 24), oped::BLUE, &tenroUi().SFT_BIG);
        Lbl_If_CnsOwSeq[k] = oped::badge(pg, QRect(480, top + 234, 160, 24));
        cap("QXCNT_PSOPE_LSTVSTBCAP", QRect(4, top + 278, 300, 18));
        LstVw_If_VsTbl[k] = oped::list(pg, QRect(4, top + 298, 640, 70),
                                       {QString(), oped::txt("QXCNT_LVCLM_CTSET"), oped::txt("QXCNT_LVCLM_SETNM"),
                                        oped::txt("QXCNT_LVCLM_VSUSNICK"), oped::txt("QXCNT_LVCLM_STATS"),
                                        oped::txt("QXCNT_LVCLM_GMOTHINFO")},
                                       {1, 40, 40, 90, 60, 640 - 260});
        // The height shrinks by the same 40 by which the page content is moved, so the memo ends
        // at 556 either way: 372 + 184 on the own page, 412 + 144 on the search page.
        Memo_If_Info[k] = oped::memo(pg, QRect(4, top + 372, 640, 556 - top - 372));
        connect(LstVw_If_CtLst[k], &QTreeWidget::currentItemChanged, this,
                [this, k](QTreeWidgetItem *it) { show_CntRow(4 + k, it); });
        break;
    }
    case 6:
        LstVw_PsIf_UsLstCnt = oped::cntList(pg, QRect(4, 4, 640, 180));
        // sort_PJS reads the score from column 3 and the rank from column 4, and upd_PJSCaption
        // writes to the title of column 1, so these columns cannot be moved on their own.
        LstVw_PJSUsLst = oped::list(pg, QRect(4, 190, 640, 300),
                                    {QString(), oped::txt("CAP_USNICK"), oped::txt("CAP_USERID"),
                                     oped::txt("QXCNT_LVCLM_JSSCOR"), oped::txt("QXCNT_LVCLM_JSSEQC")},
                                    {1, 160, 160, 100, 80});
        SBtn_Sh_PJSUSList = oped::btn(pg, "QXCNT_OPE_USLISTSRH", QRect(4, 496, 120, 28));
        SBtn_Sh_PJSRst = oped::btn(pg, "QXCNT_OPE_CTRTSCRSH", QRect(4, 528, 120, 28));
        TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_Sh_PJSRst, tenroUi().SFT_NORM, false);
        // Both questions stay closed until show_PJS has a contest whose stage allows them.
        SBtn_Sh_PJSUSList->set_S_Enabled(false);
        SBtn_Sh_PJSRst->set_S_Enabled(false);
        Lbl_PSJSUsList_Note = new QLabel(pg);
        Lbl_PSJSUsList_Note->setGeometry(130, 498, 510, 24);
        Lbl_PSJSScr_Note = new QLabel(pg);
        Lbl_PSJSScr_Note->setGeometry(130, 530, 510, 24);
        oped::paint_Text(Lbl_PSJSUsList_Note, oped::DKRED, true, &tenroUi().SFT_NORM);
        oped::paint_Text(Lbl_PSJSScr_Note, oped::BLUE, false, &tenroUi().SFT_NORM);
        connect(SBtn_Sh_PJSUSList, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntOpe::SBtn_Sh_PJSUSListClick);
        connect(SBtn_Sh_PJSRst, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntOpe::SBtn_Sh_PJSRstClick);
        connect(LstVw_PsIf_UsLstCnt, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem *it) { show_CntRow(6, it); });
        break;
    default: break;
    }
    return pg;
}

// ---- plumbing

TKZQXCntGmMng *TDlgQXCntOpe::mng() const
{
    return m_Host ? m_Host->cnt_Mng() : nullptr;
}

// An assigned hook takes the request instead of the console's sender, not in addition to it; all
// requests of this dialog pass through here.
void TDlgQXCntOpe::send(const QString &op, const QStringList &args)
{
    if (send_Hook)
        send_Hook(op, args);
    else
        CKZQXCntConsoleSend::send(op, args);
}

// Only schedules a repaint of the pages and draws nothing itself; the flag for the buttons is not
// used.
void TDlgQXCntOpe::to_PaintInnerBkImg(bool)
{
    for (QWidget *w : std::as_const(tbsht_list))
        w->update();
}

// Refills the pages at each showing, not just the first, so a dialog opened again starts from the
// manager's current records.
void TDlgQXCntOpe::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    ini_Data();
}

// The base class decides first, since it may refuse the close; a refused close must not have the
// dialog removed. m_Closed makes sure the main window is told just once, even if more close events
// arrive.
void TDlgQXCntOpe::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!e->isAccepted() || m_Closed)
        return;
    m_Closed = true;
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        m->post_DelQXMDlg(oped::kDlgType);
}

// Tests isHidden() and not isVisible(): before the window is shown no button is visible, and the
// constructor's call would then be refused. A button hidden on purpose, as the own-records one can
// be, blocks its page here as well.
void TDlgQXCntOpe::press_LftBtn(int idx)
{
    if (idx < 0 || idx >= tbsht_list.size() || tsbtn_list[idx]->isHidden())
        return;
    // Sets every button, so that the one pressed before comes up again and exactly one stays down.
    for (int i = 0; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->set_Down(i == idx);
    PgCtrl_All->setCurrentIndex(idx);
}

int TDlgQXCntOpe::current_Page() const
{
    return PgCtrl_All->currentIndex();
}

// Looks the contest up by the id in the row at each call, because the row holds no pointer that
// could outlive the record. Gives null without a manager or a row, which lets callers pass
// currentItem() unchecked.
TKZQXContestInfo *TDlgQXCntOpe::row_Cnt(const QTreeWidgetItem *it) const
{
    TKZQXCntGmMng *m = mng();
    return m && it ? m->get_ContestInfo(it->data(0, oped::kIdRole).toString()) : nullptr;
}

// A null contest adds nothing, so the result of a lookup can be passed in directly. New rows go to
// the end; callers sort the list once it is complete.
void TDlgQXCntOpe::add_CntRow(QTreeWidget *lv, const TKZQXContestInfo *c)
{
    if (!c)
        return;
    auto *mc = const_cast<TKZQXContestInfo *>(c);
    // Personal and club-team knockouts each have their own stage caption, and all other types
    // share the last one. Two of these getters are called through the non-const pointer.
    const QString stg = c->qxcnt_type == CNTTP_PSJS    ? c->get_JSStageShowString_US()
                        : c->qxcnt_type == CNTTP_GRPJS ? mc->get_JSStageShowString_GRP()
                                                       : mc->get_CntStgOrRnd_ShowString(false);
    auto *it = new QTreeWidgetItem(lv, {QString(), c->get_CntGmLevelShowString(c->qxcnt_level), c->qxcnt_info, stg});
    it->setToolTip(0, c->get_ChsTypeShowStr());
    // Column 0 has no text, so the type shows as an icon with a tooltip; without a host or with an
    // empty image just the tooltip remains.
    if (const QImage ic = m_Host ? m_Host->icon_Img(c->get_ChsTypeIconIdx()) : QImage(); !ic.isNull())
        it->setIcon(0, QIcon(QPixmap::fromImage(ic)));
    it->setData(0, oped::kIdRole, c->qxcnt_seqid);
    it->setData(0, oped::kChsRole, c->qxcnt_chstype);
    it->setData(0, oped::kLevRole, c->qxcnt_level);
}

// Orders a contest list by type and then by level. Equal rows keep the order in which they were
// added: (2,1), (1,3), (1,1) become (1,1), (1,3), (2,1). Taking the rows out loses the current
// one, so callers choose a row again afterwards.
void TDlgQXCntOpe::sort_CntList(QTreeWidget *lv)
{
    // Removing the rows one by one would otherwise report a new current row again and again and
    // fill the page for each of them.
    QSignalBlocker b(lv);
    QList<QTreeWidgetItem *> rows;
    while (lv->topLevelItemCount() > 0)
        rows << lv->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        const int ca = a->data(0, oped::kChsRole).toInt(), cb = b->data(0, oped::kChsRole).toInt();
        if (ca != cb)
            return ca < cb;
        return a->data(0, oped::kLevRole).toInt() < b->data(0, oped::kLevRole).toInt();
    });
    lv->addTopLevelItems(rows);
}

// Makes the first row current without a signal, so the page is not filled by this call; the caller
// follows up with show_CntRow. An empty list is left alone.
void TDlgQXCntOpe::select_First(QTreeWidget *lv)
{
    if (lv->topLevelItemCount() == 0)
        return;
    {
        QSignalBlocker b(lv);
        lv->setCurrentItem(lv->topLevelItem(0));
    }
}

// ---- filling

void TDlgQXCntOpe::ini_Data()
{
    for (QTreeWidget *lv :
         {LstVw_PsIf_CntLevLst, LstVw_GrpIf_CntLst, LstVw_GrpIf_GrpLst, LstVw_GrpIf_GrpScrLst, LstVw_PsVtb_Cnt,
          LstVw_PsVtb_TbLst, LstVw_GrpVtb_Cnt, LstVw_GrpVtb_TbLst, LstVw_PsIf_UsLstCnt, LstVw_PJSUsLst}) {
        // Blocked because clearing drops the current row, which would run the page's filler for a
        // null contest in the middle of the reset.
        QSignalBlocker b(lv);
        lv->clear();
    }
    for (QPlainTextEdit *m : {Memo_PsIf_CntLev, Memo_GpIf_GrpIF, Memo_PsVtb_TbInfo, Memo_GrpVtb_TbInfo})
        m->clear();
    if (TKZQXCntGmMng *m = mng())
        for (const TKZQXContestInfo *c : m->get_AllCntInfo()) {
            if (!c)
                continue;
            // One contest can stand in several lists: a personal knockout appears in three and a
            // club-team knockout in two, while score contests appear only in the first list of
            // their kind, as they get no row among the pairings. Each list gets a row of its own,
            // since a tree item belongs to one tree.
            switch (c->qxcnt_type) {
            case CNTTP_PSSCR: add_CntRow(LstVw_PsIf_CntLevLst, c); break;
            case CNTTP_PSJS:
                add_CntRow(LstVw_PsIf_CntLevLst, c);
                add_CntRow(LstVw_PsVtb_Cnt, c);
                add_CntRow(LstVw_PsIf_UsLstCnt, c);
                break;
            case CNTTP_GRPSCR: add_CntRow(LstVw_GrpIf_CntLst, c); break;
            case CNTTP_GRPJS:
                add_CntRow(LstVw_GrpIf_CntLst, c);
                add_CntRow(LstVw_GrpVtb_Cnt, c);
                break;
            default: break;
            }
        }
    struct TPage
    {
        QTreeWidget *lv;
        QVector<QWidget *> more;
        QPlainTextEdit *memo;
        const char *empty;
        int page;
    };
    // Describes the first four pages so that one loop can treat them alike: the contest list, the
    // lists that depend on it, the memo, the text for an empty page and the page number for
    // show_CntRow.
    const TPage pages[] = {
        {LstVw_PsIf_CntLevLst, {}, Memo_PsIf_CntLev, "QXCNT_PSOPE_NOPSCNTIF", 0},
        {LstVw_GrpIf_CntLst, {LstVw_GrpIf_GrpLst, LstVw_GrpIf_GrpScrLst}, Memo_GpIf_GrpIF, "QXCNT_PSOPE_NOUNTCNTIF", 1},
        {LstVw_PsVtb_Cnt, {LstVw_PsVtb_TbLst}, Memo_PsVtb_TbInfo, "QXCNT_PSOPE_NOPSCNTIF", 2},
        {LstVw_GrpVtb_Cnt, {LstVw_GrpVtb_TbLst}, Memo_GrpVtb_TbInfo, "QXCNT_PSOPE_NOUNTCNTIF", 3},
    };
    for (const TPage &p : pages) {
        const bool rows = p.lv->topLevelItemCount() > 0;
        // Enables as well as disables, so a page that was empty at the last showing, or locked by
        // an unanswered request, opens again once it has rows.
        p.lv->setEnabled(rows);
        for (QWidget *w : p.more)
            w->setEnabled(rows);
        if (!rows) {
            p.memo->setPlainText(oped::txt(p.empty));
            continue;
        }
        // Sorting must come before selecting, as it takes all rows out and would lose the
        // selection; the filler comes last because the silent selection does not start it.
        sort_CntList(p.lv);
        select_First(p.lv);
        show_CntRow(p.page, p.lv->topLevelItem(0));
    }
    sort_CntList(LstVw_PsIf_UsLstCnt);
    select_First(LstVw_PsIf_UsLstCnt);
    // On an empty list topLevelItem(0) is null, and show_PJS answers that with its own note, so
    // this page needs no entry in the table above.
    show_CntRow(6, LstVw_PsIf_UsLstCnt->topLevelItem(0));
    const bool ptmng = m_Host && m_Host->self_IsPtMng();
    // The own-records page is meant for users for whom self_IsPtMng() is false. Hiding its button
    // also closes the page to press_LftBtn, and its data is then not loaded.
    tsbtn_list[4]->setVisible(!ptmng);
    if (!ptmng)
        iniData_SelfScr();
}

// The one way from a contest row to a page's content, used by the selection signals and by the
// code that selects silently. The page number is the same as in build_Page, and pages 4 and 5
// become index 0 and 1 of show_Record. An exception is stopped here because it must not travel
// through Qt's signal delivery.
void TDlgQXCntOpe::show_CntRow(int page, QTreeWidgetItem *it)
{
    try {
        const TKZQXContestInfo *c = row_Cnt(it);
        switch (page) {
        case 0:
            Memo_PsIf_CntLev->clear();
            if (c && mng())
                Memo_PsIf_CntLev->setPlainText(mng()->get_CntInfoStrLst(c->qxcnt_seqid).join(QLatin1Char('\n')));
            break;
        case 1: show_GrpCnt(c); break;
        case 2: show_PsVtb(c); break;
        case 3: show_GrpVtb(c); break;
        case 4:
        case 5: show_Record(page - 4, c); break;
        case 6: show_PJS(c); break;
        default: break;
        }
    } catch (...) {
        // A record that cannot be shown leaves the page as far as it was filled.
        qCWarning(lcContests) << "page" << page << "of contest"
                              << (it ? it->data(0, oped::kIdRole).toString() : QString())
                              << "shown in part, the rest dropped:" << tenro_ErrWhat();
    }
}

// Fills the club-team page in one of two forms, chosen by the contest type. With no contest, no
// manager or another type it returns early and leaves the page as it was.
void TDlgQXCntOpe::show_GrpCnt(const TKZQXContestInfo *c)
{
    TKZQXCntGmMng *m = mng();
    if (!c || !m)
        return;
    auto *mc = const_cast<TKZQXContestInfo *>(c);
    QStringList lines;
    // Score teams beside a wider memo, knockout teams with their order and score beside a narrower one.
    auto layout = [this](bool score) {
        LstVw_GrpIf_GrpScrLst->setVisible(score);
        LstVw_GrpIf_GrpLst->setVisible(!score);
        Memo_GpIf_GrpIF->setGeometry(score ? QRect(216, 294, 428, 262) : QRect(330, 294, 314, 262));
    };
    if (c->qxcnt_type == CNTTP_GRPSCR) {
        layout(true);
        LstVw_GrpIf_GrpScrLst->clear();
        std::vector<TKZQXCntGroupPtInfo *> s1, s2;
        lines = m->get_CntInfoStrLst_GRPSCR(c->qxcnt_seqid, &s1, &s2);
        // Each record holds two teams and becomes two neighbouring rows, so three records give six
        // rows. The icons go to column 1 beside the team name, and need the host to find the logo.
        for (const TKZQXCntGroupPtInfo *g : s1) {
            if (!g)
                continue;
            auto *a = new QTreeWidgetItem(LstVw_GrpIf_GrpScrLst, {QString(), g->gpscrct_gpnm_1, g->gpscrct_gpbchnm_1});
            auto *b = new QTreeWidgetItem(LstVw_GrpIf_GrpScrLst, {QString(), g->gpscrct_gpnm_2, g->gpscrct_gpbchnm_2});
            if (m_Host) {
                TDlgCntUsVtbClrInfo::set_CellIcon(a, 1, m_Host, m_Host->grp_LogoIdx(g->gpscrct_gpid_1));
                TDlgCntUsVtbClrInfo::set_CellIcon(b, 1, m_Host, m_Host->grp_LogoIdx(g->gpscrct_gpid_2));
            }
        }
    } else if (c->qxcnt_type == CNTTP_GRPJS) {
        layout(false);
        LstVw_GrpIf_GrpLst->clear();
        lines = m->get_CntInfoStrLst_GRPJS(mc);
        QList<QTreeWidgetItem *> rows;
        for (const auto &g : c->UntJsGrp_Lst)
            if (g) {
                // Rows are made without a parent so that they can be sorted before they enter the
                // list. An order below 1 and a score below 0 are left blank, while a score of 0 is
                // shown.
                rows << new QTreeWidgetItem({QString(), g->group_name, g->branch_name,
                                             oped::numOrEmpty(g->group_nowseq, 1),
                                             oped::numOrEmpty(g->group_nowscore, 0)});
                if (m_Host)
                    TDlgCntUsVtbClrInfo::set_CellIcon(rows.last(), 1, m_Host, m_Host->grp_LogoIdx(g->group_id));
            }
        // Compares the cell texts, order in column 3 and score in column 4, so the blanks written
        // above are what the rule gets to see. Rows it holds equal stay in the order of the
        // contest's team list.
        std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
            return CKZQXCntConsoleRules::less_ByOrderThenScore(a->text(3), a->text(4), b->text(3), b->text(4));
        });
        LstVw_GrpIf_GrpLst->addTopLevelItems(rows);
    } else {
        return;
    }
    Memo_GpIf_GrpIF->setPlainText(lines.join(QLatin1Char('\n')));
}

// Rebuilds the pairings of a contest from scratch; a null contest just ends with an empty list and
// the note that there are none.
void TDlgQXCntOpe::show_PsVtb(const TKZQXContestInfo *c)
{
    LstVw_PsVtb_TbLst->clear();
    Memo_PsVtb_TbInfo->clear();
    int n = 0;
    if (c)
        for (const TKZQXCntUsVsTableInfo *v : c->get_USVtInfoLst()) {
            // A pairing without a game id is left out: the id supplies the first two columns and
            // is also the key by which a click finds the record again.
            if (!v || v->usvt_gmid.isEmpty())
                continue;
            QString set, rnd;
            CKZQXContestOBJ::get_GmIdGroupLetter(v->usvt_gmid, set, rnd);
            // At status 8 the second player's name and score stay blank, so the row shows one side
            // only.
            const bool one = v->usvt_gmstus == 8;
            auto *it = new QTreeWidgetItem(
                LstVw_PsVtb_TbLst,
                {set, rnd, v->usvt_usnick_1, QString::number(v->usvt_usscr_1), one ? QString() : v->usvt_usnick_2,
                 one ? QString() : QString::number(v->usvt_usscr_2), v->get_gmStusShowString()});
            it->setData(0, oped::kIdRole, v->usvt_gmid);
            ++n;
        }
    // The count covers the rows really added, so a contest whose pairings were all skipped also
    // gets the note for no pairings.
    Memo_PsVtb_TbInfo->setPlainText(oped::txt(n > 0 ? "QXCNT_PSOPE_SELVTBSEIF" : "QXCNT_PSOPE_CNTNOVTIF"));
}

// The club-team counterpart of show_PsVtb. It keys its rows by gpvt_seqid and takes the round from
// the record itself instead of splitting a game id.
void TDlgQXCntOpe::show_GrpVtb(const TKZQXContestInfo *c)
{
    LstVw_GrpVtb_TbLst->clear();
    Memo_GrpVtb_TbInfo->clear();
    int n = 0;
    if (c)
        for (const TKZQXCntGrpVsTableInfo *v : c->get_GRPVtInfoLst()) {
            if (!v)
                continue;
            const bool one = v->gpvt_gmstus == 8;
            auto *it = new QTreeWidgetItem(
                LstVw_GrpVtb_TbLst, {QString(), QString::number(v->gpvt_ctrnd), v->gpvt_bchname_1, v->gpvt_grpname_1,
                                     QString::number(v->gpvt_gpscr_1), one ? QString() : v->gpvt_bchname_2,
                                     one ? QString() : v->gpvt_grpname_2,
                                     one ? QString() : QString::number(v->gpvt_gpscr_2), v->get_gmStusShowString()});
            it->setData(0, oped::kIdRole, v->gpvt_seqid);
            // Columns 3 and 6 hold the two team names. At status 8 the second name is blank, so
            // its logo is left out too.
            if (m_Host) {
                TDlgCntUsVtbClrInfo::set_CellIcon(it, 3, m_Host, m_Host->grp_LogoIdx(v->gpvt_grpid_1));
                if (!one)
                    TDlgCntUsVtbClrInfo::set_CellIcon(it, 6, m_Host, m_Host->grp_LogoIdx(v->gpvt_grpid_2));
            }
            ++n;
        }
    Memo_GrpVtb_TbInfo->setPlainText(oped::txt(n > 0 ? "QXCNT_PSOPE_SELVTBSEIF" : "QXCNT_PSOPE_CNTNOVTIF"));
}

// Needs both a current contest and a current pairing, and looks each up afresh. The context menu
// uses the result as its condition, and req_GrpVtUsInfo as its input.
const TKZQXCntGrpVsTableInfo *TDlgQXCntOpe::sel_GrpVt() const
{
    const TKZQXContestInfo *c = row_Cnt(LstVw_GrpVtb_Cnt->currentItem());
    QTreeWidgetItem *it = LstVw_GrpVtb_TbLst->currentItem();
    return c && it ? c->get_OneGRPVtInfo(it->data(0, oped::kIdRole).toString()) : nullptr;
}

// Asks for the single games behind a club-team pairing. A pairing is found only through its
// contest, so once v is not null, c is not null either and needs no test of its own.
void TDlgQXCntOpe::req_GrpVtUsInfo()
{
    const TKZQXContestInfo *c = row_Cnt(LstVw_GrpVtb_Cnt->currentItem());
    const TKZQXCntGrpVsTableInfo *v = sel_GrpVt();
    if (!v)
        return;
    send(QStringLiteral("dSnd_JsCtGrpVt_ClrUsVtInfo"), {c->qxcnt_seqid, v->gpvt_seqid});
    // Both lists stay locked until one of the two reply handlers below opens them, which keeps the
    // selection in place and stops a second double click from repeating the request.
    LstVw_GrpVtb_Cnt->setEnabled(false);
    LstVw_GrpVtb_TbLst->setEnabled(false);
}

void TDlgQXCntOpe::ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                               const TList<TKZQXCntUsVsTableInfo> &usvtlst)
{
    // The dialog could be destroyed while show_For runs. The guarded pointer turns null in that
    // case, and the members below must then not be touched.
    QPointer<TDlgQXCntOpe> self(this);
    TDlgCntUsVtbClrInfo::show_For(this, m_Host, cntid, gpvtbid, usvtlst);
    if (!self)
        return;
    LstVw_GrpVtb_Cnt->setEnabled(true);
    LstVw_GrpVtb_TbLst->setEnabled(true);
}

// Shows a message only if the host has a text for the code, but unlocks the lists in either case;
// otherwise a failed request would leave the page unusable.
void TDlgQXCntOpe::ntRec_JsCtGrpVt_ClrUsVtInfoError(int32_t errcode)
{
    if (m_Host) {
        const QString s = m_Host->err_Text(errcode);
        if (!s.isEmpty())
            m_Host->show_Msg(s);
    }
    LstVw_GrpVtb_Cnt->setEnabled(true);
    LstVw_GrpVtb_TbLst->setEnabled(true);
}

// ---- page 7

void TDlgQXCntOpe::upd_PJSCaption()
{
    const int n = LstVw_PJSUsLst->topLevelItemCount();
    LstVw_PJSUsLst->headerItem()->setText(
        1, n > 0 ? oped::txt("CAP_USNICK") + TTenroUtils::get_ParenStr(QString::number(n)) : oped::txt("CAP_USNICK"));
}

// Orders by the rank in column 4 and then by the score in column 3, using the same rule as the
// team list. Signals need no blocking here because build_Page connects nothing to this list.
void TDlgQXCntOpe::sort_PJS()
{
    QList<QTreeWidgetItem *> rows;
    while (LstVw_PJSUsLst->topLevelItemCount() > 0)
        rows << LstVw_PJSUsLst->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return CKZQXCntConsoleRules::less_ByOrderThenScore(a->text(4), a->text(3), b->text(4), b->text(3));
    });
    LstVw_PJSUsLst->addTopLevelItems(rows);
}

// Adds to the rows already there, so a caller that wants to replace them clears the list first.
// Null entries are skipped, and the result tells whether at least one row was added.
bool TDlgQXCntOpe::add_PJSRows(const std::vector<const TKZQXCsmCntUserInfo *> &uslst)
{
    bool any = false;
    for (const TKZQXCsmCntUserInfo *u : uslst)
        if (u) {
            // A rank below 1 is left blank, while the score is written as it is, including 0.
            auto *it = new QTreeWidgetItem(LstVw_PJSUsLst, {QString(), u->csmctuser_nick, u->csmctuser_id,
                                                            QString::number(u->csmctuser_score),
                                                            oped::numOrEmpty(u->csmctuser_seqnum, 1)});
            TDlgCntUsVtbClrInfo::set_CellIcon(it, 1, m_Host, u->get_UserImgIdx());
            any = true;
        }
    return any;
}

// Shows what the manager already holds for the contest and offers to ask only if that gives no
// rows. Both buttons go off first, so every early return leaves them off.
void TDlgQXCntOpe::show_PJS(const TKZQXContestInfo *c)
{
    SBtn_Sh_PJSUSList->set_S_Enabled(false);
    SBtn_Sh_PJSRst->set_S_Enabled(false);
    LstVw_PJSUsLst->clear();
    TKZQXCntGmMng *m = mng();
    if (!c || !m) {
        Lbl_PSJSUsList_Note->setText(oped::txt("QXCNT_OPE_IFPLSSELSEE"));
        upd_PJSCaption();
        return;
    }
    Lbl_PSJSUsList_Note->setText(oped::txt("QXCNT_PSOPE_USSHSELCT"));
    Lbl_PSJSScr_Note->setText(oped::txt("QXCNT_PSOPE_CTSRSELCT"));
    // The result list is preferred; the plain participant list is taken only when the manager has
    // no result list for this contest.
    const TKZQXCntGmMng::TUserList *cached = m->get_CntJSPSRstListInfo(c->qxcnt_seqid);
    if (!cached)
        cached = m->get_CntUsListInfo(c->qxcnt_seqid);
    if (cached) {
        // Collects bare pointers to the manager's entries for this one call; the rows copy the
        // texts out of them, so nothing points into the cache afterwards.
        std::vector<const TKZQXCsmCntUserInfo *> v;
        for (const auto &u : *cached)
            v.push_back(u.get());
        add_PJSRows(v);
    }
    upd_PJSCaption();
    if (LstVw_PJSUsLst->topLevelItemCount() > 0) {
        sort_PJS();
        return;
    }
    if (c->qxcnt_type != CNTTP_PSJS)
        return;
    // Each button follows its own stage rule, so it is the contest's present stage that decides
    // whether one, both or none of them can be pressed.
    SBtn_Sh_PJSRst->set_S_Enabled(CKZQXCntConsoleRules::can_AskRstList(c->qxcnt_nowstage));
    SBtn_Sh_PJSUSList->set_S_Enabled(CKZQXCntConsoleRules::can_AskUsList(c->qxcnt_nowstage, false));
}

// Switches the button off before anything else, so a second click cannot send the request twice.
// The type and stage are tested again because the contest may have moved on since show_PJS enabled
// the button.
void TDlgQXCntOpe::SBtn_Sh_PJSUSListClick()
{
    SBtn_Sh_PJSUSList->set_S_Enabled(false);
    const TKZQXContestInfo *c = row_Cnt(LstVw_PsIf_UsLstCnt->currentItem());
    if (!c || c->qxcnt_type != CNTTP_PSJS || !CKZQXCntConsoleRules::can_AskUsList(c->qxcnt_nowstage, false))
        return;
    // The contest list is locked so that the contest stays selected until the answer arrives; both
    // answer handlers unlock it.
    LstVw_PsIf_UsLstCnt->setEnabled(false);
    send(QStringLiteral("dSnd_CntUsListInfo"), {c->qxcnt_seqid});
    Lbl_PSJSUsList_Note->setText(oped::txt("CAP_WAITMSG_DATAUPD"));
}

// Works as the participant request does, but by the stage rule for results and with its own note,
// so the two waiting texts do not overwrite each other.
void TDlgQXCntOpe::SBtn_Sh_PJSRstClick()
{
    SBtn_Sh_PJSRst->set_S_Enabled(false);
    const TKZQXContestInfo *c = row_Cnt(LstVw_PsIf_UsLstCnt->currentItem());
    if (!c || c->qxcnt_type != CNTTP_PSJS || !CKZQXCntConsoleRules::can_AskRstList(c->qxcnt_nowstage))
        return;
    LstVw_PsIf_UsLstCnt->setEnabled(false);
    send(QStringLiteral("dSnd_CntJSPSRstListInfo"), {c->qxcnt_seqid});
    Lbl_PSJSScr_Note->setText(oped::txt("CAP_WAITMSG_DATAUPD"));
}

// Common end of both answers; results only chooses which of the two notes is written. An empty
// answer does not clear the rows on display, and the note follows from the rows present
// afterwards: an empty answer to an empty list gives the "null list" text.
void TDlgQXCntOpe::pjs_Answer(const std::vector<const TKZQXCsmCntUserInfo *> &uslst, bool results)
{
    LstVw_PsIf_UsLstCnt->setEnabled(LstVw_PsIf_UsLstCnt->topLevelItemCount() > 0);
    if (!uslst.empty()) {
        LstVw_PJSUsLst->clear();
        add_PJSRows(uslst);
    }
    const bool rows = LstVw_PJSUsLst->topLevelItemCount() > 0;
    (results ? Lbl_PSJSScr_Note : Lbl_PSJSUsList_Note)
        ->setText(oped::txt(rows ? (results ? "QXCNT_PSOPE_CTSRSELCT" : "QXCNT_PSOPE_USSHSELCT")
                                 : "QXCNT_PSOPE_PSJSUSLSTNULL"));
    upd_PJSCaption();
    sort_PJS();
}

// With no contest selected the answer is taken as it comes, since there is nothing to compare its
// id with.
void TDlgQXCntOpe::ntRec_UsLstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst)
{
    // A list for another contest than the one shown waits in the model for its contest's turn.
    const TKZQXContestInfo *c = row_Cnt(LstVw_PsIf_UsLstCnt->currentItem());
    if (c && c->qxcnt_seqid != cntid) {
        LstVw_PsIf_UsLstCnt->setEnabled(true);
        return;
    }
    pjs_Answer(uslst, false);
}

void TDlgQXCntOpe::ntRec_CntRstIf_PsJS(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &uslst)
{
    // Same test as for the participant list: an answer for another contest must not replace the
    // rows shown, but it still has to unlock the contest list.
    const TKZQXContestInfo *c = row_Cnt(LstVw_PsIf_UsLstCnt->currentItem());
    if (c && c->qxcnt_seqid != cntid) {
        LstVw_PsIf_UsLstCnt->setEnabled(true);
        return;
    }
    pjs_Answer(uslst, true);
}

// ---- pages 5 and 6: own records and the user search

bool TDlgQXCntOpe::add_VtbRow(QTreeWidget *lv, const TKZQXCntUsVsTableInfo *v, const QString &seenFrom)
{
    if (!v || v->usvt_gmid.isEmpty())
        return false;
    QString set, rnd;
    CKZQXContestOBJ::get_GmIdGroupLetter(v->usvt_gmid, set, rnd);
    const QString opp = seenFrom == v->usvt_usid_1 ? v->usvt_usnick_2 : v->usvt_usnick_1;
    new QTreeWidgetItem(lv, {QString(), set, rnd, opp, v->get_gmStusShowString(), v->usvt_otherinfo});
    return true;
}

// Takes only the contest ids from lst. The records themselves are not kept: show_Record reads them
// from the host's cnt_SelfInfo(), so that store has to hold them by the time the first row is
// shown below.
void TDlgQXCntOpe::fill_OwnList(const std::vector<const TKZQXCntUserJSClrPtInfo *> &lst)
{
    QTreeWidget *lv = LstVw_If_CtLst[0];
    {
        // Without the block, clearing the list would run show_Record for a null contest and write
        // a note that is about to be replaced.
        QSignalBlocker b(lv);
        lv->clear();
    }
    LstVw_If_CtScr[0]->clear();
    LstVw_If_VsTbl[0]->clear();
    Memo_If_Info[0]->clear();
    TKZQXCntGmMng *m = mng();
    for (const TKZQXCntUserJSClrPtInfo *r : lst)
        if (r && m)
            add_CntRow(lv, m->get_ContestInfo(r->cntseq_id));
    const bool rows = lv->topLevelItemCount() > 0;
    for (QTreeWidget *w : {LstVw_If_CtLst[0], LstVw_If_CtScr[0], LstVw_If_VsTbl[0]})
        w->setEnabled(rows);
    if (!rows) {
        // The same text serves the search page, where the placeholder receives the user's name;
        // for one's own records it is simply removed.
        Memo_If_Info[0]->setPlainText(oped::txt("QXCNT_PSOPE_NOUSPTCTIF").replace(QStringLiteral("%1%"), QString()));
        return;
    }
    sort_CntList(lv);
    select_First(lv);
    show_CntRow(4, lv->topLevelItem(0));
}

// Without a host or a store of own records the vector stays empty, and fill_OwnList then shows its
// note for an empty list.
void TDlgQXCntOpe::iniData_SelfScr()
{
    std::vector<const TKZQXCntUserJSClrPtInfo *> v;
    if (TKZQXCntSelfInfo *si = m_Host ? m_Host->cnt_SelfInfo() : nullptr)
        for (const TKZQXCntUserJSClrPtInfo *r : si->get_AllSelfCntPtInfo())
            v.push_back(r);
    fill_OwnList(v);
}

// Shows one user's record in one contest, for the own page with k = 0 and the search page with k =
// 1. The two differ in where the record comes from, whose id decides the opponent, and the wording
// of the state.
void TDlgQXCntOpe::show_Record(int k, const TKZQXContestInfo *c)
{
    QPlainTextEdit *memo = Memo_If_Info[k];
    memo->clear();
    // Two cases without a contest: if the list is empty the user has no records at all, otherwise
    // there are rows and one just has to be chosen.
    if (!c) {
        if (LstVw_If_CtLst[k]->topLevelItemCount() == 0)
            memo->setPlainText(k == 0 ? oped::txt("QXCNT_PSOPE_NOANYJSUF_SELF")
                                      : oped::txt("QXCNT_PSOPE_NOANYJSUF").replace(QStringLiteral("%1%"), srchus_nick));
        else
            memo->setPlainText(oped::txt("QXCNT_PSOPE_USIFTOSEL"));
        return;
    }
    TKZQXCntUserJSClrPtInfo *r = nullptr;
    if (k == 0) {
        TKZQXCntSelfInfo *si = m_Host ? m_Host->cnt_SelfInfo() : nullptr;
        r = si ? si->get_JsCntInfo(c->qxcnt_seqid) : nullptr;
    } else {
        // A searched user's records are the copies that ntRec_ClrJSCntIfLst stored under the
        // contest id; find() is used so that a missing id does not create an empty entry.
        auto f = user_clrifmap.find(c->qxcnt_seqid);
        r = f != user_clrifmap.end() ? f->second.get() : nullptr;
    }
    if (!r)
        return;
    const QString selfId = m_Host ? m_Host->self_Id() : QString();
    // An own knockout record whose stage differs from the contest's is out of date, so a fresh one
    // is requested, though only from stage 4 on. With the record at 4 and the contest at 5 a
    // request goes out; with 2 and 3 none does.
    if (k == 0 && c->qxcnt_type == CNTTP_PSJS && c->qxcnt_nowstage != r->cuser_cntstage_now && c->qxcnt_nowstage >= 4) {
        send(QStringLiteral("dSnd_JSCnt_UpdUsPtpInfo"), {QStringLiteral("1"), selfId, c->qxcnt_seqid});
        // The record takes over the contest's stage at once. Without this, each further click on
        // the row would send the same request again.
        r->cuser_cntstage_now = c->qxcnt_nowstage;
    }
    LstVw_If_CtScr[k]->clear();
    LstVw_If_VsTbl[k]->clear();
    // Two rows of wins, losses and draws: first those of the stage, then those of the whole
    // contest.
    new QTreeWidgetItem(LstVw_If_CtScr[k], {oped::txt("QXCNT_PSOPE_CNTSTGSCR"), QString::number(r->cuser_winct_stg),
                                            QString::number(r->cuser_filct_stg), QString::number(r->cuser_stfct_stg)});
    new QTreeWidgetItem(LstVw_If_CtScr[k], {oped::txt("QXCNT_PSOPE_CNTALLSCR"), QString::number(r->cuser_winct_all),
                                            QString::number(r->cuser_filct_all), QString::number(r->cuser_stfct_all)});
    // A score of 0 is a real value and is shown, while a rank counts from 1, so 0 leaves its badge
    // empty.
    Lbl_If_CnsOwScr[k]->setText(oped::numOrEmpty(r->cuser_ctscr, 0));
    Lbl_If_CnsOwSeq[k]->setText(oped::numOrEmpty(r->cuser_ctrank, 1));
    QStringList lines = mng() ? mng()->get_CntInfoStrLst(c->qxcnt_seqid) : QStringList();
    // The note is read only when the row was added, because a true result also proves that
    // cuser_vtbinfo is not null.
    if (add_VtbRow(LstVw_If_VsTbl[k], r->cuser_vtbinfo.get(), k == 0 ? selfId : srchus_id))
        lines << r->cuser_vtbinfo->get_DscbNoteString_ForMemo();
    QString state;
    // A user still active gets a fixed text. For one who is out, the text names the stage in
    // cuser_inlosstg; a stage without a caption leaves that place empty.
    if (r->cuser_isctactv)
        state = oped::txt("QXCNT_PSOPE_USINJSING");
    else if (k == 0)
        state = oped::txt("QXCNT_PSOPE_USJSENTED_SELF")
                    .replace(QStringLiteral("%1%"), oped::stageCaption(r->cuser_inlosstg));
    else
        state = oped::txt("QXCNT_PSOPE_USJSENTED")
                    .replace(QStringLiteral("%1%"), srchus_nick)
                    .replace(QStringLiteral("%2%"), oped::stageCaption(r->cuser_inlosstg));
    memo->setPlainText((QStringList{QString(), state, QString(), QStringLiteral("========="), QString()} + lines)
                           .join(QLatin1Char('\n')));
}

// Checks the input from cheap to costly and sends only at the end: an empty text, one's own name
// and the user already on display are each answered on the spot.
void TDlgQXCntOpe::Btn_SearchUserClick()
{
    const QString text = Edit_UserID->text().trimmed();
    auto msg = [this](const QString &s) {
        if (m_Host)
            m_Host->show_Msg(s);
    };
    if (text.isEmpty()) {
        msg(oped::txt("QXCNT_PSOPE_SUSEMPSDATA"));
        return;
    }
    // The choice decides which pair is compared all the way down, nickname with nickname or id
    // with id, and which marker goes out with the request.
    const bool bynick = CBox_LgIdx->currentIndex() == 1;
    const QString self = m_Host ? (bynick ? m_Host->self_Nick() : m_Host->self_Id()) : QString();
    // A search for oneself leads to the own-records page. Where that page is hidden, a message
    // takes its place, as press_LftBtn would do nothing.
    if (!self.isEmpty() && text == self) {
        if (m_Host && !m_Host->self_IsPtMng())
            press_LftBtn(4);
        else
            msg(oped::txt("QXCNT_PSOPE_CNOTSCHSEF"));
        return;
    }
    // srchus_nick and srchus_id name the user whose answer was taken last, so asking for the same
    // one again is refused. Before the first search they are empty and cannot equal the text,
    // which is not empty here.
    if (text == (bynick ? srchus_nick : srchus_id)) {
        msg(oped::txt("QXCNT_PSOPE_SUSREEQUAL").replace(QStringLiteral("%1%"), text));
        return;
    }
    // The first argument says how to read the second: "0" for a nickname, "1" for an id.
    send(QStringLiteral("dSnd_JSCnt_UsPtpInfo"), {bynick ? QStringLiteral("0") : QStringLiteral("1"), text});
    // Button and list stay locked until an answer or an error comes, so only one search is under
    // way at a time and the records on display are not changed meanwhile.
    Btn_SearchUser->set_S_Enabled(false);
    LstVw_If_CtLst[1]->setEnabled(false);
    Memo_If_Info[1]->appendPlainText(QStringLiteral("---------- "));
    Memo_If_Info[1]->appendPlainText(oped::txt("CAP_WAITMSG_DATAREQ"));
    Memo_If_Info[1]->appendPlainText(QStringLiteral("---------- "));
}

// Takes record lists for oneself and for a searched user alike and sends them to page 4 or page 5.
// An answer with records replaces the searched user's page; an empty one leaves existing rows and
// adds a note.
void TDlgQXCntOpe::ntRec_ClrJSCntIfLst(const QString &usid, const QString &usnick,
                                       const TList<TKZQXCntUserJSClrPtInfo> &ciflst)
{
    // Either the id or the nickname is enough to recognise oneself. Empty values are ruled out
    // first, since an empty nickname in the answer would otherwise match an empty own one.
    const bool self =
        m_Host
        && ((!usid.isEmpty() && usid == m_Host->self_Id()) || (!usnick.isEmpty() && usnick == m_Host->self_Nick()));
    if (self) {
        std::vector<const TKZQXCntUserJSClrPtInfo *> v;
        for (const auto &r : ciflst)
            v.push_back(r.get());
        fill_OwnList(v);
        // Unlocked on this path too, because an answer about oneself may arrive while the search
        // controls are locked.
        Btn_SearchUser->set_S_Enabled(true);
        LstVw_If_CtLst[1]->setEnabled(true);
        return;
    }
    Btn_SearchUser->set_S_Enabled(true);
    LstVw_If_CtLst[1]->setEnabled(true);
    QTreeWidget *lv = LstVw_If_CtLst[1];
    // The records on display keep the user they belong to: an empty answer does not relabel them.
    if (!ciflst.empty() || lv->topLevelItemCount() == 0) {
        // Has to be set before show_CntRow below, because show_Record uses the id to tell the
        // opponent and the nickname for its text.
        srchus_id = usid;
        srchus_nick = usnick;
    }
    const QString found = QStringLiteral(" ") + usnick + TTenroUtils::get_ParenStr(usid);
    if (!ciflst.empty()) {
        {
            QSignalBlocker b(lv);
            lv->clear();
        }
        LstVw_If_CtScr[1]->clear();
        LstVw_If_VsTbl[1]->clear();
        Memo_If_Info[1]->clear();
        clr_userinfmap();
        TKZQXCntGmMng *m = mng();
        for (const auto &r : ciflst) {
            if (!r)
                continue;
            // Stores a copy, since show_Record needs the record at later clicks, long after the
            // answer list has gone. If a contest came twice, the later record would replace the
            // earlier one.
            user_clrifmap[r->cntseq_id] = std::make_unique<TKZQXCntUserJSClrPtInfo>(r.get());
            // A record whose contest the manager does not give gets no row, though it stays in the
            // map; that is why the row count is tested again before the first row is shown.
            if (m)
                add_CntRow(lv, m->get_ContestInfo(r->cntseq_id));
        }
        Lbl_SchUser->setText(found);
        if (lv->topLevelItemCount() > 0) {
            sort_CntList(lv);
            select_First(lv);
            show_CntRow(5, lv->topLevelItem(0));
        }
        return;
    }
    const QString note = oped::txt("QXCNT_PSOPE_NOUSPTCTIF").replace(QStringLiteral("%1%"), found);
    // With nothing on display the note replaces the memo's text. With rows present it is appended
    // between rules, so the description of the selected record stays readable above it.
    if (lv->topLevelItemCount() == 0) {
        Memo_If_Info[1]->setPlainText(note);
    } else {
        Memo_If_Info[1]->appendPlainText(QStringLiteral("---------- "));
        Memo_If_Info[1]->appendPlainText(note);
        Memo_If_Info[1]->appendPlainText(QStringLiteral("---------- "));
    }
}

// A failed search changes neither the records on display nor the remembered user, so the same
// search can be sent again as soon as the controls are unlocked.
void TDlgQXCntOpe::ntRec_ClrJSCntIfLstError(int32_t errcode)
{
    if (m_Host) {
        const QString s = m_Host->err_Text(errcode);
        if (!s.isEmpty())
            m_Host->show_Msg(s);
    }
    Btn_SearchUser->set_S_Enabled(true);
    LstVw_If_CtLst[1]->setEnabled(true);
}
