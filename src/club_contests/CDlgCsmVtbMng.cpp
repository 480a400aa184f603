/*
 * Lets a contest manager arrange registrants into places, or only look at the arrangement, and
 * export it as text or a spreadsheet. The board object holds the arrangement and decides which
 * moves are legal; the widgets are only a picture of it. ini_RgsUsListInfo loads the board, builds
 * one view per group, fills the lists and sets the first selection. After that a move changes the
 * board first, then the group's lists are refilled and its rows selected again, which also updates
 * the buttons. Confirming checks the board against the live contest record before anything is sent
 * or handed on.
 */
#include "CDlgCsmVtbMng.h"

#include "CCsmDtOutIcons.h"
#include "CDbListStrPkg.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "IResources.h"
#include "IQXCntEnv.h"

#include <algorithm>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cdlgcsmvtbmng {

// The list picture that marks the selected row.
constexpr int32_t MARK_IMG = 20;

QString T(const char *key)
{
    return tenroText(key);
}

QTreeWidget *newList(QWidget *parent, const QStringList &caps, bool headers)
{
    // Column 0 is the marker column in each list. With more than two captions, column 1 is the
    // narrow number column.
    auto *l = new QTreeWidget(parent);
    l->setColumnCount(int(caps.size()));
    l->setHeaderLabels(caps);
    // Marker 22, number 34, names share the rest.
    l->header()->setMinimumSectionSize(10);
    // The minimum section size is lowered first, because a style's default minimum can be wider
    // than this column.
    l->header()->resizeSection(0, 22);
    if (caps.size() > 2)
        l->header()->resizeSection(1, 34);
    // The last column is left out because it stretches. With four captions, columns 0 to 3 become
    // 22, 34, 104 and the rest; with two captions the loop does nothing and column 1 takes the
    // rest.
    for (int c = caps.size() > 2 ? 2 : 1; c < caps.size() - 1; ++c)
        l->header()->resizeSection(c, 104);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    l->setHeaderHidden(!headers);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setUniformRowHeights(true);
    l->header()->setStretchLastSection(true);
    return l;
}

// Gives a null image when no resources are loaded, so callers can pass the result on without a
// check of their own.
QImage pic(const char *list, int i)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QLatin1String(list), i) : QImage();
}

// A move button: no caption, the group-operation icon (0 "<<", 1 ">>") and its name as a hint.
TKZImgGdiBitBtn *newBtn(QWidget *parent, bool in)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setFixedSize(40, 26);
    const int i = in ? 1 : 0;
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic("QXGrpOpeBtnIc_List", i), pic("QXGrpOpeBtnIc_List_A", i),
                                          tenroUi().SFT_NORM, false);
    b->set_S_IconAlignment(taCenter);
    b->setToolTip(in ? QStringLiteral(">>") : QStringLiteral("<<"));
    return b;
}

// A nickname cell: the name with the registrant's picture; an empty place shows neither.
void setCell(QTreeWidgetItem *it, int col, const TCsmVtbUser &u)
{
    it->setText(col, u.nick);
    it->setIcon(col, u.isEmpty() ? QIcon() : TKZQXCsmCntTreeBinding::icon_Of(u.img));
}

// Starts at 1 because column 0 holds only the marker icon.
void centred(QTreeWidgetItem *it)
{
    for (int c = 1; c < it->columnCount(); ++c)
        it->setTextAlignment(c, Qt::AlignCenter);
}

QString noneMark()
{
    return QStringLiteral("【") + T("CAP_MSIMGNONE") + QStringLiteral("】");
}

// The list is copied into the package, and the caller owns the package.
std::unique_ptr<TDbListStrPkg> pkg(const QStringList &l)
{
    auto p = std::make_unique<TDbListStrPkg>();
    p->str_list = l;
    return p;
}

// Counts from 1: numbers(3) gives "1", "2", "3", and zero gives an empty list.
QStringList numbers(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

} // namespace cdlgcsmvtbmng

