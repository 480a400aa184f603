// The club contest dialog: score-contest registration of a unit and the club's contest history.
#include "CDlgQXGrpJnCnt.h"
#include "CCentredCells.h"
#include "CKZGrpPics.h"

#include "CKZHanvoLogicDef.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZUserGroup.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"
#include "IKZGrpCntHost.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace grpjncnt_detail {

QString cntTxt(const char *key)
{
    return tenroText(key);
}

// Builds a flat list whose columns are given by cols. A single empty caption, as mkTransfer
// passes, hides the header altogether; several captions with an empty first one keep it, and that
// first column is then free for the current-row mark. The list belongs to parent.
QTreeWidget *mkList(QWidget *parent, const QStringList &cols)
{
    auto *l = new QTreeWidget(parent);
    // The delegate is parented to the list, so it goes away together with it.
    l->setItemDelegate(new TCentredCells(l));
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    l->setRootIsDecorated(false);
    l->setColumnCount(int(cols.size()));
    l->setHeaderLabels(cols);
    l->setHeaderHidden(cols.size() == 1 && cols.front().isEmpty());
    // Every caption and cell is read whole: each column is as wide as its longest text.
    l->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setIconSize(QSize(20, 20));
    return l;
}

// The note is returned hidden, so a page that wants it visible from the start has to show it
// itself. Plain text matters because member names are put into some notes: a name with angle
// brackets is then shown as typed and not read as markup.
QLabel *mkNote(QWidget *parent, const QColor &c, bool bold)
{
    auto *lb = new QLabel(parent);
    lb->setTextFormat(Qt::PlainText);
    lb->setWordWrap(true);
    QPalette p = lb->palette();
    p.setColor(QPalette::WindowText, c);
    lb->setPalette(p);
    if (bold) {
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
    }
    lb->hide();
    return lb;
}

QString listCap(int n)
{
    return cntTxt("USGP_CNT_USLST") + QStringLiteral("( ")
           + TTenroUtils::fill_Pmt(cntTxt("USGP_CNT_USREGLMT"), 1, QString::number(n)) + QStringLiteral(" )");
}

// Both null states count as not registered. In any other state, GRPCTST_WAIT included, the unit's
// picks are read-only and a new registration is refused.
bool mayRegister(int32_t st)
{
    return st == GRPCTST_NULL || st == GRPCTST_NULL2;
}

// Reads u without a test, so callers check the record first.
QString ntgpaNote(const KZUsGrp_GUser *u)
{
    return TTenroUtils::fill_Pmt(cntTxt("USGP_CNT_USNTGPA"), 1,
                                 QStringLiteral(" 『  ") + u->guser_name + QStringLiteral(" 』 "));
}

// Two member lists with arrows between them: the club's side and the picks.
struct TTransfer
{
    // These are addresses of the dialog's pointer members, because the widgets do not exist yet
    // when the struct is filled. mkTransfer creates the widgets and writes them through these
    // addresses; wireTransfer then reads them back, so it must run second.
    QTreeWidget **from;
    QTreeWidget **to;
    QPushButton **right;
    QPushButton **left;
};

// Both lists get stretch 1 and the arrow column none, so the lists share the width equally. The
// returned layout has no parent yet: the caller must add it to the page's layout, which then owns
// it.
QHBoxLayout *mkTransfer(QWidget *pg, const QString &fromCap, const QString &toCap, const TTransfer &t)
{
    auto *h = new QHBoxLayout;
    auto *lv = new QVBoxLayout;
    lv->addWidget(new QLabel(fromCap, pg));
    *t.from = mkList(pg, {QString()});
    lv->addWidget(*t.from);
    h->addLayout(lv, 1);
    auto *mv = new QVBoxLayout;
    *t.right = new QPushButton(QStringLiteral(">"), pg);
    *t.left = new QPushButton(QStringLiteral("<"), pg);
    mv->addStretch(1);
    mv->addWidget(*t.right);
    mv->addWidget(*t.left);
    mv->addStretch(1);
    h->addLayout(mv);
    auto *rv = new QVBoxLayout;
    rv->addWidget(new QLabel(toCap, pg));
    *t.to = mkList(pg, {QString()});
    rv->addWidget(*t.to);
    h->addLayout(rv, 1);
    return h;
}

// A double click moves a row as the arrow does.
template <class F, class G> void wireTransfer(QObject *ctx, const TTransfer &t, F toRight, G toLeft)
{
    // The handlers take no arguments, which Qt allows although the double click passes an item and
    // a column. They therefore work on the list's current row. With ctx as the context object the
    // connections end when the dialog is destroyed.
    QObject::connect(*t.from, &QTreeWidget::itemDoubleClicked, ctx, toRight);
    QObject::connect(*t.to, &QTreeWidget::itemDoubleClicked, ctx, toLeft);
    QObject::connect(*t.right, &QPushButton::clicked, ctx, toRight);
    QObject::connect(*t.left, &QPushButton::clicked, ctx, toLeft);
}

// One contest of the club as a row: chess, round, level, name; the id behind.
QTreeWidgetItem *addCntRow(QTreeWidget *l, const TKZQXContestInfo *c)
{
    auto *it = new QTreeWidgetItem(l);
    // Column 0 gets no text here: it is reserved for the ▶ mark, which the selection handlers set
    // and wipe.
    it->setIcon(1, TKZGrpPics::tree_Icon(get_ChessTypeIconIdx(c->qxcnt_chstype)));
    it->setToolTip(1, get_ChessTypeCaption(c->qxcnt_chstype, true));
    it->setText(2, QString::number(c->qxcnt_CtRound));
    it->setText(3, c->get_CntGmLevelShowString(c->qxcnt_level));
    it->setText(4, c->qxcnt_info);
    // The id sits in column 0, where cntOf and the selection handlers look for it. It is the only
    // link from the row back to the contest, so the row holds no pointer that could go stale.
    it->setData(0, TDlgQXGrpJnCnt::ROLE_ID, c->qxcnt_seqid);
    return it;
}

// A note under the text of a page, after an empty line.
void appendNote(QTextEdit *memo, const char *key)
{
    memo->append(QString());
    memo->append(QStringLiteral("    ") + cntTxt(key));
}

// Makes the row of id current (or clears the current row) without the list's signals.
void setCurrentQuietly(QTreeWidget *l, const QString &id)
{
    // When no row carries the id, the list keeps the current row it had; emptying it is the work
    // of clearCurrentQuietly.
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = l->topLevelItem(i);
        if (it->data(0, TDlgQXGrpJnCnt::ROLE_ID).toString() == id && l->currentItem() != it) {
            // Without the blocker the change would fire currentItemChanged and run the very
            // handler that is calling here a second time.
            const QSignalBlocker b(l);
            l->setCurrentItem(it);
        }
    }
}

// Lets only one side of a transfer have a current row: choosing on one side clears the other. If
// the signal got through, the other side's handler would run with no row and in turn clear the
// side just chosen.
void clearCurrentQuietly(QTreeWidget *l)
{
    const QSignalBlocker b(l);
    l->setCurrentItem(nullptr);
}

// Column 0 stays empty, the caption goes to column 1 and the counts follow from column 2. With {5,
// 2, 1} the columns 2, 3 and 4 read 5, 2 and 1, so the list must have been made with at least two
// columns more than there are counts.
void addCount(QTreeWidget *l, const QString &cap, const QList<int32_t> &counts)
{
    auto *it = new QTreeWidgetItem(l);
    it->setText(1, cap);
    for (int i = 0; i < counts.size(); ++i)
        it->setText(2 + i, QString::number(counts.at(i)));
}

} // namespace grpjncnt_detail

using namespace grpjncnt_detail;

// Builds the widgets and their connections only; the data comes with showEvent, which calls
// ini_DlgData. host may be null: the pages then stay without contests, and nothing is sent.
TDlgQXGrpJnCnt::TDlgQXGrpJnCnt(std::function<TKZUserGroup *()> model, IKZGrpCntHost *host)
    : m_Model(std::move(model)), m_Host(host)
{
    setObjectName(QStringLiteral("DlgQXGrpJnCnt"));
    resize(680, 554);
    apply_MainSkin();
    veil_Content(); // its captions are dark
    // The skinned base leaves its small caption font: the dialog takes the large one, its buttons
    // and pages the normal one.
    setFont(tenroUi().SFT_BIG);
    Panel_SPF_ContBase->setFont(tenroUi().SFT_NORM);
    set_S_Title(cntTxt("CAP_PTQXCNT"));
    auto *root = new QHBoxLayout(Panel_SPF_ContBase);
    auto *left = new QVBoxLayout;
    // Indexed by the same i as the page constants, so the captions must keep the order of those
    // constants and there must be one for each page up to PG_COUNT. Otherwise a button would name
    // the wrong page, or the loop would read past the table.
    const char *caps[] = {"USGP_CNT_APSCOR", "USGP_CNT_APJUNT", "USGP_CNT_APUSLST",
                          "USGP_CNT_APOTHE", "USGP_CNT_INFNOW", "USGP_CNT_INFHIS"};
    PgCtrl = new QStackedWidget(this);
    for (int i = 0; i < PG_COUNT; ++i) {
        SBtn_Lft[size_t(i)] = new QPushButton(cntTxt(caps[i]), this);
        SBtn_Lft[size_t(i)]->setCheckable(true);
        left->addWidget(SBtn_Lft[size_t(i)]);
        // i is captured by value, so each button keeps its own page number after the loop has
        // moved on.
        connect(SBtn_Lft[size_t(i)], &QPushButton::clicked, this, [this, i] { sel_Page(i); });
        QWidget *pg = nullptr;
        if (i == PG_SCR)
            pg = buildScrPage();
        else if (i == PG_HIS)
            pg = buildHisPage();
        else if (i == PG_NOW)
            pg = buildNowPage();
        else if (i == PG_JS)
            pg = buildJSPage();
        else if (i == PG_VTB)
            pg = buildVtbPage();
        else
            pg = new QWidget(this);
        // Pages are added in loop order, which makes the stack's index equal to the page constant.
        // sel_Page and cur_Page pass the index through unconverted and depend on this.
        PgCtrl->addWidget(pg);
    }
    // This page is an empty widget. Hiding its button also closes the page, since sel_Page refuses
    // a page whose button is hidden.
    SBtn_Lft[PG_OTH]->hide();
    left->addStretch(1);
    root->addLayout(left);
    root->addWidget(PgCtrl, 1);
    sel_Page(PG_SCR);
}

