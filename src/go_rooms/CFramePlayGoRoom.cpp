/*
 * Builds one Go room's window and keeps its controls in step with the game. The constructor makes
 * the widgets, sets the game manager on Panel_Top, then adds texts and skins, connects the clicks
 * and enables the buttons, each step relying on the ones before. Which buttons work is computed
 * anew in set_ButtonOpe from the manager's Now_Mod, the room type and the discussion flags, so it
 * has to run after a change to one of them. Geometry flows through eventFilter: a resized left
 * area places the player column and the board panel, and the board panel's own resize leads to a
 * deferred redraw and a newly centred tool bar.
 */
#include "CFramePlayGoRoom.h"

#include "CGoRoomParts.h"
#include "CKZGnrlMainSnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CSShapeLabel.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroGamePlayManager.h"
#include "CTenroLangKey.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IGoPlayRoomHost.h"
#include "IRoomUsersChatHost.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IParamTable.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QPixmap>
#include <QUrl>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frameplaygo_detail {
// The three sizes belong together: a panel of 108 with 2 free on either side fills the column of
// 112 exactly. If one changes, the narrowest panel no longer fits the narrowest column.
constexpr int PLAYERCOL_W = 112; // the player column at its narrowest
constexpr int PLAYERPNL_W = 108; // a player panel inside it
constexpr int EDGE = 2;          // panels keep this distance from the column's edges

// An index outside the list, or an empty list, gives a null image, so a missing picture leaves a
// control without an icon and QList::at is not called with a bad index.
QImage listPic(const QList<QImage> &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QImage();
}
QString K(const char *k)
{
    return tenroText(k);
}
// A game runs in modes 2 to 5 (playing, counting, paused, own count done).
bool inGame(int32_t mode)
{
    // PLAYMOD_DISCUSS is not among them: a room where a finished game is being discussed counts as
    // having no game, and Btn_RExtRoomClick then leaves it without asking.
    return mode == PLAYMOD_PLAY || mode == PLAYMOD_CALC || mode == PLAYMOD_PAUSE || mode == PLAYMOD_CALCDONE;
}
} // namespace frameplaygo_detail

// The controls come first because the manager is given Panel_Top, and ini_FrameCtrls,
// connect_Controls and set_ButtonOpe use the buttons without testing them for null. set_ButtonOpe
// also reads the manager, so it cannot move above its creation.
TFramePlayGoRoom::TFramePlayGoRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBoardHost *boardhost,
                                   TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    setObjectName(QStringLiteral("TFramePlayGoRoom"));
    // The step runs when control is back in the event loop, after the present call has finished.
    // With this as the timer's context Qt drops a waiting step if the frame is destroyed first.
    run_Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
    Questions = new TRoomQuestions(this);
    crt_Controls();
    // The chat page first: the permission and the room tips written below go onto it.
    ini_WBChatPage();
    // From here on get_Rule, is_GameOnBoard, set_RoomNum and set_ButtonOpe may be called; they
    // dereference the manager without a test.
    Mng_GamePlay = std::make_unique<TTenroGamePlayManager>(Panel_Top, 19, ResMix, BoardHost);
    Mng_GamePlay->set_RoomFrame(this);
    Mng_GamePlay->set_MNGType(MNGTYPE_PLAY);
    Time_BK_Base = Time_BK_Sec = Time_BK_Ct = -1;
    Time_WT_Base = Time_WT_Sec = Time_WT_Ct = -1;
    ini_FrameCtrls();
    connect_Controls();
    set_ButtonOpe();

    do_RmBet_IniCtrl(Panel_Bet, Split_Bet);
    Split_Bet->setFixedHeight(6);
    Panel_Bet->hide();
    Is_Discuss = false;
    is_candiscuss = false;
    is_HeatBeat = true;
    Sort_FQ = true;
    // A gone user's nickname keeps its colour; his other cells turn grey.
    UsLst_GreyNick = false;
    is_LkOnInGming_ = false;
    // the room opens with the tool bars folded away
    if (!Panel_Bottom->isHidden())
        set_ToolsPanelShow();
    Now_QPNumID = 0;
    GoRoomParts::ini_ResultFlags(ResMix, Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ);
    // The user himself is listed at once. With no USER_INFO nobody is added here.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(me, false);
}

// The child widgets are deleted by the QWidget base destructor, which runs after this body, so
// Panel_Top is still there while the manager goes.
TFramePlayGoRoom::~TFramePlayGoRoom()
{
    // The board draws on Panel_Top: gone before the widgets.
    Mng_GamePlay.reset();
}

