/*
 * Runs the commentator's room: a large board he can step through, study on and mark, beside a
 * small board that follows the relayed game. The commentary page follows passes and take-backs
 * only while the large board is in BOCMOD_GAME, so his browsing and studying are not disturbed.
 * His buttons act on the large board first, then page and controls are brought in line with its
 * St_Index and Now_Mod. A studied diagram goes out by to_uploadGMStudy, and its echo arrives in
 * on_BocDgm. Leaving tells the server once, then posts the close.
 */
#include "CFrameBocRoom.h"
#include "CKZImgGdiBitBtn.h"
#include "CBoardCornerBtns.h"

#include "CTENROGameRuleInfo.h"
#include "CTenroBocPSDMng.h"
#include "CTenroBocSmallBdMng.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CGoRoomParts.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IGoBocRoomHost.h"
#include "IGoPlayRoomHost.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace frameboc_room_detail {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}
} // namespace frameboc_room_detail

namespace fbr = frameboc_room_detail;

TFrameBocRoom::TFrameBocRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                             TTenroResourceMIX *resmix)
    : TFrameBocPanes(aowner, host, bochost, boardhost, resmix, true)
{
    Boc_BdMng = std::make_unique<TTenroBocPSDMng>(Panel_LftTopBase, 19, resmix, boardhost);
    Boc_BdMng->Label_Hint = Label_Hint;
    do_RmBet_IniCtrl(Panel_Bet, nullptr);

    // The tool bar under the commentary board.
    auto *tools = Panel_LftBtmBase = new QWidget(this);
    auto *tlay = new QVBoxLayout(tools);
    tlay->setContentsMargins(2, 2, 2, 2);
    auto *nav = new QHBoxLayout;
    tlay->addLayout(nav);
    // Makes the step buttons, Btn_goJump and Edit_GoJump that are connected further down, so it
    // has to stay above those connects.
    crt_NavBar(tools, nav);
    ChkBox_Add = new QCheckBox(fbr::K("BOC_ADDCHART"), tools);
    nav->addWidget(ChkBox_Add);
    nav->addStretch();
    auto *study = new QHBoxLayout;
    tlay->addLayout(study);
    GoRoomParts::add_Buttons(tools, study,
                             {{&Btn_Study, "Btn_Study"},
                              {&Btn_Restore, "Btn_Restore"},
                              {&Btn_ClrMark, "Btn_ClrMark"},
                              {&Btn_UpChange, "Btn_UpChange"}});
    GoRoomParts::skin_BocStudyTools(Btn_Study, Btn_Restore, Btn_ClrMark, Btn_UpChange);
    auto *cap = new QLabel(fbr::K("BOC_VRYDGMNTCAP"), tools);
    cap->setStyleSheet(QStringLiteral("color:#800000"));
    tlay->addWidget(cap);
    Memo_GmVaryText = new QTextEdit(tools);
    Memo_GmVaryText->setObjectName(QStringLiteral("Memo_GmVaryText"));
    Memo_GmVaryText->setAcceptRichText(false);
    Memo_GmVaryText->setFixedHeight(48);
    tlay->addWidget(Memo_GmVaryText);
    Lay_Left->addWidget(tools);
    set_BarPicture(tools, 11);

    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_LftBtmBase);

    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(fbr::K("BOC_EXTMTRM"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(fbr::K("BOC_EXTDSRM"));
    // The small live board is shown or hidden from the manager's room menu only.
    PMnu_RmMenu->addSeparator();
    Mnu_ShowSmallBD = PMnu_RmMenu->addAction(fbr::K("BOC_SHOWSMALLBD"));
    Mnu_HideSmallBD = PMnu_RmMenu->addAction(fbr::K("BOC_HIDESMALLBD"));
    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { show_SmallBoard(false); });

    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_Start()); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_Pres5()); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_Pres()); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_Next()); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_Next5()); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { step(Boc_BdMng->rmw_go_End()); });
    connect(Btn_goJump, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goJumpClick(); });
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    connect(Edit_GoJump, &QLineEdit::returnPressed, this, [this] { Btn_goJumpClick(); });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClrMark, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ClrMarkClick(); });
    connect(Btn_UpChange, &TKZImgGdiBitBtn::clicked, this, [this] { to_uploadGMStudy(); });
    // clicked is emitted for the user's clicks and not for setChecked, so the unticking in
    // set_CtrlsByMode does not come back through ChkBox_AddClick.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddClick(); });
    GoRoomParts::limit_BocNote(Memo_GmVaryText);
    // The entries are set as the menu opens: in mode 3 only Mnu_ExtDelRm can be chosen, in every
    // other mode only Mnu_ExtMtnRm.
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] {
        Mnu_ExtMtnRm->setEnabled(gm_now_mode != 3);
        Mnu_ExtDelRm->setEnabled(gm_now_mode == 3);
        PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -68)));
    });
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { extRm_BocPause(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] {
        // Tested again because popup returns at once, and a relayed event can change the mode
        // while the menu is open.
        if (gm_now_mode == 3)
            extRm_BocOver();
    });

    // The own user heads the list.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO) {
        // The commentator is the own user here, so one row stands for both and Usid_RmOwner gets
        // his own id.
        add_user(*me, false);
        Usid_RmOwner = me->user_id;
        set_ShowUsRmOwnerInfo();
    }
    set_CanChat(true);
    // Touches the step buttons, the study tools and the note field, so it has to wait until all of
    // them are made.
    set_CtrlsByMode();
}

