/*
 * Wires the study window's controls to a board manager, PdCtrl_Mnger, which holds the loaded
 * record, the current mode and the sound switch. Presses go either to the manager or to the pd_
 * helpers, which the record room uses too. Loading, study, new game and set-up then call
 * set_BtnState, which turns the manager's Mng_Mode into the set of usable controls. Loads also
 * pass through after_Load, which refills the moves table and the info text. A diagram goes from
 * the popup menu through make_Dgm to the host.
 */
#include "CDlgPDQPStudy.h"
#include "CBoardCornerBtns.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZFormStyle.h"
#include "CKZPDQPStudyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CPDGridPress.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IPDBoardHost.h"
#include "IPDRecordWnds.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// The order of steps matters. build_Ui makes the panel the manager is built on and the buttons
// skin_SideTools dresses. The lambdas connected there use PdCtrl_Mnger only when they fire, so the
// manager may come after them, but it must exist before a signal or a panel event can reach them.
TDlgPDQPStudy::TDlgPDQPStudy(IPDStudyDlgHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix)
    : m_Host(host), m_BdHost(bdhost)
{
    setObjectName(QStringLiteral("TDlgPDQPStudy"));
    setFont(tenroUi().SFT_BIG);
    set_S_Title(tenroText("CAP_STUDYGO"));
    setWindowTitle(tenroText("CAP_STUDYGO"));
    resize(900, 640);
    build_Ui();
    TBoardCornerBtns::skin_SideTools(resmix, Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard);
    PdCtrl_Mnger = std::make_unique<TKZPDQPStudyMnger>(Pnl_BdBase, resmix, bdhost);
    // The filters go in after the manager exists, because a paint of Pnl_BdBase that follows a
    // resize calls straight into it.
    Pnl_BdBase->installEventFilter(this);
    Lbl_AddStn->installEventFilter(this);
    Lbl_SetSound->installEventFilter(this);
    const TTENROSettingInfoDic *st = tenroCtx().SETTING_DIC;
    // A stored value of 1 means sound off: 1 leaves the box unticked, while 0 or a missing
    // settings object ticks it.
    CkBox_StSound->setChecked(!(st && st->INFO_STSDAFFECT == 1));
    // A new check box starts unticked, so setChecked(false) changes nothing and emits no toggled
    // signal. Without this line the manager would keep its own initial value in that case.
    PdCtrl_Mnger->is_SoundAffect = CkBox_StSound->isChecked();
    TKZFormStyle::set_StayOnTop(this, true);
    set_BtnState();
}

// Defined here and not in the header, because the header only declares TKZPDQPStudyMnger and the
// unique_ptr needs the complete type to delete it.
TDlgPDQPStudy::~TDlgPDQPStudy() = default;

