/*
 * Shows the rewards of a club contest read-only, in one dialog class whose look decides which
 * widgets are used. The constructor builds either a form with two or four amount fields or a
 * preview list, and set_RwdInfo later fills whichever exists from the reward table. The small
 * subclasses do no more than fix the look, and make_ForKind maps a contest kind to one of them.
 * The look does not change after construction, so set_RwdInfo can rely on the widgets made for it.
 */
#include "CDlgCmRwdIf.h"

#include "CKZQXCsmCntLvRows.h"
#include "CKZQXCsmCntRwdMng.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cmrwdif {
QString K(const char *key)
{
    return tenroText(key);
}
// Kind 0 and kind 1 have their own text; every other game kind shares the third.
QString note_Key(int32_t chstype)
{
    return K(chstype == 0 ? "QXCSMCT_RWDFBD_GO" : chstype == 1 ? "QXCSMCT_RWDFBD_CC" : "QXCSMCT_RWDFBD_IC");
}
// Without a resource source the result is a null image.
QImage smallIcon(const char *list, int idx)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QLatin1String(list), idx) : QImage();
}
// Pure red reads 4 : 1 on the light veil; the notes take a darker red.
const QString NOTE_CSS = QStringLiteral("color:#c00000;font-weight:bold");
} // namespace cmrwdif

TDlgCmRwdIf::TDlgCmRwdIf(TLook look) : m_Look(look)
{
    set_S_Title(cmrwdif::K("QXCSMCT_CAP_FDRG"));
    set_S_WinIconMaxEnable(false);
    veil_Content(); // dark captions and the red note do not read on the bare skin
    Panel_SPF_ContBase->setFont(tenroUi().SFT_BIG);
    resize(340, look == PDB || look == PRT ? 430 : 260);
    auto *v = new QVBoxLayout(Panel_SPF_ContBase);
    Lab_RwdFbd = new QLabel;
    Lab_RwdFbd->setTextFormat(Qt::PlainText);
    Lab_RwdFbd->setWordWrap(true);
    Lab_RwdFbd->setStyleSheet(cmrwdif::NOTE_CSS);
    Lab_Gdb_RwdIsGp = new QLabel;
    Lab_Gdb_RwdIsGp->setTextFormat(Qt::PlainText);
    Lab_Gdb_RwdIsGp->setStyleSheet(cmrwdif::NOTE_CSS);
    Lab_Gdb_RwdIsGp->setVisible(look == GDP);
    v->addWidget(Lab_Gdb_RwdIsGp);
    auto *f = new QFormLayout;
    // The two-place looks use two fields and GPG four. PDB and PRT use none, as their table goes
    // into the list below.
    const int fields = look == FQ || look == GDP ? 2 : look == GPG ? 4 : 0;
    // All four pairs are created for every look, so the array entries are not null even where the
    // form does not use them.
    for (int i = 0; i < 4; ++i) {
        Lbl_RwdMny[size_t(i)] = new QLabel;
        Edt_RwdMny[size_t(i)] = new QLineEdit(QStringLiteral("0"));
        Edt_RwdMny[size_t(i)]->setReadOnly(true);
        if (i < fields)
            f->addRow(Lbl_RwdMny[size_t(i)], Edt_RwdMny[size_t(i)]);
        else {
            Lbl_RwdMny[size_t(i)]->hide();
            Edt_RwdMny[size_t(i)]->hide();
        }
    }
    v->addLayout(f);
    // This look has one fixed note, so the text is set here and set_RwdInfo merely shows or hides
    // it. In the other looks set_RwdInfo writes or empties the text instead.
    if (look == FQ) {
        Lbl_RwdMny[0]->setText(cmrwdif::K("QXCSMCT_CAP_RW_1"));
        Lbl_RwdMny[1]->setText(cmrwdif::K("QXCSMCT_CAP_RW_2"));
        Lab_RwdFbd->setText(cmrwdif::K("QXCSMCT_RWDFBD_PIT"));
        Lab_RwdFbd->hide();
    } else if (look == GPG) {
        // The number replaces the mark %1% in the translated caption, so a translation can put it
        // where its grammar needs it.
        static const char *nums[4] = {" 1 ", " 2 ", " 3 ", " 4 "};
        for (int i = 0; i < 4; ++i)
            Lbl_RwdMny[size_t(i)]->setText(
                cmrwdif::K("QXCSMCT_CAP_RKGP").replace(QStringLiteral("%1%"), QLatin1String(nums[i])));
    }
    if (look == PDB || look == PRT) {
        if (look == PDB) {
            auto *pv = new QLabel(cmrwdif::K("QXCSMCT_FD_PVPDB"));
            pv->setWordWrap(true);
            pv->setStyleSheet(QStringLiteral("color:#800000"));
            pv->setFont(tenroUi().SFT_BIG);
            v->addWidget(pv);
        }
        // Created for PDB and PRT and null for the other looks. The columns set here must match
        // the row builder that set_RwdInfo picks for the same look.
        LstVw_RwdPrew = new QTreeWidget;
        LstVw_RwdPrew->setRootIsDecorated(false);
        TKZQXCsmCntTreeBinding::iniLstVw(LstVw_RwdPrew, look == PDB ? TKZQXCsmCntLvRows::ini_LstVwColumn_Pdb(300)
                                                                    : TKZQXCsmCntLvRows::ini_LstVwColumn(300));
        v->addWidget(LstVw_RwdPrew, 1);
    }
    v->addWidget(Lab_RwdFbd);
    Btn_OK = new TKZImgGdiBitBtn;
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, cmrwdif::smallIcon(TResName::SBtnIcnList, 0),
                                          cmrwdif::smallIcon(TResName::SBtnIcnAList, 0), tenroUi().SFT_BIG, false);
    Btn_OK->set_Caption(cmrwdif::K("CAP_CLOSE"));
    Btn_OK->setFixedSize(110, 30);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    v->addWidget(Btn_OK, 0, Qt::AlignHCenter);
}

