#include "CFMGOQPPc.h"
#include "CBoardCornerBtns.h"
#include "CGoRoomParts.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"
#include "CTenroContext.h"
#include "CTenroQPPcMng.h"
#include "CTenroUtils.h"
#include "IGoVRGmRoomHost.h"
#include "CKZDblClickOnce.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace fmgoqppc_detail {
QPushButton *button(QWidget *parent, const char *name, const char *cap, const char *hint = nullptr)
{
    auto *b = new QPushButton(cap ? tenroText(cap) : QString(), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(tenroText(hint));
    return b;
}

// A step button: an image button with its hint; its picture comes with the skin.
TKZImgGdiBitBtn *stepButton(QWidget *parent, const char *name, const char *hint)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tenroText(hint));
    b->setFixedSize(24, 24);
    return b;
}

// A captioned button of the room in one of the light or dark skins, in the big font.
enum class TSkin { LightA, LightB, Dark };
TKZImgGdiBitBtn *skinButton(QWidget *parent, const char *name, const char *cap, TSkin skin)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->set_Caption(tenroText(cap));
    const QFont &f = tenroUi().SFT_BIG;
    if (skin == TSkin::LightA)
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, f, false);
    else if (skin == TSkin::LightB)
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, f, false);
    else
        TTenroDrawUtil::set_GdiBtnSkin_Dark(b, f, false);
    return b;
}
} // namespace fmgoqppc_detail

TFMGOQPPc::TFMGOQPPc(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    setObjectName(QStringLiteral("TFMGOQPPc"));
    TTenroFrameInterface::set_RoomNum(QPPC_GO_ROOMID);
    crt_Controls();
    // background picture 11 under the tool bar
    GoRoomParts::lay_BakPicture(ResMix, 11, Panel_Bottom);
    Mng_QPPC = std::make_unique<TTenroQPPcMng>(Panel_BDBase, 19, ResMix, BoardHost);
    Panel_BDBase->installEventFilter(this);
    set_BtnState();
    if (Host)
        dlg_qplist = Host->crt_GoSvSgfDlg(this, QPPC_GO_ROOMID);
    is_bocqp = false;
    load_BasePage();
}

TFMGOQPPc::~TFMGOQPPc()
{
    if (dlg_qplist)
        dlg_qplist->close();
    // The board draws on Panel_BDBase: gone before the widgets.
    Mng_QPPC.reset();
}

