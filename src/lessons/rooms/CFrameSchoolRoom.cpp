/*
 * Runs the teacher's side of a lecture room: a board with its tools, the people present, loaded
 * courseware, the voice and the recording of the lesson. A click on a step button first asks
 * Mng_LookOn to change the board, and when that reports success an action stamped with the
 * recorder's time mark joins the running recording. What the server tells comes in through the
 * dotrs_ and dNet_SclRc_ methods, while the teacher's own choices go out through do_SendTrs.
 * Usid_Mic is shared by the voice code, the row pictures and the microphone button, so it has to
 * change before these are refreshed. Dialogs may outlive the room, so code that goes on after one
 * checks a QPointer first.
 */
#include "CFrameSchoolRoom.h"
#include "CBoardCornerBtns.h"
#include "CRoomUserMenu.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"
#include "CTenroUserDirs.h"

#include "CACMWaveIn.h"
#include "CACMWaveOut.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CLectureRecorder.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroSGFInfo.h"
#include "CTenroStudyRMMng.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "IGoPlayRoomHost.h"
#include "ILectureRoomHost.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace frameschoolroom {
// Column of ListView_RoomUser that is read as the user's id when the context menu opens; it must
// stay the column in which the rows hold the id.
constexpr int kColUsid = 4;
// Courseware files are a few records; a bigger file is no courseware.
constexpr qint64 MAX_SgnBytes = 1024 * 1024;

// The object name matters as much as the caption, because tool_Button finds controls by it. The
// parent owns the button.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The permission messages 202 and 203 carry their switch in this text form.
QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The order of the list is kept, so stones laid one after another stay in that order in the
// recording. The colour goes first, then the coordinates.
QList<TRecdGoStone> recd_Stones(const QList<TTenroStone> &l)
{
    QList<TRecdGoStone> r;
    for (const TTenroStone &s : l)
        r.append({s.st_color, s.pos_x, s.pos_y});
    return r;
}

// The label's character goes first here, then its point, in the order of the list.
QList<TRecdGoMark> recd_Marks(const QList<Stone_Mark> &l)
{
    QList<TRecdGoMark> r;
    for (const Stone_Mark &m : l)
        r.append({m.adchr, m.x, m.y});
    return r;
}
} // namespace frameschoolroom

using R = TTenroRecdUtils;

