#include "CFrameCCHSVRGMRm.h"

#include "CCChsNetStates.h"
#include "CKZCCQiPu.h"
#include "CKZCCVRGmMng.h"
#include "CKZCChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CDlgEditGmTime.h"
#include "ICChsPlayRoomHost.h"
#include "ICChsBocRoomHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace cframeccvrgm {

constexpr const char *CLR_TURN = "#07427c";
constexpr const char *CLR_GRAY = "#808080";
constexpr const char *CLR_BKMAIN = "#9f0000";

QString vr_ClockText(int32_t secs)
{
    return secs <= 0 ? QStringLiteral("0") : TTenroUtils::get_TimeStringShow(secs);
}

bool vr_ReadInt(const QLineEdit *e, int32_t &v)
{
    bool ok = false;
    v = e->text().trimmed().toInt(&ok);
    return ok;
}

} // namespace cframeccvrgm

using namespace cframeccvrgm;

TFrameCCHSVRGMRm::TFrameCCHSVRGMRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *vrhost,
                                   ICCBoardHost *boardhost, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), VRHost(vrhost)
{
    crt_Controls();
    Mng_VirGm = std::make_unique<TKZCCVRGmMng>(Panel_LeftBase, resmix, boardhost);
    Mng_VirGm->on_GoStone = [this](int32_t a, int32_t b, int32_t c, int32_t d) { dts_NSdGoStone(a, b, c, d); };
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(1000);
    connect(Timer_Gm, &QTimer::timeout, this, [this] { Timer_GmTimer(); });
    set_BtnState();
}

TFrameCCHSVRGMRm::~TFrameCCHSVRGMRm() = default;