void TFMGOQPPc::crt_Controls()
{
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
    ll->addWidget(Panel_BDBase, 1);
    Panel_Bottom = new QWidget(left);
    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    auto *bl = new QHBoxLayout(Panel_Bottom);
    bl->setContentsMargins(2, 2, 2, 2);
    Panel_SpdToolsBase = new QWidget(Panel_Bottom);
    auto *sl = new QHBoxLayout(Panel_SpdToolsBase);
    sl->setContentsMargins(0, 0, 0, 0);
    Btn_goStart = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goStart", "HINT_GOSTART");
    Btn_goPres5 = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goPres5", "HINT_GOPRES5");
    Btn_goPres = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goPres", "HINT_GOPRES");
    Btn_goNext = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goNext", "HINT_GONEXT");
    Btn_goNext5 = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goNext5", "HINT_GONEXT5");
    Btn_goEnd = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goEnd", "HINT_GOEND");
    Btn_goJump = fmgoqppc_detail::stepButton(Panel_SpdToolsBase, "Btn_goJump", "HINT_GOJUMP");
    const char *marks[] = {"|<", "<<", "<", ">", ">>", ">|", "->"};
    int k = 0;
    for (TKZImgGdiBitBtn *b : {Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump})
        b->set_Caption(QString::fromLatin1(marks[k++]));
    // Back and forward step again on a double click.
    for (TKZImgGdiBitBtn *b : {Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5})
        b->set_DblClickAsClick(true);
    Edit_GoJump = new QLineEdit(Panel_SpdToolsBase);
    Edit_GoJump->setObjectName(QStringLiteral("Edit_GoJump"));
    Edit_GoJump->setFixedWidth(44);
    using fmgoqppc_detail::TSkin, fmgoqppc_detail::skinButton;
    Btn_Study = skinButton(Panel_SpdToolsBase, "Btn_Study", "CAP_STUDYPAUSE", TSkin::LightA);
    Btn_Restore = skinButton(Panel_SpdToolsBase, "Btn_Restore", "CAP_STUDYRESTORE", TSkin::LightA);
    Btn_LoadSGF = skinButton(Panel_SpdToolsBase, "Btn_LoadSGF", "CAP_LOADSGFFILE", TSkin::LightA);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd,
                                          Edit_GoJump, Btn_goJump, Btn_Study, Btn_Restore, Btn_LoadSGF})
        sl->addWidget(w);
    bl->addStretch(1);
    bl->addWidget(Panel_SpdToolsBase);
    bl->addStretch(1);
    ll->addWidget(Panel_Bottom);
    // small skin A over the bar's picture
    TBoardCornerBtns::set_StepPictures(
        QList<TKZImgGdiBitBtn *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump},
        true);
    Corner_Btns = new TBoardCornerBtns(
        Panel_BDBase, TBoardCornerBtns::SmallA,
        [this] {
            if (Host)
                Host->opt_FullScreen();
        },
        [this] {
            Mng_QPPC->draw_boardcod();
            Mng_QPPC->to_Repaint();
        });
    Btn_ShowTools = Corner_Btns->add_ToolsBtn(Panel_Bottom);
    Btn_FullScreenP = Corner_Btns->Btn_FullScreenP;
    Btn_ShowCodP = Corner_Btns->Btn_ShowCodP;

    Panel_RtBase = new QWidget(split);
    Panel_RtBase->setObjectName(QStringLiteral("Panel_RtBase"));
    auto *rl = new QVBoxLayout(Panel_RtBase);
    rl->setContentsMargins(2, 2, 2, 2);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(2);
    Btn_RExtRoom = skinButton(Panel_RtBase, "Btn_RExtRoom", "CAP_EXITROOM", TSkin::LightB);
    Btn_RMenu = skinButton(Panel_RtBase, "Btn_RMenu", "CAP_MENU", TSkin::LightA);
    Btn_RStudy = skinButton(Panel_RtBase, "Btn_RStudy", "CAP_STUDYGO", TSkin::LightA);
    Btn_RShowNum = skinButton(Panel_RtBase, "Btn_RShowNum", "CAP_SHOWNUM", TSkin::LightA);
    Btn_ROrbit = skinButton(Panel_RtBase, "Btn_ROrbit", "CAP_ORBITJUDGE", TSkin::LightA);
    for (TKZImgGdiBitBtn *b : {Btn_ROrbit, Btn_RStudy, Btn_RShowNum, Btn_RMenu, Btn_RExtRoom}) {
        // The board side keeps the room's width; these share what is left, never less than the
        // caption needs in its smallest fitting font.
        b->setMinimumWidth(qMax(30, b->minimumSizeHint().width()));
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        tools->addWidget(b);
    }
    Btn_RMenu->setEnabled(false);
    Btn_RStudy->setEnabled(false);
    rl->addLayout(tools);
    auto *vsplit = new QSplitter(Qt::Vertical, Panel_RtBase);
    auto *info = new QWidget(vsplit);
    auto *il = new QVBoxLayout(info);
    il->setContentsMargins(0, 0, 0, 0);
    auto *ih = new QHBoxLayout;
    Label_QPBsInfo = new QLabel(tenroText("CAP_SGFINFO"), info);
    Btn_ClrInfo = skinButton(info, "Btn_ClrInfo", "CAP_CLRMEMOINFO", TSkin::Dark);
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
    split->addWidget(left);
    split->addWidget(Panel_RtBase);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({620, 280});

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

    PopMn_GetSGF = new QMenu(this);
    Mnu_LocalSGF = PopMn_GetSGF->addAction(tenroText("MENU_LOCALSGF"));
    Mnu_ServerSGF = PopMn_GetSGF->addAction(tenroText("MENU_SERVERSGF"));

    connect(Btn_goStart, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goStartClick(); });
    connect(Btn_goPres5, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goPres5Click(); });
    connect(Btn_goPres, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goPresClick(); });
    connect(Btn_goNext, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goNextClick(); });
    connect(Btn_goNext5, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goNext5Click(); });
    connect(Btn_goEnd, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goEndClick(); });
    connect(Btn_goJump, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_goJumpClick(); });
    connect(Edit_GoJump, &QLineEdit::returnPressed, this, [this] { Btn_goJumpClick(); });
    connect(Btn_Study, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_Restore, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RestoreClick(); });
    connect(Btn_LoadSGF, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_LoadSGFClick(); });
    connect(Btn_ROrbit, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ROrbitClick(); });
    connect(Btn_RStudy, &TKZImgGdiBitBtn::clicked, this, [this] { show_QPStudyDlg(); });
    connect(Btn_RShowNum, &TKZImgGdiBitBtn::clicked, this, [this] { Mng_QPPC->to_paintNum(); });
    connect(Btn_RExtRoom, &TKZImgGdiBitBtn::clicked, this, [this] { exit_Room(); });
    connect(Btn_ClrInfo, &TKZImgGdiBitBtn::clicked, Memo_QPInfo, &QPlainTextEdit::clear);
    connect(Mnu_LocalSGF, &QAction::triggered, this, [this] { Mnu_LocalSGFClick(); });
    connect(Mnu_ServerSGF, &QAction::triggered, this, [this] { Mnu_ServerSGFClick(); });
}

