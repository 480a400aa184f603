/*
 * Runs a chess study window around a TKZICQPStudyMng, which holds the record, the mode and the
 * board. Clicks are passed to that manager, and upd_CtrlByMode then reads its mode and add_mode
 * back into the controls, so a handler that may change the mode ends by calling it. The three
 * ini_QUInfo overloads load a record and meet in after_Load. A live game feeds the same record
 * through the doRfsh_ methods; a take-back that arrives during a study waits in Is_HsRgt and
 * Cut_RgtIdx until record mode returns. The widgets must exist before the manager, which is given
 * Panel_TopBase.
 */
#include "CDlgIChsQPStudy.h"

#include "IIChsRecordDlgs.h"
#include "CKZFormStyle.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQPStudyMng.h"
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dlgichsqpstudy {
// The caption is shown as it stands, while the hint is a text key looked up by tenroText. The 22
// pixel width suits a picture; set_ToolPictures widens the step buttons that have none.
QPushButton *nav_Btn(QWidget *parent, const char *caption, const char *hint)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setFixedSize(22, 22);
    b->setToolTip(tenroText(hint));
    return b;
}

// The default width serves the action row under the board; the two buttons of the right column
// pass 91. With 28 pixels here and 22 for the buttons above, the tool strip needs 2 + 22 + 2 + 28
// + 2 = 56 of its 64 pixels.
QPushButton *text_Btn(QWidget *parent, const char *key, int w = 82)
{
    auto *b = new QPushButton(tenroText(key), parent);
    b->setFixedSize(w, 28);
    return b;
}

// Indexed by type - 1, so the order must stay that of the piece types 1 to 6, which is also the
// order piece_Pic expects of the menu pictures. Type 3, for example, takes entry 2.
const char *const kPieceKeys[6] = {"CAP_ICHSST_WG", "CAP_ICHSST_WH", "CAP_ICHSST_XG",
                                   "CAP_ICHSST_MA", "CAP_ICHSST_CE", "CAP_ICHSST_BG"};
} // namespace dlgichsqpstudy

// The order of the steps counts: build_Ui creates Panel_TopBase, the manager is then built on it,
// and upd_CtrlByMode comes last because it reads the manager's mode. A null host is accepted; the
// manager then gets null hosts, and the handlers that need Host test it first.
TDlgIChsQPStudy::TDlgIChsQPStudy(IICStudyDlgHost *host, TTenroResourceMIX *resmix, QWidget *parent)
    : QDialog(parent, Qt::Window), Host(host), Res(resmix)
{
    setObjectName(QStringLiteral("DlgIChsQPStudy"));
    setWindowTitle(tenroText("CAP_STUDYGO"));
    setMinimumSize(690, 540);
    resize(864, 700);
    build_Ui();
    set_ToolPictures();
    Mng_QPStudy = std::make_unique<TKZICQPStudyMng>(Panel_TopBase, resmix, host ? host->board_Host() : nullptr,
                                                    host ? host->study_Host() : nullptr);
    // Installed once the manager exists, since the filter hands the panel's size changes on to it.
    Panel_TopBase->installEventFilter(this);
    upd_CtrlByMode();
}

// Qt deletes the child widgets later, in the base class destructor. The manager was built on
// Panel_TopBase, so it is released here while that panel still exists, and the filter is removed
// first so that no late event of the panel comes back to this half-destroyed dialog.
TDlgIChsQPStudy::~TDlgIChsQPStudy()
{
    if (Panel_TopBase)
        Panel_TopBase->removeEventFilter(this);
    Mng_QPStudy.reset();
}

