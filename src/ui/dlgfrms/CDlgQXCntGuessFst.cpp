/*
 * Lets a player guess who moves first, within a limited time. ask_Guess builds the dialog,
 * set_GusSelSkin loads the texts and pictures for the game kind, and each click on a picture or
 * caption reaches do_SetSkinBySelIdx through eventFilter. Index 0 is the first choice, 1 the
 * second and 2 random, and guess_idx holds the current one. OK and the full progress bar both end
 * in do_SelOk, which settles a random choice and sets m_Confirmed; until then closeEvent refuses
 * to close.
 */
#include "CDlgQXCntGuessFst.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroLangKey.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dlgqxcntguessfst {

// A QLabel has no clicked signal, so the constructor installs an event filter on each of these
// pictures.
QLabel *make_Pic(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFixedSize(70, 70);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Texts per game kind: message (first, second flag), first caption, second caption. Draughts
// takes the chess texts.
struct TGuessTexts
{
    // These are language keys, not texts; they go through tenroText when shown. Only one of the
    // two messages is used, while both captions appear.
    const char *msgF, *msgS, *selF, *selS;
};
// Indexed by chstype, in step with PIC_LISTS. A new game kind needs a row in both arrays and a
// wider range check in set_GusSelSkin.
const TGuessTexts TEXTS[4] = {
    {LANG_KEY("QXGM_GSMSG_GOF"), LANG_KEY("QXGM_GSMSG_GOS"), LANG_KEY("QXGM_GSSEL_GOF"), LANG_KEY("QXGM_GSSEL_GOS")},
    {LANG_KEY("QXGM_GSMSG_CCF"), LANG_KEY("QXGM_GSMSG_CCS"), LANG_KEY("QXGM_GSSEL_CCF"), LANG_KEY("QXGM_GSSEL_CCS")},
    {LANG_KEY("QXGM_GSMSG_ICF"), LANG_KEY("QXGM_GSMSG_ICS"), LANG_KEY("QXGM_GSSEL_ICF"), LANG_KEY("QXGM_GSSEL_ICS")},
    {LANG_KEY("QXGM_GSMSG_ICF"), LANG_KEY("QXGM_GSMSG_ICS"), LANG_KEY("QXGM_GSSEL_ICF"), LANG_KEY("QXGM_GSSEL_ICS")},
};
const char *const PIC_LISTS[4] = {"QXCntGuess_GO", "QXCntGuess_CC", "QXCntGuess_IC", "QXCntGuess_PD"};

} // namespace dlgqxcntguessfst

