#include "CDlgCChsQPStudy.h"
#include "CTenroResourceMIX.h"

#include "CKZCCQPStudyMng.h"
#include "CKZCCQiPu.h"
#include "CKZCCQiPuSaver.h"
#include "CKZFormStyle.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "ICChsStudyDlgHost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace dlgcchsqpstudy {

struct PieceItem
{
    const char *key;
    int32_t kind;
};
constexpr PieceItem kRedItems[7] = {{"CAP_CCHSST_RWG", 1}, {"CAP_CCHSST_SI", 2}, {"CAP_CCHSST_XG", 3},
                                    {"CAP_CCHSST_MA", 4},  {"CAP_CCHSST_CE", 5}, {"CAP_CCHSST_PO", 6},
                                    {"CAP_CCHSST_BG", 7}};
constexpr PieceItem kBlackItems[7] = {{"CAP_CCHSST_WG", 1}, {"CAP_CCHSST_SI", 2}, {"CAP_CCHSST_XG", 3},
                                      {"CAP_CCHSST_MA", 4}, {"CAP_CCHSST_CE", 5}, {"CAP_CCHSST_PO", 6},
                                      {"CAP_CCHSST_BG", 7}};

} // namespace dlgcchsqpstudy

using namespace dlgcchsqpstudy;

TDlgCChsQPStudy::TDlgCChsQPStudy(ICChsStudyDlgHost *host) : QDialog(nullptr), Host(host)
{
    setObjectName(QStringLiteral("DlgCChsQPStudy"));
    setWindowTitle(tenroText("CAP_STUDYGO"));
    crt_Controls();
    set_Pictures(Host ? Host->get_ResMix() : nullptr);
    Mng_QPStudy = std::make_unique<TKZCCQPStudyMng>(Panel_TopBase, Host ? Host->get_ResMix() : nullptr,
                                                    Host ? Host->get_CCBoardHost() : nullptr,
                                                    Host ? Host->get_CCStudyHost() : nullptr);
    Mng_QPStudy->to_ResizeBdSize();
    resize(860, 700);
    set_CtrlState();
}

// The resource library's pictures: direction 0-5 on the step buttons, tools 2, 9, 10 and 6; a
// button keeps its text where its picture is missing, and the text becomes its hint otherwise.
void TDlgCChsQPStudy::set_Pictures(const TTenroResourceMIX *res)
{
    if (!res)
        return;
    const auto put = [](QPushButton *b, const QList<QImage> &l, int i) {
        if (i >= l.size() || l[i].isNull())
            return;
        b->setIcon(QPixmap::fromImage(l[i]));
        if (b->toolTip().isEmpty())
            b->setToolTip(b->text());
        b->setText(QString());
    };
    QPushButton *steps[6] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < 6; ++i)
        put(steps[i], res->DirectBtnList, i);
    put(Btn_ShowCod, res->NormToolsBtnList, 2);
    put(Btn_AddRedStone, res->NormToolsBtnList, 9);
    put(Btn_AddBlackStone, res->NormToolsBtnList, 10);
    put(Btn_AddCht, res->NormToolsBtnList, 6);
    // the piece menus: red 0-6 and black 7-13 of the menu pieces, in the menus' order
    for (QMenu *m : {PPMenu_AddRdSt, PPMenu_AddBkSt}) {
        const int base = m == PPMenu_AddRdSt ? 0 : 7;
        const QList<QAction *> items = m->actions();
        for (int i = 0; i < items.size(); ++i)
            if (base + i < res->CC_MenuStoneList.size())
                items[i]->setIcon(QPixmap::fromImage(res->CC_MenuStoneList[base + i]));
    }
}

// What a click on the board adds: a piece's menu picture, the mark tool's picture, or the empty
// tool's while none is chosen.
void TDlgCChsQPStudy::show_ToolPic(int32_t kind, int32_t col)
{
    const TTenroResourceMIX *res = Host ? Host->get_ResMix() : nullptr;
    QImage img;
    if (res && kind > 0)
        img = res->CC_MenuStoneList.value((col == KZCC_COL_RED ? 0 : 7) + kind - 1);
    else if (res && kind == 0)
        img = res->NormToolsBtnList.value(6);
    else if (res)
        img = res->WHOLE_TRSPNG;
    Image_AddSt->setPixmap(QPixmap::fromImage(img));
}

