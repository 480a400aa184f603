/*
 * Shows a recorded Chinese-chess game on a board, with its details and a commentary page beside
 * it. Records come from a local file or from server replies; a list reply fills the list window,
 * while a record reply goes through take_Record and, when it carries diagrams, on to take_Dgms.
 * The step buttons move the study manager, and rfh_DgmPage then brings the page to the manager's
 * step. The manager's mode decides which buttons are enabled, so set_BtnState has to run after
 * each change of mode here. Host may be null, which leaves the server list and the study window
 * unavailable.
 */
#include "CFMCCQPPc.h"
#include "CBoardCornerBtns.h"

#include "CKZCCQPStudyMng.h"
#include "CKZCCQiPu.h"
#include "CTenroContext.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CTenroUtils.h"
#include "CKZDblClickOnce.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TFMCCQPPc::TFMCCQPPc(QWidget *aowner, ICChsQPViewerHost *host) : TTenroFrameInterface(aowner), Host(host)
{
    // The controls come first because the manager draws on Panel_BDBase. The lambdas made in there
    // use Mng_QPPC, which is still null at that point, so they may run only after the constructor
    // has set it. set_BtnState likewise needs both the buttons and the manager.
    crt_Controls();
    Mng_QPPC = std::make_unique<TKZCCQPStudyMng>(Panel_BDBase, Host ? Host->get_ResMix() : nullptr,
                                                 Host ? Host->get_CCBoardHost() : nullptr,
                                                 Host ? Host->get_CCStudyHost() : nullptr);
    Mng_QPPC->Room_ID = QPPC_CC_ROOMID;
    set_RoomNum(QPPC_CC_ROOMID);
    Mng_QPPC->to_ResizeBdSize();
    set_BtnState();
    if (Host)
        SvQP_List = Host->crt_SvQPListDlg();
    if (SvQP_List)
        SvQP_List->set_RoomID(QPPC_CC_ROOMID);
}

TFMCCQPPc::~TFMCCQPPc()
{
    // The list's window is closed while its owner still exists; the reset below may take the
    // widget with it.
    if (QWidget *w = SvQP_List ? SvQP_List->dlg_Widget() : nullptr)
        w->close();
    SvQP_List.reset();
    // The board draws on Panel_BDBase: gone before the widgets.
    Mng_QPPC.reset();
}

