#include "CFrameICHSVRGMRm.h"

#include "CKZICVRGmMng.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "IICBocRoomHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace frameicvrgm {
QPushButton *button(QWidget *parent, const char *name, const char *key)
{
    auto *b = new QPushButton(tenroText(key), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *edit(QWidget *parent, const char *name, bool digits = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (digits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLabel *label(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QGroupBox *group(QWidget *parent, const char *name, const char *key, bool big)
{
    auto *g = new QGroupBox(tenroText(key), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setStyleSheet(QStringLiteral("QGroupBox#%1{background:rgb(221,221,221);color:rgb(128,0,0);%2}")
                         .arg(QString::fromLatin1(name), big ? QStringLiteral("font-weight:bold;") : QString()));
    return g;
}

QLabel *clockBox(QWidget *parent, const char *name)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(26);
    l->setStyleSheet(QStringLiteral("color:white;font-weight:bold;font-size:15px;background:rgb(128,128,128);"));
    return l;
}

QAction *act(QMenu *menu, const char *name, const char *key)
{
    QAction *a = menu->addAction(tenroText(key));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}
} // namespace frameicvrgm

TFrameICHSVRGMRm::TFrameICHSVRGMRm(QWidget *aowner, IICBocRoomHost *host, IICBoardHost *boardhost,
                                   TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    setObjectName(QStringLiteral("TFrameICHSVRGMRm"));
    resize(800, 634);
    crt_Controls();
    Mng_VirGm = std::make_unique<TKZICVRGmMng>(Panel_LeftBase, ResMix, BoardHost);
    Mng_VirGm->on_MoveKeyed = [this](int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t bg) {
        dts_NSdGoStone(sx, sy, dx, dy, bg);
    };
    ini_FrameShowInfo();
    Panel_LeftBase->installEventFilter(this);
    upd_OpeBtnState();
}

TFrameICHSVRGMRm::~TFrameICHSVRGMRm()
{
    // The board draws on Panel_LeftBase: gone before the widgets.
    if (Timer_Gm)
        Timer_Gm->stop();
    Mng_VirGm.reset();
}

void TFrameICHSVRGMRm::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Btn_ShowCod = new QPushButton(Panel_LeftBase);
    Btn_ShowCod->setObjectName(QStringLiteral("Btn_ShowCod"));
    Btn_ShowCod->setFixedSize(18, 18);
    Btn_ShowCod->setToolTip(tenroText("HINT_BOARDCOD"));
    Panel_RightBase = new QWidget(this);
    Panel_RightBase->setObjectName(QStringLiteral("Panel_RightBase"));
    Panel_RightBase->setFixedWidth(286);
    lay->addWidget(Panel_LeftBase, 1);
    lay->addWidget(Panel_RightBase);

    auto *rl = new QVBoxLayout(Panel_RightBase);
    rl->setContentsMargins(4, 4, 4, 4);
    rl->setSpacing(4);

    SShp_GmInfoHint = frameicvrgm::group(Panel_RightBase, "SShp_GmInfoHint", "VRGM_INFOHINT", true);
    auto *gl = new QGridLayout(SShp_GmInfoHint);
    gl->setContentsMargins(4, 4, 4, 4);
    gl->setVerticalSpacing(2);
    Edit_GMName = frameicvrgm::edit(SShp_GmInfoHint, "Edit_GMName");
    Edit_LmtTime = frameicvrgm::edit(SShp_GmInfoHint, "Edit_LmtTime", true);
    Edit_LmtSec = frameicvrgm::edit(SShp_GmInfoHint, "Edit_LmtSec", true);
    Edit_SecCt = frameicvrgm::edit(SShp_GmInfoHint, "Edit_SecCt", true);
    Edit_LmtStpTM = frameicvrgm::edit(SShp_GmInfoHint, "Edit_LmtStpTM", true);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_NAME") + QStringLiteral(" : ")), 0, 0);
    gl->addWidget(Edit_GMName, 0, 1, 1, 3);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_LMTTIME") + QStringLiteral(" : ")), 1, 0);
    gl->addWidget(Edit_LmtTime, 1, 1);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_LMTSEC") + QStringLiteral(" : ")), 1, 2);
    gl->addWidget(Edit_LmtSec, 1, 3);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_LMTSECCT") + QStringLiteral(" : ")), 2, 0);
    gl->addWidget(Edit_SecCt, 2, 1);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_STPLMT") + QStringLiteral(" : ")), 2, 2);
    gl->addWidget(Edit_LmtStpTM, 2, 3);

    auto side = [&](QGroupBox *&g, const char *name, const char *key, QLineEdit *&nm, QLineEdit *&face, QLineEdit *&lev,
                    QLabel *&facelbl, const char *nmn, const char *fcn, const char *lvn) {
        g = frameicvrgm::group(SShp_GmInfoHint, name, key, false);
        auto *f = new QGridLayout(g);
        f->setContentsMargins(3, 3, 3, 3);
        f->setVerticalSpacing(1);
        nm = frameicvrgm::edit(g, nmn);
        face = frameicvrgm::edit(g, fcn);
        lev = frameicvrgm::edit(g, lvn);
        facelbl = frameicvrgm::label(g, tenroText("VRGM_USFACEID"));
        f->addWidget(frameicvrgm::label(g, tenroText("VRGM_USNAME")), 0, 0);
        f->addWidget(nm, 0, 1);
        f->addWidget(facelbl, 1, 0);
        f->addWidget(face, 1, 1);
        f->addWidget(frameicvrgm::label(g, tenroText("USER_LEVEL")), 2, 0);
        f->addWidget(lev, 2, 1);
    };
    side(SShp_WTInfo, "SShp_WTInfo", "VRGM_WTBSINFO", Edit_WTName, Edit_WTFace, Edit_WTLevel, Label_WTFace,
         "Edit_WTName", "Edit_WTFace", "Edit_WTLevel");
    side(SShp_BKInfo, "SShp_BKInfo", "VRGM_BKBSINFO", Edit_BkName, Edit_BKFace, Edit_BKLevel, Label_BkFaceId,
         "Edit_BkName", "Edit_BKFace", "Edit_BKLevel");
    gl->addWidget(SShp_WTInfo, 3, 0, 1, 2);
    gl->addWidget(SShp_BKInfo, 3, 2, 1, 2);
    gl->addWidget(frameicvrgm::label(SShp_GmInfoHint, tenroText("VRGM_OTHERINFO")), 4, 0, 1, 4);
    Memo_OtherInfo = new QPlainTextEdit(SShp_GmInfoHint);
    Memo_OtherInfo->setObjectName(QStringLiteral("Memo_OtherInfo"));
    Memo_OtherInfo->setFixedHeight(60);
    // The other information holds at most 300 characters.
    connect(Memo_OtherInfo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_OtherInfo->toPlainText();
        if (t.size() > 300)
            Memo_OtherInfo->setPlainText(t.left(300));
    });
    gl->addWidget(Memo_OtherInfo, 5, 0, 1, 4);
    ChxBox_GmResult = new QCheckBox(tenroText("VRGM_RESTCAP"), SShp_GmInfoHint);
    ChxBox_GmResult->setObjectName(QStringLiteral("ChxBox_GmResult"));
    CBox_GmResult = new QComboBox(SShp_GmInfoHint);
    CBox_GmResult->setObjectName(QStringLiteral("CBox_GmResult"));
    gl->addWidget(ChxBox_GmResult, 6, 0, 1, 2);
    gl->addWidget(CBox_GmResult, 6, 2, 1, 2);
    Btn_SureGmInfo = frameicvrgm::button(SShp_GmInfoHint, "Btn_SureGmInfo", "VRGM_SUREGMINFO");
    Btn_GmStart = frameicvrgm::button(SShp_GmInfoHint, "Btn_GmStart", "VRGM_GMSTART");
    Btn_UpGmInfo = frameicvrgm::button(SShp_GmInfoHint, "Btn_UpGmInfo", "VRGM_UPGMINFO");
    Btn_GmOver = frameicvrgm::button(SShp_GmInfoHint, "Btn_GmOver", "VRGM_GMOVER");
    gl->addWidget(Btn_SureGmInfo, 7, 0, 1, 2);
    gl->addWidget(Btn_GmStart, 7, 2, 1, 2);
    gl->addWidget(Btn_UpGmInfo, 8, 0, 1, 2);
    gl->addWidget(Btn_GmOver, 8, 2, 1, 2);
    rl->addWidget(SShp_GmInfoHint);

    SShp_GmOpeHint = frameicvrgm::group(Panel_RightBase, "SShp_GmOpeHint", "VRGM_GMOPEHINT", true);
    auto *ol = new QGridLayout(SShp_GmOpeHint);
    ol->setContentsMargins(4, 4, 4, 4);
    ol->setVerticalSpacing(2);
    Label_WTUserName = frameicvrgm::label(SShp_GmOpeHint, QString());
    Label_BKUserName = frameicvrgm::label(SShp_GmOpeHint, QString());
    for (QLabel *l : {Label_WTUserName, Label_BKUserName})
        l->setStyleSheet(QStringLiteral("color:rgb(0,0,255);font-weight:bold;"));
    SShp_WTMTTime = frameicvrgm::clockBox(SShp_GmOpeHint, "SShp_WTMTTime");
    SShp_WTSecCT = frameicvrgm::clockBox(SShp_GmOpeHint, "SShp_WTSecCT");
    SShp_BKMTTime = frameicvrgm::clockBox(SShp_GmOpeHint, "SShp_BKMTTime");
    SShp_BKSecCT = frameicvrgm::clockBox(SShp_GmOpeHint, "SShp_BKSecCT");
    SShp_WTMTTime->setText(QStringLiteral("00:00:00"));
    SShp_BKMTTime->setText(QStringLiteral("00:00:00"));
    ol->addWidget(Label_WTUserName, 0, 0, 1, 2);
    ol->addWidget(Label_BKUserName, 0, 2, 1, 2);
    ol->addWidget(SShp_WTMTTime, 1, 0);
    ol->addWidget(SShp_WTSecCT, 1, 1);
    ol->addWidget(SShp_BKMTTime, 1, 2);
    ol->addWidget(SShp_BKSecCT, 1, 3);
    Btn_EditTime = frameicvrgm::button(SShp_GmOpeHint, "Btn_EditTime", "VRGM_NWTIMEOPE");
    Btn_Regret = frameicvrgm::button(SShp_GmOpeHint, "Btn_Regret", "CAP_REGRET");
    ol->addWidget(Btn_EditTime, 2, 0, 1, 2);
    ol->addWidget(Btn_Regret, 2, 2, 1, 2);
    rl->addWidget(SShp_GmOpeHint);

    auto *al = new QHBoxLayout;
    Label_AzUserid = frameicvrgm::label(Panel_RightBase, tenroText("VRGM_CPAZUSID"));
    Edit_BCUserID = frameicvrgm::edit(Panel_RightBase, "Edit_BCUserID");
    Btn_AuZtn = frameicvrgm::button(Panel_RightBase, "Btn_AuZtn", "VRGM_CPAUZAN");
    al->addWidget(Label_AzUserid);
    al->addWidget(Edit_BCUserID, 1);
    al->addWidget(Btn_AuZtn);
    rl->addLayout(al);
    rl->addStretch(1);

    Panel_RightBotm = new QWidget(Panel_RightBase);
    Panel_RightBotm->setObjectName(QStringLiteral("Panel_RightBotm"));
    auto *bl = new QHBoxLayout(Panel_RightBotm);
    bl->setContentsMargins(0, 0, 0, 0);
    Btn_UpQP = frameicvrgm::button(Panel_RightBotm, "Btn_UpQP", "VRGM_UPLDQP");
    Btn_Study = frameicvrgm::button(Panel_RightBotm, "Btn_Study", "VRGM_QPSTUDY");
    Btn_ExitRoom = frameicvrgm::button(Panel_RightBotm, "Btn_ExitRoom", "CAP_EXITROOM");
    for (QPushButton *b : {Btn_UpQP, Btn_Study, Btn_ExitRoom})
        bl->addWidget(b);
    rl->addWidget(Panel_RightBotm);

    PMU_EditTime = new QMenu(this);
    Mnu_PauseTime = frameicvrgm::act(PMU_EditTime, "Mnu_PauseTime", "VRGM_EDTMPAUSE");
    Mnu_EditTime = frameicvrgm::act(PMU_EditTime, "Mnu_EditTime", "VRGM_EDITTIME");
    Mnu_AuToCntn = frameicvrgm::act(PMU_EditTime, "Mnu_AuToCntn", "VRGM_EDTMCNTN");
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = frameicvrgm::act(PMU_ExtRm, "Mnu_ExtMtnRm", "VRGM_EXTMTRM");
    Mnu_ExtDelRm = frameicvrgm::act(PMU_ExtRm, "Mnu_ExtDelRm", "VRGM_EXTDSRM");
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(1000);

    // The panel keeps its width: its controls share it instead of widening it.
    for (QWidget *w : Panel_RightBase->findChildren<QWidget *>()) {
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) {
            w->setMinimumWidth(20);
            w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
        }
    }
    Btn_AuZtn->setFixedWidth(56);
    connect(Btn_SureGmInfo, &QPushButton::clicked, this, [this] { dotrs_NSdGmInfo(); });
    connect(Btn_GmStart, &QPushButton::clicked, this, [this] { dts_NsdGmStart(); });
    connect(Btn_UpGmInfo, &QPushButton::clicked, this, [this] { dts_UpGmMidInfo(); });
    connect(Btn_GmOver, &QPushButton::clicked, this, [this] { dts_NsdGmOver(); });
    connect(Btn_Regret, &QPushButton::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_EditTime, &QPushButton::clicked, this, [this] { Btn_EditTimeClick(); });
    connect(Btn_AuZtn, &QPushButton::clicked, this, [this] { dts_NsdAuthBocUser(); });
    connect(Btn_UpQP, &QPushButton::clicked, this, [this] { Btn_UpQPClick(); });
    connect(Btn_Study, &QPushButton::clicked, this, [this] { Btn_StudyClick(); });
    connect(Btn_ExitRoom, &QPushButton::clicked, this, [this] { Btn_ExitRoomClick(); });
    connect(Btn_ShowCod, &QPushButton::clicked, this, [this] {
        if (Mng_VirGm)
            Mng_VirGm->to_PaintBoardCod();
    });
    connect(ChxBox_GmResult, &QCheckBox::toggled, this, [this](bool on) { CBox_GmResult->setEnabled(on); });
    connect(Mnu_PauseTime, &QAction::triggered, this, [this] { Mnu_PauseTimeClick(); });
    connect(Mnu_EditTime, &QAction::triggered, this, [this] { Mnu_EditTimeClick(); });
    connect(Mnu_AuToCntn, &QAction::triggered, this, [this] { Mnu_AuToCntnClick(); });
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { dts_NsdExtRmMTSVRM(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { dts_NsdExtRmDelSVRM(); });
    connect(PMU_ExtRm, &QMenu::aboutToShow, this, [this] { set_ExtMenuState(); });
    connect(Timer_Gm, &QTimer::timeout, this, [this] { do_GmTimeTick(); });
}

void TFrameICHSVRGMRm::ini_FrameShowInfo()
{
    // Background picture 7, tiled.
    if (ResMix && ResMix->bak_bmpList.size() > 7 && !ResMix->bak_bmpList[7].isNull()) {
        Panel_RightBase->setAutoFillBackground(true);
        QPalette pal = Panel_RightBase->palette();
        pal.setBrush(QPalette::Window, QBrush(ResMix->bak_bmpList[7]));
        Panel_RightBase->setPalette(pal);
    }
    Edit_GMName->clear();
    Edit_BkName->clear();
    Edit_WTName->clear();
    Edit_BKFace->clear();
    Edit_WTFace->clear();
    for (QLineEdit *e : {Edit_LmtTime, Edit_LmtStpTM, Edit_LmtSec, Edit_SecCt})
        e->setText(QStringLiteral("0"));
    Memo_OtherInfo->clear();
    ChxBox_GmResult->setChecked(false);
    CBox_GmResult->clear();
    for (const char *k : {"VRGM_RESTWTWIN", "VRGM_RESTBKWIN", "VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"})
        CBox_GmResult->addItem(tenroText(k));
    CBox_GmResult->setCurrentIndex(0);
}

void TFrameICHSVRGMRm::hide_FaceCtrls()
{
    for (QWidget *w : {static_cast<QWidget *>(Label_BkFaceId), static_cast<QWidget *>(Label_WTFace),
                       static_cast<QWidget *>(Edit_BKFace), static_cast<QWidget *>(Edit_WTFace)})
        w->hide();
}

bool TFrameICHSVRGMRm::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                          Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
        Btn_ShowCod->raise();
        Is_PanelResize = true;
    } else if (obj == Panel_LeftBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        Is_PanelResize = false;
        // Refitted after this paint, never inside it.
        QTimer::singleShot(0, this, [this] {
            if (Mng_VirGm)
                Mng_VirGm->to_ResizeBdSize();
        });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

// ---------------------------------------------------------------- frame operations

void TFrameICHSVRGMRm::reset_GoImg(TTenroResourceMIX *resmix)
{
    ResMix = resmix;
    Mng_VirGm->to_ResizeBdSize();
}

void TFrameICHSVRGMRm::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    Mng_VirGm->Room_ID = roomnum;
}

void TFrameICHSVRGMRm::set_StoneSoundAffect(bool issd)
{
    Mng_VirGm->set_StoneSoundAffect(issd);
}

QString TFrameICHSVRGMRm::get_FrameTitleInfo()
{
    return tenroText("ROOM_ICFMTVRGM") + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ")
           + Edit_BkName->text() + QStringLiteral(" VS ") + Edit_WTName->text();
}

// ---------------------------------------------------------------- set-up

void TFrameICHSVRGMRm::ini_VRGmInfo(const QString &rmdsc)
{
    Edit_GMName->setText(rmdsc);
    Edit_WTFace->setText(QStringLiteral("U10001"));
    Edit_BKFace->setText(QStringLiteral("U10001"));
    const QString own = tenroCtx().USER_INFO ? tenroCtx().USER_INFO->user_nickname : QString();
    Edit_BCUserID->setText(own);
    AuthBoc_UserID = own;
    hide_FaceCtrls();
}

void TFrameICHSVRGMRm::ini_VRGmInfo(const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                                    const QString &bkname, const QString &bkfcid, const QString &bklevel,
                                    const QString &gmname, int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct,
                                    const QString &gmotherinfo, int32_t gmstmod, bool qpsvd, const QString &gmresult,
                                    const QString &aubocusid, int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct,
                                    const QList<KZIC_MOVPOS> &strec)
{
    stop_Clocks();
    OPTM_AutoGo = false;
    hide_FaceCtrls();
    Edit_WTName->setText(wtname);
    Edit_WTFace->setText(wtfcid);
    Edit_WTLevel->setText(wtlevel);
    Edit_BkName->setText(bkname);
    Edit_BKFace->setText(bkfcid);
    Edit_BKLevel->setText(bklevel);
    Edit_GMName->setText(gmname);
    UserNm_BK = bkname;
    UserNm_WT = wtname;
    Is_SDGMInfo =
        !gmname.isEmpty() && !bkname.isEmpty() && !bklevel.isEmpty() && !wtname.isEmpty() && !wtlevel.isEmpty();
    if (Is_SDGMInfo)
        Btn_SureGmInfo->setText(tenroText("VRGM_EDITGMINFO"));
    Edit_LmtTime->setText(QString::number(lmtm / 60));
    Edit_LmtSec->setText(QString::number(lmsec));
    Edit_SecCt->setText(QString::number(secct));
    Edit_LmtStpTM->setText(QString::number(lmstptm));
    LmtTm_Rule = lmtm;
    LmtStpTm_Rule = lmstptm;
    LmtSec_Rule = lmsec;
    LmtSct_Rule = secct;
    const QString memo = gmotherinfo + QChar(13) + gmresult;
    Memo_OtherInfo->setPlainText(memo.split(QLatin1Char('\n')).join(QLatin1Char('\n')));
    // A mode the room does not know is taken as information editing.
    GM_Mode = gmstmod == MD_PLAYING || gmstmod == MD_OVER ? gmstmod : MD_INFO;
    Is_QPSaved = qpsvd;
    AuthBoc_UserID = aubocusid;
    if (AuthBoc_UserID.isEmpty() && tenroCtx().USER_INFO)
        AuthBoc_UserID = tenroCtx().USER_INFO->user_nickname;
    Edit_BCUserID->setText(AuthBoc_UserID);
    LmtTm_WT = wttm;
    LmtSct_WT = wtsct;
    LmtTm_BK = bktm;
    LmtSct_BK = bksct;
    // A side already in byo-yomi goes on with a whole period.
    LmtSec_WT = LmtSec_BK = LmtSec_Rule;
    upd_OpeBtnState();
    if (GM_Mode == MD_INFO)
        return;
    Mng_VirGm->set_MngIniInfo(true, strec);
    Label_WTUserName->setText(UserNm_WT);
    Label_BKUserName->setText(UserNm_BK);
    if (GM_Mode == MD_PLAYING) {
        upd_GmTimeShow();
        OPTM_AutoGo = true;
        run_Clocks();
    } else {
        Mng_VirGm->set_GmOver();
    }
}

// ---------------------------------------------------------------- button rule

void TFrameICHSVRGMRm::upd_OpeBtnState()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret, Btn_UpQP,
                                          Btn_Study, Btn_AuZtn, Edit_BCUserID, CBox_GmResult, ChxBox_GmResult})
        w->setEnabled(false);
    ChxBox_GmResult->setChecked(false);
    if (!Is_SDGMInfo)
        return;
    switch (GM_Mode) {
    case MD_OVER:
        Btn_SureGmInfo->setEnabled(false);
        Btn_Study->setEnabled(true);
        Btn_UpQP->setEnabled(!Is_QPSaved);
        break;
    case MD_INFO: Btn_GmStart->setEnabled(true); break;
    case MD_PLAYING:
        for (QWidget *w : std::initializer_list<QWidget *>{Btn_AuZtn, Edit_BCUserID, Btn_UpGmInfo, Btn_GmOver,
                                                           ChxBox_GmResult, Btn_EditTime, Btn_Regret, Btn_Study})
            w->setEnabled(true);
        Btn_SureGmInfo->setEnabled(false);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- helpers

QString TFrameICHSVRGMRm::get_MemoText() const
{
    const QStringList lines = Memo_OtherInfo->toPlainText().split(QLatin1Char('\n'));
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            return lines.join(QStringLiteral("\r\n"));
    return QString();
}

void TFrameICHSVRGMRm::show_Msg(const char *key) const
{
    show_MsgText(tenroText(key));
}

void TFrameICHSVRGMRm::show_MsgText(const QString &text) const
{
    if (IRoomFrameHost *h = get_FrameHost())
        h->Show_KZFMsgDlg(text);
}
