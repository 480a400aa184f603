/*
 * Runs the step-by-step dialog for setting up a new contest in one of six formats, with two pages
 * for five of them and three for CSMCT_PDB. The constructor builds the pages at once, and controls
 * a format doesn't need stay null, so shared code tests those pointers first. Next checks the
 * current page, prepares the following one and shows it; on the last page it sends the request.
 * get_Input() gathers the controls into one plain record, and TKZCsmCrtRules judges that record
 * and turns it into the request. Prize rows live in rwd_mng and entry limits in rgslmt, which the
 * handlers keep in step with the controls. After sending, the dialog is only hidden, so that
 * rec_CrtRefused() can bring it back with its input.
 */
#include "CDlgCsmCtCrtBase.h"

#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "params/CKZQXCsmCntDftTmSet.h"
#include "CKZQXCsmCntPmt.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroLangKey.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDlgMainWnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// The three hooks are static, so one setting serves every dialog of this class. rgs_Picker and
// on_Sent are tested before they are called here, while name_Taken is handed to the page 1 check
// as it stands.
TDlgCsmCtCrtBase::TRgsPicker TDlgCsmCtCrtBase::rgs_Picker;
std::function<bool(const QString &)> TDlgCsmCtCrtBase::name_Taken;
std::function<void(int32_t)> TDlgCsmCtCrtBase::on_Sent;

namespace dlgcsmctcrtbase {

// Indexed by contest type minus CSMCT_FQ, so the order must follow the type codes. The constructor
// clamps the index to 0..5.
const char *const kTypeKeys[6] = {LANG_KEY("QXCSMCT_TP_PSFANQI_N"), LANG_KEY("QXCSMCT_TP_PSDBSDT_N"),
                                  LANG_KEY("QXCSMCT_TP_GRPDSDT_N"), LANG_KEY("QXCSMCT_TP_GRPPCHG_N"),
                                  LANG_KEY("QXCSMCT_TP_PSITRDT_N"), LANG_KEY("QXCSMCT_TP_PSPLG_N")};

QString txt(const char *key)
{
    return tenroText(key);
}

QLabel *label(QWidget *p, const QString &text)
{
    auto *l = new QLabel(text, p);
    l->setWordWrap(true);
    return l;
}

// An amount edit: separators while typing, at most "2,000,000,000".
QLineEdit *amountEdit(QWidget *p, const QString &text)
{
    auto *e = new QLineEdit(p);
    e->setMaxLength(13);
    e->setAlignment(Qt::AlignCenter);
    // textEdited fires for the user's typing but not for setText(), so the correction below can't
    // call this handler again. setText() moves the cursor to the end, which is why the caret
    // worked out by LbEdt_ValChange is put back afterwards.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        int32_t caret = 0;
        const QString s = TTenroUtils::LbEdt_ValChange(t, caret);
        if (s != t) {
            e->setText(s);
            e->setCursorPosition(caret);
        }
    });
    // Commas are taken out first because the text may already carry separators; the splitter then
    // puts in a single fresh set.
    e->setText(TTenroUtils::to_splitMoneyStr(QString(text).remove(QLatin1Char(','))));
    return e;
}

QLineEdit *textEdit(QWidget *p, int maxlen, const QString &text = QString())
{
    auto *e = new QLineEdit(text, p);
    e->setMaxLength(maxlen);
    return e;
}

TKZImgGdiBitBtn *button(QWidget *p, const QString &caption)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
    b->set_Caption(caption);
    // The width grows with the caption but never drops below 80. A caption of 5 characters gives 5
    // * 9 + 24 = 69 and so 80, while 10 characters give 114.
    b->setFixedSize(std::max(80, int(caption.size()) * 9 + 24), 26);
    return b;
}

// Radio buttons that exclude each other also before they are shown.
void group(QWidget *owner, std::initializer_list<QRadioButton *> btns)
{
    // The owner is the group's parent, so the group lives as long as the page or row that holds
    // its buttons.
    auto *g = new QButtonGroup(owner);
    for (QRadioButton *b : btns)
        g->addButton(b);
}

} // namespace dlgcsmctcrtbase

namespace crtd = dlgcsmctcrtbase;

// Maps a contest type to the dialog number that closeEvent() reports to the main window. The range
// test guards the table index and relies on the type codes being consecutive from CSMCT_FQ to
// CSMCT_PLG. A type outside that range gives 0. The numbers themselves have a gap: the last one is
// 71, not 65, so they can't be computed from the type.
int TDlgCsmCtCrtBase::get_DlgType(int32_t cttype)
{
    static const int types[6] = {60, 61, 62, 63, 64, 71};
    return cttype >= CSMCT_FQ && cttype <= CSMCT_PLG ? types[cttype - CSMCT_FQ] : 0;
}

// Creates the dialog class that belongs to a contest type. An unknown type gives null, so the
// caller has to test the result before using it.
TDlgCsmCtCrtBase *crt_CsmCtCrtDlg(int32_t cttype, int32_t chstype)
{
    switch (cttype) {
    case CSMCT_FQ: return new TDlgCsmCtCrtFQ(chstype);
    case CSMCT_PDB: return new TDlgCsmCtCrtPdb(chstype);
    case CSMCT_GDB: return new TDlgCsmCtCrtGdb(chstype);
    case CSMCT_GPG: return new TDlgCsmCtCrtGpg(chstype);
    case CSMCT_PRT: return new TDlgCsmCtCrtPrT(chstype);
    case CSMCT_PLG: return new TDlgCsmCtCrtPlg(chstype);
    default: return nullptr;
    }
}

// Builds the whole dialog up front. A chstype outside 0..4 is stored as 0, so later code can count
// on that range. The order matters: the pages must exist before ini_CtReqData() and
// do_GmChsTpSel() fill their controls, and set_OpeStep() comes last because it sets the page, the
// buttons and the caption together.
TDlgCsmCtCrtBase::TDlgCsmCtCrtBase(int32_t cttype, int32_t chstype)
    : m_CtType(cttype), m_ChsType(chstype >= 0 && chstype <= 4 ? chstype : 0)
{
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    // The clamp only protects the lookup of the title. An odd type would borrow the nearest
    // caption, while m_CtType keeps the value as passed.
    const int ti = std::clamp(cttype - CSMCT_FQ, 0, 5);
    set_S_Title(crtd::txt("QXCNT_PSOPE_APPCRTCT") + QStringLiteral(" 『  ") + crtd::txt(crtd::kTypeKeys[ti])
                + QStringLiteral(" 』"));
    // Made before the pages, because build_PagePrize() ends with show_RwdPreview(), which reads
    // the rows from this manager.
    rwd_mng = std::make_unique<TKZQXCsmCntRwdMng>(cttype);
    veil_Content(); // its captions and notes are dark
    QWidget *base = Panel_SPF_ContBase;
    auto *outer = new QVBoxLayout(base);
    outer->setContentsMargins(8, 8, 8, 8);
    PgCtrl_All = new QStackedWidget(base);
    outer->addWidget(PgCtrl_All, 1);
    Lbl_Status = crtd::label(base, QString());
    Lbl_Status->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    outer->addWidget(Lbl_Status);
    auto *bar = new QHBoxLayout;
    outer->addLayout(bar);
    Btn_Help = crtd::button(base, crtd::txt("CAP_PTHELP"));
    Btn_Pres = crtd::button(base, QStringLiteral(" <  ") + crtd::txt("CAP_OPE_PRES"));
    Btn_Next = crtd::button(base, crtd::txt("CAP_OPE_NEXT") + QStringLiteral("  > "));
    Btn_Cancel = crtd::button(base, crtd::txt("CAP_CANCEL"));
    bar->addWidget(Btn_Help);
    bar->addStretch(1);
    bar->addWidget(Btn_Pres);
    bar->addWidget(Btn_Next);
    bar->addWidget(Btn_Cancel);
    connect(Btn_Next, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtCrtBase::Btn_NextClick);
    connect(Btn_Pres, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtCrtBase::Btn_PresClick);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtCrtBase::Btn_CancelClick);

    // Empty pages come first, so the builders below can be given their widgets by index. With two
    // pages, the money and prize builders both work on widget 1; with three, the prizes get widget
    // 2 to themselves.
    for (int i = 0; i < page_Count(); ++i)
        PgCtrl_All->addWidget(new QWidget(PgCtrl_All));
    build_Page1(PgCtrl_All->widget(0));
    build_PageMoney(PgCtrl_All->widget(1));
    if (page_Count() == 3)
        build_PagePrize(PgCtrl_All->widget(2));
    else
        build_PagePrize(PgCtrl_All->widget(1));
    ini_CtReqData();
    do_GmChsTpSel();
    resize(620, 560);
    set_OpeStep(1);
}