TDlgQXGrpJnCnt::~TDlgQXGrpJnCnt() = default;

// Lays out page 1 and wires it. A new unit row leads to showUnit, which refills both member lists;
// a chosen member goes through sel_Member, which decides about the right arrow; the arrows move
// rows and update the register button; the two buttons at the bottom send the requests.
QWidget *TDlgQXGrpJnCnt::buildScrPage()
{
    auto *pg = new QWidget(this);
    auto *v = new QVBoxLayout(pg);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_BCHSEL"), pg));
    LstVw_BchLst = mkList(pg, {QString(), cntTxt("USGP_ST_BHCPNAME"), cntTxt("USGP_ST_BHCPCHSTYPE"),
                               cntTxt("USGP_ST_BHCPLEVEL"), cntTxt("QXCNT_LVCLM_STATS")});
    v->addWidget(LstVw_BchLst, 1);
    Lbl_BchScrRnge = mkNote(pg, QColor(0, 0, 255), false);
    v->addWidget(Lbl_BchScrRnge);
    v->addLayout(mkTransfer(pg, cntTxt("USGP_CNT_BCHUSLST"), listCap(SCR_MEMBERS),
                            {&LstVw_BhScrCtUsLst, &LstVw_BhScrCtUsApp, &SBtn_ScrCt_TsRgt, &SBtn_ScrCt_TsLft}),
                 2);
    Lbl_ScrApp_UsScr = mkNote(pg, QColor(0, 0, 255), true);
    Lbl_ScrApp_UsNote = mkNote(pg, QColor(128, 0, 0), true);
    Lbl_SctStNote = mkNote(pg, QColor(128, 0, 0), true);
    Lbl_SctStNote->setText(cntTxt("QXCNT_MSG_SCRNTSTART"));
    v->addWidget(Lbl_ScrApp_UsScr);
    v->addWidget(Lbl_ScrApp_UsNote);
    v->addWidget(Lbl_SctStNote);
    auto *bh = new QHBoxLayout;
    SBtn_JnUtScr = new QPushButton(cntTxt("USGP_CNT_JNSCRCT"), pg);
    SBtn_CancelScrCnt = new QPushButton(cntTxt("USGP_CNT_SCRCTCANCEL"), pg);
    bh->addStretch(1);
    bh->addWidget(SBtn_JnUtScr);
    bh->addWidget(SBtn_CancelScrCnt);
    v->addLayout(bh);

    // Without a current row this gives an invalid QVariant, whose string is empty. sel_Member and
    // pick_Entry take an empty id to mean that nobody is chosen.
    const auto idOf = [](QTreeWidgetItem *it) { return it ? it->data(0, ROLE_ID) : QVariant(); };
    connect(LstVw_BchLst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
        // The mark is wiped from every row before the new one gets it, so two rows can't be marked
        // at once. The item is null when the list loses its current row; then no row is marked and
        // showUnit leaves the page blank.
        for (int i = 0; i < LstVw_BchLst->topLevelItemCount(); ++i)
            LstVw_BchLst->topLevelItem(i)->setText(0, QString());
        if (it)
            it->setText(0, QStringLiteral("▶"));
        showUnit();
    });
    connect(LstVw_BhScrCtUsLst, &QTreeWidget::currentItemChanged, this,
            [this, idOf](QTreeWidgetItem *it) { sel_Member(idOf(it).toString()); });
    connect(LstVw_BhScrCtUsApp, &QTreeWidget::currentItemChanged, this,
            [this, idOf](QTreeWidgetItem *it) { sel_Entry(idOf(it).toString()); });
    // The struct must name the same four members, in the same order, as the one given to
    // mkTransfer above, or an arrow would move rows the wrong way.
    wireTransfer(
        this, {&LstVw_BhScrCtUsLst, &LstVw_BhScrCtUsApp, &SBtn_ScrCt_TsRgt, &SBtn_ScrCt_TsLft},
        [this] { doMvUs_ScrGp_ToCt(); }, [this] { doMvUs_ScrGp_ToOri(); });
    connect(SBtn_JnUtScr, &QPushButton::clicked, this, [this] { doBtn_AppScrPtp(); });
    connect(SBtn_CancelScrCnt, &QPushButton::clicked, this, [this] { doBtn_CancelScrPtp(); });
    return pg;
}

QWidget *TDlgQXGrpJnCnt::buildHisPage()
{
    auto *pg = new QWidget(this);
    auto *v = new QVBoxLayout(pg);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_GRPSCRSTSCAP"), pg));
    LstVw_HisScr_GrpSts = mkList(pg, {QString(), cntTxt("USGP_CNT_CTTYPE"), cntTxt("USGP_CNT_CHMPCOUNT")});
    v->addWidget(LstVw_HisScr_GrpSts, 2);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_BCHGRPLSTCAP"), pg));
    LstVw_HisScr_BhLst =
        mkList(pg, {QString(), cntTxt("USGP_ST_BHCPNAME"), cntTxt("USGP_ST_BHCPCHSTYPE"), cntTxt("USGP_ST_BHCPLEVEL")});
    v->addWidget(LstVw_HisScr_BhLst, 1);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_BCHSCRSTSCAP"), pg));
    LstVw_HisScr_BhStitcs = mkList(pg, {QString(), cntTxt("USGP_CNT_CTTYPE"), cntTxt("USGP_CNT_CHMPCOUNT")});
    v->addWidget(LstVw_HisScr_BhStitcs, 1);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_BCHCLRSCRCAP"), pg));
    LstVw_HisScr_BhClrScr = mkList(
        pg, {QString(), cntTxt("USGP_CNT_CTTYPE"), cntTxt("USER_WINCT"), cntTxt("USER_FAILCT"), cntTxt("USER_STDOFF")});
    v->addWidget(LstVw_HisScr_BhClrScr, 1);
    Lbl_HisScr_Note = mkNote(pg, QColor(0, 0, 128), false);
    // mkNote returns hidden labels, but this note is always in use: it says that data is awaited
    // or that a unit is to be chosen.
    Lbl_HisScr_Note->show();
    v->addWidget(Lbl_HisScr_Note);
    // A missing row is passed as -1, which showHisUnit answers by emptying the unit's two lists.
    connect(LstVw_HisScr_BhLst, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { showHisUnit(it ? it->data(0, ROLE_ID).toInt() : -1); });
    return pg;
}

// Lays out page 5 as a chain of three lists: a contest row fills the rounds through sel_NowCnt,
// and a round row fills the single games through sel_NowRnd. The memo beside them takes the notes
// and the unit's totals.
QWidget *TDlgQXGrpJnCnt::buildNowPage()
{
    auto *pg = new QWidget(this);
    auto *v = new QVBoxLayout(pg);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_CNTSEL"), pg));
    LstVw_CntLst_NwScr = mkList(pg, {QString(), cntTxt("QXCNT_LVCLM_CHSTP"), cntTxt("QXCNT_LVCLM_RNDCAP"),
                                     cntTxt("USGP_ST_BHCPLEVEL"), cntTxt("QXCNT_LVCLM_CNTCAP")});
    v->addWidget(LstVw_CntLst_NwScr, 1);
    auto *h = new QHBoxLayout;
    auto *l = new QVBoxLayout;
    l->addWidget(new QLabel(cntTxt("USGP_CNT_BHCTNOWSCORE"), pg));
    LstVw_BhScr_Now = mkList(pg, {QString(), cntTxt("QXCNT_LVCLM_RNDCAP"), cntTxt("USGP_CNT_CHGBHNAME"),
                                  cntTxt("USGP_CNT_CHGGPNAME"), cntTxt("CAP_SGFRESULT")});
    l->addWidget(LstVw_BhScr_Now);
    l->addWidget(new QLabel(cntTxt("USGP_CNT_BHUSCTSCORE"), pg));
    LstVw_BhUsrScr_Now =
        mkList(pg, {QString(), cntTxt("USGP_CNT_BHUSNICK"), cntTxt("USGP_CNT_CHGUSNAME"), cntTxt("CAP_SGFRESULT")});
    l->addWidget(LstVw_BhUsrScr_Now);
    h->addLayout(l, 2);
    Memo_NowScrNote = new QTextEdit(pg);
    Memo_NowScrNote->setReadOnly(true);
    Memo_NowScrNote->setAcceptRichText(false);
    h->addWidget(Memo_NowScrNote, 1);
    v->addLayout(h, 2);
    connect(LstVw_CntLst_NwScr, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_NowCnt(it ? it->data(0, ROLE_ID).toString() : QString()); });
    connect(LstVw_BhScr_Now, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_NowRnd(it ? it->data(0, ROLE_ID).toInt() : -1); });
    return pg;
}