void TFrameCCHSVRGMRm::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setMinimumSize(360, 400);
    lay->addWidget(Panel_LeftBase, 1);
    Btn_ShowCod = new QPushButton(QStringLiteral("#"), Panel_LeftBase);
    Btn_ShowCod->setFixedSize(18, 18);
    Btn_ShowCod->setToolTip(tenroText("HINT_BOARDCOD"));
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] { Mng_VirGm->to_PaintBoardCod(); });

    auto *right = new QWidget(this);
    right->setFixedWidth(286);
    lay->addWidget(right);
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(2, 2, 2, 2);

    auto *info = new QGroupBox(tenroText("VRGM_INFOHINT"), right);
    auto *g = new QGridLayout(info);
    auto mkEdit = [info](const QString &init = QString()) {
        auto *e = new QLineEdit(init, info);
        return e;
    };
    g->addWidget(new QLabel(tenroText("VRGM_NAME") + QStringLiteral(" : "), info), 0, 0);
    Edit_GMName = mkEdit();
    g->addWidget(Edit_GMName, 0, 1, 1, 2);
    const char *tmkeys[] = {"VRGM_LMTTIME", "VRGM_STPLMT", "VRGM_LMTSEC", "VRGM_LMTSECCT"};
    QLineEdit **tmedits[] = {&Edit_LmtTime, &Edit_LmtStpTM, &Edit_LmtSec, &Edit_SecCt};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(tenroText(tmkeys[i]), info), 1 + i, 0);
        *tmedits[i] = mkEdit(QStringLiteral("0"));
        (*tmedits[i])
            ->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), *tmedits[i]));
        g->addWidget(*tmedits[i], 1 + i, 1, 1, 2);
    }
    g->addWidget(new QLabel(tenroText("VRGM_RDBSINFO"), info), 5, 1);
    g->addWidget(new QLabel(tenroText("VRGM_BKBSINFO"), info), 5, 2);
    g->addWidget(new QLabel(tenroText("VRGM_USNAME"), info), 6, 0);
    Label_BkFaceId = new QLabel(tenroText("VRGM_USFACEID"), info);
    g->addWidget(Label_BkFaceId, 7, 0);
    g->addWidget(new QLabel(tenroText("USER_LEVEL"), info), 8, 0);
    Edit_RDName = mkEdit();
    Edit_RDFace = mkEdit();
    Edit_RDLevel = mkEdit();
    Edit_BkName = mkEdit();
    Edit_BKFace = mkEdit();
    Edit_BKLevel = mkEdit();
    g->addWidget(Edit_RDName, 6, 1);
    g->addWidget(Edit_RDFace, 7, 1);
    g->addWidget(Edit_RDLevel, 8, 1);
    g->addWidget(Edit_BkName, 6, 2);
    g->addWidget(Edit_BKFace, 7, 2);
    g->addWidget(Edit_BKLevel, 8, 2);
    g->addWidget(new QLabel(tenroText("VRGM_OTHERINFO"), info), 9, 0, 1, 3);
    Memo_OtherInfo = new QPlainTextEdit(info);
    Memo_OtherInfo->setMaximumHeight(70);
    g->addWidget(Memo_OtherInfo, 10, 0, 1, 3);
    ChxBox_GmResult = new QCheckBox(tenroText("VRGM_RESTCAP"), info);
    CBox_GmResult = new QComboBox(info);
    for (const char *k : {"VRGM_RESTRDWIN", "VRGM_RESTBKWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"})
        CBox_GmResult->addItem(tenroText(k));
    g->addWidget(ChxBox_GmResult, 11, 0);
    g->addWidget(CBox_GmResult, 11, 1, 1, 2);
    connect(ChxBox_GmResult, &QCheckBox::clicked, this,
            [this] { CBox_GmResult->setEnabled(ChxBox_GmResult->isChecked()); });
    auto *btns = new QGridLayout;
    Btn_SureGmInfo = new QPushButton(tenroText("VRGM_SUREGMINFO"), info);
    Btn_GmStart = new QPushButton(tenroText("VRGM_GMSTART"), info);
    Btn_UpGmInfo = new QPushButton(tenroText("VRGM_UPGMINFO"), info);
    Btn_GmOver = new QPushButton(tenroText("VRGM_GMOVER"), info);
    btns->addWidget(Btn_SureGmInfo, 0, 0);
    btns->addWidget(Btn_GmStart, 0, 1);
    btns->addWidget(Btn_UpGmInfo, 1, 0);
    btns->addWidget(Btn_GmOver, 1, 1);
    g->addLayout(btns, 12, 0, 1, 3);
    rl->addWidget(info);
    connect(Btn_SureGmInfo, &QPushButton::clicked, this, [this] { dotrs_NSdGmInfo(); });
    connect(Btn_GmStart, &QPushButton::clicked, this, [this] { dts_NsdGmStart(); });
    connect(Btn_UpGmInfo, &QPushButton::clicked, this, [this] { dts_UpGmMidInfo(); });
    connect(Btn_GmOver, &QPushButton::clicked, this, [this] { dts_NsdGmOver(); });

    auto *ope = new QGroupBox(tenroText("VRGM_GMOPEHINT"), right);
    auto *og = new QGridLayout(ope);
    og->addWidget(new QLabel(tenroText("VRGM_GMTIME"), ope), 0, 1);
    og->addWidget(new QLabel(tenroText("VRGM_LMTSECCT"), ope), 0, 2);
    Label_RDUserName = new QLabel(ope);
    Label_BKUserName = new QLabel(ope);
    for (QLabel *l : {Label_RDUserName, Label_BKUserName})
        l->setStyleSheet(QStringLiteral("color:#0000ff;font-weight:bold"));
    auto mkClock = [ope](const QString &t) {
        auto *l = new QLabel(t, ope);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    SShp_RDMTTime = mkClock(QStringLiteral("00:00:00"));
    SShp_RDSecCT = mkClock(QStringLiteral("0"));
    SShp_BKMTTime = mkClock(QStringLiteral("00:00:00"));
    SShp_BKSecCT = mkClock(QStringLiteral("0"));
    for (QLabel *l : {SShp_RDMTTime, SShp_RDSecCT, SShp_BKMTTime, SShp_BKSecCT})
        set_Outline(l, QString::fromLatin1(CLR_GRAY));
    og->addWidget(Label_RDUserName, 1, 0);
    og->addWidget(SShp_RDMTTime, 1, 1);
    og->addWidget(SShp_RDSecCT, 1, 2);
    og->addWidget(Label_BKUserName, 2, 0);
    og->addWidget(SShp_BKMTTime, 2, 1);
    og->addWidget(SShp_BKSecCT, 2, 2);
    Btn_Regret = new QPushButton(tenroText("CAP_REGRET"), ope);
    Btn_EditTime = new QPushButton(tenroText("VRGM_NWTIMEOPE"), ope);
    og->addWidget(Btn_Regret, 3, 1);
    og->addWidget(Btn_EditTime, 3, 2);
    rl->addWidget(ope);
    connect(Btn_Regret, &QPushButton::clicked, this, [this] { dts_GoRegretOne(); });
    PMU_EditTime = new QMenu(this);
    Mnu_PauseTime = PMU_EditTime->addAction(tenroText("VRGM_EDTMPAUSE"));
    PMU_EditTime->addSeparator();
    Mnu_EditTime = PMU_EditTime->addAction(tenroText("VRGM_EDITTIME"));
    PMU_EditTime->addSeparator();
    Mnu_AuToCntn = PMU_EditTime->addAction(tenroText("VRGM_EDTMCNTN"));
    connect(Mnu_PauseTime, &QAction::triggered, this, [this] {
        Timer_Gm->stop();
        OPTM_AutoGo = false;
    });
    connect(Mnu_EditTime, &QAction::triggered, this, [this] { Mnu_EditTimeClick(); });
    connect(Mnu_AuToCntn, &QAction::triggered, this, [this] {
        OPTM_AutoGo = true;
        Timer_Gm->start();
    });
    connect(Btn_EditTime, &QPushButton::clicked, this,
            [this] { PMU_EditTime->popup(Btn_EditTime->mapToGlobal(QPoint(0, -102))); });

    auto *auz = new QHBoxLayout;
    auz->addWidget(new QLabel(tenroText("VRGM_CPAZUSID"), right));
    Edit_BCUserID = new QLineEdit(right);
    auz->addWidget(Edit_BCUserID);
    Btn_AuZtn = new QPushButton(tenroText("VRGM_CPAUZAN"), right);
    auz->addWidget(Btn_AuZtn);
    rl->addLayout(auz);
    connect(Btn_AuZtn, &QPushButton::clicked, this, [this] { dts_NsdAuthBocUser(); });

    rl->addStretch(1);
    auto *bot = new QHBoxLayout;
    Btn_ExitRoom = new QPushButton(tenroText("CAP_EXITROOM"), right);
    Btn_Study = new QPushButton(tenroText("VRGM_QPSTUDY"), right);
    Btn_UpQP = new QPushButton(tenroText("VRGM_UPLDQP"), right);
    bot->addWidget(Btn_ExitRoom);
    bot->addWidget(Btn_Study);
    bot->addWidget(Btn_UpQP);
    rl->addLayout(bot);
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_UpQP, &QPushButton::clicked, this, [this] { dts_NsdSvSaveQP(); });
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = PMU_ExtRm->addAction(tenroText("VRGM_EXTMTRM"));
    PMU_ExtRm->addSeparator();
    Mnu_ExtDelRm = PMU_ExtRm->addAction(tenroText("VRGM_EXTDSRM"));
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { dts_NsdExtRmMTSVRM(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { dts_NsdExtRmDelSVRM(); });
    connect(Btn_ExitRoom, &QPushButton::clicked, this, [this] {
        Mnu_ExtMtnRm->setEnabled(GM_Mode != 3);
        Mnu_ExtDelRm->setEnabled(GM_Mode != 2);
        PMU_ExtRm->popup(Btn_ExitRoom->mapToGlobal(QPoint(0, -68)));
    });
}