TDlgCsmCtCrtBase::~TDlgCsmCtCrtBase() = default;

int TDlgCsmCtCrtBase::page_Count() const
{
    return m_CtType == CSMCT_PDB ? 3 : 2;
}

// Number of sides the contest has now, which for CSMCT_GPG depends on the user's choice. There the
// list index 0, 1 or 2 means 2, 3 or 4 sides, and 2 is assumed while the list has not been created
// yet. The other formats have a fixed count of 2 or 1.
int TDlgCsmCtCrtBase::side_Count() const
{
    if (m_CtType == CSMCT_GPG)
        return Cbx_FQ_RndTp ? Cbx_FQ_RndTp->currentIndex() + 2 : 2;
    return TKZCsmCrtRules::is_TwoSided(m_CtType) ? 2 : 1;
}

// Fills the first page top to bottom in a four-column grid. `row` is the running grid row: the
// last widget placed in a row uses row++, so a new control must keep that pattern or it will land
// on top of its neighbour.
void TDlgCsmCtCrtBase::build_Page1(QWidget *pg)
{
    auto *g = new QGridLayout(pg);
    int row = 0;
    g->addWidget(crtd::label(pg, crtd::txt("QXCNT_LVCLM_CNTNAME")), row, 0);
    Edt_FQ_CtNm = crtd::textEdit(pg, 40);
    g->addWidget(Edt_FQ_CtNm, row++, 1, 1, 3);
    Lbl_CtNameSgs = crtd::label(pg, QString());
    Lbl_CtNameSgs->setStyleSheet(QStringLiteral("color:#ff0000"));
    g->addWidget(Lbl_CtNameSgs, row++, 1, 1, 3);

    // The clock.
    g->addWidget(crtd::label(pg, QStringLiteral("  ") + crtd::txt("QXCSMCT_CAP_TMRU") + QStringLiteral("  ")), row++, 0,
                 1, 4);
    g->addWidget(crtd::label(pg, crtd::txt("GAME_TIMEBASE")), row, 0);
    Cbx_FQ_TmAll = new QComboBox(pg);
    g->addWidget(Cbx_FQ_TmAll, row, 1);
    Lbl_FQ_TmStep = crtd::label(pg, QString());
    g->addWidget(Lbl_FQ_TmStep, row, 2);
    Cbx_FQ_TmStep = new QComboBox(pg);
    g->addWidget(Cbx_FQ_TmStep, row++, 3);
    Lbl_FQ_TmSnd = crtd::label(pg, QString());
    g->addWidget(Lbl_FQ_TmSnd, row, 2);
    Cbx_FQ_TmSnd = new QComboBox(pg);
    g->addWidget(Cbx_FQ_TmSnd, row++, 3);

    // The rule option and the display options.
    const char *optcap = m_CtType == CSMCT_FQ ? LANG_KEY("QXCSMCT_MSG_STFNT_FQ") : LANG_KEY("QXCSMCT_STDRSTOPE");
    auto *optlbl = crtd::label(pg, crtd::txt(optcap));
    g->addWidget(optlbl, row, 0);
    Cbx_FQ_SOffOpe = new QComboBox(pg);
    Cbx_FQ_SOffOpe->addItems({crtd::txt("QXCSMCT_STDRSTOPE_1"), crtd::txt("QXCSMCT_STDRSTOPE_2")});
    // This format gets a third entry, selected and hidden along with its label. The list must
    // still exist, since get_Input() reads its index for every format and here gets 2.
    if (m_CtType == CSMCT_PRT) {
        Cbx_FQ_SOffOpe->addItem(crtd::txt("QXCSMCT_STDRSTOPE_3"));
        Cbx_FQ_SOffOpe->setCurrentIndex(2);
        Cbx_FQ_SOffOpe->hide();
        optlbl->hide();
    } else {
        Cbx_FQ_SOffOpe->setCurrentIndex(1);
    }
    // Locked for now. do_GmChsTpSel() unlocks it when the game doesn't use the Go clock, except
    // for CSMCT_PRT.
    Cbx_FQ_SOffOpe->setEnabled(false);
    g->addWidget(Cbx_FQ_SOffOpe, row++, 1, 1, 3);
    ChkBx_ChsFullScreen = new QCheckBox(crtd::txt("QXCSMCT_CHSFULLSCR"), pg);
    ChkBx_GONoJudge = new QCheckBox(crtd::txt("GAME_NOTPMTORBIT"), pg);
    g->addWidget(ChkBx_ChsFullScreen, row, 0, 1, 2);
    g->addWidget(ChkBx_GONoJudge, row++, 2, 1, 2);

    // The format's own settings.
    if (m_CtType == CSMCT_PLG || m_CtType == CSMCT_PRT) {
        const TKZPmtRuleVals &pv = csmpmt::vals();
        const bool plg = m_CtType == CSMCT_PLG;
        g->addWidget(crtd::label(pg, crtd::txt(plg ? LANG_KEY("QXCSMCT_CAP_MXSTG") : LANG_KEY("QXCSMCT_PITRNDCUT"))),
                     row, 0);
        // One edit serves two formats: the number of stages for CSMCT_PLG, starting at the allowed
        // minimum, and the number of rounds for CSMCT_PRT, starting at 5. get_Input() passes it on
        // as `rounds` either way.
        Edt_PrT_CtRdCut = crtd::textEdit(pg, 3, plg ? QString::number(pv.cmt_plgstg_min) : QStringLiteral("5"));
        g->addWidget(Edt_PrT_CtRdCut, row, 1);
        const QString note =
            plg ? QStringLiteral(" ( ")
                      + csmpmt::fill(LANG_KEY("QXCSMCT_CAP_MXSNT"), QString::number(pv.cmt_plgstg_min) + "  ",
                                     "  " + QString::number(pv.cmt_plgstg_max))
                      + QStringLiteral(" )")
                : csmpmt::fill(LANG_KEY("QXCSMCT_MSG_PRTRDNT"), QString::number(pv.cmt_prt_rd_min),
                               QString::number(pv.cmt_prt_rd_max));
        auto *nl = crtd::label(pg, note);
        nl->setStyleSheet(QStringLiteral("color:#ff0000;font-weight:bold"));
        g->addWidget(nl, row++, 2, 1, 2);
        if (plg) {
            ChBox_UsRgsAdIf = new QCheckBox(crtd::txt("QXCSMCT_MNG_SPRGS") + QStringLiteral(" ! "), pg);
            g->addWidget(ChBox_UsRgsAdIf, row++, 0, 1, 4);
        }
    }
    if (m_CtType == CSMCT_FQ) {
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_TP_PSFANQI_N")), row, 0);
        Cbx_FQ_RndTp = new QComboBox(pg);
        Cbx_FQ_RndTp->addItems(
            {crtd::txt("QXCSMCT_TP_PSFANQI_3"), crtd::txt("QXCSMCT_TP_PSFANQI_5"), crtd::txt("QXCSMCT_TP_PSFANQI_7")});
        g->addWidget(Cbx_FQ_RndTp, row++, 1);
    }
    if (m_CtType == CSMCT_GPG) {
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_TP_GRPPCHG_N")), row, 0);
        // The same member is used by CSMCT_FQ for its series choice and here for the number of
        // sides. Code reading it must therefore test the contest type first, as side_Count() and
        // get_Input() do.
        Cbx_FQ_RndTp = new QComboBox(pg);
        Cbx_FQ_RndTp->addItems(
            {crtd::txt("QXCSMCT_GPCHGRCT_2"), crtd::txt("QXCSMCT_GPCHGRCT_3"), crtd::txt("QXCSMCT_GPCHGRCT_4")});
        g->addWidget(Cbx_FQ_RndTp, row++, 1);
        // Connected only after the entries are in. Adding the first entry changes the index from
        // -1 to 0, and the handler would then reach for side rows that are built further down. It
        // is called by hand at the end of this method instead.
        connect(Cbx_FQ_RndTp, &QComboBox::currentIndexChanged, this, &TDlgCsmCtCrtBase::Cbx_FQ_RndTpChange);
        Rbtn_GpOdRmd = new QRadioButton(crtd::txt("QXCSMCT_GPODRMD"), pg);
        Rbtn_GpOdRmd->setStyleSheet(QStringLiteral("color:#ff0000;font-weight:bold"));
        Rbtn_GpOdForm = new QRadioButton(crtd::txt("QXCSMCT_GPODRMD_3"), pg);
        Rbtn_GpOdRmd->setChecked(true);
        crtd::group(pg, {Rbtn_GpOdRmd, Rbtn_GpOdForm});
        g->addWidget(Rbtn_GpOdRmd, row, 0, 1, 2);
        g->addWidget(Rbtn_GpOdForm, row++, 2, 1, 2);
    }
    if (m_CtType == CSMCT_GDB) {
        const TKZPmtRuleVals &pv = csmpmt::vals();
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_CAP_MAXGCT")), row, 0);
        LbEdt_MaxGmCt = crtd::textEdit(pg, 2, QString::number(pv.csmus_gdb_max));
        g->addWidget(LbEdt_MaxGmCt, row, 1);
        g->addWidget(crtd::label(pg, csmpmt::fill(LANG_KEY("QXCSMCT_CAP_MAXNOT"), QString::number(pv.csmus_gdb_min),
                                                  QString::number(pv.csmus_gdb_max))),
                     row++, 2, 1, 2);
    }

    // Sides with their names and entry limits.
    const bool gpg = m_CtType == CSMCT_GPG;
    // All four rows are built for CSMCT_GPG whatever the current choice, and Cbx_FQ_RndTpChange()
    // enables or disables the third and fourth. side_Count() would be wrong here, as it gives the
    // chosen number and not the number of rows to build.
    const int sides = gpg ? 4 : (TKZCsmCrtRules::is_TwoSided(m_CtType) ? 2 : 1);
    static const char *const nameKeys2[2] = {LANG_KEY("QXCSMCT_DBSTNM_A"), LANG_KEY("QXCSMCT_DBSTNM_B")};
    static const char *const nameKeys4[4] = {LANG_KEY("QXCSMCT_GPCHGRNM_1"), LANG_KEY("QXCSMCT_GPCHGRNM_2"),
                                             LANG_KEY("QXCSMCT_GPCHGRNM_3"), LANG_KEY("QXCSMCT_GPCHGRNM_4")};
    for (int i = 0; i < sides; ++i) {
        if (TKZCsmCrtRules::is_TwoSided(m_CtType) || gpg) {
            auto *nl = crtd::label(pg, crtd::txt(gpg ? nameKeys4[i] : nameKeys2[i]));
            g->addWidget(nl, row, 0);
            // The third and fourth side of CSMCT_GPG take 16 characters, the others 40.
            Edt_FQ_Set[size_t(i)] = crtd::textEdit(pg, gpg && i >= 2 ? 16 : 40);
            g->addWidget(Edt_FQ_Set[size_t(i)], row, 1);
            if (m_CtType == CSMCT_FQ || m_CtType == CSMCT_PDB) {
                // Personal two-sided formats name their sides themselves.
                static const char *const fixed[2] = {LANG_KEY("QXCSMCT_DBSTA_N"), LANG_KEY("QXCSMCT_DBSTB_N")};
                // The fixed name is written into the hidden edit as well as the label, so
                // get_Input() and enter_Page() can read side names from the edits without treating
                // these formats apart.
                Edt_FQ_Set[size_t(i)]->setText(crtd::txt(fixed[i]));
                Edt_FQ_Set[size_t(i)]->hide();
                nl->setText(crtd::txt(fixed[i]));
            }
        }
        auto *cb = new QComboBox(pg);
        cb->addItems({crtd::txt("QXCSMCT_APUSLMT_0"), crtd::txt("QXCSMCT_APUSLMT_1"), crtd::txt("QXCSMCT_APUSLMT_2"),
                      crtd::txt("QXCSMCT_APUSLMT_3")});
        Cbx_FQ_UsLmt[size_t(i)] = cb;
        g->addWidget(cb, row, 2);
        auto *b = crtd::button(pg, crtd::txt("QXCSMCT_SETAPUSLMT_N"));
        // Stays off until a limit is chosen; cvd_UsLmt() then decides whether it can be used.
        b->set_S_Enabled(false);
        Btn_FQ_UsLmt[size_t(i)] = b;
        g->addWidget(b, row++, 3);
        // The connection comes after the entries and the button are in place, so filling the list
        // doesn't run cvd_UsLmt(). `i` is captured by value, because the loop variable is gone by
        // the time the signal arrives.
        connect(cb, &QComboBox::currentIndexChanged, this, [this, i] { cvd_UsLmt(i); });
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { ShowDlg_CsmCtRgsAsg(i); });
    }

    g->addWidget(crtd::label(pg, crtd::txt("QXCNT_OPE_JSALLINFO")), row++, 0, 1, 4);
    Mo_FQ_Note = new QPlainTextEdit(pg);
    Mo_FQ_Note->setPlainText(QStringLiteral("      ") + crtd::txt("QXCNT_OPE_CRTNOTE"));
    g->addWidget(Mo_FQ_Note, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
    // Brings the rows for sides 3 and 4 into line with the initial choice of two sides. The prize
    // edits and the side list on the next page don't exist yet, so the handler skips them.
    if (gpg)
        Cbx_FQ_RndTpChange();
}

