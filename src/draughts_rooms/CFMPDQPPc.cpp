/*
 * Shows draughts records in a room of its own, with a board, a moves table, an info text and a
 * tool bar. The handlers pass each action to PdCtrl_Mnger or to the pd_ helpers, and set_BtnState
 * then derives the usable controls from the manager's mode. Every load puts a marker in
 * qp_errcode, calls the manager and ends in after_Load, which either refreshes the room or leaves
 * it untouched. Full screen, the server's record list and closing the room are asked of the host.
 * The controls are built before the manager, so nothing may fire their handlers until the
 * constructor has created it.
 */
#include "CFMPDQPPc.h"
#include "CBoardCornerBtns.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZPDQPStudyMnger.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"
#include "CPDGridPress.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "IPDBoardHost.h"
#include "IPDRecordWnds.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

TFMPDQPPc::TFMPDQPPc(QWidget *aowner, IPDQPPcHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), m_Host(host), m_BdHost(bdhost), m_Res(resmix)
{
    setObjectName(QStringLiteral("TFMPDQPPc"));
    // The room number is a fixed constant, not one handed in by the caller; exit_Room closes the
    // room by the number get_RoomNum returns.
    TTenroFrameInterface::set_RoomNum(PDRm::QPPC_RMID);
    setFont(tenroUi().SFT_NORM);
    build_Controls();
    // Needs Pnl_BdBase from build_Controls, and must come before the filters and set_BtnState,
    // which both use the manager.
    PdCtrl_Mnger = std::make_unique<TKZPDQPStudyMnger>(Pnl_BdBase, resmix, bdhost);
    Pnl_BdBase->installEventFilter(this);
    Lbl_AddStn->installEventFilter(this);
    set_BtnState();
}

// Kept out of the header so that the manager's full type is known where its unique_ptr is
// destroyed.
TFMPDQPPc::~TFMPDQPPc() = default;