// Builds only the frame that is the same for all formats: notes, buttons and the export menu. The
// group lists depend on the contest and are added by build_Views inside the Pnl_Groups widget,
// which is found again by that object name.
TDlgCsmVtbMng::TDlgCsmVtbMng()
{
    veil_Content(); // its captions are dark
    resize(980, 560);
    set_S_BoardSizeable(false);
    // Contest, team and player names are shown as typed, never as markup.
    Lab_Caption->setTextFormat(Qt::PlainText);
    set_S_WinIconMaxEnable(false);
    QWidget *c = Panel_SPF_ContBase;
    auto *lay = new QVBoxLayout(c);
    lay->setContentsMargins(8, 8, 8, 8);
    auto *groups = new QWidget(c);
    groups->setObjectName(QStringLiteral("Pnl_Groups"));
    lay->addWidget(groups, 1);
    Lbl_SetNote_1 = new QLabel(c);
    Lbl_SetNote_1->setTextFormat(Qt::PlainText);
    // a darker red: pure red reads at 4 : 1 only on the light veil
    Lbl_SetNote_1->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    Lbl_SetNote_1->setVisible(false);
    lay->addWidget(Lbl_SetNote_1);
    Lbl_OrdRmd_Note = new QLabel(c);
    Lbl_OrdRmd_Note->setTextFormat(Qt::PlainText);
    Lbl_OrdRmd_Note->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    Lbl_OrdRmd_Note->setVisible(false);
    lay->addWidget(Lbl_OrdRmd_Note);
    Lbl_SetNote = new QLabel(c);
    Lbl_SetNote->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    Lbl_SetNote->setText(cdlgcsmvtbmng::T("QXGM_VT_OPEHP"));
    lay->addWidget(Lbl_SetNote);
    auto *bar = new QHBoxLayout;
    lay->addLayout(bar);
    const QFont big = tenroUi().SFT_BIG;
    Btn_DataOut = new TKZImgGdiBitBtn(c);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_DataOut, big, false);
    Btn_DataOut->set_Caption(cdlgcsmvtbmng::T("DTT_OUT"));
    Btn_DataOut->setFixedSize(100, 30);
    Btn_Ok = new TKZImgGdiBitBtn(c);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_Ok, cdlgcsmvtbmng::pic(TResName::SBtnIcnList, 0),
                                          cdlgcsmvtbmng::pic(TResName::SBtnIcnAList, 0), big, false);
    Btn_Ok->set_Caption(cdlgcsmvtbmng::T("CAP_OK"));
    Btn_Ok->setFixedSize(100, 30);
    // Stays hidden until ini_RgsUsListInfo finds that the board may be operated.
    Btn_Ok->setVisible(false);
    Btn_Cancel = new TKZImgGdiBitBtn(c);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_Cancel, cdlgcsmvtbmng::pic(TResName::SBtnIcnList, 1),
                                          cdlgcsmvtbmng::pic(TResName::SBtnIcnAList, 1), big, false);
    Btn_Cancel->set_Caption(cdlgcsmvtbmng::T("CAP_CANCEL"));
    Btn_Cancel->setFixedSize(100, 30);
    bar->addWidget(Btn_DataOut);
    bar->addStretch(1);
    bar->addWidget(Btn_Ok);
    bar->addWidget(Btn_Cancel);
    PMnu_DtOut = new QMenu(this);
    PMnu_DtOut->addAction(TCsmDtOutIcons::icon(0), cdlgcsmvtbmng::T("DTT_XLSF"), this,
                          &TDlgCsmVtbMng::MnuDt_ToXlsClick);
    PMnu_DtOut->addSeparator();
    PMnu_DtOut->addAction(TCsmDtOutIcons::icon(1), cdlgcsmvtbmng::T("DTT_TXTF"), this,
                          &TDlgCsmVtbMng::MnuDt_ToTxtClick);
    PMnu_DtOut->setStyleSheet(QStringLiteral("QMenu { icon-size: 24px; }"));
    connect(Btn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmVtbMng::doSnd_CstmVtb);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
    connect(Btn_DataOut, &TKZImgGdiBitBtn::clicked, this,
            [this] { PMnu_DtOut->popup(Btn_DataOut->mapToGlobal(QPoint(2, Btn_DataOut->height() - 2))); });
}

