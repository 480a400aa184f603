/*
 * Builds the ordinary game room on the shared room base and answers for its users, menus, chat,
 * diagrams and button pictures. The constructor sets the order: build_Frame makes the panel and
 * the buttons, then come the board manager and the menus, and last the skins and the own user.
 * Later calls read shared state: Status_CntGm decides the title, the holding back of diagrams and
 * the judgement menu, the gmusid ids tell who plays, and RmOwner_UsId and RmChg_UsId tell who
 * holds the room, which decides rights in the user menu.
 */
#include "CFmPDQXNmGmPlayRm.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDGmPlyMnger.h"
#include "CKZPDTrsBean.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IPDPlayRoomHost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

// The room's frame, its slots, users, menus, chat and diagrams; the game flow is in
// CFmPDQXNmGmPlayRm_Game.cpp, watching, coming back and browsing in CFmPDQXNmGmPlayRm_Watch.cpp.
// What it shares with the contest room is TFmPDGmRoomBase.

namespace pdplayroom {
// The base sends the game's messages through these pointers. They are matched to the fields of
// TGmSends by position, so two entries of the same signature could change places without a
// complaint from the compiler and the wrong message would go out.
const TFmPDGmRoomBase::TGmSends kSends = {&TKZPDTrsBean::dSnd_NGm_GmMvStn,   &TKZPDTrsBean::dSnd_NGm_SfWin,
                                          &TKZPDTrsBean::dSnd_NGm_RuleOVF,   &TKZPDTrsBean::dSnd_NGm_SysRuEql,
                                          &TKZPDTrsBean::dSnd_NGm_TmOVF,     &TKZPDTrsBean::dSnd_NGm_Surnd,
                                          &TKZPDTrsBean::dSnd_NGm_EquApplay, &TKZPDTrsBean::dSnd_NGm_EquRst};
} // namespace pdplayroom

TFmPDQXNmGmPlayRm::TFmPDQXNmGmPlayRm(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost,
                                     TTenroResourceMIX *resmix)
    : TFmPDGmRoomBase(aowner, host, bdhost, resmix, TLook{}, pdplayroom::kSends)
{
    setObjectName(QStringLiteral("TFmPDQXNmGmPlayRm"));
    build_Frame(
        [this](QWidget *parent, QHBoxLayout *gm) {
            // four buttons of a bar about 450 pixels wide under the board, as in the contest room
            auto button = [parent](const char *name, const char *key) {
                TKZImgGdiBitBtn *b = crt_Button(parent, name, tenroText(key));
                b->setMinimumSize(100, 32);
                return b;
            };
            Btn_Regret = button("Btn_Regret", "CAP_REGRET");
            Btn_StandOff = button("Btn_StandOff", "CAP_STANDOFF");
            Btn_ToLoss = button("Btn_ToLoss", "CAP_TOLOSS");
            Btn_BgDiscuss = button("Btn_BgDiscuss", "CAP_BGDISCUSS");
            for (TKZImgGdiBitBtn *b : {Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BgDiscuss})
                gm->addWidget(b);
        },
        [](QWidget *, QVBoxLayout *) {});
    Edit_Chat->setAlignment(Qt::AlignCenter);
    connect(Btn_Regret, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_RegSt_Apply(); });
    connect(Btn_StandOff, &TKZImgGdiBitBtn::clicked, this, [this] { doGm_GmToEq_Apply(); });
    // Comes after build_Frame, which makes Pnl_BdBase, and before the skin and button calls
    // further down; get_RoomType also reads the manager without a test for null.
    PdCtrl_Mnger = std::make_unique<TKZPDGmPlyMnger>(Pnl_BdBase, resmix, bdhost, this);
    List_ShowDgm = std::make_unique<TKZmcDgmListMng>();
    build_Menus();
    Pnl_BdBase->installEventFilter(this);
    ini_Timers(true);
    set_BtmToolsVisible(true);
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    setSkin_IsLkOn(true);
    ini_Pictures();
    set_BtnSkins();
    set_ButtonOpe();
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    set_CanChat(true);
    add_SysTipsOnce();
}

TFmPDQXNmGmPlayRm::~TFmPDQXNmGmPlayRm() = default;