TDlgCChsQPStudy::~TDlgCChsQPStudy()
{
    release_Owner();
}

void TDlgCChsQPStudy::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    Panel_TopBase = new QWidget(this);
    Panel_TopBase->setMinimumSize(480, 530);
    left->addWidget(Panel_TopBase, 1);
    auto *bar = new QHBoxLayout;
    auto mk = [this, bar](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
        return b;
    };
    Btn_goStart = mk(QStringLiteral("|<"), "Btn_goStart");
    Btn_goPres5 = mk(QStringLiteral("<<"), "Btn_goPres5");
    Btn_goPres = mk(QStringLiteral("<"), "Btn_goPres");
    Btn_goNext = mk(QStringLiteral(">"), "Btn_goNext");
    Btn_goNext5 = mk(QStringLiteral(">>"), "Btn_goNext5");
    Btn_goEnd = mk(QStringLiteral(">|"), "Btn_goEnd");
    const char *hints[6] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES", "HINT_GONEXT", "HINT_GONEXT5", "HINT_GOEND"};
    QPushButton *steps[6] = {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd};
    for (int i = 0; i < 6; ++i) {
        steps[i]->setToolTip(tenroText(hints[i]));
        steps[i]->setMaximumWidth(34);
    }
    Btn_Study = mk(tenroText("CAP_STUDYPAUSE"), "Btn_Study");
    Btn_Restore = mk(tenroText("CAP_STUDYRESTORE"), "Btn_Restore");
    Btn_SaveSGF = mk(tenroText("CAP_SGFSAVE"), "Btn_SaveSGF");
    left->addLayout(bar);
    auto *bar2 = new QHBoxLayout;
    ChkBox_Add = new QCheckBox(tenroText("CAP_ADDSTMK"), this);
    QFont bold = ChkBox_Add->font();
    bold.setBold(true);
    ChkBox_Add->setFont(bold);
    Image_AddSt = new QLabel(this);
    Image_AddSt->setObjectName(QStringLiteral("Image_AddSt"));
    Image_AddSt->setFixedSize(24, 24);
    Image_AddSt->setScaledContents(true);
    Btn_AddRedStone = new QPushButton(tenroText("HINT_ADDREDSTONE"), this);
    Btn_AddBlackStone = new QPushButton(tenroText("HINT_ADDBKSTONE"), this);
    Btn_AddCht = new QPushButton(tenroText("HINT_ADDCHT"), this);
    Btn_ClearMark = new QPushButton(tenroText("CAP_CLEARMARK"), this);
    Btn_ClearSGF = new QPushButton(tenroText("CAP_CLEARBOARD"), this);
    CkBox_StSound = new QCheckBox(tenroText("CAP_STSOUND"), this);
    CkBox_StSound->setChecked(true);
    for (QPushButton *b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht})
        b->setCheckable(true);
    ChkBox_Add->setObjectName(QStringLiteral("ChkBox_Add"));
    Btn_AddRedStone->setObjectName(QStringLiteral("Btn_AddRedStone"));
    Btn_AddBlackStone->setObjectName(QStringLiteral("Btn_AddBlackStone"));
    Btn_AddCht->setObjectName(QStringLiteral("Btn_AddCht"));
    Btn_ClearSGF->setObjectName(QStringLiteral("Btn_ClearSGF"));
    for (QWidget *w : std::initializer_list<QWidget *>{ChkBox_Add, Image_AddSt, Btn_AddRedStone, Btn_AddBlackStone,
                                                       Btn_AddCht, Btn_ClearMark, Btn_ClearSGF, CkBox_StSound})
        bar2->addWidget(w);
    left->addLayout(bar2);
    lay->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *cap = new QHBoxLayout;
    auto *infoCap = new QLabel(tenroText("CAP_SGFINFO"), this);
    infoCap->setStyleSheet(QStringLiteral("color:blue;"));
    Btn_ClrInfo = new QPushButton(tenroText("CAP_CLRMEMOINFO"), this);
    cap->addWidget(infoCap, 1);
    cap->addWidget(Btn_ClrInfo);
    right->addLayout(cap);
    Memo_QPInfo = new QPlainTextEdit(this);
    Memo_QPInfo->setReadOnly(true);
    right->addWidget(Memo_QPInfo, 3);
    auto *cap2 = new QHBoxLayout;
    auto *dgmCap = new QLabel(tenroText("CAP_SCMDGMNOTE"), this);
    dgmCap->setStyleSheet(QStringLiteral("color:blue;"));
    Btn_SdScmDgm = new QPushButton(tenroText("CAP_SDSCMDGM"), this);
    cap2->addWidget(dgmCap, 1);
    cap2->addWidget(Btn_SdScmDgm);
    right->addLayout(cap2);
    Memo_ScmDgm = new QPlainTextEdit(this);
    right->addWidget(Memo_ScmDgm, 1);
    auto *bd = new QHBoxLayout;
    Btn_TrsBoard = new QPushButton(tenroText("HINT_TRSBOARD"), this);
    Btn_ShowCod = new QPushButton(tenroText("HINT_BOARDCOD"), this);
    bd->addWidget(Btn_TrsBoard);
    bd->addWidget(Btn_ShowCod);
    right->addLayout(bd);
    auto *rw = new QWidget(this);
    rw->setLayout(right);
    rw->setFixedWidth(280);
    lay->addWidget(rw);

    PPMenu_AddRdSt = new QMenu(this);
    PPMenu_AddBkSt = new QMenu(this);
    PPMenu_AddRdSt->setObjectName(QStringLiteral("PPMenu_AddRdSt"));
    PPMenu_AddBkSt->setObjectName(QStringLiteral("PPMenu_AddBkSt"));
    for (const PieceItem &it : kRedItems)
        connect(PPMenu_AddRdSt->addAction(QStringLiteral("  ") + tenroText(it.key)), &QAction::triggered, this,
                [this, kind = it.kind] { choose_AddStone(kind, KZCC_COL_RED); });
    for (const PieceItem &it : kBlackItems)
        connect(PPMenu_AddBkSt->addAction(QStringLiteral("  ") + tenroText(it.key)), &QAction::triggered, this,
                [this, kind = it.kind] { choose_AddStone(kind, KZCC_COL_BLACK); });
    PopMnu_SdDgm = new QMenu(this);
    PMenu_ToRoom = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOROOM"));
    PMenu_ToHall = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOHALL"));
    PMenu_ToGroup = PopMnu_SdDgm->addAction(tenroText("MENU_DGM_TOGROUP"));
    connect(PMenu_ToRoom, &QAction::triggered, this, [this] { send_Dgm(0); });
    connect(PMenu_ToHall, &QAction::triggered, this, [this] { send_Dgm(1); });
    connect(PMenu_ToGroup, &QAction::triggered, this, [this] { send_Dgm(2); });

    const auto step = [this](bool (TKZCCQPStudyMng::*op)()) { return [this, op] { (Mng_QPStudy.get()->*op)(); }; };
    connect(Btn_goStart, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goStart));
    connect(Btn_goPres5, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goPres5));
    connect(Btn_goPres, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goPres));
    connect(Btn_goNext, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goNext));
    connect(Btn_goNext5, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goNext5));
    connect(Btn_goEnd, &QPushButton::clicked, this, step(&TKZCCQPStudyMng::doqp_goEnd));
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &QPushButton::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_ClearSGF, &QPushButton::clicked, this, [this] { Btn_ClearSGFClick(); });
    connect(Btn_ClearMark, &QPushButton::clicked, this, [this] { Mng_QPStudy->clear_AddMark(); });
    connect(Btn_ClrInfo, &QPushButton::clicked, this, [this] { Memo_QPInfo->clear(); });
    connect(Btn_SaveSGF, &QPushButton::clicked, this, [this] { Btn_SaveSGFClick(); });
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [this] {
        Mng_QPStudy->set_IsRedDown(!Mng_QPStudy->get_IsRedDown());
        Mng_QPStudy->to_ResizeBdSize();
    });
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { Mng_QPStudy->to_PaintBoardCod(); });
    connect(CkBox_StSound, &QCheckBox::toggled, this, [this](bool on) { Mng_QPStudy->set_IsPlaySound(on); });
    connect(ChkBox_Add, &QCheckBox::clicked, this, [this] { ChkBox_AddClick(); });
    connect(Btn_AddRedStone, &QPushButton::clicked, this, [this] {
        Btn_AddRedStone->setChecked(admod == 1);
        PPMenu_AddRdSt->popup(Btn_AddRedStone->mapToGlobal(QPoint(0, -1 - PPMenu_AddRdSt->sizeHint().height())));
    });
    connect(Btn_AddBlackStone, &QPushButton::clicked, this, [this] {
        Btn_AddBlackStone->setChecked(admod == 2);
        PPMenu_AddBkSt->popup(Btn_AddBlackStone->mapToGlobal(QPoint(0, -1 - PPMenu_AddBkSt->sizeHint().height())));
    });
    connect(Btn_AddCht, &QPushButton::clicked, this, [this] { Btn_AddChtClick(); });
    connect(Btn_SdScmDgm, &QPushButton::clicked, this, [this] {
        PMenu_ToRoom->setEnabled(Room_Num > 0 && Is_CanDgmToRm);
        PMenu_ToGroup->setEnabled(Host && Host->get_OwnOrgId() >= 400);
        PMenu_ToHall->setEnabled(true);
        PopMnu_SdDgm->popup(Btn_SdScmDgm->mapToGlobal(QPoint(0, Btn_SdScmDgm->height())));
    });
}

