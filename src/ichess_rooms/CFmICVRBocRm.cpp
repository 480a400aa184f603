/*
 * Runs the commentator's own broadcast room, where he walks through the relayed game, studies
 * variations on the big board and posts diagrams with notes. Button handlers act on Mng_VRBoc
 * first and then call upd_CtrlStates, which derives the state of the controls from the board's
 * Mng_Mode. Posting a diagram locks the note and its button until the diagram comes back through
 * rec_ScmDgmByBoc. Leaving has two forms, pausing and ending, and gm_now_mode decides which one
 * the exit menu offers.
 */
#include "CFmICVRBocRm.h"
#include "CKZImgGdiBitBtn.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"

#include "CKZICSmallBDMng.h"
#include "CKZICVRGmBocMng.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IICBocRoomHost.h"
#include "IICPlayRoomHost.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fmicvrbocrm {
QString K(const char *k)
{
    return tenroText(QLatin1String(k));
}
} // namespace fmicvrbocrm

TFmICVRBocRm::TFmICVRBocRm(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost, IICBoardHost *boardhost,
                           TTenroResourceMIX *resmix)
    : TFrameICBocPanes(aowner, host, bochost, boardhost, resmix, true)
{
    setObjectName(QStringLiteral("TFmICVRBocRm"));
    // The commentator's buttons follow every relayed move.
    Ctrls_FollowMoves = true;
    // The handlers below and upd_CtrlStates use the board without a null test, so it has to exist
    // before they can run.
    Mng_VRBoc = std::make_unique<TKZICVRGmBocMng>(Panel_BDBase, resmix, boardhost);
    do_RmBet_IniCtrl(Panel_Bet, nullptr);
    // The commentator always sees the live game.
    show_SmallBoard(true);

    auto *tools = Panel_Tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("Panel_Tools"));
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(2, 2, 2, 2);
    auto *nav = new QHBoxLayout;
    crt_NavBar(tools, nav);
    tl->addLayout(nav);
    auto *st = new QHBoxLayout;
    GoRoomParts::add_Buttons(
        tools, st, {{&Btn_Study, "Btn_Study"}, {&Btn_Restore, "Btn_Restore"}, {&Btn_ClearMark, "Btn_ClearMark"}});
    ChkBox_Add = new QCheckBox(fmicvrbocrm::K("BOC_ADDCHART"), tools);
    st->addWidget(ChkBox_Add);
    tl->addLayout(st);
    Label_VryDgmNoteCap = new QLabel(fmicvrbocrm::K("BOC_VRYDGMNTCAP"), tools);
    Label_VryDgmNoteCap->setStyleSheet(QStringLiteral("color:#800000;"));
    tl->addWidget(Label_VryDgmNoteCap);
    auto *dg = new QHBoxLayout;
    Memo_GmVaryText = new QPlainTextEdit(tools);
    Memo_GmVaryText->setFixedHeight(48);
    dg->addWidget(Memo_GmVaryText, 1);
    GoRoomParts::add_Buttons(tools, dg, {{&Btn_UpChange, "Btn_UpChange"}});
    // add_Buttons fills these pointers through their addresses, and Btn_UpChange only in the line
    // above, so the skins have to wait until here.
    GoRoomParts::skin_BocStudyTools(Btn_Study, Btn_Restore, Btn_ClearMark, Btn_UpChange);
    tl->addLayout(dg);
    Lay_Left->addWidget(tools);
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(tools);
    for (auto [w, name] :
         {std::pair<QWidget *, const char *>{ChkBox_Add, "ChkBox_Add"}, {Memo_GmVaryText, "Memo_GmVaryText"}})
        w->setObjectName(QString::fromLatin1(name));
    GoRoomParts::limit_BocNote(Memo_GmVaryText);

    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(fmicvrbocrm::K("BOC_EXTMTRM"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(fmicvrbocrm::K("BOC_EXTDSRM"));
    // The game may end while the room is open, so the two exits are enabled afresh each time the
    // menu opens.
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] {
        set_ExtMenuState();
        PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -68)));
    });
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { dts_NsdExtRm(false); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { dts_NsdExtRm(true); });

    auto follow = [this](int32_t idx) { show_GmVaryPage(idx); };
    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        // The board steps first, so that upd_CtrlStates reads the mode this step leaves behind.
        // The other navigation buttons keep the same order.
        follow(Mng_VRBoc->doqp_goStart());
        upd_CtrlStates();
    });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        follow(Mng_VRBoc->doqp_goPres5());
        upd_CtrlStates();
    });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        follow(Mng_VRBoc->doqp_goPres());
        upd_CtrlStates();
    });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        follow(Mng_VRBoc->doqp_goNext(true));
        upd_CtrlStates();
    });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        follow(Mng_VRBoc->doqp_goNext5());
        upd_CtrlStates();
    });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this, follow] {
        follow(Mng_VRBoc->doqp_goEnd());
        upd_CtrlStates();
    });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] {
        // The result is not needed: upd_CtrlStates reads the mode the board is really in, whether
        // or not the study began.
        Mng_VRBoc->set_ToStudy(true);
        upd_CtrlStates();
    });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] {
        // The comments are shown again only if the study was really left; the controls are renewed
        // either way.
        if (Mng_VRBoc->set_ToStudy(false))
            show_GmVaryPage(Mng_VRBoc->Index_QPStep);
        upd_CtrlStates();
    });
    connect(Btn_ClearMark, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_VRBoc->rmw_clrAllMark(); });
    // Also runs when upd_CtrlStates clears a ticked box, which takes the board out of adding.
    connect(ChkBox_Add, &QCheckBox::toggled, this, [this](bool on) { Mng_VRBoc->set_MoadToAdd(on); });
    connect(Btn_UpChange, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_UpChangeClick(); });
    upd_CtrlStates();
}