// The caller owns the returned window. The kinds CSMCT_PRT and CSMCT_PLG share one window because
// both show the whole table as a list.
TDlgCmRwdIf *TDlgCmRwdIf::make_ForKind(int32_t cttype)
{
    switch (cttype) {
    case CSMCT_FQ: return new TDlgCmRwdIfFq;
    case CSMCT_PDB: return new TDlgCmRwdIfPdb;
    case CSMCT_GDB: return new TDlgCmRwdIfGdp;
    case CSMCT_GPG: return new TDlgCmRwdIfGpg;
    case CSMCT_PRT:
    case CSMCT_PLG: return new TDlgCmRwdIfPrt;
    default: return nullptr;
    }
}

void TDlgCmRwdIf::set_RwdInfo(int32_t chstype, int32_t gpcut, const TKZQXCsmCntRwdMng *rwdmng)
{
    if (!rwdmng)
        return;
    // The rule flag controls the note in every look. For FQ it switches visibility, while for the
    // others a false flag leaves an empty text.
    if (m_Look == FQ)
        Lab_RwdFbd->setVisible(rwdmng->Is_RwdRulVad);
    else
        Lab_RwdFbd->setText(rwdmng->Is_RwdRulVad ? cmrwdif::note_Key(chstype) : QString());
    // These captions depend on whether the reward goes to the group, which is known from the table
    // and not from the look, so they stay blank until this call.
    if (m_Look == GDP) {
        const bool grp = rwdmng->Is_RwdToGrpAll;
        Lab_Gdb_RwdIsGp->setText(cmrwdif::K(grp ? "QXCSMCT_CAP_RWGRP" : "QXCSMCT_CAP_RWSGM"));
        Lbl_RwdMny[0]->setText(cmrwdif::K(grp ? "QXCSMCT_CAP_RWGP1" : "QXCSMCT_CAP_RWSGM1"));
        Lbl_RwdMny[1]->setText(cmrwdif::K(grp ? "QXCSMCT_CAP_RWGP2" : "QXCSMCT_CAP_RWSGM2"));
    }
    // A place without an entry shows "0".
    auto place = [rwdmng](int p) {
        const QString s = rwdmng->get_OneRwdInfo_ShowStr(p);
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    if (m_Look == FQ || m_Look == GDP) {
        Edt_RwdMny[0]->setText(place(1));
        Edt_RwdMny[1]->setText(place(2));
    } else if (m_Look == GPG) {
        // A count of 2 or 3 shows that many places and any other value shows all four, so 0 and 7
        // both give 4.
        const int shown = gpcut == 2 || gpcut == 3 ? gpcut : 4;
        // Visibility is set both ways, so a later call with more teams brings back fields that an
        // earlier one hid. Places count from 1 and the arrays from 0: field 0 shows place 1.
        for (int i = 0; i < 4; ++i) {
            const bool on = i < shown;
            Lbl_RwdMny[size_t(i)]->setVisible(on);
            Edt_RwdMny[size_t(i)]->setVisible(on);
            if (on)
                Edt_RwdMny[size_t(i)]->setText(place(i + 1));
        }
    } else if (LstVw_RwdPrew) {
        // Rows are appended below, so a repeated call would otherwise list the table twice.
        LstVw_RwdPrew->clear();
        const QVector<TKZQXCsmLvRow> rows =
            m_Look == PDB ? TKZQXCsmCntLvRows::toShowData_Rwd_PDB(*rwdmng) : TKZQXCsmCntLvRows::toShowData_Rwd(*rwdmng);
        for (const TKZQXCsmLvRow &r : rows) {
            auto *it = new QTreeWidgetItem(LstVw_RwdPrew);
            // Cell 0 goes to column 1, which leaves column 0 without text.
            for (int c = 0; c < r.cells.size(); ++c)
                it->setText(c + 1, r.cells.at(c).text);
        }
    }
}