// Makes the widgets, their nesting and their layouts. Fonts, translated texts, pictures and most
// button sizes are left to ini_FrameCtrls, and the click handlers to connect_Controls, so a new
// button usually needs an entry in all three.
void TFramePlayGoRoom::crt_Controls()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBase = pnl(this, "Panel_LeftBase");
    Panel_RightBase = pnl(this, "Panel_RightBase");
    root->addWidget(Panel_LeftBase, 1);
    root->addWidget(Panel_RightBase);
    // The right side keeps its width and the left side has stretch 1, so whatever the window gains
    // or loses in width goes to the board side.
    Panel_RightBase->setFixedWidth(264);

    auto *left = new QVBoxLayout(Panel_LeftBase);
    left->setContentsMargins(0, 0, 0, 0);
    Panel_LtTopBase = pnl(Panel_LeftBase, "Panel_LtTopBase");
    Panel_Bottom = pnl(Panel_LeftBase, "Panel_Bottom");
    // Only the upper part stretches. Panel_Bottom gets a fixed height from set_PanelBtmSkin, and
    // when it is hidden the layout gives its height to the board.
    left->addWidget(Panel_LtTopBase, 1);
    left->addWidget(Panel_Bottom);

    // The player column and the board share Panel_LtTopBase by the width rule of
    // Panel_LtTopBaseResize; the overlay buttons sit on the board's corner (Panel_TopResize2).
    Panel_GMUsBase = pnl(Panel_LtTopBase, "Panel_GMUsBase");
    Panel_Top = pnl(Panel_LtTopBase, "Panel_Top");
    // A starting size only: no layout manages the column, and the first resize of Panel_LtTopBase
    // replaces it in Panel_LtTopBaseResize.
    Panel_GMUsBase->setGeometry(0, 0, PLAYERCOL_W, 400);
    Btn_ShowCodP = btn(Panel_Top, "Btn_ShowCodP");
    Btn_FullScreenP = btn(Panel_Top, "Btn_FullScreenP");
    Btn_ShowTools = btn(Panel_Top, "Btn_ShowTools");

    Panel_FstUser = pnl(Panel_GMUsBase, "Panel_FstUser");
    Panel_GmInfo = pnl(Panel_GMUsBase, "Panel_GmInfo");
    Panel_SctUser = pnl(Panel_GMUsBase, "Panel_SctUser");

    // Builds the panel of one player and hands the new widgets back through references to the
    // member pointers. The black flag chooses nothing but the object names; both panels have the
    // same structure, so a change here reaches both sides.
    auto side = [](QWidget *p, QLabel *&stone, QLabel *&face, QLabel *&name, QWidget *&shape, QLabel *&time,
                   QLabel *&sctcap, QLabel *&sct, QLabel *&eatcap, QLabel *&eat, QLabel *&rst, bool black) {
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(0, 0, 0, 0);
        stone = lbl(p, black ? "ImgStone_F" : "ImgStone_S");
        face = lbl(p, black ? "Image_BKFace" : "Image_WTFace");
        name = lbl(p, black ? "Label_BlackName" : "Label_WhiteName");
        shape = pnl(p, black ? "Shape_BkTimeBase" : "Shape_WtTimeBase");
        auto *sh = new QHBoxLayout(shape);
        sh->setContentsMargins(0, 0, 0, 0);
        time = lbl(shape, black ? "Label_BlackTime" : "Label_WhiteTime", QStringLiteral("00:00:00"));
        sh->addWidget(time);
        sctcap = lbl(p, black ? "Lb_BkSctCtCap" : "Lb_WtSctCtCap");
        sct = lbl(p, black ? "Label_BlackSecCout" : "Label_WhiteSecCout", QStringLiteral("0"));
        eatcap = lbl(p, black ? "Lb_BkEatCtCap" : "Lb_WtEatCtCap");
        eat = lbl(p, black ? "Label_BlackEAT" : "Label_WhiteEat", QStringLiteral("0"));
        rst = lbl(p, black ? "Img_RstF_BK" : "Img_RstF_WT");
        // The order of this list is the order from top to bottom. The casts are needed because the
        // elements of a braced list in a range loop must all have one type; shape and p are plain
        // QWidget pointers already.
        for (QWidget *w : {static_cast<QWidget *>(stone), static_cast<QWidget *>(face), static_cast<QWidget *>(name),
                           shape, static_cast<QWidget *>(sctcap), static_cast<QWidget *>(sct),
                           static_cast<QWidget *>(eatcap), static_cast<QWidget *>(eat), static_cast<QWidget *>(rst)})
            v->addWidget(w);
    };
    side(Panel_FstUser, ImgStone_F, Image_BKFace, Label_BlackName, Shape_BkTimeBase, Label_BlackTime, Lb_BkSctCtCap,
         Label_BlackSecCout, Lb_BkEatCtCap, Label_BlackEAT, Img_RstF_BK, true);
    side(Panel_SctUser, ImgStone_S, Image_WTFace, Label_WhiteName, Shape_WtTimeBase, Label_WhiteTime, Lb_WtSctCtCap,
         Label_WhiteSecCout, Lb_WtEatCtCap, Label_WhiteEat, Img_RstF_WT, false);
    // The count-down label is made inside the panel passed to the callback and returned for
    // placing. Its text is a placeholder, and ini_FrameCtrls hides it; when it is shown later the
    // panel asks for a new size and eventFilter places the column again.
    crt_GmInfo(Panel_GmInfo, Label_LmtmInfo, Label_SctTmInfo, Img_RstF_EQ, [this](QWidget *panel) {
        ShpLabel_DisCont = new TSShapeLabel(panel);
        ShpLabel_DisCont->setObjectName(QStringLiteral("ShpLabel_DisCont"));
        ShpLabel_DisCont->set_Caption(QStringLiteral("05 : 00"));
        return ShpLabel_DisCont;
    });

    // the two tool bars under the board, one shown at a time and centred by set_PanelBtmSkin
    Panel_LeftBtomTools = pnl(Panel_Bottom, "Panel_LeftBtomTools");
    Panel_ToDiscussBase = pnl(Panel_Bottom, "Panel_ToDiscussBase");
    {
        // two rows of four
        auto *g = new QGridLayout(Panel_LeftBtomTools);
        g->setContentsMargins(0, 0, 0, 0);
        int n = 0;
        for (auto [ptr, name] : {std::pair{&Btn_BgDiscuss, "Btn_BgDiscuss"},
                                 {&Btn_ToLoss, "Btn_ToLoss"},
                                 {&Btn_StandOff, "Btn_StandOff"},
                                 {&Btn_CancelDead, "Btn_CancelDead"},
                                 {&Btn_SureDead, "Btn_SureDead"},
                                 {&Btn_AppCalc, "Btn_AppCalc"},
                                 {&Btn_PassOne, "Btn_PassOne"},
                                 {&Btn_Regret, "Btn_Regret"}}) {
            *ptr = btn(Panel_LeftBtomTools, name);
            // n / 4 is the row and n % 4 the column: Btn_CancelDead with n = 3 ends row 0, and
            // Btn_SureDead with n = 4 begins row 1. The order of the list is therefore the order
            // on the screen.
            g->addWidget(*ptr, n / 4, n % 4);
            ++n;
        }
    }
    {
        // rows: who explains; browsing; marking; trial play and the owner's switches
        auto *v = new QVBoxLayout(Panel_ToDiscussBase);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        // Each call appends a new row and returns it; v takes ownership of the layout. The
        // variable h is reused below, so a control goes into the row made last before it.
        auto row = [v] {
            auto *h = new QHBoxLayout;
            h->setSpacing(2);
            v->addLayout(h);
            return h;
        };
        QHBoxLayout *h = row();
        Label_ChgCap = lbl(Panel_ToDiscussBase, "Label_ChgCap");
        Label_ChgUsNick = lbl(Panel_ToDiscussBase, "Label_ChgUsNick");
        h->addWidget(Label_ChgCap);
        h->addWidget(Label_ChgUsNick, 1);
        h = row();
        add_Buttons(Panel_ToDiscussBase, h,
                    {{&Btn_goStart, "Btn_goStart"},
                     {&Btn_goPres5, "Btn_goPres5"},
                     {&Btn_goPres, "Btn_goPres"},
                     {&Btn_goNext, "Btn_goNext"},
                     {&Btn_goNext5, "Btn_goNext5"},
                     {&Btn_goEnd, "Btn_goEnd"},
                     {&Btn_goJump, "Btn_goJump"}});
        Edit_GoJump = new QLineEdit(Panel_ToDiscussBase);
        Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
        Edit_GoJump->setFixedWidth(40);
        h->addWidget(Edit_GoJump);
        h->addStretch(1);
        h = row();
        for (auto [ptr, name] : {std::pair{&Btn_AddBlack, "Btn_AddBlack"},
                                 {&Btn_AddWhite, "Btn_AddWhite"},
                                 {&Btn_AddCht, "Btn_AddCht"},
                                 {&Btn_AddNum, "Btn_AddNum"},
                                 {&Btn_BKWTTrs, "Btn_BKWTTrs"},
                                 {&Btn_ClearMark, "Btn_ClearMark"}}) {
            *ptr = btn(Panel_ToDiscussBase, name);
            h->addWidget(*ptr);
        }
        // The two radio buttons have the same parent, and Qt then makes them exclude each other.
        // Another radio button placed directly on Panel_ToDiscussBase would join the same choice.
        Rbt_BKFirst = new QRadioButton(Panel_ToDiscussBase);
        Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
        Rbt_WTFirst = new QRadioButton(Panel_ToDiscussBase);
        Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
        h->addWidget(Rbt_BKFirst);
        h->addWidget(Rbt_WTFirst);
        h->addStretch(1);
        h = row();
        for (auto [ptr, name] : {std::pair{&Btn_Study, "Btn_Study"},
                                 {&Btn_Restore, "Btn_Restore"},
                                 {&Btn_RecPower, "Btn_RecPower"},
                                 {&Btn_DiscussOver, "Btn_DiscussOver"}}) {
            *ptr = btn(Panel_ToDiscussBase, name);
            h->addWidget(*ptr);
        }
        h->addStretch(1);
    }

    // right side: users and result memo, bets, chat, buttons and input
    auto *rv = new QVBoxLayout(Panel_RightBase);
    rv->setContentsMargins(0, 0, 0, 0);
    Panel_RTMdTop = pnl(Panel_RightBase, "Panel_RTMdTop");
    auto *mt = new QVBoxLayout(Panel_RTMdTop);
    mt->setContentsMargins(0, 0, 0, 0);
    ListView_RoomUser = new QTreeWidget(Panel_RTMdTop);
    ListView_RoomUser->setObjectName(QStringLiteral("ListView_RoomUser"));
    Memo_ResultInfo = new QTextEdit(Panel_RTMdTop);
    Memo_ResultInfo->setObjectName(QStringLiteral("Memo_ResultInfo"));
    Memo_ResultInfo->setReadOnly(true);
    mt->addWidget(ListView_RoomUser);
    mt->addWidget(Memo_ResultInfo);
    Split_Bet = pnl(Panel_RightBase, "Split_Bet");
    Panel_Bet = pnl(Panel_RightBase, "Panel_Bet");
    WBsw_ChatInfo = new QTextBrowser(Panel_RightBase);
    WBsw_ChatInfo->setObjectName(QStringLiteral("WBsw_ChatInfo"));
    Panel_RTButtom = pnl(Panel_RightBase, "Panel_RTButtom");
    // The user area and the chat have the same stretch and share the spare height, while the split
    // bar, the bets and the input area take only what they need. With Panel_Bet hidden its height
    // falls to those two.
    rv->addWidget(Panel_RTMdTop, 1);
    rv->addWidget(Split_Bet);
    rv->addWidget(Panel_Bet);
    rv->addWidget(WBsw_ChatInfo, 1);
    rv->addWidget(Panel_RTButtom);
    {
        auto *v = new QVBoxLayout(Panel_RTButtom);
        v->setContentsMargins(0, 0, 0, 0);
        auto *h = new QHBoxLayout;
        v->addLayout(h);
        add_RoomButtons(Panel_RTButtom, h, Btn_RExtRoom, Btn_RMenu, Btn_RStudy, Btn_RShowNum, Btn_ROrbit);
        auto *h2 = new QHBoxLayout;
        v->addLayout(h2);
        add_ChatLine(Panel_RTButtom, h2, Btn_ChatImgs, Btn_PreChatMsg, Edit_Chat);
    }

    crt_Timers(this, Timer_Cal, Timer_HeatBeat, Timer_DisCt);

    crt_UserMenu();

    R_UsOptMenu = new QMenu(this);
    // The submenu titles given here are placeholders. ini_FrameCtrls replaces them through
    // menuAction(), whose text is also the title of the menu.
    Menu_CallMng = R_UsOptMenu->addMenu(QStringLiteral("Menu_CallMng"));
    Menu_GmRogue = act(Menu_CallMng, "Menu_GmRogue");
    Menu_RmImpolite = act(Menu_CallMng, "Menu_RmImpolite");
    Menu_MngJdgGmRes = R_UsOptMenu->addMenu(QStringLiteral("Menu_MngJdgGmRes"));
    Menu_MngJdgBKWin = act(Menu_MngJdgGmRes, "Menu_MngJdgBKWin");
    Menu_MngJdgBKLoss = act(Menu_MngJdgGmRes, "Menu_MngJdgBKLoss");
    Menu_MngJdgHe = act(Menu_MngJdgGmRes, "Menu_MngJdgHe");

    PopMenu_WBOpe = new QMenu(this);
    MnWBOpe_IncFtSz = act(PopMenu_WBOpe, "MnWBOpe_IncFtSz");
    MnWBOpe_DscFtSz = act(PopMenu_WBOpe, "MnWBOpe_DscFtSz");
    MnWBOpe_DftFtSz = act(PopMenu_WBOpe, "MnWBOpe_DftFtSz");
    MnWBOpe_ClrInfo = act(PopMenu_WBOpe, "MnWBOpe_ClrInfo");

    // The three panels stand in no layout, so nobody else gives them a size. They start at the
    // narrowest width with the height their contents ask for, until Panel_LtTopBaseResize measures
    // them again.
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->resize(PLAYERPNL_W, p->sizeHint().height());
    // The filters come last, when every label, panel and corner button that the two resize methods
    // use exists. The board manager does not exist yet; Panel_TopResize2 touches it only in a
    // deferred step that tests for null.
    Panel_LtTopBase->installEventFilter(this);
    Panel_Top->installEventFilter(this);
    // A part shown or hidden later (the disconnection count-down, a result mark) asks its panel
    // for another size: the panels are placed again, so that it has room on the screen.
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->installEventFilter(this);
}

