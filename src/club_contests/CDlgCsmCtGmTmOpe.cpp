/*
 * Lets the user pick a new clock for a contest's games beside a read-only view of the present one.
 * The constructor only lays out the two columns; ini_GmTmRule has to run before the dialog is
 * used, since it fills the lists and the right-hand labels. A list index is the sole link between
 * a shown text and its value, so the text and value tables must keep the same order. OK overwrites
 * the loaded gm_ori fields with the choices, while Cancel leaves them as loaded.
 */
#include "CDlgCsmCtGmTmOpe.h"

#include "CKZCsmCrtRules.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dlgcsmctgmtmope {

// Position of a value in a table; -1 when it is no choice.
template <class Arr> int posOf(const Arr &a, int32_t v)
{
    // The first match wins if a value occurs twice. With values 10, 20, 30, looking up 20 gives 1
    // and looking up 25 gives -1.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] == v)
            return int(i);
    return -1;
}

// Expects texts to run parallel to vals and to be at least as long, because the position found in
// one indexes the other.
template <class Arr, class Str> QString textOf(const Arr &vals, const Str &texts, int32_t v)
{
    // The -1 must be caught before the cast to size_t, which would turn it into a huge index. An
    // unlisted value yields an empty string, which ini_GmTmRule uses as its sign to format the
    // time itself.
    const int p = posOf(vals, v);
    return p >= 0 ? texts[size_t(p)] : QString();
}

} // namespace dlgcsmctgmtmope

namespace gmtmd = dlgcsmctgmtmope;

TDlgCsmCtGmTmOpe::TDlgCsmCtGmTmOpe()
{
    veil_Content(); // its captions are dark
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("QXCSMCT_MNG_GMTMEDT"));
    QWidget *base = Panel_SPF_ContBase;
    auto *outer = new QVBoxLayout(base);
    auto *g = new QGridLayout;
    outer->addLayout(g);
    auto *newCap = new QLabel(tenroText("QXCSMCT_OPE_TMNEWRU"), base);
    newCap->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    auto *oriCap = new QLabel(tenroText("QXCSMCT_OPE_TMORIRU"), base);
    oriCap->setStyleSheet(QStringLiteral("color:#0000ff;font-weight:bold"));
    g->addWidget(newCap, 0, 0, 1, 2);
    g->addWidget(oriCap, 0, 2, 1, 2);
    const QString allCap = tenroText("GAME_TIMEBASE") + QStringLiteral(" : ");
    g->addWidget(new QLabel(allCap, base), 1, 0);
    Cbx_TmAll = new QComboBox(base);
    g->addWidget(Cbx_TmAll, 1, 1);
    g->addWidget(new QLabel(allCap, base), 1, 2);
    Lbl_OriTmAll = new QLabel(base);
    g->addWidget(Lbl_OriTmAll, 1, 3);
    // The captions of rows 2 and 3 stay blank here because their wording depends on the clock
    // kind, known only in ini_GmTmRule.
    Lbl_NewTmSnd_Cap = new QLabel(base);
    g->addWidget(Lbl_NewTmSnd_Cap, 2, 0);
    Cbx_TmSnd = new QComboBox(base);
    g->addWidget(Cbx_TmSnd, 2, 1);
    Lbl_OriTmSnd_Cap = new QLabel(base);
    g->addWidget(Lbl_OriTmSnd_Cap, 2, 2);
    Lbl_OriTmSnd = new QLabel(base);
    g->addWidget(Lbl_OriTmSnd, 2, 3);
    Lbl_NewTmSct_Cap = new QLabel(base);
    g->addWidget(Lbl_NewTmSct_Cap, 3, 0);
    Cbx_TmSct = new QComboBox(base);
    g->addWidget(Cbx_TmSct, 3, 1);
    Lbl_OriTmSct_Cap = new QLabel(base);
    g->addWidget(Lbl_OriTmSct_Cap, 3, 2);
    Lbl_OriTmSct = new QLabel(base);
    g->addWidget(Lbl_OriTmSct, 3, 3);
    for (QLabel *l : {Lbl_OriTmAll, Lbl_OriTmSnd, Lbl_OriTmSct})
        l->setStyleSheet(QStringLiteral("color:#0000ff;font-weight:bold"));
    auto *bar = new QHBoxLayout;
    outer->addLayout(bar);
    bar->addStretch(1);
    Btn_Ok = new TKZImgGdiBitBtn(base);
    Btn_Cancel = new TKZImgGdiBitBtn(base);
    for (auto [b, key] : {std::pair{Btn_Ok, "CAP_OK"}, std::pair{Btn_Cancel, "CAP_CANCEL"}}) {
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
        b->set_Caption(tenroText(key));
        b->setFixedSize(90, 26);
        bar->addWidget(b);
    }
    connect(Btn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtGmTmOpe::Btn_OkClick);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtGmTmOpe::Btn_CancelClick);
    resize(460, 220);
}