// The board's and the set-up's small buttons show the tool pictures; a letter stands in where a
// picture is missing, the board flip shows its glyph.
void TDlgIChsQPStudy::set_ToolPictures()
{
    // The text is set before the pictures because put clears it again when a picture is found.
    // Btn_TrsBoard is not in the picture table below, so its glyph stays.
    Btn_TrsBoard->setText(QStringLiteral("⇅"));
    Btn_ShowCod->setText(QStringLiteral("#"));
    const QList<QImage> none;
    // Returns false and leaves the button untouched for a null image, which keeps the letter given
    // in build_Ui. The caller uses the result to widen a step button that must show its sign.
    const auto put = [](QPushButton *b, const QImage &img) {
        if (img.isNull())
            return false;
        b->setIcon(QIcon(QPixmap::fromImage(img)));
        b->setIconSize(QSize(16, 16));
        b->setText(QString());
        return true;
    };
    const QList<QImage> &tools = Res ? Res->NormToolsBtnList : none;
    // Each button with its place in NormToolsBtnList. QList::value gives a null image for a place
    // past the end, so a short list, or none without Res, falls back to the letters.
    const std::pair<QPushButton *, int> pics[] = {
        {Btn_ShowCod, 2}, {Btn_AddWhiteStone, 11}, {Btn_AddBlackStone, 12}, {Btn_AddCht, 6}};
    for (const auto &[b, i] : pics)
        put(b, tools.value(i));
    const QList<QImage> &dirs = Res ? Res->DirectBtnList : none;
    // The counter walks DirectBtnList in step with the buttons: 0 for Btn_goStart up to 5 for
    // Btn_goEnd. Reordering the buttons in this loop would swap their pictures.
    int i = 0;
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        if (!put(b, dirs.value(i++)))
            b->setFixedWidth(30);
}