bool TFMGOQPPc::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_BDBase && ev->type() == QEvent::Resize) {
        // the corner buttons follow by themselves
        Is_PanelResize = true;
    } else if (obj == Panel_BDBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        Is_PanelResize = false;
        // Laid out again after this paint, never inside it.
        QTimer::singleShot(0, this, [this] {
            if (Mng_QPPC) {
                Mng_QPPC->set_Resize();
                Mng_QPPC->to_Repaint();
            }
        });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- frame operations

void TFMGOQPPc::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    GoRoomParts::lay_BakPicture(ResMix, 11, Panel_Bottom);
    Mng_QPPC->reset_GoImg(resmix);
    Mng_QPPC->to_Repaint();
}

void TFMGOQPPc::add_ChatMsg(const QString &msg)
{
    if (!msg.isEmpty())
        Web_Util->add_WebShowMsg(msg);
}

void TFMGOQPPc::exit_Room()
{
    if (!Host)
        return;
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    Host->post_CloseRoom(get_RoomNum());
}

QString TFMGOQPPc::get_FrameTitleInfo()
{
    QString t = tenroText("QP_QPAPPC");
    const TTenroSGFInfo *r = Mng_QPPC->get_Record();
    if (!Mng_QPPC->has_Record() || !r)
        return t;
    return t + QStringLiteral("  ") + r->game_white + TTenroUtils::get_ParenStr(r->game_whitelevel)
           + QStringLiteral("【") + tenroText("CAP_WHITE") + QStringLiteral("】") + QStringLiteral(" VS  ")
           + r->game_black + TTenroUtils::get_ParenStr(r->game_blacklevel) + QStringLiteral("【")
           + tenroText("CAP_BLACK") + QStringLiteral("】") + QStringLiteral("   ")
           + TTenroSGFInfo::get_GmYieldShowStr(r->game_hate) + QStringLiteral("   ") + r->get_ResultString();
}

// ---------------------------------------------------------------- button states

void TFMGOQPPc::set_BtnState()
{
    const int32_t mod = Mng_QPPC->Now_Mod;
    const bool replay = mod == QPPCMOD_REPLAY, trial = mod == QPPCMOD_TRIAL;
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_goStart, Btn_goPres5, Btn_goPres, Btn_RShowNum, Btn_ROrbit})
        w->setEnabled(replay || trial);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Edit_GoJump, Btn_Study})
        w->setEnabled(replay);
    Btn_Restore->setEnabled(trial);
}

// ---------------------------------------------------------------- records

IGoSvSgfDlg *TFMGOQPPc::list_Dlg() const
{
    return dynamic_cast<IGoSvSgfDlg *>(dlg_qplist.data());
}

