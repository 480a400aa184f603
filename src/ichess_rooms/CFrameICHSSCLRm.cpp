/*
 * Runs the teacher's side of a chess lesson: the board tools, the microphone passed to a pupil and
 * back, the permissions, and the recording of the lesson. A tool click first runs an operation on
 * the board manager Mng_Scl; the act is then handed to rec as a builder that receives the time
 * mark. The enabled tools follow from Mng_Mode in set_ButtonOpe and the recording buttons from Rec
 * in set_RecButtons, so each must be called again after a change in what it reads. After the
 * constructor, ini_NewRoom fills a fresh room and ini_AllRmInfo one the teacher comes back to. A
 * recording goes from start_Recording through stop_LessonRec to write_Recording, and to
 * save_Elsewhere when its file cannot be written.
 */
#include "CFrameICHSSCLRm.h"
#include "CBoardCornerBtns.h"

#include "CKZGnrlTrsBean.h"
#include "CSclClassCtrl.h"
#include "CGoRoomParts.h"
#include "CKZICSCLMng.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "CTenroUserOBJ.h"
#include "CKZDblClickOnce.h"
#include "CKeptRecdUnit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace framichssclrm {
// Makes one tool button; cap and hint are text keys, not finished texts. A null cap leaves the
// button without text, which crt_Tools then fills with a sign, a caption or a picture.
QPushButton *tool(QWidget *parent, const char *name, const char *cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap ? tenroText(cap) : QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}

// Runs parallel to kPieceTypes: the same index gives the caption and the type of a piece, so both
// arrays must be reordered together.
const char *const kPieceKeys[6] = {"CAP_ICHSST_WG", "CAP_ICHSST_WH", "CAP_ICHSST_XG",
                                   "CAP_ICHSST_MA", "CAP_ICHSST_CE", "CAP_ICHSST_BG"};
// King, queen, bishop, knight, rook, pawn: the menu order.
const int32_t kPieceTypes[6] = {1, 2, 3, 4, 5, 6};
} // namespace framichssclrm

using namespace framichssclrm;

TFrameICHSSCLRm::TFrameICHSSCLRm(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost,
                                 TTenroResourceMIX *resmix)
    : TFrameICHSSclBase(aowner, host, boardhost, resmix, true)
{
    setObjectName(QStringLiteral("TFrameICHSSCLRm"));
    // Pages and panels in the normal font (the main window's own is the large one); the record
    // text and the chat line stay large.
    setFont(tenroUi().SFT_NORM);
    Label_RmOwnerInfo->setFont(tenroUi().SFT_NORM); // its style sheet keeps it from following the frame
    Memo_QPInfo->setFont(tenroUi().SFT_BIG);
    Edt_Chat->setFont(tenroUi().SFT_BIG);
    // The room owns the manager; set_Board below hands the base only a raw pointer. The destructor
    // therefore takes that pointer back before it frees the manager.
    Mng_Scl = std::make_unique<TKZICSCLMng>(Panel_LeftBase, ResMix, BoardHost);
    Mng_Scl->on_Box = [this](const QString &key) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText(key));
    };
    Mng_Scl->on_Note = [this](const QString &t) { add_Notice(t); };
    set_Board(Mng_Scl.get());
    crt_Tools();
    // the teacher's tools can be hidden; the pupils have none to hide
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_Tools);
    // the teacher's own line names him as his pupils see him
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        show_OwnerLine(*me);
    else
        Label_RmOwnerInfo->setText(tenroText("CAP_SCLUSER"));
    Is_SclPmHnd = true;
    // taking the microphone back sits in the sound bar, before the settings
    SBtn_SdSet_RcPw = GoRoomParts::text_Btn(this, "SBtn_SdSet_RcPw", "SCM_RCMIC");
    // Inserting at the index of SBtn_SdSet_Set pushes that button one place on, which puts the new
    // one directly before it.
    Lay_SdBar->insertWidget(Lay_SdBar->indexOf(SBtn_SdSet_Set), SBtn_SdSet_RcPw);
    connect(SBtn_SdSet_RcPw, &QPushButton::clicked, this, [this] { dNet_Snd_MicUser(own_Id()); });
    Cls->on_PmDgm = [this](bool on) { dNet_Snd_PmFtDgm(on); };
    Cls->on_PmHnd = [this](bool on) { dNet_Snd_PmFtHnd(on); };
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
    // The room number is not known yet at this point; ini_NewRoom and ini_AllRmInfo set both ids
    // again together with it.
    Usid_Mic = UsId_Owner = own_Id();
    upd_RoomButtons();
    set_ButtonOpe();
    set_RecButtons();
}

// Only a real change clears the hands and tells the server. Picking the value already in force
// falls through to the checks, because the click has toggled the menu item although nothing
// changed.
void TFrameICHSSCLRm::dNet_Snd_PmFtHnd(bool ispms)
{
    if (ispms != Is_SclPmHnd) {
        Is_SclPmHnd = ispms;
        // the hands raised so far are void under either switch
        Us_Hands.clear();
        upd_AllUsView();
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doSnd_Scl_OnOffHnd(get_RoomNum(), ispms);
    }
    // a pick toggles its item: the checks are set again either way
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
}