// The order of the steps counts. crt_Controls makes Panel_Top, which the board manager needs as
// its parent, and set_ToolBtnEnabled reads the manager's mode, so it can run only once the manager
// exists. The own row is added last, when the list and the permissions stand.
TFrameSchoolRoom::TFrameSchoolRoom(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost,
                                   IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TGoSclRoomBase(aowner, host, lechost, resmix)
{
    // The room starts with raised hands allowed and the microphone with the teacher; set_PmChecks
    // below brings the menu in line with this.
    Is_SclPmHnd = true;
    Usid_Mic = own_Id();
    crt_Controls();
    Mng_LookOn = std::make_unique<TTenroStudyRMMng>(Panel_Top, ResMix, 19, boardhost);
    // A second pointer to the manager; the ownership stays with Mng_LookOn.
    Board = Mng_LookOn.get();
    Mng_LookOn->on_Error = [this](const QString &e) { Show_KZFMsgDlg_Ifc(e); };
    ini_Voice();
    dlg_orbit = new TDialogOrbitJudgeShow(this);
    // The recorder is given the address of Rec_Clock, so the clock has to live as long as the
    // recorder does.
    Recorder = std::make_unique<TLectureRecorder>(&Rec_Clock);
    Timer_Rec = new QTimer(this);
    Timer_Rec->setInterval(TLectureRecorder::TICK_MS);
    connect(Timer_Rec, &QTimer::timeout, this, &TFrameSchoolRoom::Timer_RecTimer);
    connect(Btn_RecStart, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_StartRecClick);
    connect(Btn_RecPause, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_PauseRecClick);
    connect(Btn_RecStop, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_StopRecClick);
    // While the room has voice the own id goes out now and then, so that the server's NAT entry
    // for this client holds.
    Timer_Hello = new QTimer(this);
    // Every 25 seconds. The timer is only prepared here; set_IsSound starts and stops it.
    Timer_Hello->setInterval(25000);
    connect(Timer_Hello, &QTimer::timeout, this, [this] {
        if (LecHost)
            LecHost->send_UdpHello();
    });
    set_ToolBtnEnabled();
    set_PmChecks();
    set_CanChat(Host ? Host->IS_CanChatAll() : true);
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
}

// keep_LongRec goes first because it still uses the timer, the clock label and the buttons, which
// are alive while this body runs. Mng_LookOn is released by hand, before the other members and
// while its parent Panel_Top still exists.
TFrameSchoolRoom::~TFrameSchoolRoom()
{
    keep_LongRec();
    close_Capture();
    // The player comes from the host, so it is closed here only when this room was set to listen
    // to somebody else.
    if (TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr; out && Usid_Mic != own_Id())
        out->Close();
    Mng_LookOn.reset();
}

// ---- controls

void TFrameSchoolRoom::crt_Tools(QWidget *parent)
{
    using namespace frameschoolroom;
    // Two rows: stepping and click tools above, the board's and the recording's buttons below.
    auto *rows = new QVBoxLayout(parent);
    rows->setContentsMargins(2, 2, 2, 2);
    auto *row = new QHBoxLayout;
    auto *row2 = new QHBoxLayout;
    // at 1024 wide the lower row fits only with its captions' widths and narrow gaps
    row->setSpacing(2);
    row2->setSpacing(2);
    rows->addLayout(row);
    rows->addLayout(row2);
    // The lambda holds row by reference, not by value: buttons go into whichever layout row points
    // to at the time of the call.
    const auto add = [&](const char *name, const QString &text) {
        QPushButton *b = button(parent, name, text);
        row->addWidget(b);
        return b;
    };
    Btn_goStart = add("Btn_goStart", QStringLiteral("|<"));
    Btn_goPres5 = add("Btn_goPres5", QStringLiteral("<<"));
    Btn_goPres = add("Btn_goPres", QStringLiteral("<"));
    Btn_goNext = add("Btn_goNext", QStringLiteral(">"));
    Btn_goNext5 = add("Btn_goNext5", QStringLiteral(">>"));
    Btn_goEnd = add("Btn_goEnd", QStringLiteral(">|"));
    Edit_GoJump = new QLineEdit(parent);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    // The validator limits typing to numbers from 0 to 9999 but still lets the field be empty, so
    // Btn_goJumpClick checks the text again.
    Edit_GoJump->setValidator(new QIntValidator(0, 9999, Edit_GoJump));
    Edit_GoJump->setFixedWidth(40);
    row->addWidget(Edit_GoJump);
    Btn_goJump = add("Btn_goJump", tenroText("CAP_GOJUMP"));
    Btn_BKWTTrs = add("Btn_BKWTTrs", QStringLiteral("●○"));
    Btn_AddBlack = add("Btn_AddBlack", QStringLiteral("+●"));
    Btn_AddWhite = add("Btn_AddWhite", QStringLiteral("+○"));
    Btn_AddNum = add("Btn_AddNum", QStringLiteral("1"));
    Btn_AddCht = add("Btn_AddCht", QStringLiteral("A"));
    // These five are checkable but in no button group; press_Tool and set_ToolBtnEnabled keep one
    // of them pressed.
    for (QPushButton *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
        b->setCheckable(true);
    Btn_BKWTTrs->setChecked(true);
    // the glyphs are short: the hints say what each does
    const std::pair<QPushButton *, const char *> hints[] = {
        {Btn_goStart, "HINT_GOSTART"},     {Btn_goPres5, "HINT_GOPRES5"}, {Btn_goPres, "HINT_GOPRES"},
        {Btn_goNext, "HINT_GONEXT"},       {Btn_goNext5, "HINT_GONEXT5"}, {Btn_goEnd, "HINT_GOEND"},
        {Btn_goJump, "HINT_GOJUMP"},       {Btn_BKWTTrs, "HINT_BKWTTRS"}, {Btn_AddBlack, "HINT_ADDBKSTONE"},
        {Btn_AddWhite, "HINT_ADDWTSTONE"}, {Btn_AddCht, "HINT_ADDCHT"},   {Btn_AddNum, "HINT_ADDNUM"}};
    for (const auto &[b, key] : hints)
        b->setToolTip(tenroText(key));
    // the skin's step pictures, jump included, in place of the signs, on small square buttons
    TBoardCornerBtns::set_StepPictures(
        {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump});
    // A button whose text is empty now shows a picture and is made square. One that kept its sign
    // also keeps its natural width, so that the sign is not cut off.
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        if (b->text().isEmpty())
            b->setFixedSize(22, 22);
    row->addStretch(1);
    // From here on add fills the lower row, since it reads row anew at each call.
    row = row2;
    Btn_ClearMark = add("Btn_ClearMark", tenroText("CAP_CLEARMARK"));
    Btn_ClearSGF = add("Btn_ClearSGF", tenroText("CAP_CLEARBOARD"));
    Btn_Study = add("Btn_Study", tenroText("CAP_STUDYPAUSE"));
    Btn_Restore = add("Btn_Restore", tenroText("CAP_STUDYRESTORE"));
    Rbt_BKFirst = new QRadioButton(tenroText("CAP_STDOPE_BKFIRST"), parent);
    Rbt_WTFirst = new QRadioButton(tenroText("CAP_STDOPE_WTFIRST"), parent);
    Rbt_BKFirst->setObjectName(QStringLiteral("Rbt_BKFirst"));
    Rbt_WTFirst->setObjectName(QStringLiteral("Rbt_WTFirst"));
    // Both radio buttons have the same parent, so Qt unchecks one when the other is checked; code
    // that sets one need not clear the other.
    Rbt_BKFirst->setChecked(true);
    row->addWidget(Rbt_BKFirst);
    row->addWidget(Rbt_WTFirst);
    Btn_LoadSGF = add("Btn_LoadSGF", tenroText("CAP_LOADSGFFILE"));
    Btn_ResetBoard = add("Btn_ResetBoard", tenroText("CAP_RESIZEBOARD"));
    // The object names of the recording buttons differ from the member names: Btn_RecStart is
    // found as "Btn_StartRec", and likewise for pause and stop.
    Btn_RecStart = add("Btn_StartRec", tenroText("CAP_STARTREC"));
    Btn_RecPause = add("Btn_PauseRec", tenroText("CAP_PAUSEREC"));
    Btn_RecStop = add("Btn_StopRec", tenroText("CAP_STOPREC"));
    // They stay grey until set_RecBtns has looked at the voice, the recorder and the user's
    // rights.
    for (QPushButton *b : {Btn_RecStart, Btn_RecPause, Btn_RecStop})
        b->setEnabled(false);
    row->addStretch(1);

    PopMn_LoadSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_LoadSGF->addAction(tenroText("MENU_LOCALSGF"));
    Mnu_ServerSGF = PopMn_LoadSGF->addAction(tenroText("MENU_SERVERSGF"));
    Mnu_LocalSGFUN = PopMn_LoadSGF->addAction(tenroText("CAP_LDLOCALSGFUN"));
    Mnu_ServerSGFUN = PopMn_LoadSGF->addAction(tenroText("CAP_LDPTSGFUN"));
    // With a menu set, pressing the button opens the menu, so no clicked handler is connected for
    // it. The same holds for Btn_ResetBoard.
    Btn_LoadSGF->setMenu(PopMn_LoadSGF);
    Mnu_LocalSGF->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    Mnu_ServerSGF->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    Mnu_LocalSGFUN->setObjectName(QStringLiteral("Mnu_LocalSGFUN"));
    Mnu_ServerSGFUN->setObjectName(QStringLiteral("Mnu_ServerSGFUN"));
    PopMn_ReBdSize = new QMenu(this);
    // set_BoardSize accepts these same three sizes and ignores others; a new size has to be added
    // in both places.
    for (int sz : {9, 13, 19})
        connect(PopMn_ReBdSize->addAction(QString::number(sz)), &QAction::triggered, this,
                [this, sz] { set_BoardSize(sz); });
    Btn_ResetBoard->setMenu(PopMn_ReBdSize);

    connect(Btn_goStart, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goStartClick);
    connect(Btn_goPres5, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goPres5Click);
    connect(Btn_goPres, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goPresClick);
    connect(Btn_goNext, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goNextClick);
    connect(Btn_goNext5, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goNext5Click);
    connect(Btn_goEnd, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goEndClick);
    connect(Btn_goJump, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_goJumpClick);
    connect(Btn_ClearMark, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_ClearMarkClick);
    connect(Btn_ClearSGF, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_ClearSGFClick);
    connect(Btn_Study, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_StudyClick);
    connect(Btn_Restore, &QPushButton::clicked, this, &TFrameSchoolRoom::Btn_RestoreClick);
    // Runs parallel to the button list of the loop below: the first button gets
    // STUDYTOOL_ALTERNATE, the fifth STUDYTOOL_LETTERS. The initialiser mode = tools[i++] is
    // worked out once for each button, when its handler is made, not at the click.
    const int32_t tools[] = {STUDYTOOL_ALTERNATE, STUDYTOOL_BLACK, STUDYTOOL_WHITE, STUDYTOOL_DIGITS,
                             STUDYTOOL_LETTERS};
    int i = 0;
    for (QPushButton *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
        connect(b, &QPushButton::clicked, this, [this, mode = tools[i++]] { press_Tool(mode); });
    // clicked comes from the user and not from setChecked, so when press_Tool or Btn_StudyClick
    // sets these buttons from code, the turn in the manager is not written back.
    for (QRadioButton *r : {Rbt_BKFirst, Rbt_WTFirst})
        connect(r, &QRadioButton::clicked, this, [this] {
            // Only in the two trial modes does the choice change whose turn it is; in other modes
            // Is_BlackTurn is left alone.
            const int32_t m = Mng_LookOn->Now_Mod;
            if (m == STUDYMOD_RECTRIAL || m == STUDYMOD_BOARDTRIAL)
                Mng_LookOn->Is_BlackTurn = Rbt_BKFirst->isChecked();
        });
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] {
        if (!LecHost)
            return;
        // Events may run while the file dialog is open and the room may be deleted by them, so the
        // member call below waits for the check of self. An empty path means that no file was
        // chosen.
        QPointer<TFrameSchoolRoom> self(this);
        const QString path =
            LecHost->choose_OpenFile(this, tenroText("MSG_SGFFILE") + QStringLiteral("(*.sgf)|*.sgf"), QString());
        if (self && !path.isEmpty())
            load_LocalSGF(path);
    });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] {
        if (LecHost)
            LecHost->show_ServerSgfDlg(get_RoomNum());
    });
    // The host may return no dialog; then there is nothing to watch and the menu item keeps its
    // state.
    connect(Mnu_ServerSGFUN, &QAction::triggered, this, [this] {
        if (QWidget *dlg = LecHost ? LecHost->show_ServerSgfUnList() : nullptr)
            watch_SgfUnDlg(dlg);
    });
    connect(Mnu_LocalSGFUN, &QAction::triggered, this, [this] {
        if (!LecHost)
            return;
        QPointer<TFrameSchoolRoom> self(this);
        // The folder name is appended bare, so data() has to end with a slash.
        const QString dir = TTenroUserDirs::data() + QStringLiteral("self/");
        const QString path =
            LecHost->choose_OpenFile(this, tenroText("CAP_SGFUNCAP") + QStringLiteral("(*.sgn)|*.sgn"), dir);
        if (self && !path.isEmpty())
            load_SgfUnFile(path);
    });
}

