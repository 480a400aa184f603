/*
 * Shows chess records in a room frame, with the board on the left and texts and diagrams on the
 * right. A record comes from a local file or from the server, goes into the manager Mng_QPPC and
 * ends in after_Load, which sets heading, buttons and caption. Diagrams sent with a server record
 * are kept in ScmDgm_BOC by step; the step buttons move the manager, and follow_Index then lets
 * rfh_DgmPage draw the page of the step reached. is_bocqp says whether such diagrams belong to the
 * loaded record, and Now_StIdx which step the pane shows.
 */
#include "CFMICQPPc.h"
#include "CBoardCornerBtns.h"

#include "CTenroDrawUtil.h"
#include "IResources.h"
#include "CKZICQPStudyMng.h"
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "CKZDblClickOnce.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace fmicqppc_detail {
// cap and hint are text keys and may be null: without cap the button has no text, without hint no
// tool tip.
QPushButton *button(QWidget *parent, const char *name, const char *cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap ? tenroText(cap) : QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}
} // namespace fmicqppc_detail

// crt_Controls must run before the manager is built on Panel_BDBase, and set_BtnState after it, as
// it reads the manager's mode. The list dialog is made once here and reused for each later
// request; without a Host there is none, and the list methods then find nothing to fill.
TFMICQPPc::TFMICQPPc(QWidget *aowner, IICQPPcHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    setObjectName(QStringLiteral("TFMICQPPc"));
    setFont(tenroUi().SFT_NORM); // the main window's own font is the large one
    // Named with its class so that the base class version runs, whatever a derived class may
    // define.
    TTenroFrameInterface::set_RoomNum(QPPC_IC_ROOMID);
    crt_Controls();
    Mng_QPPC = std::make_unique<TKZICQPStudyMng>(Panel_BDBase, ResMix, BoardHost, Host ? Host->study_Host() : nullptr);
    Mng_QPPC->Room_ID = QPPC_IC_ROOMID;
    Panel_BDBase->installEventFilter(this);
    set_BtnState();
    if (Host)
        dlg_qplist = Host->crt_SvQPListDlg(this, QPPC_IC_ROOMID);
    load_BasePage();
}

// The list dialog is closed along with the room. The filter is removed before the manager goes, so
// that no paint or resize of the panel reaches this frame during the teardown.
TFMICQPPc::~TFMICQPPc()
{
    if (dlg_qplist)
        dlg_qplist->close();
    Panel_BDBase->removeEventFilter(this);
    // The board draws on Panel_BDBase: gone before the widgets.
    Mng_QPPC.reset();
}