void TFmPDQXNmGmPlayRm::build_Menus()
{
    crt_UserMenu({TRoomUserMenu::PlayApply, TRoomUserMenu::Usinfo, TRoomUserMenu::UsDisOwner, TRoomUserMenu::Separator,
                  TRoomUserMenu::UsAddFd, TRoomUserMenu::UsSetPris, TRoomUserMenu::SdMsg, TRoomUserMenu::TrsMoney,
                  TRoomUserMenu::Separator, TRoomUserMenu::TickOff, TRoomUserMenu::ForbidMsg, TRoomUserMenu::PermitMsg,
                  TRoomUserMenu::MngForbidAll, TRoomUserMenu::MngTickOffRm, TRoomUserMenu::MngTickOffPtFm});
    // Looked up after crt_UserMenu, which makes UsMenu. ini_UserMenu later shows and enables three
    // of these actions for the room's owner.
    MenuUs_UsDisOwner = UsMenu->action(TRoomUserMenu::UsDisOwner);
    MenuUs_TickOff = UsMenu->action(TRoomUserMenu::TickOff);
    MenuUs_ForbidMsg = UsMenu->action(TRoomUserMenu::ForbidMsg);
    MenuUs_PermitMsg = UsMenu->action(TRoomUserMenu::PermitMsg);
    // Judgement codes: 1 white wins (black loses), 2 black wins, 3 draw.
    build_RoomMenu({&Menu_MngJdgBKWin, "MENU_JDGBKWIN", 2}, {&Menu_MngJdgBKLoss, "MENU_JDGBKLOSS", 1},
                   [this](int32_t code) {
                       if (m_Host)
                           m_Host->dotrs_NTMngJdgGMLoss(get_RoomNum(), code);
                   });
}

// ---- helpers

QString TFmPDQXNmGmPlayRm::nick_Of(const QString &usid) const
{
    // Any id but gmusid_fst yields the second player's nickname, an onlooker's id too, so pass the
    // id of a player.
    const TTenroUserInfo *u = usid != gmusid_fst ? GmUserObj_Sct.get() : GmUserObj_Fst.get();
    return u ? u->user_nickname : QString();
}

QString TFmPDQXNmGmPlayRm::turn_Key(const char *key, const QString &nick) const
{
    return tenroText(key).replace(QStringLiteral("%1%"), QStringLiteral("【 ") + nick + QStringLiteral(" 】"));
}

// Questions run through the main window, the key's text as title and question.
void TFmPDQXNmGmPlayRm::show_Box(const QString &text, std::function<void(bool)> done)
{
    if (m_Host)
        m_Host->ask_Query_IC(text, text, std::move(done));
}

void TFmPDQXNmGmPlayRm::ask(const QString &key, std::function<void(TFmPDQXNmGmPlayRm *, bool)> then)
{
    ask_Text(TRoomQuestions::kOpponent, tenroText(key),
             [then](TFmPDGmRoomBase *rm, bool yes) { then(static_cast<TFmPDQXNmGmPlayRm *>(rm), yes); });
}

// ---- room slots

int TFmPDQXNmGmPlayRm::get_RoomType() const
{
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    // A paused game still counts as playing. Once the manager is in another mode, a player's room
    // is one for looking on, even if his id is still gmusid_fst or gmusid_sct.
    return is_SelfGmUser() && (md == PDMNG_GMPLAY || md == PDMNG_GMPAUSE) ? FRMTP_PLAY : FRMTP_LOOKON;
}

void TFmPDQXNmGmPlayRm::exit_Room()
{
    if (is_SelfPlayGming() && m_Host)
        m_Host->set_GmRsting(false);
    if (!m_Host)
        return;
    if (window() && window()->isFullScreen())
        m_Host->opt_FullScreen();
    // Closed by the main window with a posted event: never inside this call.
    m_Host->post_CloseRoom(get_RoomNum());
}

QString TFmPDQXNmGmPlayRm::get_FrameTitleInfo()
{
    const QString base = tenroText("USPOS_GMRMALLCP").replace(QStringLiteral("%1%"), QString::number(get_RoomNum()));
    if (Status_CntGm == RMST_NONE)
        return base;
    // A status other than the three tested here gives an empty title. vs_Title gets the second
    // player's name before the first's.
    if (Status_CntGm != RMST_PLAYING && Status_CntGm != RMST_OVER)
        return {};
    return vs_Title(base, GmUserObj_Sct ? GmUserObj_Sct->user_nickname : QString(),
                    GmUserObj_Fst ? GmUserObj_Fst->user_nickname : QString());
}