void TDlgPDQPStudy::build_Ui()
{
    const TTenroUiEnv &ui = tenroUi();
    auto *lay = new QHBoxLayout(Panel_SPF_ContBase);
    lay->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    Pnl_BdBase = new QWidget(Panel_SPF_ContBase);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(360, 360);
    top->addWidget(Pnl_BdBase, 1);
    // Each button gets its natural size but no less than 28 by 26 in either direction: a hint of
    // 20 by 30 gives a minimum of 28 by 30. The caption is set before the size hint is read.
    auto button = [](const char *name, const QString &text, QWidget *parent) {
        auto *b = new TKZImgGdiBitBtn(parent);
        b->set_Caption(text);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(b->sizeHint().expandedTo(QSize(28, 26)));
        return b;
    };
    QWidget *base = Panel_SPF_ContBase;
    auto *side = new QVBoxLayout;
    Btn_FullScreenP = button("Btn_FullScreenP", QStringLiteral("▣"), base);
    Btn_TrsBoard = button("Btn_TrsBoard", QStringLiteral("⇅"), base);
    Btn_ShowCodP = button("Btn_ShowCodP", QStringLiteral("#"), base);
    Btn_ShowTools = button("Btn_ShowTools", QStringLiteral("▾"), base);
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    side->addWidget(Btn_FullScreenP);
    side->addStretch(1);
    side->addWidget(Btn_TrsBoard);
    side->addWidget(Btn_ShowCodP);
    side->addWidget(Btn_ShowTools);
    top->addLayout(side);
    left->addLayout(top, 1);
    auto *tools = new QHBoxLayout;
    tools->addStretch(1);
    SBtn_goStart = button("SBtn_goStart", QStringLiteral("|<"), base);
    SBtn_goPres = button("SBtn_goPres", QStringLiteral("<"), base);
    SBtn_goNext = button("SBtn_goNext", QStringLiteral(">"), base);
    SBtn_goEnd = button("SBtn_goEnd", QStringLiteral(">|"), base);
    // The hints are matched to the buttons by position, so both lists must keep the same order and
    // length.
    const char *hints[] = {"HINT_GOSTART", "HINT_GOPRES", "HINT_GONEXT", "HINT_GOEND"};
    int i = 0;
    for (TKZImgGdiBitBtn *b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd}) {
        b->setToolTip(tenroText(hints[i++]));
        b->set_DblClickAsClick(true);
        b->setFixedSize(28, 28);
        tools->addWidget(b);
    }
    // the skin's pictures to the start, back, forward and to the end
    TBoardCornerBtns::set_StepPictures({SBtn_goStart, nullptr, SBtn_goPres, SBtn_goNext, nullptr, SBtn_goEnd});
    QFont lf = font();
    lf.setBold(true);
    ChkBox_Add = new QCheckBox(base);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Lbl_AddStn = new QLabel(tenroText("CAP_PD_ADDST"), base);
    CkBox_StSound = new QCheckBox(base);
    CkBox_StSound->setObjectName(QStringLiteral("CkBox_StSound"));
    Lbl_SetSound = new QLabel(tenroText("CAP_STSOUND"), base);
    for (QLabel *l : {Lbl_AddStn, Lbl_SetSound}) {
        l->setFont(lf);
        l->setStyleSheet(QStringLiteral("color:#800000"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ChkBox_Add, Lbl_AddStn, CkBox_StSound, Lbl_SetSound})
        tools->addWidget(w);
    tools->addStretch(1);
    left->addLayout(tools);
    auto *btns = new QHBoxLayout;
    Btn_Study = button("Btn_Study", tenroText("CAP_STUDYPAUSE"), base);
    Btn_Restore = button("Btn_Restore", tenroText("CAP_STUDYRESTORE"), base);
    Btn_SaveSGF = button("Btn_SaveSGF", tenroText("CAP_SGFSAVE"), base);
    Btn_ClearSGF = button("Btn_ClearSGF", tenroText("CAP_NEWINIBOARD"), base);
    Btn_ClearMark = button("Btn_ClearMark", tenroText("CAP_CLEARMARK"), base);
    for (TKZImgGdiBitBtn *b : {Btn_Study, Btn_Restore, Btn_SaveSGF})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_ClearSGF, Btn_ClearMark})
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark})
        btns->addWidget(b);
    left->addLayout(btns);
    lay->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    REdt_QPInfo = new QTextBrowser(base);
    REdt_QPInfo->setObjectName(QStringLiteral("REdt_QPInfo"));
    right->addWidget(REdt_QPInfo, 1);
    StGrid_Stmv = new QTableWidget(base);
    StGrid_Stmv->setObjectName(QStringLiteral("StGrid_Stmv"));
    StGrid_Stmv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGrid_Stmv->setSelectionMode(QAbstractItemView::SingleSelection);
    StGrid_Stmv->setFixedWidth(250);
    TTenroDrawUtil::ini_PDStrGrid_Ctrl(StGrid_Stmv, StGrid_Stmv);
    right->addWidget(StGrid_Stmv, 2);
    auto *dgmrow = new QHBoxLayout;
    Label_ScmDgm = new QLabel(tenroText("CAP_SCMDGMNOTE"), base);
    Label_ScmDgm->setStyleSheet(QStringLiteral("color:#0000ff"));
    Btn_SdScmDgm = button("Btn_SdScmDgm", tenroText("CAP_SDSCMDGM"), base);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_SdScmDgm, ui.SFT_NORM, false);
    dgmrow->addWidget(Label_ScmDgm, 1);
    dgmrow->addWidget(Btn_SdScmDgm);
    right->addLayout(dgmrow);
    // Holds the note that make_Dgm sends along with a diagram; loading a diagram puts its note
    // here too.
    REdIf_Scl = new QPlainTextEdit(base);
    REdIf_Scl->setObjectName(QStringLiteral("REdIf_Scl"));
    REdIf_Scl->setMaximumHeight(90);
    right->addWidget(REdIf_Scl);
    lay->addLayout(right);

    PopMnu_SdDgm = new QMenu(this);
    PMenu_ToRoom = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOROOM"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToHall = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOHALL"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToGroup = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOGROUP"));
    connect(PMenu_ToRoom, &QAction::triggered, this, [this] { toSndScmDgm_ToRoom(); });
    connect(PMenu_ToHall, &QAction::triggered, this, [this] { toSndScmDgm_ToHall(); });
    connect(PMenu_ToGroup, &QAction::triggered, this, [this] { toSndScmDgm_ToGroup(); });
    // The menu items are worked out again at each press, since the room number, the permission and
    // the club can change while the window is open. The menu opens at the button's lower left
    // corner.
    connect(Btn_SdScmDgm, &TKZImgGdiBitBtn::clicked, this, [this] {
        prepare_SendMenu();
        PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
    });
    connect(SBtn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Start(); });
    connect(SBtn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Pres(); });
    connect(SBtn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Next(); });
    connect(SBtn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_End(); });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Study_Begin(); });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Study_Over(); });
    connect(Btn_SaveSGF, &TKZImgGdiBitBtn::clicked, this, [this] { save_QPToFile(); });
    connect(Btn_ClearSGF, &TKZImgGdiBitBtn::clicked, this, [this] { do_CBST_NewDftGm(); });
    // By its action this button opens a local record file, whatever its name suggests.
    connect(Btn_ClearMark, &TKZImgGdiBitBtn::clicked, this, [this] { test_LoadLocalFile(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    // Connected to clicked, not toggled: set_BtnState ticks this box from the mode, and with
    // toggled that would call do_CBST_StSet again from inside the refresh.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { do_CBST_StSet(); });
    // Connected to toggled, so a change made by code, such as a click on the label beside it,
    // reaches the manager as well.
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { PdCtrl_Mnger->is_SoundAffect = on; });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvCellPress(row, col); });
}