TFmICVRBocRm::~TFmICVRBocRm()
{
    // The boards draw on the panels: gone before the widgets.
    Mng_VRBoc.reset();
    Mng_Small.reset();
}

TKZICBocMngBase *TFmICVRBocRm::bigBoard() const
{
    return Mng_VRBoc.get();
}

void TFmICVRBocRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    // The board carries its own copy of the number, so it is set together with the frame's.
    Mng_VRBoc->Room_ID = roomnum;
}

// ---------------------------------------------------------------- the relayed game

void TFmICVRBocRm::ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                                  const QList<KZIC_MOVPOS> &strec, int32_t, int32_t, int32_t, int32_t,
                                  const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    // The mode and both room numbers are stored before the early return below, because the exit
    // menu and the exit messages need them even if the game has not begun.
    gm_now_mode = gmnowstatus;
    Relat_RMId = rlyrmid;
    set_RoomNum(rmid);
    show_GameInfo(gminfo);
    // Before the start there is no record to load, and the controls keep the state the constructor
    // gave them.
    if (gmnowstatus == IChsRm::BOCGM_NOTSTART)
        return;
    Mng_Small->set_MngIniInfo(gmnowstatus, strec);
    Mng_VRBoc->set_MngIniInfo(gmnowstatus, strec);
    if (Mng_Small->Is_OutOfStep || Mng_VRBoc->Is_OutOfStep)
        tell_OutOfStep();
    for (const TKZHanvoSmcDgm &d : bcsdgmlist)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // Reads Mng_Mode, so it has to follow the loading of the boards.
    upd_CtrlStates();
    show_GmVaryPage(Mng_VRBoc->Index_QPStep, true);
    if (Host)
        Host->update_FormCaption();
}

void TFmICVRBocRm::rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo)
{
    rec_ScmDgmByBoc_Panes(sminfo);
    // The posted diagram came back: the next one may be written.
    if (Mng_VRBoc->Mng_Mode == TKZICBocMngBase::MD_STUDY) {
        // Undoes the lock set by Btn_UpChangeClick. Outside the study it is skipped, as
        // upd_CtrlStates keeps the note and its button closed there.
        Btn_UpChange->set_S_Enabled(true);
        Memo_GmVaryText->clear();
        Memo_GmVaryText->setReadOnly(false);
    }
}

// ---------------------------------------------------------------- controls