void TFMCCQPPc::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    Panel_BDBase = new QWidget(this);
    Panel_BDBase->setMinimumSize(420, 460);
    left->addWidget(Panel_BDBase, 1);
    Panel_Bottom = new QWidget(this);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    auto *bar = new QHBoxLayout(Panel_Bottom);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    const char *hints[6] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES", "HINT_GONEXT", "HINT_GONEXT5", "HINT_GOEND"};
    const char *caps[6] = {"|<", "<<", "<", ">", ">>", ">|"};
    const char *names[6] = {"Btn_goStart", "Btn_goPres5", "Btn_goPres", "Btn_goNext", "Btn_goNext5", "Btn_goEnd"};
    // These arrays share one index, and Btn_StepClick switches on the same number: i = 3 gives the
    // caption ">", fills Btn_goNext and ends in doqp_goNext. Reordering one array means reordering
    // them all, and the switch too.
    TKZImgGdiBitBtn **steps[6] = {&Btn_goStart, &Btn_goPres5, &Btn_goPres, &Btn_goNext, &Btn_goNext5, &Btn_goEnd};
    for (int i = 0; i < 6; ++i) {
        auto *b = new TKZImgGdiBitBtn(this);
        b->set_Caption(QString::fromLatin1(caps[i]));
        b->setToolTip(tenroText(hints[i]));
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setFixedSize(24, 24);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { Btn_StepClick(i); });
        bar->addWidget(b);
        *steps[i] = b;
    }
    // A double click on a step button steps twice; start and end stay where they are.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    Btn_Study = new QPushButton(tenroText("CAP_STUDYPAUSE"), this);
    Btn_Restore = new QPushButton(tenroText("CAP_STUDYRESTORE"), this);
    Btn_LoadSGF = new QPushButton(tenroText("CAP_LOADSGFFILE"), this);
    for (QPushButton *b : {Btn_Study, Btn_Restore, Btn_LoadSGF})
        bar->addWidget(b);
    bar->addStretch(1);
    left->addWidget(Panel_Bottom);
    TBoardCornerBtns::set_StepPictures(
        QList<TKZImgGdiBitBtn *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    // the board's own buttons stand at its right edge, turned 26 pixels apart
    Corner_Btns = new TBoardCornerBtns(
        Panel_BDBase, TBoardCornerBtns::SmallB,
        [this] {
            if (Host)
                Host->opt_FullScreen();
        },
        [this] { Mng_QPPC->to_PaintBoardCod(); });
    Corner_Btns->set_Step(26);
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_Bottom);
    // Turning the board flips which side is at the bottom, then lays the board out again through
    // the same call that handles a resize.
    Btn_TrsBoard = Corner_Btns->add_TurnBtn([this] {
        Mng_QPPC->set_IsRedDown(!Mng_QPPC->get_IsRedDown());
        Mng_QPPC->to_ResizeBdSize();
    });
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;
    lay->addLayout(left, 1);

    auto *rw = new QWidget(this);
    rw->setFixedWidth(280);
    auto *right = new QVBoxLayout(rw);
    right->setContentsMargins(0, 0, 0, 0);
    auto *cap = new QHBoxLayout;
    Label_QPBsInfo = new QLabel(tenroText("CAP_SGFINFO"), rw);
    Btn_ClrInfo = new QPushButton(tenroText("CAP_CLRMEMOINFO"), rw);
    cap->addWidget(Label_QPBsInfo, 1);
    cap->addWidget(Btn_ClrInfo);
    right->addLayout(cap);
    Memo_QPInfo = new QPlainTextEdit(rw);
    Memo_QPInfo->setReadOnly(true);
    right->addWidget(Memo_QPInfo, 1);
    WB_GMVaryMsg = new QTextBrowser(rw);
    WB_GMVaryMsg->setObjectName(QStringLiteral("WB_GMVaryMsg"));
    // Without this the text browser would follow a clicked link itself and replace the commentary
    // page.
    WB_GMVaryMsg->setOpenLinks(false);
    right->addWidget(WB_GMVaryMsg, 1);
    auto *btns = new QHBoxLayout;
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), rw);
    Btn_RMenu = new QPushButton(tenroText("CAP_MENU"), rw);
    Btn_RMenu->setEnabled(false);
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), rw);
    // Stays disabled until a server record has loaded; rec_QXGmQPInfo and take_Dgms enable it.
    Btn_RStudy->setEnabled(false);
    for (QPushButton *b : {Btn_RExtRoom, Btn_RMenu, Btn_RStudy})
        btns->addWidget(b);
    right->addLayout(btns);
    lay->addWidget(rw);

    PopMn_GetSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"));
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { Mnu_LocalSGFClick(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { Mnu_ServerSGFClick(); });
    // The menu opens upwards, since the button sits in the bottom bar: a menu 60 pixels high gets
    // its top edge 60 pixels above the button's.
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, -PopMn_GetSGF->sizeHint().height()))); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClrInfo, &QPushButton::clicked, Memo_QPInfo, &QPlainTextEdit::clear);
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { show_QPStudyDlg(); });
    // Diagram links of the commentary page open the diagram in the study window.
    // The pane keeps its room links to this room; F5 and a right double click do nothing there.
    auto *pane = new TRoomChatPane(this, WB_GMVaryMsg, nullptr, nullptr);
    Web_Util = pane->web();
    // The page cannot be brought back: the menu has no clearing.
    Web_Util->hide_ClrCnt();
    connect(pane, &TRoomChatPane::dgmClicked, this, [this](const QString &id) { Show_BocScmDgmDlg(id); });
    // A room link in the text enters that room.
    connect(Web_Util, &TKZWebBSUtil::roomClicked, this, [this](int rmid) {
        if (Host)
            Host->dotrs_AppComInRoom(rmid);
    });
}

// ---- frame

void TFMCCQPPc::reset_GoImg(TTenroResourceMIX *)
{
    Mng_QPPC->to_ResizeBdSize();
}

void TFMCCQPPc::add_ChatMsg(const QString &msg)
{
    // through the pane, which makes the line's links clickable
    Web_Util->add_WebShowMsg(msg);
}

