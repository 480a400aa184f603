/*
 * Drives the commentator's side of a relayed game: browsing the record, studying a variation,
 * publishing it with a note and leaving the room. The constructor builds the board manager inside
 * the base class's panel and wires the base's navigation buttons to it; ini_FstSetInfo then loads
 * the record and the diagrams that came with the room's state. Each step button asks the manager
 * to move and shows the commentary page of the step it returns. A study changes the manager's
 * mode, and set_FmUsOpeByModeChg has to run after such a change, because the buttons are set from
 * that mode. Publishing and leaving go out through the host's bean.
 */
#include "CFmCCVRBocRm.h"
#include "CBoardCornerBtns.h"

#include "CCChsNetStates.h"
#include "CGoRoomParts.h"
#include "CKZCCSmallBDMng.h"
#include "CKZCCVRGmBocMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICChsBocRoomHost.h"
#include "ICChsPlayRoomHost.h"
#include "CCChsBtnSkins.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

TFmCCVRBocRm::TFmCCVRBocRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost, ICCBoardHost *boardhost,
                           TTenroResourceMIX *resmix)
    : TFmCCVRBocPanes(aowner, host, bochost, boardhost, resmix, true)
{
    Us_RoomItems = true;
    // The manager comes before the rest, since it draws in Panel_BDBase, which the base
    // constructor has made, and the handlers and the closing set_FmUsOpeByModeChg use it.
    Mng_VRBoc = std::make_unique<TKZCCVRGmBocMng>(Panel_BDBase, resmix, boardhost);
    do_RmBet_IniCtrl(Panel_Bet, nullptr);
    Mng_VRBoc->Trs_Bean = bean();
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        Mng_VRBoc->Own_UsId = me->user_id;
    Mng_VRBoc->show_Msg = [this](const QString &t) {
        if (Host)
            Host->Show_KZFMsgDlg(t);
    };
    Btn_Study = CChsBtnSkins::crt_Btn(this, "Btn_Study", tenroText("CAP_STUDYPAUSE"));
    Btn_Restore = CChsBtnSkins::crt_Btn(this, "Btn_Restore", tenroText("CAP_STUDYRESTORE"));
    Btn_ClearMark = CChsBtnSkins::crt_Btn(this, "Btn_ClearMark", tenroText("CAP_CLEARMARK"));
    ChkBox_Add = new QCheckBox(tenroText("BOC_ADDCHART"), this);
    Btn_UpChange = CChsBtnSkins::crt_Btn(this, "Btn_UpChange", tenroText("BOC_UPBOCSTDY"));
    // the commentary tools light A, sending the commentary light B
    for (TKZImgGdiBitBtn *b : {Btn_Study, Btn_Restore, Btn_ClearMark})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_UpChange, tenroUi().SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_Study, Btn_Restore, Btn_ClearMark, Btn_UpChange})
        b->setFixedHeight(28);
    Memo_GmVaryText = new QPlainTextEdit(this);
    Memo_GmVaryText->setObjectName(QStringLiteral("Memo_GmVaryText"));
    Memo_GmVaryText->setMaximumHeight(60);
    GoRoomParts::limit_BocNote(Memo_GmVaryText);
    Label_VryDgmNoteCap = new QLabel(tenroText("BOC_VRYDGMNTCAP"), this);
    Label_VryDgmNoteCap->setStyleSheet(QStringLiteral("color:#800000;"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_Study, Btn_Restore, Btn_ClearMark, ChkBox_Add, Label_VryDgmNoteCap})
        Lay_Tools->addWidget(w);
    Lay_Tools->addWidget(Memo_GmVaryText, 1);
    Lay_Tools->addWidget(Btn_UpChange);
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_Tools);
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClearMark, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_VRBoc->rmw_clrAllMark(); });
    // Connected to clicked, which Qt sends for a user's press but not for setChecked, so the reset
    // in set_FmUsOpeByModeChg does not come back here as a change of mode.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) { Mng_VRBoc->set_MoadToAdd(on); });
    connect(Btn_UpChange, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_UpChangeClick(); });
    // The order of this array is the code Btn_StepClick switches on: index 1 is Btn_goPres5 and
    // lands in case 1, doqp_goPres5. Moving a button here means moving its case too.
    TKZImgGdiBitBtn *nav[] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < 6; ++i)
        connect(nav[i], &TKZImgGdiBitBtn::clicked, this, [this, i] { Btn_StepClick(i); });
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_VRBoc->to_PaintBoardCod(); });
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(tenroText("BOC_EXTMTRM"));
    Mnu_ExtDelRm = PMU_ExtRm->addAction(tenroText("BOC_EXTDSRM"));
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { extRm_BocPause(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { extRm_BocOver(); });
    // The two exits exclude each other by the game's state at the click: in mode 3 only the over
    // item can be chosen, in the other modes only the pause item. The negative y opens the menu
    // above the button.
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] {
        Mnu_ExtMtnRm->setEnabled(gm_now_mode != 3);
        Mnu_ExtDelRm->setEnabled(gm_now_mode == 3);
        PMU_ExtRm->popup(Btn_RExtRoom->mapToGlobal(QPoint(0, -68)));
    });
    show_SmallBoard(true);
    // Last, because it touches the buttons, the check box and the note created above and reads the
    // manager's mode.
    set_FmUsOpeByModeChg();
}