bool TFramePlayGoRoom::ask_Query(const QString &title, const QString &text)
{
    return GoRoomParts::ask_Query(title, text);
}

void TFramePlayGoRoom::show_Notice(const QString &text)
{
    // Over the side panel, not the board: a notice comes while the own clock may run.
    GoRoomParts::show_Notice(text, Panel_RightBase);
}

// The room number is put in front of the parameters, so callers pass only what follows it: room 12
// with the parameter 5 sends 12, 5.
void TFramePlayGoRoom::send_Room(int32_t trsid, const QStringList &params)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, QStringList{QString::number(get_RoomNum())} + params);
}

// The pointer leads into the manager's own rule and not to a copy: later changes to Game_Rule show
// through it, and it must not be kept beyond the manager's life.
const TTENROGameRuleInfo *TFramePlayGoRoom::get_Rule() const
{
    return &Mng_GamePlay->Game_Rule;
}

// Compares user ids, not pointers. While the room's owner or the own user is unknown the answer is
// false, so callers treat the user as a guest until USER_ROOM is filled in.
bool TFramePlayGoRoom::is_SelfRoomOwner() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return USER_ROOM && me && USER_ROOM->user_id == me->user_id;
}

// An empty own id is refused first: it would equal a seat whose id is still empty and make the
// user count as a player.
bool TFramePlayGoRoom::is_SelfSeated() const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && !me->user_id.isEmpty() && (me->user_id == gmusid_fst || me->user_id == gmusid_sct);
}