// Works like dNet_Snd_PmFtHnd, but raised hands stay as they are: this permission has no bearing
// on them, so the user list needs no refresh either.
void TFrameICHSSCLRm::dNet_Snd_PmFtDgm(bool ispms)
{
    if (ispms != Is_SclPmDgm) {
        Is_SclPmDgm = ispms;
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doSnd_Scl_OnOffDgm(get_RoomNum(), ispms);
    }
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
}

void TFrameICHSSCLRm::upd_RoomButtons()
{
    // The button is made late in the constructor, after the base and the tools; a call that comes
    // before it has nothing to enable.
    if (!SBtn_SdSet_RcPw)
        return;
    // taking back is there only while a pupil speaks
    SBtn_SdSet_RcPw->setEnabled(Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic != own_Id());
}

void TFrameICHSSCLRm::dNet_SclRc_OwnDoSelMicPw(const QString &usid)
{
    dNet_Snd_MicUser(usid);
}

// Gives the microphone to usid; the teacher's own id takes it back, which is what the button in
// the sound bar sends. An empty id is ignored. Naming the present speaker again redraws no rows
// but still sends the choice to the server.
void TFrameICHSSCLRm::dNet_Snd_MicUser(const QString &usid)
{
    if (usid.isEmpty())
        return;
    // Kept before the overwrite, since two rows change their role: when the microphone goes from
    // the teacher to a pupil, the teacher's row loses the mark and the pupil's row gains it.
    const QString was = Usid_Mic;
    Usid_Mic = usid;
    upd_Capture();
    if (was != usid)
        for (const QString &id : {was, usid})
            fill_Role(doUs_LstVw_GetUsItem(ListView_UserAll, id));
    upd_RoomButtons();
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->doSnd_Scl_SelMicUser(get_RoomNum(), usid);
    // the server learns where to send the pupil's voice before it comes
    if (Host)
        Host->send_UdpHello();
}

// Takes in who speaks now, without sending a choice back. A pupil's id opens the voice player and,
// if the hall knows him, lowers his hand and adds a note. An empty id or the teacher's own means
// no pupil speaks, so the player is closed.
void TFrameICHSSCLRm::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    if (Usid_Mic == me && Host)
        Host->send_UdpHello();
    // The test above asks who held the microphone until now, so the new id may be stored only
    // after it. upd_Capture comes after the store, so that it works with the new speaker.
    Usid_Mic = usid;
    upd_Capture();
    if (!usid.isEmpty() && usid != me) {
        // a pupil speaks: his voice plays here, and the note names him
        if (Host)
            Host->open_VoicePlayer();
        if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(usid) : nullptr) {
            // He has been given the word, so his raised hand is settled; the list is redrawn below
            // to show it.
            Us_Hands.remove(usid);
            const QString note = get_SdOpeNoteStr(opmark, u->user_nickname);
            if (!note.isEmpty())
                add_SysInfo(note);
            upd_AllUsView();
        }
        upd_RoomButtons();
        return;
    }
    add_Notice(tenroText("SCM_PUNT10"));
    upd_AllUsView();
    if (Host)
        Host->close_VoicePlayer();
}

// The base takes the user out first; then the microphone is returned through the same path as a
// notice from the server. The 4 is not read there, because the mark only chooses the note for a
// pupil who begins to speak.
void TFrameICHSSCLRm::del_user(const QString &userid)
{
    TFrameICHSSclBase::del_user(userid);
    // a pupil who leaves with the microphone gives it back
    if (!userid.isEmpty() && userid == Usid_Mic && userid != own_Id())
        dNet_SclRc_WhoMicPw(own_Id(), 4);
}

TFrameICHSSCLRm::~TFrameICHSSCLRm()
{
    // A room closed under a running recording (server change, new login) keeps a lesson of eight
    // minutes or more; a shorter one is dropped as its stop would ask to.
    if (Rec.is_Recording()) {
        // No question can be put to the teacher here, so the length alone decides. A room left
        // through exit_Room_Frc has dropped its recording already and does not come into this
        // branch.
        if (Rec.tm_mark() >= TICSclLessonRec::SHORT_TICKS)
            Rec.stop_Write();
        else
            Rec.discard();
    }
    // A pupil's voice playing here stops with the room, also when it goes without leaving.
    if (Host && !Usid_Mic.isEmpty() && Usid_Mic != own_Id())
        Host->close_VoicePlayer();
    // The base outlives this destructor body and still holds the raw pointer, so it must let go
    // before the manager is freed.
    set_Board(nullptr);
    Mng_Scl.reset();
}

