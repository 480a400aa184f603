/*
 * Builds the teacher's room frame and ties its buttons, menus and network messages to the board
 * manager Mng_Scl. A tool click reaches do_Tool under the button's object name, the manager tries
 * the action, one that took effect is handed to the recording, and set_ButtonOpe then derives the
 * enabled buttons from the manager's mode. Records from a file or from a received string meet in
 * show_Loaded. Usid_Mic says who speaks: give_Mic sets it here and sends the request, and
 * dNet_SclRc_WhoMicPw takes over what the server reports. The two listener permissions follow the
 * same pattern, with a sending and a receiving method for each.
 */
#include "CFrameCCHSSCLRm.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"

#include "CCChsNetStates.h"
#include "CKZCCSCLMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroDrawUtil.h"
#include "CSclClassCtrl.h"
#include "ICChsSclRoomHost.h"
#include "CTenroContext.h"
#include "CTenroRecdUtils.h"
#include "CTenroResourceMIX.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroUserOBJ.h"
#include "ICChsPlayRoomHost.h"
#include "CKZDblClickOnce.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace frameccschsclrm {

// One row of a piece menu. crt_PieceMenu turns each row into an action for either colour, so the
// table holds nothing that depends on the colour.
struct TPieceItem
{
    // The caption key goes through tenroText, kind becomes the stone's c_type, and name completes
    // the object name: "Shi" gives "MN_Rd_Shi" in the red menu and "MN_BK_Shi" in the black one.
    const char *key;
    int32_t kind;
    const char *name;
};

// The menus' items below the king, in kind order; the item names follow the colour ("MN_Rd_",
// "MN_BK_").
constexpr TPieceItem kPieces[] = {{"CAP_CCHSST_SI", 2, "Shi"}, {"CAP_CCHSST_XG", 3, "Xiang"},
                                  {"CAP_CCHSST_MA", 4, "Ma"},  {"CAP_CCHSST_CE", 5, "Che"},
                                  {"CAP_CCHSST_PO", 6, "Pao"}, {"CAP_CCHSST_BG", 7, "Bing"}};

} // namespace frameccschsclrm

using namespace frameccschsclrm;