void TFrameCCHSVRGMRm::resizeEvent(QResizeEvent *ev)
{
    TTenroFrameInterface::resizeEvent(ev);
    if (Btn_ShowCod)
        Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                          Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
    if (Mng_VirGm)
        QTimer::singleShot(0, this, [this] { Mng_VirGm->to_ResizeBdSize(); });
}

void TFrameCCHSVRGMRm::set_Outline(QLabel *l, const QString &colour)
{
    l->setStyleSheet(
        QStringLiteral("color:white;font-weight:bold;background:%1;border:2px solid %1;padding:2px").arg(colour));
}

void TFrameCCHSVRGMRm::msg(const char *key)
{
    if (Host)
        Host->Show_KZFMsgDlg(tenroText(key));
}

bool TFrameCCHSVRGMRm::ask(const char *key)
{
    return Host && Host->ask_Query(tenroText("CAP_EXITROOM"), tenroText(key));
}

QString TFrameCCHSVRGMRm::memo_Text() const
{
    bool has = false;
    const QString t = TTenroUtils::get_MemoLinesString(Memo_OtherInfo->toPlainText().split(QLatin1Char('\n')), has);
    return has ? t : QString();
}

// ---- frame

void TFrameCCHSVRGMRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_VirGm->Room_ID = roomnum;
}