void TFMPDQPPc::build_Controls()
{
    const TTenroUiEnv &ui = tenroUi();
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    Pnl_BdBase = new QWidget(this);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(400, 400);
    top->addWidget(Pnl_BdBase, 1);
    // The caption goes in before the size hint is read; the minimum is the hint, raised to 28 by
    // 26 where it is smaller.
    auto button = [](const char *name, const QString &text, QWidget *parent) {
        auto *b = new TKZImgGdiBitBtn(parent);
        b->set_Caption(text);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(b->sizeHint().expandedTo(QSize(28, 26)));
        return b;
    };
    auto *side = new QVBoxLayout;
    Btn_FullScreenP = button("Btn_FullScreenP", QStringLiteral("▣"), this);
    Btn_TrsBoard = button("Btn_TrsBoard", QStringLiteral("⇅"), this);
    Btn_ShowCodP = button("Btn_ShowCodP", QStringLiteral("#"), this);
    Btn_ShowTools = button("Btn_ShowTools", QStringLiteral("▾"), this);
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    Btn_ShowTools->setToolTip(tenroText("HINT_HIDETOOLBAR"));
    // setFixedSize replaces the minimum set by the button lambda, so these four end up at 20 by 20
    // although the lambda asks for at least 28 by 26.
    for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_TrsBoard, Btn_ShowCodP, Btn_ShowTools})
        b->setFixedSize(20, 20);
    side->addWidget(Btn_FullScreenP);
    side->addStretch(1);
    side->addWidget(Btn_TrsBoard);
    side->addWidget(Btn_ShowCodP);
    side->addWidget(Btn_ShowTools);
    top->addLayout(side);
    left->addLayout(top, 1);
    // The tool bar is a widget of its own, not just a layout, so that Btn_ShowTools can hide all
    // of it with one call.
    Pnl_BtmTools = new QWidget(this);
    Pnl_BtmTools->setObjectName(QStringLiteral("Pnl_BtmTools"));
    auto *btm = new QHBoxLayout(Pnl_BtmTools);
    btm->setContentsMargins(0, 0, 0, 0);
    btm->addStretch(1);
    SpBtn_GoStart = button("SpBtn_GoStart", QStringLiteral("|<"), Pnl_BtmTools);
    SpBtn_GoPres = button("SpBtn_GoPres", QStringLiteral("<"), Pnl_BtmTools);
    SpBtn_GoNext = button("SpBtn_GoNext", QStringLiteral(">"), Pnl_BtmTools);
    SpBtn_GoEnd = button("SpBtn_GoEnd", QStringLiteral(">|"), Pnl_BtmTools);
    // Hints and buttons are paired by position; a button added to the loop needs its hint at the
    // same place here.
    const char *hints[] = {"HINT_GOSTART", "HINT_GOPRES", "HINT_GONEXT", "HINT_GOEND"};
    int i = 0;
    for (TKZImgGdiBitBtn *b : {SpBtn_GoStart, SpBtn_GoPres, SpBtn_GoNext, SpBtn_GoEnd}) {
        b->setToolTip(tenroText(hints[i++]));
        b->set_DblClickAsClick(true);
        b->setFixedSize(28, 28);
        btm->addWidget(b);
    }
    // the skin's pictures to the start, back, forward and to the end
    TBoardCornerBtns::set_StepPictures({SpBtn_GoStart, nullptr, SpBtn_GoPres, SpBtn_GoNext, nullptr, SpBtn_GoEnd});
    SBtn_Study = button("SBtn_Study", tenroText("CAP_STUDYPAUSE"), Pnl_BtmTools);
    SBtn_Restore = button("SBtn_Restore", tenroText("CAP_STUDYRESTORE"), Pnl_BtmTools);
    SBtn_LoadSGF = button("SBtn_LoadSGF", tenroText("CAP_LOADSGFFILE"), Pnl_BtmTools);
    SBtn_NewGm = button("SBtn_NewGm", tenroText("CAP_NEWINIBOARD"), Pnl_BtmTools);
    ChkBox_Add = new QCheckBox(Pnl_BtmTools);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Lbl_AddStn = new QLabel(tenroText("CAP_PD_ADDST"), Pnl_BtmTools);
    Lbl_AddStn->setObjectName(QStringLiteral("Lbl_AddStn"));
    QFont bf = Lbl_AddStn->font();
    bf.setBold(true);
    Lbl_AddStn->setFont(bf);
    Lbl_AddStn->setStyleSheet(QStringLiteral("color:#800000"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{SBtn_Study, SBtn_Restore, SBtn_LoadSGF, SBtn_NewGm, ChkBox_Add, Lbl_AddStn})
        btm->addWidget(w);
    btm->addStretch(1);
    left->addWidget(Pnl_BtmTools);
    lay->addLayout(left, 1);

    auto *rightw = new QWidget(this);
    rightw->setObjectName(QStringLiteral("Panel_RtBase"));
    rightw->setFixedWidth(262);
    auto *right = new QVBoxLayout(rightw);
    right->setContentsMargins(0, 0, 0, 0);
    // In this room REdIf_Scl is the read-only info text. In the study window the control of the
    // same name is the editable note, and the info text is REdt_QPInfo.
    REdIf_Scl = new QTextBrowser(rightw);
    REdIf_Scl->setObjectName(QStringLiteral("REdIf_Scl"));
    REdIf_Scl->setFont(font());
    right->addWidget(REdIf_Scl, 1);
    auto *mvbase = new QWidget(rightw);
    mvbase->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    auto *mvlay = new QVBoxLayout(mvbase);
    mvlay->setContentsMargins(0, 0, 0, 0);
    StGrid_Stmv = new QTableWidget(mvbase);
    StGrid_Stmv->setObjectName(QStringLiteral("StGrid_Stmv"));
    StGrid_Stmv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGrid_Stmv->setSelectionMode(QAbstractItemView::SingleSelection);
    mvlay->addWidget(StGrid_Stmv);
    // No layout has run yet, so without this the base would still have Qt's small default size
    // when it is handed to ini_PDStrGrid_Ctrl.
    mvbase->resize(262, 300);
    TTenroDrawUtil::ini_PDStrGrid_Ctrl(StGrid_Stmv, mvbase);
    right->addWidget(mvbase, 2);
    Btn_RExtRoom = button("Btn_RExtRoom", tenroText("CAP_EXITROOM"), rightw);
    Btn_RExtRoom->setMinimumHeight(36);
    right->addWidget(Btn_RExtRoom);
    lay->addWidget(rightw);

    for (TKZImgGdiBitBtn *b : {SBtn_Study, SBtn_Restore, SBtn_LoadSGF})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {SBtn_NewGm, Btn_RExtRoom})
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    // The board-side buttons show the tool pictures the other boards show.
    TBoardCornerBtns::skin_SideTools(m_Res, Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP, Btn_TrsBoard);

    PopMn_GetSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"));
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { load_LocalQPFile(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { load_SrvQPList(); });
    // The menu opens with its top 58 pixels above the button's top edge: a button at screen height
    // 700 puts the menu at 642.
    connect(SBtn_LoadSGF, &TKZImgGdiBitBtn::clicked, this,
            [this] { PopMn_GetSGF->popup(SBtn_LoadSGF->mapToGlobal(QPoint(0, -58))); });
    connect(SpBtn_GoStart, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Start(); });
    connect(SpBtn_GoPres, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Pres(); });
    connect(SpBtn_GoNext, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Next(); });
    connect(SpBtn_GoEnd, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_End(); });
    connect(SBtn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Study_Begin(); });
    connect(SBtn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { goQP_Study_Over(); });
    connect(SBtn_NewGm, &TKZImgGdiBitBtn::clicked, this, [this] { do_CBST_NewDftGm(); });
    // A click on the box (by the user, not a tick set by the program) changes the set-up.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { do_CBST_StSet(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { exit_Room(); });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_ChgCodDraw(); });
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [this] { PdCtrl_Mnger->to_TrsWhiteDown(); });
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [this] {
        if (m_Host)
            m_Host->opt_FullScreen();
    });
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, [this] {
        // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
        // when a parent is not shown. The result is the new state: a shown bar gives false, so it
        // gets hidden, the hint changes to HINT_SHOWTOOLBAR and picture 0 is used.
        const bool vis = Pnl_BtmTools->isHidden();
        Pnl_BtmTools->setVisible(vis);
        Btn_ShowTools->setToolTip(tenroText(vis ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
        // The tool-button pictures: 1 while the tools show, 0 while they are hidden.
        const int k = vis ? 1 : 0;
        // If the resource object, the list entry or the picture is missing, the button keeps the
        // picture it has, while the bar still toggles.
        if (m_Res && k < m_Res->NormToolsBtnList.size() && !m_Res->NormToolsBtnList[k].isNull())
            Btn_ShowTools->set_S_ShowPic(m_Res->NormToolsBtnList[k]);
    });
    connect(StGrid_Stmv, &QTableWidget::cellPressed, this,
            [this](int row, int col) { StGrid_StmvCellPress(row, col); });
}