// Builds the left side first, then the right: the font loop near the end touches the turn buttons
// made by crt_Tools, the page control and the bottom row, so all of them must exist by then.
void TFrameSchoolRoom::crt_Controls()
{
    using namespace frameschoolroom;
    resize(1028, 664);
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    auto *lcol = new QVBoxLayout(left);
    lcol->setContentsMargins(0, 0, 0, 0);
    Panel_Top = new QWidget(left);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    Panel_Top->setMinimumSize(300, 300);
    // Resizing the panel is handled in eventFilter, which moves the three corner buttons and has
    // the board drawn again. The filter is in place before Mng_LookOn exists, hence the null check
    // there.
    Panel_Top->installEventFilter(this);
    lcol->addWidget(Panel_Top, 1);
    Btn_ShowTools = button(Panel_Top, "Btn_ShowTools", QString());
    Btn_ShowCodP = button(Panel_Top, "Btn_ShowCodP", QString());
    Btn_FullScreenP = button(Panel_Top, "Btn_FullScreenP", QString());
    for (QPushButton *b : {Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP})
        b->setFixedSize(18, 18);
    Btn_ShowTools->setToolTip(tenroText("HINT_HIDETOOLBAR"));
    Btn_ShowCodP->setToolTip(tenroText("HINT_BOARDCOD"));
    Btn_FullScreenP->setToolTip(tenroText("CAP_FULLSCREEN"));
    TTenroDrawUtil::set_BoardEdgeBtns(Btn_ShowTools, Btn_ShowCodP, Btn_FullScreenP);
    Panel_Tools = new QWidget(left);
    Panel_Tools->setObjectName(QStringLiteral("Panel_Tools"));
    Panel_Tools->setFixedHeight(72);
    crt_Tools(Panel_Tools);
    lcol->addWidget(Panel_Tools);
    main->addWidget(left, 1);

    auto *right = new QWidget(this);
    right->setFixedWidth(300);
    auto *rcol = new QVBoxLayout(right);
    rcol->setContentsMargins(2, 2, 2, 2);
    auto *head = new QHBoxLayout;
    Image_IsSound = new QLabel(right);
    Image_IsSound->setObjectName(QStringLiteral("Image_IsSound"));
    ShpLabel_RecTime = TTenroDrawUtil::crt_RecClockLabel(right);
    head->addWidget(Image_IsSound);
    head->addStretch(1);
    head->addWidget(ShpLabel_RecTime);
    rcol->addLayout(head);
    PageCtrl = new QTabWidget(right);
    rcol->addWidget(PageCtrl, 1);
    auto *info = new QWidget(PageCtrl);
    PageCtrl->addTab(info, tenroText("CAP_SCLINFO"));
    TabSht_SCLSGFs = new QWidget(PageCtrl);
    PageCtrl->addTab(TabSht_SCLSGFs, tenroText("CAP_QPUNINFO"));

    auto *icol = new QVBoxLayout(info);
    icol->setContentsMargins(0, 0, 0, 0);
    // crt_Panes fills in split and users by reference. The sound buttons become children of users,
    // while the layout it returns arranges them.
    QSplitter *split = nullptr;
    QWidget *users = nullptr;
    QVBoxLayout *btns = crt_Panes(info, split, users);
    icol->addWidget(split, 1);
    SBtn_SdSet_Mic = button(users, "SBtn_SdSet_Mic", QString());
    SBtn_SdSet_WvVol = button(users, "SBtn_SdSet_WvVol", QString());
    SBtn_SdSet_RcPw = button(users, "SBtn_SdSet_RcPw", QString());
    SBtn_SdSet_Set = button(users, "SBtn_SdSet_Set", QString());
    // hints, pics and the button list of the loop run parallel, and i moves on only at the
    // tooltip, after the picture was taken. SBtn_SdSet_RcPw is third, so i is 2 and it gets
    // picture 7 and "SCM_RCMIC". A new button needs an entry in all three.
    const char *hints[] = {"SCM_MIC", "CAP_SOUNDVOLUME", "SCM_RCMIC", "CAP_PTSET"};
    const int pics[] = {4, 3, 7, 5};
    int i = 0;
    for (QPushButton *b : {SBtn_SdSet_Mic, SBtn_SdSet_WvVol, SBtn_SdSet_RcPw, SBtn_SdSet_Set}) {
        b->setFixedSize(24, 24);
        TTenroDrawUtil::set_BtnPicture(b, TResName::SclWvBtnList, TResName::SclWvBtnAList, pics[i]);
        b->setToolTip(tenroText(hints[i++]));
        btns->addWidget(b);
    }
    btns->addStretch(1);
    // This button takes the microphone back, and at the start the teacher has it already.
    SBtn_SdSet_RcPw->setEnabled(false);

    auto *scol = new QVBoxLayout(TabSht_SCLSGFs);
    auto *sgfInfoCap = new QLabel(tenroText("CAP_SGFINFO"), TabSht_SCLSGFs);
    sgfInfoCap->setObjectName(QStringLiteral("Label_SGFInfo"));
    sgfInfoCap->setFont(tenroUi().SFT_BIG);
    scol->addWidget(sgfInfoCap);
    Memo_SGFInfo = new QPlainTextEdit(TabSht_SCLSGFs);
    Memo_SGFInfo->setReadOnly(true);
    scol->addWidget(Memo_SGFInfo);
    ListView_SgfUn = new QTreeWidget(TabSht_SCLSGFs);
    ListView_SgfUn->setObjectName(QStringLiteral("ListView_SgfUn"));
    ListView_SgfUn->setColumnCount(3);
    ListView_SgfUn->setHeaderLabels(
        {tenroText("CAP_SGFUTNUM"), tenroText("CAP_SGFUTNAME"), tenroText("CAP_SGFRESULT")});
    ListView_SgfUn->setRootIsDecorated(false);
    scol->addWidget(ListView_SgfUn, 1);
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it, int) { load_SgfUnRow(ListView_SgfUn->indexOfTopLevelItem(it)); });
    // sel_sgfnum counts from 1, as the first column does: the top row gives 1, the third 3, and no
    // current row gives -1.
    connect(ListView_SgfUn, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *it, QTreeWidgetItem *) {
        sel_sgfnum = it ? ListView_SgfUn->indexOfTopLevelItem(it) + 1 : -1;
    });

    crt_RoomBtns(right);
    Tools->Menu_At = QPoint(0, 0);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    for (QPushButton *b : {Btn_ChatImgs, Btn_RStudy, Btn_PreChatMsg, Btn_RMenu, Btn_RExtRoom, Btn_RShowNum, Btn_ROrbit})
        bottom->addWidget(b);
    // the page control, the turn choice and the bottom buttons in the normal program font
    for (QWidget *w : std::initializer_list<QWidget *>{PageCtrl, Rbt_BKFirst, Rbt_WTFirst, Btn_RStudy, Btn_PreChatMsg,
                                                       Btn_RMenu, Btn_RExtRoom, Btn_RShowNum, Btn_ROrbit})
        w->setFont(tenroUi().SFT_NORM);
    // The search goes down through all levels, but it finds only the push buttons made so far; one
    // created later has to be given to keep_Caption separately.
    for (QPushButton *b : findChildren<QPushButton *>())
        TTenroDrawUtil::keep_Caption(b);
    rcol->addLayout(bottom);
    rcol->addWidget(Edit_Chat);
    main->addWidget(right);

    // The menu and its items belong to Cls. The members set below are further pointers to the same
    // objects, and its three callbacks lead the teacher's choices into this room.
    Cls = new TSclClassCtrl(this, true);
    PMnu_SclSet = Cls->PMnu_SclSet;
    Menu_SdRcCap2 = Cls->Menu_SdRcCap;
    Menu_SdRc_UDP2 = Cls->Menu_SdRc_UDP;
    Menu_SdRc_TCP2 = Cls->Menu_SdRc_TCP;
    Menu_Set_PDgm = Cls->Menu_Set_PDgm;
    Menu_Set_FDgm = Cls->Menu_Set_FDgm;
    Menu_Set_PHnd = Cls->Menu_Set_PHnd;
    Menu_Set_FHnd = Cls->Menu_Set_FHnd;
    Cls->on_RecvMode = [this](bool udp) { choose_RecvMode(udp); };
    Cls->on_PmDgm = [this](bool on) { dNet_Snd_PmFtDgm(on); };
    Cls->on_PmHnd = [this](bool on) { dNet_Snd_PmFtHnd(on); };
    // Taking the microphone back is the same step as giving it away, with the own id as the
    // target.
    connect(SBtn_SdSet_RcPw, &QPushButton::clicked, this, [this] { dNet_Snd_MicUser(own_Id()); });
    crt_SclUserMenu(true);
    // The position comes in viewport coordinates, so it is the viewport and not the list that maps
    // it to the screen. A click below the last row finds no item and opens no menu.
    connect(ListView_RoomUser, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *it = ListView_RoomUser->itemAt(pos))
            popup_UserMenu(it->text(frameschoolroom::kColUsid), true, ListView_RoomUser->viewport()->mapToGlobal(pos));
    });
    // isHidden looks at the panel's own state, so the switch also works while the room itself is
    // not on screen. After setVisible it gives the new state, and the hint then names the opposite
    // action.
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this] {
        Panel_Tools->setVisible(Panel_Tools->isHidden());
        Btn_ShowTools->setToolTip(tenroText(Panel_Tools->isHidden() ? "HINT_SHOWTOOLBAR" : "HINT_HIDETOOLBAR"));
        TTenroDrawUtil::set_BtnPicture(Btn_ShowTools, TResName::NormToolsBtnList, TResName::NormToolsBtnAList,
                                       !Panel_Tools->isHidden() ? 1 : 0);
    });
}