QWidget *TDlgQXGrpJnCnt::buildJSPage()
{
    auto *pg = new QWidget(this);
    auto *v = new QVBoxLayout(pg);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_CNTSEL"), pg));
    LstVw_CntLst =
        mkList(pg, {QString(), cntTxt("QXCNT_LVCLM_CHSTP"), cntTxt("QXCNT_LVCLM_RNDCAP"), cntTxt("USGP_ST_BHCPLEVEL"),
                    cntTxt("QXCNT_LVCLM_CNTCAP"), cntTxt("QXCNT_LVCLM_APPCAN")});
    v->addWidget(LstVw_CntLst, 1);
    Lbl_JSApp_Note = mkNote(pg, QColor(128, 0, 0), true);
    // The text is set once here; ini_DlgData_JSApp only shows or hides the label.
    Lbl_JSApp_Note->setText(cntTxt("QXCNT_EMPTY_JSGRP"));
    v->addWidget(Lbl_JSApp_Note);
    v->addWidget(new QLabel(cntTxt("USGP_CNT_BCHSEL"), pg));
    LstVw_BchLst_JSAP = mkList(pg, {QString(), cntTxt("USGP_ST_BHCPNAME"), cntTxt("USGP_ST_BHCPCHSTYPE"),
                                    cntTxt("USGP_ST_BHCPLEVEL"), cntTxt("QXCNT_LVCLM_STATS")});
    v->addWidget(LstVw_BchLst_JSAP, 1);
    SBtn_JnCntSel = new QPushButton(cntTxt("USGP_CNT_JNCNTSEL"), pg);
    auto *bh = new QHBoxLayout;
    bh->addStretch(1);
    bh->addWidget(SBtn_JnCntSel);
    v->addLayout(bh);
    connect(LstVw_CntLst, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_JSCnt(it ? it->data(0, ROLE_ID).toString() : QString()); });
    connect(LstVw_BchLst_JSAP, &QTreeWidget::currentItemChanged, this, [this] { updJSBtn(); });
    connect(SBtn_JnCntSel, &QPushButton::clicked, this, [this] { doBtn_AppJSPtp(); });
    return pg;
}

QWidget *TDlgQXGrpJnCnt::buildVtbPage()
{
    // Kept in a member because this text is the page's resting note. The selection handlers
    // overwrite the label with a reason for a refusal and put this text back at the next choice.
    jsvtprgsus_note = listCap(VTB_PLAYERS);
    auto *pg = new QWidget(this);
    auto *v = new QVBoxLayout(pg);
    auto *top = new QHBoxLayout;
    auto *tl = new QVBoxLayout;
    tl->addWidget(new QLabel(cntTxt("USGP_CNT_CNTSEL"), pg));
    LstVw_CntLst_Vtb = mkList(pg, {QString(), cntTxt("QXCNT_LVCLM_CHSTP"), cntTxt("QXCNT_LVCLM_RNDCAP"),
                                   cntTxt("USGP_ST_BHCPLEVEL"), cntTxt("QXCNT_LVCLM_CNTCAP")});
    tl->addWidget(LstVw_CntLst_Vtb);
    top->addLayout(tl, 2);
    Memo_VtbInfo = new QTextEdit(pg);
    Memo_VtbInfo->setReadOnly(true);
    Memo_VtbInfo->setAcceptRichText(false);
    top->addWidget(Memo_VtbInfo, 1);
    v->addLayout(top, 1);
    v->addLayout(mkTransfer(pg, cntTxt("USGP_CNT_BHUSLST"), cntTxt("USGP_CNT_BHUSCTLST"),
                            {&LstVw_BhUsApp_UsLst, &LstVw_BhUsApp_UsCnt, &SBtn_BHUst_TsRgt, &SBtn_BHUst_TsLft}),
                 1);
    Lbl_JSVtbApp_UsNote = mkNote(pg, QColor(128, 0, 0), true);
    Lbl_JSVtbApp_UsNote->setText(jsvtprgsus_note);
    Lbl_JSVtbApp_UsNote->show();
    v->addWidget(Lbl_JSVtbApp_UsNote);
    SBtn_BhUstApp = new QPushButton(cntTxt("USGP_CNT_BHUSCTLSTBT"), pg);
    auto *bh = new QHBoxLayout;
    bh->addStretch(1);
    bh->addWidget(SBtn_BhUstApp);
    v->addLayout(bh);
    connect(LstVw_CntLst_Vtb, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_VtbCnt(it ? it->data(0, ROLE_ID).toString() : QString()); });
    connect(LstVw_BhUsApp_UsLst, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_VtbMember(it ? it->data(0, ROLE_ID).toString() : QString()); });
    connect(LstVw_BhUsApp_UsCnt, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { sel_VtbPlayer(it ? it->data(0, ROLE_ID).toString() : QString()); });
    wireTransfer(
        this, {&LstVw_BhUsApp_UsLst, &LstVw_BhUsApp_UsCnt, &SBtn_BHUst_TsRgt, &SBtn_BHUst_TsLft},
        [this] { doMvUs_UtCtGp_ToCt(); }, [this] { doMvUs_UtCtGp_ToOri(); });
    connect(SBtn_BhUstApp, &QPushButton::clicked, this, [this] { doBtn_AppUsVtp(); });
    return pg;
}

// ---- pages and roles ----------------------------------------------------------------------------------------------

void TDlgQXGrpJnCnt::Show_KZFMsgDlg(const QString &text)
{
    // An empty text opens no box, so an error code for which the host gives an empty text passes
    // silently.
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    tenro_AskBox(a);
}

// Every show event reloads the data, and Qt also sends one when a minimised window is restored.
// The loading must therefore bear being repeated; the reqmark fields keep it from sending the same
// request again.
void TDlgQXGrpJnCnt::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    ini_DlgData();
}

// Every opening after a close builds the dialog anew and asks the server again.
void TDlgQXGrpJnCnt::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND)
        mw->post_DelQXMDlg(DLGTP_GRPCNT);
}

// Missing user data counts as a plain member, so the registration pages stay closed until a role
// is known. Creator, deputy and unit leader are the roles that are not plain.
bool TDlgQXGrpJnCnt::isPlainMember() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return !me || !(me->ustype_IsQXGroupCrt() || me->ustype_IsQXGroupMng() || me->ustype_IsQXGroupBrchMng());
}

// An index out of range or a hidden page is ignored and the current page stays.
void TDlgQXGrpJnCnt::sel_Page(int idx)
{
    if (idx < 0 || idx >= PG_COUNT || !page_Visible(idx))
        return;
    PgCtrl->setCurrentIndex(idx);
    // The buttons are checkable, so a click on the current page's button has just unchecked it.
    // Setting all of them here restores exactly one checked button.
    for (int i = 0; i < PG_COUNT; ++i)
        SBtn_Lft[size_t(i)]->setChecked(i == idx);
}

int TDlgQXGrpJnCnt::cur_Page() const
{
    return PgCtrl->currentIndex();
}

// Checks the button's own hidden flag and not isVisible, which would be false for every button
// until the dialog itself is on screen; the constructor's sel_Page call would then do nothing.
bool TDlgQXGrpJnCnt::page_Visible(int idx) const
{
    return idx >= 0 && idx < PG_COUNT && !SBtn_Lft[size_t(idx)]->isHidden();
}

void TDlgQXGrpJnCnt::ini_DlgData()
{
    TKZUserGroup *g = model();
    // reqmark_hisif is 0 before the request, 1 while the reply is awaited and 2 once
    // ntRec_GrpHisInfo has run. If the group or the host is missing it stays 0, and the next show
    // tries again.
    if (reqmark_hisif == 0 && g && m_Host) {
        m_Host->dSnd_GrpCnt_HisInfo(g->group_id);
        reqmark_hisif = 1;
    }
    Lbl_HisScr_Note->setText(cntTxt(reqmark_hisif == 2 ? "USGP_CNT_HSBCHSELNOTE" : "CAP_WAITMSG_DATAREQ"));
    // Loaded before the roles part, because this page is open to plain members too and is the one
    // they land on.
    ini_DlgData_NowScr();
    if (isPlainMember()) {
        SBtn_Lft[PG_SCR]->hide();
        SBtn_Lft[PG_JS]->hide();
        SBtn_Lft[PG_VTB]->hide();
        // The constructor left the stack on PG_SCR. Hiding the button does not change the page
        // shown, so the plain member has to be moved away from it.
        sel_Page(PG_NOW);
        return;
    }
    SBtn_Lft[PG_SCR]->show();
    ini_DlgData_ScrApp();
    ini_DlgData_JSApp();
    ini_DlgData_JSVtb();
    sel_Page(PG_SCR);
}

// ---- page 1: units and their members -------------------------------------------------------------------------------

void TDlgQXGrpJnCnt::setScrLists(bool on)
{
    // The enabled state of the unit list is more than a look: showUnit reads it to decide whether
    // the member lists may be used. Switching all three off locks the page while a request is
    // under way.
    LstVw_BchLst->setEnabled(on);
    LstVw_BhScrCtUsLst->setEnabled(on);
    LstVw_BhScrCtUsApp->setEnabled(on);
}