TFmCCVRBocRm::~TFmCCVRBocRm() = default;

TKZCChsTrsBean *TFmCCVRBocRm::bean() const
{
    return Host ? Host->cchsTrsBean() : nullptr;
}

TKZCCBocGameBoard *TFmCCVRBocRm::gameBoard() const
{
    return Mng_VRBoc.get();
}

void TFmCCVRBocRm::refit_MainBoard()
{
    Mng_VRBoc->to_ResizeBdSize();
}

void TFmCCVRBocRm::set_RoomNum(int32_t roomnum)
{
    TFmCCVRBocPanes::set_RoomNum(roomnum);
    // The manager keeps its own copy of the number, so it has to be told along with the base.
    Mng_VRBoc->Room_ID = roomnum;
}

void TFmCCVRBocRm::set_StoneSoundAffect(bool issd)
{
    Mng_VRBoc->set_IsPlaySound(issd);
}

void TFmCCVRBocRm::exit_Room()
{
    // The frame's ordinary exit counts as a pause in whatever mode the game is; extRm_BocOver is
    // reached only from the exit menu.
    extRm_BocPause();
}

// ---- entry and the relayed game

void TFmCCVRBocRm::ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi)
{
    gm_now_mode = st.gmnowstatus;
    Relat_RMId = st.rlyrmid;
    set_RoomNum(st.rmid);
    set_GmInfo(gi);
    // In status 1 only the numbers and the game information are taken; the record, the diagrams
    // and the first page below are for the other states.
    if (st.gmnowstatus == 1)
        return;
    // The small board and the main board each get the same status and record, so that later
    // relayed moves start from the same position on both.
    Mng_Small->set_MngIniInfo(st.gmnowstatus, st.strec);
    Mng_VRBoc->set_MngIniInfo(st.gmnowstatus, st.strec);
    // Diagrams are filed under the step they belong to, before the page is shown, so that the page
    // for the current step can include them.
    for (const TKZHanvoSmcDgm &d : st.bcsdgmlist)
        ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // Forced, because the step may already count as the one shown, and an unforced call would then
    // leave the page without the diagrams just added.
    show_GmVaryPage(Mng_VRBoc->Index_QPStep, true);
    set_FmUsOpeByModeChg();
    if (Host)
        Host->update_FormCaption();
}

void TFmCCVRBocRm::add_userList(const QStringList &uslist)
{
    // This room passes no owner id to the shared list, as the interface call brings only the
    // users.
    TFmCCVRBocPanes::add_userList(uslist, QString());
}