void TFrameSchoolRoom::watch_SgfUnDlg(QWidget *dlg)
{
    // The item stays grey while the list is open, however it opens or closes.
    if (Dlg_SgfUn != dlg) {
        // The filter follows the newest dialog alone; otherwise an older one could still switch
        // the menu item.
        if (Dlg_SgfUn)
            Dlg_SgfUn->removeEventFilter(this);
        Dlg_SgfUn = dlg;
        dlg->installEventFilter(this);
        // Makes the item usable again if the dialog is deleted instead of being hidden. The
        // connection is made once for each new dialog, as the enclosing test skips one that is
        // already watched.
        connect(dlg, &QObject::destroyed, this, [this] { Mnu_ServerSGFUN->setEnabled(true); });
    }
    // The dialog may have been shown before the filter was installed, so its present state is read
    // directly.
    Mnu_ServerSGFUN->setEnabled(!dlg->isVisible());
}

void TFrameSchoolRoom::chat_UserClick(const QString &usid)
{
    popup_UserMenu(usid, false, QCursor::pos());
}

void TFrameSchoolRoom::popup_UserMenu(const QString &usid, bool fromlist, const QPoint &at)
{
    // From the list the microphone item may be offered too.
    prep_SclUserMenu(usid, fromlist);
    UsMenu->menu()->popup(at);
}

// Watches two objects: the courseware dialog, for its menu item, and Panel_Top, for its size. The
// events are looked at and then passed on to the base, so none is swallowed here.
bool TFrameSchoolRoom::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Dlg_SgfUn && (ev->type() == QEvent::Show || ev->type() == QEvent::Hide))
        Mnu_ServerSGFUN->setEnabled(ev->type() == QEvent::Hide);
    if (obj == Panel_Top && ev->type() == QEvent::Resize) {
        // The corner buttons are 18 pixels wide, so w - 20 leaves 2 at the right edge. In a panel
        // of 600 by 500 they stand at (580, 3), (580, 480) and (580, 455). They are raised
        // afterwards so that the board does not cover them.
        const int w = Panel_Top->width(), h = Panel_Top->height();
        Btn_FullScreenP->move(w - 20, 3);
        Btn_ShowTools->move(w - 20, h - 20);
        Btn_ShowCodP->move(w - 20, h - 45);
        for (QPushButton *b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP})
            b->raise();
        // A new size draws the empty board again: the stones go back on it.
        if (Mng_LookOn) {
            Mng_LookOn->set_Resize();
            Mng_LookOn->to_Repaint();
        }
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// Searches all levels below the room by object name and gives nullptr when no widget has that
// name.
QWidget *TFrameSchoolRoom::tool_Button(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// ---- helpers

const TTenroUserInfo *TFrameSchoolRoom::hall_User(const QString &usid) const
{
    // An empty id has no user. The own record is tried before the host's list, so the teacher is
    // found even without a frame host; callers have to expect nullptr.
    if (usid.isEmpty())
        return nullptr;
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO; me && me->user_id == usid)
        return me;
    IRoomFrameHost *h = get_FrameHost();
    return h ? h->get_UserInfo_InAll(usid) : nullptr;
}

// Callers test is_Recording before they build the action, so no bytes are made while nothing is
// recorded. The check here guards against a missing recorder only.
void TFrameSchoolRoom::rec_Act(const QByteArray &act)
{
    if (Recorder)
        Recorder->add_Action(act);
}

// ---- room slots

void TFrameSchoolRoom::game_goStone(int32_t px, int32_t py, int32_t stcol)
{
    // Nothing is placed or sent at this point: the move is merely written to the running
    // recording.
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoStone(Recorder->tm_Mark(), px, py, stcol));
}

void TFrameSchoolRoom::game_goMark(int32_t px, int32_t py, QChar addmark)
{
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoMark(Recorder->tm_Mark(), px, py, addmark));
}

void TFrameSchoolRoom::send_ChatMsg(const QString &text)
{
    // Text that send_Chat refuses is not recorded, because the condition stops at its first false
    // part.
    if (send_Chat(text) && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_ShowTxt(Recorder->tm_Mark(), text));
}

void TFrameSchoolRoom::rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    // put_ScmDgm works on the copy and the recorded fields are read from that same copy
    // afterwards; the caller's diagram stays untouched.
    TKZHanvoSmcDgm d = dgminfo;
    if (put_ScmDgm(d) && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GO_SmcDgm(Recorder->tm_Mark(), d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo,
                                       d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr));
}

// ---- board actions

void TFrameSchoolRoom::set_ToolBtnEnabled()
{
    // The buttons follow from the manager's mode alone, so this has to run after every step that
    // can change Now_Mod. The trial modes switch on Btn_Restore and the turn choice, replay
    // switches on stepping forward and the jump, and outside replay the stone and label tools
    // work.
    const int32_t m = Mng_LookOn->Now_Mod;
    const bool study = m == STUDYMOD_RECTRIAL || m == STUDYMOD_BOARDTRIAL;
    const bool record = m == STUDYMOD_REPLAY;
    Btn_Study->setEnabled(!study);
    Btn_Restore->setEnabled(study);
    Rbt_BKFirst->setEnabled(study);
    Rbt_WTFirst->setEnabled(study);
    Btn_LoadSGF->setEnabled(true);
    Btn_ResetBoard->setEnabled(true);
    Btn_ClearSGF->setEnabled(m != STUDYMOD_FREE);
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres})
        b->setEnabled(true);
    for (QWidget *b : std::initializer_list<QWidget *>{Btn_goNext, Btn_goNext5, Btn_goEnd, Edit_GoJump, Btn_goJump})
        b->setEnabled(record);
    for (QPushButton *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht, Btn_ClearMark})
        b->setEnabled(!record);
    if (!record)
        for (QPushButton *b : {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht})
            b->setChecked(b == Btn_BKWTTrs);
    // The chosen tool does not survive this call: the manager goes back to alternating stones in
    // every mode.
    Mng_LookOn->set_MarkMode(STUDYTOOL_ALTERNATE);
}