// Fills the dialog for one contest. With a null argument or a board that fails to load it returns
// early, leaving the dialog without group views. The order matters: the views need the loaded
// board, hiding needs the views, and selecting needs the filled lists.
void TDlgCsmVtbMng::ini_RgsUsListInfo(const TKZQXContestInfo *ctbsobj, const TKZQXCsmCntClrInfo *cmclrobj)
{
    if (!ctbsobj || !cmclrobj)
        return;
    board = TCsmVtbBoard::load(*cmclrobj);
    if (!board.isValid())
        return;
    // Kept so that confirming can look up the current record again instead of relying on the
    // pointer given here.
    csmct_seqid = board.cntId;
    const QString mg = cdlgcsmvtbmng::T("QXGM_VT_MGCAP");
    set_S_Title(board.format == CSMCT_GDB ? QStringLiteral(" 『 ") + board.cntName + QStringLiteral(" 』") + mg
                                          : board.cntName + QStringLiteral(" 『 ") + mg + QStringLiteral(" 』"));
    build_Views();
    if (board.format == CSMCT_GDB) {
        Lbl_SetNote_1->setText(tenroText("QXGM_VT_NTAHP")
                                   .replace(QStringLiteral("%1%"), cmclrobj->qxcsmct_gpnmlist.value(0))
                                   .replace(QStringLiteral("%2%"), cmclrobj->qxcsmct_gpnmlist.value(1)));
        Lbl_SetNote_1->setVisible(true);
    } else if (board.format == CSMCT_GPG) {
        Lbl_SetNote_1->setText(tenroText("QXGM_VT_GPMSG"));
        Lbl_SetNote_1->setVisible(true);
        // The note on the order of play is shown only from three groups up; with two groups just
        // the general message appears.
        if (board.groups.size() > 2) {
            Lbl_OrdRmd_Note->setText(cmclrobj->get_CsmGpg_OrderNoteShow(ctbsobj->qxcnt_csm_gpodrmd));
            Lbl_OrdRmd_Note->setVisible(true);
        }
    }
    Btn_Ok->setVisible(board.operable);
    Lbl_SetNote->setVisible(board.operable);
    // A board that can't be operated shows only the result: source lists and move buttons go away
    // and Cancel becomes Close. The blue buttons exist only for CSMCT_PRT, hence the null test.
    if (!board.operable) {
        Btn_Cancel->set_Caption(cdlgcsmvtbmng::T("CAP_CLOSE"));
        for (GroupView &v : views) {
            for (QWidget *w :
                 {static_cast<QWidget *>(v.src), static_cast<QWidget *>(v.in), static_cast<QWidget *>(v.out),
                  static_cast<QWidget *>(v.inBlue), static_cast<QWidget *>(v.outBlue)})
                if (w)
                    w->setVisible(false);
            if (board.format == CSMCT_PRT)
                v.table->setEnabled(false);
        }
    }
    fill_Views(-1);
    for (int g = 0; g < int(views.size()); ++g) {
        // Row 0 is preselected unless a CSMCT_GDB group has a row with an empty red place. With
        // rows 0 to 2 filled and row 3 free, the selection starts at row 3, ready for the next
        // move in.
        int first = 0;
        // GRPDSDT arranged: the first appended (free) row.
        if (board.format == CSMCT_GDB)
            for (int r = 0; r < int(board.groups[size_t(g)].rows.size()); ++r)
                if (board.groups[size_t(g)].rows[size_t(r)].red.isEmpty()) {
                    first = r;
                    break;
                }
        const bool noSel = board.format == CSMCT_PRT && !board.operable;
        // An index of -1 clears that list's selection.
        sel_Rows(g, noSel ? -1 : 0, noSel ? -1 : first);
    }
}

// Turns an already built dialog into a display. Unlike the view-only case at loading, the lists
// and move buttons stay visible but are disabled.
void TDlgCsmVtbMng::setSkin_OnlyView()
{
    // Must come before the selections are cleared. Clearing a table's selection calls its handler,
    // which would pick the source's first row again while the board is still operable.
    board.operable = false;
    Btn_Ok->setVisible(false);
    Btn_Cancel->set_Caption(cdlgcsmvtbmng::T("CAP_CLOSE"));
    for (GroupView &v : views) {
        for (QTreeWidget *l : {v.src, v.table, v.fixed})
            if (l) {
                l->clearSelection();
                l->setEnabled(false);
            }
        for (TKZImgGdiBitBtn *b : {v.in, v.out, v.inBlue, v.outBlue})
            if (b)
                b->setEnabled(false);
    }
}