// ---- room slots

void TFMPDQPPc::reset_GoImg(TTenroResourceMIX *)
{
    // The resource argument is ignored here; only the board is asked to fit itself to its panel
    // again.
    PdCtrl_Mnger->to_ResizeBdSize();
}

// The room has no sound box of its own, so the caller's choice goes straight to the manager.
void TFMPDQPPc::set_StoneSoundAffect(bool issd)
{
    PdCtrl_Mnger->is_SoundAffect = issd;
}

QString TFMPDQPPc::get_FrameTitleInfo()
{
    return tenroText("QP_QPAPPC");
}

void TFMPDQPPc::exit_Room()
{
    if (!m_Host)
        return;
    // The side button calls the same opt_FullScreen to change the state, so it is called here only
    // when full screen is on. The room doesn't delete itself; closing is asked of the host by room
    // number, and without a host nothing happens.
    if (m_Host->is_FullScreen())
        m_Host->opt_FullScreen();
    m_Host->post_CloseRoom(get_RoomNum());
}

bool TFMPDQPPc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_BdBase) {
        if (event->type() == QEvent::Resize) {
            // Resizing is put off until the next paint, so a run of resize events leads to one
            // to_ResizeBdSize. Clearing the flag first keeps a paint caused by that call from
            // repeating it.
            Is_PanelResize = true;
        } else if (event->type() == QEvent::Paint && Is_PanelResize) {
            Is_PanelResize = false;
            PdCtrl_Mnger->to_ResizeBdSize();
        }
        return false;
    }
    // A click on the label toggles the box and acts as a click on it.
    if (watched == Lbl_AddStn && event->type() == QEvent::MouseButtonRelease) {
        ChkBox_Add->setChecked(!ChkBox_Add->isChecked());
        // Called directly because setChecked emits no clicked signal, the only one the box's
        // handler is connected to.
        do_CBST_StSet();
        return true;
    }
    return TTenroFrameInterface::eventFilter(watched, event);
}