// Reloads page 1 from the group: all buttons off, the units refilled by role, the first one chosen
// and its members listed through showUnit. The replies call it too, which is how the lists locked
// by a request come back to life.
void TDlgQXGrpJnCnt::ini_DlgData_ScrApp()
{
    SBtn_ScrCt_TsRgt->setEnabled(false);
    SBtn_ScrCt_TsLft->setEnabled(false);
    SBtn_CancelScrCnt->setEnabled(false);
    SBtn_JnUtScr->setEnabled(false);
    const bool open = m_Host && m_Host->can_RgsScrCnt();
    Lbl_SctStNote->setVisible(!open);
    // Filling the list and choosing its first row would otherwise fire the row handler in the
    // middle of the reload. What that handler does, the mark and showUnit, is done by hand below.
    const QSignalBlocker block(LstVw_BchLst);
    LstVw_BchLst->clear();
    TKZUserGroup *g = model();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    QList<KZUsGrp_GUnit *> units;
    if (g && me) {
        if (me->ustype_IsQXGroupBrchMng()) {
            // A unit leader gets his own unit only, and only if it is not the default unit and
            // plays the game of PT_GM_TYPE. In any other case his list stays empty. The creator
            // and deputies get every unit that get_GroupAllBranch returns.
            const KZUsGrp_GUser *self = g->getUserRcd(me->user_id);
            KZUsGrp_GUnit *u = self ? g->getUnitRcd(self->guser_gunit) : nullptr;
            if (u && u->gunit_id != GUNIT_DEFAULT && u->gunit_chstype == tenroCtx().PT_GM_TYPE)
                units << u;
        } else if (me->ustype_IsQXGroupCrt() || me->ustype_IsQXGroupMng())
            units = g->get_GroupAllBranch();
    }
    for (const KZUsGrp_GUnit *u : units) {
        auto *it = new QTreeWidgetItem(LstVw_BchLst);
        it->setText(1, u->gunit_name);
        it->setIcon(2, TKZGrpPics::tree_Icon(u->get_BchCheImgIdx()));
        it->setToolTip(2, u->get_ChsTypeString());
        it->setText(3, u->get_BchLevelString());
        it->setText(4, u->get_ScrCntStsShowStr());
        it->setData(0, ROLE_ID, u->gunit_id);
    }
    // Must come before showUnit, which copies the enabled state of the unit list to the member
    // lists.
    setScrLists(open);
    if (LstVw_BchLst->topLevelItemCount() > 0) {
        LstVw_BchLst->setCurrentItem(LstVw_BchLst->topLevelItem(0));
        LstVw_BchLst->topLevelItem(0)->setText(0, QStringLiteral("▶"));
    }
    showUnit();
    if (!open) {
        SBtn_JnUtScr->setEnabled(false);
        // A unit leader has nothing to press; the creator and deputies see a waiting
        // registration's cancel, and the press says why it cannot be.
        const bool leader = me && me->ustype_IsQXGroupBrchMng();
        const KZUsGrp_GUnit *u = selUnit();
        // showUnit has already set this button from the waiting state alone. While registration is
        // closed the role counts as well, so a leader loses the button here.
        SBtn_CancelScrCnt->setEnabled(!leader && u && u->gunit_cnt_scr.ctgrp_cntstus == GRPCTST_WAIT);
    }
}

// Looks the unit up by id at each call instead of keeping a pointer. The result is null when no
// row is chosen, the group is gone or the group no longer has the unit, so callers have to test
// it.
KZUsGrp_GUnit *TDlgQXGrpJnCnt::selUnit() const
{
    const QTreeWidgetItem *it = LstVw_BchLst->currentItem();
    TKZUserGroup *g = model();
    return it && g ? g->getUnitRcd(it->data(0, ROLE_ID).toInt()) : nullptr;
}

KZUsGrp_GUser *TDlgQXGrpJnCnt::selUser(QTreeWidget *l) const
{
    const QTreeWidgetItem *it = l->currentItem();
    TKZUserGroup *g = model();
    return it && g ? g->getUserRcd(it->data(0, ROLE_ID).toString()) : nullptr;
}

// The row keeps only the user's id, which selUser turns back into a record when it is needed. u is
// read without a test.
void TDlgQXGrpJnCnt::addUser(QTreeWidget *l, const KZUsGrp_GUser *u)
{
    auto *it = new QTreeWidgetItem(l);
    it->setText(0, QStringLiteral(" ") + u->guser_name);
    it->setData(0, ROLE_ID, u->guser_id);
    TKZGrpPics::dress_UserRow(it, 0, *u);
}

// Moves one member by deleting his row and appending a new one on the other side. With a null m, a
// member the group no longer knows, the row simply disappears. it is gone afterwards and must not
// be used by the caller.
void TDlgQXGrpJnCnt::moveRow(QTreeWidget *from, QTreeWidget *to, QTreeWidgetItem *it, const KZUsGrp_GUser *m)
{
    // Deleting the current row makes the list pick a neighbour and report it, which would run the
    // selection handler for a member nobody chose.
    const QSignalBlocker b1(from), b2(to);
    delete it;
    if (m)
        addUser(to, m);
    // Leaves no row chosen, so the next move needs a new choice with its checks.
    from->setCurrentItem(nullptr);
}

// Fills the page for the chosen unit. Everything is first emptied, hidden or disabled, so the
// early return for a missing unit or group leaves a blank page with no button to press. The
// register button stays off here: pick_ApplyState turns it on once enough picks are made.
void TDlgQXGrpJnCnt::showUnit()
{
    const QSignalBlocker b1(LstVw_BhScrCtUsLst), b2(LstVw_BhScrCtUsApp);
    LstVw_BhScrCtUsLst->clear();
    LstVw_BhScrCtUsApp->clear();
    SBtn_CancelScrCnt->setEnabled(false);
    SBtn_ScrCt_TsRgt->setEnabled(false);
    SBtn_ScrCt_TsLft->setEnabled(false);
    SBtn_JnUtScr->setEnabled(false);
    Lbl_BchScrRnge->hide();
    Lbl_ScrApp_UsNote->hide();
    Lbl_ScrApp_UsScr->hide();
    const KZUsGrp_GUnit *u = selUnit();
    TKZUserGroup *g = model();
    if (!u || !g)
        return;
    Lbl_BchScrRnge->setText(u->get_GpLevScRngShowStr());
    Lbl_BchScrRnge->show();
    const TKZQXCntGroupPtPInfo &reg = u->gunit_cnt_scr;
    // False while registration is closed or a request is under way; the members are then shown but
    // can't be moved.
    const bool lists = LstVw_BchLst->isEnabled();
    if (mayRegister(reg.ctgrp_cntstus)) {
        // An unregistered unit starts with all its members on the left and no picks on the right.
        for (const KZUsGrp_GUser *m : g->get_AllBnchUser(u->gunit_id))
            addUser(LstVw_BhScrCtUsLst, m);
        LstVw_BhScrCtUsLst->setEnabled(lists);
        LstVw_BhScrCtUsApp->setEnabled(lists);
    } else {
        // A registered unit shows its registered members on the right, in the order of the
        // registration, and the rest on the left. An id the group no longer knows is left out.
        // Both lists are disabled, because the entry can't be edited here.
        for (const KZUsGrp_GUser *m : g->get_AllBnchUser(u->gunit_id))
            if (!reg.Is_UsInPtpList(m->guser_id))
                addUser(LstVw_BhScrCtUsLst, m);
        for (const QString &id : reg.ctgrp_uslst)
            if (const KZUsGrp_GUser *m = g->getUserRcd(id))
                addUser(LstVw_BhScrCtUsApp, m);
        LstVw_BhScrCtUsLst->setEnabled(false);
        LstVw_BhScrCtUsApp->setEnabled(false);
        Lbl_ScrApp_UsNote->setText(cntTxt("USGP_CNT_GRPBECNT"));
        Lbl_ScrApp_UsNote->show();
    }
    // Only a waiting registration can be cancelled. ini_DlgData_ScrApp narrows this further while
    // registration is closed.
    SBtn_CancelScrCnt->setEnabled(reg.ctgrp_cntstus == GRPCTST_WAIT);
}

// Chooses a unit after a reload, which has put the choice on the first row. Signals are left on,
// so the row handler sets the mark and refills the members. If the unit is not listed, the first
// row stays chosen.
void TDlgQXGrpJnCnt::sel_Unit(int32_t bchid)
{
    for (int i = 0; i < LstVw_BchLst->topLevelItemCount(); ++i)
        if (LstVw_BchLst->topLevelItem(i)->data(0, ROLE_ID).toInt() == bchid)
            LstVw_BchLst->setCurrentItem(LstVw_BchLst->topLevelItem(i));
}

// Decides whether the chosen member may be picked. Both arrows start disabled, and the right one
// is enabled only after the member has passed both the guser_acgrpct test and the test against the
// unit; a refusal shows its reason in the note.
void TDlgQXGrpJnCnt::sel_Member(const QString &usid)
{
    Lbl_ScrApp_UsNote->hide();
    Lbl_ScrApp_UsScr->hide();
    SBtn_ScrCt_TsLft->setEnabled(false);
    SBtn_ScrCt_TsRgt->setEnabled(false);
    clearCurrentQuietly(LstVw_BhScrCtUsApp);
    setCurrentQuietly(LstVw_BhScrCtUsLst, usid);
    TKZUserGroup *g = model();
    const KZUsGrp_GUser *m = g && !usid.isEmpty() ? g->getUserRcd(usid) : nullptr;
    const KZUsGrp_GUnit *u = selUnit();
    if (!m || !u)
        return;
    // Tested first, so for such a member neither the score nor the result of the unit test is
    // shown.
    if (!m->guser_acgrpct) {
        Lbl_ScrApp_UsNote->setText(ntgpaNote(m));
        Lbl_ScrApp_UsNote->show();
        return;
    }
    // Starts at 0, so the note reads 0 if get_ScoreByChess leaves the value alone; its result is
    // not checked. The score is taken for the unit's game.
    int32_t score = 0;
    m->get_ScoreByChess(u->gunit_chstype, score);
    Lbl_ScrApp_UsScr->setText(TTenroUtils::fill_Pmt(cntTxt("USGP_CNT_USSCRNOW"), 1, QString::number(score)));
    Lbl_ScrApp_UsScr->show();
    if (TKZQXUsGroupUtils::user_CanInBranchToCnt(m, u))
        SBtn_ScrCt_TsRgt->setEnabled(true);
    else {
        Lbl_ScrApp_UsNote->setText(cntTxt("USGP_CNT_USCFTBHLV"));
        Lbl_ScrApp_UsNote->show();
    }
}

void TDlgQXGrpJnCnt::sel_Entry(const QString &usid)
{
    pick_Entry(scrPicks(), usid);
}

void TDlgQXGrpJnCnt::doMvUs_ScrGp_ToCt()
{
    pick_ToRight(scrPicks(), selUnit());
}

void TDlgQXGrpJnCnt::doMvUs_ScrGp_ToOri()
{
    pick_ToLeft(scrPicks());
}