// Hiding the button is not enough: set_BtnState and the three send methods read is_CanDgmMsg too,
// so the flag is set first and the enabled state worked out again from it.
void TDlgPDQPStudy::set_CanSdDgm(bool cansd)
{
    is_CanDgmMsg = cansd;
    Btn_SdScmDgm->setVisible(cansd);
    set_BtnState();
}

// A resize of the board panel only sets a flag, and the next paint does the work, so several
// resizes before one paint cost a single to_ResizeBdSize. The flag is cleared before the call, so
// a paint caused by it doesn't start another round. Returning false lets the panel handle the
// event as well.
bool TDlgPDQPStudy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_BdBase) {
        if (event->type() == QEvent::Resize) {
            Is_PanelResize = true;
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            Is_PanelResize = false;
            PdCtrl_Mnger->to_ResizeBdSize();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == Lbl_AddStn || watched == Lbl_SetSound)) {
        if (watched == Lbl_AddStn) {
            // setChecked emits no clicked signal, so the set-up action has to be called by hand.
            // The sound box below needs no such call, because its handler listens to toggled.
            ChkBox_Add->setChecked(!ChkBox_Add->isChecked());
            do_CBST_StSet();
        } else {
            CkBox_StSound->toggle();
        }
        return true;
    }
    return TKZDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgPDQPStudy::closeEvent(QCloseEvent *e)
{
    // Closing only hides the dialog; the list it came from comes back, enabled.
    QPointer<QWidget> owner = ownerdlg;
    // The member is cleared before the host is called, so a second close doesn't restore the same
    // owner again. The local QPointer turns null if the owner has been destroyed, and then nothing
    // is restored.
    ownerdlg = nullptr;
    if (owner && m_Host)
        m_Host->restore_OwnerDlg(owner);
    TKZDlgRpSkinIntface::closeEvent(e);
}

// The side buttons take the new pictures from resmix, while the board is only asked to fit itself
// to its panel again and is not handed resmix.
void TDlgPDQPStudy::reset_GoImg(TTenroResourceMIX *resmix)
{
    TBoardCornerBtns::skin_SideTools(resmix, Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard);
    PdCtrl_Mnger->to_ResizeBdSize();
}

QString TDlgPDQPStudy::info_Text() const
{
    return REdt_QPInfo->toPlainText();
}

// ---- loading

void TDlgPDQPStudy::after_Load()
{
    TKZPDQiPu *qp = PdCtrl_Mnger->qp_obj.get();
    // A record without stones has nothing to list, so the table is emptied and the rows of the
    // previous record don't stay behind.
    if (qp->stone_id.isEmpty())
        StGrid_Stmv->setRowCount(0);
    else
        TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    REdt_QPInfo->clear();
    // The info box understands rich text, so each line is escaped; otherwise a "<" in a player or
    // event name could be taken for markup.
    for (const QString &l : qp->get_QPInfo_List())
        REdt_QPInfo->append(l.toHtmlEscaped());
    REdt_QPInfo->verticalScrollBar()->setValue(REdt_QPInfo->verticalScrollBar()->maximum());
    set_BtnState();
}