void TFrameICHSSCLRm::crt_Tools()
{
    auto *g = new QGridLayout(Panel_Tools);
    g->setContentsMargins(2, 2, 2, 2);
    Btn_goStart = tool(Panel_Tools, "Btn_goStart", nullptr, "HINT_GOSTART");
    Btn_goPres5 = tool(Panel_Tools, "Btn_goPres5", nullptr, "HINT_GOPRES5");
    Btn_goPres = tool(Panel_Tools, "Btn_goPres", nullptr, "HINT_GOPRES");
    Btn_goNext = tool(Panel_Tools, "Btn_goNext", nullptr, "HINT_GONEXT");
    Btn_goNext5 = tool(Panel_Tools, "Btn_goNext5", nullptr, "HINT_GONEXT5");
    Btn_goEnd = tool(Panel_Tools, "Btn_goEnd", nullptr, "HINT_GOEND");
    // A double click on a step button steps twice; start and end stay where they are.
    for (QPushButton *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        TKZDblClickOnce::set_DblClickAsClick(b, true);
    Btn_goStart->setText(QStringLiteral("|<"));
    Btn_goPres5->setText(QStringLiteral("<<"));
    Btn_goPres->setText(QStringLiteral("<"));
    Btn_goNext->setText(QStringLiteral(">"));
    Btn_goNext5->setText(QStringLiteral(">>"));
    Btn_goEnd->setText(QStringLiteral(">|"));
    // the skin's step pictures, where it has them, in place of the signs, on small square buttons
    TBoardCornerBtns::set_StepPictures({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    // An empty text means the skin supplied a picture and the sign was taken away. Buttons that
    // kept their sign keep their natural size.
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        if (b->text().isEmpty())
            b->setFixedSize(22, 22);
    ChkBox_Add = new QCheckBox(tenroText("CAP_ADDSTMK"), Panel_Tools);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    QFont addFont = ChkBox_Add->font();
    addFont.setBold(true);
    ChkBox_Add->setFont(addFont);
    Btn_AddWhiteStone = tool(Panel_Tools, "Btn_AddWhiteStone", nullptr, "HINT_ADDWTSTONE");
    Btn_AddBlackStone = tool(Panel_Tools, "Btn_AddBlackStone", nullptr, "HINT_ADDBKSTONE");
    Btn_AddCht = tool(Panel_Tools, "Btn_AddCht", nullptr, "HINT_ADDCHT");
    Btn_AddWhiteStone->setText(tenroText("CAP_WHITE"));
    Btn_AddBlackStone->setText(tenroText("CAP_BLACK"));
    Btn_AddCht->setText(QStringLiteral("A"));
    // value(6) yields a null image when the list is too short, so a skin without this picture
    // leaves the letter on the button.
    if (ResMix && !ResMix->NormToolsBtnList.value(6).isNull()) {
        Btn_AddCht->setIcon(QPixmap::fromImage(ResMix->NormToolsBtnList.value(6)));
        Btn_AddCht->setText(QString());
    }
    // what a click on the board adds
    Image_AddSt = new QLabel(Panel_Tools);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(16, 16);
    Image_AddSt->setScaledContents(true);
    for (QPushButton *b : {Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    Btn_ClearSGF = tool(Panel_Tools, "Btn_ClearSGF", "CAP_CLEARBOARD");
    Btn_ClearMark = tool(Panel_Tools, "Btn_ClearMark", "CAP_CLEARMARK");
    Btn_Study = tool(Panel_Tools, "Btn_Study", "CAP_STUDYPAUSE");
    Btn_Restore = tool(Panel_Tools, "Btn_Restore", "CAP_STUDYRESTORE");
    Btn_NewBoard = tool(Panel_Tools, "Btn_NewBoard", "CAP_NEWINIBOARD");
    Btn_LoadSGF = tool(Panel_Tools, "Btn_LoadSGF", "CAP_LOADSGFFILE");
    Btn_StartRec = tool(Panel_Tools, "Btn_StartRec", "CAP_STARTREC");
    Btn_PauseRec = tool(Panel_Tools, "Btn_PauseRec", "CAP_PAUSEREC");
    Btn_StopRec = tool(Panel_Tools, "Btn_StopRec", "CAP_STOPREC");
    ShpLabel_RecTime = TTenroDrawUtil::crt_RecClockLabel(Panel_Tools);
    // The timer only refreshes the clock and checks for the automatic stop. The time itself comes
    // from Rec.tm_mark(), so a late tick does not make the recording's time wrong.
    Timer_Rec = new QTimer(this);
    Timer_Rec->setInterval(100);
    connect(Timer_Rec, &QTimer::timeout, this, [this] { Timer_RecTimer(); });
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                       Btn_goEnd, ChkBox_Add, Image_AddSt, Btn_AddWhiteStone,
                                                       Btn_AddBlackStone, Btn_AddCht, Btn_ClearSGF, Btn_ClearMark})
        g->addWidget(w, 0, c++);
    // Each of these four buttons spans two columns and moves c on by two, so they stand at 0, 2, 4
    // and 6. The recording tools after them go on at 8, 9, 10 and 11, one column each, below the
    // thirteen single columns of the first row.
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Study, Btn_Restore, Btn_NewBoard, Btn_LoadSGF})
        g->addWidget(w, 1, c++, 1, 2), ++c;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_StartRec, Btn_PauseRec, Btn_StopRec, ShpLabel_RecTime})
        g->addWidget(w, 1, c++);
    // at 1024 wide the tools fit with their captions' widths and narrow gaps
    g->setHorizontalSpacing(2);
    // Must come after all the buttons exist and have their captions, since it goes through
    // whatever the panel holds at this moment.
    for (QPushButton *b : Panel_Tools->findChildren<QPushButton *>())
        TTenroDrawUtil::keep_Caption(b);
    connect(Btn_StartRec, &QPushButton::clicked, this, [this] { start_LessonRec(); });
    connect(Btn_PauseRec, &QPushButton::clicked, this, [this] { pause_LessonRec(true); });
    connect(Btn_StopRec, &QPushButton::clicked, this, [this] { stop_LessonRec(); });

    for (int col = 1; col <= 2; ++col) {
        // The menu has no parent widget; the unique_ptr that is moved into the member below is its
        // only owner.
        auto menu = std::make_unique<QMenu>();
        menu->setObjectName(QLatin1String(col == 1 ? "PPMenu_AddWtSt" : "PPMenu_AddBkSt"));
        for (int i = 0; i < 6; ++i) {
            const int32_t tp = kPieceTypes[i];
            QAction *a = menu->addAction(QStringLiteral("  ") + tenroText(kPieceKeys[i]), this,
                                         [this, col, tp] { choose_Piece(col, tp); });
            a->setIcon(QPixmap::fromImage(piece_Pic(col, tp)));
        }
        (col == 1 ? PPMenu_AddWtSt : PPMenu_AddBkSt) = std::move(menu);
    }

    // Ties a step button to its board operation and its record message. Nothing is recorded when
    // the operation returns false. The index is read after the step, so the message carries the
    // position reached and not the one left.
    const auto nav = [this](QPushButton *b, bool (TKZICSCLMng::*op)(), QByteArray (*build)(qint32, qint32)) {
        connect(b, &QPushButton::clicked, this, [this, op, build] {
            if ((Mng_Scl.get()->*op)())
                rec([&](int32_t tm) { return build(tm, Mng_Scl->Index_QPStep); });
        });
    };
    nav(Btn_goStart, &TKZICSCLMng::doqp_goStart, &TTenroRecdUtils::crtMB_IC_GOSTART);
    nav(Btn_goPres5, &TKZICSCLMng::doqp_goPres5, &TTenroRecdUtils::crtMB_IC_GOBACK5);
    nav(Btn_goPres, &TKZICSCLMng::doqp_goPres, &TTenroRecdUtils::crtMB_IC_GOBACK);
    nav(Btn_goNext, &TKZICSCLMng::doqp_goNext, &TTenroRecdUtils::crtMB_IC_GONEXT);
    nav(Btn_goNext5, &TKZICSCLMng::doqp_goNext5, &TTenroRecdUtils::crtMB_IC_GONEXT5);
    nav(Btn_goEnd, &TKZICSCLMng::doqp_goEnd, &TTenroRecdUtils::crtMB_IC_GOEND);
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) { ChkBox_AddClick(on); });
    connect(Btn_AddWhiteStone, &QPushButton::clicked, this, [this] {
        // The click has already toggled the checkable button, but opening the menu chooses
        // nothing. The check is put back to the tool really in use, so closing the menu without a
        // pick leaves the button right; a pick goes on to choose_Piece.
        Btn_AddWhiteStone->setChecked(Mng_Scl->add_mode == 1 && Mng_Scl->add_stone.c_col == 1);
        PPMenu_AddWtSt->popup(Btn_AddWhiteStone->mapToGlobal(QPoint(0, -1)));
    });
    connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] {
        // The same correction as for the white button, with colour 2 for black.
        Btn_AddBlackStone->setChecked(Mng_Scl->add_mode == 1 && Mng_Scl->add_stone.c_col == 2);
        PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1)));
    });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { choose_MarkTool(); });
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] {
        // The act is recorded only if the manager carried it out, while the buttons and the record
        // information are refreshed in either case.
        if (Mng_Scl->set_ClrBoardAll())
            rec(&TTenroRecdUtils::crtMB_IC_CLRBOARD);
        set_ButtonOpe();
        clear_RecordInfo();
    });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] {
        if (Mng_Scl->clear_AddMark())
            rec(&TTenroRecdUtils::crtMB_IC_CLRMARK);
    });
    connect(Btn_Study, &QPushButton::clicked, this, [this] {
        if (Mng_Scl->set_ToStudy(true))
            rec(&TTenroRecdUtils::crtMB_IC_BGSTUDY);
        set_ButtonOpe();
    });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] {
        if (Mng_Scl->set_ToStudy(false))
            rec(&TTenroRecdUtils::crtMB_IC_OVSTUDY);
        set_ButtonOpe();
    });
    connect(Btn_NewBoard, &QPushButton::clicked, this, [this] {
        Mng_Scl->set_NewBoardAll();
        rec(&TTenroRecdUtils::crtMB_IC_SETNBDPLAY);
        set_ButtonOpe();
        clear_RecordInfo();
    });
    PopMn_GetSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"));
    Mnu_LocalSGFUN = PopMn_GetSGF->addAction(tenroText("CAP_LDLOCALSGFUN"));
    Mnu_ServerSGFUN = PopMn_GetSGF->addAction(tenroText("CAP_LDPTSGFUN"));
    Mnu_LocalSGF->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    Mnu_ServerSGF->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    Mnu_LocalSGFUN->setObjectName(QStringLiteral("Mnu_LocalSGFUN"));
    Mnu_ServerSGFUN->setObjectName(QStringLiteral("Mnu_ServerSGFUN"));
    // this room has no courseware
    Mnu_LocalSGFUN->setEnabled(false);
    Mnu_ServerSGFUN->setEnabled(false);
    connect(Btn_LoadSGF, &QPushButton::clicked, this,
            [this] { PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, 0))); });
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] {
        if (!Host)
            return;
        // The file dialog may stay open while the room is closed under it. The guarded pointer
        // turns null then, and the load is skipped instead of running on a deleted frame.
        QPointer<TFrameICHSSCLRm> self(this);
        const QString path = Host->choose_ICRecordFile(this);
        if (self && !path.isEmpty())
            load_LocalFile(path);
    });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] {
        if (Host)
            Host->show_SvQPListDlg(get_RoomNum());
    });
}

