#include "CDlgCCGmConsult.h"

#include "CTenroContext.h"
#include "CKZRegretChoice.h"
#include "CKZReqPlayers.h"
#include "IResources.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TDlgCCGmConsult::TDlgCCGmConsult(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tenroText("GAME_REQTITLE") + QStringLiteral("  ※  ") + tenroText("CAP_CPCCHS")
                   + QStringLiteral("  ※"));
    auto *lay = new QVBoxLayout(this);
    // The consultation pictures behind the dialog and behind the two players facing each other.
    Image_FormBag = TKZReqPlayers::crt_FormBack(this, QStringLiteral("bgimg_cccstbase"));
    Panel_Title = new TKZReqPlayers(this, QStringLiteral("bgimg_cccstvs"));
    Label_Req = Panel_Title->Label_Req;
    Label_Acp = Panel_Title->Label_Acp;
    lay->addWidget(Panel_Title);
    // the choices on the one page of the page control, light over the background picture
    auto *pages = new QTabWidget(this);
    auto *page = new QWidget;
    auto *pl = new QVBoxLayout(page);
    pages->addTab(page, tenroText("GAME_REQTITLE"));
    auto *form = new QFormLayout;
    CBox_GmType = new QComboBox(this);
    CBox_GmType->addItems({tenroText("GAME_TPCONT"), tenroText("GAME_TPFDSP")});
    CBox_AllTime = new QComboBox(this);
    CBox_StepTime = new QComboBox(this);
    const TKZQXCsmCntDftTmSet tm;
    for (const QString &s : tm.csmtm_all_str)
        CBox_AllTime->addItem(s);
    for (size_t i = 0; i < csmtm_stpsnd_val.size(); ++i)
        CBox_StepTime->addItem(tm.csmtm_stpsnd_str[i]);
    CkBox_Regret = new QCheckBox(tenroText("GAME_PMTREGRET"), this);
    CBox_RegCount = new QComboBox(this);
    CBox_RegCount->addItems({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")});
    CBox_StCol = new QComboBox(this);
    CBox_StCol->addItems({tenroText("GAME_RED"), tenroText("GAME_BLACK"), tenroText("GAME_RANDOM")});
    // Each choice under its caption, as the other games' terms show them.
    auto caption = [](const char *key) { return tenroText(key) + QStringLiteral(" :"); };
    form->addRow(caption("CAP_GMTYPE"), CBox_GmType);
    pl->addLayout(form);
    GrpBox_TimeSet = new QGroupBox(tenroText("GAME_TIMESET"), this);
    auto *tmform = new QFormLayout(GrpBox_TimeSet);
    tmform->addRow(caption("GAME_TIMEBASE"), CBox_AllTime);
    tmform->addRow(caption("GAME_ONESTEPADSEC"), CBox_StepTime);
    pl->addWidget(GrpBox_TimeSet);
    GrpBox_BaseSet = new QGroupBox(tenroText("GAME_BASESET"), this);
    auto *bsform = new QFormLayout(GrpBox_BaseSet);
    CkBox_Regret->setText(caption("GAME_PMTREGRET"));
    auto *reg = new QHBoxLayout;
    reg->addWidget(CBox_RegCount);
    reg->addWidget(new QLabel(tenroText("GAME_COUNTCAP"), GrpBox_BaseSet));
    reg->addStretch();
    bsform->addRow(CkBox_Regret, reg);
    bsform->addRow(caption("GAME_STSELECT"), CBox_StCol);
    pl->addWidget(GrpBox_BaseSet);
    lay->addWidget(pages);
    auto *btns = new QHBoxLayout;
    Btn_Agree = new QPushButton(tenroText("GAME_REQ"), this);
    Btn_Edit = new QPushButton(tenroText("GAME_REREQ"), this);
    Btn_Cancel = new QPushButton(tenroText("GAME_CANCEL"), this);
    btns->addWidget(Btn_Agree);
    btns->addWidget(Btn_Edit);
    btns->addWidget(Btn_Cancel);
    lay->addLayout(btns);

    int32_t all = 4, stp = 2, snd = 0;
    TKZQXCsmCntDftTmSet::set_DftTmSel_CC(all, stp, snd);
    CBox_AllTime->setCurrentIndex(all);
    CBox_StepTime->setCurrentIndex(stp);
    // Without take-backs there is no count: the box stays empty, as the other side sees it.
    CBox_RegCount->setCurrentIndex(-1);
    CBox_RegCount->setEnabled(false);
    CBox_StCol->setCurrentIndex(2);
    CBox_GmType->setEnabled(false);

    regretchoice::link(CkBox_Regret, CBox_RegCount);
    connect(CBox_GmType, &QComboBox::currentIndexChanged, this, [this] { apply_ColourRule(); });
    connect(Btn_Agree, &QPushButton::clicked, this, [this] {
        if (Is_FirstShow)
            read_Controls();
        done(RES_AGREE);
    });
    connect(Btn_Edit, &QPushButton::clicked, this, [this] {
        read_Controls();
        done(RES_EDIT);
    });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(RES_CANCEL); });
    set_FirstShow(true);
    setMinimumWidth(470);
}