bool TFramePlayGoRoom::is_GameOnBoard() const
{
    return frameplaygo_detail::inGame(Mng_GamePlay->Now_Mod);
}

void TFramePlayGoRoom::set_RoomNum(int32_t roomnum)
{
    // The number is kept in the frame and in the manager, and both must change together. USER_ROOM
    // has to be set before this call, because the owner test below reads it; an owner not yet
    // known would be handled by the mute list like anyone else.
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_GamePlay->Room_ID = roomnum;
    // The owner's own permission is the global one set at creation; anyone else may chat here
    // unless the main window has this room on its list of rooms where the user is muted.
    if (is_SelfRoomOwner())
        return;
    set_CanChat(!Host->is_InForbitChatRm(roomnum));
}

void TFramePlayGoRoom::reset_GoImg(TTenroResourceMIX *resmix)
{
    Mng_GamePlay->reset_GoImg(resmix);
}

void TFramePlayGoRoom::set_StoneSoundAffect(bool issd)
{
    // The flag is held twice, once by the frame and once by the manager; setting it through this
    // method keeps the two equal.
    IS_SDPLAY = issd;
    Mng_GamePlay->Is_SoundPlay = issd;
}

void TFramePlayGoRoom::exit_Room()
{
    // The owner and the challenger play from the arranging on; the colours come with the start.
    // An owner waiting alone plays nothing here.
    GoRoomParts::leave_Room(Host, get_RoomNum(), is_SelfSeated() || (USER_CHALLENGER && is_SelfGmUser()));
}

void TFramePlayGoRoom::set_RMType_GMPlay()
{
    set_PlayRoomType(FRMTP_PLAY);
}

void TFramePlayGoRoom::set_RMType_GMLkOn()
{
    set_PlayRoomType(FRMTP_LOOKON);
}

// The frame's type and the manager's type must agree, so both are set here. Any value but
// FRMTP_LOOKON makes the manager a playing one. The buttons are worked out again because an
// onlooker gets neither playing nor counting tools.
void TFramePlayGoRoom::set_PlayRoomType(int32_t tp)
{
    SFRM_TYPE = tp;
    Mng_GamePlay->set_MNGType(tp == FRMTP_LOOKON ? MNGTYPE_LKON : MNGTYPE_PLAY);
    set_ButtonOpe();
}

