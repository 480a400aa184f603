/*
 * Lets the user restrict a list to one club and reports each change of that choice through
 * on_Changed. do_IniGpDatas fills the rows, do_ReSelGps shows or hides the controls to suit, and
 * do_LstChecked marks the chosen row and stores its id and name. The owner reads the result with
 * get_GrpSel, which also takes the check box into account.
 */
#include "CFmSchLmtGrp.h"

#include "CDbListStrPkg.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "IMainWndLookup.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTreeWidget>

namespace fmschlmtgrp {
// The chosen club's row.
constexpr int IMG_CHECKED = 20;
} // namespace fmschlmtgrp

TFmSchLmtGrp::TFmSchLmtGrp(QWidget *parent, int32_t srdtype, int32_t srdchstype)
    : QWidget(parent), srd_type(srdtype), srd_chs_type(srdchstype)
{
    ChkBox_LmGrp = new QCheckBox(tenroText(QStringLiteral("MNY_SRLMGRP")), this);
    Btn_Fresh = new TKZImgGdiBitBtn(this);
    Btn_Fresh->set_Caption(tenroText(QStringLiteral("CAP_REFRESH")));
    Btn_Fresh->setEnabled(false);
    Pnl_GrpBase = new QWidget(this);
    Lbl_GpName = new QLabel(tenroText(QStringLiteral("CAP_SGFUTNAME")), Pnl_GrpBase);
    Lbl_GpName->setObjectName(QStringLiteral("Lbl_GpName"));
    Lbl_GpName->setFont(tenroUi().SFT_NORM);
    Edt_GpName = new QLineEdit(Pnl_GrpBase);
    Btn_SrchGrp = new TKZImgGdiBitBtn(Pnl_GrpBase);
    Btn_SrchGrp->set_Caption(tenroText(QStringLiteral("CAP_SEARCHBYNAME_BTN")));
    LstVw_Grps = new QTreeWidget(Pnl_GrpBase);
    LstVw_Grps->setColumnCount(3);
    LstVw_Grps->setHeaderHidden(true);
    LstVw_Grps->setRootIsDecorated(false);
    LstVw_Grps->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The check box row ends at 2 + 24 = 26 in lay_Out, plus one pixel.
    hgt_min = 26 + 1;
    // Uses clicked, which setChecked does not emit, so the unticking inside do_ReSelGps does not
    // call it again.
    connect(ChkBox_LmGrp, &QCheckBox::clicked, this, [this](bool on) { do_ReSelGps(on); });
    connect(Btn_Fresh, &TKZImgGdiBitBtn::clicked, this, [this] {
        Btn_Fresh->setEnabled(false);
        if (on_Refresh)
            on_Refresh(srd_type, srd_chs_type);
    });
    connect(Btn_SrchGrp, &TKZImgGdiBitBtn::clicked, this, [this] { do_SrchGps(Edt_GpName->text().trimmed()); });
    connect(LstVw_Grps, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it) {
        if (it) {
            do_LstChecked(it);
            if (on_Changed)
                on_Changed();
        }
    });
    // Starts without clubs, which hides the box and the panel; on_Changed is not set yet, so
    // nobody is called.
    do_IniGpDatas(nullptr);
}

void TFmSchLmtGrp::lay_Out()
{
    const int w = width();
    ChkBox_LmGrp->setGeometry(2, 2, w - 80, 24);
    Btn_Fresh->setGeometry(w - 74, 2, 72, 24);
    // At the minimum height of 27 this would be 27 - 28 = -1, hence the clamp to 0.
    Pnl_GrpBase->setGeometry(0, 28, w, qMax(0, height() - 28));
    const int lw = Lbl_GpName->sizeHint().width();
    Lbl_GpName->setGeometry(2, 2, lw, 24);
    Edt_GpName->setGeometry(lw + 6, 2, qMax(20, w - 80 - lw - 4), 24);
    Btn_SrchGrp->setGeometry(w - 74, 2, 72, 24);
    LstVw_Grps->setGeometry(2, 30, w - 4, qMax(0, Pnl_GrpBase->height() - 32));
    LstVw_Grps->setColumnWidth(0, 26);
    LstVw_Grps->setColumnWidth(1, qMax(20, LstVw_Grps->width() - 80));
    LstVw_Grps->setColumnWidth(2, 30);
}

void TFmSchLmtGrp::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    lay_Out();
}