void TDlgCCGmConsult::set_FirstShow(bool first)
{
    Is_FirstShow = first;
    Btn_Agree->setText(tenroText(first ? "GAME_REQ" : "GAME_AGREE"));
    Btn_Edit->setVisible(!first);
}

void TDlgCCGmConsult::set_RuleInfo(const TKZCChsGameRuleInfo *rule)
{
    if (!rule)
        return;
    Rule_Info = *rule;
    if (Rule_Info.stone_col == 1)
        Rule_Info.stone_col = 2;
    else if (Rule_Info.stone_col == 2)
        Rule_Info.stone_col = 1;
}

void TDlgCCGmConsult::set_UserNick(const QString &reqtext, const QString &acptext)
{
    Label_Req->setText(reqtext);
    Label_Acp->setText(acptext);
}

void TDlgCCGmConsult::set_GmTypeOnly(int32_t gmtype)
{
    CBox_GmType->setEnabled(false);
    CBox_GmType->setCurrentIndex(gmtype == 2 ? 1 : 0);
}

void TDlgCCGmConsult::prepare()
{
    if (Is_FirstShow) {
        set_GmTypeOnly(GmType_FstShow);
        apply_ColourRule();
        return;
    }
    fill_FromRule();
    set_GmTypeOnly(Rule_Info.game_type);
    apply_ColourRule();
}

void TDlgCCGmConsult::fill_FromRule()
{
    CBox_GmType->setCurrentIndex(Rule_Info.game_type == 2 ? 1 : 0);
    const int32_t ai = TKZQXCsmCntDftTmSet::get_TmAllSelIdx(Rule_Info.time_base);
    const int32_t si = TKZQXCsmCntDftTmSet::get_StpAdSndSelIdx(Rule_Info.time_step);
    CBox_AllTime->setCurrentIndex(ai >= 0 && ai < CBox_AllTime->count() ? ai : 0);
    CBox_StepTime->setCurrentIndex(si >= 0 && si < CBox_StepTime->count() ? si : 0);
    regretchoice::show(CkBox_Regret, CBox_RegCount, Rule_Info.regt_count);
    CBox_StCol->setCurrentIndex(Rule_Info.stone_col == 1 ? 0 : (Rule_Info.stone_col == 2 ? 1 : 2));
}

void TDlgCCGmConsult::apply_ColourRule()
{
    CBox_StCol->setEnabled(true);
    const TTenroUserInfo *me = user_self ? user_self : tenroCtx().USER_INFO;
    if (!user_other || !me || CBox_GmType->currentIndex() != 0)
        return;
    const int32_t d = me->us_cchs_level - user_other->us_cchs_level;
    if (d != 1 && d != -1)
        return;
    CBox_StCol->setCurrentIndex(d == 1 ? 1 : 0);
    CBox_StCol->setEnabled(false);
}

void TDlgCCGmConsult::read_Controls()
{
    Rule_Info.game_type = CBox_GmType->currentIndex() == 1 ? 2 : 1;
    const int ai = CBox_AllTime->currentIndex(), si = CBox_StepTime->currentIndex();
    Rule_Info.time_base = csmtm_all_val[size_t(ai >= 0 && ai < 12 ? ai : 0)];
    Rule_Info.time_step = csmtm_stpsnd_val[size_t(si >= 0 && si < 10 ? si : 0)];
    Rule_Info.time_sec = 0;
    Rule_Info.regt_count = regretchoice::chosen(CkBox_Regret, CBox_RegCount);
    const int ci = CBox_StCol->currentIndex();
    Rule_Info.stone_col = ci == 0 ? 1 : (ci == 1 ? 2 : 0);
}