// Besides the board, this form fills the note box from the diagram, replacing what was typed
// there. The two other forms leave the note alone.
void TDlgPDQPStudy::load_QPPdnInfo(const TKZHanvoSmcDgm &dgmobj)
{
    PdCtrl_Mnger->LoadQp_PdnStr(dgmobj.sdgm_qpinfo);
    after_Load();
    REdIf_Scl->setPlainText(dgmobj.sdgm_note);
}

void TDlgPDQPStudy::load_QPPdnInfo(const TKZPDQiPu &qpifobj)
{
    PdCtrl_Mnger->LoadQp_PdnObj(&qpifobj);
    after_Load();
}

void TDlgPDQPStudy::load_QPPdnInfo(const QString &pdstr)
{
    PdCtrl_Mnger->LoadQp_PdnStr(pdstr);
    after_Load();
}

// ---- buttons

void TDlgPDQPStudy::set_BtnState()
{
    // Everything that depends on the mode is switched off first, so each case lists only what it
    // allows. Btn_ClearMark, ChkBox_Add and the sound box are not in the list and keep their
    // state.
    for (QWidget *w :
         std::initializer_list<QWidget *>{SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_Study, Btn_Restore,
                                          Btn_SaveSGF, Btn_ClearSGF, Btn_SdScmDgm, StGrid_Stmv})
        w->setEnabled(false);
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    ChkBox_Add->setChecked(md == PDMNG_ADDSTN);
    // While stones are being placed nothing is switched back on, not even the new board button;
    // unticking ChkBox_Add is the way back.
    if (md == PDMNG_ADDSTN)
        return;
    Btn_ClearSGF->setEnabled(true);
    auto on = [](std::initializer_list<QWidget *> l) {
        for (QWidget *w : l)
            w->setEnabled(true);
    };
    switch (md) {
    case PDMNG_ADDSTN_BD:
    case PDMNG_DFTGM:
        on({SBtn_goStart, SBtn_goPres, Btn_Study, Btn_SaveSGF});
        Btn_SdScmDgm->setEnabled(is_CanDgmMsg);
        break;
    case PDMNG_ADDSTN_STUDY:
    case PDMNG_DFTGM_STUDY:
        on({SBtn_goStart, SBtn_goPres, Btn_Restore, Btn_SaveSGF});
        Btn_SdScmDgm->setEnabled(is_CanDgmMsg);
        break;
    case PDMNG_QIPU:
        // Only a replayed record has moves ahead, so forward, end and the moves table are on in
        // this mode alone. Sending stays off here, in line with make_Dgm, which gives nothing in
        // PDMNG_QIPU.
        on({SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_Study, Btn_SaveSGF, StGrid_Stmv});
        break;
    case PDMNG_QIPU_STUDY:
        on({SBtn_goStart, SBtn_goPres, Btn_Restore, Btn_SaveSGF});
        Btn_SdScmDgm->setEnabled(is_CanDgmMsg);
        break;
    // Other modes, such as -1 after a failed load, leave just Btn_ClearSGF on out of the controls
    // switched off above.
    default: break;
    }
}

// ---- navigation

void TDlgPDQPStudy::select_Cell(int32_t stidx)
{
    pd_SelectCell(*PdCtrl_Mnger, StGrid_Stmv, stidx);
}