// Builds the amounts page. Except in CSMCT_PDB, the prize controls follow on the same page, so the
// grid and its next free row are left ready for build_PagePrize().
void TDlgCsmCtCrtBase::build_PageMoney(QWidget *pg)
{
    auto *g = new QGridLayout(pg);
    int row = 0;
    g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_SEFMNYCUT")), row, 0);
    Edt_FQ_SfMny = crtd::amountEdit(pg, QString());
    g->addWidget(Edt_FQ_SfMny, row++, 1);
    auto *fl = crtd::label(pg, crtd::txt("QXCSMCT_APPMNYCUT"));
    g->addWidget(fl, row, 0);
    Edt_FQ_RgsMny = crtd::amountEdit(pg, QString());
    g->addWidget(Edt_FQ_RgsMny, row++, 1);
    // The fee is hidden but not left out: ini_CtReqData() sets it to 0 and get_Input() reads it
    // like any other.
    if (m_CtType == CSMCT_PRT) {
        fl->hide();
        Edt_FQ_RgsMny->hide();
    }
    CkBx_FQ_PJtMny = new QCheckBox(crtd::txt("QXCSMCT_PMTTHDIJT"), pg);
    g->addWidget(CkBx_FQ_PJtMny, row++, 0, 1, 2);
    Pnl_IjtBase = new QWidget(pg);
    auto *pl = new QGridLayout(Pnl_IjtBase);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(crtd::label(Pnl_IjtBase, crtd::txt("QXCSMCT_THDIJTMIN")), 0, 0);
    Edt_FQ_IJtMny = crtd::amountEdit(Pnl_IjtBase, QString());
    pl->addWidget(Edt_FQ_IJtMny, 0, 1);
    pl->addWidget(crtd::label(Pnl_IjtBase, crtd::txt("QXCSMCT_SEFMNYDRT")), 1, 0);
    // Either this list or the three radio buttons below are created, never both. enter_Page() and
    // get_Input() tell the two cases apart by which pointer is set.
    if (m_CtType == CSMCT_GPG) {
        Cbx_GpG_AsgWin = new QComboBox(Pnl_IjtBase);
        Cbx_GpG_AsgWin->addItems(
            {crtd::txt("QXCSMCT_GPCHGGP_1"), crtd::txt("QXCSMCT_GPCHGGP_2"), crtd::txt("QXCSMCT_SEFMNYCHG_NONE")});
        pl->addWidget(Cbx_GpG_AsgWin, 1, 1);
    } else {
        auto *rb = new QWidget(Pnl_IjtBase);
        auto *rl = new QHBoxLayout(rb);
        rl->setContentsMargins(0, 0, 0, 0);
        Rdn_FQ_DtWinA = new QRadioButton(crtd::txt("QXCSMCT_DBSTA_N"), rb);
        Rdn_FQ_DtWinB = new QRadioButton(crtd::txt("QXCSMCT_DBSTB_N"), rb);
        Rdn_FQ_DtNone = new QRadioButton(crtd::txt("QXCSMCT_SEFMNYCHG_NONE"), rb);
        Rdn_FQ_DtWinA->setChecked(true);
        crtd::group(rb, {Rdn_FQ_DtWinA, Rdn_FQ_DtWinB, Rdn_FQ_DtNone});
        rl->addWidget(Rdn_FQ_DtWinA);
        rl->addWidget(Rdn_FQ_DtWinB);
        rl->addWidget(Rdn_FQ_DtNone);
        pl->addWidget(rb, 1, 1);
    }
    g->addWidget(Pnl_IjtBase, row++, 0, 1, 2);
    connect(CkBx_FQ_PJtMny, &QCheckBox::toggled, Pnl_IjtBase, &QWidget::setVisible);
    const bool ijt = m_CtType != CSMCT_PLG && m_CtType != CSMCT_PRT;
    CkBx_FQ_PJtMny->setChecked(ijt);
    // Set directly as well as through the signal above. A new check box is already off, so
    // setChecked(false) emits nothing and the panel would otherwise stay visible.
    Pnl_IjtBase->setVisible(ijt);
    if (!ijt)
        CkBx_FQ_PJtMny->hide();
    // The stretch goes well below the last row to leave room for prize rows. `row` is 4 here, so
    // row 14 takes the spare height and the prizes start at row 5.
    g->setRowStretch(row + 10, 1);
    // Hands the row to build_PagePrize(), which also uses the presence of this property to
    // recognise a shared page.
    pg->setProperty("prizeRow", row);
}