// The result depends only on the present state, not on earlier calls, so it may be called as often
// as needed. The blocks go from the owner's rights through the discussion to the study button; an
// onlooker then leaves, and only a player reaches the tools of play and counting.
void TFramePlayGoRoom::set_ButtonOpe()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    const TTenroGamePlayManager &mng = *Mng_GamePlay;
    const int32_t m = mng.Now_Mod;
    const bool orbit = mng.Game_Rule.orbit_judge;
    const QList<TKZImgGdiBitBtn *> nav{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext,
                                       Btn_goNext5, Btn_goEnd,   Btn_goJump};
    // trial-play tools: restore, marking modes, clear marks
    const QList<TKZImgGdiBitBtn *> trial{Btn_Restore, Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite,
                                         Btn_AddCht,  Btn_AddNum,  Btn_ClearMark};
    auto en = [](TKZImgGdiBitBtn *b, bool e) { b->set_S_Enabled(e); };
    auto radios = [this](bool e) {
        Rbt_BKFirst->setEnabled(e);
        Rbt_WTFirst->setEnabled(e);
    };

    // Everything is switched off first, so the blocks below need to name only what they allow. A
    // button missing from these lists would keep its old state when the mode changes.
    for (TKZImgGdiBitBtn *b :
         {Btn_PassOne, Btn_Regret, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_StandOff, Btn_ToLoss, Btn_ROrbit,
          Btn_RStudy, Btn_RShowNum, Btn_Study, Btn_BgDiscuss, Btn_DiscussOver, Btn_RecPower})
        en(b, false);
    for (TKZImgGdiBitBtn *b : nav + trial)
        en(b, false);
    radios(false);
    Btn_DiscussOver->hide();
    Btn_RecPower->hide();

    if (is_SelfRoomOwner()) {
        Btn_DiscussOver->show();
        Btn_RecPower->show();
        // Only play and counting stand in the way here. A paused game or a finished own count does
        // not, although inGame treats both as a running game.
        en(Btn_BgDiscuss, is_candiscuss && m != PLAYMOD_PLAY && m != PLAYMOD_CALC);
        if (Is_Discuss) {
            en(Btn_DiscussOver, true);
            // While the owner has the discussion himself this button stays off; it opens once
            // somebody else holds it.
            en(Btn_RecPower, !mng.Is_DiscussOwner);
        }
    }

    if (Is_Discuss) {
        // These three are open to everyone in the room during a discussion, whoever leads it, and
        // Btn_ROrbit even when the game's rule has orbit_judge off.
        en(Btn_RStudy, true);
        en(Btn_RShowNum, true);
        en(Btn_ROrbit, true);
        if (mng.Is_DiscussOwner) {
            // The leader is either browsing the record or in trial play. Browsing opens all seven
            // navigation buttons and Btn_Study; in trial play these close, the marking tools and
            // radio buttons open, and the three backward steps are then given back.
            const bool browsing = m == PLAYMOD_DISCUSS;
            for (TKZImgGdiBitBtn *b : nav)
                en(b, browsing);
            en(Btn_Study, browsing);
            for (TKZImgGdiBitBtn *b : trial)
                en(b, !browsing);
            radios(!browsing);
            if (!browsing) {
                // trial play steps back only
                en(Btn_goStart, true);
                en(Btn_goPres5, true);
                en(Btn_goPres, true);
            }
        }
    }

    // In a running game Btn_RStudy stays off for players and onlookers alike, unless a discussion
    // has already opened it above.
    if (!inGame(m))
        en(Btn_RStudy, true);

    if (SFRM_TYPE == FRMTP_LOOKON) {
        en(Btn_RShowNum, true);
        if (orbit)
            en(Btn_ROrbit, true);
        // An onlooker must not get further: the tests below look only at the mode, and would offer
        // him the buttons of the players.
        return;
    }

    if (m == PLAYMOD_PLAY) {
        en(Btn_ToLoss, true);
        // Btn_ToLoss is open whichever way Game_Turn stands; the four buttons in this block need
        // it set. Reg_Count must still be above 0, whereas the pass and draw counters must stay
        // below a limit: with a limit of 3, a sf_pass_count of 2 still allows a pass and 3 does
        // not.
        if (mng.Game_Turn) {
            en(Btn_Regret, Reg_Count > 0 && mng.can_DoRegret());
            // With no rule table present the limit comes from a default-made TKZPmtRuleVals, so
            // the pass button works by the built-in value.
            const IParamTable *params = tenroCtx().CNTRULE_DIC;
            const int32_t passmax = params ? params->get_RuleVals().pmt_gmgo_passct : TKZPmtRuleVals().pmt_gmgo_passct;
            en(Btn_PassOne, sf_pass_count < passmax);
            en(Btn_AppCalc, true);
            en(Btn_StandOff, AppStdOff_Count < TTenroUtils::STDOFF_MAX);
        }
        en(Btn_RShowNum, true);
        if (orbit)
            en(Btn_ROrbit, true);
    }

    // Game_Turn is not asked here: during the counting a player can accept or refuse the dead
    // stones at any time.
    if (m == PLAYMOD_CALC) {
        en(Btn_SureDead, true);
        en(Btn_CancelDead, true);
    }
}

void TFramePlayGoRoom::set_PanelBtmSkin()
{
    // Nothing is laid out for a hidden panel, so whoever shows it must call this method
    // afterwards, as set_ToolsPanelShow does.
    if (Panel_Bottom->isHidden())
        return;
    // background picture 11 under the tool bars
    GoRoomParts::lay_BakPicture(ResMix, 11, Panel_Bottom);
    QWidget *bar = Is_Discuss ? Panel_ToDiscussBase : Panel_LeftBtomTools;
    QWidget *other = Is_Discuss ? Panel_LeftBtomTools : Panel_ToDiscussBase;
    other->hide();
    bar->show();
    // The bar stands in no layout and is given its preferred size by hand. Both the panel's height
    // and the centring below are taken from it; the 4 added are 2 above the bar, matching the move
    // at the end, and 2 below.
    bar->resize(bar->sizeHint());
    Panel_Bottom->setFixedHeight(bar->height() + 4);
    // the left side gives Panel_Bottom its width now, not at the next layout round
    if (QLayout *l = Panel_LeftBase->layout())
        l->activate();
    // centred under the board picture, pulled back when it would stick out on the right
    int left = Mng_GamePlay->get_BoardImgLeft() + Panel_GMUsBase->width()
               + (Mng_GamePlay->get_BoardImgWidth() - bar->width()) / 2;
    // With the picture at 10, a column of 112, a picture 500 wide and a bar of 300, left is 10 +
    // 112 + 100 = 222. In a panel 500 wide the bar would end at 522, so it is pulled back to 200.
    if (left + bar->width() > Panel_Bottom->width())
        left = Panel_Bottom->width() - bar->width();
    // If the bar is wider than the panel, the pull-back makes left negative; 0 keeps the first
    // buttons in view and lets the right end be cut off.
    bar->move(std::max(0, left), 2);
}

void TFramePlayGoRoom::set_ToolsPanelShow()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    // isHidden tells whether the panel itself was hidden, whatever its parents do. isVisible would
    // be false as long as the room is not on the screen, for instance in the constructor, where
    // this method folds the bars away.
    Panel_Bottom->setVisible(Panel_Bottom->isHidden());
    set_PanelBtmSkin();
    const bool shown = !Panel_Bottom->isHidden();
    // Picture and hint describe what the next click does: picture 1 and the hide hint while the
    // bars are shown, picture 0 and the show hint when they are folded. Without resources only the
    // hint changes.
    if (ResMix)
        Btn_ShowTools->set_S_ShowPic(listPic(ResMix->NormToolsBtnList, shown ? 1 : 0));
    Btn_ShowTools->setToolTip(K(shown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
}

void TFramePlayGoRoom::Btn_RExtRoomClick()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    // With no game running there is nothing to lose, and the room is left without a question.
    if (!inGame(Mng_GamePlay->Now_Mod)) {
        exit_Room();
        return;
    }
    // The wording depends on the length of the record: 11 entries or more bring the first text, 10
    // or fewer the one with FAIL in its key.
    const auto played = Mng_GamePlay->Logic_Board->get_History().stone_id.size();
    const QString text =
        K(played > 10 ? "MSG_QTRMINGMING" : "MSG_QTRMINGMINGFAIL") + QStringLiteral("  ") + K("MSG_ACQSURE");
    // The room may be closed and deleted while the question is open. The guarded pointer turns
    // null then, and has to be tested before any member is read.
    const QPointer<TFramePlayGoRoom> self(this);
    // Kept to recognise a game that began behind the open question. A changed number alone does
    // not stop the exit; it does so only if a game is running at the time of the answer.
    const int32_t serial = Game_Serial;
    if (!ask_Query(text, text) || !self)
        return;
    // The answer was about the game on the board when asked; a game begun since is not left.
    if (Game_Serial != serial && inGame(Mng_GamePlay->Now_Mod))
        return;
    exit_Room();
}