TFrameBocRoom::~TFrameBocRoom() = default;

TTenroBocBoardMng *TFrameBocRoom::bigBoard() const
{
    return Boc_BdMng.get();
}

void TFrameBocRoom::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    Boc_BdMng->Room_ID = roomnum;
}

void TFrameBocRoom::set_ShowUsRmOwnerInfo()
{
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        Label_BocMngUserInfo->setText(fbr::K("CAP_SCLUSER") + QStringLiteral(" :  ") + me->user_nickname
                                      + TTenroUtils::get_ParenStr(TTenroUserInfo::getUserLevelString(me->user_level)));
}

// ---------------------------------------------------------------- entry

void TFrameBocRoom::ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                                   const QList<TTenroStone> &strec, int32_t, int32_t, int32_t, int32_t,
                                   const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    gm_now_mode = gmnowstatus;
    Relat_RMId = rlyrmid;
    set_RoomNum(rmid);
    // A copy, because size and handicap are overridden: this room enters on 19 lines with no
    // handicap, whatever the game information says.
    TENRO_GAMEINFO gi = gminfo;
    gi.gm_road = 19;
    gi.gm_hdcap = 0;
    show_GameInfo(gi);
    // A return into an open room starts it over: the server sends the whole state again.
    ScmDgm_BOC.del_AllDgm();
    for (const TKZHanvoSmcDgm &d : bcsdgmlist)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // Status 1 starts the large board empty and leaves strec and the small board alone; any other
    // status loads the same stones into both boards.
    if (gmnowstatus != 1) {
        Boc_SmallBdMng->ini_StonesInfo(19, 0, strec);
        Boc_BdMng->ini_StonesInfo(gmnowstatus, 19, strec, 0);
    } else {
        Boc_BdMng->ini_StonesInfo(1, 19, {}, 0);
    }
    Boc_BdMng->SGF_Info.set_SGFGameInfo(gi);
    set_CtrlsByMode();
    // Forced, since the index may equal the one already shown (both can be 0) while the stored
    // diagrams were just replaced.
    show_GmVaryPage(Boc_BdMng->St_Index, true);
    Host->update_FormCaption();
}

// ---------------------------------------------------------------- the relayed game

void TFrameBocRoom::ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo)
{
    TENRO_GAMEINFO gi = gminfo;
    gi.gm_road = 19;
    gi.gm_hdcap = 0;
    TFrameBocPanes::ntRc_GmInfoChg(gi);
}

void TFrameBocRoom::ntRc_GmStart()
{
    TTENROGameRuleInfo rule;
    rule.game_road = Boc_GmInfo.gm_road > 0 ? Boc_GmInfo.gm_road : 19;
    rule.yield_count = Boc_GmInfo.gm_hdcap;
    gm_now_mode = 2;
    Boc_SmallBdMng->game_Start(rule.game_road, rule.yield_count);
    Boc_BdMng->net_RmGoStart(rule);
    Boc_BdMng->SGF_Info.set_SGFGameInfo(Boc_GmInfo);
    set_CtrlsByMode();
    add_GmVaryBlock(TTenroUtils::get_HtmlBocVYDgmOnlyText(fbr::K("BOC_GMSTART")));
}

void TFrameBocRoom::ntRc_GmPassOne()
{
    // In BOCMOD_NONE a pass is dropped for both boards. In the other modes both take it, but the
    // page moves along only in BOCMOD_GAME.
    if (Boc_BdMng->Now_Mod == BOCMOD_NONE)
        return;
    Boc_SmallBdMng->game_PassOne();
    Boc_BdMng->net_RmGoPass();
    if (Boc_BdMng->Now_Mod == BOCMOD_GAME)
        show_GmVaryPage(Boc_BdMng->St_Index);
}

void TFrameBocRoom::ntRc_GmRegretOne()
{
    Boc_SmallBdMng->game_Regret();
    Boc_BdMng->net_RmRegret();
    // Forced and with the error flag set, so the page is rebuilt in its input-error form even when
    // the index is the one shown.
    if (Boc_BdMng->Now_Mod == BOCMOD_GAME)
        show_GmVaryPage(Boc_BdMng->St_Index, true, true);
    set_CtrlsByMode();
}

// ---------------------------------------------------------------- the commentator's buttons

void TFrameBocRoom::step(int32_t stidx)
{
    // A negative index from the board leaves the page as it is. The controls are set again in case
    // the step changed the board's mode.
    show_GmVaryPage(stidx);
    set_CtrlsByMode();
}