// Adds the prize controls of one format, either below the amounts or on a page of its own. Formats
// without a branch, such as CSMCT_PRT, get none, so their prize pointers stay null.
void TDlgCsmCtCrtBase::build_PagePrize(QWidget *pg)
{
    // A widget can have only one layout, so on the shared page the money page's grid has to be
    // reused. A new one is made only when the page is still empty.
    auto *g = qobject_cast<QGridLayout *>(pg->layout());
    if (!g)
        g = new QGridLayout(pg);
    int row = pg->property("prizeRow").isValid() ? pg->property("prizeRow").toInt() + 1 : 0;
    const TKZPmtRuleVals &pv = csmpmt::vals();
    // Adds the check box and its red label at the current row. `row` is captured by reference, so
    // the call also moves the surrounding code on by one row.
    auto fbd = [&](const char *key) {
        Chk_RwdFbd = new QCheckBox(pg);
        Chk_RwdFbd->setChecked(true);
        Lab_RwdFbd = crtd::label(pg, crtd::txt(key));
        Lab_RwdFbd->setStyleSheet(QStringLiteral("color:#ff0000;font-weight:bold"));
        g->addWidget(Chk_RwdFbd, row, 0, Qt::AlignRight);
        g->addWidget(Lab_RwdFbd, row++, 1, 1, 3);
    };
    switch (m_CtType) {
    case CSMCT_FQ:
        for (int i = 0; i < 2; ++i) {
            g->addWidget(crtd::label(pg, crtd::txt(i ? "QXCSMCT_CAP_RW_2" : "QXCSMCT_CAP_RW_1")), row, 0);
            // The first prize starts at the format's minimum and the second at 0.
            Edt_RwdMny[size_t(i)] =
                crtd::amountEdit(pg, i ? QStringLiteral("0") : csmpmt::mny(pv.csmrwd_min_fq_str, pv.csmrwd_min_fq));
            g->addWidget(Edt_RwdMny[size_t(i)], row++, 1);
        }
        fbd(LANG_KEY("QXCSMCT_RWDFBD_PIT"));
        break;
    case CSMCT_GDB: {
        g->addWidget(crtd::label(pg, QStringLiteral("  ") + crtd::txt("QXCSMCT_CAP_FDRG") + QStringLiteral("  ")),
                     row++, 0, 1, 4);
        Rbtn_RwdGp = new QRadioButton(crtd::txt("QXCSMCT_CAP_RWGRP"), pg);
        Rbtn_RwdPs = new QRadioButton(crtd::txt("QXCSMCT_CAP_RWSGM"), pg);
        Rbtn_RwdGp->setChecked(true);
        crtd::group(pg, {Rbtn_RwdGp, Rbtn_RwdPs});
        g->addWidget(Rbtn_RwdGp, row, 0, 1, 2);
        g->addWidget(Rbtn_RwdPs, row++, 2, 1, 2);
        static const char *const gk[2] = {LANG_KEY("QXCSMCT_CAP_RWGP1"), LANG_KEY("QXCSMCT_CAP_RWGP2")};
        static const char *const pk[2] = {LANG_KEY("QXCSMCT_CAP_RWSGM1"), LANG_KEY("QXCSMCT_CAP_RWSGM2")};
        // Each pair of amounts in its frame: the chosen one stands out.
        Shp_RwdGp = new QFrame(pg);
        // The style sheet in `apply` selects the frame by this name. QLabel is itself a QFrame, so
        // a plain QFrame selector would draw a border round every label inside as well.
        Shp_RwdGp->setObjectName(QStringLiteral("Shp_RwdGp"));
        Shp_RwdPs = new QFrame(pg);
        Shp_RwdPs->setObjectName(QStringLiteral("Shp_RwdPs"));
        auto *gl = new QGridLayout(Shp_RwdGp);
        auto *pl = new QGridLayout(Shp_RwdPs);
        for (int i = 0; i < 2; ++i) {
            const QString dft = i ? QStringLiteral("0") : csmpmt::mny(pv.csmrwd_min_gdb_str, pv.csmrwd_min_gdb);
            gl->addWidget(crtd::label(Shp_RwdGp, crtd::txt(gk[i])), i, 0);
            Edt_RwdGp[size_t(i)] = crtd::amountEdit(Shp_RwdGp, dft);
            gl->addWidget(Edt_RwdGp[size_t(i)], i, 1);
            pl->addWidget(crtd::label(Shp_RwdPs, crtd::txt(pk[i])), i, 0);
            Edt_RwdPs[size_t(i)] = crtd::amountEdit(Shp_RwdPs, dft);
            Edt_RwdPs[size_t(i)]->setEnabled(false);
            pl->addWidget(Edt_RwdPs[size_t(i)], i, 1);
        }
        g->addWidget(Shp_RwdGp, row, 0, 1, 2);
        g->addWidget(Shp_RwdPs, row++, 2, 1, 2);
        // Enables the chosen pair of amounts, disables the other and redraws both frames. The
        // disabled amounts keep their text, and get_Input() reads both pairs along with the
        // choice.
        auto apply = [this] {
            const bool grp = Rbtn_RwdGp->isChecked();
            for (int i = 0; i < 2; ++i) {
                Edt_RwdGp[size_t(i)]->setEnabled(grp);
                Edt_RwdPs[size_t(i)]->setEnabled(!grp);
            }
            // Red dark enough to read beside the captions; the other pair in a thin grey.
            const auto frame = [](QFrame *f, bool chosen) {
                f->setStyleSheet(
                    QStringLiteral("QFrame#%1 { border: %2 solid %3; }")
                        .arg(f->objectName(), chosen ? QStringLiteral("2px") : QStringLiteral("1px"),
                             chosen ? QStringLiteral("rgb(192,0,0)") : QStringLiteral("rgb(160,160,164)")));
            };
            frame(Shp_RwdGp, grp);
            frame(Shp_RwdPs, !grp);
        };
        // Run once by hand, because the first button was checked before the connection below
        // existed. One connection is enough: the buttons exclude each other, so choosing the
        // second also toggles the first.
        apply();
        connect(Rbtn_RwdGp, &QRadioButton::toggled, this, apply);
        fbd(TKZCsmCrtRules::is_GoClock(m_ChsType) ? LANG_KEY("QXCSMCT_RWDFBD_GO") : LANG_KEY("QXCSMCT_RWDFBD_IC"));
        break;
    }
    case CSMCT_GPG:
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_CAP_FDRG")), row++, 0, 1, 4);
        for (int i = 0; i < 4; ++i) {
            g->addWidget(crtd::label(pg, TTenroUtils::fill_Pmt(crtd::txt("QXCSMCT_CAP_RKGP"), 1,
                                                               QStringLiteral(" %1 ").arg(i + 1))),
                         row, 0);
            Edt_RwdMny[size_t(i)] =
                crtd::amountEdit(pg, i ? QStringLiteral("0") : csmpmt::mny(pv.csmrwd_min_pcg_str, pv.csmrwd_min_pcg));
            // Matches the two sides chosen at the start. Cbx_FQ_RndTpChange() takes over from
            // there for the third and fourth amounts.
            Edt_RwdMny[size_t(i)]->setEnabled(i < 2);
            g->addWidget(Edt_RwdMny[size_t(i)], row++, 1);
        }
        fbd(TKZCsmCrtRules::is_GoClock(m_ChsType) ? LANG_KEY("QXCSMCT_RWDFBD_GO") : LANG_KEY("QXCSMCT_RWDFBD_IC"));
        break;
    case CSMCT_PDB: {
        for (int i = 0; i < 2; ++i) {
            g->addWidget(crtd::label(pg, crtd::txt(i ? "QXCSMCT_CAP_RW_2" : "QXCSMCT_CAP_RW_1")), row, 0);
            Edt_RwdMny[size_t(i)] = crtd::amountEdit(pg, i ? csmpmt::mny(pv.csmrwd_min_pdb_2_str, pv.csmrwd_min_pdb_2)
                                                           : csmpmt::mny(pv.csmrwd_min_pdb_1_str, pv.csmrwd_min_pdb_1));
            g->addWidget(Edt_RwdMny[size_t(i)], row, 1);
            SBtn_RwdSet_N[size_t(i)] = crtd::button(pg, crtd::txt("CAP_HKSET"));
            g->addWidget(SBtn_RwdSet_N[size_t(i)], row++, 2);
            // Top prizes use positive sequence numbers, 1 and 2. Typing an amount does nothing to
            // rwd_mng by itself; it is entered when this button is pressed.
            connect(SBtn_RwdSet_N[size_t(i)], &TKZImgGdiBitBtn::clicked, this,
                    [this, i] { toSet_RwdInfo(i + 1, Edt_RwdMny[size_t(i)]->text()); });
        }
        g->addWidget(crtd::label(pg, QStringLiteral("  ") + crtd::txt("QXCSMCT_CAP_RWOTH") + QStringLiteral("  ")),
                     row++, 0, 1, 4);
        Cbx_RwdOrd = new QComboBox(pg);
        // Rounds are listed from the highest down to 1, so the index and the round run in opposite
        // directions.
        for (int i = 0; i < pv.csmus_pdb_maxrnd; ++i)
            Cbx_RwdOrd->addItem(QStringLiteral("   ")
                                + csmpmt::fill(LANG_KEY("QXCSMCT_FD_RDLOS"), QString::number(pv.csmus_pdb_maxrnd - i)));
        g->addWidget(Cbx_RwdOrd, row, 0);
        LbEdt_RwdOrd_Cut = crtd::amountEdit(pg, QStringLiteral("0"));
        g->addWidget(LbEdt_RwdOrd_Cut, row, 1);
        SBtn_RwdSet_N[2] = crtd::button(pg, crtd::txt("CAP_HKSET"));
        g->addWidget(SBtn_RwdSet_N[2], row++, 2);
        connect(SBtn_RwdSet_N[2], &TKZImgGdiBitBtn::clicked, this, [this] {
            const int i = Cbx_RwdOrd->currentIndex();
            // Rewards tied to a round are stored under the negative round number, which keeps them
            // apart from prizes 1 and 2. If the limit were 5, index 0 would give -5 and index 4
            // would give -1. The sum must match the one that fills the list.
            toSet_RwdInfo(-(csmpmt::vals().csmus_pdb_maxrnd - i), LbEdt_RwdOrd_Cut->text());
        });
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_FD_PVPDB")), row++, 0, 1, 4);
        LstVw_RwdPrew = new QTreeWidget(pg);
        LstVw_RwdPrew->setRootIsDecorated(false);
        LstVw_RwdPrew->setHeaderLabels({crtd::txt("QXCSMCT_CAP_RWOTH"), crtd::txt("MNY_COPPER")});
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 4);
        // The player and round limits the rewards follow.
        QString note = crtd::txt("QXCSMCT_FD_PDBNT");
        note = TTenroUtils::fill_Pmt(note, 1, crtd::txt("QXCSMCT_TP_PSDBSDT_N"));
        note = TTenroUtils::fill_Pmt(note, 2, QString::number(pv.csmus_pdb_max));
        note = TTenroUtils::fill_Pmt(note, 3, QString::number(pv.csmus_pdb_maxrnd));
        Lab_RwdNote = crtd::label(pg, QStringLiteral("    ") + note);
        Lab_RwdNote->setWordWrap(true);
        g->addWidget(Lab_RwdNote, row++, 0, 1, 4);
        fbd(TKZCsmCrtRules::is_GoClock(m_ChsType) ? LANG_KEY("QXCSMCT_RWDFBD_GO") : LANG_KEY("QXCSMCT_RWDFBD_IC"));
        break;
    }
    case CSMCT_PLG:
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_CAP_RWSET")), row++, 0, 1, 4);
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_CAP_PGSTG")), row, 0);
        LbEdt_RwdOrd = crtd::textEdit(pg, 3, QStringLiteral("1"));
        g->addWidget(LbEdt_RwdOrd, row, 1);
        ChkBox_RwSetAll = new QCheckBox(crtd::txt("QXCSMCT_MSG_PLGRWAL"), pg);
        ChkBox_RwSetAll->setChecked(true);
        g->addWidget(ChkBox_RwSetAll, row++, 2, 1, 2);
        g->addWidget(crtd::label(pg, crtd::txt("MNY_COPPER")), row, 0);
        LbEdt_RwdCop = crtd::amountEdit(pg, QStringLiteral("0"));
        g->addWidget(LbEdt_RwdCop, row, 1);
        g->addWidget(crtd::label(pg, crtd::txt("USIF_CLRIF_QXPTCAP")), row, 2);
        LbEdt_RwdDmd = crtd::textEdit(pg, 9, QStringLiteral("0"));
        g->addWidget(LbEdt_RwdDmd, row++, 3);
        SBtn_RwdSet = crtd::button(pg, crtd::txt("CAP_HKSET"));
        g->addWidget(SBtn_RwdSet, row++, 3);
        connect(SBtn_RwdSet, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtCrtBase::to_SetPlgRwd);
        g->addWidget(crtd::label(pg, crtd::txt("QXCSMCT_CAP_PRVW")), row++, 0, 1, 4);
        LstVw_RwdPrew = new QTreeWidget(pg);
        LstVw_RwdPrew->setRootIsDecorated(false);
        LstVw_RwdPrew->setHeaderLabels(
            {crtd::txt("QXCSMCT_CAP_PGSTG"), crtd::txt("MNY_COPPER"), crtd::txt("USIF_CLRIF_QXPTCAP")});
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 4);
        break;
    default: break;
    }
    // Returns at once for the formats that have no preview list.
    show_RwdPreview();
}