void TFramePlayGoRoom::Panel_LtTopBaseResize()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    const int W = Panel_LtTopBase->width();
    const int H = Panel_LtTopBase->height();
    // What is left after the narrowest column and a board as wide as it is high, plus 22. An area
    // of 1000 by 700 gives 1000 - 112 - 722 = 166; in a narrow window the value is negative and
    // the column stays small.
    const int spare = W - PLAYERCOL_W - (H + 22);
    // The panels widen for a long name, at most into what the board leaves over; a name longer
    // than that goes on more lines.
    const int pw = TTenroDrawUtil::fit_Panels({Label_BlackName, Label_WhiteName}, {Label_BlackName, Label_WhiteName},
                                              PLAYERPNL_W, PLAYERPNL_W + spare);
    // The column takes a third of the spare width, or more if a panel needs it. With 166 spare and
    // panels of 108 it becomes 112 + 55 = 167; a panel widened to 200 makes it 204. At the upper
    // limit of 274 the column is 278, and the board still has its 722.
    const int colw = std::max(spare > 0 ? PLAYERCOL_W + spare / 3 : PLAYERCOL_W, pw + 2 * EDGE);
    Panel_GMUsBase->setGeometry(0, 0, colw, H);
    // A changed size here raises a resize event on Panel_Top, and through eventFilter that leads
    // to Panel_TopResize2 and the redrawing of the board.
    Panel_Top->setGeometry(colw, 0, std::max(0, W - colw), H);
    // Faces and result marks come after the panels were made: each panel holds what it shows.
    for (QWidget *p : {Panel_FstUser, Panel_GmInfo, Panel_SctUser})
        p->resize(pw, p->hasHeightForWidth() ? p->heightForWidth(pw) : p->sizeHint().height());
    // With room to spare the panels stand against the board: a column of 167 and panels of 108
    // give 167 - 2 - 108 = 57. Otherwise they begin at the left edge.
    const int left = spare > 0 ? colw - EDGE - pw : EDGE;
    Panel_FstUser->move(left, EDGE);
    Panel_GmInfo->move(left, (H - Panel_GmInfo->height()) / 2);
    Panel_SctUser->move(left, H - Panel_SctUser->height() - EDGE);
}

void TFramePlayGoRoom::Panel_TopResize2()
{
    const int W = Panel_Top->width();
    const int H = Panel_Top->height();
    // The corner buttons are moved at once, on every resize; only the board waits for the deferred
    // step.
    Btn_FullScreenP->move(W - 20, 3);
    Btn_ShowTools->move(W - 20, H - 20);
    Btn_ShowCodP->move(W - 20, H - 20 - 25);
    // Is_PanelResize means that a redraw is already waiting. However many resizes arrive before it
    // runs, the board is fitted once, to the last size.
    if (Is_PanelResize)
        return;
    // The board follows once the resizes of this round are over.
    Is_PanelResize = true;
    QTimer::singleShot(0, this, [this] {
        if (!Is_PanelResize || !Mng_GamePlay)
            return;
        // Cleared before the work starts, so that a resize caused by it, such as a new height of
        // Panel_Bottom, can order another round.
        Is_PanelResize = false;
        Mng_GamePlay->set_Resize();
        Panel_Top->update();
        // After set_Resize, because the tool bar is centred by the position and width of the board
        // picture, which have just changed.
        set_PanelBtmSkin();
    });
}

