/*
 * Shows the terms of a chess game, either to propose them or to answer a proposal, and returns the
 * outcome through the dialog's result code. Rule_Info carries the terms: set_RuleInfo loads them,
 * fill_FromRule puts them into the boxes and store_Choice reads the boxes back. Mode, rules and
 * both users have to be set before the first show, because prepare_Show fills the form once at
 * that moment. The box indexes double as positions in the clock value tables, so texts and values
 * must stay in the same order.
 */
#include "CDlgICGmConsult.h"

#include "params/CKZQXCsmCntDftTmSet.h"
#include "CTenroContext.h"
#include "CKZRegretChoice.h"
#include "CKZReqPlayers.h"
#include "IResources.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dlgicgmconsult {

// Position of a value in a table; 0 when it is none of them.
template <class T> int index_Of(const T &table, int32_t v)
{
    for (int i = 0; i < int(std::size(table)); ++i)
        if (table[i] == v)
            return i;
    // A value missing from the table therefore shows as the first entry, and a later store_Choice
    // writes that entry's value in its place.
    return 0;
}

} // namespace dlgicgmconsult

using namespace dlgicgmconsult;

TDlgICGmConsult::TDlgICGmConsult(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlgICGmConsult"));
    setWindowTitle(tenroText("GAME_REQTITLE") + QStringLiteral("  ◆  ") + tenroText("CAP_CPICHS")
                   + QStringLiteral("  ◆"));
    // A title without border icons: the dialog ends by its buttons (a window manager's close,
    // like Escape, is the cancel).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *lay = new QVBoxLayout(this);

    Image_FormBag = TKZReqPlayers::crt_FormBack(this, QStringLiteral("bgimg_iccstbase"));
    Panel_Title = new TKZReqPlayers(this, QStringLiteral("bgimg_iccstvs"));
    Label_Req = Panel_Title->Label_Req;
    Label_Acp = Panel_Title->Label_Acp;
    lay->addWidget(Panel_Title);

    // the choices on the one page of the page control, light over the background picture
    auto *pages = new QTabWidget(this);
    pages->setFont(tenroUi().SFT_BIG);
    auto *page = new QWidget;
    pages->addTab(page, tenroText("GAME_REQTITLE"));
    auto *grid = new QGridLayout(page);
    CBox_GmType = new QComboBox(page);
    CBox_GmType->addItems({tenroText("GAME_TPCONT"), tenroText("GAME_TPFDSP")});
    grid->addWidget(new QLabel(tenroText("CAP_GMTYPE") + QStringLiteral(" :"), page), 0, 0);
    grid->addWidget(CBox_GmType, 0, 1);

    const TKZQXCsmCntDftTmSet tmset;
    CBox_AllTime = new QComboBox(page);
    for (const QString &s : tmset.csmtm_all_str)
        CBox_AllTime->addItem(s);
    CBox_AllTime->setMaxVisibleItems(12);
    CBox_StepTime = new QComboBox(page);
    // Counted by the value table, so each box index is also a valid index into csmtm_stpsnd_val
    // when store_Choice reads it.
    for (size_t i = 0; i < csmtm_stpsnd_val.size(); ++i)
        CBox_StepTime->addItem(tmset.csmtm_stpsnd_str[i]);
    CBox_StepTime->setMaxVisibleItems(10);
    auto *tmgrp = new QGroupBox(tenroText("GAME_TIMESET"), page);
    auto *tmlay = new QGridLayout(tmgrp);
    tmlay->addWidget(new QLabel(tenroText("GAME_TIMEBASE") + QStringLiteral(" :"), tmgrp), 0, 0);
    tmlay->addWidget(CBox_AllTime, 0, 1);
    tmlay->addWidget(new QLabel(tenroText("GAME_ONESTEPADSEC") + QStringLiteral(" :"), tmgrp), 1, 0);
    tmlay->addWidget(CBox_StepTime, 1, 1);
    grid->addWidget(tmgrp, 1, 0, 1, 2);

    auto *bsgrp = new QGroupBox(tenroText("GAME_BASESET"), page);
    auto *bslay = new QGridLayout(bsgrp);
    CkBox_Regret = new QCheckBox(tenroText("GAME_PMTREGRET") + QStringLiteral(" :"), bsgrp);
    CBox_RegCount = new QComboBox(bsgrp);
    CBox_RegCount->addItems({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")});
    CBox_StCol = new QComboBox(bsgrp);
    // The order is fixed by store_Choice and fill_FromRule: index 0 is stone_col 1, index 1 is 2,
    // and index 2 is 0 for random.
    CBox_StCol->addItems({tenroText("GAME_WHITE"), tenroText("GAME_BLACK"), tenroText("GAME_RANDOM")});
    bslay->addWidget(CkBox_Regret, 0, 0);
    bslay->addWidget(CBox_RegCount, 0, 1);
    bslay->addWidget(new QLabel(tenroText("GAME_COUNTCAP"), bsgrp), 0, 2);
    bslay->addWidget(new QLabel(tenroText("GAME_STSELECT") + QStringLiteral(" :"), bsgrp), 1, 0);
    bslay->addWidget(CBox_StCol, 1, 1);
    grid->addWidget(bsgrp, 2, 0, 1, 2);
    lay->addWidget(pages);

    auto *btns = new QHBoxLayout;
    Btn_Agree = new QPushButton(tenroText("GAME_REQ"), this);
    Btn_Edit = new QPushButton(tenroText("GAME_REREQ"), this);
    Btn_Cancel = new QPushButton(tenroText("GAME_CANCEL"), this);
    btns->addWidget(Btn_Agree);
    btns->addWidget(Btn_Edit);
    btns->addWidget(Btn_Cancel);
    lay->addLayout(btns);

    // The defaults of the clock table; take-backs off; colour at random.
    int32_t alltm = 0, stptm = 0, sndtm = 0;
    TKZQXCsmCntDftTmSet::set_DftTmSel_IC(alltm, stptm, sndtm);
    CBox_AllTime->setCurrentIndex(alltm >= 0 && alltm < CBox_AllTime->count() ? alltm : 0);
    CBox_StepTime->setCurrentIndex(stptm >= 0 && stptm < CBox_StepTime->count() ? stptm : 0);
    CBox_GmType->setCurrentIndex(0);
    // Without take-backs there is no count: the box stays empty, as the other side sees it.
    CBox_RegCount->setCurrentIndex(-1);
    CkBox_Regret->setChecked(false);
    CBox_RegCount->setEnabled(false);
    CBox_StCol->setCurrentIndex(2);
    Btn_Edit->hide();
    setMinimumWidth(470);

    regretchoice::link(CkBox_Regret, CBox_RegCount);
    // Connected after the defaults are set, so those do not run the rule. Later changes made from
    // code do, even while the box is disabled.
    connect(CBox_GmType, &QComboBox::currentIndexChanged, this, [this] { apply_ColourRule(); });
    // As a first proposal the boxes become the terms. As an answer Rule_Info stays as it was
    // received, whatever the boxes show; changed terms go out through Btn_Edit, which stores them.
    connect(Btn_Agree, &QPushButton::clicked, this, [this] {
        if (Is_FirstShow)
            store_Choice();
        done(mrAgree);
    });
    connect(Btn_Edit, &QPushButton::clicked, this, [this] {
        store_Choice();
        done(mrEdit);
    });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(mrRefuse); });
}