void TDlgCsmCtGmTmOpe::to_PaintInnerBkImg(bool)
{
    update();
}

void TDlgCsmCtGmTmOpe::ini_GmTmRule(int32_t chstype, int32_t tmall, int32_t tmsct, int32_t tmsnd, int32_t tmstp)
{
    // Kept because Btn_OkClick must take the same clock branch as the one that filled the lists.
    gmchs_type = chstype;
    gm_oritmall = tmall;
    gm_oritmsct = tmsct;
    gm_oritmsnd = tmsnd;
    gm_oritmstp = tmstp;
    static const TKZQXCsmCntDftTmSet tm;
    // Emptied before refilling, so that a repeated call does not append entries and push indexes
    // past the value tables.
    Cbx_TmAll->clear();
    for (const QString &s : tm.csmtm_all_str)
        Cbx_TmAll->addItem(s);
    Lbl_OriTmAll->setText(gmtmd::textOf(csmtm_all_val, tm.csmtm_all_str, tmall));
    Cbx_TmSnd->clear();
    Cbx_TmSct->clear();
    // The lists start at the default choices; the contest's values stand on the right.
    int32_t a = 0, b = 0, c = 0;
    if (TKZCsmCrtRules::is_GoClock(chstype)) {
        const QString sndCap = tenroText("GAME_TIMESECST") + QStringLiteral(" : ");
        const QString sctCap = tenroText("GAME_TIMESECCTST") + QStringLiteral(" : ");
        Lbl_NewTmSnd_Cap->setText(sndCap);
        Lbl_OriTmSnd_Cap->setText(sndCap);
        Lbl_NewTmSct_Cap->setText(sctCap);
        Lbl_OriTmSct_Cap->setText(sctCap);
        for (const QString &s : tm.csmtm_snd_str)
            Cbx_TmSnd->addItem(s);
        for (const QString &s : tm.csmtm_sct_str)
            Cbx_TmSct->addItem(s);
        TKZQXCsmCntDftTmSet::set_DftTmSel_GO(a, b, c);
        Lbl_OriTmSnd->setText(gmtmd::textOf(csmtm_snd_val, tm.csmtm_snd_str, tmsnd));
        Lbl_OriTmSct->setText(gmtmd::textOf(csmtm_sct_val, tm.csmtm_sct_str, tmsct));
    } else {
        // Without a Go clock the second list holds the per-step seconds instead, and the third row
        // has no use.
        const QString stpCap = tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" : ");
        Lbl_NewTmSnd_Cap->setText(stpCap);
        Lbl_OriTmSnd_Cap->setText(stpCap);
        for (QWidget *w : std::initializer_list<QWidget *>{Lbl_NewTmSct_Cap, Cbx_TmSct, Lbl_OriTmSct_Cap, Lbl_OriTmSct})
            w->hide();
        // Bounded by the value table, so every entry offered has a value to return.
        for (size_t i = 0; i < csmtm_stpsnd_val.size(); ++i)
            Cbx_TmSnd->addItem(tm.csmtm_stpsnd_str[i]);
        TKZQXCsmCntDftTmSet::set_DftTmSel_PD(a, b);
        const QString t = gmtmd::textOf(csmtm_stpsnd_val, tm.csmtm_stpsnd_str, tmstp);
        // A step time outside the table is still shown, formatted from its number; the other
        // labels go blank in that case.
        Lbl_OriTmSnd->setText(t.isEmpty() ? TTenroUtils::get_TimeShowStr(tmstp) : t);
    }
    Cbx_TmAll->setCurrentIndex(a);
    Cbx_TmSnd->setCurrentIndex(b);
    // In the per-step branch c is still 0 and this list is empty, so nothing gets selected;
    // Btn_OkClick does not read it there.
    Cbx_TmSct->setCurrentIndex(c);
}

void TDlgCsmCtGmTmOpe::Btn_OkClick()
{
    // An empty list reports index -1, which the clamp turns into 0, the first table value.
    auto at = [](const auto &arr, int i) { return arr[size_t(std::clamp(i, 0, int(arr.size()) - 1))]; };
    gm_oritmall = at(csmtm_all_val, Cbx_TmAll->currentIndex());
    if (TKZCsmCrtRules::is_GoClock(gmchs_type)) {
        gm_oritmsnd = at(csmtm_snd_val, Cbx_TmSnd->currentIndex());
        gm_oritmsct = at(csmtm_sct_val, Cbx_TmSct->currentIndex());
    } else {
        // Only the fields of the active clock kind change: here the two Go values keep what was
        // loaded, and in the Go branch the step value does.
        gm_oritmstp = at(csmtm_stpsnd_val, Cbx_TmSnd->currentIndex());
    }
    done(1);
}

void TDlgCsmCtGmTmOpe::Btn_CancelClick()
{
    // Cancel's result is non-zero too, so a caller must compare with 1 to recognise OK.
    done(2);
}