void TFrameICHSSCLRm::ini_NewRoom(int32_t roomid, bool issound)
{
    // The number goes in first, because the messages sent from this room carry it. Without a known
    // own user the room still gets its state, but no row and no owner line.
    set_RoomNum(roomid);
    UsId_Owner = Usid_Mic = own_Id();
    set_IsSound(issound);
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr) {
        add_user(*me, false);
        show_OwnerLine(*me);
    }
}

void TFrameICHSSCLRm::ChkBox_AddClick(bool on)
{
    // When the manager refuses the switch, the box goes back to its old state before set_ButtonOpe
    // runs; in some modes that method reads the box instead of setting it.
    if (!Mng_Scl->set_MoadToAdd(on)) {
        const QSignalBlocker block(ChkBox_Add);
        ChkBox_Add->setChecked(!on);
    }
    set_ButtonOpe();
}

void TFrameICHSSCLRm::choose_Piece(int32_t col, int32_t type)
{
    KZIC_Stone st;
    st.c_col = col;
    st.c_type = type;
    // A refused piece returns before anything is touched, so the buttons and the small picture
    // keep showing the former tool. After a success the three tool buttons are set by hand so that
    // exactly one is checked.
    if (!Mng_Scl->set_AddToBoardStone(st))
        return;
    Btn_AddWhiteStone->setChecked(col == 1);
    Btn_AddBlackStone->setChecked(col == 2);
    Btn_AddCht->setChecked(false);
    Image_AddSt->setPixmap(QPixmap::fromImage(piece_Pic(col, type)));
}