// ---- filling

void TDlgCChsQPStudy::add_InfoLines()
{
    Memo_QPInfo->appendPlainText(QStringLiteral("----------"));
    for (const QString &l : Mng_QPStudy->Manul_Chs->get_QPInfoShowStrList())
        Memo_QPInfo->appendPlainText(l);
}

void TDlgCChsQPStudy::ini_QUInfo(const TKZCCQiPu *qpobj, bool jumptoend)
{
    if (!qpobj || !Mng_QPStudy->Load_QPObject(qpobj, jumptoend))
        return;
    add_InfoLines();
    Memo_ScmDgm->clear();
    set_CtrlState();
}

void TDlgCChsQPStudy::ini_QUInfo(const TKZHanvoSmcDgm *smcinfo)
{
    if (!Mng_QPStudy->Load_QPScmDmInfo(smcinfo))
        return;
    add_InfoLines();
    Memo_ScmDgm->setPlainText(smcinfo->sdgm_note);
    set_CtrlState();
}

void TDlgCChsQPStudy::ini_QUInfo(const QString &qpstr, bool jumptoend)
{
    if (!Mng_QPStudy->Load_QPString(qpstr, jumptoend))
        return;
    add_InfoLines();
    set_CtrlState();
}

void TDlgCChsQPStudy::doGoJump_DxShow(int32_t toidx)
{
    Mng_QPStudy->doqp_QP_goJump(toidx);
}