void TFMCCQPPc::exit_Room()
{
    // Full screen is left before the close is posted, and only if it is on.
    if (!Host)
        return;
    // the hall comes back with its tabs
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

QString TFMCCQPPc::get_FrameTitleInfo()
{
    QString t = tenroText("QP_QPAPPC");
    const int32_t mode = Mng_QPPC->Mng_Mode;
    // Without a record in replay or study the title is just the viewer's name, and the record's
    // details are not read.
    if (mode != KZCC_QPMODE_RECORD && mode != KZCC_QPMODE_STUDY)
        return t;
    // black's line first, then red's, then the game type
    const QStringList l = Mng_QPPC->Manul_Chs->get_QPInfoShowStrListSimple();
    // A missing entry becomes an empty string, so a record with few details still gives a title.
    // Entry 1 is shown with black and entry 0 with red.
    auto at = [&l](qsizetype i) { return i < l.size() ? l[i] : QString(); };
    t += QStringLiteral("  ") + at(1) + QStringLiteral("【") + tenroText("CAP_BLACK") + QStringLiteral("】")
         + QStringLiteral(" VS  ") + at(0) + QStringLiteral("【") + tenroText("CAP_RED") + QStringLiteral("】   ")
         + at(2) + QStringLiteral("   ");
    return t;
}

// ---- records

void TFMCCQPPc::add_InfoLines()
{
    // Lines are appended, so the details of earlier records stay above this separator until the
    // clear button is pressed.
    Memo_QPInfo->appendPlainText(QStringLiteral(" =============="));
    for (const QString &l : Mng_QPPC->Manul_Chs->get_QPInfoShowStrList())
        Memo_QPInfo->appendPlainText(QLatin1Char(' ') + l);
}

// Common first half of every server record reply. When the text does not load it returns false
// before touching the memo, the page or the step, and the callers then leave their flags and
// diagrams alone too.
bool TFMCCQPPc::take_Record(const QString &qptext)
{
    // A server record opens on how its game ended.
    if (!Mng_QPPC->Load_QPString(qptext, true))
        return false;
    add_InfoLines();
    // Forgets the step of the old page. If the old record stood at step 40 and the new one also
    // ends at 40, rfh_DgmPage would otherwise take the page as current and leave it blank.
    Now_StIdx = -1;
    WB_GMVaryMsg->clear();
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
    return true;
}

bool TFMCCQPPc::load_LocalFile(const QString &path)
{
    // A file that fails to load gives a message and returns before the flags, diagrams and page of
    // the previous record are changed.
    if (!Mng_QPPC->Load_QPFile(path)) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_SGFERROR"));
        return false;
    }
    // A file shows how its game ended; the study window is for server records only.
    Mng_QPPC->doqp_goEnd();
    // With this flag off rfh_DgmPage returns at once, so the page cleared below stays empty while
    // the user steps through the file.
    is_bocqp = false;
    is_server = false;
    ScmDgm_BOC.del_AllDgm();
    add_InfoLines();
    WB_GMVaryMsg->clear();
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
    return true;
}

void TFMCCQPPc::Mnu_LocalSGFClick()
{
    const QString path = Host ? Host->choose_CCRecordFile(this) : QString();
    if (!path.isEmpty())
        load_LocalFile(path);
}

void TFMCCQPPc::Mnu_ServerSGFClick()
{
    // Host needs no test of its own here: SvQP_List is only ever created through it, so a list
    // implies a host.
    if (QWidget *w = SvQP_List ? SvQP_List->dlg_Widget() : nullptr)
        Host->show_Centered(w);
}

// Ends a wait for the server by enabling the list window's controls again. List replies keep the
// window open to show their rows; record replies hide it, even if the record then fails to load.
void TFMCCQPPc::list_Done(bool hide)
{
    ICChsSvQPListDlg *dlg = SvQP_List.get();
    if (!dlg)
        return;
    dlg->set_OpeCtrlEnable(true);
    if (hide && dlg->dlg_Widget())
        dlg->dlg_Widget()->hide();
}

void TFMCCQPPc::rec_QXGmQPListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows)
{
    list_Done(false);
    if (ICChsSvQPListDlg *dlg = SvQP_List.get())
        dlg->add_SgfListInfo(usid, rows);
}

void TFMCCQPPc::rec_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows)
{
    list_Done(false);
    if (ICChsSvQPListDlg *dlg = SvQP_List.get())
        dlg->add_VRGmQPListInfo(rows);
}

void TFMCCQPPc::rec_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows)
{
    list_Done(false);
    if (ICChsSvQPListDlg *dlg = SvQP_List.get())
        dlg->add_BocQPListInfo(rows);
}

void TFMCCQPPc::rec_QXGmQPInfo(const QString &qptext)
{
    list_Done(true);
    if (!take_Record(qptext))
        return;
    // A record without diagrams: those of the previous record are dropped, but only after the new
    // text has loaded.
    is_bocqp = false;
    is_server = true;
    ScmDgm_BOC.del_AllDgm();
    Btn_RStudy->setEnabled(true);
}

void TFMCCQPPc::take_Dgms(const QList<TKZHanvoSmcDgm> &dgms)
{
    // Runs after take_Record has succeeded. The flag and the diagrams must be in place before
    // rfh_DgmPage at the end, which tests the one and builds the page from the other.
    is_bocqp = true;
    is_server = true;
    ScmDgm_BOC.del_AllDgm();
    // Diagrams are filed under the step they belong to; one with a negative step has no place in
    // the record and is skipped.
    for (const TKZHanvoSmcDgm &d : dgms)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    Btn_RStudy->setEnabled(true);
    rfh_DgmPage(Mng_QPPC->Index_QPStep);
}