void TFmCCVRBocRm::rec_ScmDgmByBoc(const TKZHanvoSmcDgm &dgm)
{
    rec_BocDgm(dgm);
    // Undoes the lock set by Btn_UpChangeClick: once the diagram arrives, the next note can be
    // written, starting empty. Outside the variation mode the note and the button stay as
    // set_FmUsOpeByModeChg left them.
    if (Mng_VRBoc->Mng_Mode == TKZCCVRGmBocMng::BOCMD_VARY) {
        Btn_UpChange->setEnabled(true);
        Memo_GmVaryText->clear();
        Memo_GmVaryText->setReadOnly(false);
    }
}

// ---- the commentator's board

void TFmCCVRBocRm::Btn_StepClick(int32_t which)
{
    // An unknown code returns before any page is shown. A step below zero reaches show_GmVaryPage,
    // which ignores it, so a move the manager could not make leaves the page alone.
    int32_t s = -1;
    switch (which) {
    case 0: s = Mng_VRBoc->doqp_goStart(); break;
    case 1: s = Mng_VRBoc->doqp_goPres5(); break;
    case 2: s = Mng_VRBoc->doqp_goPres(); break;
    case 3: s = Mng_VRBoc->doqp_goNext(true); break;
    case 4: s = Mng_VRBoc->doqp_goNext5(); break;
    case 5: s = Mng_VRBoc->doqp_goEnd(); break;
    default: return;
    }
    show_GmVaryPage(s);
}

void TFmCCVRBocRm::Btn_StudyClick()
{
    // The mode is switched first; refreshing the controls before it would read the old mode and
    // leave Btn_Restore disabled.
    Mng_VRBoc->set_ToStudy(true);
    set_FmUsOpeByModeChg();
}

void TFmCCVRBocRm::Btn_RestoreClick()
{
    Mng_VRBoc->set_ToStudy(false);
    set_FmUsOpeByModeChg();
}

void TFmCCVRBocRm::Btn_UpChangeClick()
{
    bool has = false;
    const QString note = TTenroUtils::get_MemoLinesString(Memo_GmVaryText->toPlainText().split(QLatin1Char('\n')), has);
    std::unique_ptr<TKZHanvoSmcDgm> d = Mng_VRBoc->get_NowScmDgm();
    // The manager supplies the diagram for the board as it stands, and only the note is added
    // here. The diagram is owned by this method and freed on return; the bean gets a plain pointer
    // for the call.
    d->sdgm_note = note;
    // The note and the button are locked before sending, so a second press cannot publish the same
    // variation again while the first is on its way; rec_ScmDgmByBoc opens them.
    Btn_UpChange->setEnabled(false);
    Memo_GmVaryText->setReadOnly(true);
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppBOCMngScmDgm(get_RoomNum(), d.get());
}

// With no game every control here is off. While browsing, all six steps and Btn_Study are on. In a
// variation the three back steps stay on, the three forward steps and Btn_Study go off, and
// Btn_Restore, Btn_UpChange, Btn_ClearMark, the check box and the note open.
void TFmCCVRBocRm::set_FmUsOpeByModeChg()
{
    const int32_t m = Mng_VRBoc->Mng_Mode;
    const bool on = m != TKZCCVRGmBocMng::BOCMD_NONE;
    const bool vary = m == TKZCCVRGmBocMng::BOCMD_VARY;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->setEnabled(on);
    for (TKZImgGdiBitBtn *b : {Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study})
        b->setEnabled(on && !vary);
    for (TKZImgGdiBitBtn *b : {Btn_Restore, Btn_UpChange, Btn_ClearMark})
        b->setEnabled(vary);
    ChkBox_Add->setChecked(false);
    ChkBox_Add->setEnabled(vary);
    Btn_RStudy->setEnabled(on);
    Memo_GmVaryText->setReadOnly(!vary);
}

// ---- leaving

void TFmCCVRBocRm::extRm_BocPause()
{
    // The message needs both the relayed room's number and this room's, and goes out before
    // exit_Room2 starts closing the tab.
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppBOCMngMtExtRm(Relat_RMId, get_RoomNum());
    exit_Room2();
}

void TFmCCVRBocRm::extRm_BocOver()
{
    if (TKZCChsTrsBean *b = bean())
        b->dts_CCAppBOCMngDelExtRm(Relat_RMId, get_RoomNum());
    exit_Room2();
}