TDlgQXCntGuessFst::TDlgQXCntGuessFst()
{
    setObjectName(QStringLiteral("TDlgQXCntGuessFst"));
    set_S_Title(tenroText("QXGM_GSMSG_GUSFSTCAP"));
    set_S_WinIconMinEnable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconCloseEnable(false);
    set_S_BoardSizeable(false);
    setWindowOpacity(238.0 / 255.0);
    resize(457, 325);

    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_BIG);
    apply_MainSkin();
    // The choices lie on a light veil: their dark red and grey do not read on the bare skin.
    Panel_SPF_ContBase->setAutoFillBackground(true);
    QPalette veil = Panel_SPF_ContBase->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    Panel_SPF_ContBase->setPalette(veil);
    // Both fonts are kept because each change of choice swaps them between the chosen caption and
    // the others.
    selfnt = ui.SFT_XBIG;
    selfnt.setBold(true);
    nmfnt = ui.SFT_BIG;

    auto *lay = new QVBoxLayout(Panel_SPF_ContBase);
    Lbl_Msg = new QLabel(Panel_SPF_ContBase);
    Lbl_Msg->setWordWrap(true);
    Lbl_Msg->setFont(selfnt);
    lay->addWidget(Lbl_Msg);
    auto *grid = new QGridLayout;
    Img_Fst = dlgqxcntguessfst::make_Pic(Panel_SPF_ContBase);
    Img_Sct = dlgqxcntguessfst::make_Pic(Panel_SPF_ContBase);
    Img_Rdm = dlgqxcntguessfst::make_Pic(Panel_SPF_ContBase);
    Lbl_F = new QLabel(Panel_SPF_ContBase);
    Lbl_S = new QLabel(Panel_SPF_ContBase);
    Lbl_R = new QLabel(Panel_SPF_ContBase);
    RdBtn_Fst = new QRadioButton(Panel_SPF_ContBase);
    RdBtn_Sct = new QRadioButton(Panel_SPF_ContBase);
    RdBtn_Rdm = new QRadioButton(Panel_SPF_ContBase);
    // The three arrays run in parallel, and the position is the index passed to
    // do_SetSkinBySelIdx, so their order must match the one there.
    QLabel *pics[3] = {Img_Fst, Img_Sct, Img_Rdm};
    QLabel *caps[3] = {Lbl_F, Lbl_S, Lbl_R};
    QRadioButton *rds[3] = {RdBtn_Fst, RdBtn_Sct, RdBtn_Rdm};
    for (int i = 0; i < 3; ++i) {
        caps[i]->setCursor(Qt::PointingHandCursor);
        caps[i]->setAlignment(Qt::AlignHCenter);
        pics[i]->installEventFilter(this);
        caps[i]->installEventFilter(this);
        // The radio buttons stay hidden and only carry the checked state; the user picks through
        // the pictures and captions.
        rds[i]->hide();
        connect(rds[i], &QRadioButton::clicked, this, [this, i] { do_SetSkinBySelIdx(i); });
        grid->addWidget(pics[i], 0, i, Qt::AlignHCenter);
        grid->addWidget(caps[i], 1, i, Qt::AlignHCenter);
    }
    lay->addLayout(grid);
    PgsBar_Ctrl = new QProgressBar(Panel_SPF_ContBase);
    PgsBar_Ctrl->setRange(0, BAR_MAX);
    PgsBar_Ctrl->setTextVisible(false);
    lay->addWidget(PgsBar_Ctrl);
    Btn_OK = new TKZImgGdiBitBtn(Panel_SPF_ContBase);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, selfnt, false);
    Btn_OK->set_Caption(tenroText("CAP_OK"));
    Btn_OK->setFixedSize(120, 32);
    lay->addWidget(Btn_OK, 0, Qt::AlignHCenter);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgQXCntGuessFst::do_SelOk);
    Timer1 = new QTimer(this);
    Timer1->setInterval(TICK_MS);
    connect(Timer1, &QTimer::timeout, this, &TDlgQXCntGuessFst::do_Tick);
}

TDlgQXCntGuessFst::~TDlgQXCntGuessFst() = default;

// A kind outside 0 to 3 loads only the random caption, and the other texts and the pictures stay
// as they were. For kind 1 the second row of TEXTS is used and the pictures are entries 0, 1 and 2
// of QXCntGuess_CC.
void TDlgQXCntGuessFst::set_GusSelSkin(int chstype, bool isfst)
{
    Lbl_R->setText(tenroText("QXGM_GSSEL_RDM"));
    RdBtn_Rdm->setText(Lbl_R->text());
    if (chstype >= 0 && chstype <= 3) {
        const auto &t = dlgqxcntguessfst::TEXTS[chstype];
        Lbl_Msg->setText(QStringLiteral("    ") + tenroText(isfst ? t.msgF : t.msgS));
        Lbl_F->setText(tenroText(t.selF));
        RdBtn_Fst->setText(Lbl_F->text());
        Lbl_S->setText(tenroText(t.selS));
        RdBtn_Sct->setText(Lbl_S->text());
        if (IResources *res = tenroUi().RES_MIX) {
            const QString list = QString::fromLatin1(dlgqxcntguessfst::PIC_LISTS[chstype]);
            QLabel *pics[3] = {Img_Fst, Img_Sct, Img_Rdm};
            for (int i = 0; i < 3; ++i)
                pics[i]->setPixmap(QPixmap::fromImage(res->get_ListPicture(list, i)));
        }
    }
    do_SetSkinBySelIdx(0);
}