// Creates the widgets and connections of each group, but no rows. It gives the host widget its
// layout, and a widget takes only one, so it runs once per dialog.
void TDlgCsmVtbMng::build_Views()
{
    auto *host = Panel_SPF_ContBase->findChild<QWidget *>(QStringLiteral("Pnl_Groups"));
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    const bool two = board.twoSided();
    const QStringList srcCaps{QString(), cdlgcsmvtbmng::T("CAP_USNICK")};
    QStringList tblCaps{QString(), cdlgcsmvtbmng::T("QXCNT_LVCLM_SETNM")};
    if (two)
        tblCaps << cdlgcsmvtbmng::T("QXGM_VT_USCPA") << cdlgcsmvtbmng::T("QXGM_VT_USCPB");
    else if (board.format == CSMCT_GPG)
        tblCaps = QStringList{QString(), cdlgcsmvtbmng::T("QXGM_VT_ORDER"), cdlgcsmvtbmng::T("CNTWSG_USJNCTCAP")};
    else
        tblCaps << cdlgcsmvtbmng::T("CNTWSG_USJNCTCAP");
    static const char *const colors[4] = {"rgb(128,0,0)", "rgb(0,0,255)", "rgb(0,128,0)", "rgb(128,0,128)"};
    // The views run parallel to board.groups: the same index means the same group throughout the
    // dialog. Handlers capture that index rather than a pointer into the vector.
    views.resize(board.groups.size());
    for (int g = 0; g < int(board.groups.size()); ++g) {
        GroupView &v = views[size_t(g)];
        auto *box = new QWidget(host);
        auto *h = new QGridLayout(box);
        h->setContentsMargins(2, 2, 2, 2);
        v.cap = new QLabel(board.groups[size_t(g)].caption, box);
        v.cap->setTextFormat(Qt::PlainText);
        // The two GRPDSDT teams meet board by board: their captions alike.
        const char *colour = board.format == CSMCT_GDB ? colors[0] : colors[g % 4];
        v.cap->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(QLatin1String(colour)));
        v.src = cdlgcsmvtbmng::newList(box, srcCaps, false);
        v.table = cdlgcsmvtbmng::newList(box, tblCaps, true);
        auto *btns = new QVBoxLayout;
        btns->addStretch(1);
        if (board.format == CSMCT_PRT) {
            auto *red = new QLabel(cdlgcsmvtbmng::T("QXGM_VT_USA"), box);
            red->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(192,0,0);"));
            auto *blue = new QLabel(cdlgcsmvtbmng::T("QXGM_VT_USB"), box);
            blue->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,0,255);"));
            v.in = cdlgcsmvtbmng::newBtn(box, true);
            v.out = cdlgcsmvtbmng::newBtn(box, false);
            v.inBlue = cdlgcsmvtbmng::newBtn(box, true);
            v.outBlue = cdlgcsmvtbmng::newBtn(box, false);
            btns->addWidget(red);
            btns->addWidget(v.in);
            btns->addWidget(v.out);
            btns->addSpacing(30);
            btns->addWidget(blue);
            btns->addWidget(v.inBlue);
            btns->addWidget(v.outBlue);
        } else {
            v.in = cdlgcsmvtbmng::newBtn(box, true);
            v.out = cdlgcsmvtbmng::newBtn(box, false);
            btns->addWidget(v.in);
            btns->addWidget(v.out);
        }
        btns->addStretch(1);
        // The source list and the buttons span rows 1 and 2, so they stay as tall as the right
        // side whether that is one table or a fixed list above a table.
        h->addWidget(v.src, 1, 0, 2, 1);
        h->addLayout(btns, 1, 1, 2, 1);
        h->addWidget(v.cap, 0, 2);
        // Players who can't be moved get a grey list of their own above the table. That list shows
        // the headers for both, so the table hides its own.
        if (board.format == CSMCT_GPG && !board.groups[size_t(g)].fixed.empty()) {
            v.fixed = cdlgcsmvtbmng::newList(box, tblCaps, true);
            v.fixed->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
            v.fixed->setSelectionMode(QAbstractItemView::NoSelection);
            v.table->setHeaderHidden(true);
            h->addWidget(v.fixed, 1, 2);
            h->addWidget(v.table, 2, 2);
        } else {
            h->addWidget(v.table, 1, 2, 2, 1);
        }
        h->setColumnStretch(0, 2);
        h->setColumnStretch(2, 3);
        h->setRowStretch(1, 1);
        h->setRowStretch(2, 1);
        grid->addWidget(box, g / 2, g % 2);
        // PSITRDT's buttons name their side; the others place as the row's rating says.
        const int side = board.format == CSMCT_PRT ? 1 : 0;
        connect(v.in, &TKZImgGdiBitBtn::clicked, this, [this, g, side] { doOriMvNew(g, side); });
        connect(v.out, &TKZImgGdiBitBtn::clicked, this, [this, g, side] { doNewMvOri(g, side); });
        if (v.inBlue) {
            connect(v.inBlue, &TKZImgGdiBitBtn::clicked, this, [this, g] { doOriMvNew(g, 2); });
            connect(v.outBlue, &TKZImgGdiBitBtn::clicked, this, [this, g] { doNewMvOri(g, 2); });
        }
        // A double click names no side, so even in CSMCT_PRT the board chooses the place.
        connect(v.src, &QTreeWidget::itemDoubleClicked, this, [this, g] { doOriMvNew(g, 0); });
        connect(v.table, &QTreeWidget::itemDoubleClicked, this, [this, g] {
            if (board.operable)
                doNewMvOri(g, 0);
        });
        connect(v.src, &QTreeWidget::itemSelectionChanged, this, [this, g] { upd_Buttons(g); });
        connect(v.table, &QTreeWidget::itemSelectionChanged, this, [this, g] {
            // The source list keeps its selected row, else offers its first.
            if (srcRow(g) < 0 && views[size_t(g)].src->topLevelItemCount() > 0 && board.operable) {
                sel_Rows(g, 0, tblRow(g));
                return;
            }
            upd_Buttons(g);
        });
    }
}

