/*
 * An editor for Go records with a courseware list beside it: a record is laid out, replayed or
 * tried on the board, then saved as one sgf file or collected with others in an sgn file. The
 * controls hand board work to Mng_LookOn and list work to SgfUn, whose rows are numbered from 1,
 * with -1 for none. Now_Mod decides which controls work, so set_ButtonOpe follows changes of mode.
 * upsgf_index ties the board to the row it was loaded from; set_ClrBoard cuts that tie, so a load
 * clears first and sets the index afterwards.
 */
#include "CFrameSGFMaker.h"
#include "CBoardCornerBtns.h"
#include "IResources.h"
#include "CTenroDrawUtil.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"

#include "CTenroContext.h"
#include "CTenroSGFMakerRMMng.h"
#include "IGoVRGmRoomHost.h"
#include "CKZDblClickOnce.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTreeWidget>

namespace framesgfmaker {

// The caption goes through tenroText, and so does the hint when one is given; without it the
// button has no tooltip. The parent owns the button.
QPushButton *btn(QWidget *parent, const char *key, const char *hint = nullptr)
{
    auto *b = new QPushButton(tenroText(key), parent);
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}

// The folder for courseware, made on demand so that a file dialog can start in it. The name is
// joined without a separator, so data() has to end with one.
QString self_Folder()
{
    const QString dir = TTenroUserDirs::data() + QStringLiteral("self");
    QDir().mkpath(dir);
    return dir;
}

} // namespace framesgfmaker

using namespace framesgfmaker;