void TDlgQXCntGuessFst::do_SetSkinBySelIdx(int selidx)
{
    // Clicking the current choice again changes nothing. It also means guess_idx must start at
    // something other than 0 for the first call from set_GusSelSkin to style the choices.
    if (selidx == guess_idx)
        return;
    // Stored before the range check, so an index outside 0 to 2 is kept but nothing is restyled;
    // ask_Guess later reads it as 0.
    guess_idx = selidx;
    if (selidx < 0 || selidx > 2)
        return;
    QLabel *pics[3] = {Img_Fst, Img_Sct, Img_Rdm};
    QLabel *caps[3] = {Lbl_F, Lbl_S, Lbl_R};
    QRadioButton *rds[3] = {RdBtn_Fst, RdBtn_Sct, RdBtn_Rdm};
    for (int i = 0; i < 3; ++i) {
        const bool on = i == selidx;
        caps[i]->setFont(on ? selfnt : nmfnt);
        // The grey a shade darker than the platform's 0x76, 0x76, 0x7A, which reads under 4.5 : 1 on the veil.
        caps[i]->setStyleSheet(on ? QStringLiteral("color:#800000") : QStringLiteral("color:#626266"));
        rds[i]->setFont(on ? selfnt : nmfnt);
        if (on)
            rds[i]->setChecked(true);
        // The chosen picture wears a red frame.
        pics[i]->setStyleSheet(on ? QStringLiteral("border:3px solid red") : QString());
    }
}

// Random is settled only here, so after this guess_idx is 0 or 1 for any valid choice. The flag is
// set before done(1) so that a close event arriving with it is accepted.
void TDlgQXCntGuessFst::do_SelOk()
{
    Timer1->stop();
    if (guess_idx == 2)
        guess_idx = TTenroUtils::get_BoolRandomInt() ? 1 : 0;
    m_Confirmed = true;
    done(1);
}

// Each tick moves the bar one step. The tick that finds it full confirms the current choice, so
// the player has BAR_MAX + 1 ticks of TICK_MS each.
void TDlgQXCntGuessFst::do_Tick()
{
    if (PgsBar_Ctrl->value() < PgsBar_Ctrl->maximum()) {
        PgsBar_Ctrl->setValue(PgsBar_Ctrl->value() + 1);
        return;
    }
    do_SelOk();
}

// Returns 1 for the second choice and 0 for everything else. When a main form exists but is
// hidden, the dialog is not run and the answer is 0.
int TDlgQXCntGuessFst::ask_Guess(int chstype, bool isfst)
{
    // exec() runs its own event loop, in which the dialog may be deleted; the QPointer then turns
    // null and the function returns 0 without touching it.
    QPointer<TDlgQXCntGuessFst> dlg = new TDlgQXCntGuessFst;
    dlg->set_GusSelSkin(chstype, isfst);
    int idx = 0;
    const QWidget *main = tenroUi().MainForm;
    if (!main || main->isVisible()) {
        dlg->exec();
        if (!dlg)
            return 0;
        idx = dlg->guess_idx;
    }
    delete dlg.data();
    return idx == 1 ? 1 : 0;
}

void TDlgQXCntGuessFst::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    // Each showing starts with an empty bar and the full time.
    PgsBar_Ctrl->setValue(0);
    Timer1->start();
}

void TDlgQXCntGuessFst::keyPressEvent(QKeyEvent *e)
{
    // Only OK or the bar end the guess.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    TSPanelSkinForm::keyPressEvent(e);
}

void TDlgQXCntGuessFst::closeEvent(QCloseEvent *e)
{
    // Holds off every close, from the user or the program, until do_SelOk has run.
    if (!m_Confirmed) {
        e->ignore();
        return;
    }
    TSPanelSkinForm::closeEvent(e);
}

// Acts on the press of any mouse button, and a picture and its caption count as one target. The
// event is passed on to the base class instead of being swallowed.
bool TDlgQXCntGuessFst::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Img_Fst || watched == Lbl_F)
            do_SetSkinBySelIdx(0);
        else if (watched == Img_Sct || watched == Lbl_S)
            do_SetSkinBySelIdx(1);
        else if (watched == Img_Rdm || watched == Lbl_R)
            do_SetSkinBySelIdx(2);
    }
    return TSPanelSkinForm::eventFilter(watched, event);
}
