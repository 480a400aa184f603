#include "CFrameICHSSCLRm.h"

#include "CKZICSCLMng.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace framichssclrm {
QPushButton *tool(QWidget *parent, const char *name, const char *cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap ? tenroText(cap) : QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}

const char *const kPieceKeys[6] = {"CAP_ICHSST_WG", "CAP_ICHSST_WH", "CAP_ICHSST_XG",
                                   "CAP_ICHSST_MA", "CAP_ICHSST_CE", "CAP_ICHSST_BG"};
// King, queen, bishop, knight, rook, pawn: the menu order.
const int32_t kPieceTypes[6] = {1, 2, 3, 4, 5, 6};
} // namespace framichssclrm

using namespace framichssclrm;

TFrameICHSSCLRm::TFrameICHSSCLRm(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost,
                                 TTenroResourceMIX *resmix)
    : TFrameICHSSclBase(aowner, host, boardhost, resmix)
{
    setObjectName(QStringLiteral("TFrameICHSSCLRm"));
    Mng_Scl = std::make_unique<TKZICSCLMng>(Panel_LeftBase, ResMix, BoardHost);
    Mng_Scl->on_Box = [this](const QString &key) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText(key));
    };
    Mng_Scl->on_Note = [this](const QString &t) { add_Notice(t); };
    set_Board(Mng_Scl.get());
    crt_Tools();
    Label_RmOwnerInfo->setText(tenroText("CAP_SCLUSER"));
    set_ButtonOpe();
}

TFrameICHSSCLRm::~TFrameICHSSCLRm()
{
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
    Btn_goStart->setText(QStringLiteral("|<"));
    Btn_goPres5->setText(QStringLiteral("<<"));
    Btn_goPres->setText(QStringLiteral("<"));
    Btn_goNext->setText(QStringLiteral(">"));
    Btn_goNext5->setText(QStringLiteral(">>"));
    Btn_goEnd->setText(QStringLiteral(">|"));
    ChkBox_Add = new QCheckBox(tenroText("CAP_ADDSTMK"), Panel_Tools);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_AddWhiteStone = tool(Panel_Tools, "Btn_AddWhiteStone", nullptr, "HINT_ADDWTSTONE");
    Btn_AddBlackStone = tool(Panel_Tools, "Btn_AddBlackStone", nullptr, "HINT_ADDBKSTONE");
    Btn_AddCht = tool(Panel_Tools, "Btn_AddCht", nullptr, "HINT_ADDCHT");
    Btn_AddWhiteStone->setText(tenroText("CAP_WHITE"));
    Btn_AddBlackStone->setText(tenroText("CAP_BLACK"));
    Btn_AddCht->setText(QStringLiteral("A"));
    for (QPushButton *b : {Btn_AddWhiteStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    Btn_ClearSGF = tool(Panel_Tools, "Btn_ClearSGF", "CAP_CLEARBOARD");
    Btn_ClearMark = tool(Panel_Tools, "Btn_ClearMark", "CAP_CLEARMARK");
    Btn_Study = tool(Panel_Tools, "Btn_Study", "CAP_STUDYPAUSE");
    Btn_Restore = tool(Panel_Tools, "Btn_Restore", "CAP_STUDYRESTORE");
    Btn_NewBoard = tool(Panel_Tools, "Btn_NewBoard", "CAP_NEWINIBOARD");
    Btn_LoadSGF = tool(Panel_Tools, "Btn_LoadSGF", "CAP_LOADSGFFILE");
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                                                       Btn_goEnd, ChkBox_Add, Btn_AddWhiteStone, Btn_AddBlackStone,
                                                       Btn_AddCht, Btn_ClearSGF, Btn_ClearMark})
        g->addWidget(w, 0, c++);
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Study, Btn_Restore, Btn_NewBoard, Btn_LoadSGF})
        g->addWidget(w, 1, c++, 1, 2), ++c;

    for (int col = 1; col <= 2; ++col) {
        auto menu = std::make_unique<QMenu>();
        for (int i = 0; i < 6; ++i) {
            const int32_t tp = kPieceTypes[i];
            menu->addAction(QStringLiteral("  ") + tenroText(kPieceKeys[i]), this,
                            [this, col, tp] { choose_Piece(col, tp); });
        }
        (col == 1 ? PPMenu_AddWtSt : PPMenu_AddBkSt) = std::move(menu);
    }

    connect(Btn_goStart, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goStart(); });
    connect(Btn_goPres5, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goPres5(); });
    connect(Btn_goPres, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goPres(); });
    connect(Btn_goNext, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goNext(); });
    connect(Btn_goNext5, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goNext5(); });
    connect(Btn_goEnd, &QPushButton::clicked, this, [this] { Mng_Scl->doqp_goEnd(); });
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this](bool on) { ChkBox_AddClick(on); });
    connect(Btn_AddWhiteStone, &QPushButton::clicked, this, [this] {
        Btn_AddWhiteStone->setChecked(Mng_Scl->add_mode == 1 && Mng_Scl->add_stone.c_col == 1);
        PPMenu_AddWtSt->popup(Btn_AddWhiteStone->mapToGlobal(QPoint(0, -1)));
    });
    connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] {
        Btn_AddBlackStone->setChecked(Mng_Scl->add_mode == 1 && Mng_Scl->add_stone.c_col == 2);
        PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1)));
    });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { choose_MarkTool(); });
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] {
        Mng_Scl->set_ClrBoardAll();
        set_ButtonOpe();
        if (Host)
            Host->update_FormCaption();
    });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_Scl->clear_AddMark(); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] {
        Mng_Scl->set_ToStudy(true);
        set_ButtonOpe();
    });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] {
        Mng_Scl->set_ToStudy(false);
        set_ButtonOpe();
    });
    connect(Btn_NewBoard, &QPushButton::clicked, this, [this] {
        Mng_Scl->set_NewBoardAll();
        set_ButtonOpe();
        if (Host)
            Host->update_FormCaption();
    });
    connect(Btn_LoadSGF, &QPushButton::clicked, this, [this] {
        if (!Host)
            return;
        const QString path = Host->choose_ICRecordFile(this);
        if (!path.isEmpty())
            load_LocalFile(path);
    });
}