// The order matters: the manager is made first because the handlers and set_ButtonOpe dereference
// it, and set_ButtonOpe comes last because it touches every tool button. Host may be null, so each
// use of it here is checked.
TFrameCCHSSCLRm::TFrameCCHSSCLRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                 TTenroResourceMIX *resmix)
    : TFrameCCHSSclRoomBase(aowner, host, boardhost, resmix, true)
{
    Mng_Scl = std::make_unique<TKZCCSCLMng>(Panel_LeftTopBase, resmix, Host ? Host->cchsTrsBean() : nullptr, boardhost);
    Mng_Scl->show_Msg = [this](const QString &t) {
        if (Host)
            Host->Show_KZFMsgDlg(t);
    };
    // the teacher's own line names him as his listeners see him
    Label_RmOwnerInfo->setText(tenroText("CAP_SCLUSER"));
    // The teacher starts as both owner and speaker. Without a host or an own user both ids stay as
    // the base class left them, and no name line is written.
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr) {
        UsId_Owner = Usid_Mic = me->user_id;
        Label_RmOwnerInfo->setText(owner_Line(*me));
        add_RmNote(tenroText("SCM_TEACHER") + QStringLiteral(": ") + me->user_nickname);
    }
    Is_SclWorking = true;
    Is_SclPmDgm = Is_SclPmHnd = true;
    SBtn_SdSet_RcPw = GoRoomParts::text_Btn(this, "SBtn_SdSet_RcPw", "SCM_RCMIC");
    // Taking the microphone back makes sense only while a listener has it; give_Mic and
    // dNet_SclRc_WhoMicPw switch this button afterwards.
    SBtn_SdSet_RcPw->setEnabled(false);
    Lay_SdBar->insertWidget(2, SBtn_SdSet_RcPw);
    // Taking back is the same request as giving, with the teacher's own id as the receiver.
    connect(SBtn_SdSet_RcPw, &QPushButton::clicked, this, [this] { give_Mic(own_Id()); });
    Cls->on_PmDgm = [this](bool on) { dNet_Snd_PmFtDgm(on); };
    Cls->on_PmHnd = [this](bool on) { dNet_Snd_PmFtHnd(on); };
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);

    auto *grid = new QGridLayout(Panel_Tools);
    grid->setContentsMargins(0, 0, 0, 0);
    // Makes one tool button. With hint set, the translated text becomes the tooltip, and the face
    // cut from the name is provisional: each hint button gets its real sign or caption right after
    // this call.
    auto mk = [this](const char *key, const QString &name, bool hint = false) {
        auto *b = new QPushButton(hint ? QString() : tenroText(key), Panel_Tools);
        if (hint) {
            b->setToolTip(tenroText(key));
            b->setText(name.mid(5, 8));
        }
        // The name is also the command: do_Tool compares this very string, so a button renamed
        // here must be renamed there too, or its click does nothing but refresh the buttons.
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, name] { do_Tool(name); });
        return b;
    };
    Btn_goStart = mk("HINT_GOSTART", QStringLiteral("Btn_goStart"), true);
    Btn_goStart->setText(QStringLiteral("|<"));
    Btn_goPres5 = mk("HINT_GOPRES5", QStringLiteral("Btn_goPres5"), true);
    Btn_goPres5->setText(QStringLiteral("<<"));
    Btn_goPres = mk("HINT_GOPRES", QStringLiteral("Btn_goPres"), true);
    Btn_goPres->setText(QStringLiteral("<"));
    Btn_goNext = mk("HINT_GONEXT", QStringLiteral("Btn_goNext"), true);
    Btn_goNext->setText(QStringLiteral(">"));
    Btn_goNext5 = mk("HINT_GONEXT5", QStringLiteral("Btn_goNext5"), true);
    Btn_goNext5->setText(QStringLiteral(">>"));
    Btn_goEnd = mk("HINT_GOEND", QStringLiteral("Btn_goEnd"), true);
    Btn_goEnd->setText(QStringLiteral(">|"));
    // the skin's step pictures, where it has them, in place of the signs, on small square buttons
    TBoardCornerBtns::set_StepPictures({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd});
    // The signs were set just above, so an empty text now means that a picture took the sign's
    // place. Those buttons become 22 by 22 squares; a button that kept its sign keeps its own
    // size.
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        if (b->text().isEmpty())
            b->setFixedSize(22, 22);
    // A double click on a step button steps twice; start and end stay where they are.
    for (QPushButton *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        TKZDblClickOnce::set_DblClickAsClick(b, true);
    Btn_Study = mk("CAP_STUDYPAUSE", QStringLiteral("Btn_Study"));
    Btn_Restore = mk("CAP_STUDYRESTORE", QStringLiteral("Btn_Restore"));
    Btn_LoadSGF = mk("CAP_LOADSGFFILE", QStringLiteral("Btn_LoadSGF"));
    Btn_ClearMark = mk("CAP_CLEARMARK", QStringLiteral("Btn_ClearMark"));
    Btn_ClearSGF = mk("CAP_CLEARBOARD", QStringLiteral("Btn_ClearSGF"));
    Btn_NewBoard = mk("CAP_NEWINIBOARD", QStringLiteral("Btn_NewBoard"));
    Btn_AddRedStone = mk("HINT_ADDREDSTONE", QStringLiteral("Btn_AddRedStone"), true);
    Btn_AddRedStone->setText(tenroText("CAP_CCHSST_RWG"));
    Btn_AddBlackStone = mk("HINT_ADDBKSTONE", QStringLiteral("Btn_AddBlackStone"), true);
    Btn_AddBlackStone->setText(tenroText("CAP_CCHSST_WG"));
    Btn_AddCht = mk("HINT_ADDCHT", QStringLiteral("Btn_AddCht"), true);
    Btn_AddCht->setText(QStringLiteral("A"));
    for (QPushButton *b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    // what a click on the board adds: a piece, the mark tool, or nothing yet
    Image_AddSt = new QLabel(Panel_Tools);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(18, 18);
    Image_AddSt->setScaledContents(true);
    PPMenu_AddRdSt = crt_PieceMenu(KZCC_COL_RED);
    PPMenu_AddBkSt = crt_PieceMenu(KZCC_COL_BLACK);
    PopMn_GetSGF = new QMenu(this);
    PopMn_GetSGF->setObjectName(QStringLiteral("PopMn_GetSGF"));
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"), this, [this] { Mnu_LocalSGFClick(); });
    Mnu_LocalSGF->setObjectName(QStringLiteral("Mnu_LocalSGF"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"), this, [this] {
        if (SclHost)
            SclHost->show_SvQPListDlg(Room_Num);
    });
    Mnu_ServerSGF->setObjectName(QStringLiteral("Mnu_ServerSGF"));
    ChkBox_Add = new QCheckBox(tenroText("CAP_ADDSTMK"), Panel_Tools);
    QFont addFont = ChkBox_Add->font();
    addFont.setBold(true);
    ChkBox_Add->setFont(addFont);
    // Uses clicked, not toggled: the setChecked calls here and in set_ButtonOpe do not emit
    // clicked, so putting the box right from code cannot start another mode change.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) {
        if (Mng_Scl->set_MoadToAdd(on)) {
            set_ButtonOpe();
            return;
        }
        // The manager refused the change, but Qt had already flipped the box before the signal, so
        // it is flipped back.
        ChkBox_Add->setChecked(!on);
    });
    // the small step buttons side by side above the placing tools, the study buttons beside them
    auto *steps = new QHBoxLayout;
    steps->setSpacing(2);
    for (QWidget *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        steps->addWidget(b);
    steps->addStretch(1);
    // The step row spans columns 0 to 5, which is why the study buttons start at column 6. The
    // lower row fills columns 0 to 7 with its eight widgets.
    grid->addLayout(steps, 0, 0, 1, 6);
    const QList<QWidget *> row1{Btn_Study, Btn_Restore, Btn_LoadSGF};
    const QList<QWidget *> row2{ChkBox_Add, Image_AddSt,   Btn_AddRedStone, Btn_AddBlackStone,
                                Btn_AddCht, Btn_ClearMark, Btn_ClearSGF,    Btn_NewBoard};
    for (int i = 0; i < row1.size(); ++i)
        grid->addWidget(row1[i], 0, 6 + i);
    for (int i = 0; i < row2.size(); ++i)
        grid->addWidget(row2[i], 1, i);
    // at 1024 wide the placing box fits beside buttons of their captions' widths
    grid->setHorizontalSpacing(2);
    // Finds the buttons by their parent, so it has to run after the last mk call; a button added
    // to Panel_Tools later would be missed.
    for (QPushButton *b : Panel_Tools->findChildren<QPushButton *>())
        TTenroDrawUtil::keep_Caption(b);
    crt_RecControls();
    set_ButtonOpe();
}