// ---- records

void TFMPDQPPc::after_Load(int32_t oldcode)
{
    // Callers must save qp_errcode, set it to -99 and pass the saved value in oldcode; without
    // that a stale code would look like the result of the new load. Any code other than -99,
    // errors included, goes on to the refresh below.
    TKZPDQiPu *qp = PdCtrl_Mnger->qp_obj.get();
    if (PdCtrl_Mnger->qp_errcode == -99) {
        // Nothing was read (cancelled, or a file too short): the room stays as it was.
        PdCtrl_Mnger->qp_errcode = oldcode;
        return;
    }
    // An empty stone list, as after a record that gave no moves or position, clears the rows so
    // that the old record's moves can't be pressed.
    if (qp->stone_id.isEmpty())
        StGrid_Stmv->setRowCount(0);
    else
        TKZPDQiPuGrid::doSGrid_IniAll(StGrid_Stmv, qp);
    REdIf_Scl->clear();
    // Each line is escaped because the text browser accepts rich text, and a "<" in the record's
    // data should appear as written.
    for (const QString &l : qp->get_QPInfo_List())
        REdIf_Scl->append(l.toHtmlEscaped());
    REdIf_Scl->verticalScrollBar()->setValue(REdIf_Scl->verticalScrollBar()->maximum());
    set_BtnState();
}

// The old code is kept in a local variable, since the members can't be touched after the file
// dialog until self has been checked.
void TFMPDQPPc::load_LocalQPFile()
{
    const int32_t old = PdCtrl_Mnger->qp_errcode;
    PdCtrl_Mnger->qp_errcode = -99;
    QPointer<TFMPDQPPc> self(this);
    PdCtrl_Mnger->LoadQp_LocalFile();
    // The file dialog runs its own loop: the room may have been closed meanwhile.
    if (self)
        after_Load(old);
}

// The caller names the file here, and the -99 marker works as in the form without a path: if the
// manager leaves it in place, the room keeps its present record.
void TFMPDQPPc::load_LocalQPFile(const QString &path)
{
    const int32_t old = PdCtrl_Mnger->qp_errcode;
    PdCtrl_Mnger->qp_errcode = -99;
    PdCtrl_Mnger->LoadQp_LocalFile(path);
    after_Load(old);
}

// Takes record text that is already in hand. The manager's own result code decides in after_Load
// whether the room is refreshed.
void TFMPDQPPc::load_SrvQPStr(const QString &pdnstr)
{
    const int32_t old = PdCtrl_Mnger->qp_errcode;
    PdCtrl_Mnger->qp_errcode = -99;
    PdCtrl_Mnger->LoadQp_PdnStr(pdnstr);
    after_Load(old);
}

void TFMPDQPPc::load_SrvQPList()
{
    // Loads nothing by itself: the host shows the list, and load_SrvQPStr is the entry that
    // accepts a record's text.
    if (m_Host)
        m_Host->show_SvQPListDlg();
}

QString TFMPDQPPc::info_Text() const
{
    return REdIf_Scl->toPlainText();
}

// ---- buttons

