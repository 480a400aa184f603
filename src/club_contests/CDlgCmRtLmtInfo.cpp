/*
 * Shows one side's registration restriction read-only and works out whether the current user
 * passes it. show_CmRtLmtInfo has make_ForKind choose the subclass, fills it through to_ShowData
 * and then runs it modally, so the content is complete before the window appears. The base
 * constructor creates the note and the close button, and each subclass constructor places them in
 * its own layout. A to_ShowData that accepts its record ends in set_Verdict, which keeps the note
 * and the value of passes() in step. The user record and the main window's club lookup come from
 * the shared context, and either may be null.
 */
#include "CDlgCmRtLmtInfo.h"

#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGroupListMng.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserOBJ.h"
#include "CTenroUiEnv.h"
#include "IMainWndLookup.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cmrtlmtinfo {
QString K(const char *key)
{
    return tenroText(key);
}
QLabel *label(const QString &css)
{
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(css);
    return l;
}
// Entries three a row, in order; the row the entry went into.
QTreeWidgetItem *put_Three(QTreeWidget *view, int i, const QString &text)
{
    // Entry 0 opens a row and goes to column 1, entries 1 and 2 fill columns 2 and 3, and entry 3
    // opens the next row. The current row is found as the last one in the view, so the view must
    // start empty and i must rise from 0 without gaps.
    QTreeWidgetItem *row = nullptr;
    if (i % 3 == 0)
        row = new QTreeWidgetItem(view);
    else
        row = view->topLevelItem(view->topLevelItemCount() - 1);
    // The row is null when the view has no rows and i is not a multiple of 3, so callers check the
    // result before using it.
    if (row) {
        row->setText(i % 3 + 1, text);
        row->setTextAlignment(i % 3 + 1, Qt::AlignCenter);
    }
    return row;
}
} // namespace cmrtlmtinfo

// The note and the button get no parent here. They join the widget tree when the subclass
// constructor adds them to the layout of Panel_SPF_ContBase, so a new subclass has to add both.
TDlgCmRtLmtInfo::TDlgCmRtLmtInfo(int32_t kind) : m_Kind(kind)
{
    veil_Content(); // its captions are dark
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    resize(420, 360);
    Panel_SPF_ContBase->setFont(tenroUi().SFT_BIG);
    Lbl_Note = cmrtlmtinfo::label(QStringLiteral("font-weight:bold"));
    SBtnOK = new TKZImgGdiBitBtn;
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtnOK, tenroUi().SFT_BIG, false);
    SBtnOK->set_Caption(cmrtlmtinfo::K("CAP_CLOSE"));
    SBtnOK->setFixedSize(100, 28);
    connect(SBtnOK, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
}

// The caller owns the returned dialog. The numbers are the same ones that csmctrgs_mark holds, and
// each to_ShowData compares that mark with its own kind again.
TDlgCmRtLmtInfo *TDlgCmRtLmtInfo::make_ForKind(int32_t kind)
{
    switch (kind) {
    case 1: return new TDlgCmRtLmtScrInfo;
    case 2: return new TDlgCmRtLmtGrpInfo;
    case 3: return new TDlgCmRtLmtUIdInfo;
    default: return nullptr;
    }
}

// Stores the result for passes() and shows the matching text, dark red for a pass and blue for a
// refusal. A new style sheet replaces the old one completely, which is why both variants repeat
// the bold weight set at creation.
void TDlgCmRtLmtInfo::set_Verdict(bool pass, const char *inkey, const char *outkey)
{
    m_Pass = pass;
    Lbl_Note->setText(cmrtlmtinfo::K(pass ? inkey : outkey));
    Lbl_Note->setStyleSheet(pass ? QStringLiteral("font-weight:bold;color:#800000")
                                 : QStringLiteral("font-weight:bold;color:#0000ff"));
}

// Column 0 has no caption and stays empty because put_Three writes to columns 1 to 3. The column
// count of 4 is also how showEvent recognises these grids.
void TDlgCmRtLmtInfo::ini_Grid(QTreeWidget *view, const QString &caption)
{
    view->setRootIsDecorated(false);
    view->setColumnCount(4);
    view->setHeaderLabels({QString(), caption, caption, caption});
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->setColumnWidth(0, 1);
    fit_Grid(view);
}