// Builds the widgets and connects them. The manager does not exist yet, so the lambdas look it up
// at the time of the click, which is also why none of them may be triggered from in here.
void TFMICQPPc::crt_Controls()
{
    using fmicqppc_detail::button;
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Horizontal, this);
    lay->addWidget(split);

    auto *left = new QWidget(split);
    auto *ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    Panel_BDBase = new QWidget(left);
    Panel_BDBase->setObjectName(QStringLiteral("Panel_BDBase"));
    // The four buttons lie directly on the board panel without a layout; eventFilter moves them
    // whenever the panel changes its size.
    Btn_TrsBoard = button(Panel_BDBase, "Btn_TrsBoard", nullptr, "HINT_TRSBOARD");
    Btn_ShowTools = button(Panel_BDBase, "Btn_ShowTools", nullptr, "HINT_HIDETOOLBAR");
    Btn_ShowCodP = button(Panel_BDBase, "Btn_ShowCodP", nullptr, "HINT_BOARDCOD");
    Btn_FullScreenP = button(Panel_BDBase, "Btn_FullScreenP", nullptr, "CAP_FULLSCREEN");
    for (QPushButton *b : {Btn_TrsBoard, Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP})
        b->setFixedSize(18, 18);
    TTenroDrawUtil::set_BoardEdgeBtns(Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP);
    TTenroDrawUtil::set_BtnPicture(Btn_TrsBoard, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, 13);
    ll->addWidget(Panel_BDBase, 1);
    Panel_Bottom = new QWidget(left);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    Panel_Bottom->setFixedHeight(46);
    auto *bl = new QHBoxLayout(Panel_Bottom);
    bl->setContentsMargins(2, 2, 2, 2);
    Panel_SpdToolsBase = new QWidget(Panel_Bottom);
    auto *sl = new QHBoxLayout(Panel_SpdToolsBase);
    sl->setContentsMargins(0, 0, 0, 0);
    Btn_goStart = button(Panel_SpdToolsBase, "Btn_goStart", nullptr, "HINT_GOSTART");
    Btn_goPres5 = button(Panel_SpdToolsBase, "Btn_goPres5", nullptr, "HINT_GOPRES5");
    Btn_goPres = button(Panel_SpdToolsBase, "Btn_goPres", nullptr, "HINT_GOPRES");
    Btn_goNext = button(Panel_SpdToolsBase, "Btn_goNext", nullptr, "HINT_GONEXT");
    Btn_goNext5 = button(Panel_SpdToolsBase, "Btn_goNext5", nullptr, "HINT_GONEXT5");
    Btn_goEnd = button(Panel_SpdToolsBase, "Btn_goEnd", nullptr, "HINT_GOEND");
    // Back and forward step again on a double click.
    for (QPushButton *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        TKZDblClickOnce::set_DblClickAsClick(b, true);
    // In the order of the button list below, as k runs through both together.
    const char *marks[] = {"|<", "<<", "<", ">", ">>", ">|"};
    int k = 0;
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd}) {
        b->setText(QString::fromLatin1(marks[k++]));
        b->setFixedWidth(34);
        sl->addWidget(b);
    }
    // the skin's step pictures, where it has them, in place of the signs
    TBoardCornerBtns::set_StepPictures({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    Btn_Study = button(Panel_SpdToolsBase, "Btn_Study", "CAP_STUDYPAUSE");
    Btn_Restore = button(Panel_SpdToolsBase, "Btn_Restore", "CAP_STUDYRESTORE");
    Btn_LoadSGF = button(Panel_SpdToolsBase, "Btn_LoadSGF", "CAP_LOADSGFFILE");
    for (QPushButton *b : {Btn_Study, Btn_Restore, Btn_LoadSGF})
        sl->addWidget(b);
    bl->addStretch(1);
    bl->addWidget(Panel_SpdToolsBase);
    bl->addStretch(1);
    ll->addWidget(Panel_Bottom);

    auto *right = new QWidget(split);
    right->setObjectName(QStringLiteral("Panel_RtBase"));
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(2, 2, 2, 2);
    auto *vsplit = new QSplitter(Qt::Vertical, right);
    auto *info = new QWidget(vsplit);
    auto *il = new QVBoxLayout(info);
    il->setContentsMargins(0, 0, 0, 0);
    auto *ih = new QHBoxLayout;
    Label_QPBsInfo = new QLabel(tenroText("CAP_SGFINFO"), info);
    Label_QPBsInfo->setFont(tenroUi().SFT_BIG);
    Btn_ClrInfo = button(info, "Btn_ClrInfo", "CAP_CLRMEMOINFO");
    ih->addWidget(Label_QPBsInfo, 1);
    ih->addWidget(Btn_ClrInfo);
    il->addLayout(ih);
    Memo_QPInfo = new QPlainTextEdit(info);
    Memo_QPInfo->setObjectName(QStringLiteral("Memo_QPInfo"));
    Memo_QPInfo->setReadOnly(true);
    il->addWidget(Memo_QPInfo);
    WB_GMVaryMsg = new QTextBrowser(vsplit);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    rl->addWidget(vsplit, 1);
    auto *tools = new QHBoxLayout;
    Btn_RStudy = button(right, "Btn_RStudy", "CAP_STUDYGO");
    Btn_RMenu = button(right, "Btn_RMenu", "CAP_SGFSAVE");
    Btn_RExtRoom = button(right, "Btn_RExtRoom", "CAP_EXITROOM");
    for (QPushButton *b : {Btn_RStudy, Btn_RMenu, Btn_RExtRoom})
        tools->addWidget(b);
    // Study and save need a record; after_Load enables both once one is loaded.
    Btn_RStudy->setEnabled(false);
    Btn_RMenu->setEnabled(false);
    rl->addLayout(tools);
    split->addWidget(left);
    split->addWidget(right);
    // The splitter starts with 558 and 262 pixels, and width gained later is shared three to one
    // in favour of the board.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({558, 262});

    // The pane keeps its room links to this room; F5 and a right double click do nothing there.
    auto *pane = new TRoomChatPane(this, WB_GMVaryMsg, nullptr, nullptr);
    Web_Util = pane->web();
    // The page cannot be brought back: the menu has no clearing.
    Web_Util->hide_ClrCnt();
    // The id alone does not name a diagram: Show_BocScmDgmDlg looks it up among those of the step
    // on show.
    connect(pane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { Show_BocScmDgmDlg(id); });
    // A room link in the text enters that room.
    connect(Web_Util, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });

    PopMn_GetSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"));
    PopMn_GetSGF->addSeparator();
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"));

    connect(Btn_goStart, &QPushButton::clicked, this, [this] { Btn_goStartClick(); });
    connect(Btn_goPres5, &QPushButton::clicked, this, [this] { Btn_goPres5Click(); });
    connect(Btn_goPres, &QPushButton::clicked, this, [this] { Btn_goPresClick(); });
    connect(Btn_goNext, &QPushButton::clicked, this, [this] { Btn_goNextClick(); });
    connect(Btn_goNext5, &QPushButton::clicked, this, [this] { Btn_goNext5Click(); });
    connect(Btn_goEnd, &QPushButton::clicked, this, [this] { Btn_goEndClick(); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    // The bar lies at the bottom edge of the frame, so the menu opens from 68 pixels above the
    // button's top instead of below it.
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, -68))); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { Btn_RStudyClick(); });
    connect(Btn_RMenu, &QPushButton::clicked, this, [this] { Btn_RMenuClick(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_ClrInfo, &QPushButton::clicked, Memo_QPInfo, &QPlainTextEdit::clear);
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] {
        Mng_QPPC->set_IsWhiteDown(!Mng_QPPC->get_IsWhiteDown());
        Mng_QPPC->to_ResizeBdSize();
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { Mng_QPPC->to_PaintBoardCod(); });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] {
        // isHidden asks whether the bar itself was hidden, so the answer is right even while the
        // whole frame is not on screen; isVisible would then be false in both cases.
        const bool show = Panel_Bottom->isHidden();
        Panel_Bottom->setVisible(show);
        // The hint names what the next click will do, so it changes together with the bar, as does
        // the picture.
        Btn_ShowTools->setToolTip(tenroText(show ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
        TTenroDrawUtil::set_BtnPicture(Btn_ShowTools, TResName::NormToolsBtnList, TResName::NormToolsBtnAList,
                                       show ? 1 : 0);
    });
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { Mnu_LocalSGFClick(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { Mnu_ServerSGFClick(); });
}

bool TFMICQPPc::eventFilter(QObject *obj, QEvent *ev)
{
    // Works in two stages: a resize moves the buttons and sets Is_PanelResize, and the next paint
    // of the panel schedules one new layout of the board. Several resizes before that paint thus
    // cost a single layout.
    if (obj == Panel_BDBase && ev->type() == QEvent::Resize) {
        Is_PanelResize = true;
        // Buttons are 18 pixels square. In a panel of 600 by 500 they share x = 580;
        // Btn_FullScreenP sits at y = 3, Btn_ShowTools at 480, Btn_ShowCodP at 480 - 26 = 454 and
        // Btn_TrsBoard at 428, each 8 pixels from the next in the lower group.
        const int left = Panel_BDBase->width() - 20, h = Panel_BDBase->height();
        Btn_FullScreenP->move(left, 3);
        Btn_ShowTools->move(left, h - 20);
        Btn_ShowTools->show();
        Btn_ShowCodP->move(left, Btn_ShowTools->y() - 18 - 8);
        Btn_TrsBoard->move(left, Btn_ShowCodP->y() - 18 - 8);
        for (QPushButton *b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
            b->raise();
        // Asks for the paint that the second stage waits for, as making the panel smaller need not
        // cause one.
        Panel_BDBase->update();
    } else if (obj == Panel_BDBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        // Cleared before the layout is scheduled; otherwise the paint that the layout causes would
        // schedule another one, without end.
        Is_PanelResize = false;
        // Laid out again after this paint, never inside it.
        QTimer::singleShot(0, this, [this] {
            // The timer is bound to this frame and lapses with it; the test covers the time in the
            // destructor when the manager is already gone.
            if (Mng_QPPC)
                Mng_QPPC->to_ResizeBdSize();
        });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// ---- frame

void TFMICQPPc::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    // The new layout makes the board draw itself again after the change of pictures.
    Mng_QPPC->to_ResizeBdSize();
}

void TFMICQPPc::add_ChatMsg(const QString &msg)
{
    if (!msg.isEmpty())
        Web_Util->add_WebShowMsg(msg);
}

void TFMICQPPc::exit_Room()
{
    if (!Host)
        return;
    // The full screen button calls the same opt_FullScreen, so the state is asked first: the call
    // is made to leave full screen, not to enter it. This comes before the room is closed, while
    // the frame is still there.
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

void TFMICQPPc::set_StoneSoundAffect(bool issd)
{
    Mng_QPPC->set_StoneSoundAffect(issd);
}

// Gives the bare room name unless a record is loaded or being studied, as there are no players to
// name in the other modes.
QString TFMICQPPc::get_FrameTitleInfo()
{
    QString t = tenroText("QP_QPAPPC");
    const int32_t mode = Mng_QPPC->Mng_Mode;
    if (mode != KZIC_QPMODE_RECORD && mode != KZIC_QPMODE_STUDY)
        return t;
    const QStringList l = Mng_QPPC->Manul_Chs->get_QPInfoShowStrListSimple();
    // A record may give fewer lines than the title uses; a missing one becomes empty text instead
    // of an access past the end.
    auto at = [&l](qsizetype i) { return i < l.size() ? l[i] : QString(); };
    // The list has white first, but the title names black first. Lines W, B, R give B with the
    // black mark, VS, W with the white mark, then R.
    t += QStringLiteral("  ") + at(1) + QStringLiteral("【") + tenroText("CAP_BLACK") + QStringLiteral("】")
         + QStringLiteral(" VS  ") + at(0) + QStringLiteral("【") + tenroText("CAP_WHITE") + QStringLiteral("】   ")
         + at(2) + QStringLiteral("   ");
    return t;
}

// ---- buttons

void TFMICQPPc::set_BtnState()
{
    // Switches these eight off and then on again by mode. Btn_LoadSGF is not among them, so
    // another record can be loaded in any mode, in the middle of a study too.
    const QList<QPushButton *> all = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext,
                                      Btn_goNext5, Btn_goEnd,   Btn_Study,  Btn_Restore};
    for (QPushButton *b : all)
        b->setEnabled(false);
    if (Mng_QPPC->Mng_Mode == KZIC_QPMODE_RECORD) {
        for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study})
            b->setEnabled(true);
    } else if (Mng_QPPC->Mng_Mode == KZIC_QPMODE_STUDY) {
        // A study can be stepped back but has no moves ahead, so the forward buttons stay off
        // until Btn_Restore ends it.
        for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore})
            b->setEnabled(true);
    }
}