// Lays out two columns: the board with its tool strip takes the spare width, the information
// column keeps 200 pixels. The manager does not exist yet while this runs, so the lambdas
// connected here fetch Mng_QPStudy at the time of the click and must not be called before the
// constructor is done.
void TDlgIChsQPStudy::build_Ui()
{
    using namespace dlgichsqpstudy;
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    root->addLayout(left, 1);

    auto *boardRow = new QHBoxLayout;
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedWidth(20);
    boardRow->addWidget(strip);
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setObjectName(QStringLiteral("Panel_TopBase"));
    boardRow->addWidget(Panel_TopBase, 1);
    left->addLayout(boardRow, 1);
    // This button and the next are children of the board panel without a layout; eventFilter
    // places them at each resize of the panel.
    Btn_ShowCod = new QPushButton(Panel_TopBase);
    Btn_ShowCod->setFixedSize(18, 18);
    Btn_ShowCod->setToolTip(tenroText("HINT_BOARDCOD"));
    Btn_TrsBoard = new QPushButton(Panel_TopBase);
    Btn_TrsBoard->setFixedSize(18, 18);
    Btn_TrsBoard->setToolTip(tenroText("HINT_TRSBOARD"));

    // The tool strip holds a centred panel of two rows: stepping and set-up above, the actions
    // below, so that it fits the narrowest window.
    auto *strip2 = new QWidget(this);
    strip2->setObjectName(QStringLiteral("Panel_BotBase"));
    strip2->setFixedHeight(64);
    auto *sl = new QHBoxLayout(strip2);
    sl->setContentsMargins(0, 0, 0, 0);
    auto *tools = new QWidget(strip2);
    tools->setObjectName(QStringLiteral("Panel_ToolBase"));
    // Equal stretches on both sides keep the tool panel centred at any window width.
    sl->addStretch(1);
    sl->addWidget(tools);
    sl->addStretch(1);
    auto *rows = new QVBoxLayout(tools);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    auto *tl = new QHBoxLayout;
    auto *tl2 = new QHBoxLayout;
    rows->addLayout(tl);
    rows->addLayout(tl2);
    Btn_goStart = nav_Btn(tools, "|<", "HINT_GOSTART");
    Btn_goPres5 = nav_Btn(tools, "<<", "HINT_GOPRES5");
    Btn_goPres = nav_Btn(tools, "<", "HINT_GOPRES");
    Btn_goNext = nav_Btn(tools, ">", "HINT_GONEXT");
    Btn_goNext5 = nav_Btn(tools, ">>", "HINT_GONEXT5");
    Btn_goEnd = nav_Btn(tools, ">|", "HINT_GOEND");
    for (QPushButton *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd})
        tl->addWidget(b);
    CkBox_StSound = new QCheckBox(tenroText("CAP_STSOUND"), tools);
    CkBox_StSound->setChecked(true);
    tl->addWidget(CkBox_StSound);
    Image_AddSt = new QLabel(tools);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(16, 16);
    // Pictures of different sizes, from the tool list and the piece list, are all scaled to the 16
    // pixel square.
    Image_AddSt->setScaledContents(true);
    tl->addWidget(Image_AddSt);
    Btn_AddWhiteStone = nav_Btn(tools, "W", "HINT_ADDWTSTONE");
    Btn_AddBlackStone = nav_Btn(tools, "B", "HINT_ADDBKSTONE");
    Btn_AddCht = nav_Btn(tools, "A", "HINT_ADDCHT");
    for (QPushButton *b : {Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht}) {
        // Checkable so that the chosen tool stays pressed. Qt toggles such a button before the
        // click handler runs, which is why the handlers set the checked state explicitly.
        b->setCheckable(true);
        tl->addWidget(b);
    }
    ChkBox_Add = new QCheckBox(tenroText("CAP_ADDSTMK"), tools);
    QFont bold = ChkBox_Add->font();
    bold.setBold(true);
    ChkBox_Add->setFont(bold);
    tl->addWidget(ChkBox_Add);
    Btn_Study = text_Btn(tools, "CAP_STUDYPAUSE");
    Btn_Restore = text_Btn(tools, "CAP_STUDYRESTORE");
    Btn_SaveSGF = text_Btn(tools, "CAP_SGFSAVE");
    Btn_ClearSGF = text_Btn(tools, "CAP_CLEARBOARD");
    Btn_ClearMark = text_Btn(tools, "CAP_CLEARMARK");
    for (QPushButton *b : {Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark})
        tl2->addWidget(b);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_AddWhiteStone->setObjectName(QStringLiteral("Btn_AddWhiteStone"));
    Btn_AddBlackStone->setObjectName(QStringLiteral("Btn_AddBlackStone"));
    Btn_AddCht->setObjectName(QStringLiteral("Btn_AddCht"));
    Btn_ClearSGF->setObjectName(QStringLiteral("Btn_ClearSGF"));
    Btn_Study->setObjectName(QStringLiteral("Btn_Study"));
    left->addWidget(strip2);

    auto *right = new QVBoxLayout;
    auto *rightBox = new QWidget(this);
    rightBox->setFixedWidth(200);
    rightBox->setLayout(right);
    root->addWidget(rightBox);
    auto *capRow = new QHBoxLayout;
    Label_InfoCap = new QLabel(tenroText("CAP_SGFINFO"), rightBox);
    Label_InfoCap->setStyleSheet(QStringLiteral("color: blue"));
    Btn_ClrInfo = text_Btn(rightBox, "CAP_CLRMEMOINFO", 91);
    capRow->addWidget(Label_InfoCap);
    capRow->addWidget(Btn_ClrInfo);
    right->addLayout(capRow);
    Memo_QPInfo = new QPlainTextEdit(rightBox);
    Memo_QPInfo->setReadOnly(true);
    right->addWidget(Memo_QPInfo, 1);
    auto *dgmRow = new QHBoxLayout;
    Label_ScmDgm = new QLabel(tenroText("CAP_SCMDGMNOTE"), rightBox);
    Label_ScmDgm->setStyleSheet(QStringLiteral("color: blue"));
    Btn_SdScmDgm = text_Btn(rightBox, "CAP_SDSCMDGM", 91);
    Btn_SdScmDgm->setObjectName(QStringLiteral("Btn_SdScmDgm"));
    dgmRow->addWidget(Label_ScmDgm);
    dgmRow->addWidget(Btn_SdScmDgm);
    right->addLayout(dgmRow);
    // Editable, unlike the memo above it: its text goes out as the note of the diagram in
    // make_Dgm.
    Memo_ScmDgm = new QPlainTextEdit(rightBox);
    Memo_ScmDgm->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_ScmDgm->setFixedHeight(296 - 32);
    right->addWidget(Memo_ScmDgm);

    PPMenu_AddWtSt = new QMenu(this);
    PPMenu_AddBkSt = new QMenu(this);
    PPMenu_AddWtSt->setObjectName(QStringLiteral("PPMenu_AddWtSt"));
    PPMenu_AddBkSt->setObjectName(QStringLiteral("PPMenu_AddBkSt"));
    for (int type = 1; type <= 6; ++type) {
        const QString text = QStringLiteral("  ") + tenroText(kPieceKeys[type - 1]);
        QAction *wt = PPMenu_AddWtSt->addAction(text);
        QAction *bk = PPMenu_AddBkSt->addAction(text);
        // the menu pieces: white 0-5, black 6-11
        wt->setIcon(QPixmap::fromImage(piece_Pic(1, type)));
        bk->setIcon(QPixmap::fromImage(piece_Pic(2, type)));
        // type is captured by value, as each menu item must keep its own number after the loop has
        // moved on.
        connect(wt, &QAction::triggered, this, [this, type] { MenuPiece_Click(1, type); });
        connect(bk, &QAction::triggered, this, [this, type] { MenuPiece_Click(2, type); });
    }
    PopMnu_SdDgm = new QMenu(this);
    PMenu_ToRoom = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOROOM"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToHall = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOHALL"));
    PopMnu_SdDgm->addSeparator();
    PMenu_ToGroup = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOGROUP"));
    PopMnu_SdDgm->setObjectName(QStringLiteral("PopMnu_SdDgm"));
    PMenu_ToRoom->setObjectName(QStringLiteral("PMenu_ToRoom"));
    connect(PMenu_ToRoom, &QAction::triggered, this, [this] { toSndScmDgm_ToRoom(); });
    connect(PMenu_ToHall, &QAction::triggered, this, [this] { toSndScmDgm_ToHall(); });
    connect(PMenu_ToGroup, &QAction::triggered, this, [this] { toSndScmDgm_ToGroup(); });

    // Ties a step button to one of the manager's step methods. The result of the step is ignored,
    // since upd_CtrlByMode reads the state afresh whether or not the board moved.
    auto nav = [this](QPushButton *b, bool (TKZICQPStudyMng::*op)()) {
        connect(b, &QPushButton::clicked, this, [this, op] {
            (Mng_QPStudy.get()->*op)();
            upd_CtrlByMode();
        });
    };
    nav(Btn_goStart, &TKZICQPStudyMng::doqp_goStart);
    nav(Btn_goPres5, &TKZICQPStudyMng::doqp_goPres5);
    nav(Btn_goPres, &TKZICQPStudyMng::doqp_goPres);
    nav(Btn_goNext, &TKZICQPStudyMng::doqp_goNext);
    nav(Btn_goNext5, &TKZICQPStudyMng::doqp_goNext5);
    nav(Btn_goEnd, &TKZICQPStudyMng::doqp_goEnd);
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [this] { Btn_SaveSGFClick(); });
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] { Btn_ClearSGFClick(); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_QPStudy->clear_AddMark(); });
    connect(Btn_ClrInfo, &QPushButton::clicked, this, [this] { Memo_QPInfo->clear(); });
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { Mng_QPStudy->to_PaintBoardCod(); });
    // Turning the board only sets the side; the to_ResizeBdSize that follows has the board laid
    // out for it.
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] {
        Mng_QPStudy->set_IsWhiteDown(!Mng_QPStudy->get_IsWhiteDown());
        Mng_QPStudy->to_ResizeBdSize();
    });
    connect(CkBox_StSound, &QCheckBox::clicked, this, [this](bool on) { Mng_QPStudy->set_StoneSoundAffect(on); });
    // Connected to clicked, not toggled: the setChecked calls in upd_CtrlByMode and in the handler
    // itself therefore do not run ChkBox_AddClick again.
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddClick(); });
    connect(Btn_AddWhiteStone, &QPushButton::clicked, this, [this] { Btn_AddWhiteStoneClick(); });
    connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] { Btn_AddBlackStoneClick(); });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { Btn_AddChtClick(); });
    // The room and the club may have changed since the menu was last open, so its items are set
    // right before it pops up under the button.
    connect(Btn_SdScmDgm, &QPushButton::clicked, this, [this] {
        prepare_SendMenu();
        PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
    });
}