void TFMGOQPPc::show_RecordDlg()
{
    QWidget *d = dlg_qplist.data();
    if (!d)
        return;
    if (d->isVisible()) {
        d->setWindowState(d->windowState() & ~Qt::WindowMinimized);
        d->raise();
        d->activateWindow();
        return;
    }
    if (QWidget *w = window())
        d->move(w->geometry().center() - d->rect().center());
    d->show();
}

void TFMGOQPPc::rec_QXGmQPListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist)
{
    if (IGoSvSgfDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->add_SgfListInfo(usid, sgflist);
    }
    show_RecordDlg();
}

void TFMGOQPPc::rec_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist)
{
    if (IGoSvSgfDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->add_VRGmQPListInfo(sgflist);
    }
    show_RecordDlg();
}

void TFMGOQPPc::rec_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist)
{
    if (IGoSvSgfDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->add_BocQPListInfo(sgflist);
    }
    show_RecordDlg();
}

void TFMGOQPPc::take_ServerRecord(const QString &qpinfo)
{
    if (IGoSvSgfDlg *l = list_Dlg()) {
        l->set_OpeCtrlEnable(true);
        l->hide_Dlg();
    }
    ini_StonesInfo(qpinfo);
}

void TFMGOQPPc::rec_QXGmQPInfo(const QString &qpinfo)
{
    take_ServerRecord(qpinfo);
    is_bocqp = false;
    load_BasePage();
}

void TFMGOQPPc::take_Dgms(const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    is_bocqp = true;
    ScmDgm_BOC.del_AllDgm();
    for (const TKZHanvoSmcDgm &d : bcsdgmlist)
        if (d.sdgm_stdidx >= 0)
            ScmDgm_BOC.add_SmcDgm(d.sdgm_stdidx, &d);
    // A new record draws its page even at the index the pane showed: that page was another record's.
    Now_StIdx = -1;
    rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    take_ServerRecord(qpinfo);
    take_Dgms(bcsdgmlist);
}

void TFMGOQPPc::rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist)
{
    take_ServerRecord(qpinfo);
    take_Dgms(bcsdgmlist);
}

void TFMGOQPPc::add_BaseInfoLines()
{
    const TTenroSGFInfo *r = Mng_QPPC->get_Record();
    if (!r)
        return;
    Memo_QPInfo->appendPlainText(QStringLiteral(" =============="));
    for (const QString &l : r->get_SGFBaseInfoList())
        Memo_QPInfo->appendPlainText(QLatin1Char(' ') + l);
    Memo_QPInfo->verticalScrollBar()->setValue(Memo_QPInfo->verticalScrollBar()->maximum());
}

bool TFMGOQPPc::ini_StonesInfo(const QString &qpinfo)
{
    const bool ok = Mng_QPPC->ini_StonesInfo(qpinfo, true);
    if (ok) {
        add_BaseInfoLines();
        sgfyd = Mng_QPPC->get_Record()->game_hate;
    }
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
    Btn_RStudy->setEnabled(Mng_QPPC->has_Record());
    return ok;
}

void TFMGOQPPc::load_LocalSGF(const QString &path)
{
    if (!path.isEmpty() && Mng_QPPC->load_SGFFile(path)) {
        is_bocqp = false;
        load_BasePage();
        add_BaseInfoLines();
        sgfyd = Mng_QPPC->get_Record()->game_hate;
        Btn_RStudy->setEnabled(true);
    }
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
}

void TFMGOQPPc::Btn_LoadSGFClick()
{
    PopMn_GetSGF->popup(Btn_LoadSGF->mapToGlobal(QPoint(0, -68)));
}

void TFMGOQPPc::Mnu_LocalSGFClick()
{
    load_LocalSGF(Host ? Host->choose_GoSgfFile(this) : QString());
}

void TFMGOQPPc::Mnu_ServerSGFClick()
{
    show_RecordDlg();
}

// ---------------------------------------------------------------- navigation