// Puts the configured minimum amounts into the money page. Commas are removed before splitting,
// since the configured text may contain them.
void TDlgCsmCtCrtBase::ini_CtReqData()
{
    const TKZPmtRuleVals &pv = csmpmt::vals();
    auto put = [](QLineEdit *e, const QString &s, int64_t v) {
        if (e)
            e->setText(TTenroUtils::to_splitMoneyStr(QString(csmpmt::mny(s, v)).remove(QLatin1Char(','))));
    };
    put(Edt_FQ_SfMny, pv.csmcrt_min_str, pv.csmcrt_min);
    if (m_CtType == CSMCT_PRT)
        Edt_FQ_RgsMny->setText(QStringLiteral("0"));
    else
        put(Edt_FQ_RgsMny, pv.csmrgs_min_fee_str, pv.csmrgs_min_fee);
    put(Edt_FQ_IJtMny, pv.csmijt_min_str, pv.csmijt_min);
}

// Fills the clock lists for the game and sets the options that depend on it. The first list is
// common to both kinds of clock, while the other two change meaning: with the Go clock both are
// used, otherwise the second holds the seconds added per step and the third is hidden.
void TDlgCsmCtCrtBase::do_GmChsTpSel()
{
    const TKZQXCsmCntDftTmSet *tm = nullptr;
    // Static, so the tables are built on the first call and shared by later dialogs. They are only
    // read here.
    static const TKZQXCsmCntDftTmSet dftTm;
    tm = &dftTm;
    Cbx_FQ_TmAll->clear();
    for (const QString &s : tm->csmtm_all_str)
        Cbx_FQ_TmAll->addItem(s);
    Cbx_FQ_TmStep->clear();
    Cbx_FQ_TmSnd->clear();
    int32_t a = 0, b = 0, c = 0;
    if (TKZCsmCrtRules::is_GoClock(m_ChsType)) {
        for (const QString &s : tm->csmtm_snd_str)
            Cbx_FQ_TmStep->addItem(s);
        for (const QString &s : tm->csmtm_sct_str)
            Cbx_FQ_TmSnd->addItem(s);
        Lbl_FQ_TmStep->setText(crtd::txt("GAME_TIMESECST"));
        Lbl_FQ_TmSnd->setText(crtd::txt("GAME_TIMESECCTST"));
        TKZQXCsmCntDftTmSet::set_DftTmSel_GO(a, b, c);
        Cbx_FQ_SOffOpe->setEnabled(false);
        if (m_CtType != CSMCT_PRT)
            Cbx_FQ_SOffOpe->setCurrentIndex(1);
    } else {
        // Counts by the value table but reads the text table, so the two must have matching
        // entries in the same order.
        for (size_t i = 0; i < csmtm_stpsnd_val.size(); ++i)
            Cbx_FQ_TmStep->addItem(tm->csmtm_stpsnd_str[i]);
        Lbl_FQ_TmStep->setText(crtd::txt("GAME_ONESTEPADSEC"));
        Lbl_FQ_TmSnd->hide();
        Cbx_FQ_TmSnd->hide();
        TKZQXCsmCntDftTmSet::set_DftTmSel_PD(a, b);
        if (m_CtType != CSMCT_PRT)
            Cbx_FQ_SOffOpe->setEnabled(true);
    }
    Cbx_FQ_TmAll->setCurrentIndex(a);
    Cbx_FQ_TmStep->setCurrentIndex(b);
    // Without the Go clock this list is empty, so its index stays at -1 and get_Input() passes
    // that on as `tmsct`.
    Cbx_FQ_TmSnd->setCurrentIndex(c);
    // Just one of the two display options is offered, depending on the format and game. Full
    // screen starts checked when it is offered, and the hidden option is always unchecked.
    const bool goDisp = TKZCsmCrtRules::is_GoDisplay(m_CtType, m_ChsType);
    ChkBx_ChsFullScreen->setVisible(!goDisp);
    ChkBx_ChsFullScreen->setChecked(!goDisp);
    ChkBx_GONoJudge->setVisible(goDisp);
    ChkBx_GONoJudge->setChecked(false);
}