// ---- loading

void TDlgIChsQPStudy::after_Load()
{
    // Shared end of a successful load. The heading lines are appended, so the memo keeps what
    // earlier records wrote until Btn_ClrInfo empties it.
    add_GameInfo(Mng_QPStudy->Manul_Chs->get_QPInfoShowStrList());
    upd_CtrlByMode();
}

// A failed load leaves both memos alone but still sets the controls from the manager's state. The
// diagram note is cleared only after success, because it belonged to the position studied before.
bool TDlgIChsQPStudy::ini_QUInfo(const TKZICQiPu &rec, bool jumpToEnd)
{
    if (!Mng_QPStudy->Load_QPObject(&rec, jumpToEnd)) {
        upd_CtrlByMode();
        return false;
    }
    Memo_ScmDgm->clear();
    after_Load();
    return true;
}

// A diagram brings its own note, which replaces the memo's text and can be edited and sent on from
// there.
bool TDlgIChsQPStudy::ini_QUInfo(const TKZHanvoSmcDgm &dgm)
{
    if (!Mng_QPStudy->Load_QPScmDmInfo(&dgm)) {
        upd_CtrlByMode();
        return false;
    }
    Memo_ScmDgm->setPlainText(dgm.sdgm_note);
    after_Load();
    return true;
}