void TDlgCmRtLmtInfo::fit_Grid(QTreeWidget *view)
{
    // Takes 32 pixels off the width and splits the rest in three: a view 392 wide gives columns of
    // 120. A share of 40 or less, as from a width of 152, is replaced by 120 so that names stay
    // readable in a narrow view.
    const int w = (view->width() - 32) / 3;
    for (int c = 1; c < 4; ++c)
        view->setColumnWidth(c, w > 40 ? w : 120);
}

// The constructors call fit_Grid before the layout has given the grid its size, so the widths are
// worked out again on showing. Trees with another number of columns are left alone.
void TDlgCmRtLmtInfo::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    for (QTreeWidget *v : findChildren<QTreeWidget *>())
        if (v->columnCount() == 4)
            fit_Grid(v);
}

// ---- allowed users

TDlgCmRtLmtUIdInfo::TDlgCmRtLmtUIdInfo() : TDlgCmRtLmtInfo(3)
{
    set_S_Title(cmrtlmtinfo::K("QXCSMCT_RLM_TAGUID"));
    auto *v = new QVBoxLayout(Panel_SPF_ContBase);
    Lbl_UsLst = cmrtlmtinfo::label(QStringLiteral("color:#0000ff"));
    Lbl_UsLst->setText(cmrtlmtinfo::K("QXCSMCT_RLM_UIDLST"));
    LstVw_UsLst = new QTreeWidget;
    ini_Grid(LstVw_UsLst, cmrtlmtinfo::K("CAP_USNICK"));
    v->addWidget(Lbl_UsLst);
    v->addWidget(LstVw_UsLst, 1);
    v->addWidget(Lbl_Note);
    v->addWidget(SBtnOK, 0, Qt::AlignHCenter);
}

// Fills the grid and searches it in one pass, returning whether the current user's nickname is in
// the list. The loop runs on after a match because the remaining names still have to be shown.
// Rows are appended, so the caller clears the view first; without a user record the result is
// false.
bool TDlgCmRtLmtUIdInfo::addGpLst_ToLstVw(const QStringList &unicklst)
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    bool listed = false;
    for (int i = 0; i < unicklst.size(); ++i) {
        cmrtlmtinfo::put_Three(LstVw_UsLst, i, unicklst.at(i));
        // Exact comparison: another letter case is another nickname.
        listed = listed || (u && unicklst.at(i) == u->user_nickname);
    }
    return listed;
}

void TDlgCmRtLmtUIdInfo::to_ShowData(const TKZQXCsmCntClrInfo *, const TKZQXCsmCntRgsRstnInfo *lmobj)
{
    // A record of another kind leaves the note empty and passes() at false.
    if (!lmobj || lmobj->csmctrgs_mark != 3)
        return;
    LstVw_UsLst->clear();
    set_Verdict(addGpLst_ToLstVw(lmobj->csmctrgs_dsc), "QXCSMCT_RLM_UIDINA", "QXCSMCT_RLM_UIDOTA");
}

// ---- allowed clubs

TDlgCmRtLmtGrpInfo::TDlgCmRtLmtGrpInfo() : TDlgCmRtLmtInfo(2)
{
    // The lookup is fetched at each call and not stored, so one that is set after construction is
    // still found. Without it the name is empty, and to_ShowData then leaves the club out. Both
    // functions are public members and can be replaced before to_ShowData is called.
    grp_Name = [](int32_t id) {
        const IMainWndLookup *l = tenroCtx().MAIN_LOOKUP;
        return l ? l->get_GroupName(id) : QString();
    };
    grp_Logo = [](int32_t id) {
        const IMainWndLookup *l = tenroCtx().MAIN_LOOKUP;
        return l ? tenroUi().list_Icon(l->get_GroupLogoImgidx(id)) : QIcon();
    };
    set_S_Title(cmrtlmtinfo::K("QXCSMCT_RLM_TAGGRP"));
    auto *v = new QVBoxLayout(Panel_SPF_ContBase);
    Lbl_GpLst = cmrtlmtinfo::label(QStringLiteral("color:#800000"));
    LstVw_GpLst = new QTreeWidget;
    ini_Grid(LstVw_GpLst, cmrtlmtinfo::K("USGP_GP_NAMECAP"));
    v->addWidget(Lbl_GpLst);
    v->addWidget(LstVw_GpLst, 1);
    v->addWidget(Lbl_Note);
    v->addWidget(SBtnOK, 0, Qt::AlignHCenter);
}

