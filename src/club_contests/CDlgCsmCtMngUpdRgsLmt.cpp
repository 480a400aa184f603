/*
 * Asks for two group ids, one per side of a contest, and sends them with a mark through the
 * transfer bean. ini_Data has to run first, because the OK handler gives up on a negative state or
 * an empty contest id. Both buttons share the check in is_GpidOk; OK then lets csmlmt::mngDecide
 * turn the original state, the old and new ids and the radio choice into either a message key or
 * the mark to send. The dialog ends with 1 after an accepted input and with 2 when its contest
 * data is missing.
 */
#include "CDlgCsmCtMngUpdRgsLmt.h"

#include "CCsmSubDlgRules.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "IMainWndLookup.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TDlgCsmCtMngUpdRgsLmt::TDlgCsmCtMngUpdRgsLmt()
{
    veil_Content(); // its captions are dark
    resize(624, 625);
    set_S_BoardSizeable(false);
    // Contest, team and player names are shown as typed, never as markup.
    Lab_Caption->setTextFormat(Qt::PlainText);
    set_S_WinIconMaxEnable(false);
    set_S_Title(tenroText("QXCSMCT_MNG_EDRGLT"));
    // The lookup is fetched anew on each call, and without one the name is simply empty.
    groupName = [](int32_t id) {
        const IMainWndLookup *l = tenroCtx().MAIN_LOOKUP;
        return l ? l->get_GroupName(id) : QString();
    };
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    auto *head = new QLabel(tenroText("CAP_SYSTIPSHEAD"), c);
    head->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *note = new QLabel(QStringLiteral("      ") + tenroText("QXCSMCT_MNG_CTVDNT"), c);
    note->setWordWrap(true);
    // a darker red: pure red reads at 4 : 1 only on the light veil
    note->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    g->addWidget(head, 0, 0, 1, 3);
    g->addWidget(note, 1, 0, 1, 3);
    auto edit = [c](bool ro) {
        auto *e = new QLineEdit(c);
        e->setReadOnly(ro);
        return e;
    };
    LbEdt_SetNm1 = edit(true);
    LbEdt_SetNm2 = edit(true);
    LbEdt_GpNm1 = edit(true);
    LbEdt_GpNm2 = edit(true);
    LbEdt_GpID1 = edit(false);
    LbEdt_GpID2 = edit(false);
    // Nine digits stay below the int32_t limit of 2147483647. The validator does not stop the
    // field from being empty, so the id check still receives the raw text.
    for (QLineEdit *e : {LbEdt_GpID1, LbEdt_GpID2})
        e->setValidator(new QIntValidator(0, 999999999, e));
    const QString cols[3] = {tenroText("QXCSMCT_MNG_CTGPNM"), tenroText("QXCSMCT_MNG_LMTGRP"),
                             tenroText("QXCSMCT_MNG_IPTGID")};
    for (int i = 0; i < 3; ++i)
        g->addWidget(new QLabel(cols[i], c), 2, i);
    g->addWidget(LbEdt_SetNm1, 3, 0);
    g->addWidget(LbEdt_GpNm1, 3, 1);
    g->addWidget(LbEdt_GpID1, 3, 2);
    g->addWidget(LbEdt_SetNm2, 4, 0);
    g->addWidget(LbEdt_GpNm2, 4, 1);
    g->addWidget(LbEdt_GpID2, 4, 2);
    RBtn_OnlyRgs = new QRadioButton(tenroText("QXCSMCT_MNG_EDRGOL"), c);
    RBtn_OnlyRgs->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(192,0,0);"));
    RBtn_UpdRgVd = new QRadioButton(tenroText("QXCSMCT_MNG_EDRGVD"), c);
    RBtn_UpdRgVd->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,128,0);"));
    // Both radio buttons share one parent, which makes them exclusive: checking one clears the
    // other, and a single isChecked() tells the choice.
    RBtn_OnlyRgs->setChecked(true);
    g->addWidget(RBtn_OnlyRgs, 5, 0, 1, 3);
    g->addWidget(RBtn_UpdRgVd, 6, 0, 1, 3);
    SBtn_Chk = new TKZImgGdiBitBtn(c);
    SBtn_Chk->set_Caption(tenroText("USGP_SDMNY_CHK"));
    SBtn_Chk->setFixedSize(110, 30);
    SBtn_Ok = new TKZImgGdiBitBtn(c);
    SBtn_Ok->set_Caption(tenroText("QXCSMCT_MNG_UDSURE"));
    SBtn_Ok->setFixedSize(110, 30);
    g->addWidget(SBtn_Chk, 7, 1);
    g->addWidget(SBtn_Ok, 7, 2);
    connect(SBtn_Chk, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtMngUpdRgsLmt::SBtn_ChkClick);
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtMngUpdRgsLmt::SBtn_OkClick);
}