void TDlgCsmCtCrtBase::to_PaintInnerBkImg(bool)
{
    update();
}

// Steps count from 1 and stacked pages from 0, hence the -1. The step is clamped to the existing
// pages, and the Next button becomes Finish on the last one. It stays disabled while a sent
// request is waiting for its answer.
void TDlgCsmCtCrtBase::set_OpeStep(int step)
{
    step = std::clamp(step, 1, page_Count());
    opestep_idx = step;
    PgCtrl_All->setCurrentIndex(step - 1);
    Btn_Pres->setVisible(step > 1);
    const bool last = step == page_Count();
    Btn_Next->set_Caption(last ? crtd::txt("CAP_OPE_FINISH") : crtd::txt("CAP_OPE_NEXT") + QStringLiteral("  > "));
    Btn_Next->set_S_Enabled(!m_Waiting);
}

// Moves forward only if the current page passes its check. On the last page the same button sends
// the request instead of changing the page.
void TDlgCsmCtCrtBase::Btn_NextClick()
{
    if (m_Waiting)
        return;
    // After a false result nothing more may be touched, as chk_Page() also returns false when the
    // dialog was destroyed while its question was open.
    if (!chk_Page(opestep_idx))
        return;
    if (opestep_idx == page_Count()) {
        do_CreateCnt();
        return;
    }
    // The next page is prepared before it is shown, because its captions and prize rows depend on
    // what was entered on page 1.
    enter_Page(opestep_idx + 1);
    set_OpeStep(opestep_idx + 1);
}

void TDlgCsmCtCrtBase::Btn_PresClick()
{
    // Going back runs no check, so a half-filled page doesn't hold the user there.
    if (opestep_idx > 1)
        set_OpeStep(opestep_idx - 1);
}

void TDlgCsmCtCrtBase::Btn_CancelClick()
{
    // 2 marks a cancelled dialog; do_CreateCnt() sets 1 once the request has been sent.
    setResult(2);
    close();
}

// Carries the input of page 1 over to page 2; the other steps need nothing. It runs each time the
// user moves forward from page 1, so changed names or a new number of stages are picked up.
void TDlgCsmCtCrtBase::enter_Page(int step)
{
    if (step != 2)
        return;
    if (m_CtType == CSMCT_PLG) {
        // Starts again with a fresh manager holding rows for max_plgrnd stages, which chk_Page()
        // has just set. Rewards entered on an earlier visit are dropped, since the number of
        // stages may have changed.
        rwd_mng = std::make_unique<TKZQXCsmCntRwdMng>(CSMCT_PLG);
        rwd_mng->ini_PlgAllRwdInfo(max_plgrnd);
        show_RwdPreview();
        return;
    }
    const QStringList names = get_Input().setnames;
    if (Rdn_FQ_DtWinA && TKZCsmCrtRules::is_TwoSided(m_CtType)) {
        Rdn_FQ_DtWinA->setText(names.value(0).trimmed());
        Rdn_FQ_DtWinB->setText(names.value(1).trimmed());
    }
    if (Cbx_GpG_AsgWin) {
        // Rebuilt with the current side names plus a closing "none" entry. With three sides the
        // entries are 0, 1, 2 for the sides and 3 for none. The earlier selection is lost and
        // falls back to the first side.
        Cbx_GpG_AsgWin->clear();
        for (int i = 0; i < side_Count(); ++i)
            Cbx_GpG_AsgWin->addItem(names.value(i));
        Cbx_GpG_AsgWin->addItem(crtd::txt("QXCSMCT_SEFMNYCHG_NONE"));
        Cbx_GpG_AsgWin->setCurrentIndex(0);
    }
}