void TFrameICHSSCLRm::ini_NewRoom(int32_t roomid, bool issound)
{
    set_RoomNum(roomid);
    set_IsSound(issound);
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        add_user(*me, false);
}

void TFrameICHSSCLRm::ChkBox_AddClick(bool on)
{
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
    if (!Mng_Scl->set_AddToBoardStone(st))
        return;
    Btn_AddWhiteStone->setChecked(col == 1);
    Btn_AddBlackStone->setChecked(col == 2);
    Btn_AddCht->setChecked(false);
}

void TFrameICHSSCLRm::choose_MarkTool()
{
    Mng_Scl->add_mode = 2;
    Btn_AddCht->setChecked(true);
    Btn_AddWhiteStone->setChecked(false);
    Btn_AddBlackStone->setChecked(false);
}

void TFrameICHSSCLRm::after_RecordLoaded()
{
    // A loaded record is shown, and followed, at its last move.
    Mng_Scl->doqp_goEnd();
    show_RecordInfo();
    set_ButtonOpe();
}

void TFrameICHSSCLRm::load_LocalFile(const QString &path)
{
    if (Mng_Scl->doqp_LoadFromFile(path))
        after_RecordLoaded();
}

void TFrameICHSSCLRm::NtRc_SvSingQP(const QString &qpinfo)
{
    // The server's record is announced like a local one: the pupils load it too.
    if (Mng_Scl->doqp_LoadFromString(qpinfo, true))
        after_RecordLoaded();
}

void TFrameICHSSCLRm::set_ButtonOpe()
{
    const QList<QWidget *> all{Btn_goStart,  Btn_goPres5,       Btn_goPres,        Btn_goNext,
                               Btn_goNext5,  Btn_goEnd,         Btn_Study,         Btn_Restore,
                               Btn_LoadSGF,  Btn_ClearMark,     Btn_ClearSGF,      Btn_AddCht,
                               Btn_NewBoard, Btn_AddWhiteStone, Btn_AddBlackStone, ChkBox_Add};
    for (QWidget *w : all)
        w->setEnabled(false);
    const auto on = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(true);
    };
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
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study});
        break;
    case 6:
        ChkBox_Add->setChecked(false);
        on({Btn_NewBoard, Btn_LoadSGF, Btn_ClearSGF, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
            Btn_goEnd, Btn_Study});
        break;
    default:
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
    (void)ushndlst;
    set_RoomNum(roomid);
    set_IsSound(issound);
    Is_SclPmDgm = candgm;
    Is_SclPmHnd = canhnd;
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        add_user(*me, false);
    for (const QString &id : uslist) {
        if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(id) : nullptr) {
            add_user(*u, true);
        } else if (!id.isEmpty()) {
            TTenroUserInfo un;
            un.user_id = id;
            un.user_nickname = id;
            add_user(un, true);
        }
    }
    Mng_Scl->NtIni_Mng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    if (rmmode == 6 || rmmode == 7)
        show_RecordInfo();
    set_ButtonOpe();
}

void TFrameICHSSCLRm::exit_Room()
{
    if (Host)
        Host->post_CloseRoom(get_RoomNum());
}