void TFrameBocRoom::Btn_goJumpClick()
{
    bool ok = false;
    // Blank text and input such as "12a" fail the conversion, and 0 or less is refused too; " 25 "
    // is trimmed and jumps to 25.
    const int n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return;
    step(Boc_BdMng->rmw_go_ToNum(n));
}

void TFrameBocRoom::Btn_StudyClick()
{
    Boc_BdMng->set_Mode_ToStudy();
    set_CtrlsByMode();
}

void TFrameBocRoom::Btn_RestoreClick()
{
    Boc_BdMng->set_Mode_ToStudyOver();
    set_CtrlsByMode();
    show_GmVaryPage(Boc_BdMng->St_Index);
}

void TFrameBocRoom::Btn_ClrMarkClick()
{
    Boc_BdMng->rmw_clrAllMark();
}

void TFrameBocRoom::ChkBox_AddClick()
{
    Boc_BdMng->set_MarkMode(ChkBox_Add->isChecked());
}

void TFrameBocRoom::set_CtrlsByMode()
{
    const int32_t mod = Boc_BdMng->Now_Mod;
    if (mod != BOCMOD_NONE && mod != BOCMOD_GAME && mod != BOCMOD_RECORD && mod != BOCMOD_STUDY)
        return;
    // BOCMOD_NONE disables everything below. BOCMOD_GAME and BOCMOD_RECORD open stepping both
    // ways, the jump and Btn_Study. BOCMOD_STUDY keeps the back steps, closes the forward ones and
    // the jump, and opens restoring, clearing marks, uploading and the note.
    const bool any = mod != BOCMOD_NONE;
    const bool record = mod == BOCMOD_GAME || mod == BOCMOD_RECORD;
    const bool study = mod == BOCMOD_STUDY;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->set_S_Enabled(any);
    for (TKZImgGdiBitBtn *b : {Btn_ROrbit, Btn_RShowNum, Btn_RStudy})
        b->set_S_Enabled(any);
    for (TKZImgGdiBitBtn *b : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        b->set_S_Enabled(record);
    Btn_Study->set_S_Enabled(record);
    Edit_GoJump->setEnabled(record);
    for (TKZImgGdiBitBtn *b : {Btn_Restore, Btn_ClrMark, Btn_UpChange})
        b->set_S_Enabled(study);
    // A tick lasts only within one study. On entering, the box is still disabled, so an old tick
    // is dropped; on later calls during the study it is enabled and the tick stays. The test must
    // come before the setEnabled below, which would hide the difference.
    if (!study || !ChkBox_Add->isEnabled())
        ChkBox_Add->setChecked(false);
    ChkBox_Add->setEnabled(study);
    Memo_GmVaryText->setReadOnly(!study);
}

void TFrameBocRoom::to_uploadGMStudy()
{
    QStringList lines = Memo_GmVaryText->toPlainText().split(QLatin1Char('\n'));
    bool blank = true;
    // Lines holding only spaces count as blank. If all are blank the note is empty; otherwise
    // every line is kept, so "a", "", "b" is joined with two CR LF pairs between the letters.
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            blank = false;
    const QString note = blank ? QString() : lines.join(QStringLiteral("\r\n"));
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    std::unique_ptr<TKZHanvoSmcDgm> d = Boc_BdMng->get_NowScmDgm(me ? me->user_id : QString());
    if (!d)
        return;
    d->sdgm_note = note;
    // Open again when the server echoes the diagram.
    Btn_UpChange->set_S_Enabled(false);
    // Text typed while waiting would be lost, because on_BocDgm clears the field when the echo
    // arrives.
    Memo_GmVaryText->setReadOnly(true);
    BocHost->dts_BocMngScmDgm(get_RoomNum(), *d);
}

void TFrameBocRoom::on_BocDgm(const TKZHanvoSmcDgm &)
{
    // Outside study set_CtrlsByMode has already closed the button and the note, and a late echo
    // must not open them again.
    if (Boc_BdMng->Now_Mod != BOCMOD_STUDY)
        return;
    Btn_UpChange->set_S_Enabled(true);
    Memo_GmVaryText->clear();
    Memo_GmVaryText->setReadOnly(false);
}

// ---------------------------------------------------------------- leaving

void TFrameBocRoom::extRm_BocPause()
{
    // Leaving is shared with extRm_BocOver, so a second choice, of either kind, sends nothing more
    // to the server.
    if (Leaving)
        return;
    Leaving = true;
    BocHost->dts_BocMngExtRm(Relat_RMId, get_RoomNum(), false);
    exit_Room2();
}

void TFrameBocRoom::extRm_BocOver()
{
    if (Leaving)
        return;
    Leaving = true;
    BocHost->dts_BocMngExtRm(Relat_RMId, get_RoomNum(), true);
    exit_Room2();
}

void TFrameBocRoom::exit_Room2()
{
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // The main window frees the tab later: nothing of this frame may run after a synchronous free.
    Host->post_CloseRoom(get_RoomNum());
}