void TDlgICGmConsult::set_FirstShow(bool isfirst)
{
    Is_FirstShow = isfirst;
    Btn_Agree->setText(tenroText(isfirst ? "GAME_REQ" : "GAME_AGREE"));
    Btn_Edit->setVisible(!isfirst);
}

// Takes over the other side's terms with the colour turned round to this player's view: a
// proposer's 2 (black) becomes 1 (white) here, 1 becomes 2, and anything else becomes 0, random.
// Null leaves Rule_Info as it is.
void TDlgICGmConsult::set_RuleInfo(const TKZIChsGameRuleInfo *ruif)
{
    if (!ruif)
        return;
    Rule_Info = *ruif;
    Rule_Info.stone_col = ruif->stone_col == 2 ? 1 : ruif->stone_col == 1 ? 2 : 0;
}

void TDlgICGmConsult::set_UserNick(const QString &user_reqinfo, const QString &user_acpinfo)
{
    Label_Req->setText(user_reqinfo);
    Label_Acp->setText(user_acpinfo);
}

void TDlgICGmConsult::set_GmTypeOnly(int32_t gmtype)
{
    CBox_GmType->setEnabled(false);
    CBox_GmType->setCurrentIndex(gmtype == 2 ? 1 : 0);
}

void TDlgICGmConsult::store_Choice()
{
    Rule_Info.game_type = CBox_GmType->currentIndex() == 1 ? 2 : 1;
    const int at = CBox_AllTime->currentIndex();
    const int st = CBox_StepTime->currentIndex();
    // currentIndex() is -1 when nothing is selected, so an index outside the table falls back to
    // the first value.
    Rule_Info.time_base = csmtm_all_val[at >= 0 && at < int(csmtm_all_val.size()) ? at : 0];
    Rule_Info.time_step = csmtm_stpsnd_val[st >= 0 && st < int(csmtm_stpsnd_val.size()) ? st : 0];
    Rule_Info.time_sec = 0;
    Rule_Info.regt_count = regretchoice::chosen(CkBox_Regret, CBox_RegCount);
    const int col = CBox_StCol->currentIndex();
    Rule_Info.stone_col = col == 1 ? 2 : col == 2 ? 0 : 1;
}