// Same course as for a record object, with the record given as text.
bool TDlgIChsQPStudy::ini_QUInfo(const QString &text, bool jumpToEnd)
{
    if (!Mng_QPStudy->Load_QPString(text, jumpToEnd)) {
        upd_CtrlByMode();
        return false;
    }
    Memo_ScmDgm->clear();
    after_Load();
    return true;
}

// Writes the dashed separator even for an empty text, whereas the overload for lines writes
// nothing for an empty list.
void TDlgIChsQPStudy::add_GameInfo(const QString &text)
{
    Memo_QPInfo->appendPlainText(QStringLiteral("----------"));
    Memo_QPInfo->appendPlainText(text);
}

void TDlgIChsQPStudy::add_GameInfo(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    Memo_QPInfo->appendPlainText(QStringLiteral("----------"));
    for (const QString &l : lines)
        Memo_QPInfo->appendPlainText(l);
}

// ---- the live game

void TDlgIChsQPStudy::doGoJump_DxShow(int32_t index)
{
    // The jump may be asked for from outside the window, so the controls are set here as after a
    // step button.
    Mng_QPStudy->doqp_QP_goJump(index);
    upd_CtrlByMode();
}

// Extends the record by a move of the live game. No step method is called, so following the game
// on the board is left to doGoJump_DxShow.
void TDlgIChsQPStudy::doRfsh_GoStep(QPoint src, QPoint dst, int32_t pwchg)
{
    KZIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    mv.pwn_chg = pwchg;
    Mng_QPStudy->Manul_Chs->addLastStep(mv);
}

void TDlgIChsQPStudy::doRfsh_RegRet()
{
    // A take-back removes two steps from the end of the record at once.
    TKZICQiPu &rec = *Mng_QPStudy->Manul_Chs;
    rec.removeLastStep();
    rec.removeLastStep();
    // Cut_RgtIdx keeps the lowest length reached while a cut is waiting. With 18 entries left
    // after one take-back and 16 after a second it goes from 18 to 16; if the game then grows and
    // a third leaves 17, it stays 16, since the steps above 16 are no longer those the board was
    // showing.
    const int32_t n = int32_t(rec.stone_id.size());
    if (Cut_RgtIdx < 0 || Cut_RgtIdx > n)
        Cut_RgtIdx = n;
    // Marked as waiting before the call, which acts at once in record mode and otherwise leaves
    // the mark for Btn_RestoreClick.
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

void TDlgIChsQPStudy::doRfsh_BdWithRet()
{
    // During a study the board shows the user's own line, so the cut is put off and both fields
    // are kept.
    if (!Is_HsRgt || Mng_QPStudy->Mng_Mode != KZIC_QPMODE_RECORD)
        return;
    // The fields are public, so the flag can be set while Cut_RgtIdx is still -1; the max turns
    // that into 0, the start of the record.
    Is_HsRgt = false;
    Cut_RgtIdx = std::max(Cut_RgtIdx, 0);
    // The board may stand past the shortened record: step back until it is inside again.
    for (int guard = 0; Mng_QPStudy->Index_QPStep > Cut_RgtIdx && guard < 100000; ++guard)
        if (!Mng_QPStudy->doqp_goPres())
            break;
    // Back to -1, the sign for no waiting cut, so that the next take-back starts from its own
    // length.
    Cut_RgtIdx = -1;
    upd_CtrlByMode();
}

void TDlgIChsQPStudy::toShow_QPStdStpNote(const QString &text)
{
    if (text.isEmpty())
        return;
    for (const QString &l :
         {QStringLiteral(" "), QStringLiteral(" =============="), text, QStringLiteral(" ==============")})
        Memo_QPInfo->appendPlainText(l);
}

// Hiding is separate from enabling: is_CanDgmMsg is also read by upd_CtrlByMode, which enables the
// button in study mode alone.
void TDlgIChsQPStudy::set_CanSdDgm(bool on)
{
    is_CanDgmMsg = on;
    Btn_SdScmDgm->setVisible(on);
    upd_CtrlByMode();
}

// ---- buttons

bool TDlgIChsQPStudy::king_Missing() const
{
    // Of the results of is_ValidAddStones, -2 is the one that stands for a missing king here; any
    // other result does not block the caller.
    return Mng_QPStudy->the_board->is_ValidAddStones() == -2;
}

// Switches every mode-bound control off and then turns on those of the current mode, so nothing
// enabled by the previous mode is left over. An unlisted mode leaves them all off. The sound box,
// the board's two corner buttons and Btn_ClrInfo are not in the list and stay usable throughout.
void TDlgIChsQPStudy::upd_CtrlByMode()
{
    const QList<QWidget *> all = {Btn_goStart,       Btn_goPres5,  Btn_goPres,    Btn_goNext,
                                  Btn_goNext5,       Btn_goEnd,    Btn_Study,     Btn_Restore,
                                  Btn_SaveSGF,       Btn_ClearSGF, Btn_ClearMark, Btn_AddWhiteStone,
                                  Btn_AddBlackStone, Btn_AddCht,   Btn_SdScmDgm,  ChkBox_Add};
    for (QWidget *w : all)
        w->setEnabled(false);
    Image_AddSt->setVisible(false);
    auto on = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(true);
    };
    switch (Mng_QPStudy->Mng_Mode) {
    case KZIC_QPMODE_RECORD:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study, Btn_SaveSGF,
            Btn_ClearSGF});
        break;
    // A study has no following moves in store, so the forward buttons stay off; Btn_Restore leads
    // back to the record.
    case KZIC_QPMODE_STUDY:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add});
        if (is_CanDgmMsg)
            Btn_SdScmDgm->setEnabled(true);
        // Brings the tool controls in line with add_mode: -1 means no tool and resets box, button
        // and picture, while 2 is the letter tool and shows all three as active, with admod at its
        // matching value 3.
        if (Mng_QPStudy->add_mode == -1) {
            ChkBox_Add->setChecked(false);
            Btn_AddCht->setChecked(false);
            clear_ToolPic();
        } else if (Mng_QPStudy->add_mode == 2) {
            admod = 3;
            Image_AddSt->setPixmap(QPixmap::fromImage(Res ? Res->NormToolsBtnList.value(6) : QImage()));
            Image_AddSt->setVisible(true);
            ChkBox_Add->setChecked(true);
            Btn_AddCht->setChecked(true);
            Btn_AddCht->setEnabled(true);
        }
        break;
    // Building a position offers Btn_Study but no saving. The two piece buttons follow the box, as
    // the general switch-off above has just disabled them.
    case KZIC_QPMODE_SETUP:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add});
        if (ChkBox_Add->isChecked()) {
            Image_AddSt->setVisible(true);
            on({Btn_AddWhiteStone, Btn_AddBlackStone});
        }
        break;
    default: break;
    }
}