void TFMPDQPPc::set_BtnState()
{
    // Only these seven controls follow the mode. SBtn_LoadSGF and SBtn_NewGm are not among them
    // and stay usable, even while stones are being placed, where the study window switches its new
    // board button off.
    for (QWidget *w : std::initializer_list<QWidget *>{SBtn_Study, SBtn_Restore, SpBtn_GoStart, SpBtn_GoPres,
                                                       SpBtn_GoNext, SpBtn_GoEnd, StGrid_Stmv})
        w->setEnabled(false);
    const int32_t md = PdCtrl_Mnger->Mng_Mode;
    // Only the tick mirrors the mode: setting it runs no click action.
    ChkBox_Add->setChecked(md == PDMNG_ADDSTN);
    switch (md) {
    // The one mode with moves still ahead, so forward, end and the moves table are enabled here
    // and nowhere else.
    case PDMNG_QIPU:
        for (QWidget *w : std::initializer_list<QWidget *>{SBtn_Study, SpBtn_GoStart, SpBtn_GoPres, SpBtn_GoNext,
                                                           SpBtn_GoEnd, StGrid_Stmv})
            w->setEnabled(true);
        break;
    // In a study the steps back and to the start stay on, and SBtn_Restore takes the place of
    // SBtn_Study. The two other study modes below follow the same pattern.
    case PDMNG_QIPU_STUDY:
        for (QWidget *w : std::initializer_list<QWidget *>{SBtn_Restore, SpBtn_GoStart, SpBtn_GoPres})
            w->setEnabled(true);
        break;
    case PDMNG_ADDSTN_BD:
    case PDMNG_DFTGM:
        for (QWidget *w : std::initializer_list<QWidget *>{SpBtn_GoStart, SpBtn_GoPres, SBtn_Study})
            w->setEnabled(true);
        break;
    case PDMNG_ADDSTN_STUDY:
    case PDMNG_DFTGM_STUDY:
        for (QWidget *w : std::initializer_list<QWidget *>{SpBtn_GoStart, SpBtn_GoPres, SBtn_Restore})
            w->setEnabled(true);
        break;
    // PDMNG_ADDSTN ends up here, as does any mode not listed: all seven controls stay off.
    default: break;
    }
}

// ---- navigation

void TFMPDQPPc::select_Cell(int32_t stidx)
{
    pd_SelectCell(*PdCtrl_Mnger, StGrid_Stmv, stidx);
}

bool TFMPDQPPc::goQP_Start()
{
    // The helper gets both the board and the moves table, so it can work on the two together; its
    // result is passed on unchanged. The other steps work the same way.
    return pd_GoStart(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TFMPDQPPc::goQP_Pres()
{
    return pd_GoPres(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TFMPDQPPc::goQP_Next()
{
    return pd_GoNext(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TFMPDQPPc::goQP_End()
{
    return pd_GoEnd(*PdCtrl_Mnger, StGrid_Stmv);
}

bool TFMPDQPPc::goQP_Jump(int32_t jmpto)
{
    // Unlike the other steps, this one hands over the board alone, without the moves table.
    return pd_GoJump(*PdCtrl_Mnger, jmpto);
}

void TFMPDQPPc::StGrid_StmvCellPress(int32_t row, int32_t col)
{
    pd_GridPress(*PdCtrl_Mnger, StGrid_Stmv, row, col);
}

// ---- study, new game, set-up

bool TFMPDQPPc::goQP_Study_Begin()
{
    // When the manager refuses, the method returns before the refresh, so the buttons keep
    // matching the mode they were set for.
    if (!PdCtrl_Mnger->goQP_Study_Begin())
        return false;
    set_BtnState();
    return true;
}

bool TFMPDQPPc::goQP_Study_Over()
{
    if (!PdCtrl_Mnger->goQP_Study_Over())
        return false;
    set_BtnState();
    return true;
}

void TFMPDQPPc::do_CBST_NewDftGm()
{
    // The moves table is not refilled here. Unless the mode is PDMNG_QIPU afterwards, set_BtnState
    // disables it, so its rows can't be pressed.
    PdCtrl_Mnger->doCBd_NewDftGm();
    set_BtnState();
}

void TFMPDQPPc::do_CBST_StSet()
{
    // Reads the tick as the wanted state, so whoever calls this must have changed the box first.
    // set_BtnState then sets the tick from the mode actually reached, which takes it back if the
    // set-up was not entered or left.
    pd_SetUpBox(*PdCtrl_Mnger, StGrid_Stmv, ChkBox_Add->isChecked(), is_fstaddst, REdIf_Scl);
    set_BtnState();
}