void TDlgCChsQPStudy::set_CanSdDgm(bool cansd)
{
    is_CanDgmMsg = cansd;
    Btn_SdScmDgm->setVisible(cansd);
    set_CtrlState();
}

void TDlgCChsQPStudy::toShow_QPStdStpNote(const QString &showstr)
{
    if (showstr.isEmpty())
        return;
    for (const QString &l :
         {QStringLiteral(" "), QStringLiteral(" =============="), showstr, QStringLiteral(" ==============")})
        Memo_QPInfo->appendPlainText(l);
}

void TDlgCChsQPStudy::add_GameInfo(const QStringList &infolist)
{
    if (infolist.isEmpty())
        return;
    Memo_QPInfo->appendPlainText(QStringLiteral("----------"));
    for (const QString &l : infolist)
        Memo_QPInfo->appendPlainText(l);
}

void TDlgCChsQPStudy::set_OwnerDlg(ICChsUsQPListDlg *dlg)
{
    ownerdlg = dlg;
    ownerdlg_w = dlg ? dlg->dlg_Widget() : nullptr;
}

void TDlgCChsQPStudy::release_Owner()
{
    // The list it was opened from gets its rows back, if it still exists.
    if (ownerdlg && ownerdlg_w) {
        ownerdlg->set_ListEnable(true);
        ownerdlg_w->show();
    }
    ownerdlg = nullptr;
    ownerdlg_w = nullptr;
}