// The reverse of store_Choice: a stone_col of 0, for example, selects index 2, random.
void TDlgICGmConsult::fill_FromRule()
{
    CBox_GmType->setCurrentIndex(Rule_Info.game_type == 2 ? 1 : 0);
    CBox_AllTime->setCurrentIndex(index_Of(csmtm_all_val, Rule_Info.time_base));
    CBox_StepTime->setCurrentIndex(index_Of(csmtm_stpsnd_val, Rule_Info.time_step));
    regretchoice::show(CkBox_Regret, CBox_RegCount, Rule_Info.regt_count);
    CBox_StCol->setCurrentIndex(Rule_Info.stone_col == 2 ? 1 : Rule_Info.stone_col == 0 ? 2 : 0);
}

void TDlgICGmConsult::apply_ColourRule()
{
    // Unlocked first, so that leaving the first game type, or a call without both users, lifts an
    // earlier lock. The colour selected by then stays selected.
    CBox_StCol->setEnabled(true);
    if (!user_other || !user_self || CBox_GmType->currentIndex() != 0)
        return;
    const int32_t mine = user_self->us_ichs_level, other = user_other->us_ichs_level;
    // The higher level gets black and the lower one white. With mine 5 and other 4, index 1
    // (black) is chosen; the opponent's dialog sees 4 against 5 and gets index 0, so the two sides
    // fit together. Equal levels, or a gap of two or more, leave the choice free.
    if (mine - other != 1 && other - mine != 1)
        return;
    // Players one level apart: the colour is fixed by the levels.
    CBox_StCol->setCurrentIndex(other < mine ? 1 : 0);
    CBox_StCol->setEnabled(false);
}

void TDlgICGmConsult::prepare_Show()
{
    // A show event comes again whenever the dialog is hidden and shown once more; a second filling
    // would overwrite what the player has chosen since.
    if (m_Prepared)
        return;
    m_Prepared = true;
    if (Is_FirstShow) {
        apply_ColourRule();
        set_GmTypeOnly(GmType_FstShow);
    } else {
        // The terms go in before the colour rule, which has the last word: the other way round,
        // the stored colour would replace the one fixed by the levels.
        fill_FromRule();
        set_GmTypeOnly(Rule_Info.game_type);
        apply_ColourRule();
    }
}

void TDlgICGmConsult::showEvent(QShowEvent *e)
{
    prepare_Show();
    QDialog::showEvent(e);
}