// Defined here and not in the header, because the unique_ptr needs the complete TKZCCSCLMng to
// delete it and the header only declares that class.
TFrameCCHSSCLRm::~TFrameCCHSSCLRm() = default;

// The frame keeps ownership; the pointer is valid as long as the frame's manager is.
TKZCCSclBoardBase *TFrameCCHSSCLRm::board() const
{
    return Mng_Scl.get();
}

// Brings the tool row in line with Mng_Mode and can be called at any time after construction. It
// changes widgets only: the manager's mode and its add_mode stay as they are.
void TFrameCCHSSCLRm::set_ButtonOpe()
{
    const QList<QWidget *> all{Btn_goStart, Btn_goPres5,     Btn_goPres,        Btn_goNext,
                               Btn_goNext5, Btn_goEnd,       Btn_Study,         Btn_Restore,
                               Btn_LoadSGF, Btn_ClearMark,   Btn_ClearSGF,      Btn_NewBoard,
                               ChkBox_Add,  Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht};
    // Everything goes off first, so each mode below lists just what it allows, and a button left
    // out of a list is disabled.
    for (QWidget *w : all)
        w->setEnabled(false);
    // The chosen tool's picture is dropped on every call. Code that has just chosen a tool must
    // therefore not call this method afterwards, which is why those branches of do_Tool return
    // early.
    show_ToolPic(ResMix ? ResMix->WHOLE_TRSPNG : QImage());
    auto on = [](std::initializer_list<QWidget *> l) {
        for (QWidget *w : l)
            w->setEnabled(true);
    };
    switch (Mng_Scl->Mng_Mode) {
    case SCLMD_NONE:
        ChkBox_Add->setChecked(false);
        on({ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark, Btn_ClearSGF});
        break;
    // While pieces are being placed there are steps back but none forward. The tools are released,
    // so after each refresh the teacher sees no tool pressed until he chooses one again.
    case SCLMD_CBADD:
        for (QPushButton *b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
            b->setChecked(false);
        on({ChkBox_Add, Btn_AddCht, Btn_AddRedStone, Btn_AddBlackStone, Btn_NewBoard, Btn_LoadSGF, Btn_ClearMark,
            Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres});
        break;
    case SCLMD_CBPLAY:
    case SCLMD_NBPLAY:
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study});
        break;
    // With a record loaded there are moves ahead as well, so this is the one mode that enables the
    // forward buttons.
    case SCLMD_QP:
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
            Btn_goEnd, Btn_Study});
        break;
    // Takes the remaining modes, among them SCLMD_QPSTUDY. Btn_Restore leads back from the study.
    // The mark tool follows the placing box, which keeps its state here, while the two piece
    // buttons stay off.
    default:
        on({ChkBox_Add, Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore,
            Btn_ClearMark});
        Btn_AddCht->setEnabled(ChkBox_Add->isChecked());
        break;
    }
    // a tool that cannot be used is not shown chosen: the tool picture says none
    for (QPushButton *b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
        if (!b->isEnabled())
            b->setChecked(false);
}

