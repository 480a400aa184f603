/*
 * Runs a room in which a user pays copper to open reward boxes, and lists what others got.
 * Entering the room or starting a new turn sets the counters, then the countdown; boxes can be
 * opened only once that countdown is over. An open request passes local checks and goes out
 * through the room host. The reply fills the next picture place and raises self_getct, while
 * room-wide changes arrive separately and update the remaining count and the list. The rest hangs
 * on rwd_rmdct, self_getct and whether Timer_DwCt is active.
 */
#include "CFmEntRndReward.h"

#include "CDbListStrPkg.h"
#include "CKZHanvoLogicDef.h"
#include "CKZTimeShow.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IParamTable.h"
#include "IResources.h"
#include "IWalletRoomHost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cfmentrndreward {

const TKZPmtRuleVals &vals()
{
    // Static, so the reference handed back stays valid after the call when no parameter table is
    // set.
    static const TKZPmtRuleVals dft;
    const IParamTable *p = tenroCtx().CNTRULE_DIC;
    return p ? p->get_RuleVals() : dft;
}

// With no user loaded this is false, so callers treat that case as an ordinary user.
bool isManager()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

QImage picture(const char *name)
{
    const IResources *res = tenroUi().RES_MIX;
    return res ? res->get_Picture(QString::fromLatin1(name)) : QImage();
}

QString ownNick()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_nickname : QString();
}

} // namespace cfmentrndreward

TFmEntRndReward::TFmEntRndReward(QWidget *owner) : TFmEntRoomBase(owner)
{
    auto *lay = new QHBoxLayout(this);
    ListView_RwdIf = new QTreeWidget(this);
    ListView_RwdIf->setRootIsDecorated(false);
    ListView_RwdIf->setFixedWidth(232);
    // The last section stretches by default, so the reward column gets what is left: 232 - 21 -
    // 100 = 111 pixels, less the frame.
    ListView_RwdIf->setHeaderLabels({QString(), tenroText("LTRD_RWLSTV_USNICK"), tenroText("LTRD_RWLSTV_USRWCT")});
    ListView_RwdIf->setColumnWidth(0, 21);
    ListView_RwdIf->setColumnWidth(1, 100);
    lay->addWidget(ListView_RwdIf);

    auto *st = new QWidget(this);
    auto *g = new QGridLayout(st);
    auto bold = [st](const char *colour) {
        auto *l = new QLabel(st);
        // Plain text keeps Qt from guessing that a filled-in text is rich text.
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: %1").arg(QLatin1String(colour)));
        return l;
    };
    Lbl_RwdAllNt_Cap = bold("rgb(128,0,0)");
    Lbl_RwdRmdCt_Cap = bold("rgb(0,0,255)");
    Lbl_OpStTm_Cap = bold("rgb(255,0,0)");
    Lbl_OpStTm_Cap->setText(tenroText("LTRD_LTDWCTTM"));
    STime_Rmd = new TKZTimeShow(st);
    STime_Rmd->set_S_TimeSize(1);
    SBtn_Open = new QPushButton(tenroText("LTRD_RWDOPEN"), st);
    connect(SBtn_Open, &QPushButton::clicked, this, [this] { doOpen_Box(); });
    g->addWidget(Lbl_RwdAllNt_Cap, 0, 0, 1, 4);
    g->addWidget(Lbl_RwdRmdCt_Cap, 1, 0, 1, 4);
    g->addWidget(Lbl_OpStTm_Cap, 2, 0, 1, 2);
    g->addWidget(STime_Rmd, 2, 2, 1, 2);
    // The closed box opens like the button beside it.
    Img_BoxOpS = new QToolButton(st);
    Img_BoxOpS->setAutoRaise(true);
    // Without the picture the button stays without an icon but still works.
    if (const QImage box = cfmentrndreward::picture("RwdPng_Box"); !box.isNull()) {
        Img_BoxOpS->setIcon(QIcon(QPixmap::fromImage(box)));
        Img_BoxOpS->setIconSize(box.size());
    }
    connect(Img_BoxOpS, &QToolButton::clicked, this, [this] { doOpen_Box(); });
    g->addWidget(Img_BoxOpS, 3, 0);
    g->addWidget(SBtn_Open, 3, 1, 1, 3);
    for (int i = 0; i < PLACES; ++i) {
        auto *img = new QLabel(st);
        // dRec_OpenBox scales its pictures to this size, so it must stay fixed. Each place stays
        // hidden until a reply fills it.
        img->setFixedSize(48, 48);
        img->setAlignment(Qt::AlignCenter);
        img->hide();
        auto *note = bold("rgb(128,0,0)");
        Img_OpBox << img;
        Lbl_RwdNote << note;
        g->addWidget(img, 4, i);
        g->addWidget(note, 5, i);
    }
    lay->addWidget(st, 1);
    lay->addWidget(ini_UsersAndChat(), 1);
    // Both lists of this room are centred.
    Us_Centred = true;
    LstVw_UsList->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    for (int col = 0; col < ListView_RwdIf->columnCount(); ++col)
        ListView_RwdIf->headerItem()->setTextAlignment(col, Qt::AlignCenter);

    Timer_DwCt = new QTimer(this);
    Timer_DwCt->setInterval(1000);
    connect(Timer_DwCt, &QTimer::timeout, this, [this] { Timer_DwCtTimer(); });
    // Touches both open buttons, so it must come after both are created. They stay off until the
    // room's data arrives.
    set_OpenEnabled(false);
    // The box price as a notice in the chat pane.
    add_SysTip(TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_PRICE"), 1,
                                     QStringLiteral("&nbsp;&nbsp;<b>")
                                         + TTenroUtils::to_splitMoneyStr(int32_t(cfmentrndreward::vals().pmt_boxprc))
                                         + QStringLiteral("</b>&nbsp;&nbsp;")));
}