bool TDlgCmRtLmtGrpInfo::addGpLst_ToLstVw(const QList<QPair<int32_t, QString>> &gplst)
{
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    bool listed = false;
    for (int i = 0; i < gplst.size(); ++i) {
        QTreeWidgetItem *row = cmrtlmtinfo::put_Three(LstVw_GpLst, i, QStringLiteral(" ") + gplst.at(i).second);
        if (row && grp_Logo)
            row->setIcon(i % 3 + 1, grp_Logo(gplst.at(i).first));
        // An organisation id of 0 counts as no club, so a user with 0 does not match even an entry
        // whose id is 0.
        listed = listed || (u && u->user_orgid != 0 && gplst.at(i).first == u->user_orgid);
    }
    return listed;
}

void TDlgCmRtLmtGrpInfo::to_ShowData(const TKZQXCsmCntClrInfo *, const TKZQXCsmCntRgsRstnInfo *lmobj)
{
    if (!lmobj || lmobj->csmctrgs_mark != 2)
        return;
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    LstVw_GpLst->clear();
    // An empty list is a valid restriction here, not missing data: it admits members of any club.
    // The grid has nothing to show and is hidden.
    if (lmobj->csmctrgs_dsc.isEmpty()) {
        // Any club may register: only club membership counts.
        Lbl_GpLst->setText(cmrtlmtinfo::K("QXCSMCT_RLM_GRPANY"));
        Lbl_GpLst->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
        LstVw_GpLst->hide();
        set_Verdict(u && u->ustype_IsInQXGroup(), "QXCSMCT_RLM_GRPINA", "QXCSMCT_RLM_GRPSNL");
        return;
    }
    // An earlier call with an empty list may have hidden the grid.
    LstVw_GpLst->show();
    QList<QPair<int32_t, QString>> found;
    for (const QString &d : lmobj->csmctrgs_dsc) {
        // An item " 12 " reads as id 12, while "x" fails to convert, gets an empty name and is
        // skipped. The verdict is taken from the clubs that remain in found.
        bool ok = false;
        const int id = d.trimmed().toInt(&ok);
        const QString name = ok && grp_Name ? grp_Name(id) : QString();
        // Items that do not read, or name a club the list lacks, are left out.
        if (!name.isEmpty())
            found.append({id, name});
    }
    Lbl_GpLst->setText(cmrtlmtinfo::K("QXCSMCT_RLM_GPLSTG"));
    set_Verdict(addGpLst_ToLstVw(found), "QXCSMCT_RLM_GRPINA", "QXCSMCT_RLM_GRPOTA");
}

// ---- level range

TDlgCmRtLmtScrInfo::TDlgCmRtLmtScrInfo() : TDlgCmRtLmtInfo(1)
{
    set_S_Title(cmrtlmtinfo::K("QXCSMCT_RLM_TAGSCR"));
    auto *v = new QVBoxLayout(Panel_SPF_ContBase);
    auto *cap = cmrtlmtinfo::label(QStringLiteral("color:#0000ff"));
    cap->setText(cmrtlmtinfo::K("QXCSMCT_RLM_SCRCAP"));
    v->addWidget(cap);
    auto *f = new QFormLayout;
    LbEdt_MinLev = new QLineEdit;
    LbEdt_MaxLev = new QLineEdit;
    LbEdt_Self = new QLineEdit;
    for (QLineEdit *e : {LbEdt_MinLev, LbEdt_MaxLev, LbEdt_Self})
        e->setReadOnly(true);
    f->addRow(cmrtlmtinfo::K("QXCSMCT_RLM_MINLEV"), LbEdt_MinLev);
    f->addRow(cmrtlmtinfo::K("QXCSMCT_RLM_MAXLEV"), LbEdt_MaxLev);
    f->addRow(cmrtlmtinfo::K("QXCSMCT_RLM_SEFLEV"), LbEdt_Self);
    v->addLayout(f);
    // The verdict is the point of this window: the largest font.
    QFont big = tenroUi().SFT_XBIG;
    big.setBold(true);
    Lbl_Note->setFont(big);
    v->addWidget(Lbl_Note);
    v->addWidget(SBtnOK, 0, Qt::AlignHCenter);
}