// The menu picture of a piece: white 0-5, black 6-11, king, queen, bishop, knight, rook, pawn.
QImage TFrameICHSSCLRm::piece_Pic(int32_t col, int32_t type) const
{
    // White starts at 0 and black at 6, and types count from 1: the white king is 0 + 1 - 1 = 0,
    // the black knight 6 + 4 - 1 = 9. Any colour other than 1 is taken as black; a type outside 1
    // to 6, or no resources, gives an empty picture.
    return ResMix && type >= 1 && type <= 6 ? ResMix->IC_MenuStoneList.value((col == 1 ? 0 : 6) + type - 1) : QImage();
}

void TFrameICHSSCLRm::choose_MarkTool()
{
    // Mode 2 makes a board click add marks, where mode 1 adds the chosen piece. The check is set
    // explicitly, since a second click on the button would otherwise uncheck it while the tool
    // stays in use.
    Mng_Scl->add_mode = 2;
    Btn_AddCht->setChecked(true);
    Btn_AddWhiteStone->setChecked(false);
    Btn_AddBlackStone->setChecked(false);
    Image_AddSt->setPixmap(QPixmap::fromImage(ResMix ? ResMix->NormToolsBtnList.value(6) : QImage()));
}

void TFrameICHSSCLRm::after_RecordLoaded(const QString &qpstr)
{
    // A loaded record is shown, and followed, at its last move.
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_LOADQP(tm, qpstr); });
    // The jump stands between the two messages: the load has to precede the step in the recording,
    // and the step carries the index that holds only after the jump.
    Mng_Scl->doqp_goEnd();
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_GOEND(tm, Mng_Scl->Index_QPStep); });
    show_RecordInfo();
    set_ButtonOpe();
}