// Builds one colour's menu of seven entries, the king and then the rows of kPieces. The frame owns
// the menu, and each entry carries its colour and kind to choose_Piece. The icons are fetched
// once, at this moment.
QMenu *TFrameCCHSSCLRm::crt_PieceMenu(int32_t stcol)
{
    const bool red = stcol == KZCC_COL_RED;
    auto *m = new QMenu(this);
    m->setObjectName(QLatin1String(red ? "PPMenu_AddRdSt" : "PPMenu_AddBkSt"));
    const QString pre = QLatin1String(red ? "MN_Rd_" : "MN_BK_");
    const auto item = [&](const char *key, int32_t kind, const char *name) {
        QAction *a = m->addAction(QStringLiteral("  ") + tenroText(key), this,
                                  [this, stcol, kind] { choose_Piece(stcol, kind); });
        a->setObjectName(pre + QLatin1String(name));
        a->setIcon(QPixmap::fromImage(piece_Pic(stcol, kind)));
    };
    item(red ? "CAP_CCHSST_RWG" : "CAP_CCHSST_WG", KZCC_ST_KING, "King");
    for (const TPieceItem &p : kPieces)
        item(p.key, p.kind, p.name);
    return m;
}

// The menu picture of a piece: red 0-6 and black 7-13 in kind order.
QImage TFrameCCHSSCLRm::piece_Pic(int32_t stcol, int32_t sttype) const
{
    // Kinds run from 1 to 7, and a colour other than red counts as black. Red kind 7 gives 0 + 7 -
    // 1 = 6, black kind 4 gives 7 + 4 - 1 = 10. A kind out of range, a missing ResMix or a list
    // that is too short gives an empty image.
    if (!ResMix || sttype < 1 || sttype > 7)
        return QImage();
    return ResMix->CC_MenuStoneList.value((stcol == KZCC_COL_RED ? 0 : 7) + sttype - 1);
}

// An empty image gives an empty pixmap, so the label then shows no picture.
void TFrameCCHSSCLRm::show_ToolPic(const QImage &img)
{
    Image_AddSt->setPixmap(QPixmap::fromImage(img));
}

void TFrameCCHSSCLRm::Mnu_LocalSGFClick()
{
    // the record folder and its filter, as every record dialog of the client has them
    const QString path = SclHost ? SclHost->choose_CCRecordFile(this) : QString();
    // An empty path means that there is no host or no file was chosen; board and buttons are then
    // left alone.
    if (!path.isEmpty())
        load_LocalFile(path);
}

// Makes a piece the tool for the next clicks on the board. The manager is asked first, and if it
// refuses, the tool shown before stays in force.
void TFrameCCHSSCLRm::choose_Piece(int32_t stcol, int32_t sttype)
{
    CSCCStone st;
    st.c_col = stcol;
    st.c_type = sttype;
    if (!Mng_Scl->set_AddToBoardStone(&st))
        return;
    // 1 stands for placing a piece and 2 for the mark tool; do_Tool reads this value to decide
    // whether a piece button is shown pressed.
    Mng_Scl->add_mode = 1;
    Btn_AddRedStone->setChecked(stcol == KZCC_COL_RED);
    Btn_AddBlackStone->setChecked(stcol == KZCC_COL_BLACK);
    Btn_AddCht->setChecked(false);
    show_ToolPic(piece_Pic(stcol, sttype));
}