// Rebuilds the lists from the board: one group for an index from 0 up, all groups for a negative
// one. Clearing the lists drops their selection, so callers follow with sel_Rows.
void TDlgCsmVtbMng::fill_Views(int only)
{
    for (int g = 0; g < int(views.size()); ++g) {
        if (only >= 0 && g != only)
            continue;
        const TCsmVtbGroup &grp = board.groups[size_t(g)];
        GroupView &v = views[size_t(g)];
        // Without the blockers, clearing would run the selection handlers on half-filled lists.
        const QSignalBlocker b1(v.src), b2(v.table);
        v.src->clear();
        for (const TCsmVtbUser &u : grp.source) {
            auto *it = new QTreeWidgetItem(v.src, {QString(), u.nick});
            it->setIcon(1, TKZQXCsmCntTreeBinding::icon_Of(u.img));
            cdlgcsmvtbmng::centred(it);
        }
        // One counter runs through the fixed players and then the table. With two fixed players
        // the first movable row shows number 3.
        int n = 0;
        if (v.fixed) {
            v.fixed->clear();
            for (const TCsmVtbUser &u : grp.fixed) {
                auto *it = new QTreeWidgetItem(v.fixed, {QString(), QString::number(++n)});
                cdlgcsmvtbmng::setCell(it, 2, u);
                cdlgcsmvtbmng::centred(it);
            }
        }
        v.table->clear();
        for (const TCsmVtbRow &r : grp.rows) {
            auto *it = new QTreeWidgetItem(v.table, {QString(), QString::number(++n)});
            cdlgcsmvtbmng::setCell(it, 2, r.red);
            // The blue column exists only in two-sided formats; the others have no column 3.
            if (board.twoSided())
                cdlgcsmvtbmng::setCell(it, 3, r.blue);
            cdlgcsmvtbmng::centred(it);
        }
    }
}

int TDlgCsmVtbMng::srcRow(int g) const
{
    // The current item can remain after its selection was cleared, so it counts only while it is
    // also selected. Otherwise the result is -1, the "no row" value used throughout the dialog.
    const QTreeWidgetItem *it = views[size_t(g)].src->currentItem();
    return it && it->isSelected() ? views[size_t(g)].src->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(it)) : -1;
}

int TDlgCsmVtbMng::tblRow(int g) const
{
    const QTreeWidgetItem *it = views[size_t(g)].table->currentItem();
    return it && it->isSelected() ? views[size_t(g)].table->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(it)) : -1;
}

// Selects one row in each list, or none for a negative index. An index past the end selects
// nothing either, because topLevelItem then returns null, so callers may pass a row that has just
// disappeared.
void TDlgCsmVtbMng::sel_Rows(int g, int src, int row)
{
    GroupView &v = views[size_t(g)];
    for (auto [list, idx] : {std::pair{v.src, src}, std::pair{v.table, row}}) {
        // Keeps the selection handlers quiet while the two lists are out of step; the single
        // upd_Buttons call at the end stands in for them.
        const QSignalBlocker b(list);
        list->clearSelection();
        if (QTreeWidgetItem *it = idx >= 0 ? list->topLevelItem(idx) : nullptr) {
            list->setCurrentItem(it);
            it->setSelected(true);
        }
    }
    upd_Buttons(g);
}

// Derives the button states and the marker icons from the current selection and the board's rules.
// It must run after each change of selection or content, or the buttons would offer moves for the
// former row.
void TDlgCsmVtbMng::upd_Buttons(int g)
{
    GroupView &v = views[size_t(g)];
    const bool op = board.operable;
    const int row = tblRow(g);
    const bool hasSrc = srcRow(g) >= 0;
    // For CSMCT_PRT both answers read as two bits, 1 for red and 2 for blue. An answer of 3
    // enables both buttons of that direction, 2 only the blue one. The other formats ask only
    // whether the answer is above zero.
    const int in = board.canMoveIn(g, row), out = board.canMoveOut(g, row);
    // Marker image of the selected rows.
    const QIcon mark = TKZQXCsmCntTreeBinding::icon_Of(cdlgcsmvtbmng::MARK_IMG);
    // The marker is cleared from unselected rows in the same pass, so a row that was left loses
    // it.
    for (QTreeWidget *l : {v.src, v.table})
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            l->topLevelItem(i)->setIcon(0, l->topLevelItem(i)->isSelected() ? mark : QIcon());
    if (board.format == CSMCT_PRT) {
        v.in->setEnabled(op && hasSrc && (in == 1 || in == 3));
        v.inBlue->setEnabled(op && hasSrc && (in == 2 || in == 3));
        v.out->setEnabled(op && (out & 1));
        v.outBlue->setEnabled(op && (out & 2));
        return;
    }
    v.in->setEnabled(op && hasSrc && in > 0);
    v.out->setEnabled(op && out > 0);
}