void TFMCCQPPc::rec_VRGmQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms)
{
    list_Done(true);
    if (take_Record(qptext))
        take_Dgms(dgms);
}

void TFMCCQPPc::rec_BocQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms)
{
    list_Done(true);
    if (take_Record(qptext))
        take_Dgms(dgms);
}

void TFMCCQPPc::rfh_DgmPage(int32_t stidx)
{
    // Nothing is rebuilt for a record without commentary, a negative step or the step already
    // shown. A step that has no diagrams still gets a page, built from an empty list, so the
    // previous step's notes do not linger.
    if (!is_bocqp || stidx < 0 || stidx == Now_StIdx)
        return;
    // Show_BocScmDgmDlg looks up clicked diagrams under this step, so it must match the page on
    // display.
    Now_StIdx = stidx;
    QList<TKZHanvoSmcDgm *> dgms;
    if (const TKZmcDgmBocListMng::TDgmList *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms.append(d.get());
    // The page builder escapes the notes: they come from other users.
    WB_GMVaryMsg->setHtml(TKZWebBSUtil::trs_ClickChannels(TTenroUtils::get_HtmlPageString_Boc(1, stidx, &dgms, false)));
    ++Page_Loads;
}

// ---- buttons

void TFMCCQPPc::Btn_StepClick(int32_t which)
{
    TKZCCQPStudyMng &m = *Mng_QPPC;
    switch (which) {
    case 0: m.doqp_goStart(); break;
    case 1: m.doqp_goPres5(); break;
    case 2: m.doqp_goPres(); break;
    case 3: m.doqp_goNext(); break;
    case 4: m.doqp_goNext5(); break;
    case 5: m.doqp_goEnd(); break;
    default: return;
    }
    // Stepping back during a study leaves the page alone; Btn_RestoreClick refreshes it when the
    // study ends. The forward buttons are disabled in a study, so in practice they arrive here in
    // record mode.
    if (which >= 3 || m.Mng_Mode == KZCC_QPMODE_RECORD)
        rfh_DgmPage(m.Index_QPStep);
}

void TFMCCQPPc::Btn_StudyClick()
{
    Mng_QPPC->do_BeginStudy();
    set_BtnState();
}

void TFMCCQPPc::Btn_RestoreClick()
{
    Mng_QPPC->do_EndStudy();
    set_BtnState();
    rfh_DgmPage(Mng_QPPC->Index_QPStep);
}

// Replay enables all the step buttons and the study button. A study allows only stepping back and
// restoring, and blocks loading so that the record is not replaced from the menu meanwhile. With
// no record, only loading is left.
void TFMCCQPPc::set_BtnState()
{
    const int32_t mode = Mng_QPPC->Mng_Mode;
    const bool record = mode == KZCC_QPMODE_RECORD, study = mode == KZCC_QPMODE_STUDY;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->setEnabled(record || study);
    for (QWidget *b : std::initializer_list<QWidget *>{Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study})
        b->setEnabled(record);
    Btn_Restore->setEnabled(study);
    Btn_LoadSGF->setEnabled(!study);
}

void TFMCCQPPc::show_QPStudyDlg()
{
    const QString text = Mng_QPPC->Manul_Chs->get_SaveQiPuString();
    // With nothing loaded no study opens. Otherwise the window gets the record's text together
    // with the current step, so it can open at the same position.
    if (Mng_QPPC->Mng_Mode == KZCC_QPMODE_NONE || !Host)
        return;
    Host->toShowStudyDlg_CC(text, get_RoomNum(), true, Mng_QPPC->Index_QPStep);
}

void TFMCCQPPc::Show_BocScmDgmDlg(const QString &dgmid)
{
    // The id is searched among the diagrams of the displayed step only. An unknown id, or a
    // diagram that carries no record information, opens nothing.
    const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid);
    if (!d || d->sdgm_qpinfo.isEmpty() || !Host)
        return;
    Host->toShowStudyDlg_CC(*d, get_RoomNum(), true);
}

void TFMCCQPPc::toShow_QPStdStpNote(const QString &showstr)
{
    // An empty note would leave a bare pair of separators in the memo.
    if (showstr.isEmpty())
        return;
    for (const QString &l :
         {QStringLiteral(" "), QStringLiteral(" =============="), showstr, QStringLiteral(" ==============")})
        Memo_QPInfo->appendPlainText(l);
}