// Runs the tool whose object name is given. Branches that act on the board fall through to
// set_ButtonOpe at the end; those that choose a tool or open a menu return before it. An unknown
// name just refreshes the buttons.
void TFrameCCHSSCLRm::do_Tool(const QString &name)
{
    using R = TTenroRecdUtils;
    TKZCCSCLMng &m = *Mng_Scl;
    // Read once before the action, so the recorded entry carries the time at which the tool was
    // started.
    const int32_t tm = Rec.tm_mark;
    // each action that took effect goes into a running recording
    auto step = [&](bool ok, QByteArray (*mk)(qint32, qint32)) {
        // The step has already been made when this runs, since it was the argument for ok.
        // Index_QPStep is therefore the position after the step, and a step that was refused
        // leaves no entry.
        if (ok)
            rec_Add(mk(tm, m.Index_QPStep));
    };
    if (name == QLatin1String("Btn_goNext"))
        step(m.doqp_goNext(), &R::crtMB_CC_GONEXT);
    else if (name == QLatin1String("Btn_goNext5"))
        step(m.doqp_goNext5(), &R::crtMB_CC_GONEXT5);
    else if (name == QLatin1String("Btn_goEnd"))
        step(m.doqp_goEnd(), &R::crtMB_CC_GOEND);
    else if (name == QLatin1String("Btn_goPres"))
        step(m.doqp_goPres(), &R::crtMB_CC_GOBACK);
    else if (name == QLatin1String("Btn_goPres5"))
        step(m.doqp_goPres5(), &R::crtMB_CC_GOBACK5);
    else if (name == QLatin1String("Btn_goStart"))
        step(m.doqp_goStart(), &R::crtMB_CC_GOSTART);
    else if (name == QLatin1String("Btn_Study")) {
        if (m.set_ToStudy(true))
            rec_Add(R::crtMB_CC_BGSTUDY(tm));
    } else if (name == QLatin1String("Btn_Restore")) {
        if (m.set_ToStudy(false))
            rec_Add(R::crtMB_CC_OVSTUDY(tm));
    } else if (name == QLatin1String("Btn_ClearMark")) {
        if (m.clear_AddMark())
            rec_Add(R::crtMB_CC_CLRMARK(tm));
    } else if (name == QLatin1String("Btn_NewBoard")) {
        // This call gives no result to test, so a new board is recorded each time, unlike the
        // branches that record only on success.
        m.set_NewBoardAll();
        rec_Add(R::crtMB_CC_SETNBDPLAY(tm));
        clear_QPInfo();
    } else if (name == QLatin1String("Btn_ClearSGF")) {
        if (m.set_ClrBoardAll())
            rec_Add(R::crtMB_CC_CLRBOARD(tm));
        clear_QPInfo();
    } else if (name == QLatin1String("Btn_AddCht")) {
        // choosing a tool changes no button state: the button stays pressed, the tool shown
        m.add_mode = 2;
        // The button is checkable, so the click itself has toggled it: a second click would
        // release it. Setting it again keeps it pressed while add_mode is 2, and releasing the
        // other two leaves one tool shown.
        Btn_AddCht->setChecked(true);
        Btn_AddRedStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
        show_ToolPic(ResMix ? ResMix->NormToolsBtnList.value(6) : QImage());
        return;
    } else if (name == QLatin1String("Btn_AddRedStone") || name == QLatin1String("Btn_AddBlackStone")) {
        QPushButton *b = name == QLatin1String("Btn_AddRedStone") ? Btn_AddRedStone : Btn_AddBlackStone;
        // Undoes the toggle made by the click, because nothing is chosen until a menu entry is.
        // With a red piece active, a click on the black button leaves red pressed and black
        // released, also when the menu is closed without a choice. The menu's top edge lies seven
        // button heights above the button.
        b->setChecked(m.add_mode == 1 && m.add_stone.c_col == (b == Btn_AddRedStone ? 1 : 2));
        (b == Btn_AddRedStone ? PPMenu_AddRdSt : PPMenu_AddBkSt)->popup(b->mapToGlobal(QPoint(0, -b->height() * 7)));
        return;
    } else if (name == QLatin1String("Btn_LoadSGF")) {
        // popup returns at once, before anything is chosen. The loading happens later from the
        // menu's actions, so there is nothing to record or refresh here.
        PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, Btn_LoadSGF->height())));
        return;
    }
    set_ButtonOpe();
}