// Moves a registrant from the source list into the table. Buttons and double clicks both end here,
// so the right to operate and the group index are tested here again.
void TDlgCsmVtbMng::doOriMvNew(int g, int side)
{
    if (!board.operable || g < 0 || g >= int(views.size()))
        return;
    // Without a selected source row the first one is taken. The empty-list test that follows makes
    // sure index 0 exists.
    const int src = srcRow(g) >= 0 ? srcRow(g) : 0;
    if (board.groups[size_t(g)].source.empty())
        return;
    // The board makes the move and returns the table row to select next; a negative result means
    // that nothing is to be redrawn.
    const int next = board.moveIn(g, src, tblRow(g), side);
    if (next < 0)
        return;
    fill_Views(g);
    // The taken player has left the source list, so the board works out the new source selection
    // from the old index.
    sel_Rows(g, board.sourceSelAfterTake(g, src), next);
}

// Takes a player out of the table and back to the source, the reverse of doOriMvNew. The table
// selection stays on the same row, so the freed place can be filled at once.
void TDlgCsmVtbMng::doNewMvOri(int g, int side)
{
    if (!board.operable || g < 0 || g >= int(views.size()))
        return;
    // Both rows are read before the refill, which drops the selections.
    const int row = tblRow(g);
    const int src = srcRow(g);
    if (!board.moveOut(g, row, side))
        return;
    fill_Views(g);
    sel_Rows(g, src >= 0 ? src : 0, row);
}