// Sends the registration after testing everything again, because the group, the unit or the
// registration period may have changed since the picks were made. The button goes off first: after
// a refusal it comes back when a further pick or return updates the count.
void TDlgQXGrpJnCnt::doBtn_AppScrPtp()
{
    SBtn_JnUtScr->setEnabled(false);
    TKZUserGroup *g = model();
    if (!LstVw_BchLst->currentItem())
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRNOBCH"));
    const KZUsGrp_GUnit *u = selUnit();
    if (!u || !g)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
    if (!mayRegister(u->gunit_cnt_scr.ctgrp_cntstus))
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRBHICT"));
    // The button also lights up with too many picks, so the exact number is enforced here.
    if (LstVw_BhScrCtUsApp->topLevelItemCount() != SCR_MEMBERS)
        return Show_KZFMsgDlg(TTenroUtils::fill_Pmt(cntTxt("USGP_CNT_SCRUSNCT"), 1, QString::number(SCR_MEMBERS)));
    if (!m_Host || !m_Host->can_RgsScrCnt())
        return Show_KZFMsgDlg(cntTxt("QXCNT_MSG_SCRNTSTART"));
    QStringList ids;
    for (int i = 0; i < SCR_MEMBERS; ++i) {
        const QString id = LstVw_BhScrCtUsApp->topLevelItem(i)->data(0, ROLE_ID).toString();
        // A picked member may have left the group in the meantime. One unknown id stops the whole
        // registration, so no partial list is sent.
        if (!g->getUserRcd(id))
            return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
        ids << id;
    }
    int32_t kind = 0;
    // Gives the fee and, through kind, the sort of money it is counted in; kind is needed for the
    // refusal text.
    const int64_t fee = CKZQXContestOBJ::get_CntFeeMny(u->gunit_level, u->gunit_chstype, kind);
    int64_t fund = 0;
    // A fund that can't be read counts as 0, so any positive fee is refused. The test below is
    // strict: for a fee of 500 a fund of 500 is enough and 499 is not.
    if (!g->get_GrpMnyCountVal(fund))
        fund = 0;
    if (fund < fee) {
        const QString t = TTenroUtils::fill_Pmt(cntTxt("QXCNT_GRPCNTMNY_NOTEGHMSG"), 1, QString::number(fee));
        return Show_KZFMsgDlg(TTenroUtils::fill_Pmt(t, 2, get_MnyKindCaption(kind)));
    }
    m_Host->dSnd_GrpCnt_AppScrCt(g->group_id, u->gunit_id, ids);
    // Locks the page until the reply, so the picks can't change while the request is under way.
    // The reply handlers unlock it by reloading.
    setScrLists(false);
    SBtn_CancelScrCnt->setEnabled(false);
}

// Tests the state again, since the registration may have left the waiting state after the button
// was enabled. The button can also be on while registration is closed; in that case the press ends
// in the message below and nothing is sent.
void TDlgQXGrpJnCnt::doBtn_CancelScrPtp()
{
    SBtn_CancelScrCnt->setEnabled(false);
    TKZUserGroup *g = model();
    if (!LstVw_BchLst->currentItem())
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRCNCELERR"));
    const KZUsGrp_GUnit *u = selUnit();
    if (!u || !g)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
    if (u->gunit_cnt_scr.ctgrp_cntstus != GRPCTST_WAIT)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRBHICT"));
    if (!m_Host || !m_Host->can_RgsScrCnt())
        return Show_KZFMsgDlg(cntTxt("QXCNT_MSG_SCRNTSTART"));
    m_Host->dSnd_GrpCnt_CnlScrCt(g->group_id, u->gunit_id);
    // As with registering, the lists stay locked until a reply reloads the page.
    setScrLists(false);
    SBtn_JnUtScr->setEnabled(false);
}

// ---- the two pick pages: members to the picks and back ----------------------------------------------------------

// The club's knockout contest of the list's current row, or null.
const TKZQXContestInfo *TDlgQXGrpJnCnt::cntOf(const QTreeWidget *l) const
{
    // Finds the contest in the host's present list by the row's id, so a contest that has vanished
    // gives null. A result other than null also proves that the host exists, and doBtn_AppJSPtp
    // and doBtn_AppUsVtp rely on that when they send without testing m_Host.
    const QTreeWidgetItem *it = l->currentItem();
    if (!it || !m_Host)
        return nullptr;
    const QString id = it->data(0, ROLE_ID).toString();
    for (const TKZQXContestInfo *c : m_Host->grp_JSContests())
        if (c && c->qxcnt_seqid == id)
            return c;
    return nullptr;
}

// Bundles page 1's widgets for the shared pick methods. The last value makes the count a lower
// limit for the button, and doBtn_AppScrPtp checks the exact number. The values are matched by
// position, so their order must follow the struct.
TDlgQXGrpJnCnt::TPicks TDlgQXGrpJnCnt::scrPicks() const
{
    return {LstVw_BhScrCtUsLst, LstVw_BhScrCtUsApp, SBtn_ScrCt_TsRgt, SBtn_ScrCt_TsLft,
            SBtn_JnUtScr,       Lbl_ScrApp_UsNote,  SCR_MEMBERS,      false};
}

// The same bundle for page 3, but here the button needs exactly VTB_PLAYERS picks.
TDlgQXGrpJnCnt::TPicks TDlgQXGrpJnCnt::vtbPicks() const
{
    return {LstVw_BhUsApp_UsLst, LstVw_BhUsApp_UsCnt, SBtn_BHUst_TsRgt, SBtn_BHUst_TsLft,
            SBtn_BhUstApp,       Lbl_JSVtbApp_UsNote, VTB_PLAYERS,      true};
}

// Handles a choice among the picks: the other list loses its current row and the right arrow goes
// off, so only one direction is open at a time. The left arrow needs a member the group still
// knows.
void TDlgQXGrpJnCnt::pick_Entry(const TPicks &p, const QString &usid)
{
    p.right->setEnabled(false);
    clearCurrentQuietly(p.from);
    setCurrentQuietly(p.to, usid);
    TKZUserGroup *g = model();
    p.left->setEnabled(g && !usid.isEmpty() && g->getUserRcd(usid));
}

void TDlgQXGrpJnCnt::pick_Note(const TPicks &p, const QString &text)
{
    p.note->setText(text);
    p.note->show();
}

void TDlgQXGrpJnCnt::pick_ApplyState(const TPicks &p)
{
    const int n = p.to->topLevelItemCount();
    // With need at 3, for example, an exact page enables its button at 3 picks only, while the
    // other kind enables it at 3, 4 and more.
    p.apply->setEnabled(p.exact ? n == p.need : n >= p.need);
}

// Moves the chosen member to the picks if he passes the tests, or shows the reason if not. The
// arrow goes off first and moveRow clears the choice, so each move needs a new one. A null unit
// moves nobody.
void TDlgQXGrpJnCnt::pick_ToRight(const TPicks &p, const KZUsGrp_GUnit *u)
{
    p.right->setEnabled(false);
    QTreeWidgetItem *it = p.from->currentItem();
    const KZUsGrp_GUser *m = selUser(p.from);
    if (it && m && u && p.from->isEnabled()) {
        if (!m->guser_acgrpct)
            pick_Note(p, ntgpaNote(m));
        else if (!TKZQXUsGroupUtils::user_CanInBranchToCnt(m, u))
            // A double click comes here without the selection's check: the range is tested again.
            pick_Note(p, cntTxt("USGP_CNT_USCFTBHLV"));
        else
            moveRow(p.from, p.to, it, m);
    }
    // Runs even when nothing moved, so the button always follows the present number of picks.
    pick_ApplyState(p);
}

// Takes a pick back. No test of the member is needed in this direction, and m may be null: moveRow
// then only removes the row, so a pick who has left the group can still be cleared by a double
// click.
void TDlgQXGrpJnCnt::pick_ToLeft(const TPicks &p)
{
    p.left->setEnabled(false);
    QTreeWidgetItem *it = p.to->currentItem();
    const KZUsGrp_GUser *m = selUser(p.to);
    if (it && p.to->isEnabled())
        moveRow(p.to, p.from, it, m);
    pick_ApplyState(p);
}

// ---- replies ---------------------------------------------------------------------------------------------------------

void TDlgQXGrpJnCnt::ntRec_AppScrPtp(int32_t bchid, const QStringList &)
{
    if (isPlainMember())
        return;
    // The order matters. The reload unlocks the lists and chooses the first unit, sel_Unit moves
    // to the registered one, and only then is the note set, because showUnit hides it each time it
    // runs.
    ini_DlgData_ScrApp();
    sel_Unit(bchid);
    Lbl_ScrApp_UsNote->setText(cntTxt("USGP_CNT_RGSCCTOK"));
    Lbl_ScrApp_UsNote->show();
}

void TDlgQXGrpJnCnt::ntRec_CancelScrPtp(int32_t bchid)
{
    if (isPlainMember())
        return;
    ini_DlgData_ScrApp();
    sel_Unit(bchid);
}

void TDlgQXGrpJnCnt::ntRec_AppScrPtpError(int32_t errcode)
{
    if (isPlainMember())
        return;
    if (m_Host)
        Show_KZFMsgDlg(m_Host->err_Text(errcode));
    // The reload unlocks the page after a refusal. It also drops the picks made so far and goes
    // back to the first unit.
    ini_DlgData_ScrApp();
}

void TDlgQXGrpJnCnt::ntRec_CancelScrPtpError(int32_t errcode)
{
    // Both refusals need the same answer: the error text, then a fresh page.
    ntRec_AppScrPtpError(errcode);
}

// ---- page 2: knockout registration of a unit -----------------------------------------------------------------------

const TKZQXContestInfo *TDlgQXGrpJnCnt::jsCnt() const
{
    return cntOf(LstVw_CntLst);
}