void TDlgCmRtLmtScrInfo::to_ShowData(const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj)
{
    // The level window also needs the contest, because its game kind decides which score and which
    // level names apply. The first two list items are the lowest and highest level; further items
    // are ignored.
    if (!csmobj || !lmobj || lmobj->csmctrgs_mark != 1 || lmobj->csmctrgs_dsc.size() < 2)
        return;
    bool ok1 = false, ok2 = false;
    const int mn = lmobj->csmctrgs_dsc.at(0).trimmed().toInt(&ok1);
    const int mx = lmobj->csmctrgs_dsc.at(1).trimmed().toInt(&ok2);
    // Both limits must convert before any field is written, so a bad record does not leave the
    // window half filled.
    if (!ok1 || !ok2)
        return;
    const int32_t chs = csmobj->qxcsmct_chstype;
    // Draughts and gomoku read the international-chess levels.
    const int32_t lvchs = chs == 0 || chs == 1 ? chs : 2;
    LbEdt_MinLev->setText(get_LevRangeCaption(mn, lvchs));
    LbEdt_MaxLev->setText(get_LevRangeCaption(mx, lvchs));
    const TTenroUserInfo *u = tenroCtx().USER_INFO;
    bool pass = false;
    // Without an initialised score there is no level to compare. The field says so and the verdict
    // stays a refusal.
    if (u && u->usScore_IsIni) {
        // The score and its conversion to a level must use the same lvchs as the limits, otherwise
        // level numbers of different games would be compared.
        const int32_t score = lvchs == 0 ? u->usScore_GO : lvchs == 1 ? u->usScore_CC : u->usScore_IC;
        const int32_t lev = get_ScrLevIdx(score, lvchs);
        const QString cap = lvchs == 0 ? get_LevCaption(lev, 0) : get_LevRangeCaption(lev, lvchs);
        LbEdt_Self->setText(cap + QStringLiteral("  ( ") + QString::number(score) + QStringLiteral(" )"));
        // Both ends belong to the range: with limits 3 and 5, level 5 passes and level 6 does not.
        pass = mn <= lev && lev <= mx;
    } else {
        LbEdt_Self->setText(cmrtlmtinfo::K("QXCNT_USSCOR_NOTINI_CP"));
    }
    set_Verdict(pass, "QXCSMCT_RLM_RGSIN", "QXCSMCT_RLM_RGSOUT");
}

// The kind and the record's mark should agree, since a mismatch opens a window without content.
// The dialog is destroyed on return, after exec has finished.
void show_CmRtLmtInfo(int32_t kind, const TKZQXCsmCntClrInfo *csmobj, const TKZQXCsmCntRgsRstnInfo *lmobj)
{
    if (!lmobj)
        return;
    std::unique_ptr<TDlgCmRtLmtInfo> dlg(TDlgCmRtLmtInfo::make_ForKind(kind));
    if (!dlg)
        return;
    // A missing contest is passed on as null. The level window then stays as created, while the
    // club and user windows do not use that argument.
    std::unique_ptr<TKZQXCsmCntClrInfo> copy(csmobj ? new TKZQXCsmCntClrInfo(csmobj) : nullptr);
    const TKZQXCsmCntRgsRstnInfo lmcopy(*lmobj);
    dlg->to_ShowData(copy.get(), &lmcopy);
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    set_DlgInScreenCenter(dlg.get());
    dlg->exec();
}