void TFrameCCHSVRGMRm::reset_GoImg(TTenroResourceMIX *)
{
    Mng_VirGm->to_ResizeBdSize();
}

void TFrameCCHSVRGMRm::set_StoneSoundAffect(bool issd)
{
    Mng_VirGm->set_IsPlaySound(issd);
}

QString TFrameCCHSVRGMRm::get_FrameTitleInfo()
{
    return tenroText("ROOM_CCFMTVRGM") + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ")
           + Edit_BkName->text() + QStringLiteral(" VS ") + Edit_RDName->text();
}

void TFrameCCHSVRGMRm::exit_Room()
{
    dts_NsdExtRmMTSVRM();
}

// ---- entering

void TFrameCCHSVRGMRm::ini_VRGmInfo(const QString &rmdsc)
{
    Edit_GMName->setText(rmdsc);
    Edit_RDFace->setText(QStringLiteral("U10001"));
    Edit_BKFace->setText(QStringLiteral("U10001"));
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    Edit_BCUserID->setText(me ? me->user_nickname : QString());
    Label_BkFaceId->hide();
    Edit_RDFace->hide();
    Edit_BKFace->hide();
    AuthBoc_UserID = Edit_BCUserID->text();
    set_BtnState();
}

void TFrameCCHSVRGMRm::ini_VRGmInfo(const TCCVRGmState &st)
{
    Label_BkFaceId->hide();
    Edit_RDFace->hide();
    Edit_BKFace->hide();
    Edit_GMName->setText(st.gmname);
    Edit_BkName->setText(st.bkname);
    Edit_BKFace->setText(st.bkfcid);
    Edit_BKLevel->setText(st.bklevel);
    Edit_RDName->setText(st.rdname);
    Edit_RDFace->setText(st.rdfcid);
    Edit_RDLevel->setText(st.rdlevel);
    UserNm_BK = st.bkname;
    UserNm_RD = st.rdname;
    Is_SDGMInfo = !st.gmname.isEmpty() && !st.bkname.isEmpty() && !st.bklevel.isEmpty() && !st.rdname.isEmpty()
                  && !st.rdlevel.isEmpty();
    if (Is_SDGMInfo)
        Btn_SureGmInfo->setText(tenroText("VRGM_EDITGMINFO"));
    Edit_LmtTime->setText(QString::number(st.lmtm / 60));
    Edit_LmtSec->setText(QString::number(st.lmsec));
    Edit_SecCt->setText(QString::number(st.secct));
    Edit_LmtStpTM->setText(QString::number(st.lmstptm));
    LmtTm_Rule = st.lmtm;
    LmtStpTm_Rule = st.lmstptm;
    LmtSec_Rule = st.lmsec;
    LmtSct_Rule = st.secct;
    QString other = st.gmotherinfo;
    if (!st.gmresult.isEmpty())
        other += QLatin1Char('\n') + st.gmresult;
    Memo_OtherInfo->setPlainText(other);
    GM_Mode = st.gmstmod;
    Is_QPSaved = st.qpsvd;
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    AuthBoc_UserID = st.aubocusid.isEmpty() && me ? me->user_nickname : st.aubocusid;
    Edit_BCUserID->setText(AuthBoc_UserID);
    LmtTm_RD = st.rdtm;
    LmtSct_RD = st.rdsct;
    LmtTm_BK = st.bktm;
    LmtSct_BK = st.bksct;
    set_BtnState();
    if (GM_Mode == 1)
        return;
    Mng_VirGm->set_MngIniInfo(true, st.strec);
    Label_BKUserName->setText(UserNm_BK);
    Label_RDUserName->setText(UserNm_RD);
    if (GM_Mode == 2) {
        show_GmTimeInfo();
        set_Running(true);
    } else if (GM_Mode == 3) {
        Mng_VirGm->set_GmOver();
    }
}

// ---- game information, start and end