void TFrameCCHSSCLRm::load_LocalFile(const QString &path)
{
    if (Mng_Scl->doqp_LoadFromFile(path))
        show_Loaded();
    else
        set_ButtonOpe();
}

// Common end of both ways to load a record. The recording gets the whole record first and the jump
// to its end second, because the jump has a meaning only on a board that already holds the record.
void TFrameCCHSSCLRm::show_Loaded()
{
    show_QPInfo();
    set_ButtonOpe();
    rec_Add(TTenroRecdUtils::crtMB_CC_LOADQP(Rec.tm_mark, Mng_Scl->Manul_Chs->get_SaveQiPuString()));
    // a loaded record is shown as it ended, at the listeners too
    if (Mng_Scl->doqp_goEnd())
        rec_Add(TTenroRecdUtils::crtMB_CC_GOEND(Rec.tm_mark, Mng_Scl->Index_QPStep));
}

void TFrameCCHSSCLRm::show_QPInfo()
{
    show_RecordInfo();
}

// Takes a record as text instead of a file. On failure only the buttons are refreshed, and neither
// the recording nor the information is touched.
void TFrameCCHSSCLRm::NtRc_SvSingQP(const QString &qpinfo)
{
    if (Mng_Scl->doqp_LoadFromString(qpinfo, false)) {
        show_Loaded();
        return;
    }
    set_ButtonOpe();
}

// Sets the whole frame from a room state. The permission flags are assigned directly and not
// through the dNet_Snd methods, so the server's own values are not sent back to it.
void TFrameCCHSSCLRm::ini_AllRmInfo(const TCCSclRmState &st)
{
    // the microphone is the teacher's again
    Usid_Mic = own_Id();
    SBtn_SdSet_RcPw->setEnabled(false);
    set_IsSound(st.issound);
    Is_SclPmDgm = st.candgm;
    Is_SclPmHnd = st.canhnd;
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
    add_userList(st.uslist, st.ushndlst);
    upd_AllUsView();
    // Must come before the mode is read: the manager takes its mode from this state, and both the
    // record information and the buttons depend on it.
    Mng_Scl->NtIni_Mng_ALL(board_State(st));
    if (Mng_Scl->Mng_Mode == SCLMD_QP || Mng_Scl->Mng_Mode == SCLMD_QPSTUDY)
        show_QPInfo();
    set_ButtonOpe();
    // nobody else speaks now: a listener's voice that played before the link was lost stops
    if (SclHost)
        SclHost->close_VoicePlayer();
}

// Asks before leaving and returns without waiting for the answer. Without SclHost nobody can ask,
// so the room is left directly.
void TFrameCCHSSCLRm::exit_Room()
{
    if (!SclHost) {
        exit_Room_Frc();
        return;
    }
    // a running recording is lost by leaving: the question says so
    const QString q = TKeptRecdUnit::leave_Text(Rec.is_inrecing || Rec_Kept.is_Kept());
    // The answer may come after the frame is gone. The QPointer is then null and the answer is
    // ignored; a plain this would dangle.
    QPointer<TFrameCCHSSCLRm> self(this);
    SclHost->ask_Sure(q, [self](bool yes) {
        if (self && yes)
            self->exit_Room_Frc();
    });
}

void TFrameCCHSSCLRm::exit_Room_Frc()
{
    // Timer_Rec must stop together with the recording, otherwise it would go on ticking for one
    // that has been emptied. A finished recording still waiting for its file is dropped as well,
    // just below.
    if (Rec.is_inrecing) {
        Timer_Rec->stop();
        Rec.clear();
    }
    Rec_Kept.clear();
    leave_Room();
}