// Reloads page 2: the contests first, then, through sel_JSCnt, the units that suit the first
// contest. With no contest to show, the note appears and the unit list stays empty.
void TDlgQXGrpJnCnt::ini_DlgData_JSApp()
{
    const QSignalBlocker b(LstVw_CntLst);
    LstVw_CntLst->clear();
    LstVw_BchLst_JSAP->clear();
    Lbl_JSApp_Note->hide();
    SBtn_JnCntSel->setEnabled(false);
    if (isPlainMember() || !m_Host)
        return;
    for (const TKZQXContestInfo *c : m_Host->grp_JSContests()) {
        if (!c)
            continue;
        QTreeWidgetItem *it = addCntRow(LstVw_CntLst, c);
        // Column 5 tells whether the contest takes registrations at present; updJSBtn asks the
        // same question for the button.
        it->setText(5, cntTxt(c->can_AppJSCntPtp() ? "CAP_STPUS_YES" : "CAP_STPUS_NO"));
    }
    if (LstVw_CntLst->topLevelItemCount() == 0) {
        Lbl_JSApp_Note->show();
        return;
    }
    LstVw_CntLst->setCurrentItem(LstVw_CntLst->topLevelItem(0));
    // The signals are blocked in this method, so the row handler does not run by itself and is
    // called by hand.
    sel_JSCnt(LstVw_CntLst->topLevelItem(0)->data(0, ROLE_ID).toString());
}

// Marks the contest's row and lists its units. It is reached both from the list's signal, with the
// row already current, and by direct call, where the row may still have to be made current.
void TDlgQXGrpJnCnt::sel_JSCnt(const QString &cntid)
{
    for (int i = 0; i < LstVw_CntLst->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = LstVw_CntLst->topLevelItem(i);
        const bool on = it->data(0, ROLE_ID).toString() == cntid;
        it->setText(0, on ? QStringLiteral("▶") : QString());
        if (on && LstVw_CntLst->currentItem() != it) {
            const QSignalBlocker b(LstVw_CntLst);
            LstVw_CntLst->setCurrentItem(it);
        }
    }
    listJSUnits();
}

// Lists the units that fit the chosen contest in game and level. The button is disabled first, so
// each early return leaves an empty list and nothing to press.
void TDlgQXGrpJnCnt::listJSUnits()
{
    const QSignalBlocker b(LstVw_BchLst_JSAP);
    LstVw_BchLst_JSAP->clear();
    SBtn_JnCntSel->setEnabled(false);
    const TKZQXContestInfo *c = jsCnt();
    TKZUserGroup *g = model();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!c || !g || !me)
        return;
    // A negative index means that the contest's level has no matching unit level, so no unit can
    // be offered.
    const int32_t lev = CKZQXContestOBJ::get_GrpJSLevelIdx(c->qxcnt_level);
    if (lev < 0)
        return;
    QList<KZUsGrp_GUnit *> units;
    if (me->ustype_IsQXGroupCrt() || me->ustype_IsQXGroupMng())
        units = g->get_GrpAllBch_ChsCt(c->qxcnt_chstype, lev);
    else if (me->ustype_IsQXGroupBrchMng()) {
        // A unit leader can offer only his own unit, and only when its game and level both match
        // the contest; otherwise the list is empty.
        const KZUsGrp_GUser *self = g->getUserRcd(me->user_id);
        KZUsGrp_GUnit *u = self ? g->getUnitRcd(self->guser_gunit) : nullptr;
        if (u && u->gunit_id != GUNIT_DEFAULT && u->gunit_chstype == c->qxcnt_chstype && u->gunit_level == lev)
            units << u;
    }
    for (const KZUsGrp_GUnit *u : units) {
        auto *it = new QTreeWidgetItem(LstVw_BchLst_JSAP);
        it->setText(1, u->gunit_name);
        it->setIcon(2, TKZGrpPics::tree_Icon(u->get_BchCheImgIdx()));
        it->setToolTip(2, u->get_ChsTypeString());
        it->setText(3, u->get_BchLevelString());
        it->setText(4, u->get_JSCntStsShowStr(c->qxcnt_seqid));
        it->setData(0, ROLE_ID, u->gunit_id);
    }
    if (LstVw_BchLst_JSAP->topLevelItemCount() > 0)
        LstVw_BchLst_JSAP->setCurrentItem(LstVw_BchLst_JSAP->topLevelItem(0));
    // The first row was chosen with signals blocked, so the button has to be updated by hand.
    updJSBtn();
}

// The button needs a contest that is open, a chosen unit and a group with no registration in this
// contest yet. That last test covers the whole group: once one of its units is entered, the button
// stays off for the others too. held only receives the unit found and is not used.
void TDlgQXGrpJnCnt::updJSBtn()
{
    const TKZQXContestInfo *c = jsCnt();
    TKZUserGroup *g = model();
    KZUsGrp_GUnit *held = nullptr;
    SBtn_JnCntSel->setEnabled(c && g && LstVw_BchLst_JSAP->currentItem() && c->can_AppJSCntPtp()
                              && !g->get_BchGrpJSPtpInfo(c->qxcnt_seqid, held));
}

// Repeats the tests on fresh data before sending, each with its own message: contest, unit, same
// game, matching level and no earlier entry of this unit.
void TDlgQXGrpJnCnt::doBtn_AppJSPtp()
{
    if (!LstVw_CntLst->currentItem())
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_JSMSTSEL"));
    const TKZQXContestInfo *c = jsCnt();
    TKZUserGroup *g = model();
    if (!c || !g)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
    // A single unit needs no choosing, so it is taken even if its row was not current.
    if (LstVw_BchLst_JSAP->topLevelItemCount() == 1)
        LstVw_BchLst_JSAP->setCurrentItem(LstVw_BchLst_JSAP->topLevelItem(0));
    const QTreeWidgetItem *row = LstVw_BchLst_JSAP->currentItem();
    if (!row)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRNOBCH"));
    const KZUsGrp_GUnit *u = g->getUnitRcd(row->data(0, ROLE_ID).toInt());
    if (!u)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
    if (u->gunit_chstype != c->qxcnt_chstype)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_JSCHSNEQ"));
    if (!CKZQXContestOBJ::is_GrpLevelTpOk(c->qxcnt_level, u->gunit_level))
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_JSLEVNEQ"));
    if (u->get_JSCntPtpInfo(c->qxcnt_seqid))
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_JSBCHBIN"));
    m_Host->dSnd_GrpCnt_AppJSPtp(c->qxcnt_prntseqid, c->qxcnt_seqid, g->group_id, u->gunit_id);
    // The page stays locked until a reply comes; ntRec_AppJSPtp unlocks it.
    LstVw_CntLst->setEnabled(false);
    LstVw_BchLst_JSAP->setEnabled(false);
    SBtn_JnCntSel->setEnabled(false);
}

// Unlocks the page and reads the units' states anew. The arguments are not used, which is why the
// error handler can call it with empty values for the same clean-up.
void TDlgQXGrpJnCnt::ntRec_AppJSPtp(const QString &, const QString &, int32_t, int32_t)
{
    LstVw_CntLst->setEnabled(true);
    LstVw_BchLst_JSAP->setEnabled(true);
    listJSUnits();
}

void TDlgQXGrpJnCnt::ntRec_AppJSPtpError(int32_t errcode)
{
    if (isPlainMember())
        return;
    if (m_Host)
        Show_KZFMsgDlg(m_Host->err_Text(errcode));
    ntRec_AppJSPtp(QString(), QString(), 0, 0);
}

// ---- page 3: the knockout player list ------------------------------------------------------------------------------

const TKZQXContestInfo *TDlgQXGrpJnCnt::vtbCnt() const
{
    return cntOf(LstVw_CntLst_Vtb);
}

void TDlgQXGrpJnCnt::vtbNote(const char *key)
{
    appendNote(Memo_VtbInfo, key);
}

// Reloads page 3. Unlike page 2 it chooses no contest: the memo asks for one, and the members
// appear only after that choice. Without a host the contest list is empty, and the memo says so.
void TDlgQXGrpJnCnt::ini_DlgData_JSVtb()
{
    {
        const QSignalBlocker b(LstVw_CntLst_Vtb);
        LstVw_CntLst_Vtb->clear();
        for (const TKZQXContestInfo *c : m_Host ? m_Host->grp_JSContests() : std::vector<const TKZQXContestInfo *>{}) {
            if (!c)
                continue;
            addCntRow(LstVw_CntLst_Vtb, c);
        }
    }
    // -1 stands for no unit. sel_VtbCnt replaces it when the group has a unit in the chosen
    // contest.
    m_VtbBch = -1;
    Memo_VtbInfo->clear();
    LstVw_BhUsApp_UsLst->clear();
    LstVw_BhUsApp_UsCnt->clear();
    SBtn_BHUst_TsRgt->setEnabled(false);
    SBtn_BHUst_TsLft->setEnabled(false);
    SBtn_BhUstApp->setEnabled(false);
    vtbNote(LstVw_CntLst_Vtb->topLevelItemCount() > 0 ? "USGP_CNT_OPMSTSELCNT" : "QXCNT_EMPTY_JSGRP");
}