// ---- queries

bool TFmPDQXNmGmPlayRm::is_SelfGmUser() const
{
    const QString me = own_Id();
    // The empty test matters when no user is known: an empty own id would equal an unset
    // gmusid_fst and make him a player.
    return !me.isEmpty() && (me == gmusid_fst || me == gmusid_sct);
}

int32_t TFmPDQXNmGmPlayRm::is_SelfIsFirst() const
{
    // Gives 1 for the first player, 2 for the second, and -1 for anybody else or when there is no
    // own id.
    const QString me = own_Id();
    if (me.isEmpty())
        return -1;
    if (me == gmusid_fst)
        return 1;
    if (me == gmusid_sct)
        return 2;
    return -1;
}

bool TFmPDQXNmGmPlayRm::is_SelfRmGmUs() const
{
    // Goes by the room, its owner and RmChg_UsId, not by the players of a game as is_SelfGmUser
    // does.
    const QString me = own_Id();
    return !me.isEmpty() && (me == RmOwner_UsId || me == RmChg_UsId);
}

bool TFmPDQXNmGmPlayRm::is_SelfRmOwner() const
{
    const QString me = own_Id();
    return !me.isEmpty() && me == RmOwner_UsId;
}

// ---- users

void TFmPDQXNmGmPlayRm::add_userList(const QStringList &uslist)
{
    add_RoomUsers(uslist);
    if (!uslist.isEmpty())
        LstVw_UsList->sortItems(0, Qt::AscendingOrder);
}

void TFmPDQXNmGmPlayRm::add_userList(const QString &ownerid, const QString &chgusid)
{
    add_userList(QStringList{ownerid, chgusid});
}

void TFmPDQXNmGmPlayRm::set_UserListGMOrder()
{
    // Redraws the rows without sorting them; the sorting is done in add_userList.
    doUs_LstVw_ReDrawAll(LstVw_UsList);
}

// ---- chat

QString TFmPDQXNmGmPlayRm::chat_Text() const
{
    return Wbw_LkOnChat->toPlainText();
}

void TFmPDQXNmGmPlayRm::add_SysTipsOnce()
{
    add_SysTips(WBSUtil_Chat, is_AddSystpInfo, true);
}

// ---- diagrams

void TFmPDQXNmGmPlayRm::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    auto d = named_Dgm(dgminfo, true);
    // Diagrams would give the players hints: they wait for the end of the game.
    if (Status_CntGm == RMST_PLAYING) {
        // Ownership moves into List_HdDgm. When the diagram is shown at once instead, d keeps it
        // and frees it on return from this method.
        List_HdDgm.push_back(std::move(d));
        return;
    }
    show_NewDgm(d.get());
}

void TFmPDQXNmGmPlayRm::refresh_UsScmDgm()
{
    // The list is emptied by the swap before anything is shown, so a diagram that arrives
    // meanwhile cannot upset the loop, and a second call shows nothing twice. The held objects are
    // freed at the end.
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> held;
    held.swap(List_HdDgm);
    for (const auto &d : held)
        show_NewDgm(d.get());
}

// ---- the user menu