// A built position is checked for its kings before a study may start from it. Without a Host the
// study is refused all the same, just without the message.
void TDlgIChsQPStudy::Btn_StudyClick()
{
    if (Mng_QPStudy->Mng_Mode == KZIC_QPMODE_SETUP && king_Missing()) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("MSG_ICKINGMUSTBE"));
        return;
    }
    Mng_QPStudy->do_BeginStudy();
    upd_CtrlByMode();
}

// The study must end first: doRfsh_BdWithRet acts in record mode only, and this is where a
// take-back put off during the study reaches the board.
void TDlgIChsQPStudy::Btn_RestoreClick()
{
    Mng_QPStudy->do_EndStudy();
    upd_CtrlByMode();
    doRfsh_BdWithRet();
}

void TDlgIChsQPStudy::Btn_SaveSGFClick()
{
    // The save dialog must not hide behind a window that stays on top.
    TKZFormStyle::set_StayOnTop(this, false);
    TKZICQiPuSaver::saveToFile_AllFmt(*Mng_QPStudy->Manul_Chs, Host ? Host->record_Host() : nullptr);
    TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgIChsQPStudy::Btn_ClearSGFClick()
{
    Mng_QPStudy->clear_Board();
    upd_CtrlByMode();
}

// Turns the adding tools on or off for the current mode; in record mode nothing happens. Ticking
// the box does not choose a tool: add_mode stays as it is until a piece or the letter button is
// picked.
void TDlgIChsQPStudy::ChkBox_AddClick()
{
    TKZICQPStudyMng &m = *Mng_QPStudy;
    const bool checked = ChkBox_Add->isChecked();
    if (m.Mng_Mode == KZIC_QPMODE_SETUP) {
        if (checked) {
            Image_AddSt->setVisible(true);
            Btn_AddWhiteStone->setEnabled(true);
            Btn_AddBlackStone->setEnabled(true);
            // With no tool chosen the picture would still show the last one used, so it is
            // blanked.
            if (m.add_mode == -1)
                clear_ToolPic();
        } else if (king_Missing()) {
            if (Host)
                Host->Show_KZFMsgDlg(tenroText("MSG_ICKINGMUSTBE"));
            // The click has already unticked the box. Adding may not end while a king is missing,
            // so it is ticked again, and the piece buttons were not touched.
            ChkBox_Add->setChecked(true);
        } else {
            Btn_AddWhiteStone->setEnabled(false);
            Btn_AddBlackStone->setEnabled(false);
            Btn_AddCht->setEnabled(false);
            Image_AddSt->setVisible(false);
            // -1 drops the tool, so that further clicks on the board no longer add anything with
            // it.
            m.add_mode = -1;
        }
    } else if (m.Mng_Mode == KZIC_QPMODE_STUDY) {
        // A study offers letter marks only, so the piece buttons are left out of this branch.
        if (checked) {
            Btn_AddCht->setEnabled(true);
            Image_AddSt->setVisible(true);
            if (m.add_mode == -1)
                clear_ToolPic();
        } else {
            Btn_AddCht->setEnabled(false);
            m.add_mode = -1;
            Image_AddSt->setVisible(false);
        }
    }
}

void TDlgIChsQPStudy::Btn_AddWhiteStoneClick()
{
    // Undoes Qt's toggle: the button stays pressed only if white is the current tool. With admod 0
    // the click presses it and this releases it again, so a menu closed without a choice changes
    // nothing; the choice itself is made in MenuPiece_Click.
    Btn_AddWhiteStone->setChecked(admod == 1);
    PPMenu_AddWtSt->popup(Btn_AddWhiteStone->mapToGlobal(QPoint(0, -1)));
}

void TDlgIChsQPStudy::Btn_AddBlackStoneClick()
{
    // As for the white button, with admod 2 standing for black.
    Btn_AddBlackStone->setChecked(admod == 2);
    PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1)));
}

