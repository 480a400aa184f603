/*
 * Lets the user choose whether a registration restriction covers any club or only the clubs in the
 * right-hand list. to_ShowAndSetData copies the restriction into rgslmtobj and deals the clubs out
 * to the two lists; the arrows then carry rows from one to the other. The radio buttons decide
 * whether the lists can be used and whether OK needs a club on the right. OK writes the chosen ids
 * back into rgslmtobj and closes with 1. An empty id list stands for any club, both when loading
 * and when storing.
 */
#include "CDlgCmRtLmtGrpAsg.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <algorithm>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace cdlgcmrtlmtgrpasg {

QTreeWidget *newList(QWidget *parent)
{
    auto *l = new QTreeWidget(parent);
    l->setHeaderLabels({QString(), tenroText("USGP_GP_IDCAP"), tenroText("USGP_GP_NAMECAP")});
    l->setRootIsDecorated(false);
    l->setColumnWidth(0, 1);
    l->setColumnWidth(1, 60);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return l;
}

// The id is stored as a number beside its text because sorting and OK read it from there. Sorted
// as text, 10 would come before 9.
void addClub(QTreeWidget *l, int32_t id, const QString &name)
{
    auto *it = new QTreeWidgetItem(l, {QString(), QString::number(id), QStringLiteral("  ") + name});
    it->setData(1, Qt::UserRole, id);
}

// takeChildren detaches the rows without deleting them, and addTopLevelItems gives them back to
// the tree, so no row is lost or copied in between.
void sortById(QTreeWidget *l)
{
    QList<QTreeWidgetItem *> items = l->invisibleRootItem()->takeChildren();
    std::stable_sort(items.begin(), items.end(), [](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return a->data(1, Qt::UserRole).toInt() < b->data(1, Qt::UserRole).toInt();
    });
    l->addTopLevelItems(items);
}

} // namespace cdlgcmrtlmtgrpasg

TDlgCmRtLmtGrpAsg::TDlgCmRtLmtGrpAsg()
{
    veil_Content(); // its captions are dark
    resize(607, 644);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_Title(tenroText("QXCSMCT_RLM_TAGGRP"));
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    RdBtn_All = new QRadioButton(tenroText("QXCSMCT_RLM_GRPANY"), c);
    RdBtn_All->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,128,0);"));
    RdBtn_Sel = new QRadioButton(tenroText("QXCSMCT_RLM_GRPASG"), c);
    RdBtn_Sel->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255,0,0);"));
    auto *setCap = new QLabel(QStringLiteral(" ") + tenroText("QXCSMCT_RLM_SETGP") + QStringLiteral(" "), c);
    setCap->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(128,0,0);"));
    g->addWidget(setCap, 0, 0, 1, 3);
    g->addWidget(RdBtn_All, 1, 0);
    g->addWidget(RdBtn_Sel, 1, 2);
    g->addWidget(new QLabel(tenroText("USGP_TBLISTCAP"), c), 2, 0);
    g->addWidget(new QLabel(tenroText("QXCSMCT_RLM_GPLSTG"), c), 2, 2);
    LstVw_GpAll = cdlgcmrtlmtgrpasg::newList(c);
    LstVw_GpSel = cdlgcmrtlmtgrpasg::newList(c);
    SBtn_TrsRgt = new TKZImgGdiBitBtn(c);
    SBtn_TrsRgt->set_Caption(QStringLiteral(">>"));
    SBtn_TrsRgt->setFixedSize(40, 26);
    SBtn_TrsLft = new TKZImgGdiBitBtn(c);
    SBtn_TrsLft->set_Caption(QStringLiteral("<<"));
    SBtn_TrsLft->setFixedSize(40, 26);
    auto *mid = new QVBoxLayout;
    mid->addStretch(1);
    mid->addWidget(SBtn_TrsRgt);
    mid->addWidget(SBtn_TrsLft);
    mid->addStretch(1);
    g->addWidget(LstVw_GpAll, 3, 0);
    g->addLayout(mid, 3, 1);
    g->addWidget(LstVw_GpSel, 3, 2);
    Lbl_Note = new QLabel(c);
    Lbl_Note->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(128,0,0);"));
    g->addWidget(Lbl_Note, 4, 0, 1, 2);
    SBtnOK = new TKZImgGdiBitBtn(c);
    SBtnOK->set_Caption(tenroText("CAP_OK"));
    SBtnOK->setFixedSize(110, 30);
    g->addWidget(SBtnOK, 4, 2, Qt::AlignRight);
    // Checked before the first refresh_Mode, which reads the radio buttons to set up the lists and
    // OK.
    RdBtn_All->setChecked(true);
    connect(RdBtn_All, &QRadioButton::clicked, this, &TDlgCmRtLmtGrpAsg::refresh_Mode);
    connect(RdBtn_Sel, &QRadioButton::clicked, this, &TDlgCmRtLmtGrpAsg::refresh_Mode);
    auto cur = [](QTreeWidget *l) { return l->currentItem() ? l->indexOfTopLevelItem(l->currentItem()) : -1; };
    connect(SBtn_TrsRgt, &TKZImgGdiBitBtn::clicked, this, [this, cur] { moveRight(cur(LstVw_GpAll)); });
    connect(SBtn_TrsLft, &TKZImgGdiBitBtn::clicked, this, [this, cur] { moveLeft(cur(LstVw_GpSel)); });
    // A click in one list clears the selection in the other, so at most one arrow is enabled at a
    // time.
    connect(LstVw_GpAll, &QTreeWidget::itemClicked, this, [this] {
        LstVw_GpSel->clearSelection();
        upd_MoveBtns();
    });
    connect(LstVw_GpSel, &QTreeWidget::itemClicked, this, [this] {
        LstVw_GpAll->clearSelection();
        upd_MoveBtns();
    });
    connect(SBtnOK, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRtLmtGrpAsg::SBtnOKClick);
    refresh_Mode();
}