void TFmICVRBocRm::upd_CtrlStates()
{
    const int32_t md = Mng_VRBoc->Mng_Mode;
    const bool live = md == TKZICBocMngBase::MD_LIVE, rec = md == TKZICBocMngBase::MD_RECORD,
               study = md == TKZICBocMngBase::MD_STUDY;
    // Stepping back works in all three modes, but forward only in MD_RECORD, where the board is
    // behind the game. In MD_LIVE, for example, the three back buttons are on and the three
    // forward ones off.
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->set_S_Enabled(live || rec || study);
    for (TKZImgGdiBitBtn *b : {Btn_goNext, Btn_goNext5, Btn_goEnd})
        b->set_S_Enabled(rec);
    // A study starts from the live game or the record; once in it, only Btn_Restore and the other
    // study tools are open.
    Btn_Study->set_S_Enabled(live || rec);
    for (TKZImgGdiBitBtn *b : {Btn_Restore, Btn_UpChange, Btn_ClearMark})
        b->set_S_Enabled(study);
    // Clearing a ticked box emits toggled, which calls set_MoadToAdd(false). Adding must therefore
    // be ticked again after each update of the controls.
    ChkBox_Add->setChecked(false);
    ChkBox_Add->setEnabled(study);
    Btn_RStudy->setEnabled(live || rec || study);
    Memo_GmVaryText->setReadOnly(!study);
}

void TFmICVRBocRm::Btn_UpChangeClick()
{
    if (Mng_VRBoc->Mng_Mode != TKZICBocMngBase::MD_STUDY)
        return;
    QString note;
    const QStringList lines = Memo_GmVaryText->toPlainText().split(QLatin1Char('\n'));
    // One line with visible text is enough to send the whole memo, blank lines included: "a", an
    // empty line and "b" become "a\r\n\r\nb". A memo of spaces and line breaks alone leaves the
    // note empty.
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty()) {
            note = lines.join(QStringLiteral("\r\n"));
            break;
        }
    // The diagram belongs to this function and is freed when it returns; the sender gets only a
    // plain pointer to it.
    std::unique_ptr<TKZHanvoSmcDgm> d = Mng_VRBoc->get_NowScmDgm();
    d->sdgm_note = note;
    // Locked before sending, so a second diagram cannot be posted until this one has come back.
    Btn_UpChange->set_S_Enabled(false);
    Memo_GmVaryText->setReadOnly(true);
    if (TKZIChsTrsBean *b = ichsTrsBean())
        b->dts_ICAppBOCMngScmDgm(get_RoomNum(), d.get());
}

void TFmICVRBocRm::set_ExtMenuState()
{
    // Exactly one exit is open at a time: pausing until the game is over, ending from then on.
    Mnu_ExtMtnRm->setEnabled(gm_now_mode != IChsRm::BOCGM_OVER);
    Mnu_ExtDelRm->setEnabled(gm_now_mode == IChsRm::BOCGM_OVER);
}

// The test stops only an ending of an unfinished game: isover true against a game not over gives
// true on both sides of the and. With isover false it never stops, so a pause passes whatever the
// mode.
void TFmICVRBocRm::dts_NsdExtRm(bool isover)
{
    // Ending is for a game that is over; pausing keeps the room for the commentator's return.
    if (isover != (gm_now_mode == IChsRm::BOCGM_OVER) && isover)
        return;
    // The server is told before the room closes, while its number is still at hand. Without the
    // bean the room closes all the same.
    if (TKZIChsTrsBean *b = ichsTrsBean()) {
        if (isover)
            b->dts_ICAppBOCMngDelExtRm(Relat_RMId, get_RoomNum());
        else
            b->dts_ICAppBOCMngMtExtRm(Relat_RMId, get_RoomNum());
    }
    if (!BocHost)
        return;
    // Full screen is dealt with before the close is queued, and opt_FullScreen is called only
    // while it is on.
    if (BocHost->is_FullScreen())
        BocHost->opt_FullScreen();
    // Closed later from the event loop: this call may come from the room's own menu.
    BocHost->post_CloseBocRoom(get_RoomNum());
}