void TDlgCsmCtMngUpdRgsLmt::ini_Data(int32_t orivdst, const QString &cntid, const QString &cntname,
                                     const QString &setname1, const QString &setname2, const QString &gpname1,
                                     const QString &gpname2, int32_t gpid1, int32_t gpid2)
{
    // The short form sets the title, side names, state and contest id; only the group names and
    // ids are added here. The ids are also kept as origpid1 and origpid2, since the fields may be
    // edited before mngDecide needs the old values.
    ini_Data(orivdst, cntid, cntname, setname1, setname2);
    LbEdt_GpNm1->setText(gpname1);
    LbEdt_GpNm2->setText(gpname2);
    LbEdt_GpID1->setText(QString::number(gpid1));
    LbEdt_GpID2->setText(QString::number(gpid2));
    origpid1 = gpid1;
    origpid2 = gpid2;
}

void TDlgCsmCtMngUpdRgsLmt::ini_Data(int32_t orivdst, const QString &cntid, const QString &cntname,
                                     const QString &setname1, const QString &setname2)
{
    set_S_Title(QStringLiteral("『 ") + cntname + QStringLiteral(" 』 ") + tenroText("QXCSMCT_MNG_EDRGLT"));
    LbEdt_SetNm1->setText(setname1);
    LbEdt_SetNm2->setText(setname2);
    ori_vdst = orivdst;
    cnt_id = cntid;
    // In state 1 the second choice is locked out. Checking the first button also clears the
    // second, so SBtn_OkClick then passes false to mngDecide.
    if (ori_vdst == 1) {
        RBtn_OnlyRgs->setChecked(true);
        RBtn_UpdRgVd->setEnabled(false);
    }
}

bool TDlgCsmCtMngUpdRgsLmt::is_GpidOk(int32_t &gpid1, int32_t &gpid2, QString &errmsg)
{
    QString names[2];
    const bool ok = csmlmt::gpidOk(LbEdt_GpID1->text(), LbEdt_GpID2->text(), groupName, gpid1, gpid2, names, errmsg);
    // Names that came back are shown even if the check as a whole failed; an empty one leaves the
    // field's present text alone.
    if (!names[0].isEmpty())
        LbEdt_GpNm1->setText(names[0]);
    if (!names[1].isEmpty())
        LbEdt_GpNm2->setText(names[1]);
    return ok;
}

void TDlgCsmCtMngUpdRgsLmt::SBtn_ChkClick()
{
    int32_t a = 0, b = 0;
    QString err;
    // Only the verdict matters here: the parsed ids are dropped and nothing is sent, though the
    // name fields may be refreshed.
    Show_NPMsgDlg(is_GpidOk(a, b, err) ? tenroText("USGP_SDMNY_CHKOK") : err, 20);
}

void TDlgCsmCtMngUpdRgsLmt::SBtn_OkClick()
{
    if (ori_vdst < 0 || cnt_id.isEmpty()) {
        Show_NPMsgDlg(tenroText("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    int32_t a = 0, b = 0;
    QString err;
    // A failed check keeps the dialog open so that the ids can be corrected.
    if (!is_GpidOk(a, b, err)) {
        Show_NPMsgDlg(err, 20);
        return;
    }
    int32_t mark = 0;
    // A non-empty key names the message that refuses the change; mark is used only when the key is
    // empty.
    const QString key = csmlmt::mngDecide(ori_vdst, origpid1, origpid2, a, b, RBtn_UpdRgVd->isChecked(), mark);
    if (!key.isEmpty()) {
        Show_NPMsgDlg(tenroText(key), 20);
        return;
    }
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_Cmc_MngVdCnt(cnt_id, mark, {a, b});
    // Reports that the input passed the checks; the answer to the request is not awaited here.
    done(1);
}