// Checks one page and shows the reason if it fails. The controls are read once at the start, so
// all rules for this step judge the same values.
bool TDlgCsmCtCrtBase::chk_Page(int step)
{
    const TKZCsmCrtInput in = get_Input();
    if (step == 1) {
        int32_t plg = -1;
        const TKZCsmChk c = TKZCsmCrtRules::chk_Page1(in, name_Taken, plg);
        // Set before the result is tested, so a name suggestion shows on failure and an old one is
        // cleared when the rules return none.
        Lbl_CtNameSgs->setText(c.suggest);
        if (!c.ok()) {
            show_Chk(c);
            return false;
        }
        if (m_CtType == CSMCT_PLG) {
            // Kept for enter_Page() and to_SetPlgRwd(), which need the checked number of stages
            // and not the raw text.
            max_plgrnd = plg;
            if (ChBox_UsRgsAdIf && ChBox_UsRgsAdIf->isChecked()) {
                const QString q = crtd::txt("CAP_PLSATEN") + QStringLiteral(" : ") + crtd::txt("QXCSMCT_MNG_SPRGS")
                                  + QStringLiteral(" ! ") + crtd::txt("QXCNT_OPE_SUREOPE") + QStringLiteral(" ? ");
                // The dialog may be destroyed while the question is open. The guarded pointer
                // turns null in that case, and false is returned without touching a member.
                QPointer<TDlgCsmCtCrtBase> self(this);
                const int rc = Show_NPSelDlg(q);
                if (!self || rc != 1)
                    return false;
            }
        }
        return true;
    }
    // On two-page formats step 2 is both the money page and the last one, so both checks below
    // run, money first. With CSMCT_PDB the money is checked at step 2 and the prizes at step 3.
    const bool moneyPage = step == 2;
    if (moneyPage) {
        if (TKZCsmChk c = TKZCsmCrtRules::chk_Money(in); !c.ok()) {
            show_Chk(c);
            return false;
        }
    }
    if (step == page_Count()) {
        if (TKZCsmChk c = TKZCsmCrtRules::chk_Prizes(in, *rwd_mng); !c.ok()) {
            show_Chk(c);
            return false;
        }
    }
    return true;
}

void TDlgCsmCtCrtBase::show_Chk(const TKZCsmChk &c)
{
    Lbl_Status->setText(c.msg);
    if (c.buyBox)
        Show_SugBuyMnyDlg(c.msg);
    else
        Show_NPMsgDlg(c.msg, 20);
}

// Takes a snapshot of all controls as text and indexes, without judging them. Controls missing in
// the current format give empty text, false or the record's own default, so the checks and the
// request can use one record for all formats.
TKZCsmCrtInput TDlgCsmCtCrtBase::get_Input() const
{
    TKZCsmCrtInput in;
    in.cttype = m_CtType;
    in.chstype = m_ChsType;
    in.name = Edt_FQ_CtNm->text();
    in.note = Mo_FQ_Note->toPlainText().split(QLatin1Char('\n'));
    // Missing edits add an empty string instead of being skipped, so position i in the list is
    // always side i.
    for (QLineEdit *e : Edt_FQ_Set)
        in.setnames << (e ? e->text() : QString());
    in.teamcount = side_Count();
    in.lmt = rgslmt;
    in.sfmny = Edt_FQ_SfMny->text();
    in.rgsmny = Edt_FQ_RgsMny->text();
    in.ijtmny = Edt_FQ_IJtMny->text();
    in.pmtijt = CkBx_FQ_PJtMny->isChecked();
    // The two controls count differently. The list gives its plain index, so 0 is the first side
    // and the last entry means none; the radio buttons give 1 or 2 for a side and 0 for none. Code
    // using `asgwin` has to look at the contest type.
    if (Cbx_GpG_AsgWin)
        in.asgwin = Cbx_GpG_AsgWin->currentIndex();
    else if (Rdn_FQ_DtWinA)
        in.asgwin = Rdn_FQ_DtWinA->isChecked() ? 1 : (Rdn_FQ_DtWinB->isChecked() ? 2 : 0);
    in.gpgrandom = Rbtn_GpOdRmd && Rbtn_GpOdRmd->isChecked();
    in.fullscreen = ChkBx_ChsFullScreen->isChecked();
    in.nojudge = ChkBx_GONoJudge->isChecked();
    in.rgsadif = ChBox_UsRgsAdIf && ChBox_UsRgsAdIf->isChecked();
    in.maxct = LbEdt_MaxGmCt ? LbEdt_MaxGmCt->text() : QString();
    in.rounds = Edt_PrT_CtRdCut ? Edt_PrT_CtRdCut->text() : QString();
    in.fqseries = m_CtType == CSMCT_FQ && Cbx_FQ_RndTp ? Cbx_FQ_RndTp->currentIndex() : 0;
    in.stdsel = Cbx_FQ_SOffOpe->currentIndex();
    in.tmall = Cbx_FQ_TmAll->currentIndex();
    // The names cross over here: the step list fills `tmsnd` and the list called Snd fills
    // `tmsct`. This agrees with do_GmChsTpSel(), which loads the csmtm_snd and csmtm_sct texts
    // into them in that order.
    in.tmsnd = Cbx_FQ_TmStep->currentIndex();
    in.tmsct = Cbx_FQ_TmSnd->currentIndex();
    for (size_t i = 0; i < 4; ++i)
        if (Edt_RwdMny[i])
            in.rwd[i] = Edt_RwdMny[i]->text();
    // Only CSMCT_GDB has these buttons, and it has no Edt_RwdMny, so the loop above left `rwd`
    // alone. Both pairs are passed on, and `rwdtogrp` tells which one was chosen.
    if (Rbtn_RwdGp) {
        in.rwdtogrp = Rbtn_RwdGp->isChecked();
        for (size_t i = 0; i < 2; ++i) {
            in.rwd[i] = Edt_RwdGp[i]->text();
            in.rwdps[i] = Edt_RwdPs[i]->text();
        }
    }
    return in;
}

// Stores the chosen kind of limit for one side. An empty selection of -1 counts as 0, meaning no
// limit. The details button works only with a limit chosen, the list enabled and a picker
// installed; if only the picker is lacking, the tooltip says so.
void TDlgCsmCtCrtBase::cvd_UsLmt(int side)
{
    if (side < 0 || side >= 4 || !Cbx_FQ_UsLmt[size_t(side)])
        return;
    const int p = Cbx_FQ_UsLmt[size_t(side)]->currentIndex();
    rgslmt[size_t(side)].reSet_rgsMark(std::max(0, p));
    Btn_FQ_UsLmt[size_t(side)]->set_S_Enabled(p > 0 && Cbx_FQ_UsLmt[size_t(side)]->isEnabled() && rgs_Picker);
    if (p > 0 && !rgs_Picker)
        Btn_FQ_UsLmt[size_t(side)]->setToolTip(crtd::txt("QXCSMCT_MSG_LMTPKNOT"));
}