// Shows what can be done in the chosen contest. The old unit, members, picks and memo are cleared
// first; then the conditions are tested one after another, and the first that fails leaves its
// reason in the memo and the lists empty.
void TDlgQXGrpJnCnt::sel_VtbCnt(const QString &cntid)
{
    for (int i = 0; i < LstVw_CntLst_Vtb->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = LstVw_CntLst_Vtb->topLevelItem(i);
        const bool on = !cntid.isEmpty() && it->data(0, ROLE_ID).toString() == cntid;
        it->setText(0, on ? QStringLiteral("▶") : QString());
        if (on && LstVw_CntLst_Vtb->currentItem() != it) {
            const QSignalBlocker b(LstVw_CntLst_Vtb);
            LstVw_CntLst_Vtb->setCurrentItem(it);
        }
    }
    Lbl_JSVtbApp_UsNote->setText(jsvtprgsus_note);
    LstVw_BhUsApp_UsLst->clear();
    LstVw_BhUsApp_UsCnt->clear();
    Memo_VtbInfo->clear();
    m_VtbBch = -1;
    SBtn_BhUstApp->setEnabled(false);
    if (LstVw_CntLst_Vtb->topLevelItemCount() == 0)
        return vtbNote("QXCNT_EMPTY_JSGRP");
    const TKZQXContestInfo *c = cntid.isEmpty() ? nullptr : vtbCnt();
    TKZUserGroup *g = model();
    if (!c || !g)
        return vtbNote("USGP_CNT_OPMSTSELCNT");
    KZUsGrp_GUnit *u = nullptr;
    // Returns the group's registration in this contest and fills u with the unit that holds it;
    // both are needed further down.
    const TKZQXCntGroupPtPInfo *reg = g->get_BchGrpJSPtpInfo(c->qxcnt_seqid, u);
    if (!reg || !u)
        return vtbNote("USGP_CNT_NOBCHINCNT");
    m_VtbBch = u->gunit_id;
    if (c->qxcnt_nowstage == CNTSTG_REGIST)
        return vtbNote("USGP_CNT_CTBERGSTG");
    // Players can be named only in the stage directly after registration. If CNTSTG_REGIST were 1,
    // stage 2 would pass and stage 3 would end here.
    if (c->qxcnt_nowstage != CNTSTG_REGIST + 1)
        return vtbNote("USGP_CNT_CTNOTGMTG");
    const TKZQXCntGrpVsTableInfo *vt = c->get_OneGRPVtInfo_ByBch(g->group_id);
    if (!vt)
        return vtbNote("USGP_CNT_VTBNOTRTG");
    Memo_VtbInfo->append(vt->get_DscbNoteString_ForMemo());
    Memo_VtbInfo->append(QStringLiteral("========="));
    // State 1 is the only one that fills the member list, so players can be picked in no other.
    // State 8 has a note of its own, and the remaining states share the last one.
    if (vt->gpvt_gmstus == 8)
        vtbNote("USGP_CNT_VTBEMPWIN");
    else if (vt->gpvt_gmstus == 1) {
        // A player list already sent is shown in the memo only. The picks start empty, so a new
        // list has to be put together from the beginning.
        if (!reg->ctgrp_uslst.isEmpty()) {
            Memo_VtbInfo->append(QStringLiteral("【 ") + u->gunit_name + QStringLiteral(" 】"));
            Memo_VtbInfo->append(cntTxt("USGP_CNT_BHCNTUSLST"));
            Memo_VtbInfo->append(QStringLiteral("========="));
            Memo_VtbInfo->append(QString());
            for (const QString &id : reg->ctgrp_uslst)
                if (const KZUsGrp_GUser *m = g->getUserRcd(id))
                    Memo_VtbInfo->append(QStringLiteral("【 ") + m->guser_name + QStringLiteral(" 】"));
        } else
            vtbNote("USGP_CNT_BHCNTUSLSTEPT");
        for (const KZUsGrp_GUser *m : g->get_AllBnchUser(u->gunit_id))
            addUser(LstVw_BhUsApp_UsLst, m);
    } else
        vtbNote("USGP_CNT_VTBNOTRTG");
}

// Page 3's counterpart of sel_Member, without the score. The unit comes from m_VtbBch, because
// this page has no unit list to choose from. The resting note is put back first, so a reason shown
// for the last member does not linger.
void TDlgQXGrpJnCnt::sel_VtbMember(const QString &usid)
{
    Lbl_JSVtbApp_UsNote->setText(jsvtprgsus_note);
    SBtn_BHUst_TsLft->setEnabled(false);
    SBtn_BHUst_TsRgt->setEnabled(false);
    clearCurrentQuietly(LstVw_BhUsApp_UsCnt);
    setCurrentQuietly(LstVw_BhUsApp_UsLst, usid);
    TKZUserGroup *g = model();
    const KZUsGrp_GUser *m = g && !usid.isEmpty() ? g->getUserRcd(usid) : nullptr;
    const KZUsGrp_GUnit *u = g ? g->getUnitRcd(m_VtbBch) : nullptr;
    if (!m || !u)
        return;
    if (!m->guser_acgrpct)
        Lbl_JSVtbApp_UsNote->setText(ntgpaNote(m));
    else if (TKZQXUsGroupUtils::user_CanInBranchToCnt(m, u))
        SBtn_BHUst_TsRgt->setEnabled(true);
    else
        Lbl_JSVtbApp_UsNote->setText(cntTxt("USGP_CNT_USCFTBHLV"));
}

void TDlgQXGrpJnCnt::sel_VtbPlayer(const QString &usid)
{
    pick_Entry(vtbPicks(), usid);
}

void TDlgQXGrpJnCnt::doMvUs_UtCtGp_ToCt()
{
    TKZUserGroup *g = model();
    // pick_ToRight accepts a null unit and then moves nobody.
    pick_ToRight(vtbPicks(), g ? g->getUnitRcd(m_VtbBch) : nullptr);
}

void TDlgQXGrpJnCnt::doMvUs_UtCtGp_ToOri()
{
    pick_ToLeft(vtbPicks());
}

// Sends the players for the chosen contest after testing contest, group, unit and number again.
// The button goes off first, so a second press can't send the list twice.
void TDlgQXGrpJnCnt::doBtn_AppUsVtp()
{
    SBtn_BhUstApp->setEnabled(false);
    if (!LstVw_CntLst_Vtb->currentItem())
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_JSMSTSEL"));
    const TKZQXContestInfo *c = vtbCnt();
    TKZUserGroup *g = model();
    if (!c || !g)
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
    if (!g->getUnitRcd(m_VtbBch))
        return Show_KZFMsgDlg(cntTxt("USGP_CNT_NOBCHINCNT"));
    if (LstVw_BhUsApp_UsCnt->topLevelItemCount() != VTB_PLAYERS)
        return Show_KZFMsgDlg(TTenroUtils::fill_Pmt(cntTxt("USGP_CNT_JSUSNCT"), 1, QString::number(VTB_PLAYERS)));
    QStringList ids;
    // The ids go out in row order, which is the order in which the players were picked, since
    // moveRow appends each new row at the end.
    for (int i = 0; i < VTB_PLAYERS; ++i) {
        const QString id = LstVw_BhUsApp_UsCnt->topLevelItem(i)->data(0, ROLE_ID).toString();
        if (!g->getUserRcd(id))
            return Show_KZFMsgDlg(cntTxt("USGP_CNT_SCRDATALOSE"));
        ids << id;
    }
    m_Host->dSnd_GrpCnt_AppUsVtp(c->qxcnt_prntseqid, c->qxcnt_seqid, g->group_id, m_VtbBch, ids);
    // Locks both the contest and the picks, so the reply finds the same contest still chosen;
    // ntRec_AppUsVtp reads it from the current row.
    LstVw_CntLst_Vtb->setEnabled(false);
    LstVw_BhUsApp_UsLst->setEnabled(false);
    LstVw_BhUsApp_UsCnt->setEnabled(false);
    SBtn_BHUst_TsRgt->setEnabled(false);
    SBtn_BHUst_TsLft->setEnabled(false);
}

// Unlocks the lists and runs sel_VtbCnt again for the contest still chosen, which reads the
// registration anew and empties the picks. The error handler uses it as well, so after a refusal
// the players have to be picked again.
void TDlgQXGrpJnCnt::ntRec_AppUsVtp(const QString &, const QString &, int32_t, int32_t, const QStringList &)
{
    if (isPlainMember())
        return;
    LstVw_CntLst_Vtb->setEnabled(true);
    LstVw_BhUsApp_UsLst->setEnabled(true);
    LstVw_BhUsApp_UsCnt->setEnabled(true);
    const QTreeWidgetItem *it = LstVw_CntLst_Vtb->currentItem();
    sel_VtbCnt(it ? it->data(0, ROLE_ID).toString() : QString());
}

void TDlgQXGrpJnCnt::ntRec_AppUsVtpError(int32_t errcode)
{
    if (isPlainMember())
        return;
    if (m_Host)
        Show_KZFMsgDlg(m_Host->err_Text(errcode));
    ntRec_AppUsVtp(QString(), QString(), 0, 0, {});
}

// ---- page 5: the units' standings in the group knockout contests ---------------------------------------------------

void TDlgQXGrpJnCnt::memoNote(const char *key)
{
    appendNote(Memo_NowScrNote, key);
}

// Reloads page 5: lists the contests and asks the server for the standings the first time. No
// contest is chosen, so rounds and games stay empty until the user picks one.
void TDlgQXGrpJnCnt::ini_DlgData_NowScr()
{
    const QSignalBlocker b(LstVw_CntLst_NwScr);
    LstVw_CntLst_NwScr->clear();
    LstVw_BhScr_Now->clear();
    LstVw_BhUsrScr_Now->clear();
    Memo_NowScrNote->clear();
    std::vector<const TKZQXContestInfo *> cnts =
        m_Host ? m_Host->grp_JSContests() : std::vector<const TKZQXContestInfo *>{};
    // The highest round comes first. The stable sort keeps the host's order among equal rounds:
    // rounds 3, 1, 3 become 3, 3, 1, with the two threes in their former order.
    std::stable_sort(cnts.begin(), cnts.end(), [](const TKZQXContestInfo *x, const TKZQXContestInfo *y) {
        return x->qxcnt_CtRound > y->qxcnt_CtRound;
    });
    for (const TKZQXContestInfo *c : cnts) {
        if (!c)
            continue;
        addCntRow(LstVw_CntLst_NwScr, c);
    }
    // Without contests nothing is requested and the mark stays 0, so a later show can still ask.
    if (LstVw_CntLst_NwScr->topLevelItemCount() == 0)
        return memoNote("QXCNT_EMPTY_JSGRP");
    TKZUserGroup *g = model();
    // Same marks as for the history: 0 not asked, 1 awaiting the reply, 2 answered. The standings
    // are thus asked for once, and a later reload uses what GrScr_NowCnt holds.
    if (reqmark_nowscr == 0 && g && m_Host) {
        memoNote("CAP_WAITMSG_DATAREQ");
        m_Host->dSnd_GrpCnt_JSCtInfo(g->group_id);
        reqmark_nowscr = 1;
    } else if (reqmark_nowscr == 2)
        memoNote("USGP_CNT_HSCNTSELNOTE");
}