TFmEntRndReward::~TFmEntRndReward() = default;

// How many boxes this user may open in a turn, worked out from the three game scores. Without a
// user, -1 is passed for each score.
int32_t TFmEntRndReward::allowance()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? get_RwdBoxAllowance(me->usScore_GO, me->usScore_CC, me->usScore_IC) : get_RwdBoxAllowance(-1, -1, -1);
}

QString TFmEntRndReward::get_FrameTitleInfo()
{
    QString t = TTenroUtils::fill_Pmt(tenroText("LTRD_PGTP_RW"), 1, QString::number(Room_Num)) + QStringLiteral(" 【 ")
                + TTenroUtils::fill_Pmt(tenroText("LTRD_STGCP"), 1, QString::number(rwd_turn)) + QStringLiteral(" 】 ");
    if (rwd_allct > 0)
        t += TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_ALLBXOP"), 1, QString::number(rwd_allct))
             + QStringLiteral("  ");
    // The turn counts as over as soon as no box remains, whatever the countdown shows.
    return t + tenroText(rwd_rmdct <= 0 ? "ROOM_GMOVER" : "LTRD_NWPING");
}

// The button and the box picture are always switched together, which lets is_OpenEnabled ask only
// one of them.
void TFmEntRndReward::set_OpenEnabled(bool e)
{
    SBtn_Open->setEnabled(e);
    Img_BoxOpS->setEnabled(e);
}

bool TFmEntRndReward::is_OpenEnabled() const
{
    return SBtn_Open->isEnabled();
}