void TDlgCsmCtCrtBase::ShowDlg_CsmCtRgsAsg(int side)
{
    if (side < 0 || side >= 4 || rgslmt[size_t(side)].csmctrgs_mark == 0 || !rgs_Picker)
        return;
    // The picker works on a copy, so cancelling leaves the stored limit as it was. The copy is
    // written back only when the picker reports success and this dialog still exists.
    TKZQXCsmCntRgsRstnInfo work(rgslmt[size_t(side)]);
    QPointer<TDlgCsmCtCrtBase> self(this);
    const bool ok = rgs_Picker(this, m_CtType, work);
    if (self && ok)
        rgslmt[size_t(side)].reSet_LmtIf(&work);
}

// Adapts the third and fourth side to the chosen count. With three sides, index 2 is switched on
// and index 3 off. A side that is switched off also loses its limit, so no old restriction is left
// behind.
void TDlgCsmCtCrtBase::Cbx_FQ_RndTpChange()
{
    if (m_CtType != CSMCT_GPG)
        return;
    const int n = side_Count();
    for (int i = 2; i < 4; ++i) {
        const bool on = i < n;
        if (!on) {
            // Resetting the list would otherwise run cvd_UsLmt() through its signal. The mark is
            // therefore cleared by hand below, and the button is set for both cases after this
            // block.
            QSignalBlocker b(Cbx_FQ_UsLmt[size_t(i)]);
            Cbx_FQ_UsLmt[size_t(i)]->setCurrentIndex(0);
            rgslmt[size_t(i)].reSet_rgsMark(0);
        }
        Edt_FQ_Set[size_t(i)]->setEnabled(on);
        Cbx_FQ_UsLmt[size_t(i)]->setEnabled(on);
        Btn_FQ_UsLmt[size_t(i)]->set_S_Enabled(on && Cbx_FQ_UsLmt[size_t(i)]->currentIndex() > 0 && rgs_Picker);
        if (Edt_RwdMny[size_t(i)])
            Edt_RwdMny[size_t(i)]->setEnabled(on);
    }
    // The order of play is offered only from three sides up, and the second button's text names
    // the variant for three or four sides. When hidden, the buttons keep their state and
    // get_Input() still reads it.
    Rbtn_GpOdRmd->setVisible(n >= 3);
    Rbtn_GpOdForm->setVisible(n >= 3);
    Rbtn_GpOdForm->setText(crtd::txt(n == 4 ? "QXCSMCT_GPODRMD_4" : "QXCSMCT_GPODRMD_3"));
    if (Cbx_GpG_AsgWin)
        Cbx_GpG_AsgWin->setCurrentIndex(0);
}

// Enters one reward under its sequence number: 1 or 2 for a top prize, the negative round number
// for the others. The preview and, when the rules ask for it, the top amounts are refreshed before
// a message appears, so the user sees the values that are really stored even after a refusal.
void TDlgCsmCtCrtBase::toSet_RwdInfo(int32_t seq, const QString &amount)
{
    bool refill = false;
    const TKZCsmChk c = TKZCsmCrtRules::set_PdbRwd(*rwd_mng, seq, amount, refill);
    show_RwdPreview();
    if (refill)
        refill_TopPrizes();
    if (!c.ok())
        show_Chk(c);
}

// Copies prizes 1 and 2 back from rwd_mng into their edits, so that the text and the stored
// amounts agree again.
void TDlgCsmCtCrtBase::refill_TopPrizes()
{
    for (int i = 0; i < 2; ++i)
        if (Edt_RwdMny[size_t(i)])
            Edt_RwdMny[size_t(i)]->setText(TTenroUtils::to_splitMoneyStr(int64_t(rwd_mng->cop(i + 1))));
}

// Enters a reward for one stage, or for more of them when the box is checked. max_plgrnd comes
// from the page 1 check, so that page must have been passed first.
void TDlgCsmCtCrtBase::to_SetPlgRwd()
{
    const TKZCsmChk c = TKZCsmCrtRules::set_PlgRwd(*rwd_mng, max_plgrnd, LbEdt_RwdOrd->text(), LbEdt_RwdCop->text(),
                                                   LbEdt_RwdDmd->text(), ChkBox_RwSetAll->isChecked());
    show_RwdPreview();
    if (!c.ok())
        show_Chk(c);
}

// Rebuilds the preview list from rwd_mng, so it must be called after each change there. The rows
// are borrowed pointers that are only read here. clear() deletes the old items, and each new one
// is added to the list by its constructor and owned by it.
void TDlgCsmCtCrtBase::show_RwdPreview()
{
    if (!LstVw_RwdPrew || !rwd_mng)
        return;
    LstVw_RwdPrew->clear();
    const std::vector<TKZQXCsmCntRwdInfo *> rows =
        m_CtType == CSMCT_PDB ? rwd_mng->get_AllRwdInfo_Pdb() : rwd_mng->get_AllRwdInfo();
    for (const TKZQXCsmCntRwdInfo *r : rows) {
        if (!r)
            continue;
        QString cap;
        // Sequence numbers 1 and 2 are the top prizes. The rest are negative round numbers, so -3
        // is shown as round 3.
        if (m_CtType == CSMCT_PDB)
            cap = r->rwd_seq == 1   ? crtd::txt("QXCSMCT_CAP_RW_1")
                  : r->rwd_seq == 2 ? crtd::txt("QXCSMCT_CAP_RW_2")
                                    : csmpmt::fill(LANG_KEY("QXCSMCT_FD_RDLOS"), QString::number(-r->rwd_seq));
        else
            cap = QString::number(r->rwd_seq);
        auto *it = new QTreeWidgetItem(
            LstVw_RwdPrew, {cap, TTenroUtils::to_splitMoneyStr(int64_t(r->rwd_cop)), QString::number(r->rwd_dmd)});
        it->setData(0, Qt::UserRole, r->rwd_seq);
    }
}

// Builds the request from the controls and rwd_mng and sends it. Without a connection object
// nothing happens; if sending fails, a message is shown and the dialog stays usable, because the
// waiting state is set only after success.
void TDlgCsmCtCrtBase::do_CreateCnt()
{
    TKZGnrlTrsBean *bean = gnrlTrsBean();
    if (!bean)
        return;
    const TKZCsmCrtReq req = TKZCsmCrtRules::build_Req(get_Input(), *rwd_mng);
    if (!TKZCsmCrtRules::send_Req(*bean, req)) {
        Show_NPMsgDlg(crtd::txt("USGP_MNY_OPEFAIL"), 20);
        return;
    }
    // Hidden, not closed: a refusal brings every input back.
    m_Waiting = true;
    // Blocks a second request until rec_CrtRefused() clears the waiting state. set_OpeStep()
    // respects the same flag, so changing the page can't re-enable the button.
    Btn_Next->set_S_Enabled(false);
    Lbl_Status->setText(crtd::txt("CAP_WAITMSG_DATAUPD"));
    setResult(1);
    hide();
    // Called last, when the dialog is already hidden and its state complete, so the receiver is
    // free to open something else.
    if (on_Sent)
        on_Sent(m_CtType);
}

// Takes the dialog back from waiting to editing after the request was turned down. The flag and
// button are reset before the message box opens, and the dialog is shown first so that the message
// has its window behind it.
void TDlgCsmCtCrtBase::rec_CrtRefused(const QString &msg)
{
    m_Waiting = false;
    Btn_Next->set_S_Enabled(true);
    Lbl_Status->setText(msg);
    if (!isVisible()) {
        show();
        raise();
        activateWindow();
    }
    Show_NPMsgDlg(msg, 20);
}

// Asks the main window to delete this dialog once it has really closed. The base class decides
// first whether the close is accepted, and m_Closed keeps a repeated close event from posting a
// second time. hide() in do_CreateCnt() sends no close event, so a waiting dialog is not removed
// this way.
void TDlgCsmCtCrtBase::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!e->isAccepted() || m_Closed)
        return;
    m_Closed = true;
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        m->post_DelQXMDlg(get_DlgType(m_CtType));
}