// Makes one piece the current tool. The three tool buttons act as a group of one, which is kept by
// hand here because they are not exclusive by themselves.
void TDlgIChsQPStudy::MenuPiece_Click(int32_t col, int32_t type)
{
    (col == 1 ? Btn_AddWhiteStone : Btn_AddBlackStone)->setChecked(true);
    (col == 1 ? Btn_AddBlackStone : Btn_AddWhiteStone)->setChecked(false);
    Btn_AddCht->setChecked(false);
    // admod takes the colour, 1 or 2, and tells the buttons apart; add_mode is 1 for a piece of
    // either colour and tells the manager that pieces, not letters, are being added.
    admod = col;
    Mng_QPStudy->add_mode = 1;
    KZIC_Stone st;
    st.c_col = col;
    st.c_type = type;
    Mng_QPStudy->set_AddToBoardStone(st);
    Image_AddSt->setPixmap(QPixmap::fromImage(piece_Pic(col, type)));
}

QImage TDlgIChsQPStudy::piece_Pic(int32_t col, int32_t type) const
{
    // White takes places 0 to 5 and black 6 to 11: a white piece of type 6 gives 0 + 6 - 1 = 5, a
    // black one of type 1 gives 6 + 1 - 1 = 6. A type outside 1 to 6, no Res or a list too short
    // gives a null image.
    return Res && type >= 1 && type <= 6 ? Res->IC_MenuStoneList.value((col == 1 ? 0 : 6) + type - 1) : QImage();
}

// No tool chosen yet: the loader's wholly transparent picture.
void TDlgIChsQPStudy::clear_ToolPic()
{
    Image_AddSt->setPixmap(QPixmap::fromImage(Res ? Res->WHOLE_TRSPNG : QImage()));
}

void TDlgIChsQPStudy::Btn_AddChtClick()
{
    // Pressed again explicitly, since a second click on the active letter tool would otherwise
    // release it while add_mode still says 2.
    Btn_AddCht->setChecked(true);
    Image_AddSt->setPixmap(QPixmap::fromImage(Res ? Res->NormToolsBtnList.value(6) : QImage()));
    Mng_QPStudy->add_mode = 2;
    admod = 3;
    // The piece buttons are enabled only while a position is being built, so this is where one of
    // them may have been the tool before.
    if (Btn_AddWhiteStone->isEnabled()) {
        Btn_AddWhiteStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    }
}