// Selects a tool and shows it on the buttons. The tool numbers have to follow each other from
// STUDYTOOL_ALTERNATE in the order of btns, since the index is their difference; a number outside
// the five is ignored.
void TFrameSchoolRoom::press_Tool(int32_t mode)
{
    QPushButton *btns[] = {Btn_BKWTTrs, Btn_AddBlack, Btn_AddWhite, Btn_AddNum, Btn_AddCht};
    const int idx = mode - STUDYTOOL_ALTERNATE;
    if (idx < 0 || idx > 4)
        return;
    // Exactly one stays pressed; the pressed one clicked again stays pressed.
    for (int i = 0; i < 5; ++i)
        btns[i]->setChecked(i == idx);
    Mng_LookOn->set_MarkMode(mode);
    // The turn buttons are enabled in the trial modes only. Choosing black stones then marks white
    // as next, and the other way round; this changes just the buttons, since setChecked raises no
    // clicked signal.
    const bool radios = Rbt_BKFirst->isEnabled();
    if (mode == STUDYTOOL_BLACK && radios)
        Rbt_WTFirst->setChecked(true);
    else if (mode == STUDYTOOL_WHITE && radios)
        Rbt_BKFirst->setChecked(true);
}

// A result above 0 means that the board really moved. Otherwise nothing is recorded, so a playback
// holds no empty steps. The other step buttons follow the same rule.
void TFrameSchoolRoom::Btn_goStartClick()
{
    if (Mng_LookOn->go_Start(true) > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoStart(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_goPres5Click()
{
    if (Mng_LookOn->go_Pres5() > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoBack5(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_goPresClick()
{
    if (Mng_LookOn->go_Pres(true) > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoBack(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_goNextClick()
{
    if (Mng_LookOn->go_Next(true) > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoNext(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_goNext5Click()
{
    if (Mng_LookOn->go_Next5() > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoNext5(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_goEndClick()
{
    // Recorded as a jump to the number reached, read from St_Index after the move, so the entry
    // names a definite position.
    if (Mng_LookOn->go_End() > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoJump(Recorder->tm_Mark(), Mng_LookOn->St_Index));
}

void TFrameSchoolRoom::Btn_goJumpClick()
{
    bool ok = false;
    // Empty text does not convert to a number, so ok is false and the board stays where it is.
    const int n = Edit_GoJump->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    if (Mng_LookOn->go_ToNum(n) > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoJump(Recorder->tm_Mark(), n));
}

void TFrameSchoolRoom::Btn_ClearMarkClick()
{
    if (Mng_LookOn->clear_Marks(true) > 0 && Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_ClrMark(Recorder->tm_Mark()));
}

// Unlike the step buttons this records the action without asking for a result. The buttons are set
// after clearing because they depend on the mode the manager is in by then.
void TFrameSchoolRoom::Btn_ClearSGFClick()
{
    Mng_LookOn->clear_Marks(true);
    Mng_LookOn->clear_RMBoard(true);
    set_ToolBtnEnabled();
    Memo_SGFInfo->clear();
    if (Host)
        Host->update_FormCaption();
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoClrBoard(Recorder->tm_Mark()));
}

// The manager decides whether a trial can begin; on 0 or less neither the buttons nor the
// recording change. The turn is read back from it, so the radio buttons show whose move it is at
// this position.
void TFrameSchoolRoom::Btn_StudyClick()
{
    if (Mng_LookOn->set_ToStudyPlay() <= 0)
        return;
    Rbt_BKFirst->setChecked(Mng_LookOn->Is_BlackTurn);
    Rbt_WTFirst->setChecked(!Mng_LookOn->Is_BlackTurn);
    set_ToolBtnEnabled();
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoBeginStudy(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::Btn_RestoreClick()
{
    // When the manager does not leave the trial, the buttons stay as they are and no end of study
    // is recorded.
    if (Mng_LookOn->set_ToStudyOnly() <= 0)
        return;
    set_ToolBtnEnabled();
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_GoEndStudy(Recorder->tm_Mark()));
}

void TFrameSchoolRoom::set_BoardSize(int32_t size)
{
    if (size != 9 && size != 13 && size != 19)
        return;
    // The old position is cleared before the size changes, and the server is told afterwards with
    // the room number and the new size.
    Mng_LookOn->clear_RMBoard(true);
    Mng_LookOn->reset_BoardSize(size);
    TTENRONETTransActionRoot::do_SendTrs(1511, {QString::number(get_RoomNum()), QString::number(size)});
    set_ToolBtnEnabled();
    Memo_SGFInfo->clear();
    if (Host)
        Host->update_FormCaption();
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_ReSizeBd(Recorder->tm_Mark(), size));
}

void TFrameSchoolRoom::load_LocalSGF(const QString &path)
{
    // A record that does not load is told (the manager's box) and leaves the board, and with it
    // every listener's, as it was.
    if (Mng_LookOn->load_SGFFile(path) > 0) {
        show_SgfInfo(true);
        // Kept as the manager writes it out, not as the file had it. first_Action needs this text
        // when a recording starts later, while the record is still on the board.
        rec_sgfstr = Mng_LookOn->SGF_Info ? Mng_LookOn->SGF_Info->create_SgfString() : QString();
        if (Recorder && Recorder->is_Recording())
            rec_Act(R::crtMsgBts_LoadSGF(Recorder->tm_Mark(), rec_sgfstr));
        // Goes through the button's handler so that the jump is recorded as well. It must follow
        // the load action, or a playback would jump before it has the record.
        Btn_goEndClick();
    }
    set_ToolBtnEnabled();
}

void TFrameSchoolRoom::dotrs_LoadServerSGFString(const QString &qpinfo)
{
    // The server gives the record to the room itself: nothing is sent.
    if (Mng_LookOn->try_LoadSGFText(qpinfo) != 1) {
        set_ToolBtnEnabled();
        return;
    }
    // Taken before the jump for the same reason as with a local file: the recording needs the
    // record first.
    rec_sgfstr = Mng_LookOn->SGF_Info ? Mng_LookOn->SGF_Info->create_SgfString() : QString();
    if (Recorder && Recorder->is_Recording())
        rec_Act(R::crtMsgBts_LoadSGF(Recorder->tm_Mark(), rec_sgfstr));
    Mng_LookOn->clear_Marks(true);
    Btn_goEndClick();
    show_SgfInfo(true);
    set_ToolBtnEnabled();
}

void TFrameSchoolRoom::fill_SgfUn(const QByteArray &bytes)
{
    // The records are gathered in a local list, and SgfUn_List is replaced only when at least one
    // of them parsed. Of three texts with a broken second one, two remain and are numbered 1 and
    // 2.
    std::vector<std::unique_ptr<TTenroSGFInfo>> recs;
    for (const QString &text : TTenroSGFInfo::get_SGFUNListSGF(QString::fromUtf8(bytes))) {
        auto rec = std::make_unique<TTenroSGFInfo>();
        if (rec->loadFromString(text, true) == 1)
            recs.push_back(std::move(rec)); // a record that does not parse is skipped
    }
    // Nothing usable in it: the courseware loaded before stays, and the teacher is told.
    if (recs.empty()) {
        Show_KZFMsgDlg_Ifc(tenroText("ERR_SGFERROR"));
        return;
    }
    SgfUn_List = std::move(recs);
    ListView_SgfUn->clear();
    // Reset after the list was cleared, so that no row number of the old courseware survives.
    sel_sgfnum = -1;
    // Row i of the list shows SgfUn_List[i], and load_SgfUnRow relies on that: sorting or removing
    // rows alone would load the wrong record. The number shown is one higher than the index.
    for (size_t i = 0; i < SgfUn_List.size(); ++i) {
        auto *row = new QTreeWidgetItem(ListView_SgfUn);
        row->setText(0, QString::number(i + 1));
        row->setText(1, SgfUn_List[i]->game_name);
        row->setText(2, SgfUn_List[i]->get_ResultString());
    }
    PageCtrl->setCurrentWidget(TabSht_SCLSGFs);
}

void TFrameSchoolRoom::load_SgfUnFile(const QString &path)
{
    // A file that cannot be read as courseware is told and leaves the loaded list as it was.
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && f.size() > frameschoolroom::MAX_SgnBytes) {
        Show_KZFMsgDlg_Ifc(tenroText("ERR_SGNTOOBIG"));
        return;
    }
    // One byte more than the limit is asked for, so a file that grew after the size check still
    // shows up: 1048577 bytes read is more than 1048576 and is refused. A file that did not open
    // gives an empty array and fails the lower bound.
    const QByteArray bytes = f.isOpen() ? f.read(frameschoolroom::MAX_SgnBytes + 1) : QByteArray();
    if (bytes.size() < 10 || bytes.size() > frameschoolroom::MAX_SgnBytes) {
        Show_KZFMsgDlg_Ifc(tenroText("ERR_SGFERROR"));
        return;
    }
    fill_SgfUn(bytes);
}

void TFrameSchoolRoom::dotrs_LoadSgfUNData(const QString &sgfuninfo)
{
    // Turned into bytes so that server data and files take the same path through fill_SgfUn.
    fill_SgfUn(sgfuninfo.toUtf8());
}

void TFrameSchoolRoom::load_SgfUnRow(int row)
{
    // Also catches the -1 that indexOfTopLevelItem gives for an item not at the top level.
    if (row < 0 || row >= int(SgfUn_List.size()))
        return;
    // The list keeps ownership of the record. Unlike a record from a file, this one is not
    // followed by a jump to the end.
    if (Mng_LookOn->load_SGFObject(SgfUn_List[size_t(row)].get()) >= 1) {
        show_SgfInfo(true);
        rec_sgfstr = Mng_LookOn->SGF_Info ? Mng_LookOn->SGF_Info->create_SgfString() : QString();
        if (Recorder && Recorder->is_Recording())
            rec_Act(R::crtMsgBts_LoadSGF(Recorder->tm_Mark(), rec_sgfstr));
    }
    set_ToolBtnEnabled();
}

// ---- coming back

void TFrameSchoolRoom::ini_SclRmState(const TGoSclRmState &st)
{
    // A state with another form number is dropped before anything in the room has changed.
    if (st.form != 1026)
        return;
    // The room number goes first because later messages are sent with it.
    set_RoomNum(st.roomid);
    set_IsSound(st.issound);
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
        add_user(*me, true);
    // The microphone is back with the teacher whatever was so before, which is also why the player
    // is closed at the end.
    Usid_Mic = own_Id();
    Is_SclPmDgm = st.candgm;
    Is_SclPmHnd = st.canhnd;
    add_userList(st.uslist, st.ushndlst);
    // The order is clear, size, contents: ini_AllMng puts its stones on a board that is empty and
    // already has the right size.
    Mng_LookOn->clear_RMBoard(false);
    Mng_LookOn->reset_BoardSize(st.bdsize);
    Mng_LookOn->ini_AllMng(st.sclsts, st.sgfstring, st.sdindex, st.strecd, st.stdystlist, st.mkrecd, st.stdymklist);
    if (Mng_LookOn->SGF_Info && (st.sclsts == STUDYMOD_REPLAY || st.sclsts == STUDYMOD_RECTRIAL)) {
        // Taken over as it came, so that a recording begun after the return can still start with
        // the record.
        rec_sgfstr = st.sgfstring;
        show_SgfInfo(true);
    }
    set_ToolBtnEnabled();
    set_PmChecks();
    if (TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr)
        out->Close();
}

// ---- users

void TFrameSchoolRoom::set_UserCount()
{
    TGoSclRoomBase::set_UserCount();
    // The teacher has a row too, so one row means that he is alone and two mean a listener.
    // ACMWaveIn1Data sends no voice while this is false.
    Is_OtherUser = ListView_RoomUser->topLevelItemCount() > 1;
}

void TFrameSchoolRoom::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (!usinfo.user_id.isEmpty())
        put_User(usinfo);
}

void TFrameSchoolRoom::add_userList(const QStringList &uslist, const QStringList &hndlist)
{
    if (uslist.isEmpty())
        return;
    // The cast is needed because the lookup callback hands out a pointer to non-const, while
    // hall_User gives a const one.
    TSclClassCtrl::add_Users(
        ListView_RoomUser, uslist, hndlist, Hands,
        [this](const QString &id) { return const_cast<TTenroUserInfo *>(hall_User(id)); },
        [this](const TTenroUserInfo &u) { add_user(u, false); });
    // A list of three ids or fewer is not sorted here.
    if (uslist.size() > 3)
        sort_Users();
}

void TFrameSchoolRoom::add_userByIP(const TTenroUserInfo &usinfo, int32_t port)
{
    // Read before the insert, which would make every user look known. The insert itself replaces
    // an old entry, so a changed address or port takes effect, and a known user is updated instead
    // of added twice.
    const bool known = UserIp_Dic.contains(usinfo.user_id);
    UserIp_Dic.insert(usinfo.user_id, {usinfo.user_id, usinfo.user_ip, port});
    if (known)
        update_user(usinfo);
    else
        add_user(usinfo, false);
}

void TFrameSchoolRoom::del_user(const QString &userid)
{
    if (userid.isEmpty())
        return;
    UserIp_Dic.remove(userid);
    // Deleting the item also takes its row out of the tree. The count comes after that, so that
    // Is_OtherUser sees the smaller list.
    if (QTreeWidgetItem *item = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete item;
    set_UserCount();
    Hands.remove(userid);
    // When the holder of the microphone leaves, it returns to the teacher by the same path as a
    // message from the server. The 4 has no effect here, since the mark is read only for other
    // users.
    if (userid == Usid_Mic && userid != own_Id())
        dNet_SclRc_WhoMicPw(own_Id(), 4);
}

// The teacher's own row has no picture: he is the room.
int32_t TFrameSchoolRoom::row_Icon(const QString &usid, const TTenroUserInfo *u) const
{
    // The microphone goes before the hand: a user who has both shows the microphone, and -1 means
    // no picture.
    if (!usid.isEmpty() && usid == Usid_Mic && usid != own_Id())
        return SCLICON_MIC;
    return Hands.contains(usid) ? SCLICON_HAND : -1;
}

// ---- microphone, hands, permissions

void TFrameSchoolRoom::set_PmChecks()
{
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
}

void TFrameSchoolRoom::dNet_SclRc_OwnDoSelMicPw(const QString &usid)
{
    dNet_Snd_MicUser(usid);
}

// The teacher's own choice of speaker: applied here at once, then sent to the server. An empty id
// is ignored.
void TFrameSchoolRoom::dNet_Snd_MicUser(const QString &usid)
{
    if (usid.isEmpty())
        return;
    // Taking the microphone back makes sense only while someone else has it and the room has
    // voice.
    SBtn_SdSet_RcPw->setEnabled(usid != own_Id() && Rm_IsSound);
    const QString before = Usid_Mic;
    // Set before the rows are drawn again because row_Icon reads it. Both rows need it: the old
    // holder loses the picture and the new one gains it.
    Usid_Mic = usid;
    if (before != usid) {
        doSc_ReUpdUser(before, false);
        doSc_ReUpdUser(usid, false);
    }
    TTENRONETTransActionRoot::do_SendTrs(200, {QString::number(get_RoomNum()), usid});
    if (LecHost)
        LecHost->send_UdpHello();
}

void TFrameSchoolRoom::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    // Looks at the holder before the change, so it must stay above the assignment below.
    if (Usid_Mic == me && LecHost)
        LecHost->send_UdpHello();
    Usid_Mic = usid;
    TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr;
    // With another speaker the player is opened if it was closed. With the teacher speaking it is
    // closed at the end, since there is nobody to listen to.
    if (usid != me) {
        if (out && out->is_Closed())
            out->OpenByFormat_Ilbc();
        SBtn_SdSet_RcPw->setEnabled(true);
        if (auto *u = const_cast<TTenroUserInfo *>(hall_User(usid))) {
            // The hand goes down once its owner may speak, and it goes before the row is drawn
            // again. A user found neither here nor in the hall skips this whole block, the notice
            // included.
            Hands.remove(usid);
            doSc_ReUpdUser(usid, false);
            // already a notice line
            const QString note = get_SdOpeNoteStr(opmark, u->user_nickname);
            if (!note.isEmpty())
                add_SysInfo(note);
            upd_AllUsView();
        }
        return;
    }
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("SCM_PUNT10")));
    SBtn_SdSet_RcPw->setEnabled(false);
    upd_AllUsView();
    if (out)
        out->Close();
}

void TFrameSchoolRoom::dNet_Snd_PmFtDgm(bool ispms)
{
    // Without a change nothing is sent; the menu marks are just set again so that they show the
    // true state.
    if (ispms == Is_SclPmDgm) {
        set_PmChecks();
        return;
    }
    Is_SclPmDgm = ispms;
    set_PmChecks();
    TTENRONETTransActionRoot::do_SendTrs(202, {QString::number(get_RoomNum()), frameschoolroom::flag(ispms)});
}

void TFrameSchoolRoom::dNet_Snd_PmFtHnd(bool ispms)
{
    if (ispms == Is_SclPmHnd) {
        set_PmChecks();
        return;
    }
    Is_SclPmHnd = ispms;
    set_PmChecks();
    // Hands are shown in the rows, so all rows are refreshed when the permission changes; the
    // permission for diagrams needs no such step.
    upd_AllUsPwHnd();
    TTENRONETTransActionRoot::do_SendTrs(203, {QString::number(get_RoomNum()), frameschoolroom::flag(ispms)});
}

void TFrameSchoolRoom::dNet_SclRc_PmFtDgm(bool ispms)
{
    // The server's word is taken over and not sent back, so the two sides do not answer each other
    // endlessly.
    Is_SclPmDgm = ispms;
    set_PmChecks();
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4")));
}

void TFrameSchoolRoom::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    set_PmChecks();
    upd_AllUsPwHnd();
    add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6")));
}

void TFrameSchoolRoom::choose_RecvMode(bool udp)
{
    chg_RecvMode(udp);
}

// ---- voice

void TFrameSchoolRoom::set_IsSound(bool issound)
{
    Rm_IsSound = issound;
    if (issound) {
        // An immediate hello goes out only when the timer was at rest; calling this again with
        // voice on sends no extra one but restarts the interval.
        if (LecHost && !Timer_Hello->isActive())
            LecHost->send_UdpHello();
        Timer_Hello->start();
        if (ACWave_In && ACWave_In->is_Closed()) {
            const bool opened = ACWave_In->OpenByFormat_Ilbc();
            // A missing input device is told once. The first failure sets NoSdIn_Told, further
            // ones stay silent, and a successful opening clears it so that a later failure is told
            // again.
            if (!opened && !NoSdIn_Told)
                add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_NOSDINDEVICE")));
            NoSdIn_Told = !opened;
        }
    } else {
        Timer_Hello->stop();
        close_Capture();
    }
    show_SoundMark(Image_IsSound, issound);
    // Starting a recording depends on Rm_IsSound, so the buttons have to follow it.
    set_RecBtns();
}

void TFrameSchoolRoom::ACMWaveIn1Data(const QByteArray &data, int size)
{
    // The sound is coded once and the same bytes serve both the recording and the sending. An
    // empty result ends the matter for both.
    const QByteArray coded = code_Voice(data, size);
    if (coded.isEmpty())
        return;
    // The recording takes the teacher's sound even while another user has the microphone; the
    // sending below does not.
    if (Recorder && Recorder->is_Recording())
        Recorder->add_Sound(coded);
    if (Is_OtherUser && Usid_Mic == own_Id() && LecHost)
        LecHost->send_Voice(get_RoomNum(), coded);
}

// ---- leaving

void TFrameSchoolRoom::ask_Leave(std::function<void()> onyes)
{
    // A recording running or not yet written is lost by leaving: the question says so.
    const QString q = TKeptRecdUnit::leave_Text(Recorder && (Recorder->is_Recording() || Recorder->has_Unsaved()));
    // Without a host nobody can be asked, so leaving goes ahead at once.
    if (!LecHost) {
        onyes();
        return;
    }
    QPointer<TFrameSchoolRoom> self(this);
    LecHost->ask_YesNo(this, q, [self, onyes](bool yes) {
        // The room may have gone while the question was open.
        if (self && yes)
            onyes();
    });
}

void TFrameSchoolRoom::exit_Room()
{
    ask_Leave([this] { exit_Room_Frc(); });
}

void TFrameSchoolRoom::exit_Room_Frc()
{
    // Discarded before exit_Room_Frc2, whose keep_LongRec would otherwise save the running lesson.
    // The user has already agreed to lose it when the call comes through exit_Room.
    if (Recorder && (Recorder->is_Recording() || Recorder->has_Unsaved()))
        Recorder->discard();
    exit_Room_Frc2();
    if (Host)
        Host->post_CloseRoom(get_RoomNum());
}

void TFrameSchoolRoom::exit_Room_Frc2()
{
    // This way of leaving asks nothing, so a recording that is long enough is written first.
    keep_LongRec();
    close_Capture();
    if (TACMWaveOut *out = LecHost ? LecHost->voice_Out() : nullptr)
        out->Close();
    // opt_FullScreen is called only while full screen is on, so the window is left alone when it
    // already has its normal size.
    if (Host && Host->is_FullScreen())
        Host->opt_FullScreen();
}

// ---- other controls

// ---- recording

qint64 TFrameSchoolRoom::TRecClock::get_ElapsedMs() const
{
    // A manual value of 0 or more replaces the real time; a negative one leaves it to the timer.
    // The timer starts at the first question, so the time counts from then on and not from the
    // building of the room.
    if (manual >= 0)
        return manual;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void TFrameSchoolRoom::set_RecBtns()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const bool recording = Recorder && Recorder->is_Recording();
    const bool unsaved = Recorder && Recorder->has_Unsaved();
    // A new lesson waits until the last one is written or discarded, and the user needs the right
    // to upload.
    Btn_RecStart->setEnabled(Rm_IsSound && !recording && !unsaved && me && me->can_UpLoad_Go());
    Btn_RecPause->setEnabled(recording);
    // A lesson whose file could not be written is saved elsewhere through the stop button.
    Btn_RecStop->setEnabled(recording || unsaved);
}

QByteArray TFrameSchoolRoom::first_Action() const
{
    using namespace frameschoolroom;
    // Gives the state from which a playback starts, so it must hold all that stood on the board
    // before the first recorded action. What goes in depends on the mode: bare stones and marks,
    // or a record with a step.
    const TTenroStudyRMMng &m = *Mng_LookOn;
    const TTenroSGFInfo *r = m.SGF_Info.get();
    qint32 step = m.St_Index;
    if (step < 1) {
        // Separates two positions before the first move. With a record that has add_stones, replay
        // and St_Index 0, a Yd_index of 1 gives step 0, while a Yd_index of 0 gives -1. A record
        // without such stones gives 0 in both cases.
        const bool setup = m.Now_Mod == STUDYMOD_REPLAY ? m.Yd_index == 1 : m.Yd_index > 0;
        step = setup ? 0 : (r && (!r->yield_stones.isEmpty() || !r->add_stones.isEmpty()) ? -1 : 0);
    }
    switch (m.Now_Mod) {
    case STUDYMOD_FREE: return R::crtMsgBts_IniA(m.Go_Road, recd_Stones(m.St_AddStones), recd_Marks(m.SgPlay_Marks));
    case STUDYMOD_BOARDTRIAL:
        // A trial on a free board keeps two layers, the position it began from and the stones
        // tried on it, so both go in, each with its own marks.
        return R::crtMsgBts_IniD(m.Go_Road, recd_Stones(m.NowBdStones), recd_Stones(m.St_AddStones),
                                 recd_Marks(m.SgPlay_Marks), recd_Marks(m.St_Marks));
    case STUDYMOD_REPLAY: return R::crtMsgBts_IniB(rec_sgfstr, step);
    case STUDYMOD_RECTRIAL:
        return R::crtMsgBts_IniC(rec_sgfstr, step, recd_Stones(m.St_AddStones), recd_Marks(m.St_Marks));
    default: return {};
    }
}

void TFrameSchoolRoom::Btn_StartRecClick()
{
    if (!LecHost || Recorder->is_Recording() || Recorder->has_Unsaved())
        return;
    // The room may be gone when the text box closes; an empty name means no recording.
    QPointer<TFrameSchoolRoom> self(this);
    const QString name = LecHost->ask_Text(this, tenroText("CAP_RECNAME"));
    if (self && !name.isEmpty())
        start_Rec(name);
}

void TFrameSchoolRoom::start_Rec(const QString &name)
{
    // Checked again because the state may have changed while the name was being asked.
    if (!LecHost || Recorder->is_Recording() || Recorder->has_Unsaved())
        return;
    // The name is the user's: it is made a plain file name kept in the recordings folder.
    const QString path = TLectureRecorder::file_Path(LecHost->prog_Dir(), name);
    if (path.isEmpty())
        return;
    // An existing recording is not overwritten. The user is offered its folder and has to begin
    // again with another name.
    if (QFile::exists(path)) {
        QString q = tenroText("QP_VDSVMSG3");
        q.replace(QStringLiteral("%1%"), TLectureRecorder::safe_Name(name));
        const QString dir = TTenroRecdUtils::get_RecdFolder(LecHost->prog_Dir());
        ILectureRoomHost *h = LecHost;
        // The answer may come when the room is gone, so the lambda holds the host and the folder
        // and not the room.
        LecHost->ask_Choice(this, q, tenroText("QP_OPDIR"), tenroText("CAP_CLOSE"), 20, [h, dir](bool yes) {
            if (yes)
                h->open_Folder(dir);
        });
        return;
    }
    Recorder->start(path, first_Action());
    // The notice about full sound comes at most once for each recording, so it is armed anew here.
    Rec_FullTold = false;
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, 0);
    ShpLabel_RecTime->show();
    Timer_Rec->start();
    set_RecBtns();
}

void TFrameSchoolRoom::Btn_PauseRecClick()
{
    if (!Recorder->is_Recording() || Recorder->is_Paused())
        return;
    Recorder->pause();
    Timer_Rec->stop();
    QPointer<TFrameSchoolRoom> self(this);
    // Handed to the note as its continuation. The lesson may have been stopped or the room closed
    // by then, so both are checked; without a host the recording goes on at once.
    const auto resume = [self] {
        if (!self || !self->Recorder->is_Recording())
            return;
        self->Recorder->resume();
        self->Timer_Rec->start();
    };
    if (LecHost)
        LecHost->show_Note(this, tenroText("MSG_RECPAUSENOTE"), resume);
    else
        resume();
}

void TFrameSchoolRoom::Timer_RecTimer()
{
    if (!Recorder->is_Recording())
        return;
    // Read once, so that the clock shown and the limit below use the same moment.
    const qint32 mark = Recorder->tm_Mark();
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, mark);
    if (Recorder->sound_Full() && !Rec_FullTold) {
        Rec_FullTold = true;
        add_SysInfo(TKZWebMsgUtil::get_RmNtWebMsg(tenroText("MSG_RECSNDFULL")));
    }
    // At the longest allowed length the lesson ends by itself and is saved.
    if (mark >= TLectureRecorder::MAX_TICKS)
        end_Rec(true);
}

void TFrameSchoolRoom::Btn_StopRecClick()
{
    // Comes before the test for a running recording: an unsaved lesson is no longer running and
    // would otherwise be passed over.
    if (Recorder->has_Unsaved()) {
        save_Elsewhere();
        return;
    }
    if (!Recorder->is_Recording())
        return;
    // Long enough, or no host to ask: the lesson is saved without a question. A shorter one is
    // discarded if the user agrees and goes on otherwise.
    if (Recorder->tm_Mark() >= TLectureRecorder::MIN_TICKS || !LecHost) {
        end_Rec(true);
        return;
    }
    QString q = tenroText("MSG_CTVCD_NT1");
    // The number shown to the user is written here by hand and does not follow MIN_TICKS.
    q.replace(QStringLiteral("%1%"), QStringLiteral("8"));
    QPointer<TFrameSchoolRoom> self(this);
    LecHost->ask_Choice(this, q, tenroText("CAP_STPUS_YES"), tenroText("CAP_STPUS_NO"), 30, [self](bool yes) {
        // Asked again about the room as it is now: it may have gone or stopped meanwhile.
        if (self && yes && self->Recorder->is_Recording())
            self->end_Rec(false);
    });
}

void TFrameSchoolRoom::end_Rec(bool keep)
{
    Timer_Rec->stop();
    ShpLabel_RecTime->hide();
    if (!keep) {
        Recorder->discard();
        set_RecBtns();
        return;
    }
    QString err;
    const bool saved = Recorder->stop_AndSave(&err);
    // Set after the attempt to save: when it failed, has_Unsaved keeps the stop button usable, and
    // that button leads to save_Elsewhere.
    set_RecBtns();
    if (saved) {
        tell_Written();
        return;
    }
    // Nothing is lost: the lesson stays in memory until it is written elsewhere.
    QPointer<TFrameSchoolRoom> self(this);
    Show_KZFMsgDlg_Ifc(TKeptRecdUnit::fail_Text(Recorder->path(), err));
    if (self)
        save_Elsewhere();
}

void TFrameSchoolRoom::save_Elsewhere()
{
    if (!LecHost || !Recorder->has_Unsaved())
        return;
    QPointer<TFrameSchoolRoom> self(this);
    // A copy of the host pointer for the lambda, so that it need not reach through a room that may
    // be gone.
    ILectureRoomHost *h = LecHost;
    const QString filter = QStringLiteral("*.") + TTenroRecdUtils::get_RecdFileExt(TTenroRecdUtils::RECD_GO);
    const bool written = Recorder->save_Elsewhere(
        [self, h, filter](const QString &proposed) {
            // An empty name stands for no choice, which is also the answer when the room has gone.
            return self ? h->choose_SaveFile(self, filter, proposed) : QString();
        },
        [self](const QString &text) {
            if (self)
                self->Show_KZFMsgDlg_Ifc(text);
        });
    if (!self)
        return;
    // Whether it was written or not, the recorder decides which buttons work now.
    set_RecBtns();
    if (written)
        tell_Written();
}

void TFrameSchoolRoom::tell_Written()
{
    if (!LecHost)
        return;
    QString note = tenroText("QP_VDSVMSG2");
    // The native form of the path is for the text only; the folder below keeps Qt's own
    // separators.
    note.replace(QStringLiteral("%1%"), QDir::toNativeSeparators(Recorder->path()));
    const QString dir = QFileInfo(Recorder->path()).absolutePath();
    ILectureRoomHost *h = LecHost;
    LecHost->ask_Choice(this, note, tenroText("QP_OPDIR"), tenroText("CAP_CLOSE"), 20, [h, dir](bool yes) {
        if (yes)
            h->open_Folder(dir);
    });
}

void TFrameSchoolRoom::keep_LongRec()
{
    // Called both on leaving and from the destructor. After the first call nothing is recording
    // any more, so the second does nothing.
    if (!Recorder || !Recorder->is_Recording())
        return;
    Timer_Rec->stop();
    ShpLabel_RecTime->hide();
    QString err;
    // Decides without asking: a lesson shorter than MIN_TICKS is dropped and a longer one is
    // written.
    if (Recorder->tm_Mark() < TLectureRecorder::MIN_TICKS)
        Recorder->discard();
    else if (!Recorder->stop_AndSave(&err))
        Show_KZFMsgDlg_Ifc(TKeptRecdUnit::fail_Text(Recorder->path(), err));
    set_RecBtns();
}