void TFMGOQPPc::Btn_goStartClick()
{
    Mng_QPPC->go_Start();
    if (Mng_QPPC->Now_Mod == QPPCMOD_REPLAY)
        rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goPres5Click()
{
    Mng_QPPC->go_Pres5();
    if (Mng_QPPC->Now_Mod == QPPCMOD_REPLAY)
        rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goPresClick()
{
    Mng_QPPC->go_Pres();
    if (Mng_QPPC->Now_Mod == QPPCMOD_REPLAY)
        rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goNextClick()
{
    Mng_QPPC->go_Next();
    rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goNext5Click()
{
    Mng_QPPC->go_Next5();
    rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goEndClick()
{
    Mng_QPPC->go_End();
    rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_goJumpClick()
{
    const QString text = Edit_GoJump->text().trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int num = text.toInt(&ok);
    // Not a number: nothing happens.
    if (!ok)
        return;
    Mng_QPPC->go_ToNum(num);
    // A jump shows the diagrams of its move like the other forward buttons.
    if (Mng_QPPC->Now_Mod == QPPCMOD_REPLAY)
        rfh_DgmPage(Mng_QPPC->get_NowStepIndex());
}

void TFMGOQPPc::Btn_StudyClick()
{
    Mng_QPPC->set_ToStudyPlay();
    set_BtnState();
}

void TFMGOQPPc::Btn_RestoreClick()
{
    Mng_QPPC->set_ToStudyOnly();
    set_BtnState();
}

void TFMGOQPPc::Btn_ShowToolsClick()
{
    Btn_ShowTools->Click();
}

// ---------------------------------------------------------------- judgement

void TFMGOQPPc::Btn_ROrbitClick()
{
    if (Mng_QPPC->IsOrbit_Judge) {
        Mng_QPPC->orbit_cancel();
        return;
    }
    const QList<int32_t> r = Mng_QPPC->orbit_calc();
    if (r.size() < 4)
        return;
    const int32_t b = r[2], w = r[3];
    Memo_QPInfo->appendPlainText(QStringLiteral(" ---------"));
    Memo_QPInfo->appendPlainText(QLatin1Char(' ') + tenroText("HINT_BLACKORBIT") + QStringLiteral(" :")
                                 + QString::number(b) + QStringLiteral("; ") + tenroText("HINT_WHITEORBIT")
                                 + QStringLiteral(" :") + QString::number(w));
    const QString lead = b - w > 0 ? tenroText("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(b - w)
                                   : tenroText("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(w - b);
    Memo_QPInfo->appendPlainText(QLatin1Char(' ') + lead + QStringLiteral("  ") + tenroText("MSG_GAMEOVERJPN"));
    Memo_QPInfo->setVisible(true);
}

// ---------------------------------------------------------------- pages and study

void TFMGOQPPc::load_BasePage()
{
    WB_GMVaryMsg->setHtml(TKZWebBSUtil::trs_ClickChannels(TTenroUtils::get_HtmlPageString()));
}

void TFMGOQPPc::rfh_DgmPage(int32_t stidx)
{
    if (!is_bocqp || stidx < 0 || stidx == Now_StIdx)
        return;
    Now_StIdx = stidx;
    QList<TKZHanvoSmcDgm *> dgms;
    if (const TKZmcDgmBocListMng::TDgmList *l = ScmDgm_BOC.get_dgmlist(stidx))
        for (const auto &d : *l)
            dgms.append(d.get());
    WB_GMVaryMsg->setHtml(TKZWebBSUtil::trs_ClickChannels(TTenroUtils::get_HtmlPageString_Boc(0, stidx, &dgms, false)));
}

void TFMGOQPPc::Show_BocScmDgmDlg(const QString &dgmid)
{
    const TKZHanvoSmcDgm *d = ScmDgm_BOC.get_SmcDgm(Now_StIdx, dgmid);
    if (!d || d->sdgm_qpinfo.isEmpty() || !Host)
        return;
    Host->toShowStudyDlg_Go(*d, get_RoomNum(), true);
}

void TFMGOQPPc::show_QPStudyDlg()
{
    const TTenroSGFInfo *r = Mng_QPPC->get_Record();
    if (!Mng_QPPC->has_Record() || !r || !Host)
        return;
    Host->toShowStudyDlg_Go(r->create_SgfString(), get_RoomNum(), true, Mng_QPPC->get_NowStepIndex());
}