void TFrameICHSSCLRm::load_LocalFile(const QString &path)
{
    // The recording gets the record's text and not the path of the file, so playing the lesson
    // back does not depend on a file on the teacher's disk.
    if (Mng_Scl->doqp_LoadFromFile(path))
        after_RecordLoaded(Mng_Scl->Manul_Chs->get_SaveQiPuString());
}

void TFrameICHSSCLRm::NtRc_SvSingQP(const QString &qpinfo)
{
    // The server hands its record to the room itself: sent again, every pupil would load it twice.
    if (Mng_Scl->doqp_LoadFromString(qpinfo, false))
        after_RecordLoaded(qpinfo);
}

void TFrameICHSSCLRm::set_ButtonOpe()
{
    // Everything in this list is switched off first, and each mode then switches on what it
    // allows; a new board tool must be added here or it keeps its state across modes. The
    // recording buttons are left out on purpose, as set_RecButtons rules them.
    const QList<QWidget *> all{Btn_goStart,  Btn_goPres5,       Btn_goPres,        Btn_goNext,
                               Btn_goNext5,  Btn_goEnd,         Btn_Study,         Btn_Restore,
                               Btn_LoadSGF,  Btn_ClearMark,     Btn_ClearSGF,      Btn_AddCht,
                               Btn_NewBoard, Btn_AddWhiteStone, Btn_AddBlackStone, ChkBox_Add};
    for (QWidget *w : all)
        w->setEnabled(false);
    // Every call blanks the picture of the chosen tool; only choose_Piece and choose_MarkTool fill
    // it again.
    Image_AddSt->setPixmap(QPixmap::fromImage(ResMix ? ResMix->WHOLE_TRSPNG : QImage()));
    const auto on = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(true);
    };
    // The box is set here to follow the manager's mode. With its signals blocked until the method
    // ends, this cannot be taken for a change made by the teacher.
    const QSignalBlocker block(ChkBox_Add);
    switch (Mng_Scl->Mng_Mode) {
    case -1:
        ChkBox_Add->setChecked(false);
        on({ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark, Btn_ClearSGF});
        break;
    case 1:
        ChkBox_Add->setChecked(true);
        for (QPushButton *b : {Btn_AddCht, Btn_AddWhiteStone, Btn_AddBlackStone})
            b->setChecked(false);
        on({ChkBox_Add, Btn_AddCht, Btn_AddWhiteStone, Btn_AddBlackStone, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark,
            Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres});
        break;
    case 2:
    case 4:
        // Forward steps stay off in modes 2 and 4; mode 6 below differs from them only in allowing
        // these as well.
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study});
        break;
    case 6:
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
            Btn_goEnd, Btn_Study});
        break;
    default:
        // This branch alone offers Btn_Restore, the way back out of a study. It leaves the box as
        // the teacher set it and lets the mark tool follow: ticked, marks can be added; unticked,
        // the button is off.
        Btn_AddCht->setChecked(false);
        Btn_AddCht->setEnabled(ChkBox_Add->isChecked());
        on({ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore,
            Btn_ClearMark});
        break;
    }
}

void TFrameICHSSCLRm::ini_AllRmInfo(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode,
                                    const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                                    const QStringList &ushndlst, const TICPieceList &addstlist,
                                    const TICMarkList &admklist, const TICMoveList &stplaymvlist,
                                    const TICMoveList &ststdymvlist, const TICMarkList &stdymklist)
{
    // Rebuilds the lesson from what the server kept: identity and sound first, then the
    // permissions and the users, then the board. set_ButtonOpe has to come last, because it reads
    // the mode of the restored board.
    set_RoomNum(roomid);
    // back in the room: the microphone is the teacher's again
    UsId_Owner = Usid_Mic = own_Id();
    if (Host)
        Host->close_VoicePlayer();
    // The hands are stored before the users are added below, so the set is complete by the time
    // the rows are built; empty ids are passed over.
    for (const QString &id : ushndlst)
        if (!id.isEmpty())
            Us_Hands.insert(id);
    set_IsSound(issound);
    Is_SclPmDgm = candgm;
    Is_SclPmHnd = canhnd;
    // The permission checks show what the server kept, not the defaults of a new room.
    Cls->set_PmChecks(candgm, canhnd);
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr) {
        add_user(*me, false);
        show_OwnerLine(*me);
    }
    // Only users the hall knows: a bare id is no row.
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(id) : nullptr)
            add_user(*u, true);
    Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    if (rmmode == 6 || rmmode == 7)
        show_RecordInfo();
    set_ButtonOpe();
}

void TFrameICHSSCLRm::exit_Room()
{
    // The teacher leaves a lesson only on a yes; a recording running or not yet written is
    // named in the question.
    if (!Host || !Host->ask_Sure(TKeptRecdUnit::leave_Text(Rec.is_Recording() || Rec.has_Kept()), 20))
        return;
    exit_Room_Frc();
}