bool TDlgPDQPStudy::goQP_Start()
{
    return pd_GoStart(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TDlgPDQPStudy::goQP_Pres()
{
    return pd_GoPres(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TDlgPDQPStudy::goQP_Next()
{
    return pd_GoNext(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TDlgPDQPStudy::goQP_End()
{
    return pd_GoEnd(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TDlgPDQPStudy::goQP_Jump(int32_t jmpto)
{
    return pd_GoJump(*PdCtrl_Mnger, jmpto);
}

void TDlgPDQPStudy::StGrid_StmvCellPress(int32_t row, int32_t col)
{
    pd_GridPress(*PdCtrl_Mnger, StGrid_Stmv, row, col);
}

// False means the manager refused; the mode is then taken as unchanged and the buttons are left
// alone.
bool TDlgPDQPStudy::goQP_Study_Begin()
{
    if (!PdCtrl_Mnger->goQP_Study_Begin())
        return false;
    set_BtnState();
    return true;
}

bool TDlgPDQPStudy::goQP_Study_Over()
{
    if (!PdCtrl_Mnger->goQP_Study_Over())
        return false;
    set_BtnState();
    return true;
}

void TDlgPDQPStudy::do_CBST_NewDftGm()
{
    PdCtrl_Mnger->doCBd_NewDftGm();
    set_BtnState();
}

void TDlgPDQPStudy::do_CBST_StSet()
{
    // The box must already show the wanted state when this runs, as both the click and the label
    // handler see to. The refresh afterwards sets the tick from the mode, so if the manager did
    // not follow, the tick falls back.
    pd_SetUpBox(*PdCtrl_Mnger, StGrid_Stmv, ChkBox_Add->isChecked(), is_fstaddst, REdt_QPInfo);
    set_BtnState();
}

// ---- files

void TDlgPDQPStudy::save_QPToFile()
{
    // The record is an object owned by this call, so it outlives the window if the window is freed
    // while the file dialog is open. The host pointer is copied to a local for the same reason.
    std::unique_ptr<TKZPDQiPu> qp = PdCtrl_Mnger->crt_NowMndQPObj(false);
    IPDBoardHost *host = m_BdHost;
    if (!qp) {
        if (host)
            host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    if (!host)
        return;
    QPointer<TDlgPDQPStudy> self(this);
    // The window gives up its place on top so that it can't cover the file dialog, and takes it
    // back afterwards if it still exists.
    TKZFormStyle::set_StayOnTop(this, false);
    // The file dialog and the question run their own loops: another opening may free this
    // dialog meanwhile; the saving touches only the record and the main window.
    TKZPDQiPuSaver::do_SaveQP_ToFile(*qp, host);
    if (self)
        TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgPDQPStudy::test_LoadLocalFile()
{
    QPointer<TDlgPDQPStudy> self(this);
    const int32_t old = PdCtrl_Mnger->qp_errcode;
    // -99 marks "nothing read yet". If it is still there after the call, no record was taken: the
    // old code is put back and the table, text and buttons stay as they were. Any other code, an
    // error included, leads to a full refresh.
    PdCtrl_Mnger->qp_errcode = -99;
    TKZFormStyle::set_StayOnTop(this, false);
    // The board refuses files too short or too long before reading them, and damaged ones whole.
    PdCtrl_Mnger->LoadQp_LocalFile();
    if (!self)
        return;
    TKZFormStyle::set_StayOnTop(this, true);
    if (PdCtrl_Mnger->qp_errcode == -99) {
        PdCtrl_Mnger->qp_errcode = old;
        return;
    }
    after_Load();
}

// ---- diagrams

void TDlgPDQPStudy::prepare_SendMenu()
{
    // The room item needs a positive Room_Num and permission, and the club item an id of 400 or
    // more: 399 leaves it grey, 400 enables it. The hall item has no condition of its own.
    PMenu_ToRoom->setEnabled(Room_Num > 0 && Is_CanDgmToRm);
    PMenu_ToGroup->setEnabled(m_Host && m_Host->get_OwnClubId() >= 400);
    PMenu_ToHall->setEnabled(true);
}

std::unique_ptr<TKZHanvoSmcDgm> TDlgPDQPStudy::make_Dgm() const
{
    // Returns null when the manager is not in a state where stones can be moved, or when a record
    // is merely being replayed. The send methods then send nothing and show no message.
    if (!PdCtrl_Mnger->is_SclStudyMod_CanMvSt() || PdCtrl_Mnger->Mng_Mode == PDMNG_QIPU)
        return nullptr;
    bool has = false;
    const QString note = TTenroUtils::get_RchEditLinesString2(REdIf_Scl->toPlainText().split(QLatin1Char('\n')), has);
    // When the helper reports no usable text, an empty note is passed on.
    return PdCtrl_Mnger->crt_NowMndDgmObj(has ? note : QString());
}

void TDlgPDQPStudy::toSndScmDgm_ToRoom()
{
    // The conditions of the menu are tested again, since this method is public and can be called
    // without the menu.
    if (Room_Num <= 0 || !Is_CanDgmToRm || !is_CanDgmMsg || !m_Host)
        return;
    if (auto d = make_Dgm())
        m_Host->snd_DgmToRoom(Room_Num, *d);
}

void TDlgPDQPStudy::toSndScmDgm_ToHall()
{
    if (!is_CanDgmMsg || !m_Host)
        return;
    if (auto d = make_Dgm())
        m_Host->snd_DgmToHallOrClub(-1, *d);
}

void TDlgPDQPStudy::toSndScmDgm_ToGroup()
{
    // Without a host the id becomes 0, which fails the test for 400, so m_Host is known to be set
    // further down.
    const int32_t club = m_Host ? m_Host->get_OwnClubId() : 0;
    if (club < 400 || !is_CanDgmMsg)
        return;
    if (auto d = make_Dgm())
        m_Host->snd_DgmToHallOrClub(club, *d);
}
