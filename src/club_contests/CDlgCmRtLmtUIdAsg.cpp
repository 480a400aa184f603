/*
 * Collects the nicknames allowed to register and writes them into a private copy of the
 * restriction. The list widget itself is the working store: adding and deleting change it, and
 * nicks() reads it back for the duplicate check and for the final record. to_ShowAndSetData must
 * come first, as it sets the contest type on which the minimum count and the standing note depend.
 * Each change of the list ends in upd_Ok, and the record is written when OK passes its own check.
 */
#include "CDlgCmRtLmtUIdAsg.h"

#include "CCsmSubDlgRules.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

TDlgCmRtLmtUIdAsg::TDlgCmRtLmtUIdAsg()
{
    veil_Content(); // its captions are dark
    resize(374, 614);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_Title(tenroText("QXCSMCT_RLM_TAGUID"));
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    auto *cap = new QLabel(tenroText("QXCSMCT_RLM_UIDIPT"), c);
    cap->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    g->addWidget(cap, 0, 0, 1, 2);
    LbEdt_UsNick = new QLineEdit(c);
    SBtnAdd = new TKZImgGdiBitBtn(c);
    SBtnAdd->set_Caption(tenroText("QXCSMCT_RLM_UIDADD"));
    SBtnAdd->setFixedSize(90, 28);
    g->addWidget(LbEdt_UsNick, 1, 0);
    g->addWidget(SBtnAdd, 1, 1);
    LstVw_UsLst = new QListWidget(c);
    LstVw_UsLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->addWidget(LstVw_UsLst, 2, 0, 1, 2);
    SLbl_Note = new QLabel(c);
    SLbl_Note->setWordWrap(true);
    SLbl_Note->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(128,0,0);"));
    g->addWidget(SLbl_Note, 3, 0, 1, 2);
    SBtnDel = new TKZImgGdiBitBtn(c);
    SBtnDel->set_Caption(tenroText("QXCSMCT_RLM_UIDDEL"));
    SBtnDel->setFixedSize(90, 30);
    SBtnDel->setEnabled(false);
    SBtnOK = new TKZImgGdiBitBtn(c);
    SBtnOK->set_Caption(tenroText("CAP_OK"));
    SBtnOK->setFixedSize(90, 30);
    // OK stays off until to_ShowAndSetData supplies the contest type and calls upd_Ok.
    SBtnOK->setEnabled(false);
    g->addWidget(SBtnDel, 4, 0, Qt::AlignLeft);
    g->addWidget(SBtnOK, 4, 1);
    connect(SBtnAdd, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);
    connect(LbEdt_UsNick, &QLineEdit::returnPressed, this, &TDlgCmRtLmtUIdAsg::SBtnAddClick);
    connect(SBtnDel, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnDelClick);
    connect(SBtnOK, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRtLmtUIdAsg::SBtnOKClick);
    connect(LstVw_UsLst, &QListWidget::itemSelectionChanged, this,
            [this] { SBtnDel->setEnabled(!LstVw_UsLst->selectedItems().isEmpty()); });
}

QStringList TDlgCmRtLmtUIdAsg::nicks() const
{
    QStringList out;
    for (int i = 0; i < LstVw_UsLst->count(); ++i)
        out << LstVw_UsLst->item(i)->text();
    return out;
}

void TDlgCmRtLmtUIdAsg::to_ShowAndSetData(int32_t cnttype, const TKZQXCsmCntRgsRstnInfo &rec)
{
    csmcnt_type = cnttype;
    uscount_note = TKZQXCsmCntClrInfo::getSStr_UsCountNote_Min(cnttype);
    SLbl_Note->setText(uscount_note);
    LstVw_UsLst->clear();
    // A restriction of another kind holds no nicknames, so the list then starts empty. SBtnOKClick
    // sets both the mark and the list, so nothing from that record is needed.
    if (rec.csmctrgs_mark == 3) {
        rgslmtobj = rec;
        LstVw_UsLst->addItems(csmlmt::uniqueNicks(rec.csmctrgs_dsc));
    }
    SBtnDel->setEnabled(false);
    upd_Ok();
}

void TDlgCmRtLmtUIdAsg::upd_Ok()
{
    // A negative minimum keeps OK off however long the list is, while a minimum of 0 would accept
    // an empty list.
    const int32_t min = TKZQXCsmCntClrInfo::get_UsRgsMin(csmcnt_type);
    SBtnOK->setEnabled(min >= 0 && LstVw_UsLst->count() >= min);
}

void TDlgCmRtLmtUIdAsg::SBtnAddClick()
{
    QStringList list = nicks();
    QString note;
    // The trimmed text is written back to the field, so after a refusal the user sees exactly the
    // name that was tested.
    LbEdt_UsNick->setText(LbEdt_UsNick->text().trimmed());
    // The check works on a temporary copy of the list. On refusal the widget and the typed text
    // stay and the note gives the reason; on success the copy's last entry is the name to show.
    if (!csmlmt::addNick(list, LbEdt_UsNick->text(), note)) {
        SLbl_Note->setText(note);
        return;
    }
    LstVw_UsLst->addItem(list.last());
    LbEdt_UsNick->clear();
    SLbl_Note->setText(uscount_note);
    upd_Ok();
}

void TDlgCmRtLmtUIdAsg::SBtnDelClick()
{
    SBtnDel->setEnabled(false);
    // Runs from the end because taking an item moves the later ones up. With rows 1 and 2
    // selected, a forward loop would take row 1, find the old row 2 at position 1 and pass over
    // it. takeItem hands over ownership, hence the delete.
    for (int i = LstVw_UsLst->count() - 1; i >= 0; --i)
        if (LstVw_UsLst->item(i)->isSelected())
            delete LstVw_UsLst->takeItem(i);
    SLbl_Note->setText(uscount_note);
    upd_Ok();
}

void TDlgCmRtLmtUIdAsg::SBtnOKClick()
{
    // A failed check leaves the button off and shows its message. The next successful add or any
    // delete calls upd_Ok, which decides again.
    SBtnOK->setEnabled(false);
    QString msg;
    if (!TKZQXCsmCntClrInfo::doCheck_UsRgsAsgLmt_CtMin(csmcnt_type, int32_t(LstVw_UsLst->count()), msg)) {
        SLbl_Note->setText(msg);
        return;
    }
    rgslmtobj.csmctrgs_mark = 3;
    rgslmtobj.csmctrgs_dsc = nicks();
    done(1);
}

void TDlgCmRtLmtUIdAsg::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}