// Takes only restrictions with mark 2; for another mark the lists and rgslmtobj stay as they were.
// Ids are compared as whole decimal strings, so a stored 12 selects club 12 and not club 1.
void TDlgCmRtLmtGrpAsg::to_ShowAndSetData(const TKZQXCsmCntRgsRstnInfo &rec, const QList<TClub> &clubs)
{
    if (rec.csmctrgs_mark != 2)
        return;
    rgslmtobj = rec;
    LstVw_GpAll->clear();
    LstVw_GpSel->clear();
    const bool named = !rec.csmctrgs_dsc.isEmpty();
    for (const TClub &club : clubs)
        cdlgcmrtlmtgrpasg::addClub(named && rec.csmctrgs_dsc.contains(QString::number(club.first)) ? LstVw_GpSel
                                                                                                   : LstVw_GpAll,
                                   club.first, club.second);
    cdlgcmrtlmtgrpasg::sortById(LstVw_GpSel);
    cdlgcmrtlmtgrpasg::sortById(LstVw_GpAll);
    (named ? RdBtn_Sel : RdBtn_All)->setChecked(true);
    // setChecked does not emit clicked, so the mode has to be applied here. If ids were stored but
    // none belongs to a club in clubs, the right list is empty and OK starts disabled.
    refresh_Mode();
}

// Changing the mode disables the lists but keeps their rows, so going to any club and back does
// not lose the selection made so far. The arrows go off because the row selections are cleared.
void TDlgCmRtLmtGrpAsg::refresh_Mode()
{
    const bool sel = RdBtn_Sel->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(LstVw_GpAll), static_cast<QWidget *>(LstVw_GpSel)})
        w->setEnabled(sel);
    LstVw_GpAll->clearSelection();
    LstVw_GpSel->clearSelection();
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    SBtnOK->setEnabled(!sel || LstVw_GpSel->topLevelItemCount() > 0);
}

void TDlgCmRtLmtGrpAsg::upd_MoveBtns()
{
    SBtn_TrsRgt->setEnabled(RdBtn_Sel->isChecked() && !LstVw_GpAll->selectedItems().isEmpty());
    SBtn_TrsLft->setEnabled(RdBtn_Sel->isChecked() && !LstVw_GpSel->selectedItems().isEmpty());
}

// takeTopLevelItem hands the row over to the caller and the other list takes it on. It is added at
// the end without sorting again. Row -1 moves nothing and just turns the arrows off.
void TDlgCmRtLmtGrpAsg::moveRight(int row)
{
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    if (QTreeWidgetItem *it = row >= 0 ? LstVw_GpAll->takeTopLevelItem(row) : nullptr) {
        LstVw_GpSel->addTopLevelItem(it);
        // The right list now has at least one row, which is all OK asks for.
        SBtnOK->setEnabled(true);
    }
}

void TDlgCmRtLmtGrpAsg::moveLeft(int row)
{
    SBtn_TrsRgt->setEnabled(false);
    SBtn_TrsLft->setEnabled(false);
    if (QTreeWidgetItem *it = row >= 0 ? LstVw_GpSel->takeTopLevelItem(row) : nullptr)
        LstVw_GpAll->addTopLevelItem(it);
    // Taking the last club out of the right list disables OK while the chosen-clubs mode is on.
    SBtnOK->setEnabled(!RdBtn_Sel->isChecked() || LstVw_GpSel->topLevelItemCount() > 0);
}

void TDlgCmRtLmtGrpAsg::SBtnOKClick()
{
    const bool sel = RdBtn_Sel->isChecked();
    // Storing an empty list would read back as any club, the opposite of the mode chosen, so it is
    // refused with a note.
    if (sel && LstVw_GpSel->topLevelItemCount() == 0) {
        Lbl_Note->setText(tenroText("QXCSMCT_RLM_GPLSNMSG"));
        return;
    }
    rgslmtobj.csmctrgs_mark = 2;
    // Cleared in both modes: for any club the list stays empty, whatever rows the right list still
    // holds. Otherwise the ids follow the order on screen, so 3 and 8 loaded and 5 moved in later
    // are stored as 3, 8, 5.
    rgslmtobj.csmctrgs_dsc.clear();
    if (sel)
        for (int i = 0; i < LstVw_GpSel->topLevelItemCount(); ++i)
            rgslmtobj.csmctrgs_dsc << QString::number(LstVw_GpSel->topLevelItem(i)->data(1, Qt::UserRole).toInt());
    done(1);
}

// The flag is not used; the background image and its drawing style come from the shared UI
// settings.
void TDlgCmRtLmtGrpAsg::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}