// ---- control states

void TDlgCChsQPStudy::set_CtrlState()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd,
                                          Btn_Study, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark,
                                          Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht, ChkBox_Add, Btn_SdScmDgm})
        w->setEnabled(false);
    Image_AddSt->hide();
    const auto on = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(true);
    };
    switch (Mng_QPStudy->Mng_Mode) {
    case KZCC_QPMODE_RECORD:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_Study, Btn_SaveSGF,
            Btn_ClearSGF});
        break;
    case KZCC_QPMODE_STUDY:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Restore, Btn_SaveSGF, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add});
        Btn_SdScmDgm->setEnabled(is_CanDgmMsg);
        if (admod == 3 && Mng_QPStudy->add_mode == 2) {
            ChkBox_Add->setChecked(true);
            Btn_AddCht->setChecked(true);
            Btn_AddCht->setEnabled(true);
            show_ToolPic(0, 0);
            Image_AddSt->show();
        } else {
            ChkBox_Add->setChecked(false);
            Btn_AddCht->setChecked(false);
            admod = 0;
            Mng_QPStudy->add_mode = -1;
            show_ToolPic(-1, 0);
        }
        break;
    case KZCC_QPMODE_SETUP:
        on({Btn_goStart, Btn_goPres5, Btn_goPres, Btn_Study, Btn_ClearSGF, Btn_ClearMark, ChkBox_Add});
        if (ChkBox_Add->isChecked()) {
            Image_AddSt->show();
            on({Btn_AddRedStone, Btn_AddBlackStone});
        }
        break;
    default: break;
    }
}

bool TDlgCChsQPStudy::check_SetUp()
{
    const int32_t v = Mng_QPStudy->the_board->is_ValidAddStones();
    if (v >= 0)
        return true;
    if (Host)
        Host->Show_KZFMsgDlg(tenroText(v == -2 ? "MSG_CCKINGMUSTBE" : "MSG_CCKINGCNOTFCIN"));
    return false;
}

// ---- buttons

void TDlgCChsQPStudy::Btn_StudyClick()
{
    if (Mng_QPStudy->Mng_Mode == KZCC_QPMODE_SETUP && !check_SetUp())
        return;
    Mng_QPStudy->do_BeginStudy();
    set_CtrlState();
}

void TDlgCChsQPStudy::Btn_RestoreClick()
{
    Mng_QPStudy->do_EndStudy();
    set_CtrlState();
    doRfsh_BdWithRet();
}

void TDlgCChsQPStudy::Btn_ClearSGFClick()
{
    Mng_QPStudy->clear_Board();
    set_CtrlState();
}