void TFmSchLmtGrp::do_IniGpDatas(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> *list)
{
    LstVw_Grps->clear();
    // The index refers to the rows just removed, so the next search starts at the top.
    srch_idx = -1;
    if (!list || list->empty()) {
        do_LstChecked(nullptr);
        do_ReSelGps(false);
        return;
    }
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    for (const auto &g : *list) {
        const QString name = g && lk ? lk->get_GroupName(g->grp_id) : QString();
        // The name is also empty for a null entry or a missing lookup, so g and lk can be used
        // unchecked below.
        if (name.isEmpty())
            continue;
        auto *it = new QTreeWidgetItem(LstVw_Grps);
        it->setText(1, name);
        it->setIcon(1, tenroUi().list_Icon(lk->get_GroupLogoImgidx(g->grp_id)));
        it->setText(2, QString::number(g->own_count));
        // do_LstChecked reads the id back from here; column 0 itself shows only the mark.
        it->setData(0, Qt::UserRole, g->grp_id);
    }
    do_ReSelGps(ChkBox_LmGrp->isChecked());
    Btn_Fresh->setEnabled(false);
}

int32_t TFmSchLmtGrp::get_GrpSel() const
{
    // selgp_id can hold a club while the box is off, because do_ReSelGps chooses a row either way.
    // With club 12 chosen and the box unticked the result is 0, so read this and not selgp_id.
    return ChkBox_LmGrp->isChecked() && LstVw_Grps->topLevelItemCount() > 0 ? selgp_id : 0;
}

bool TFmSchLmtGrp::Is_ShowGpList() const
{
    return LstVw_Grps->topLevelItemCount() > 0;
}

void TFmSchLmtGrp::do_ReSelGps(bool on)
{
    Pnl_GrpBase->setEnabled(on);
    if (Is_ShowGpList()) {
        Pnl_GrpBase->show();
        // Setting the current item fires currentItemChanged, so on_Changed can run here and once
        // more at the end; the owner's handler has to bear both calls.
        if (!LstVw_Grps->currentItem())
            LstVw_Grps->setCurrentItem(LstVw_Grps->topLevelItem(0));
        do_LstChecked(LstVw_Grps->currentItem());
        ChkBox_LmGrp->show();
        QFont f = ChkBox_LmGrp->font();
        f.setBold(on);
        ChkBox_LmGrp->setFont(f);
        // pure red does not read on the blue skin: the shade of it that does
        ChkBox_LmGrp->setStyleSheet(on ? QStringLiteral("color: #600000;") : QString());
    } else {
        Pnl_GrpBase->hide();
        ChkBox_LmGrp->setChecked(false);
        ChkBox_LmGrp->hide();
    }
    lay_Out();
    if (on_Changed)
        on_Changed();
}

void TFmSchLmtGrp::do_LstChecked(QTreeWidgetItem *it)
{
    // Wipes the mark from all rows first, so that at most one carries it; a null item then leaves
    // none chosen.
    for (int i = 0; i < LstVw_Grps->topLevelItemCount(); ++i) {
        LstVw_Grps->topLevelItem(i)->setText(0, QString());
        LstVw_Grps->topLevelItem(i)->setIcon(0, QIcon());
    }
    if (!it) {
        selgp_id = 0;
        selgp_name.clear();
        return;
    }
    const QIcon checked = tenroUi().list_Icon(fmschlmtgrp::IMG_CHECKED);
    if (checked.isNull())
        it->setText(0, QStringLiteral("\u2714"));
    else
        it->setIcon(0, checked);
    LstVw_Grps->scrollToItem(it);
    selgp_id = it->data(0, Qt::UserRole).toInt();
    selgp_name = it->text(1);
}

// Finds the next club whose name contains the text, case-sensitively, going on from the last hit
// and not from a clicked row. With matches in rows 1 and 3, repeated calls choose 1, 3, then 1
// again. Without a match the current row stays.
void TFmSchLmtGrp::do_SrchGps(const QString &text)
{
    if (text.isEmpty())
        return;
    const int n = LstVw_Grps->topLevelItemCount();
    for (int pass = 0; pass < 2; ++pass) {
        const int from = srch_idx < 0 ? 0 : srch_idx;
        for (int i = from; i < n; ++i) {
            // Skipping the last hit makes a repeated search move on instead of stopping at the
            // same row.
            if (i == srch_idx || !LstVw_Grps->topLevelItem(i)->text(1).contains(text))
                continue;
            srch_idx = i;
            LstVw_Grps->setCurrentItem(LstVw_Grps->topLevelItem(i));
            return;
        }
        // This pass already began at row 0, so a second one would find nothing new.
        if (srch_idx < 0)
            return;
        // Wraps round: the second pass starts at row 0 and may return to the previous hit if it is
        // the only one.
        srch_idx = -1;
    }
}