void TFrameCCHSVRGMRm::dotrs_NSdGmInfo()
{
    QLineEdit *edits[] = {Edit_LmtTime, Edit_LmtStpTM, Edit_LmtSec, Edit_SecCt};
    const char *keys[] = {"VRGM_LMTTIME", "VRGM_STPLMT", "VRGM_LMTSEC", "VRGM_LMTSECCT"};
    int32_t vals[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (!vr_ReadInt(edits[i], vals[i])) {
            if (Host)
                Host->Show_KZFMsgDlg(tenroText("MSG_INPUT_ERROR") + QStringLiteral(" \" ") + tenroText(keys[i])
                                     + QStringLiteral(" \" "));
            return;
        }
    KZCC_GAMEINFO gi;
    gi.gm_name = Edit_GMName->text().trimmed();
    gi.rd_name = Edit_RDName->text().trimmed();
    gi.rd_faceid = Edit_RDFace->text().trimmed();
    gi.rd_level = Edit_RDLevel->text().trimmed();
    gi.bk_name = Edit_BkName->text().trimmed();
    gi.bk_faceid = Edit_BKFace->text().trimmed();
    gi.bk_level = Edit_BKLevel->text().trimmed();
    if (gi.gm_name.isEmpty() || gi.bk_name.isEmpty() || gi.bk_level.isEmpty() || gi.rd_name.isEmpty()
        || gi.rd_level.isEmpty()) {
        msg("ERR_VRGMUPINFO");
        return;
    }
    gi.gm_otherinfo = memo_Text();
    gi.gm_lmttm = vals[0] * 60;
    gi.gm_stplmtm = vals[1];
    gi.gm_lmtsec = vals[2];
    gi.gm_lmtsecct = vals[3];
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppUPVRGmInfo(get_RoomNum(), gi);
    msg("MSG_UPVRGMWTSRV");
    LmtTm_Rule = gi.gm_lmttm;
    LmtStpTm_Rule = gi.gm_stplmtm;
    LmtSec_Rule = gi.gm_lmtsec;
    LmtSct_Rule = gi.gm_lmtsecct;
    UserNm_BK = gi.bk_name;
    UserNm_RD = gi.rd_name;
}

void TFrameCCHSVRGMRm::dotrs_NRvGmInfo(bool isok)
{
    msg(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok)
        return;
    Is_SDGMInfo = true;
    Btn_SureGmInfo->setText(tenroText("VRGM_EDITGMINFO"));
    GM_Mode = 1;
    set_BtnState();
    if (Host)
        Host->update_FormCaption();
}

void TFrameCCHSVRGMRm::dts_NsdGmStart()
{
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmStart(get_RoomNum());
    msg("MSG_UPVRGMWTSRV");
}

void TFrameCCHSVRGMRm::dts_NRvGmStart(bool isok)
{
    if (!isok) {
        msg("MSG_VRGMINFOUPFAIL");
        return;
    }
    Label_BKUserName->setText(UserNm_BK);
    Label_RDUserName->setText(UserNm_RD);
    GM_Mode = 2;
    set_BtnState();
    Mng_VirGm->set_GmStart();
    LmtTm_RD = LmtTm_BK = LmtTm_Rule;
    LmtSec_RD = LmtSec_BK = LmtSec_Rule;
    LmtSct_RD = LmtSct_BK = LmtSct_Rule;
    show_GmTimeInfo();
    set_Running(true);
    msg("MSG_VRGMINFOUPOK");
}

void TFrameCCHSVRGMRm::set_Running(bool on)
{
    OPTM_AutoGo = on;
    if (on)
        Timer_Gm->start();
    else
        Timer_Gm->stop();
}

void TFrameCCHSVRGMRm::dts_NsdGmOver()
{
    const QString text = memo_Text();
    if (text.isEmpty()) {
        msg("MSG_GMOVINFOEMPTY");
        return;
    }
    if (text.size() > MAX_OVERTEXT) {
        if (Host)
            Host->Show_KZFMsgDlg(
                tenroText("MSG_GMOVINFOOVFSZ").replace(QStringLiteral("%1%"), QString::number(MAX_OVERTEXT)));
        return;
    }
    if (!ChxBox_GmResult->isChecked()) {
        msg("VRGM_RESTCHEERR");
        return;
    }
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmOver(get_RoomNum(), text, QString(), CBox_GmResult->currentIndex() + 1);
    msg("MSG_UPVRGMWTSRV");
}

void TFrameCCHSVRGMRm::dts_NRvGmOver(bool isok)
{
    msg(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok)
        return;
    set_Running(false);
    Mng_VirGm->set_GmOver();
    GM_Mode = 3;
    set_BtnState();
}

void TFrameCCHSVRGMRm::dts_NsdSvSaveQP()
{
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmSvQP(get_RoomNum());
    msg("MSG_UPVRGMWTSRV");
}

void TFrameCCHSVRGMRm::dts_NRvSvSaveQP(bool isok)
{
    msg(isok ? "MSG_VRGMINFOUPOK" : "MSG_VRGMINFOUPFAIL");
    if (!isok)
        return;
    Is_QPSaved = true;
    Btn_UpQP->setEnabled(false);
}

void TFrameCCHSVRGMRm::dts_NsdAuthBocUser()
{
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty()) {
        msg("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    Btn_AuZtn->setEnabled(false);
    Edit_BCUserID->setEnabled(false);
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

void TFrameCCHSVRGMRm::dts_NRvAuthBocUser(const QString &usid, int32_t retid)
{
    if (retid != 0) {
        if (Host)
            Host->Show_KZFMsgDlg(tenroText("ERR_USNKNOEXT").replace(QStringLiteral("%1%"), usid));
    } else {
        AuthBoc_UserID = usid;
        msg("MSG_VRGMINFOUPOK");
    }
    Btn_AuZtn->setEnabled(true);
    Edit_BCUserID->setEnabled(true);
}

// ---- moves, comments and the clock

void TFrameCCHSVRGMRm::dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    Timer_Gm->stop();
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, LmtTm_RD, LmtSct_RD, LmtTm_BK, LmtSct_BK);
    if (OPTM_AutoGo)
        Timer_Gm->start();
}

void TFrameCCHSVRGMRm::dts_GoRegretOne()
{
    if (!Mng_VirGm->goBack_OneStep())
        return;
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmPst(get_RoomNum());
}

void TFrameCCHSVRGMRm::dts_UpGmMidInfo()
{
    const QString text = memo_Text();
    if (text.isEmpty()) {
        msg("MSG_CANTUPVRGMINFOBYEMPTY");
        return;
    }
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmMidInfo(get_RoomNum(), Mng_VirGm->get_NowStoneIndex(), text);
    msg("MSG_UPVRGMNTWTSRV");
}

void TFrameCCHSVRGMRm::tick_Side(int32_t &lmtm, int32_t &lmsec, int32_t &lmsct, QLabel *mt, QLabel *sct)
{
    if (lmtm >= 0) {
        --lmtm;
        mt->setText(vr_ClockText(lmtm));
        return;
    }
    --lmsec;
    if (lmsec >= 0) {
        mt->setText(QString::number(lmsec));
        return;
    }
    --lmsct;
    if (lmsct <= 0) {
        sct->setText(QStringLiteral("0"));
        return;
    }
    lmsec = LmtSec_Rule;
    mt->setText(QString::number(lmsec));
    sct->setText(QString::number(lmsct));
}

void TFrameCCHSVRGMRm::Timer_GmTimer()
{
    if (GM_Mode != 2)
        return;
    if (Mng_VirGm->is_RedStTurn())
        tick_Side(LmtTm_RD, LmtSec_RD, LmtSct_RD, SShp_RDMTTime, SShp_RDSecCT);
    else
        tick_Side(LmtTm_BK, LmtSec_BK, LmtSct_BK, SShp_BKMTTime, SShp_BKSecCT);
}

void TFrameCCHSVRGMRm::show_Side(int32_t lmtm, int32_t lmsct, QLabel *mt, QLabel *sct)
{
    if (lmtm >= 0) {
        mt->setText(vr_ClockText(lmtm));
        sct->setText(QString::number(lmsct));
    } else if (lmsct <= 0) {
        mt->setText(QStringLiteral("0"));
        sct->setText(QStringLiteral("0"));
    } else {
        mt->setText(QString::number(LmtSec_Rule));
        sct->setText(QString::number(lmsct));
    }
}

void TFrameCCHSVRGMRm::show_GmTimeInfo()
{
    show_Side(LmtTm_BK, LmtSct_BK, SShp_BKMTTime, SShp_BKSecCT);
    show_Side(LmtTm_RD, LmtSct_RD, SShp_RDMTTime, SShp_RDSecCT);
    const QString turn = QString::fromLatin1(CLR_TURN), gray = QString::fromLatin1(CLR_GRAY);
    if (Mng_VirGm->is_RedStTurn()) {
        set_Outline(SShp_RDMTTime, turn);
        set_Outline(SShp_RDSecCT, turn);
        set_Outline(SShp_BKMTTime, gray);
        set_Outline(SShp_BKSecCT, gray);
    } else {
        set_Outline(SShp_BKMTTime, QString::fromLatin1(CLR_BKMAIN));
        set_Outline(SShp_BKSecCT, turn);
        set_Outline(SShp_RDMTTime, gray);
        set_Outline(SShp_RDSecCT, gray);
    }
}

void TFrameCCHSVRGMRm::Mnu_EditTimeClick()
{
    Timer_Gm->stop();
    QPointer<TDlgEditGmTime> dlg = new TDlgEditGmTime(this);
    dlg->ini_TmShowInfo(EDTM_STYLE_RDBK, LmtTm_RD, LmtSct_RD, LmtTm_BK, LmtSct_BK);
    const int r = VRHost ? VRHost->show_ModalDlg(dlg) : 2;
    if (dlg && r == 1) {
        LmtTm_RD = dlg->Fst_Time;
        LmtSct_RD = dlg->Fst_SecCt;
        LmtTm_BK = dlg->Sct_Time;
        LmtSct_BK = dlg->Sct_SecCt;
    }
    show_GmTimeInfo();
    delete dlg.data();
    if (OPTM_AutoGo)
        Timer_Gm->start();
}

// ---- buttons, study and leaving

void TFrameCCHSVRGMRm::set_BtnState()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret, Btn_UpQP,
                                          Btn_Study, Btn_AuZtn, ChxBox_GmResult, CBox_GmResult, Edit_BCUserID})
        w->setEnabled(false);
    ChxBox_GmResult->setChecked(false);
    if (!Is_SDGMInfo)
        return;
    if (GM_Mode == 1) {
        Btn_GmStart->setEnabled(true);
    } else if (GM_Mode == 2) {
        for (QWidget *w : std::initializer_list<QWidget *>{Btn_AuZtn, Edit_BCUserID, Btn_UpGmInfo, Btn_GmOver,
                                                           ChxBox_GmResult, Btn_EditTime, Btn_Regret, Btn_Study})
            w->setEnabled(true);
        Btn_SureGmInfo->setEnabled(false);
    } else if (GM_Mode == 3) {
        Btn_Study->setEnabled(true);
        Btn_UpQP->setEnabled(!Is_QPSaved);
        Btn_SureGmInfo->setEnabled(false);
    }
}

