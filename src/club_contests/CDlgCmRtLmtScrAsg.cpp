/*
 * Lets the user choose a lowest and a highest level and writes them into a private copy of the
 * restriction. to_ShowAndSetData loads the record into the two combo boxes, and chk_Range runs on
 * each later change to switch the note and the OK button. SBtnOKClick stores the choice and ends
 * with result 1; reject ends with 2 and leaves the copy as loaded.
 */
#include "CDlgCmRtLmtScrAsg.h"

#include "CCsmSubDlgRules.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TDlgCmRtLmtScrAsg::TDlgCmRtLmtScrAsg()
{
    veil_Content(); // its captions are dark
    resize(381, 350);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_Title(tenroText("QXCSMCT_RLM_TAGSCR"));
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    auto *cap = new QLabel(tenroText("QXCSMCT_RLM_SCRCAP"), c);
    cap->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    g->addWidget(cap, 0, 0, 1, 2);
    Cbx_MinLev = new QComboBox(c);
    Cbx_MaxLev = new QComboBox(c);
    // Both boxes get the same captions in the same order, so their positions can be compared
    // directly. A position is one less than the level number that SBtnOKClick stores.
    for (QComboBox *b : {Cbx_MinLev, Cbx_MaxLev}) {
        b->setMaxVisibleItems(16);
        for (const QString &lev : get_GoLevRangeCapList())
            b->addItem(QStringLiteral("   ") + lev);
    }
    g->addWidget(new QLabel(tenroText("QXCSMCT_RLM_MINLEV"), c), 1, 0);
    g->addWidget(Cbx_MinLev, 1, 1);
    g->addWidget(new QLabel(tenroText("QXCSMCT_RLM_MAXLEV"), c), 2, 0);
    g->addWidget(Cbx_MaxLev, 2, 1);
    SLbl_Note = new QLabel(c);
    SLbl_Note->setWordWrap(true);
    SLbl_Note->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(128,0,0);"));
    g->addWidget(SLbl_Note, 3, 0, 1, 2);
    SBtnOK = new TKZImgGdiBitBtn(c);
    SBtnOK->set_Caption(tenroText("CAP_OK"));
    SBtnOK->setFixedSize(110, 30);
    g->addWidget(SBtnOK, 4, 1, Qt::AlignRight);
    // The whole range is preselected before the signals are connected, so chk_Range does not run
    // during construction.
    Cbx_MinLev->setCurrentIndex(0);
    Cbx_MaxLev->setCurrentIndex(Cbx_MaxLev->count() - 1);
    connect(Cbx_MinLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::chk_Range);
    connect(Cbx_MaxLev, &QComboBox::currentIndexChanged, this, &TDlgCmRtLmtScrAsg::chk_Range);
    connect(SBtnOK, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRtLmtScrAsg::SBtnOKClick);
}

void TDlgCmRtLmtScrAsg::to_ShowAndSetData(const TKZQXCsmCntRgsRstnInfo &rec)
{
    rgslmtobj = rec;
    int mn = 0, mx = 0;
    csmlmt::levelPositions(rec, mn, mx);
    // Without the blockers, setting the first box would check the new minimum against the old
    // maximum. They last until the method returns, so the check is called by hand once both
    // positions are set.
    const QSignalBlocker b1(Cbx_MinLev), b2(Cbx_MaxLev);
    Cbx_MinLev->setCurrentIndex(mn);
    Cbx_MaxLev->setCurrentIndex(mx);
    chk_Range();
}

void TDlgCmRtLmtScrAsg::chk_Range()
{
    const bool ok = csmlmt::levelRangeOk(Cbx_MinLev->currentIndex(), Cbx_MaxLev->currentIndex());
    SLbl_Note->setText(ok ? QString() : tenroText("QXCSMCT_RLM_SCNOTE"));
    SBtnOK->setEnabled(ok);
}

void TDlgCmRtLmtScrAsg::SBtnOKClick()
{
    // The range is tested again here, so the stored record does not depend on the button's enabled
    // state.
    if (!csmlmt::levelRangeOk(Cbx_MinLev->currentIndex(), Cbx_MaxLev->currentIndex()))
        return;
    // Mark 1 is the level kind that TDlgCmRtLmtScrInfo expects. Positions 2 and 7 are stored as
    // "3" and "8", lowest first, because the levels count from 1.
    rgslmtobj.csmctrgs_mark = 1;
    rgslmtobj.csmctrgs_dsc =
        QStringList{QString::number(Cbx_MinLev->currentIndex() + 1), QString::number(Cbx_MaxLev->currentIndex() + 1)};
    done(1);
}

void TDlgCmRtLmtScrAsg::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}