// Does nothing in a room without sound, for an empty id, or for a listener who is not in the user
// list; the teacher's own id needs no list entry. The frame switches over at once and does not
// wait for the server's report.
void TFrameCCHSSCLRm::give_Mic(const QString &usid)
{
    if (!Rm_IsSound || usid.isEmpty() || (usid != own_Id() && !doUs_LstVw_GetUsItem(ListView_RoomUser, usid)))
        return;
    SBtn_SdSet_RcPw->setEnabled(usid != own_Id());
    // The old holder is kept so that both users' rows can be redrawn. When the same user is named
    // again the rows stay as they are, but the request is still sent.
    const QString was = Usid_Mic;
    Usid_Mic = usid;
    upd_Capture();
    if (was != usid) {
        doSc_ReUpdUser(was, false);
        doSc_ReUpdUser(usid, false);
    }
    TTENRONETTransActionRoot::do_SendTrs(200, {QString::number(Room_Num), usid});
    if (SclHost)
        SclHost->send_UdpHello();
}

// The base class removes the user first. If he was the speaker, the server's report is imitated
// locally with the teacher's id, which closes the voice player and disables the take-back button.
// The 4 has no effect here, as the mark is used only for a listener.
void TFrameCCHSSCLRm::del_user(const QString &userid)
{
    TFrameCCHSSclRoomBase::del_user(userid);
    // a listener who leaves with the microphone gives it back
    if (!userid.isEmpty() && userid == Usid_Mic && userid != own_Id())
        dNet_SclRc_WhoMicPw(own_Id(), 4);
}

// Takes over the holder named by the server. A listener's id opens the voice player; the teacher's
// own id or an empty one closes it.
void TFrameCCHSSCLRm::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    // Tests the previous holder, so it must stand before the assignment. After give_Mic to a
    // listener, Usid_Mic already names him and no second hello goes out from here.
    if (Usid_Mic == me && SclHost)
        SclHost->send_UdpHello();
    Usid_Mic = usid;
    upd_Capture();
    if (!usid.isEmpty() && usid != me) {
        // a listener speaks: his voice plays here
        if (SclHost)
            SclHost->open_VoicePlayer();
        SBtn_SdSet_RcPw->setEnabled(Rm_IsSound);
        if (auto *u = const_cast<TTenroUserInfo *>(hall_User(usid))) {
            // Whoever speaks no longer waits for his turn, so his raised hand is taken away before
            // the user view is refreshed.
            Hands.remove(usid);
            const QString note = get_SdOpeNoteStr(opmark, u->user_nickname);
            if (!note.isEmpty())
                add_SysInfo(note);
        }
        upd_AllUsView();
        return;
    }
    add_Notice(tenroText("SCM_PUNT10"));
    SBtn_SdSet_RcPw->setEnabled(false);
    upd_AllUsView();
    // nobody else speaks: the player goes, and with it the choice of how voice comes
    if (SclHost)
        SclHost->close_VoicePlayer();
}

// Runs for the teacher's check box. The flag changes before anything else, so a repeated call with
// the same value sends nothing, and the boxes are set from the flags in either case.
void TFrameCCHSSCLRm::dNet_Snd_PmFtDgm(bool ispms)
{
    if (ispms != Is_SclPmDgm) {
        Is_SclPmDgm = ispms;
        TTENRONETTransActionRoot::do_SendTrs(202, {QString::number(Room_Num), ispms ? "1" : "0"});
    }
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
}

// Works like dNet_Snd_PmFtDgm, but a change also alters the user list, which is updated before the
// request goes out.
void TFrameCCHSSCLRm::dNet_Snd_PmFtHnd(bool ispms)
{
    if (ispms != Is_SclPmHnd) {
        Is_SclPmHnd = ispms;
        // every hand goes down here at once, before the server says so
        upd_AllUsPwHnd();
        sort_Users();
        TTENRONETTransActionRoot::do_SendTrs(203, {QString::number(Room_Num), ispms ? "1" : "0"});
    }
    Cls->set_PmChecks(Is_SclPmDgm, Is_SclPmHnd);
}

// The server's word on the permission: it replaces the flag even if the value is the same, shows a
// notice, and sends nothing, so no echo can arise.
void TFrameCCHSSCLRm::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_Notice(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
}

// The flag is taken over first, then the hands and the order of the users are brought up to date,
// and the notice comes last.
void TFrameCCHSSCLRm::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    upd_AllUsPwHnd();
    sort_Users();
    add_Notice(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
}