void TFrameCCHSVRGMRm::Btn_StudyClick()
{
    if (!Host)
        return;
    TKZCCQiPu qp;
    qp.initial_sgf();
    qp.game_red = UserNm_RD;
    qp.game_black = UserNm_BK;
    qp.game_redlevel = Edit_RDLevel->text();
    qp.game_blacklevel = Edit_BKLevel->text();
    qp.game_name = Edit_GMName->text();
    qp.set_StepList(&Mng_VirGm->the_board->play_history.stone_movs);
    Host->toShowStudyDlg_CC(qp, get_RoomNum(), false, 0);
}

void TFrameCCHSVRGMRm::dts_NsdExtRmMTSVRM()
{
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmExtRmMtRm(get_RoomNum());
    exit_Room2();
}

void TFrameCCHSVRGMRm::dts_NsdExtRmDelSVRM()
{
    if (GM_Mode == 2 && !ask("MSG_GMNOTOVERSRUDELRM"))
        return;
    if (!Is_QPSaved && !ask("MSG_VRGM_NOTSVQP"))
        return;
    if (TKZCChsTrsBean *b = Host ? Host->cchsTrsBean() : nullptr)
        b->dts_CCAppVRGmExtRmDelRm(get_RoomNum());
    exit_Room2();
}

void TFrameCCHSVRGMRm::exit_Room2()
{
    Timer_Gm->stop();
    ICChsBocRoomHost *bh = VRHost;
    if (bh && bh->is_FullScreen())
        bh->opt_FullScreen();
    // Closed from the event loop: the caller may still be inside this room.
    const int32_t num = get_RoomNum();
    QTimer::singleShot(0, this, [bh, num] {
        if (bh)
            bh->close_RoomNoExit(num);
    });
}