// ---- loading

void TFMICQPPc::after_Load(bool ok)
{
    // Common end of both ways of loading, called after success and failure alike. The heading is
    // appended below that of earlier records.
    if (ok) {
        Memo_QPInfo->appendPlainText(QStringLiteral(" =============="));
        for (const QString &l : Mng_QPPC->Manul_Chs->get_QPInfoShowStrList())
            Memo_QPInfo->appendPlainText(QLatin1Char(' ') + l);
        // Scrolls to the end so that the new record's lines are in view.
        Memo_QPInfo->verticalScrollBar()->setValue(Memo_QPInfo->verticalScrollBar()->maximum());
        is_BeLoadQP = true;
    } else {
        // A failed load also takes away study and saving, even if a record had been loaded before.
        is_BeLoadQP = false;
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_SGFERROR"));
    }
    // Done for both outcomes, because the mode is read from the manager and not derived from ok.
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
    Btn_RStudy->setEnabled(is_BeLoadQP);
    Btn_RMenu->setEnabled(is_BeLoadQP);
}

bool TFMICQPPc::load_LocalFile(const QString &path)
{
    // An empty path means that no file was chosen. Returning before after_Load leaves the loaded
    // record usable and shows no error.
    if (path.isEmpty())
        return false;
    const bool ok = Mng_QPPC->Load_QPFile(path, true);
    if (ok) {
        // A local file has no diagrams of the server, so those of the previous record and their
        // page go. After a failed load they stay.
        is_bocqp = false;
        ScmDgm_BOC.del_AllDgm();
        load_BasePage();
    }
    after_Load(ok);
    return ok;
}