// Runs once, after crt_Controls. A null ResMix is allowed: the buttons then get empty pictures,
// and the stone and face labels are left as they are. Texts come before skins and skins before
// sizes, since the widths are measured from both.
void TFramePlayGoRoom::ini_FrameCtrls()
{
    using namespace frameplaygo_detail;
    using namespace GoRoomParts;
    const TTenroUiEnv &ui = tenroUi();
    const TTenroResourceMIX *res = ResMix;

    // fonts
    for (QWidget *w : {static_cast<QWidget *>(Label_BlackName), static_cast<QWidget *>(Label_WhiteName), Panel_GMUsBase,
                       static_cast<QWidget *>(ListView_RoomUser)})
        w->setFont(ui.SFT_NORM);
    Memo_ResultInfo->setFont(ui.SFT_NORM);
    {
        QPalette pal = Memo_ResultInfo->palette();
        pal.setColor(QPalette::Base, QColor(40, 56, 72));
        pal.setColor(QPalette::Text, Qt::white);
        Memo_ResultInfo->setPalette(pal);
    }
    Edit_Chat->setFont(ui.SFT_BIG);
    // Framed: on the pale panel a bare line could not be found before one types.
    Edit_Chat->setFrame(true);
    for (QLabel *l : {Label_ChgCap, Label_ChgUsNick, Label_LmtmInfo, Label_SctTmInfo})
        l->setFont(ui.SFT_BIG);
    {
        QPalette pal = Label_ChgUsNick->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label_ChgUsNick->setPalette(pal);
        QFont f = ui.SFT_BIG;
        f.setBold(true);
        for (QRadioButton *r : {Rbt_BKFirst, Rbt_WTFirst}) {
            r->setFont(f);
            QPalette rp = r->palette();
            rp.setColor(QPalette::WindowText, Qt::blue);
            r->setPalette(rp);
        }
    }
    {
        QFont f = ui.SFT_XBIG;
        // Qt reports -1 as the point size of a font set in pixels; the lower bound makes that 1 +
        // 3 = 4 and keeps the size valid. A font of 12 points becomes 15.
        f.setPointSize(std::max(1, f.pointSize()) + 3);
        f.setBold(true);
        ShpLabel_DisCont->set_Font(f);
        ShpLabel_DisCont->hide();
    }
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    ListView_RoomUser->setContextMenuPolicy(Qt::CustomContextMenu);
    if (res) {
        // Picture 0 goes to the panel of the black player and picture 1 to that of the white
        // player, in the order the panels were built.
        ImgStone_F->setPixmap(QPixmap::fromImage(listPic(res->StoneIconList_GO, 0)));
        ImgStone_S->setPixmap(QPixmap::fromImage(listPic(res->StoneIconList_GO, 1)));
        const QImage face = res->get_UsFace();
        if (!face.isNull()) {
            Image_BKFace->setPixmap(QPixmap::fromImage(face));
            Image_WTFace->setPixmap(QPixmap::fromImage(face));
        }
    }

    // captions and hints
    const std::pair<TKZImgGdiBitBtn *, const char *> caps[] = {
        {Btn_ROrbit, LANG_KEY("CAP_ORBITJUDGE")},     {Btn_RStudy, LANG_KEY("CAP_STUDYGO")},
        {Btn_RShowNum, LANG_KEY("CAP_SHOWNUM")},      {Btn_RMenu, LANG_KEY("CAP_MENU")},
        {Btn_RExtRoom, LANG_KEY("CAP_EXITROOM")},     {Btn_PreChatMsg, LANG_KEY("PRECHAT_TITLE")},
        {Btn_BgDiscuss, LANG_KEY("CAP_BGDISCUSS")},   {Btn_RecPower, LANG_KEY("CAP_RECPOWER")},
        {Btn_DiscussOver, LANG_KEY("CAP_OVDISCUSS")}, {Btn_Study, LANG_KEY("CAP_STUDYPAUSE")},
        {Btn_Restore, LANG_KEY("CAP_STUDYRESTORE")},  {Btn_ClearMark, LANG_KEY("CAP_CLEARMARK")},
        {Btn_Regret, LANG_KEY("CAP_REGRET")},         {Btn_PassOne, LANG_KEY("CAP_PASSONE")},
        {Btn_AppCalc, LANG_KEY("CAP_APPCALC")},       {Btn_SureDead, LANG_KEY("CAP_SUREDEAD")},
        {Btn_CancelDead, LANG_KEY("CAP_CANCELDEAD")}, {Btn_StandOff, LANG_KEY("CAP_STANDOFF")},
        {Btn_ToLoss, LANG_KEY("CAP_TOLOSS")}};
    for (const auto &[b, k] : caps)
        b->set_Caption(K(k));
    // The hints are copied from the captions, so this has to follow the loop that sets them.
    for (TKZImgGdiBitBtn *b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom})
        b->setToolTip(b->Caption());
    Label_ChgCap->setText(K("CAP_FUPANCHGNOWUS") + QStringLiteral(" :"));
    Label_ChgUsNick->clear();
    Rbt_BKFirst->setText(K("CAP_STDOPE_BKFIRST"));
    Rbt_WTFirst->setText(K("CAP_STDOPE_WTFIRST"));
    for (QLabel *l : {Lb_BkSctCtCap, Lb_WtSctCtCap})
        l->setText(K("CAP_REMSECONDS") + QStringLiteral("  "));
    for (QLabel *l : {Lb_BkEatCtCap, Lb_WtEatCtCap})
        l->setText(K("CAP_STONEDEADS") + QStringLiteral("  "));
    const std::pair<QWidget *, const char *> hints[] = {
        {Btn_goStart, LANG_KEY("HINT_GOSTART")},       {Btn_goPres5, LANG_KEY("HINT_GOPRES5")},
        {Btn_goPres, LANG_KEY("HINT_GOPRES")},         {Btn_goNext, LANG_KEY("HINT_GONEXT")},
        {Btn_goNext5, LANG_KEY("HINT_GONEXT5")},       {Btn_goEnd, LANG_KEY("HINT_GOEND")},
        {Btn_goJump, LANG_KEY("HINT_GOJUMP")},         {Btn_BKWTTrs, LANG_KEY("HINT_BKWTTRS")},
        {Btn_AddBlack, LANG_KEY("HINT_ADDBKSTONE")},   {Btn_AddWhite, LANG_KEY("HINT_ADDWTSTONE")},
        {Btn_AddCht, LANG_KEY("HINT_ADDCHT")},         {Btn_AddNum, LANG_KEY("HINT_ADDNUM")},
        {Btn_ShowTools, LANG_KEY("HINT_HIDETOOLBAR")}, {Btn_ShowCodP, LANG_KEY("HINT_BOARDCOD")},
        {Btn_FullScreenP, LANG_KEY("CAP_FULLSCREEN")}};
    // Btn_ShowTools starts with the hide hint because the bars are still shown now; the
    // constructor folds them away later, and set_ToolsPanelShow then changes the hint.
    for (const auto &[w, k] : hints)
        w->setToolTip(K(k));

    // menus
    const std::pair<QAction *, const char *> menus[] = {{Menu_MngJdgGmRes->menuAction(), LANG_KEY("MENU_MNGOPCP")},
                                                        {Menu_MngJdgBKWin, LANG_KEY("MENU_JDGBKWIN")},
                                                        {Menu_MngJdgBKLoss, LANG_KEY("MENU_JDGBKLOSS")},
                                                        {Menu_MngJdgHe, LANG_KEY("MENU_JDGHE")},
                                                        {Menu_CallMng->menuAction(), LANG_KEY("MENU_CALLPTMNG")},
                                                        {Menu_GmRogue, LANG_KEY("MENU_CMNG_GMROGUE")},
                                                        {Menu_RmImpolite, LANG_KEY("MENU_CMNG_RMIMPOLITE")},
                                                        {MnWBOpe_IncFtSz, LANG_KEY("MENU_INCFTSIZE")},
                                                        {MnWBOpe_DscFtSz, LANG_KEY("MENU_DECFTSIZE")},
                                                        {MnWBOpe_DftFtSz, LANG_KEY("MENU_DFTFTSIZE")},
                                                        {MnWBOpe_ClrInfo, LANG_KEY("MENU_CLRWBINFO")}};
    for (const auto &[a, k] : menus)
        a->setText(K(k));

    // skins
    for (TKZImgGdiBitBtn *b :
         {Btn_Regret, Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_StandOff, Btn_RecPower, Btn_Study,
          Btn_Restore, Btn_ClearMark, Btn_RStudy, Btn_ROrbit, Btn_RShowNum, Btn_RMenu})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_NORM, false);
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_ToLoss, Btn_BgDiscuss, Btn_DiscussOver})
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_NORM, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_PreChatMsg, ui.SFT_NORM, false);
    TTenroDrawUtil::set_SmallBtn_ChatImg(Btn_ChatImgs);
    auto pic = [res](const QList<QImage> &l, int i) { return res ? listPic(l, i) : QImage(); };
    // A named empty list gives the four references below something to bind to when there are no
    // resources. The resource lists themselves are used without being copied.
    const QList<QImage> noList;
    const QList<QImage> &tools = res ? res->NormToolsBtnList : noList;
    const QList<QImage> &toolsA = res ? res->NormToolsBtnAList : noList;
    const QList<QImage> &dirs = res ? res->DirectBtnList : noList;
    const QList<QImage> &dirsA = res ? res->DirectBtnAList : noList;
    GoRoomParts::skin_SideTools(res, {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP}, true);
    // The position in this loop is the index into the picture lists: Btn_goStart takes picture 0
    // and Btn_goJump picture 6. Reordering the buttons would swap their pictures.
    int i = 0;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump}) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic(dirs, i), pic(dirsA, i), ui.SFT_NORM, false);
        ++i;
    }
    // These five use pictures 4 to 8 of a list whose pictures 0 and 1 belong to Btn_ShowTools.
    // Btn_AddBlack takes 4 and Btn_BKWTTrs 8, so the order of the loop must follow the list.
    i = 4;
    for (TKZImgGdiBitBtn *b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_BKWTTrs}) {
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, pic(tools, i), pic(toolsA, i), ui.SFT_NORM, false);
        b->set_s_AlowDown(true);
        ++i;
    }
    Btn_BKWTTrs->set_Down(true);
    for (TKZImgGdiBitBtn *b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum, Btn_BKWTTrs, Btn_goStart,
                               Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Btn_ChatImgs})
        b->setFixedSize(24, 24);
    // The width is the caption in the button's font plus 16, and at least 48: a text of 20 gives
    // 48, one of 60 gives 76. Captions and skins must be in place before it is measured.
    for (TKZImgGdiBitBtn *b :
         {Btn_BgDiscuss, Btn_ToLoss, Btn_StandOff, Btn_CancelDead, Btn_SureDead, Btn_AppCalc, Btn_PassOne, Btn_Regret,
          Btn_Study, Btn_Restore, Btn_ClearMark, Btn_RecPower, Btn_DiscussOver, Btn_PreChatMsg})
        b->setFixedSize(std::max(48, QFontMetrics(b->S_Font()).horizontalAdvance(b->Caption()) + 16), 24);
    // the right tool bar shares its row
    for (TKZImgGdiBitBtn *b : {Btn_RExtRoom, Btn_RMenu, Btn_RStudy, Btn_RShowNum, Btn_ROrbit}) {
        // Only the height is fixed; the expanding policy lets the five buttons divide the width of
        // the row among themselves.
        b->setFixedHeight(24);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The general permission, valid until the room has a number. For everybody but the owner
    // set_RoomNum then replaces it by the answer for this one room.
    set_CanChat(Host->IS_CanChatAll());
}