void TFrameICHSSCLRm::exit_Room_Frc()
{
    // A lesson kept in memory after a failed write is dropped here too, not just a running one.
    // With the recording discarded, the destructor that follows finds nothing to write.
    if (Rec.is_Recording() || Rec.has_Kept()) {
        // Leaving ends the lesson unrecorded, as the leave question warned.
        Rec.discard();
        Timer_Rec->stop();
        set_RecButtons();
    }
    if (Host) {
        // a pupil's voice playing here stops with the room
        if (!Usid_Mic.isEmpty() && Usid_Mic != own_Id())
            Host->close_VoicePlayer();
        Host->post_CloseRoom(get_RoomNum());
    }
}

// ---- lesson recording

void TFrameICHSSCLRm::rmAct_SetMdCBDAdd()
{
    // This and the other rmAct_ methods leave the board alone: each only hands rec a builder for
    // its act, and rec supplies the time mark.
    rec(&TTenroRecdUtils::crtMB_IC_SETMDCBD);
}

void TFrameICHSSCLRm::rmAct_SetMdCBDPlay()
{
    rec(&TTenroRecdUtils::crtMB_IC_SETCBDPLAY);
}

void TFrameICHSSCLRm::rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_ADDSTONE(tm, posx, posy, stcol, sttype); });
}

void TFrameICHSSCLRm::rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk)
{
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_ADDMARK(tm, posx, posy, admk); });
}

void TFrameICHSSCLRm::rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_PYSTEP(tm, srcx, srcy, dstx, dsty, bgchg); });
}

void TFrameICHSSCLRm::set_IsSound(bool issound)
{
    // The base takes the flag first, since both calls after it depend on Rm_IsSound: the start
    // button needs a room with voice, and so does capturing for a recording.
    TFrameICHSSclBase::set_IsSound(issound);
    set_RecButtons();
    upd_Capture();
}

void TFrameICHSSCLRm::rec_OwnText(const QString &text)
{
    rec([&](int32_t tm) { return TTenroRecdUtils::crtMB_IC_SHOWTXT(tm, text); });
}

void TFrameICHSSCLRm::rec_Dgm(const TKZHanvoSmcDgm &d)
{
    rec([&](int32_t tm) {
        return TTenroRecdUtils::crtMsgBts_IC_SmcDgm(tm, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo,
                                                    d.sdgm_note, d.sdgm_usnick, d.sdgm_uslvstr);
    });
}

// The answer changes with the state of Rec, which is why start_Recording and stop_LessonRec call
// upd_Capture after they have changed it.
bool TFrameICHSSCLRm::wants_Capture() const
{
    // A recording keeps the teacher's voice even while a pupil speaks.
    return TFrameICHSSclBase::wants_Capture() || (Rm_IsSound && Rec.is_Recording());
}

// Knows three states. While recording, stop is on, the clock shows, and pause is on until used.
// With an unwritten lesson in memory only stop is on. Otherwise start alone may be on, if the room
// has voice and the user has the right.
void TFrameICHSSCLRm::set_RecButtons()
{
    const bool on = Rec.is_Recording();
    const bool unsaved = !on && Rec.has_Kept();
    // recording takes a room with voice and the right to upload chess lessons
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    Btn_StartRec->setEnabled(!on && !unsaved && Rm_IsSound && me && me->can_UpLoad_IC());
    Btn_PauseRec->setEnabled(on && !Rec.is_Paused());
    // A lesson whose file could not be written is saved elsewhere through the stop button.
    Btn_StopRec->setEnabled(on || unsaved);
    ShpLabel_RecTime->setVisible(on);
}

void TFrameICHSSCLRm::start_LessonRec()
{
    // A cancelled question needs no test of its own as long as it yields an empty name, which
    // start_Recording refuses.
    if (Host && !Rec.is_Recording())
        start_Recording(Host->ask_RecName(this));
}

bool TFrameICHSSCLRm::start_Recording(const QString &name)
{
    // Checks run on the cleaned name, because that is what becomes the file name; a name with
    // nothing usable left starts no recording.
    const QString safe = TICSclLessonRec::safe_Name(name);
    // A lesson not yet written is never dropped for the next one.
    if (!Host || safe.isEmpty() || Rec.is_Recording() || Rec.has_Kept())
        return false;
    const QDir dir(Host->get_RecdDir());
    const QString path = dir.filePath(safe + QLatin1Char('.') + TTenroRecdUtils::get_RecdFileExt(3));
    if (QFileInfo::exists(path)) {
        // never over another recording: the teacher may open the folder and pick another name
        ask_OpenFolder(tenroText("QP_VDSVMSG3").replace(QStringLiteral("%1%"), safe), dir.absolutePath());
        return false;
    }
    // The recording opens with an action built from the board as it stands now, so a lesson may be
    // started in the middle of a game and still have its starting position.
    Rec.start(path, Mng_Scl->crt_IniAction());
    // Sets the clock at once; otherwise it would show its former reading until the first tick of
    // the timer.
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, Rec.tm_mark());
    Timer_Rec->start();
    set_RecButtons();
    upd_Capture();
    return true;
}