void TFMICQPPc::Mnu_LocalSGFClick()
{
    // A cancelled file dialog changes nothing.
    if (Host)
        load_LocalFile(Host->choose_ICRecordFile(this));
}

void TFMICQPPc::Mnu_ServerSGFClick()
{
    QWidget *d = dlg_qplist.data();
    if (!d)
        return;
    // A minimised dialog also counts as visible, so showNormal restores it before raise brings it
    // to the front; a hidden one is placed anew by the Host.
    if (d->isVisible()) {
        d->showNormal();
        d->raise();
    } else if (Host) {
        Host->showDlg_InCenter(d);
    }
}

IICSvQPListDlg *TFMICQPPc::list_Dlg() const
{
    // Null when there is no dialog or when it does not offer the IICSvQPListDlg interface, so
    // callers have to test the result.
    return dynamic_cast<IICSvQPListDlg *>(dlg_qplist.data());
}

// Brings the list dialog up once an answer has been put into it, including when the user has
// closed it in the meantime.
void TFMICQPPc::take_Page()
{
    QWidget *d = dlg_qplist.data();
    if (!d)
        return;
    if (d->isVisible()) {
        d->showNormal();
        d->raise();
    } else if (Host) {
        Host->showDlg_InCenter(d);
    }
}

void TFMICQPPc::rec_QXGmQPListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list)
{
    if (IICSvQPListDlg *l = list_Dlg()) {
        // The answer has come, so the dialog's controls are released before the list is filled.
        l->set_OpeCtrlEnable(true);
        l->add_SgfListInfo(usid, list);
    }
    take_Page();
}