// ---- diagrams

void TDlgIChsQPStudy::prepare_SendMenu()
{
    // The hall item has no condition and is left alone. Club ids below 400 count as no club, the
    // same limit that toSndScmDgm_ToGroup tests.
    PMenu_ToRoom->setEnabled(Room_Num > 0 && Is_CanDgmToRm);
    PMenu_ToGroup->setEnabled(Host && Host->get_OwnClubId() >= 400);
}

// Takes the position on the board from the manager and adds the memo's note with CR LF line ends.
// The caller owns the result.
std::unique_ptr<TKZHanvoSmcDgm> TDlgIChsQPStudy::make_Dgm() const
{
    auto dgm = Mng_QPStudy->get_NowScmDgm();
    // The memo's lines joined, without a break after the last one.
    dgm->sdgm_note = Memo_ScmDgm->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    dgm->sdgm_chstype = 2;
    return dgm;
}

void TDlgIChsQPStudy::toSndScmDgm_ToRoom()
{
    if (Room_Num <= 0 || !Host)
        return;
    // The diagram is a temporary that lives until this call returns, so the host must copy
    // whatever it wants to keep.
    Host->snd_DgmToRoom(Room_Num, *make_Dgm());
}

void TDlgIChsQPStudy::toSndScmDgm_ToHall()
{
    if (Host)
        Host->snd_DgmToHallOrClub(-1, *make_Dgm());
}

void TDlgIChsQPStudy::toSndScmDgm_ToGroup()
{
    if (!Host)
        return;
    // Asked once and kept, so that the id tested is also the id sent to.
    const int32_t club = Host->get_OwnClubId();
    if (club < 400)
        return;
    Host->snd_DgmToHallOrClub(club, *make_Dgm());
}

// ---- window

bool TDlgIChsQPStudy::eventFilter(QObject *obj, QEvent *ev)
{
    // Keeps the two small buttons in the lower right corner and passes the new size to the board.
    // In a panel of 600 by 500, Btn_ShowCod goes to 581, 473 and Btn_TrsBoard to 581, 443, which
    // leaves 12 pixels between them.
    if (obj == Panel_TopBase && ev->type() == QEvent::Resize && Mng_QPStudy) {
        const int w = Panel_TopBase->width(), h = Panel_TopBase->height();
        Btn_ShowCod->move(w - Btn_ShowCod->width() - 1, h - Btn_ShowCod->height() - 9);
        Btn_TrsBoard->move(Btn_ShowCod->x(), Btn_ShowCod->y() - Btn_ShowCod->width() - 12);
        Mng_QPStudy->to_ResizeBdSize();
        // Raised after the board's own layout, which could otherwise leave them covered.
        Btn_ShowCod->raise();
        Btn_TrsBoard->raise();
    }
    // The event is observed, not consumed, so the panel still handles its resize.
    return QDialog::eventFilter(obj, ev);
}

void TDlgIChsQPStudy::showEvent(QShowEvent *ev)
{
    QDialog::showEvent(ev);
    TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgIChsQPStudy::changeEvent(QEvent *ev)
{
    QDialog::changeEvent(ev);
    // Brings the stay-on-top state back when the window becomes active without it. The flag test
    // keeps an ordinary activation from setting it again.
    if (ev->type() == QEvent::ActivationChange && isActiveWindow() && !(windowFlags() & Qt::WindowStaysOnTopHint))
        TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgIChsQPStudy::closeEvent(QCloseEvent *ev)
{
    // ownerdlg is a QPointer and turns null when its dialog is destroyed; the cast then gives null
    // and the step is skipped. A list that opened this window is enabled and shown again.
    if (auto *list = dynamic_cast<IICUsQPListDlg *>(ownerdlg.data())) {
        list->set_ListEnable(true);
        ownerdlg->show();
    }
    // Forgotten after the first close, so that closing the window again later does not bring the
    // list back.
    ownerdlg = nullptr;
    QDialog::closeEvent(ev);
}

void TDlgIChsQPStudy::reset_GoImg(TTenroResourceMIX *resmix)
{
    // A null resmix keeps the present pictures, while the manager is told to renew its own in
    // either case.
    if (resmix)
        Res = resmix;
    if (Mng_QPStudy)
        Mng_QPStudy->reset_GoImg();
}