void TFrameICHSSCLRm::ask_OpenFolder(const QString &text, const QString &dir)
{
    if (!Host)
        return;
    // The answer may come when the room is already closed, so the callback holds the host and the
    // folder but not the room itself.
    IICSclRoomHost *h = Host;
    Host->ask_Choice(text, tenroText("QP_OPDIR"), tenroText("CAP_CLOSE"), 20, [h, dir](bool open) {
        if (open)
            h->open_Folder(dir);
    });
}

void TFrameICHSSCLRm::pause_LessonRec(bool on)
{
    // A call for the state already in force does nothing. So a notice that closes after the
    // recording has ended, or after the pause is over, changes nothing.
    if (!Rec.is_Recording() || Rec.is_Paused() == on)
        return;
    Rec.set_Pause(on);
    set_RecButtons();
    if (!on || !Host)
        return;
    // The pause lasts as long as its notice, which closes itself after 20 seconds.
    QPointer<TFrameICHSSCLRm> self(this);
    Host->show_Note(tenroText("MSG_RECPAUSENOTE"), 20, [self] {
        if (self)
            self->pause_LessonRec(false);
    });
}

bool TFrameICHSSCLRm::write_Recording()
{
    QString err;
    // A failed write is reported with its path and reason before another place is asked for. The
    // result is true only when the lesson is in a file, whether at the first place or the second.
    const bool written = Rec.stop_Write(&err);
    if (!written && Host)
        Host->Show_KZFMsgDlg(TKeptRecdUnit::fail_Text(Rec.path(), err));
    // Nothing is lost: the lesson stays in memory until it is written elsewhere.
    return written ? (tell_Written(), true) : save_Elsewhere();
}

bool TFrameICHSSCLRm::save_Elsewhere()
{
    if (!Host)
        return false;
    // The save dialog can outlast the room. Both callbacks test the guarded pointer, and the first
    // returns an empty path once the room is gone, so no dialog is opened on a deleted parent.
    QPointer<TFrameICHSSCLRm> self(this);
    IICSclRoomHost *h = Host;
    const bool written = Rec.save_Elsewhere(
        [self, h](const QString &proposed) { return self ? h->ask_SaveAsPath(self, proposed) : QString(); },
        [self, h](const QString &text) {
            if (self)
                h->Show_KZFMsgDlg(text);
        });
    // Nothing of the room may be touched below unless it still exists, and that includes the
    // buttons and the message about the written file.
    if (!self)
        return false;
    set_RecButtons();
    if (written)
        tell_Written();
    return written;
}

void TFrameICHSSCLRm::tell_Written()
{
    ask_OpenFolder(tenroText("QP_VDSVMSG2").replace(QStringLiteral("%1%"), QDir::toNativeSeparators(Rec.path())),
                   QFileInfo(Rec.path()).absolutePath());
}

// Ends the recording for the stop button or, with automatic set, for the time limit and the full
// sound buffer. When nothing is being recorded, only the button goes on, to save a lesson still
// kept in memory.
void TFrameICHSSCLRm::stop_LessonRec(bool automatic)
{
    if (!Rec.is_Recording()) {
        if (!automatic && Rec.has_Kept())
            save_Elsewhere();
        return;
    }
    // Only a stop by hand asks about a short lesson: a no returns before anything has changed and
    // the recording runs on, a yes drops it. An automatic stop writes the lesson whatever its
    // length.
    if (!automatic && Rec.tm_mark() < TICSclLessonRec::SHORT_TICKS) {
        if (!Host
            || !Host->ask_Sure(tenroText("MSG_CTVCD_NT1").replace(QStringLiteral("%1%"), QStringLiteral("8")), 30))
            return;
        Rec.discard();
    } else {
        write_Recording();
    }
    Timer_Rec->stop();
    set_RecButtons();
    upd_Capture();
}

void TFrameICHSSCLRm::Timer_RecTimer()
{
    // Read once, so that the clock shows the same mark the limit is tested against. The timer is
    // not stopped by a pause, so this also runs while the recording is paused.
    const int32_t tm = Rec.tm_mark();
    TTenroDrawUtil::set_RecClockMark(ShpLabel_RecTime, tm);
    if (Rec.is_Recording() && tm >= TICSclLessonRec::AUTO_STOP_TICKS)
        stop_LessonRec(true);
}

void TFrameICHSSCLRm::rec_Sound(const QByteArray &bytes)
{
    if (Rec.add_Sound(bytes))
        return;
    // The sound buffer is full: the recording ends here and is written.
    if (Host)
        Host->Show_KZFMsgDlg(tenroText("MSG_RECSNDFULL"));
    // Passing true skips the question about short lessons. Should the recording have ended while
    // the message was open, the automatic stop finds nothing running and returns.
    stop_LessonRec(true);
}