void TFMICQPPc::rec_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list)
{
    // Same course as for the other lists: release, fill, then show; the lists differ in the method
    // that takes them.
    if (IICSvQPListDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->add_VRGmQPListInfo(list);
    }
    take_Page();
}

void TFMICQPPc::rec_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list)
{
    if (IICSvQPListDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->add_BocQPListInfo(list);
    }
    take_Page();
}

// Releases the list dialog's controls and hides it, whether or not the record then loads, so that
// the board or the error message is not covered. The result tells the caller whether the board now
// holds the new record.
bool TFMICQPPc::take_ServerRecord(const QString &qpinfo)
{
    if (IICSvQPListDlg *l = list_Dlg())
        l->set_OpeCtrlEnable(true);
    if (dlg_qplist)
        dlg_qplist->hide();
    const bool ok = Mng_QPPC->Load_QPString(qpinfo, true);
    after_Load(ok);
    return ok;
}

void TFMICQPPc::rec_QXGmQPInfo(const QString &qpinfo)
{
    // The result is not needed: this kind of record comes without diagrams, so the old ones are
    // dropped and the empty page is shown in either case.
    take_ServerRecord(qpinfo);
    is_bocqp = false;
    ScmDgm_BOC.del_AllDgm();
    load_BasePage();
}

// Takes the diagrams that came with a server record; ok is the result of loading that record,
// which must have happened before.
void TFMICQPPc::take_Dgms(bool ok, const QList<TKZHanvoSmcDgm> &dgms)
{
    // Emptied first, as diagrams of the previous record would otherwise mix with the new ones at
    // equal step numbers.
    ScmDgm_BOC.del_AllDgm();
    if (!ok) {
        // Nothing of the previous record stays on screen beside a board that did not change.
        is_bocqp = false;
        load_BasePage();
        return;
    }
    is_bocqp = true;
    // Diagrams are filed under the step they belong to; one with a negative index has no step and
    // is left out.
    for (const TKZHanvoSmcDgm &d : dgms)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // A new record draws its page even at the index the pane showed: that page was another record's.
    Now_StIdx = -1;
    // The load may have left the board at any step, so the page is drawn for the manager's present
    // index.
    rfh_DgmPage(Mng_QPPC->Index_QPStep);
}

void TFMICQPPc::rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms)
{
    // The record is loaded while the argument is worked out, so take_Dgms already sees the new
    // record's step index.
    take_Dgms(take_ServerRecord(qpinfo), dgms);
}

void TFMICQPPc::rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms)
{
    take_Dgms(take_ServerRecord(qpinfo), dgms);
}

void TFMICQPPc::toShow_QPStdStpNote(const QString &showstr)
{
    if (showstr.isEmpty())
        return;
    for (const QString &l :
         {QStringLiteral(" "), QStringLiteral(" =============="), showstr, QStringLiteral(" ==============")})
        Memo_QPInfo->appendPlainText(l);
}

// ---- navigation

void TFMICQPPc::follow_Index(bool onlyInRecord)
{
    // Moves the diagram pane along with the board. With onlyInRecord set, a step made during a
    // study leaves the page alone, because the study's own moves have no diagrams in ScmDgm_BOC.
    if (!onlyInRecord || Mng_QPPC->Mng_Mode == KZIC_QPMODE_RECORD)
        rfh_DgmPage(Mng_QPPC->Index_QPStep);
}