// Confirms the arrangement. The live record is compared first, then the board's own rules, then
// the user's answer, and last whether anything changed. A refusal, a "no" or, outside CSMCT_GPG,
// an unchanged board leaves the dialog open for more work.
void TDlgCsmVtbMng::doSnd_CstmVtb()
{
    if (!board.isValid()) {
        done(2);
        return;
    }
    // The record may have been replaced or lost registrants while the dialog was open.
    const IQXCntZone *zone = qxCntEnv().ZONE;
    const TKZQXCsmCntClrInfo *rec = zone ? zone->get_CsmCntClrInfo(csmct_seqid) : nullptr;
    // If the zone or the record is gone, or the record no longer fits the board, the arrangement
    // can't be applied, so the dialog closes with 2 after the message.
    if (!rec || !board.matches(*rec)) {
        Show_NPMsgDlg(cdlgcsmvtbmng::T("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    const TCsmVtbCheck chk = board.check();
    // A refusal is final and gives only a message key, while a question is ready text that the
    // user may accept with 1.
    if (!chk.refuseKey.isEmpty()) {
        Show_NPMsgDlg(tenroText(chk.refuseKey), 20);
        return;
    }
    if (!chk.question.isEmpty() && Show_NPSelDlg(chk.question) != 1)
        return;
    if (board.equalsStored(*rec)) {
        // An unchanged CSMCT_GPG board closes without a message and with 2, so the caller sees no
        // new arrangement.
        if (board.format == CSMCT_GPG) {
            done(2);
            return;
        }
        Show_NPMsgDlg(cdlgcsmvtbmng::T("MSG_OP_EQNOCHG"), 20);
        return;
    }
    newvtb.clear();
    for (const QStringList &l : board.packages())
        newvtb.push_back(cdlgcsmvtbmng::pkg(l));
    // CSMCT_GPG doesn't send here: it leaves the packages in newvtb and closes with 1, so they are
    // there for whoever opened the dialog. The other formats send them from here.
    if (board.format != CSMCT_GPG) {
        // These are borrowed pointers; newvtb owns the packages, so it may be cleared only after
        // the send call.
        std::vector<const TDbListStrPkg *> out;
        for (const auto &p : newvtb)
            out.push_back(p.get());
        if (TKZGnrlTrsBean *bean = gnrlTrsBean())
            bean->dSnd_CmC_CsVtbLst(csmct_seqid, 1, out);
        newvtb.clear();
    }
    done(1);
}

// Writes the arrangement as TAB-separated lines, with one title for each block. Returns true only
// when the file was written; a failed write is reported to the user here.
bool TDlgCsmVtbMng::doDataOut_Txt(const QString &filename)
{
    // A copy, so replacing TABs changes neither the board nor the names on screen.
    std::vector<QStringList> cols = board.exportColumns();
    // A TAB inside a name would shift the columns of the line.
    for (QStringList &c : cols)
        for (QString &n : c)
            n.replace(LSTVW_TXTSEP, QLatin1Char(' '));
    QStringList caps, titles;
    std::vector<std::unique_ptr<TDbListStrPkg>> blocks;
    const QString sep(LSTVW_TXTSEP);
    switch (board.format) {
    case CSMCT_PDB:
        caps = QStringList{cdlgcsmvtbmng::T("QXCNT_LVCLM_SETNM"), cdlgcsmvtbmng::T("QXGM_VT_USCPA"),
                           cdlgcsmvtbmng::T("QXGM_VT_USCPB")};
        // Columns come in pairs per group: group 0 uses 0 and 1, group 1 uses 2 and 3. Both
        // columns of a pair are read with the same index, so they must be equally long.
        for (int g = 0; g < 2; ++g) {
            titles << board.groups[size_t(g)].caption;
            QStringList lines;
            for (int i = 0; i < cols[size_t(2 * g)].size(); ++i)
                lines << QString::number(i + 1) + sep + cols[size_t(2 * g)][i] + sep + cols[size_t(2 * g + 1)][i];
            blocks.push_back(cdlgcsmvtbmng::pkg(lines));
        }
        break;
    case CSMCT_GDB: {
        caps = QStringList{cdlgcsmvtbmng::T("QXCNT_LVCLM_SETNM"), board.groups[0].caption, board.groups[1].caption};
        titles << S_Title();
        QStringList lines;
        const int n = int(std::max(cols[0].size(), cols[1].size()));
        for (int i = 0; i < n; ++i)
            lines << QString::number(i + 1) + sep + (i < cols[0].size() ? cols[0][i] : cdlgcsmvtbmng::noneMark()) + sep
                         + (i < cols[1].size() ? cols[1][i] : cdlgcsmvtbmng::noneMark());
        blocks.push_back(cdlgcsmvtbmng::pkg(lines));
        break;
    }
    case CSMCT_GPG:
        caps = QStringList{cdlgcsmvtbmng::T("QXGM_VT_ORDER"), cdlgcsmvtbmng::T("CNTWSG_USJNCTCAP")};
        for (size_t g = 0; g < cols.size(); ++g) {
            titles << board.groups[g].caption;
            QStringList lines;
            for (int i = 0; i < cols[g].size(); ++i)
                lines << QString::number(i + 1) + sep + cols[g][i];
            blocks.push_back(cdlgcsmvtbmng::pkg(lines));
        }
        break;
    case CSMCT_PRT: {
        caps = QStringList{cdlgcsmvtbmng::T("QXCNT_LVCLM_SETNM"), cdlgcsmvtbmng::T("QXGM_VT_USCPA"),
                           cdlgcsmvtbmng::T("QXGM_VT_USCPB")};
        titles << S_Title();
        QStringList lines;
        // Here both columns have a cell for each row, and an unfilled place is an empty string
        // that the "none" mark replaces.
        for (int i = 0; i < cols[0].size(); ++i)
            lines << QString::number(i + 1) + sep + (cols[0][i].isEmpty() ? cdlgcsmvtbmng::noneMark() : cols[0][i])
                         + sep + (cols[1][i].isEmpty() ? cdlgcsmvtbmng::noneMark() : cols[1][i]);
        blocks.push_back(cdlgcsmvtbmng::pkg(lines));
        break;
    }
    default: return false;
    }
    const int32_t r = TLstvwToXLSUtil::LstvwDataToTxtFile(filename, &caps, &titles, &blocks);
    if (r != TLstvwToXLSUtil::XLS_OK)
        Show_NPMsgDlg(TLstvwToXLSUtil::get_FailText(r, filename), 20);
    return r == TLstvwToXLSUtil::XLS_OK;
}

// Builds the same data column by column instead of line by line. Captions, widths and data must
// have the same number of entries in the same order, blank gap columns included.
bool TDlgCsmVtbMng::doDataOut_Xls(const QString &filename)
{
    const std::vector<QStringList> cols = board.exportColumns();
    QStringList caps;
    QVector<int32_t> widths;
    std::vector<std::unique_ptr<TDbListStrPkg>> data;
    std::vector<std::unique_ptr<TLvXlsMergeDscObj>> merges;
    QString title;
    const QString nr = cdlgcsmvtbmng::T("QXCNT_LVCLM_SETNM");
    switch (board.format) {
    case CSMCT_PDB: {
        title = S_Title();
        const QStringList three{nr, cdlgcsmvtbmng::T("QXGM_VT_USCPA"), cdlgcsmvtbmng::T("QXGM_VT_USCPB")};
        // Seven columns: number, red and blue for the first group, an empty gap, then the same
        // three for the second. The loop adds the matching data, putting the empty package before
        // the second group.
        caps = three + QStringList{QString()} + three;
        widths = {3, 14, 14, 2, 3, 14, 14};
        for (int g = 0; g < 2; ++g) {
            if (g)
                data.push_back(cdlgcsmvtbmng::pkg({}));
            data.push_back(cdlgcsmvtbmng::pkg(cdlgcsmvtbmng::numbers(int(cols[size_t(2 * g)].size()))));
            data.push_back(cdlgcsmvtbmng::pkg(cols[size_t(2 * g)]));
            data.push_back(cdlgcsmvtbmng::pkg(cols[size_t(2 * g + 1)]));
            auto m = std::make_unique<TLvXlsMergeDscObj>();
            // Merge columns count from 1: the first group's heading covers 1 to 3 and the second's
            // 5 to 7, leaving gap column 4 free.
            m->clm_1 = g ? 5 : 1;
            m->clm_2 = g ? 7 : 3;
            m->mgcaption = board.groups[size_t(g)].caption;
            m->txtcolor = g ? CLR_BLUE : CLR_RED;
            merges.push_back(std::move(m));
        }
        break;
    }
    case CSMCT_GDB:
        caps = QStringList{nr, board.groups[0].caption, board.groups[1].caption};
        widths = {3, 14, 14};
        // Numbered up to the longer team, so sizes of five and four give 1 to 5.
        data.push_back(cdlgcsmvtbmng::pkg(cdlgcsmvtbmng::numbers(int(std::max(cols[0].size(), cols[1].size())))));
        data.push_back(cdlgcsmvtbmng::pkg(cols[0]));
        data.push_back(cdlgcsmvtbmng::pkg(cols[1]));
        break;
    case CSMCT_GPG: {
        title = S_Title();
        int longest = 0;
        // One number column serves all groups, so it has to reach the end of the longest.
        for (const QStringList &c : cols)
            longest = std::max(longest, int(c.size()));
        caps << nr;
        widths << 3;
        data.push_back(cdlgcsmvtbmng::pkg(cdlgcsmvtbmng::numbers(longest)));
        for (size_t g = 0; g < cols.size(); ++g) {
            // A narrow empty column separates neighbouring groups. Three groups give six columns:
            // number, group, gap, group, gap, group.
            if (g) {
                caps << QString();
                widths << 2;
                data.push_back(cdlgcsmvtbmng::pkg({}));
            }
            caps << board.groups[g].caption;
            widths << 14;
            data.push_back(cdlgcsmvtbmng::pkg(cols[g]));
        }
        break;
    }
    case CSMCT_PRT:
        caps = QStringList{nr, cdlgcsmvtbmng::T("QXGM_VT_USCPA"), cdlgcsmvtbmng::T("QXGM_VT_USCPB")};
        widths = {3, 14, 14};
        data.push_back(cdlgcsmvtbmng::pkg(cdlgcsmvtbmng::numbers(int(cols[0].size()))));
        data.push_back(cdlgcsmvtbmng::pkg(cols[0]));
        data.push_back(cdlgcsmvtbmng::pkg(cols[1]));
        break;
    default: return false;
    }
    const int32_t r = TLstvwToXLSUtil::LstvwDataToXLSFile(filename, title, &widths, &caps, &data, &merges);
    if (r == TLstvwToXLSUtil::XLS_NOAPP)
        Show_NPMsgDlg(cdlgcsmvtbmng::T("DTT_MSG_NOXLS"), 20);
    else if (r == TLstvwToXLSUtil::XLS_FAIL)
        Show_NPMsgDlg(TLstvwToXLSUtil::get_FailText(r, TLstvwToXLSUtil::get_XlsFileName(filename)), 20);
    return r == TLstvwToXLSUtil::XLS_OK;
}

// The old file stays until the new one is written whole; only the question guards it.
bool TDlgCsmVtbMng::ask_Replace(const QString &filename)
{
    // An empty name ends the export without a question.
    if (filename.isEmpty())
        return false;
    return !QFileInfo::exists(filename) || Show_NPSelDlg(cdlgcsmvtbmng::T("DTT_MSG_FRPSE")) == 1;
}

// Looks for data before asking for a file name, so the user isn't asked to choose a file that
// would stay empty.
void TDlgCsmVtbMng::MnuDt_ToTxtClick()
{
    if (!board.hasExportData()) {
        Show_NPMsgDlg(cdlgcsmvtbmng::T("DTT_MSG_NODTT"), 20);
        return;
    }
    const QString f = get_SaveTXTFileName(S_Title());
    if (ask_Replace(f))
        doDataOut_Txt(f);
}

void TDlgCsmVtbMng::MnuDt_ToXlsClick()
{
    // Whether a spreadsheet can be made at all is tested first. The writer can still answer
    // XLS_NOAPP later, and doDataOut_Xls reports that with the same message.
    if (!TLstvwToXLSUtil::can_DataToXLSF()) {
        Show_NPMsgDlg(cdlgcsmvtbmng::T("DTT_MSG_NOXLS"), 20);
        return;
    }
    if (!board.hasExportData()) {
        Show_NPMsgDlg(cdlgcsmvtbmng::T("DTT_MSG_NODTT"), 20);
        return;
    }
    const QString f = get_SaveXLSFileName(S_Title());
    if (ask_Replace(f))
        doDataOut_Xls(f);
}

void TDlgCsmVtbMng::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}