void TFmPDQXNmGmPlayRm::ini_UserMenu()
{
    const QString usid = USID_SHOW;
    // The reset comes first and the rest builds on what it leaves. With an unknown user or no own
    // account the method stops there, and the menu stays as reset made it.
    UsMenu->reset(usid);
    const TTenroUserInfo *su = m_Host && !usid.isEmpty() ? m_Host->get_UserInfo_InAll(usid) : nullptr;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!su || !me)
        return;
    if (su->ustype_CanMnyQXCntRm()) {
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    const bool self = usid == me->user_id;
    const bool friendof = m_Host->is_UserInList(3, usid);
    if (me->ustype_IsNormMng() || me->ustype_IsQXCntMng()) {
        // A manager gets nothing opened on his own name. For others this branch returns before the
        // owner's rights, so a manager who owns the room has what show_Mng gives.
        if (self)
            return;
        MenuUs_Usinfo->setEnabled(true);
        UsMenu->show_Mng(me->ustype_IsNormMng());
        MenuUs_UsAddFd->setEnabled(!friendof);
        MenuUs_UsSetPris->setEnabled(!friendof);
        MenuUs_SdMsg->setEnabled(true);
        return;
    }
    // The owner may put out or mute anybody but his opponent.
    if (is_SelfRmOwner() && usid != RmChg_UsId) {
        for (QAction *a : {MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg}) {
            a->setVisible(true);
            a->setEnabled(!self);
        }
    }
    MenuUs_Usinfo->setEnabled(true);
    if (self)
        return;
    MenuUs_TrsMoney->setEnabled(true);
    // Somebody in list 2 is left with his information and the money transfer; message, friend list
    // and invitation stay as reset left them.
    if (m_Host->is_UserInList(2, usid))
        return;
    MenuUs_SdMsg->setEnabled(true);
    MenuUs_UsAddFd->setEnabled(!friendof);
    MenuUs_UsSetPris->setEnabled(!friendof);
    MenuUs_PlayApply->setEnabled(su->is_CanInvatedGm(3));
}

bool TFmPDQXNmGmPlayRm::allow_UserMenuItem(TRoomUserMenu::Item it, const QString &usid)
{
    // The opponent is never put out, whatever the menu showed.
    return it != TRoomUserMenu::TickOff || usid != RmChg_UsId;
}

bool TFmPDQXNmGmPlayRm::ini_MngMenu()
{
    for (QMenu *m : {Menu_CallMng, Menu_MngJdgGmRes}) {
        m->menuAction()->setEnabled(true);
        m->menuAction()->setVisible(false);
    }
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool mng = me && (me->ustype_IsNormMng() || me->ustype_IsQXCntMng());
    // The two menus exclude each other. A manager outside a running game gets neither, and the
    // false returned tells the caller that there is nothing to open.
    Menu_CallMng->menuAction()->setVisible(!mng);
    Menu_MngJdgGmRes->menuAction()->setVisible(mng && Status_CntGm == RMST_PLAYING);
    return Menu_CallMng->menuAction()->isVisible() || Menu_MngJdgGmRes->menuAction()->isVisible();
}

// ---- skins

void TFmPDQXNmGmPlayRm::set_BtnSkins()
{
    skin_Buttons({Btn_RExtRoom, Btn_BgDiscuss}, {Btn_StandOff, Btn_Regret, Btn_RMenu, Btn_RStudy});
    const TTenroUiEnv &ui = tenroUi();
    const QList<QImage> none;
    const TTenroResourceMIX *res = m_Res;
    // A missing resource or an index outside the list gives a null image instead of a fault; the
    // loop below tests for it with isNull before dropping the caption.
    auto pic = [](const QList<QImage> &l, int i) { return i >= 0 && i < l.size() ? l[i] : QImage(); };
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(Btn_ChatImgs, pic(res ? res->SBtnIcnList : none, 2),
                                          pic(res ? res->SBtnIcnAList : none, 2), ui.SFT_NORM, false);
    int i = 0;
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) {
        // The four navigation pictures: to the start, back, forward, to the end.
        const int k = i == 0 ? 0 : (i == 1 ? 2 : (i == 2 ? 3 : 5));
        const QImage icon = pic(res ? res->DirectBtnList : none, k);
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, icon, pic(res ? res->DirectBtnAList : none, k), ui.SFT_NORM, false);
        b->set_S_ShowPicLayout(blGlyphTop);
        // The picture is the arrow: the glyph would be drawn over it (the hint still names it).
        if (!icon.isNull()) {
            // Read by i, so the hints must keep the order of the buttons in the loop: at i = 2 the
            // picture index k is 3 and the hint is HINT_GONEXT. With no picture the button keeps
            // its caption.
            static const char *const hints[] = {"HINT_GOSTART", "HINT_GOPRES", "HINT_GONEXT", "HINT_GOEND"};
            b->setToolTip(tenroText(hints[i]));
            b->set_Caption(QString());
        }
        ++i;
    }
}