// Builds all controls before the closing calls of set_ButtonOpe and lay_Out, which use nearly
// every one of them without a null check. A new control that either method touches must be created
// above those calls.
TFrameSGFMaker::TFrameSGFMaker(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost,
                               TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), Res_Mix(resmix)
{
    set_RoomNum(SGFMAKER_ROOMID);
    Panel_LeftBase = new QWidget(this);
    // The manager is given the left panel as its parent, so the panel has to exist first. The
    // record starts on a 19-line board.
    Mng_LookOn = std::make_unique<TTenroSGFMakerRMMng>(Panel_LeftBase, resmix, 19, boardhost);
    Mng_LookOn->Room_ID = SGFMAKER_ROOMID;
    Mng_LookOn->Label_Hint = new QLabel(Panel_LeftBase);
    Mng_LookOn->Label_Hint->hide();
    // The frame host is asked for at the time of the error, not kept, and an error without a host
    // passes silently.
    Mng_LookOn->on_Error = [this](const QString &t) {
        if (IRoomFrameHost *h = get_FrameHost())
            h->Show_KZFMsgDlg(t);
    };
    // The board's corner buttons are 18 pixels square: their captions are hints.
    Btn_ShowNumSt = btn(Panel_LeftBase, "CAP_SHOWNUM");
    Btn_ShowCodP = btn(Panel_LeftBase, "HINT_BOARDCOD");
    Btn_FullScreenP = btn(Panel_LeftBase, "CAP_FULLSCREEN");
    for (QPushButton *b : {Btn_ShowNumSt, Btn_ShowCodP, Btn_FullScreenP}) {
        // The caption moves to the tooltip before the text is emptied; in the other order the hint
        // would be lost.
        b->setToolTip(b->text());
        b->setText(QString());
    }
    TTenroDrawUtil::set_BoardEdgeBtns(nullptr, Btn_ShowCodP, Btn_FullScreenP);
    // The digits' picture: picture 4 is the black stone of the add-black tool.
    TTenroDrawUtil::set_BtnPicture(Btn_ShowNumSt, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, 7);
    connect(Btn_ShowNumSt, &QPushButton::clicked, this, [this] { Mng_LookOn->to_paintNum(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] {
        Mng_LookOn->draw_boardcod();
        Mng_LookOn->to_Repaint();
    });
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] {
        if (Host)
            Host->opt_FullScreen();
    });

    Panel_Tools = new QWidget(this);
    struct TNav
    {
        QPushButton **b;
        const char *cap, *hint;
        std::function<void()> act;
    };
    // Each row holds the address of a button member, so the loop below can create the button and
    // store it in one pass. connect copies the action, so this local table may go when the
    // constructor ends.
    const TNav navs[] = {
        {&Btn_goStart, "|<", "HINT_GOSTART", [this] { Mng_LookOn->go_Start(); }},
        {&Btn_goPres5, "<<", "HINT_GOPRES5", [this] { Mng_LookOn->go_Pres5(); }},
        {&Btn_goPres, "<", "HINT_GOPRES", [this] { Mng_LookOn->go_Pres(); }},
        {&Btn_goNext, ">", "HINT_GONEXT", [this] { Mng_LookOn->go_Next(); }},
        {&Btn_goNext5, ">>", "HINT_GONEXT5", [this] { Mng_LookOn->go_Next5(); }},
        {&Btn_goEnd, ">|", "HINT_GOEND", [this] { Mng_LookOn->go_End(); }},
    };
    for (const TNav &n : navs) {
        *n.b = new QPushButton(QString::fromLatin1(n.cap), Panel_Tools);
        (*n.b)->setToolTip(tenroText(n.hint));
        connect(*n.b, &QPushButton::clicked, this, n.act);
    }
    // A double click on a step button steps twice; start and end stay where they are.
    for (QPushButton *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        TKZDblClickOnce::set_DblClickAsClick(b, true);
    Edit_GoJump = new QLineEdit(Panel_Tools);
    // At most four digits, so toInt gives 0 to 9999 and cannot overflow. The empty text is also
    // valid here, which is why the jump button tests for it.
    Edit_GoJump->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    Btn_goJump = new QPushButton(QStringLiteral("Go"), Panel_Tools);
    Btn_goJump->setToolTip(tenroText("HINT_GOJUMP"));
    connect(Btn_goJump, &QPushButton::clicked, this, [this] {
        if (!Edit_GoJump->text().isEmpty())
            Mng_LookOn->go_ToNum(Edit_GoJump->text().toInt());
    });
    // the skin's step pictures, jump included, in place of the signs
    TBoardCornerBtns::set_StepPictures(
        {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump});
    Btn_AddBlack = btn(Panel_Tools, "HINT_ADDBKSTONE", "HINT_ADDBKSTONE");
    Btn_AddWhite = btn(Panel_Tools, "HINT_ADDWTSTONE", "HINT_ADDWTSTONE");
    Btn_AddCht = btn(Panel_Tools, "HINT_ADDCHT", "HINT_ADDCHT");
    Btn_AddNum = btn(Panel_Tools, "HINT_ADDNUM", "HINT_ADDNUM");
    // The tool numbers must match those in tool_Clicked, where the same buttons are mapped again.
    // The number 20 stands for no tool there and in set_ButtonOpe.
    const std::pair<QPushButton *, int32_t> tools[] = {
        {Btn_AddBlack, 21}, {Btn_AddWhite, 22}, {Btn_AddCht, 24}, {Btn_AddNum, 23}};
    for (const auto &[b, t] : tools) {
        b->setCheckable(true);
        // A plain copy, because a lambda cannot capture a structured binding before C++20.
        const int32_t tool = t;
        connect(b, &QPushButton::clicked, this, [this, tool](bool down) { tool_Clicked(tool, down); });
    }
    Btn_ClearMark = btn(Panel_Tools, "CAP_CLEARMARK");
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_LookOn->clear_Marks(); });
    Rbt_BKFirst = new QRadioButton(tenroText("CAP_STDOPE_BKFIRST"), Panel_Tools);
    Rbt_WTFirst = new QRadioButton(tenroText("CAP_STDOPE_WTFIRST"), Panel_Tools);
    // clicked answers the user only, so unchecking the radio buttons in set_ButtonOpe does not
    // change who plays first.
    connect(Rbt_BKFirst, &QRadioButton::clicked, this, [this] { Mng_LookOn->set_IsBlackFirst(true); });
    connect(Rbt_WTFirst, &QRadioButton::clicked, this, [this] { Mng_LookOn->set_IsBlackFirst(false); });
    Btn_Study = btn(Panel_Tools, "CAP_STUDYPAUSE");
    Btn_Restore = btn(Panel_Tools, "CAP_STUDYRESTORE");
    // The controls are refreshed only when the manager returns 1; otherwise the buttons stay as
    // they were. The restore button works the same way in the other direction.
    connect(Btn_Study, &QPushButton::clicked, this, [this] {
        if (Mng_LookOn->set_ToStudyPlay() == 1)
            set_ButtonOpe();
    });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] {
        if (Mng_LookOn->set_ToStudyOnly() == 1)
            set_ButtonOpe();
    });
    Btn_ClearSGF = btn(Panel_Tools, "CAP_CLEARBOARD");
    connect(Btn_ClearSGF, &QPushButton::clicked, this, &TFrameSGFMaker::set_ClrBoard);
    Btn_ResetBoard = btn(Panel_Tools, "CAP_RESIZEBOARD");
    PMnu_Size = new QMenu(this);
    // A new size starts a new record: set_ClrBoard also empties the name and result and cuts the
    // tie to a list row, which reset_GMBoardSize alone does not do.
    for (int32_t n : {9, 13, 19})
        connect(PMnu_Size->addAction(QString::number(n)), &QAction::triggered, this, [this, n] {
            set_ClrBoard();
            reset_GMBoardSize(n);
        });
    connect(Btn_ResetBoard, &QPushButton::clicked, this, [this] { PMnu_Size->popup(QCursor::pos()); });
    Btn_OpenFile = btn(Panel_Tools, "CAP_SGFUTOPEN");
    PMnu_Open = new QMenu(this);
    Mnu_LocalSGF = PMnu_Open->addAction(tenroText("MENU_LDLOCL_QPUN"));
    Mnu_ServerSGF = PMnu_Open->addAction(tenroText("MENU_SERVERSGF"));
    // A cancelled dialog gives an empty list, for which open_Files merely rebuilds the rows.
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] {
        if (ask_OpenFiles)
            open_Files(ask_OpenFiles());
    });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] {
        if (show_ServerList)
            show_ServerList();
    });
    connect(Btn_OpenFile, &QPushButton::clicked, this,
            [this] { PMnu_Open->popup(Btn_OpenFile->mapToGlobal(QPoint(0, -60))); });
    Btn_AddToSgfUn = btn(Panel_Tools, "CAP_SGFUTADD");
    Btn_UpToSgfUn = btn(Panel_Tools, "CAP_SGFUTUPD");
    connect(Btn_AddToSgfUn, &QPushButton::clicked, this, &TFrameSGFMaker::save_SingleSGFToSGFUN);
    connect(Btn_UpToSgfUn, &QPushButton::clicked, this, &TFrameSGFMaker::upd_SingleSGFToSGFUN);

    Panel_RightBase = new QWidget(this);
    REdit_QPInfo = new QTextEdit(Panel_RightBase);
    REdit_QPInfo->setReadOnly(true);
    auto *capInfo = new QLabel(tenroText("CAP_SGFINFO"), Panel_RightBase);
    // lay_Out finds these labels by object name and uses the result unchecked, so a name changed
    // here must be changed there too.
    capInfo->setObjectName(QStringLiteral("Lbl_SgfInfo"));
    capInfo->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    auto *lblName = new QLabel(tenroText("CAP_SGFUTNAME") + QStringLiteral(" : "), Panel_RightBase);
    lblName->setObjectName(QStringLiteral("Lbl_SgfName"));
    auto *lblRes = new QLabel(tenroText("CAP_SGFRESULT") + QStringLiteral(" : "), Panel_RightBase);
    lblRes->setObjectName(QStringLiteral("Lbl_SgfResult"));
    Edit_SgfName = new QLineEdit(Panel_RightBase);
    Edit_SgfResult = new QLineEdit(Panel_RightBase);
    auto *capUn = new QLabel(tenroText("CAP_SGFUTINFO"), Panel_RightBase);
    capUn->setObjectName(QStringLiteral("Lbl_SgfUnInfo"));
    capUn->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    ListView_SgfUn = new QTreeWidget(Panel_RightBase);
    ListView_SgfUn->setRootIsDecorated(false);
    ListView_SgfUn->setHeaderLabels(
        {tenroText("CAP_SGFUTNUM"), tenroText("CAP_SGFUTNAME"), tenroText("CAP_SGFRESULT")});
    ListView_SgfUn->setColumnWidth(0, 48);
    ListView_SgfUn->setColumnWidth(1, 95);
    ListView_SgfUn->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keeps sel_sgfnum in step with the tree: the item's index plus 1, or -1 when there is no
    // current item. It also runs when fill_Rows clears the tree.
    connect(ListView_SgfUn, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *it) { SgfUn.sel_sgfnum = it ? ListView_SgfUn->indexOfTopLevelItem(it) + 1 : -1; });
    connect(ListView_SgfUn, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it) { load_SgfUnItem(it ? ListView_SgfUn->indexOfTopLevelItem(it) + 1 : -1); });
    PMnu_List = new QMenu(this);
    Mnu_RmvOneSgf = PMnu_List->addAction(tenroText("CAP_SGFUTDEL"));
    Mnu_ClrListSgfUn = PMnu_List->addAction(tenroText("CAP_SGFUTDELLIST"));
    Mnu_SepMove = PMnu_List->addSeparator();
    Mnu_MoveUp = PMnu_List->addAction(tenroText("MENU_MOVEUP"));
    Mnu_SepMoves = PMnu_List->addSeparator();
    Mnu_MoveDown = PMnu_List->addAction(tenroText("MENU_MOVEDW"));
    connect(Mnu_RmvOneSgf, &QAction::triggered, this, &TFrameSGFMaker::remove_Selected);
    connect(Mnu_ClrListSgfUn, &QAction::triggered, this, &TFrameSGFMaker::clear_SGFUN);
    connect(Mnu_MoveUp, &QAction::triggered, this, [this] { move_Selected(-1); });
    connect(Mnu_MoveDown, &QAction::triggered, this, [this] { move_Selected(1); });
    // The position comes in viewport coordinates, so it is mapped through the viewport and not the
    // tree, whose header would shift it. An empty list gets no menu.
    connect(ListView_SgfUn, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (SgfUn.count() == 0)
            return;
        prepare_ListMenu();
        PMnu_List->popup(ListView_SgfUn->viewport()->mapToGlobal(at));
    });
    Btn_SaveSgf = btn(Panel_RightBase, "CAP_SGFSAVE");
    Btn_SaveSgfUn = btn(Panel_RightBase, "CAP_SGFUTSAVE");
    Btn_RExtRoom = btn(Panel_RightBase, "CAP_EXITROOM");
    // The name and result are checked before a path is asked for, so declining the question opens
    // no file dialog. An empty path means the dialog was cancelled.
    connect(Btn_SaveSgf, &QPushButton::clicked, this, [this] {
        if (!chk_NameAndResult() || !ask_SaveFile)
            return;
        const QString path = ask_SaveFile(false);
        if (!path.isEmpty())
            save_SingleSGFToFile(path);
    });
    connect(Btn_SaveSgfUn, &QPushButton::clicked, this, [this] {
        if (SgfUn.count() == 0 || !ask_SaveFile)
            return;
        const QString path = ask_SaveFile(true);
        if (!path.isEmpty())
            save_ToSGFUnFile(path);
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, &TFrameSGFMaker::exit_Room);

    // The dialogs sit behind replaceable functions, and their callers test them before use; one
    // that is unset turns its action into nothing.
    ask_OpenFiles = [this] {
        return QFileDialog::getOpenFileNames(this, QString(), self_Folder(),
                                             tenroText("CAP_SGFCAP") + QStringLiteral(",") + tenroText("CAP_SGFUNCAP")
                                                 + QStringLiteral(" (*.sgf *.sgn)"));
    };
    ask_SaveFile = [this](bool sgn) {
        // A record goes to the Go records, courseware to the folder the open menu starts in; a
        // name typed without the extension gets it.
        QString folder = sgn ? self_Folder() : go_RecordFolder ? go_RecordFolder() : QString();
        if (!folder.isEmpty())
            QDir().mkpath(folder);
        QFileDialog dlg(this, QString(), folder,
                        sgn ? tenroText("CAP_SGFUNCAP") + QStringLiteral(" (*.sgn)")
                            : tenroText("CAP_SGFCAP") + QStringLiteral(" (*.sgf)"));
        dlg.setObjectName(sgn ? QStringLiteral("Dlg_SaveSgfUn") : QStringLiteral("Dlg_SaveSgf"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(sgn ? QStringLiteral("sgn") : QStringLiteral("sgf"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().constFirst();
    };
    // Only Yes counts as consent; closing the box is the same as No.
    ask_GoOn = [this](const QString &text) {
        return QMessageBox::question(this, tenroText("APP_TITLE"), text) == QMessageBox::Yes;
    };
    set_ButtonOpe();
    // set_ButtonOpe leaves this button alone, since it depends on upsgf_index and not on the mode.
    // No row is loaded yet, so it starts disabled.
    Btn_UpToSgfUn->setEnabled(false);
    lay_Out();
}

TFrameSGFMaker::~TFrameSGFMaker() = default;

// The manager gets the new pictures before the repaint, so the board is drawn with them at once.
void TFrameSGFMaker::reset_GoImg(TTenroResourceMIX *resmix)
{
    Res_Mix = resmix;
    Mng_LookOn->reset_GoImg(resmix);
    Mng_LookOn->to_Repaint();
}

QString TFrameSGFMaker::get_FrameTitleInfo()
{
    return tenroText("USPOS_RMSGFMK");
}

// Full screen is left first, with the same call that the full screen button uses, and only then is
// the close posted. Without a host nothing happens.
void TFrameSGFMaker::exit_Room()
{
    if (!Host)
        return;
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

// ---------------------------------------------------------------- layout

void TFrameSGFMaker::resizeEvent(QResizeEvent *e)
{
    TTenroFrameInterface::resizeEvent(e);
    lay_Out();
}

// Places everything by hand from the frame's size: a right column 250 wide, a tool bar 64 high,
// the board in the rest but never under 100 each way. At 1000 by 700 the board panel is 750 by 636
// and the tool bar starts at y 636.
void TFrameSGFMaker::lay_Out()
{
    const int w = width(), h = height();
    const int rw = 250, th = 64;
    Panel_LeftBase->setGeometry(0, 0, qMax(100, w - rw), qMax(100, h - th));
    Panel_Tools->setGeometry(0, Panel_LeftBase->height(), Panel_LeftBase->width(), th);
    Panel_RightBase->setGeometry(Panel_LeftBase->width(), 0, rw, h);
    const int lw = Panel_LeftBase->width(), lh = Panel_LeftBase->height();
    Btn_FullScreenP->setGeometry(lw - 20 - 18, 3, 18, 18);
    Btn_ShowNumSt->setGeometry(lw - 22 - 18, lh - 22 - 18, 18, 18);
    Btn_ShowCodP->setGeometry(lw - 22 - 18, lh - 22 - 18 - 5 - 18, 18, 18);
    // The manager adapts only after its panel has its new geometry, and the repaint comes after
    // that.
    Mng_LookOn->set_Resize();
    Mng_LookOn->to_Repaint();
    // Tool bar: two rows, navigation and tools, the file buttons at the right.
    int x = 4;
    for (QWidget *b :
         {static_cast<QWidget *>(Btn_goStart), static_cast<QWidget *>(Btn_goPres5), static_cast<QWidget *>(Btn_goPres),
          static_cast<QWidget *>(Btn_goNext), static_cast<QWidget *>(Btn_goNext5), static_cast<QWidget *>(Btn_goEnd)}) {
        // Six buttons in steps of 30 from 4 leave x at 184, so the jump field and its button end
        // before the radio buttons at 270.
        b->setGeometry(x, 4, 28, 26);
        x += 30;
    }
    Edit_GoJump->setGeometry(x, 4, 40, 26);
    Btn_goJump->setGeometry(x + 42, 4, 34, 26);
    x = 4;
    for (QWidget *b :
         {static_cast<QWidget *>(Btn_AddBlack), static_cast<QWidget *>(Btn_AddWhite),
          static_cast<QWidget *>(Btn_AddCht), static_cast<QWidget *>(Btn_AddNum), static_cast<QWidget *>(Btn_ClearMark),
          static_cast<QWidget *>(Btn_Study), static_cast<QWidget *>(Btn_Restore), static_cast<QWidget *>(Btn_ClearSGF),
          static_cast<QWidget *>(Btn_ResetBoard)}) {
        b->setGeometry(x, 34, 64, 26);
        x += 66;
    }
    Rbt_BKFirst->setGeometry(270, 4, 90, 26);
    Rbt_WTFirst->setGeometry(360, 4, 90, 26);
    // The file buttons stand at the right between the two rows when the tool row leaves them the
    // room; on a narrower bar they go up into the first row, right of the radio buttons.
    const int tw = Panel_Tools->width();
    // 218 is three buttons of 70 with two gaps of 4. Nine tools in steps of 66 from 4 leave x at
    // 598, so the lower place needs fx of at least 602, a bar 826 wide. A bar of 750 gives fx 526,
    // and the buttons go up to y 4.
    const int fx = tw - 6 - 218;
    const int fy = fx >= x + 4 ? 18 : 4;
    // The left limit keeps the file buttons off the radio buttons on a very narrow bar; they then
    // run past its right edge instead.
    Btn_OpenFile->setGeometry(qMax(fx, Rbt_WTFirst->geometry().right() + 6), fy, 70, fy == 18 ? 28 : 26);
    Btn_AddToSgfUn->setGeometry(Btn_OpenFile->x() + 74, fy, 70, Btn_OpenFile->height());
    Btn_UpToSgfUn->setGeometry(Btn_OpenFile->x() + 148, fy, 70, Btn_OpenFile->height());
    // Right column.
    QWidget *r = Panel_RightBase;
    const int cw = r->width() - 8;
    REdit_QPInfo->setGeometry(4, 4, cw, qMax(60, h / 3));
    int y = REdit_QPInfo->geometry().bottom() + 6;
    r->findChild<QLabel *>(QStringLiteral("Lbl_SgfInfo"))->setGeometry(4, y, cw, 20);
    y += 22;
    r->findChild<QLabel *>(QStringLiteral("Lbl_SgfName"))->setGeometry(4, y, 70, 24);
    Edit_SgfName->setGeometry(76, y, cw - 72, 24);
    y += 28;
    r->findChild<QLabel *>(QStringLiteral("Lbl_SgfResult"))->setGeometry(4, y, 70, 24);
    Edit_SgfResult->setGeometry(76, y, cw - 72, 24);
    y += 30;
    r->findChild<QLabel *>(QStringLiteral("Lbl_SgfUnInfo"))->setGeometry(4, y, cw, 20);
    y += 22;
    // The list takes what is left above the two button rows. With h 700 the info box is 233 high,
    // y arrives here at 344, and the list gets 284, ending just above the save buttons at 634.
    ListView_SgfUn->setGeometry(4, y, cw, qMax(40, h - y - 72));
    Btn_SaveSgf->setGeometry(4, h - 66, cw / 2 - 2, 28);
    Btn_SaveSgfUn->setGeometry(4 + cw / 2 + 2, h - 66, cw / 2 - 2, 28);
    Btn_RExtRoom->setGeometry(4, h - 34, cw, 28);
}

// ---------------------------------------------------------------- modes and board

void TFrameSGFMaker::set_ButtonOpe()
{
    // Brings the controls in line with Now_Mod, so it has to run after the mode has changed.
    // Replay opens the forward steps and the jump and closes the marking tools; edit and trial do
    // the reverse. The choice of first player belongs to trial alone, and stepping back stays open
    // in all modes.
    const int32_t m = Mng_LookOn->Now_Mod;
    const bool edit = m == SGFMK_EDIT, replay = m == SGFMK_REPLAY, trial = m == SGFMK_TRIAL;
    Btn_Study->setEnabled(!trial);
    Btn_Restore->setEnabled(trial);
    Btn_ClearSGF->setEnabled(!edit);
    for (QWidget *b : {static_cast<QWidget *>(Btn_ResetBoard), static_cast<QWidget *>(Btn_goStart),
                       static_cast<QWidget *>(Btn_goPres5), static_cast<QWidget *>(Btn_goPres)})
        b->setEnabled(true);
    for (QWidget *b :
         {static_cast<QWidget *>(Btn_goNext), static_cast<QWidget *>(Btn_goNext5), static_cast<QWidget *>(Btn_goEnd),
          static_cast<QWidget *>(Edit_GoJump), static_cast<QWidget *>(Btn_goJump)})
        b->setEnabled(replay);
    for (QPushButton *b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) {
        b->setEnabled(!replay);
        // setChecked does not emit clicked, so tool_Clicked is not run; the mark mode is therefore
        // put back to 20 at the end of this method.
        b->setChecked(false);
    }
    Btn_ClearMark->setEnabled(!replay);
    Rbt_BKFirst->setEnabled(trial);
    Rbt_WTFirst->setEnabled(trial);
    for (QRadioButton *b : {Rbt_BKFirst, Rbt_WTFirst}) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is
        // lifted for the moment and restored after.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    Mng_LookOn->set_MarkMode(20);
}

// Makes the four tools exclusive while still letting the pressed one be released, which a button
// group would not allow. With black down, a click on white raises black and sets 22; a second
// click on white comes with down false and sets 20.
void TFrameSGFMaker::tool_Clicked(int32_t tool, bool down)
{
    for (QPushButton *b : {Btn_AddBlack, Btn_AddWhite, Btn_AddCht, Btn_AddNum}) {
        const int32_t t = b == Btn_AddBlack ? 21 : b == Btn_AddWhite ? 22 : b == Btn_AddCht ? 24 : 23;
        if (t != tool)
            b->setChecked(false);
    }
    Mng_LookOn->set_MarkMode(down ? tool : 20);
}

// Besides the board, this forgets which list row was loaded, so that a later update cannot
// overwrite that row with an unrelated record. The list itself and its selection stay.
void TFrameSGFMaker::set_ClrBoard()
{
    Mng_LookOn->clear_RMBoard();
    Edit_SgfName->clear();
    Edit_SgfResult->clear();
    SgfUn.upsgf_index = -1;
    Btn_UpToSgfUn->setEnabled(false);
    set_ButtonOpe();
}

// Sizes other than 9, 13 and 19 are ignored. The road count changes before the board is cleared
// and measured again, so both work with the new size.
void TFrameSGFMaker::reset_GMBoardSize(int32_t size)
{
    if (size != 9 && size != 13 && size != 19)
        return;
    Mng_LookOn->game_resetRoad(size);
    Mng_LookOn->clear_RMBoard();
    Mng_LookOn->set_Resize();
    Mng_LookOn->to_Repaint();
}

void TFrameSGFMaker::add_GameInfo(const QString &text)
{
    REdit_QPInfo->append(QStringLiteral(" =============="));
    REdit_QPInfo->append(QLatin1Char(' ') + text);
}

// Reads the record the manager holds, so it belongs after a load that returned 1. The info box is
// appended to, never replaced, and earlier records stay readable above.
void TFrameSGFMaker::show_sgfinfo()
{
    const TTenroSGFInfo &rec = *Mng_LookOn->SGF_Info;
    Edit_SgfName->setText(rec.game_name);
    Edit_SgfResult->setText(rec.game_result.isEmpty() ? QString() : rec.get_ResultString());
    REdit_QPInfo->append(QStringLiteral(" =============="));
    for (const QString &l : rec.get_SGFBaseInfoList())
        REdit_QPInfo->append(QLatin1Char(' ') + l);
}

// ---------------------------------------------------------------- loading

void TFrameSGFMaker::load_SingleServerSGF(const QString &qpinfo)
{
    // Clearing comes first, so the tie to a list row is gone even if the load fails. The buttons
    // are refreshed on both outcomes.
    set_ClrBoard();
    if (Mng_LookOn->load_SGFString(qpinfo) == 1) {
        show_sgfinfo();
        Mng_LookOn->go_End();
    }
    set_ButtonOpe();
}

void TFrameSGFMaker::load_SingleSGFFile(const QString &filname)
{
    set_ClrBoard();
    QString text;
    // The same cap and decoder as courseware files: a damaged or huge file says so and loads nothing.
    if (!TSgfUnList::read_Text(filname, text) || Mng_LookOn->load_SGFString(text) != 1) {
        // Speaks only when no text came out of the file. For text that was read but refused by
        // load_SGFString this method adds no message of its own.
        if (IRoomFrameHost *h = get_FrameHost(); h && text.isEmpty())
            h->Show_KZFMsgDlg(tenroText("ERR_SGFERROR"));
        set_ButtonOpe();
        return;
    }
    show_sgfinfo();
    Mng_LookOn->go_End();
    set_ButtonOpe();
}

void TFrameSGFMaker::open_Files(const QStringList &files)
{
    // A single sgf file opens on the board, while several files all go to the list and leave the
    // board alone. An sgn file goes to the list either way. The extension is compared in lower
    // case, so "A.SGF" counts as sgf, and files with other extensions are skipped.
    if (files.size() == 1) {
        const QString ext = QFileInfo(files[0]).suffix().toLower();
        if (ext == QLatin1String("sgf"))
            load_SingleSGFFile(files[0]);
        else if (ext == QLatin1String("sgn"))
            SgfUn.open_SgnFile(files[0]);
        fill_Rows();
        return;
    }
    for (const QString &f : files) {
        const QString ext = QFileInfo(f).suffix().toLower();
        if (ext == QLatin1String("sgf"))
            SgfUn.open_SgfFile(f);
        else if (ext == QLatin1String("sgn"))
            SgfUn.open_SgnFile(f);
    }
    fill_Rows();
}

// ---------------------------------------------------------------- saving and the courseware list

bool TFrameSGFMaker::chk_NameAndResult()
{
    // True when both fields are filled or the user agrees to go on without. With no ask_GoOn set,
    // a missing field stops the save.
    if (!Edit_SgfName->text().isEmpty() && !Edit_SgfResult->text().isEmpty())
        return true;
    return ask_GoOn && ask_GoOn(tenroText("MSG_SGFNAMEORRES_ISNIL"));
}

bool TFrameSGFMaker::save_SingleSGFToFile(const QString &path)
{
    // An empty text means there is nothing to save, and no file is touched. The result tells
    // whether the file was written.
    const QString text = Mng_LookOn->get_SaveSGFString(Edit_SgfName->text(), Edit_SgfResult->text());
    if (text.isEmpty())
        return false;
    // What was typed stays when the file could not be written.
    if (!TTenroUtils::tell_IfRecordNotSaved(path, TSgfUnList::write_Text(path, text)))
        return false;
    Edit_SgfName->clear();
    Edit_SgfResult->clear();
    return true;
}

void TFrameSGFMaker::save_SingleSGFToSGFUN()
{
    if (!chk_NameAndResult())
        return;
    // The record is a separate object that the list takes over, so later work on the board does
    // not reach the row. A null result leaves the list unchanged.
    std::unique_ptr<TTenroSGFInfo> rec = Mng_LookOn->get_SaveSGFObj(Edit_SgfName->text(), Edit_SgfResult->text());
    if (!rec)
        return;
    // The typed texts are stored as they stand, even when empty, since chk_NameAndResult has
    // already let them pass.
    rec->game_name = Edit_SgfName->text();
    rec->game_result = Edit_SgfResult->text();
    SgfUn.append(std::move(rec));
    fill_Rows();
}

void TFrameSGFMaker::upd_SingleSGFToSGFUN()
{
    // The index is tested first, so the user is not questioned when no row is loaded. The row
    // replaced is the one loaded on the board, not the one selected in the tree.
    if (SgfUn.upsgf_index < 1 || !chk_NameAndResult())
        return;
    std::unique_ptr<TTenroSGFInfo> rec = Mng_LookOn->get_SaveSGFObj(Edit_SgfName->text(), Edit_SgfResult->text());
    if (!rec)
        return;
    rec->game_name = Edit_SgfName->text();
    rec->game_result = Edit_SgfResult->text();
    SgfUn.update_Loaded(std::move(rec));
    fill_Rows();
}

bool TFrameSGFMaker::save_ToSGFUnFile(const QString &path)
{
    return TTenroUtils::tell_IfRecordNotSaved(path, SgfUn.save_SgnFile(path));
}

void TFrameSGFMaker::load_SgfUnItem(int32_t num)
{
    const TTenroSGFInfo *rec = SgfUn.at(num);
    if (!rec)
        return;
    // The board is loaded from a copy, not from the object the list holds.
    const TTenroSGFInfo copy = *rec;
    set_ClrBoard();
    if (Mng_LookOn->load_SGFObject(&copy) == 1) {
        // Has to come after set_ClrBoard, which sets the index to -1. If the load fails it stays
        // -1 and the update button stays disabled.
        SgfUn.upsgf_index = num;
        Btn_UpToSgfUn->setEnabled(true);
        show_sgfinfo();
    }
    set_ButtonOpe();
}

void TFrameSGFMaker::clear_SGFUN()
{
    SgfUn.clear();
    Btn_UpToSgfUn->setEnabled(false);
    fill_Rows();
}

void TFrameSGFMaker::remove_Selected()
{
    // The rows are rebuilt only when the list reports a removal; fill_Rows then sets the update
    // button from upsgf_index.
    if (SgfUn.remove_Selected()) {
        Btn_UpToSgfUn->setEnabled(false);
        fill_Rows();
    }
}

void TFrameSGFMaker::move_Selected(int32_t dir)
{
    // dir is -1 for up and 1 for down, as the menu actions pass it. The tree is redrawn only when
    // the list reports a move.
    if (SgfUn.move_Selected(dir))
        fill_Rows();
}

void TFrameSGFMaker::select_Row(int32_t num)
{
    // Row 3 is item 2 of the tree. A number past the end yields a null item, which clears the
    // current row and stores -1.
    QTreeWidgetItem *it = num >= 1 ? ListView_SgfUn->topLevelItem(num - 1) : nullptr;
    ListView_SgfUn->setCurrentItem(it);
    // Set directly as well, because the tree's signal comes only when the current item changes.
    SgfUn.sel_sgfnum = it ? num : -1;
}

QString TFrameSGFMaker::row_Result(const TTenroSGFInfo &rec) const
{
    // Falls back to the text as stored when get_ResultString has nothing to show for it.
    const QString t = rec.get_ResultString();
    return t.isEmpty() ? rec.game_result : t;
}

void TFrameSGFMaker::fill_Rows()
{
    // Saved before clear(), which drops the current item and so makes the tree's handler set
    // sel_sgfnum to -1.
    const int32_t sel = SgfUn.sel_sgfnum;
    ListView_SgfUn->clear();
    for (int32_t i = 1; i <= SgfUn.count(); ++i) {
        const TTenroSGFInfo *rec = SgfUn.at(i);
        // The tree passed as parent takes the item in as its last row and owns it, so item order
        // follows list order.
        new QTreeWidgetItem(ListView_SgfUn, {QString::number(i), rec->game_name, row_Result(*rec)});
    }
    // A selection beyond the end is dropped: 5 with only 4 rows left becomes -1.
    select_Row(sel <= SgfUn.count() ? sel : -1);
    // The last word on this button after each change of the list: it is enabled only while a row
    // is tied to the board.
    Btn_UpToSgfUn->setEnabled(SgfUn.upsgf_index >= 1);
}

// Offers only the moves that are possible. Of 3 rows, the first shows down, the last shows up, and
// the middle one shows both; without a valid selection neither appears and removal is disabled.
void TFrameSGFMaker::prepare_ListMenu()
{
    const int32_t n = SgfUn.count(), sel = SgfUn.sel_sgfnum;
    const bool has = sel >= 1 && sel <= n;
    Mnu_RmvOneSgf->setEnabled(has);
    Mnu_MoveUp->setVisible(has && n >= 2 && sel != 1);
    Mnu_MoveDown->setVisible(has && n >= 2 && sel != n);
    // isVisible of an action is the flag set just above, not whether the menu is on screen, so it
    // can be read before the popup. The separators therefore have to be set after the moves.
    Mnu_SepMove->setVisible(Mnu_MoveUp->isVisible() || Mnu_MoveDown->isVisible());
    Mnu_SepMoves->setVisible(Mnu_MoveUp->isVisible() && Mnu_MoveDown->isVisible());
}