void TFMICQPPc::Btn_goStartClick()
{
    Mng_QPPC->doqp_goStart();
    // True for the three buttons that go back, as they also work during a study.
    follow_Index(true);
}

void TFMICQPPc::Btn_goPres5Click()
{
    Mng_QPPC->doqp_goPres5();
    follow_Index(true);
}

void TFMICQPPc::Btn_goPresClick()
{
    Mng_QPPC->doqp_goPres();
    follow_Index(true);
}

void TFMICQPPc::Btn_goNextClick()
{
    Mng_QPPC->doqp_goNext();
    // The forward buttons are enabled in record mode alone, so no test of the mode is asked for.
    follow_Index(false);
}

void TFMICQPPc::Btn_goNext5Click()
{
    Mng_QPPC->doqp_goNext5();
    follow_Index(false);
}

void TFMICQPPc::Btn_goEndClick()
{
    Mng_QPPC->doqp_goEnd();
    follow_Index(false);
}

void TFMICQPPc::Btn_StudyClick()
{
    // The pane keeps the page of the step where the study began; the buttons change to the set for
    // a study.
    Mng_QPPC->do_BeginStudy();
    set_BtnState();
}

void TFMICQPPc::Btn_RestoreClick()
{
    Mng_QPPC->do_EndStudy();
    set_BtnState();
}

void TFMICQPPc::Btn_RStudyClick()
{
    const QString text = Mng_QPPC->Manul_Chs->get_SaveQiPuString();
    // The button is disabled without a record, but the method can also be called directly, so the
    // state is tested again. Nothing is reported, unlike in Btn_RMenuClick.
    if (!is_BeLoadQP || text.isEmpty() || !Host)
        return;
    // The record goes over as text together with the present step, so the study window gets data
    // of its own and not this frame's record.
    Host->toShowStudyDlg_IC(text, get_RoomNum(), true, Mng_QPPC->Index_QPStep);
}

void TFMICQPPc::Btn_RMenuClick()
{
    // is_BeLoadQP decides, not the manager's record: after a failed load there is nothing to save,
    // and the user is told so.
    if (!is_BeLoadQP) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    TKZICQiPuSaver::saveToFile_AllFmt(*Mng_QPPC->Manul_Chs, Host ? Host->record_Host() : nullptr);
}

// ---- the diagram pane

void TFMICQPPc::load_BasePage()
{
    // The index is set to 0 with the empty page, so rfh_DgmPage(0) would take step 0 as already
    // drawn. That is why take_Dgms resets it to -1 before it asks for a page.
    Now_StIdx = 0;
    // Page_Html keeps the page as generated; only the text given to the browser goes through
    // trs_ClickChannels, so pane_Html returns the form before that change.
    Page_Html = TTenroUtils::get_HtmlPageString();
    WB_GMVaryMsg->setHtml(TKZWebBSUtil::trs_ClickChannels(Page_Html));
}

void TFMICQPPc::rfh_DgmPage(int32_t stidx)
{
    // Nothing to do without diagrams, for an invalid step, or for the step already on show; the
    // last case also keeps the reader's scroll position.
    if (!is_bocqp || stidx < 0 || stidx == Now_StIdx)
        return;
    Now_StIdx = stidx;
    QList<TKZHanvoSmcDgm *> dgms;
    // A step without diagrams gives no list. The page is still drawn, with an empty one, so that
    // the diagrams of the step before disappear.
    if (const TKZmcDgmBocListMng::TDgmList *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms.append(d.get());
    // The pointers belong to ScmDgm_BOC and are used for this call only, so a later del_AllDgm
    // leaves nothing dangling here.
    Page_Html = TTenroUtils::get_HtmlPageString_Boc(2, stidx, &dgms, false);
    WB_GMVaryMsg->setHtml(TKZWebBSUtil::trs_ClickChannels(Page_Html));
}

QString TFMICQPPc::pane_Html() const
{
    return Page_Html;
}

void TFMICQPPc::Show_BocScmDgmDlg(const QString &dgmid)
{
    // Searched under Now_StIdx, the step of the page that was clicked, not under the board's
    // index: during a study the two can differ.
    const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid);
    // An unknown id, or a diagram without a position of its own, opens nothing.
    if (!d || d->sdgm_qpinfo.isEmpty() || !Host)
        return;
    Host->toShowStudyDlg_IC(*d, get_RoomNum(), true);
}