// Replaces all the standings held in GrScr_NowCnt. The chosen contest and the lists drawn from the
// old records are cleared as well, and the memo asks the user to choose a contest again.
void TDlgQXGrpJnCnt::ntRec_GrpNowScrLst(const TList<TKZGrpBchCntClrInfo> &lst)
{
    reqmark_nowscr = 2;
    Memo_NowScrNote->clear();
    memoNote("USGP_CNT_HSCNTSELNOTE");
    LstVw_BhScr_Now->clear();
    LstVw_BhUsrScr_Now->clear();
    m_NowCntId.clear();
    GrScr_NowCnt.clr_AllBchCntInfo();
    for (const auto &e : lst)
        GrScr_NowCnt.addOneBchCntInfo(e.get());
}

// Shows the rounds of the unit that plays for the group in the chosen contest, and its totals in
// the memo. The contest id is kept in m_NowCntId, because sel_NowRnd gets only a round number and
// needs both to find the games.
void TDlgQXGrpJnCnt::sel_NowCnt(const QString &cntid)
{
    if (LstVw_CntLst_NwScr->topLevelItemCount() == 0)
        return;
    for (int i = 0; i < LstVw_CntLst_NwScr->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = LstVw_CntLst_NwScr->topLevelItem(i);
        it->setText(0, it->data(0, ROLE_ID).toString() == cntid ? QStringLiteral("▶") : QString());
    }
    m_NowCntId = cntid;
    // Clearing and refilling the rounds would otherwise fire sel_NowRnd while the list is half
    // built.
    const QSignalBlocker b(LstVw_BhScr_Now);
    LstVw_BhScr_Now->clear();
    LstVw_BhUsrScr_Now->clear();
    Memo_NowScrNote->clear();
    if (cntid.isEmpty())
        return Memo_NowScrNote->append(QStringLiteral("    ") + cntTxt("USGP_CNT_HSCNTSELNOTE"));
    const TKZGrpBchCntClrInfo *bc = GrScr_NowCnt.get_OneBchCntInfo(cntid);
    const QString line9 = QStringLiteral("=========");
    // No record for the contest: the rounds stay empty and the memo gives the reason.
    if (!bc) {
        Memo_NowScrNote->append(line9);
        Memo_NowScrNote->append(cntTxt("USGP_CNT_NOBCHINCNT"));
        return;
    }
    QList<TKZBchCntGmInfo *> rnds = bc->get_AllBchRndInfo();
    // The latest round goes on top: 1, 2, 3 is shown as 3, 2, 1.
    std::stable_sort(rnds.begin(), rnds.end(),
                     [](const TKZBchCntGmInfo *x, const TKZBchCntGmInfo *y) { return x->cnt_rnd > y->cnt_rnd; });
    const int32_t own = model() ? model()->group_id : 0;
    for (const TKZBchCntGmInfo *r : rnds) {
        auto *it = new QTreeWidgetItem(LstVw_BhScr_Now);
        it->setText(1, QString::number(r->cnt_rnd));
        // A round that names the group itself as the opponent gets a fixed text in the result
        // column, and its columns for the opposing unit and club stay empty.
        if (r->chg_grpid == own)
            it->setText(4, cntTxt("QXCNT_VTBST_8"));
        else {
            it->setText(2, r->chg_bchnm);
            it->setText(3, m_Host ? m_Host->grp_Name(r->chg_grpid) : QString());
            it->setIcon(3, TKZGrpPics::logo_Icon(m_Host ? m_Host->grp_LogoNo(r->chg_grpid) : -1));
            it->setText(4, r->get_RstString());
        }
        // Here the row's id is the round number, which sel_NowRnd reads back as an integer.
        it->setData(0, ROLE_ID, r->cnt_rnd);
    }
    const QString line9h = QStringLiteral("---------");
    for (const QString &l :
         {line9, cntTxt("USGP_CNT_BCHCTNAME") + QStringLiteral(": ") + bc->bch_name, line9h,
          cntTxt("USGP_CNT_BCHCNTSCR") + QStringLiteral(": ") + QString::number(bc->bch_score), line9h,
          cntTxt("USGP_CNT_BCHCNTSEQ") + QStringLiteral(": ") + QString::number(bc->bch_nowseq)})
        Memo_NowScrNote->append(l);
}

// Lists the single games of one round, each with the unit's player, the opponent and the result.
// The list is emptied first, so -1, which stands for no row, or a contest without a record just
// clears it.
void TDlgQXGrpJnCnt::sel_NowRnd(int32_t rnd)
{
    LstVw_BhUsrScr_Now->clear();
    const TKZGrpBchCntClrInfo *bc = m_NowCntId.isEmpty() ? nullptr : GrScr_NowCnt.get_OneBchCntInfo(m_NowCntId);
    if (!bc || rnd < 0)
        return;
    for (const TKZBchCntGmInfo *r : bc->get_AllBchRndInfo())
        if (r->cnt_rnd == rnd)
            for (const TKZBchUsGmInfo *gm : r->get_AllUsGmInfo()) {
                auto *it = new QTreeWidgetItem(LstVw_BhUsrScr_Now);
                it->setText(1, gm->bchus_nick);
                it->setText(2, gm->chgus_nick);
                it->setText(3, gm->get_RstString());
            }
}

void TDlgQXGrpJnCnt::ntRec_GrpHisInfo(const TKZGrpCntHisInfo &his)
{
    reqmark_hisif = 2;
    // The reply is taken over into GrScr_HisIf, because showHisUnit reads it later, at each change
    // of the unit.
    GrScr_HisIf.upd_GrpHisInfo(&his);
    LstVw_HisScr_GrpSts->clear();
    LstVw_HisScr_BhStitcs->clear();
    LstVw_HisScr_BhClrScr->clear();
    // Keeps the unit list from calling showHisUnit during the refill; the last line of the method
    // calls it once when everything is in place.
    const QSignalBlocker b(LstVw_HisScr_BhLst);
    LstVw_HisScr_BhLst->clear();
    const TKZGrpCntHisInfo &h = GrScr_HisIf;
    // One row of the club's list for each entry, in this order: three kinds of contest, each for
    // the three games. A caption and its count must stay paired.
    const std::pair<const char *, int32_t> rows[] = {
        {"QXCNT_GPPSCT_GO", h.ChmpCount_ScrCnt_GO}, {"QXCNT_GPPSCT_CC", h.ChmpCount_ScrCnt_CC},
        {"QXCNT_GPPSCT_IC", h.ChmpCount_ScrCnt_IC}, {"QXCNT_GPJSCT_GO", h.ChmpCount_JSCnt_GO},
        {"QXCNT_GPJSCT_CC", h.ChmpCount_JSCnt_CC},  {"QXCNT_GPJSCT_IC", h.ChmpCount_JSCnt_IC},
        {"QXCNT_GPOTCT_GO", h.ChmpCount_OthCnt_GO}, {"QXCNT_GPOTCT_CC", h.ChmpCount_OthCnt_CC},
        {"QXCNT_GPOTCT_IC", h.ChmpCount_OthCnt_IC}};
    for (const auto &r : rows)
        addCount(LstVw_HisScr_GrpSts, cntTxt(r.first), {r.second});
    for (const TKZBnchCntScrHisInfo *bh : h.get_AllBchCntHisInfo()) {
        auto *it = new QTreeWidgetItem(LstVw_HisScr_BhLst);
        it->setText(1, bh->branchName);
        // The game kind as its picture; its name shows on hovering.
        it->setIcon(2, TKZGrpPics::tree_Icon(get_ChessTypeIconIdx(bh->branchType)));
        it->setToolTip(2, get_ChessTypeCaption(bh->branchType, true));
        it->setText(3, KZUsGrp_GUnit::get_QXGPBchLevelString(bh->branchLevel));
        it->setData(0, ROLE_ID, bh->branchId);
    }
    Lbl_HisScr_Note->setText(cntTxt("USGP_CNT_HSBCHSELNOTE"));
    if (LstVw_HisScr_BhLst->topLevelItemCount() > 0)
        LstVw_HisScr_BhLst->setCurrentItem(LstVw_HisScr_BhLst->topLevelItem(0));
    // Without any unit this passes -1, which empties the unit's lists.
    showHisUnit(LstVw_HisScr_BhLst->currentItem() ? LstVw_HisScr_BhLst->currentItem()->data(0, ROLE_ID).toInt() : -1);
}

// Fills the two lists for one unit: first its titles for each kind of contest, then its results.
// With 4 wins, 2 losses and 1 draw in the score contests, the first row of the second list reads
// 4, 2, 1.
void TDlgQXGrpJnCnt::showHisUnit(int32_t bchid)
{
    LstVw_HisScr_BhStitcs->clear();
    LstVw_HisScr_BhClrScr->clear();
    const TKZBnchCntScrHisInfo *b = bchid < 0 ? nullptr : GrScr_HisIf.get_OneBchCntHisInfo(bchid);
    if (!b)
        return;
    addCount(LstVw_HisScr_BhStitcs, cntTxt("QXCNT_GPPSCT_CAP"), {b->ChmpCount_ScrCnt});
    addCount(LstVw_HisScr_BhStitcs, cntTxt("QXCNT_GPJSCT_CAP"), {b->ChmpCount_JSCnt});
    addCount(LstVw_HisScr_BhStitcs, cntTxt("QXCNT_GPOTCT_CAP"), {b->ChmpCount_OthCnt});
    addCount(LstVw_HisScr_BhClrScr, cntTxt("QXCNT_GPPSCT_CAP"),
             {b->ScrCntCout_Win, b->ScrCntCout_Fail, b->ScrCntCout_Stdoff});
    addCount(LstVw_HisScr_BhClrScr, cntTxt("QXCNT_GPJSCT_CAP"),
             {b->JSCntCout_Win, b->JSCntCout_Fail, b->JSCntCout_Stdoff});
    addCount(LstVw_HisScr_BhClrScr, cntTxt("QXCNT_GPOTCT_CAP"),
             {b->OthCntCout_Win, b->OthCntCout_Fail, b->OthCntCout_Stdoff});
}