void TFmEntRndReward::set_CountLabels()
{
    Lbl_RwdAllNt_Cap->setText(TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_ALLBXOP"), 1, QString::number(rwd_allct)));
    Lbl_RwdRmdCt_Cap->setText(TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_BXRMDCT"), 1, QString::number(rwd_rmdct)));
}

// Shows and starts the countdown, or hides and stops it when the host's countdown has ended or
// there are no boxes. Callers then read Timer_DwCt->isActive() to decide whether opening is
// allowed, so this must run before they do.
bool TFmEntRndReward::start_Countdown(int32_t boxes)
{
    IWalletRoomHost *h = walletRoomHost();
    const int32_t dw = h ? h->get_RwdDwCt() : 0;
    // A countdown still running with 0 or less left is not over yet. Without a host it counts as
    // over.
    const bool over = !(h && h->is_RwdDwCtRunning()) && dw <= 0;
    if (over || boxes <= 0) {
        Lbl_OpStTm_Cap->hide();
        STime_Rmd->hide();
        Timer_DwCt->stop();
        return false;
    }
    Lbl_OpStTm_Cap->show();
    STime_Rmd->show();
    // A running countdown may report a negative rest; it is shown as zero.
    STime_Rmd->set_S_Time(std::max(0, dw));
    Timer_DwCt->start();
    return true;
}

void TFmEntRndReward::ini_RwdRmInfo(int32_t rmid, int32_t turn, int32_t allbox, int32_t rmdbox,
                                    const QStringList &usids,
                                    const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwdlist)
{
    set_RoomNum(rmid);
    rwd_turn = turn;
    rwd_allct = allbox;
    rwd_rmdct = rmdbox;
    // Must be zeroed before the loop, which rebuilds it from the user's own entries in the list.
    self_getct = 0;
    add_RoomUsers(usids);
    for (const auto &r : rwdlist)
        if (r)
            add_UsRwdInfoToList(*r, true);
    set_CountLabels();
    start_Countdown(rwd_rmdct);
    set_OpenEnabled(false);
    // Entering in mid-turn, the user may have used up the allowance already, so it is checked here
    // along with the countdown.
    if (!cfmentrndreward::isManager() && rwd_rmdct > 0 && !Timer_DwCt->isActive() && self_getct < allowance())
        set_OpenEnabled(true);
}

void TFmEntRndReward::dRec_RewardRmNewOpen(int nowst, int allbox)
{
    rwd_turn = nowst;
    rwd_allct = rwd_rmdct = allbox;
    // A new turn gives the user the full allowance again.
    self_getct = 0;
    ListView_RwdIf->clear();
    set_CountLabels();
    start_Countdown(rwd_allct);
    IWalletRoomHost *h = walletRoomHost();
    if (h && h->is_ActiveRoom(Room_Num))
        h->update_Caption();
    set_OpenEnabled(!cfmentrndreward::isManager() && rwd_rmdct > 0 && !Timer_DwCt->isActive());
}

void TFmEntRndReward::Timer_DwCtTimer()
{
    IWalletRoomHost *h = walletRoomHost();
    const int32_t dw = h ? h->get_RwdDwCt() : -1;
    // Zero is still shown; only a negative value ends the countdown. With no host the value is -1,
    // so the first tick ends it.
    if (dw >= 0) {
        STime_Rmd->set_S_Time(dw);
        return;
    }
    Lbl_OpStTm_Cap->hide();
    STime_Rmd->hide();
    Timer_DwCt->stop();
    // A manager watches only; the allowance is told by the open itself.
    set_OpenEnabled(rwd_rmdct > 0 && !cfmentrndreward::isManager());
}

void TFmEntRndReward::doOpen_Box()
{
    // Switched off before anything else, so a second click cannot send another request while the
    // first waits for its reply. dRec_OpenBox switches it on again if boxes may still be opened.
    set_OpenEnabled(false);
    if (cfmentrndreward::isManager())
        return;
    if (rwd_rmdct <= 0) {
        add_SysTip(tenroText("LTRD_RWDMSG_BOXOV"));
        return;
    }
    if (self_getct >= allowance()) {
        add_SysTip(TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_LVOVF"), 1, QString::number(allowance())));
        return;
    }
    IWalletRoomHost *h = walletRoomHost();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const int64_t price = cfmentrndreward::vals().pmt_boxprc;
    // A missing user is handled like one short of copper. Someone holding gold or silver only gets
    // a message, the others are asked whether to buy money.
    if (!me || me->omny_copp < price) {
        const QString p = TTenroUtils::to_splitMoneyStr(price);
        if (h) {
            if (me && (me->omny_gold > 0 || me->omny_silv > 0))
                h->show_Msg(TTenroUtils::fill_Pmt(tenroText("LTRD_RWDMSG_CPNTRS"), 1, p));
            else if (h->ask_BuyMoney(TTenroUtils::fill_Pmt(tenroText("LTRD_LTMSG_CPNTEH"), 1, p)))
                h->open_BuyGoldPage();
        }
        // Nothing was sent, so no reply will come to switch the buttons on; the user can try again
        // after getting copper.
        set_OpenEnabled(true);
        return;
    }
    if (h)
        h->send_OpenBox(Room_Num);
}

// Takes the reply to the user's own request. An empty box also uses up one of the allowance.
void TFmEntRndReward::dRec_OpenBox(int, int rwdcount, const QString &, const QString &, const QString &)
{
    // The count before this box picks the place: the first box goes to place 0. Once all places
    // are filled, further boxes overwrite the last one.
    const int place = std::clamp(self_getct, 0, PLACES - 1);
    QLabel *img = Img_OpBox[place];
    if (rwdcount <= 0) {
        Lbl_RwdNote[place]->setText(tenroText("LTRD_RWDOPFAL"));
    } else {
        Lbl_RwdNote[place]->setText(
            TTenroUtils::fill_Pmt(tenroText("LTRD_RWDOPSUS"), 1, TTenroUtils::to_splitMoneyStr(int32_t(rwdcount))));
    }
    QImage pic = cfmentrndreward::picture(rwdcount <= 0 ? "RwdPng_No" : "RwdPng_Ok");
    // Only shrinks, keeping proportions: 96 x 48 becomes 48 x 24, while 32 x 32 is left as it is.
    if (pic.width() > img->width() || pic.height() > img->height())
        pic = pic.scaled(img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img->setPixmap(pic.isNull() ? QPixmap() : QPixmap::fromImage(pic));
    Img_OpBox[place]->show();
    self_getct += 1;
    set_OpenEnabled(self_getct < allowance() && rwd_rmdct > 0 && !cfmentrndreward::isManager());
}

void TFmEntRndReward::dRec_OpenBox_Error(int errcode)
{
    IWalletRoomHost *h = walletRoomHost();
    const QString t = h ? h->get_ErrStr_Loty(errcode) : QString();
    // The text is empty without a host, so h is not null inside.
    if (!t.isEmpty())
        h->show_Msg(t);
}

// Someone in the room opened a box. This can only switch opening off, when the last box is gone;
// it never switches it on.
void TFmEntRndReward::dRec_RewardRmChged(int, int rmdbox, int uscouty, int usgrp, const QString &usnick, int usrwdcount)
{
    rwd_rmdct = rmdbox;
    set_CountLabels();
    TKZUserRewardInfo r;
    r.usrwd_cuty = uscouty;
    r.usrwd_grp = usgrp;
    r.usrwd_nick = usnick;
    r.usrwd_count = usrwdcount;
    // The own box was counted with the reply already.
    add_UsRwdInfoToList(r, false);
    if (rwd_rmdct <= 0)
        set_OpenEnabled(false);
}

// Adds a row for one opened box. countOwn is true only while the list is loaded on entry, where
// the user's earlier boxes must be counted.
void TFmEntRndReward::add_UsRwdInfoToList(const TKZUserRewardInfo &info, bool countOwn)
{
    // An entry with no nickname, country or club carries no user, so it gets no row.
    if (info.usrwd_nick.isEmpty() && info.usrwd_cuty == -1 && info.usrwd_grp == -1)
        return;
    auto *it = new QTreeWidgetItem(ListView_RwdIf);
    // The club's logo when it has one, else the country's flag.
    if (IRoomFrameHost *fh = get_FrameHost())
        it->setIcon(0, fh->get_ListIcon(TTenroUserInfo::GetUserListVW_IconIdx(info.usrwd_cuty, info.usrwd_grp)));
    it->setText(1, info.usrwd_nick);
    it->setText(2, TTenroUtils::to_splitMoneyStr(int32_t(info.usrwd_count)));
    it->setTextAlignment(1, Qt::AlignCenter);
    it->setTextAlignment(2, Qt::AlignCenter);
    // Own entries are recognised by nickname alone. A nameless entry never counts, even when the
    // user's own name is empty.
    if (countOwn && !info.usrwd_nick.isEmpty() && info.usrwd_nick == cfmentrndreward::ownNick())
        self_getct += 1;
}