void TDlgCChsQPStudy::Btn_SaveSGFClick()
{
    if (!Host)
        return;
    // The save dialog must not hide behind a window that stays on top.
    TKZFormStyle::set_StayOnTop(this, false);
    QPointer<TDlgCChsQPStudy> self(this);
    // Saved from a copy: a newer study window may free this one while the file dialog is open.
    TKZCCQiPu rec;
    rec.set_QiPuAttrInfo(Mng_QPStudy->Manul_Chs.get());
    TKZCCQiPuSaver::saveToFileByNODate(rec, Host->get_CCRecordHost());
    // Another study window may have replaced this one while the file dialog was open.
    if (self)
        TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgCChsQPStudy::ChkBox_AddClick()
{
    const int32_t mode = Mng_QPStudy->Mng_Mode;
    if (mode == KZCC_QPMODE_SETUP) {
        if (ChkBox_Add->isChecked()) {
            if (admod == 0)
                show_ToolPic(-1, 0);
            Image_AddSt->show();
            Btn_AddRedStone->setEnabled(true);
            Btn_AddBlackStone->setEnabled(true);
            return;
        }
        if (!check_SetUp()) {
            ChkBox_Add->setChecked(true);
            Image_AddSt->show();
            return;
        }
        Image_AddSt->hide();
        for (QPushButton *b : {Btn_AddRedStone, Btn_AddBlackStone, Btn_AddCht}) {
            b->setEnabled(false);
            b->setChecked(false);
        }
        admod = 0;
        Mng_QPStudy->add_mode = -1;
    } else if (mode == KZCC_QPMODE_STUDY) {
        if (ChkBox_Add->isChecked()) {
            if (admod != 3)
                show_ToolPic(-1, 0);
            Image_AddSt->show();
            Btn_AddCht->setEnabled(true);
            return;
        }
        Btn_AddCht->setEnabled(false);
        Btn_AddCht->setChecked(false);
        admod = 0;
        Mng_QPStudy->add_mode = -1;
        Image_AddSt->hide();
    }
}

void TDlgCChsQPStudy::choose_AddStone(int32_t kind, int32_t col)
{
    const CSCCStone st(kind, col, 0);
    if (!Mng_QPStudy->set_AddToBoardStone(&st))
        return;
    admod = col == KZCC_COL_RED ? 1 : 2;
    Mng_QPStudy->add_mode = 1;
    Btn_AddRedStone->setChecked(admod == 1);
    Btn_AddBlackStone->setChecked(admod == 2);
    Btn_AddCht->setChecked(false);
    show_ToolPic(kind, col);
}

void TDlgCChsQPStudy::Btn_AddChtClick()
{
    Btn_AddCht->setChecked(true);
    show_ToolPic(0, 0);
    Mng_QPStudy->add_mode = 2;
    admod = 3;
    if (Btn_AddRedStone->isEnabled()) {
        Btn_AddRedStone->setChecked(false);
        Btn_AddBlackStone->setChecked(false);
    }
}

// ---- a followed game

void TDlgCChsQPStudy::doRfsh_GoStep(const QPoint &srcpst, const QPoint &dstpst)
{
    const CSCCMovPs mv(srcpst, dstpst);
    Mng_QPStudy->Manul_Chs->addLastStep(&mv);
}

void TDlgCChsQPStudy::doRfsh_RegRet()
{
    TKZCCQiPu &rec = *Mng_QPStudy->Manul_Chs;
    rec.removeLastStep();
    rec.removeLastStep();
    const int32_t now = int32_t(rec.stone_id.size());
    if (Cut_RgtIdx < 0 || Cut_RgtIdx > now)
        Cut_RgtIdx = now;
    Is_HsRgt = true;
    doRfsh_BdWithRet();
}

void TDlgCChsQPStudy::doRfsh_BdWithRet()
{
    if (!Is_HsRgt || Mng_QPStudy->Mng_Mode != KZCC_QPMODE_RECORD)
        return;
    Is_HsRgt = false;
    const int32_t cut = std::max(Cut_RgtIdx, 0);
    while (Mng_QPStudy->Index_QPStep > cut && Mng_QPStudy->doqp_goPres()) { }
    Cut_RgtIdx = -1;
}

// ---- diagrams

std::unique_ptr<TKZHanvoSmcDgm> TDlgCChsQPStudy::make_Dgm() const
{
    auto dgm = Mng_QPStudy->get_NowScmDgm();
    QStringList lines = Memo_ScmDgm->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    dgm->sdgm_note = lines.join(QStringLiteral("\r\n"));
    dgm->sdgm_chstype = 1;
    return dgm;
}

void TDlgCChsQPStudy::send_Dgm(int32_t where)
{
    if (!Host || !is_CanDgmMsg)
        return;
    const auto dgm = make_Dgm();
    if (where == 0) {
        if (Room_Num > 0 && Is_CanDgmToRm)
            Host->dts_SdSmcDgm(Room_Num, *dgm);
    } else if (where == 1) {
        Host->dSnd_HGpSmcDgm(-1, *dgm);
    } else if (where == 2) {
        const int32_t org = Host->get_OwnOrgId();
        if (org >= 400)
            Host->dSnd_HGpSmcDgm(org, *dgm);
    }
}

// ---- window

void TDlgCChsQPStudy::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    TKZFormStyle::set_StayOnTop(this, true);
}

void TDlgCChsQPStudy::closeEvent(QCloseEvent *e)
{
    release_Owner();
    QDialog::closeEvent(e);
}

void TDlgCChsQPStudy::reset_GoImg(TTenroResourceMIX *)
{
    if (Mng_QPStudy)
        Mng_QPStudy->reset_GoImg();
}