void TFramePlayGoRoom::connect_Controls()
{
    using B = TKZImgGdiBitBtn;
    // With this as the receiver, Qt cuts the connections when the frame is destroyed. The handlers
    // look up Mng_GamePlay and Host at the click, not when they are connected.
    auto on = [this](B *b, auto fn) { connect(b, &B::clicked, this, fn); };

    // board corner and the layout
    on(Btn_ShowCodP, [this] { Mng_GamePlay->draw_boardcod(); });
    on(Btn_FullScreenP, [this] { Host->opt_FullScreen(); });
    on(Btn_ShowTools, [this] { set_ToolsPanelShow(); });

    // game tools
    on(Btn_PassOne, [this] { game_to_GamePass(false); });
    on(Btn_Regret, [this] { game_to_AppRegret(); });
    on(Btn_StandOff, [this] { Btn_StandOffClick(); });
    on(Btn_ToLoss, [this] { Btn_ToLossClick(); });

    // counting, territory judgement and the review tool bar
    connect_CountControls();
    connect_ReviewControls();

    // right tool bar
    on(Btn_RExtRoom, [this] { Btn_RExtRoomClick(); });

    // the user list (its sorting and details are the base's; selection, menus and chat: the users' wiring)
    ini_UsersCtrls();
}

bool TFramePlayGoRoom::can_CallManager()
{
    // Refused while Timer_DisCt is running and when no game is on the board; a paused game or one
    // in counting still counts as one.
    return !Timer_DisCt->isActive() && is_GameOnBoard();
}

void TFramePlayGoRoom::ini_WBChatPage()
{
    // Replaces the whole page, so anything written to the chat before this call would be lost.
    WBsw_ChatInfo->setHtml(TTenroUtils::get_HtmlPageString());
}

bool TFramePlayGoRoom::eventFilter(QObject *watched, QEvent *event)
{
    // A resize counts only for the two containers. The player panels are also watched, but their
    // resize events match neither test, so placing them in Panel_LtTopBaseResize does not start
    // the same work again.
    if (event->type() == QEvent::Resize) {
        if (watched == Panel_LtTopBase)
            Panel_LtTopBaseResize();
        else if (watched == Panel_Top)
            Panel_TopResize2();
    } else if (event->type() == QEvent::LayoutRequest
               && (watched == Panel_FstUser || watched == Panel_GmInfo || watched == Panel_SctUser)) {
        // The width is unchanged, but a panel wants another height; the same placing method keeps
        // the middle panel centred and the lower one at the bottom.
        Panel_LtTopBaseResize();
    }
    // Nothing is swallowed here: the base class decides, so the watched widgets can still handle
    // the event themselves.
    return TTenroFrameInterface::eventFilter(watched, event);
}

void TFramePlayGoRoom::resizeEvent(QResizeEvent *event)
{
    // Nothing is placed here: the root layout resizes the two sides, and the filters on
    // Panel_LtTopBase and Panel_Top do the rest.
    TTenroFrameInterface::resizeEvent(event);
}
