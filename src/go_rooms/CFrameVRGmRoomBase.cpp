/*
 * Runs a room in which an operator relays a game: a form for players and time rules, two clocks,
 * and the buttons that send requests. Look chooses side order, extra fields, fonts and clock
 * style, while the brd_ methods reach the board. Requests leave through the snd_ methods, and the
 * room's state moves on in the rcv_ methods when the answer is good. GM_Mode goes from preparing
 * to playing to over, and upd_OpeBtnState derives the usable controls from it together with
 * Is_SDGMInfo and Is_QPSaved. The clocks need the rule values first, then a shown time, then
 * run_Clocks.
 */
#include "CFrameVRGmRoomBase.h"

#include "CGoRoomParts.h"

#include "CDlgEditGmTime.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZLostReply.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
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
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace framevrgmbase {
// The longest result text the server keeps.
constexpr int MAX_RESULTLEN = 100;
TKZImgGdiBitBtn *button(QWidget *parent, const char *name, const char *key)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->set_Caption(tenroText(key));
    return b;
}

// The digit pattern also accepts an empty field and numbers of any length. Both are caught later
// by readInt, not here.
QLineEdit *edit(QWidget *parent, const char *name, bool digits = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (digits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Plain text is forced because a label otherwise guesses the format, and a text that looks like
// markup would be rendered as such.
QLabel *label(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The style is bound to the object name. A bare QGroupBox rule would also reach the player groups
// nested inside the information group and make their captions bold.
QGroupBox *group(QWidget *parent, const char *name, const char *key, bool big)
{
    auto *g = new QGroupBox(tenroText(key), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setStyleSheet(QStringLiteral("QGroupBox#%1{background:rgb(221,221,221);color:rgb(128,0,0);%2}")
                         .arg(QString::fromLatin1(name), big ? QStringLiteral("font-weight:bold;") : QString()));
    return g;
}

// The idle clock's grey, a shade darker than the classic 128 so that its white figures read (4.9:1).
constexpr const char kIdleClock[] = "112,112,112";

QLabel *clockBox(QWidget *parent, const char *name)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(26);
    l->setFont(tenroUi().SFT_BIG);
    l->setStyleSheet(QStringLiteral("color:white;font-weight:bold;background:rgb(%1);").arg(QLatin1String(kIdleClock)));
    return l;
}

QAction *act(QMenu *menu, const char *name, const char *key)
{
    QAction *a = menu->addAction(tenroText(key));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Changes out only on success, so a failed read leaves the caller's default. Blank text and
// numbers too large for an int both fail; surrounding spaces are ignored.
bool readInt(const QLineEdit *e, int32_t &out)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    if (ok)
        out = v;
    return ok;
}

qint64 steady_Ms()
{
    return TTenroUtils::get_SteadyMs();
}

// Text made of spaces alone counts as not filled, matching the trimmed checks in dts_NSdGmInfo.
bool filled(const QString &s)
{
    return !s.trimmed().isEmpty();
}
} // namespace framevrgmbase

using namespace framevrgmbase;

TFrameVRGmRoomBase::TFrameVRGmRoomBase(QWidget *aowner, const TVRGmRoomLook &look, TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Look(look), ResMix(resmix)
{
    resize(800, 634);
    // The controls must exist before ini_FrameShowInfo, which writes defaults into them and skins
    // the buttons.
    crt_Controls();
    ini_FrameShowInfo();
    // Installed once Btn_ShowCod exists, because the filter moves that button on every resize of
    // the panel.
    Panel_LeftBase->installEventFilter(this);
}

TFrameVRGmRoomBase::~TFrameVRGmRoomBase()
{
    if (Timer_Gm)
        Timer_Gm->stop();
}

// Builds the whole column once, as Look asks. Some members are made only for certain looks:
// Edit_LmtStpTM or Edit_BKYet, never both, and Btn_PassOne and Btn_ShowNum together or not at all.
// Code that touches them elsewhere has to test the pointer.
void TFrameVRGmRoomBase::crt_Controls()
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftBase"));
    Btn_ShowCod = new TKZImgGdiBitBtn(Panel_LeftBase);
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

    SShp_GmInfoHint = group(Panel_RightBase, "SShp_GmInfoHint", "VRGM_INFOHINT", true);
    auto *gl = new QGridLayout(SShp_GmInfoHint);
    gl->setContentsMargins(4, 4, 4, 4);
    gl->setVerticalSpacing(2);
    Edit_GMName = edit(SShp_GmInfoHint, "Edit_GMName");
    Edit_LmtTime = edit(SShp_GmInfoHint, "Edit_LmtTime", true);
    Edit_LmtSec = edit(SShp_GmInfoHint, "Edit_LmtSec", true);
    Edit_SecCt = edit(SShp_GmInfoHint, "Edit_SecCt", true);
    // One pointer stands for whichever field the look wants, so the layout below can place it
    // without asking which it is.
    QLineEdit *extra = Look.stepTime ? (Edit_LmtStpTM = edit(SShp_GmInfoHint, "Edit_LmtStpTM", true))
                                     : (Edit_BKYet = edit(SShp_GmInfoHint, "Edit_BKYet"));
    auto named = [&](const char *key) { return label(SShp_GmInfoHint, tenroText(key) + QStringLiteral(" : ")); };
    gl->addWidget(named("VRGM_NAME"), 0, 0);
    gl->addWidget(Edit_GMName, 0, 1, 1, 3);
    gl->addWidget(named("VRGM_LMTTIME"), 1, 0);
    gl->addWidget(Edit_LmtTime, 1, 1);
    gl->addWidget(named("VRGM_LMTSEC"), 1, 2);
    gl->addWidget(Edit_LmtSec, 1, 3);
    gl->addWidget(named("VRGM_LMTSECCT"), 2, 0);
    gl->addWidget(Edit_SecCt, 2, 1);
    // The komi is a text, longer than the times beside it: it gets a row of its own, or its
    // first characters were scrolled out of sight.
    const int k = Look.stepTime ? 0 : 1;
    // With the extra field beside the period count, k is 0 and the player groups sit in row 3.
    // With the komi row, k is 1 and everything below moves down by one, the groups to row 4. A new
    // row further down has to add k as well.
    if (Look.stepTime) {
        gl->addWidget(named("VRGM_STPLMT"), 2, 2);
        gl->addWidget(extra, 2, 3);
    } else {
        gl->addWidget(named("VRGM_BKYETCT"), 3, 0);
        gl->addWidget(extra, 3, 1, 1, 3);
    }

    // The members come in as references, so one builder fills the fields of either side. The
    // object names are passed too, since the black name field's name depends on the look.
    auto side = [&](QGroupBox *&g, const char *name, const char *key, QLineEdit *&nm, QLineEdit *&face, QLineEdit *&lev,
                    QLabel *&facelbl, const char *nmn, const char *fcn, const char *lvn) {
        g = group(SShp_GmInfoHint, name, key, false);
        auto *f = new QGridLayout(g);
        f->setContentsMargins(3, 3, 3, 3);
        f->setVerticalSpacing(1);
        nm = edit(g, nmn);
        face = edit(g, fcn);
        lev = edit(g, lvn);
        facelbl = label(g, tenroText("VRGM_USFACEID"));
        f->addWidget(label(g, tenroText("VRGM_USNAME")), 0, 0);
        f->addWidget(nm, 0, 1);
        f->addWidget(facelbl, 1, 0);
        f->addWidget(face, 1, 1);
        f->addWidget(label(g, tenroText("USER_LEVEL")), 2, 0);
        f->addWidget(lev, 2, 1);
    };
    auto bkSide = [&] {
        side(SShp_BKInfo, "SShp_BKInfo", "VRGM_BKBSINFO", Edit_BKName, Edit_BKFace, Edit_BKLevel, Label_BKFace,
             Look.bkNameObj, "Edit_BKFace", "Edit_BKLevel");
    };
    auto wtSide = [&] {
        side(SShp_WTInfo, "SShp_WTInfo", Look.wtInfoKey, Edit_WTName, Edit_WTFace, Edit_WTLevel, Label_WTFace,
             "Edit_WTName", "Edit_WTFace", "Edit_WTLevel");
    };
    // Fields are visited by Tab in the order they were created unless told otherwise, so the side
    // shown on the left is also built first.
    if (Look.whiteFirst) {
        wtSide();
        bkSide();
    } else {
        bkSide();
        wtSide();
    }
    gl->addWidget(Look.whiteFirst ? SShp_WTInfo : SShp_BKInfo, 3 + k, 0, 1, 2);
    gl->addWidget(Look.whiteFirst ? SShp_BKInfo : SShp_WTInfo, 3 + k, 2, 1, 2);
    gl->addWidget(label(SShp_GmInfoHint, tenroText("VRGM_OTHERINFO")), 4 + k, 0, 1, 4);
    Memo_OtherInfo = new QPlainTextEdit(SShp_GmInfoHint);
    Memo_OtherInfo->setObjectName(QStringLiteral("Memo_OtherInfo"));
    Memo_OtherInfo->setFixedHeight(60);
    connect(Memo_OtherInfo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_OtherInfo->toPlainText();
        // Setting the shortened text fires textChanged once more. By then the length is within
        // VRGM_MEMO_MAX, so the second pass does nothing and the handler does not loop.
        if (t.size() > VRGM_MEMO_MAX)
            Memo_OtherInfo->setPlainText(t.left(VRGM_MEMO_MAX));
    });
    gl->addWidget(Memo_OtherInfo, 5 + k, 0, 1, 4);
    ChxBox_GmResult = new QCheckBox(tenroText("VRGM_RESTCAP"), SShp_GmInfoHint);
    ChxBox_GmResult->setObjectName(QStringLiteral("ChxBox_GmResult"));
    CBox_GmResult = new QComboBox(SShp_GmInfoHint);
    CBox_GmResult->setObjectName(QStringLiteral("CBox_GmResult"));
    gl->addWidget(ChxBox_GmResult, 6 + k, 0, 1, 2);
    gl->addWidget(CBox_GmResult, 6 + k, 2, 1, 2);
    Btn_SureGmInfo = button(SShp_GmInfoHint, "Btn_SureGmInfo", "VRGM_SUREGMINFO");
    Btn_GmStart = button(SShp_GmInfoHint, "Btn_GmStart", "VRGM_GMSTART");
    Btn_UpGmInfo = button(SShp_GmInfoHint, "Btn_UpGmInfo", "VRGM_UPGMINFO");
    Btn_GmOver = button(SShp_GmInfoHint, "Btn_GmOver", "VRGM_GMOVER");
    gl->addWidget(Btn_SureGmInfo, 7 + k, 0, 1, 2);
    gl->addWidget(Btn_GmStart, 7 + k, 2, 1, 2);
    gl->addWidget(Btn_UpGmInfo, 8 + k, 0, 1, 2);
    gl->addWidget(Btn_GmOver, 8 + k, 2, 1, 2);
    rl->addWidget(SShp_GmInfoHint);

    SShp_GmOpeHint = group(Panel_RightBase, "SShp_GmOpeHint", "VRGM_GMOPEHINT", true);
    auto *ol = new QGridLayout(SShp_GmOpeHint);
    ol->setContentsMargins(4, 4, 4, 4);
    ol->setVerticalSpacing(2);
    auto clocks = [&](bool black) {
        QLabel *&nm = black ? Label_BKUserName : Label_WTUserName;
        nm = label(SShp_GmOpeHint, QString());
        QFont nmf = tenroUi().SFT_BIG;
        nmf.setBold(true);
        nm->setFont(nmf);
        nm->setStyleSheet(QStringLiteral("color:rgb(0,0,255);"));
        (black ? SShp_BKMTTime : SShp_WTMTTime) = clockBox(SShp_GmOpeHint, black ? "SShp_BKMTTime" : "SShp_WTMTTime");
        (black ? SShp_BKSecCT : SShp_WTSecCT) = clockBox(SShp_GmOpeHint, black ? "SShp_BKSecCT" : "SShp_WTSecCT");
    };
    // The argument says whether to build black's clocks, and the left side comes first. With
    // whiteFirst unset the calls are clocks(true) and clocks(false), with it set the other way
    // round.
    clocks(!Look.whiteFirst);
    clocks(Look.whiteFirst);
    if (Look.stepTime) {
        SShp_WTMTTime->setText(QStringLiteral("00:00:00"));
        SShp_BKMTTime->setText(QStringLiteral("00:00:00"));
    }
    // Columns 0 and 1 belong to the side shown first, 2 and 3 to the other: the name spans both
    // columns, with the main clock and the period count below it.
    const bool bk0 = !Look.whiteFirst;
    ol->addWidget(bk0 ? Label_BKUserName : Label_WTUserName, 0, 0, 1, 2);
    ol->addWidget(bk0 ? Label_WTUserName : Label_BKUserName, 0, 2, 1, 2);
    ol->addWidget(bk0 ? SShp_BKMTTime : SShp_WTMTTime, 1, 0);
    ol->addWidget(bk0 ? SShp_BKSecCT : SShp_WTSecCT, 1, 1);
    ol->addWidget(bk0 ? SShp_WTMTTime : SShp_BKMTTime, 1, 2);
    ol->addWidget(bk0 ? SShp_WTSecCT : SShp_BKSecCT, 1, 3);
    Btn_EditTime = button(SShp_GmOpeHint, "Btn_EditTime", "VRGM_NWTIMEOPE");
    Btn_Regret = button(SShp_GmOpeHint, "Btn_Regret", "CAP_REGRET");
    ol->addWidget(Btn_EditTime, 2, 0, 1, 2);
    // With a pass button the take-back button shares the right half with it; otherwise it fills
    // both columns.
    if (Look.passAndNumbers) {
        Btn_PassOne = button(SShp_GmOpeHint, "Btn_PassOne", "CAP_PASSONE");
        ol->addWidget(Btn_Regret, 2, 2);
        ol->addWidget(Btn_PassOne, 2, 3);
    } else {
        ol->addWidget(Btn_Regret, 2, 2, 1, 2);
    }
    rl->addWidget(SShp_GmOpeHint);

    auto *al = new QHBoxLayout;
    Label_AzUserid = label(Panel_RightBase, tenroText("VRGM_CPAZUSID"));
    Edit_BCUserID = edit(Panel_RightBase, "Edit_BCUserID");
    Btn_AuZtn = button(Panel_RightBase, "Btn_AuZtn", "VRGM_CPAUZAN");
    // the caption on its own line: with it the row ran past the panel's right edge
    rl->addWidget(Label_AzUserid);
    al->addWidget(Edit_BCUserID, 1);
    al->addWidget(Btn_AuZtn);
    rl->addLayout(al);
    rl->addStretch(1);

    Panel_RightBotm = new QWidget(Panel_RightBase);
    Panel_RightBotm->setObjectName(QStringLiteral("Panel_RightBotm"));
    auto *bl = new QHBoxLayout(Panel_RightBotm);
    bl->setContentsMargins(0, 0, 0, 0);
    Btn_UpQP = button(Panel_RightBotm, "Btn_UpQP", "VRGM_UPLDQP");
    bl->addWidget(Btn_UpQP);
    if (Look.passAndNumbers) {
        Btn_ShowNum = button(Panel_RightBotm, "Btn_ShowNum", "CAP_SHOWNUM");
        bl->addWidget(Btn_ShowNum);
    }
    Btn_Study = button(Panel_RightBotm, "Btn_Study", "VRGM_QPSTUDY");
    Btn_ExitRoom = button(Panel_RightBotm, "Btn_ExitRoom", "CAP_EXITROOM");
    bl->addWidget(Btn_Study);
    bl->addWidget(Btn_ExitRoom);
    rl->addWidget(Panel_RightBotm);

    PMU_EditTime = new QMenu(this);
    Mnu_PauseTime = act(PMU_EditTime, "Mnu_PauseTime", "VRGM_EDTMPAUSE");
    Mnu_EditTime = act(PMU_EditTime, "Mnu_EditTime", "VRGM_EDITTIME");
    Mnu_AuToCntn = act(PMU_EditTime, "Mnu_AuToCntn", "VRGM_EDTMCNTN");
    PMU_ExtRm = new QMenu(this);
    Mnu_ExtMtnRm = act(PMU_ExtRm, "Mnu_ExtMtnRm", "VRGM_EXTMTRM");
    Mnu_ExtDelRm = act(PMU_ExtRm, "Mnu_ExtDelRm", "VRGM_EXTDSRM");
    // If no answer to the broadcast request arrives, this timer gives the controls back, so a lost
    // reply cannot leave them disabled for good. rcv_AuthBocUser stops it.
    Timer_AuthLost = tenro_LostReplyTimer(this, [this] { authBoc_GiveBack(); });
    Timer_Gm = new QTimer(this);
    Timer_Gm->setInterval(1000);

    if (Look.normalColumn) {
        // The column in the normal font (the main window's own is the large one), the outer
        // groups' captions in the big one; their fields stay normal.
        // Each control is set: a style-sheeted box does not pass a font on to its fields.
        Panel_RightBase->setFont(tenroUi().SFT_NORM);
        // The two name labels are left out because they were given a bold big font above. The
        // clocks are overwritten here too and get their big font back further down, so that loop
        // must stay after this one.
        for (QWidget *w : Panel_RightBase->findChildren<QWidget *>())
            if (w != Label_BKUserName && w != Label_WTUserName)
                w->setFont(tenroUi().SFT_NORM);
        for (QGroupBox *g : {SShp_GmInfoHint, SShp_GmOpeHint})
            g->setFont(tenroUi().SFT_BIG);
    }
    // The clocks are read across the room: the main window's big font in every column.
    for (QLabel *c : {SShp_WTMTTime, SShp_WTSecCT, SShp_BKMTTime, SShp_BKSecCT})
        c->setFont(tenroUi().SFT_BIG);
    // The panel keeps its width: its controls share it instead of widening it.
    for (QWidget *w : Panel_RightBase->findChildren<QWidget *>()) {
        if (qobject_cast<TKZImgGdiBitBtn *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) {
            // Ignored makes the layout disregard the width hint, so a long caption or text cannot
            // push the fixed panel wider. The vertical policy is kept, and 20 pixels remain as the
            // least width.
            w->setMinimumWidth(20);
            w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
        }
    }
    // An ignored width counts as none in the row: the edit took the whole row and pushed the
    // button past the panel's edge.
    Btn_AuZtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Has to follow the loop above, which would undo it. The width fits the caption but is at
    // least 56: a hint of 40 gives 56, a hint of 90 stays 90.
    Btn_AuZtn->setFixedWidth(std::max(56, Btn_AuZtn->sizeHint().width()));
    connect(Btn_SureGmInfo, &TKZImgGdiBitBtn::clicked, this, [this] { dts_NSdGmInfo(); });
    connect(Btn_GmStart, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_GmStartClick(); });
    connect(Btn_UpGmInfo, &TKZImgGdiBitBtn::clicked, this, [this] { dts_UpGmMidInfo(); });
    connect(Btn_GmOver, &TKZImgGdiBitBtn::clicked, this, [this] { dts_NsdGmOver(); });
    connect(Btn_Regret, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_RegretClick(); });
    connect(Btn_EditTime, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_EditTimeClick(); });
    connect(Btn_AuZtn, &TKZImgGdiBitBtn::clicked, this, [this] { dts_NsdAuthBocUser(); });
    connect(Btn_UpQP, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_UpQPClick(); });
    connect(Btn_ExitRoom, &TKZImgGdiBitBtn::clicked, this, [this] { Btn_ExitRoomClick(); });
    connect(Btn_ShowCod, &TKZImgGdiBitBtn::clicked, this, [this] { brd_PaintCod(); });
    // The result list is usable just while the box is ticked, which is also what dts_NsdGmOver
    // demands before it sends a result.
    connect(ChxBox_GmResult, &QCheckBox::toggled, this, [this](bool on) { CBox_GmResult->setEnabled(on); });
    connect(Mnu_PauseTime, &QAction::triggered, this, [this] { Mnu_PauseTimeClick(); });
    connect(Mnu_EditTime, &QAction::triggered, this, [this] { Mnu_EditTimeClick(); });
    connect(Mnu_AuToCntn, &QAction::triggered, this, [this] { Mnu_AuToCntnClick(); });
    connect(Mnu_ExtMtnRm, &QAction::triggered, this, [this] { dts_NsdExtRmMTSVRM(); });
    connect(Mnu_ExtDelRm, &QAction::triggered, this, [this] { dts_NsdExtRmDelSVRM(); });
    // Refreshed at the moment the menu opens, so the items match the game mode however the menu
    // was called up.
    connect(PMU_ExtRm, &QMenu::aboutToShow, this, [this] { set_ExtMenuState(); });
    connect(Timer_Gm, &QTimer::timeout, this, [this] { do_GmTimeTick(); });
}

void TFrameVRGmRoomBase::ini_FrameShowInfo()
{
    // Besides the background this sets the form's starting values. Which time fields exist depends
    // on Look.stepTime, so each branch touches only fields its look has created.
    GoRoomParts::lay_BakPicture(ResMix, 7, Panel_RightBase);
    for (QLineEdit *e : {Edit_GMName, Edit_BKName, Edit_WTName, Edit_BKFace, Edit_WTFace})
        e->clear();
    if (Look.stepTime) {
        for (QLineEdit *e : {Edit_LmtTime, Edit_LmtStpTM, Edit_LmtSec, Edit_SecCt})
            e->setText(QStringLiteral("0"));
    } else {
        // Minutes, unlike the two fields after it: dts_NSdGmInfo multiplies by 60, so 480 is sent
        // as 28800 seconds.
        Edit_LmtTime->setText(QStringLiteral("480"));
        Edit_LmtSec->setText(QStringLiteral("60"));
        Edit_SecCt->setText(QStringLiteral("3"));
        Edit_BKYet->setText(tenroText("VRGM_GOBKYETDFT"));
    }
    Memo_OtherInfo->clear();
    ChxBox_GmResult->setChecked(false);
    CBox_GmResult->clear();
    // The order of the entries matters, because dts_NsdGmOver sends the position plus one and not
    // the text. The side shown first has its win as entry 1, the other side 2, and the two common
    // results are 3 and 4.
    CBox_GmResult->addItem(tenroText(Look.whiteFirst ? Look.wtWinKey : "VRGM_RESTBKWIN"));
    CBox_GmResult->addItem(tenroText(Look.whiteFirst ? "VRGM_RESTBKWIN" : Look.wtWinKey));
    for (const char *k : {"VRGM_RESTSTDOFF", "VRGM_RESTNOUSE"})
        CBox_GmResult->addItem(tenroText(k));
    CBox_GmResult->setCurrentIndex(0);
    skin_Buttons();
}

// Fonts and images are applied after creation, with the same calls for every look. Buttons a look
// may lack are tested for null here.
void TFrameVRGmRoomBase::skin_Buttons()
{
    const TTenroUiEnv &ui = tenroUi();
    // Chinese chess keeps the operation buttons in the column's normal font.
    const QFont &ope = Look.normalColumn ? ui.SFT_NORM : ui.SFT_BIG;
    for (TKZImgGdiBitBtn *b : {Btn_SureGmInfo, Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret})
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ope, false);
    if (Btn_PassOne)
        TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_PassOne, ope, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(Btn_AuZtn, ope, false);
    for (TKZImgGdiBitBtn *b : {Btn_UpQP, Btn_ShowNum, Btn_Study})
        if (b)
            TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ui.SFT_BIG, false);
    TTenroDrawUtil::set_GdiBtnSkin_Dark(Btn_ExitRoom, ui.SFT_BIG, false);
    // Picks the third image of the normal or the disabled tool list. Without resources, or with
    // fewer than three images, it gives an empty image instead of reading past the list.
    auto tool = [this](bool dsb) {
        const QList<QImage> *l = ResMix ? (dsb ? &ResMix->NormToolsBtnAList : &ResMix->NormToolsBtnList) : nullptr;
        return l && l->size() > 2 ? l->at(2) : QImage();
    };
    switch (Look.codSkin) {
    case TVRGmRoomLook::CodLightA:
        TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_ShowCod, tool(false), tool(true), ui.SFT_NORM, false);
        break;
    case TVRGmRoomLook::CodSmallA:
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(Btn_ShowCod, tool(false), tool(true), ui.SFT_NORM, false);
        break;
    case TVRGmRoomLook::CodSmallB:
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(Btn_ShowCod, tool(false), tool(true), ui.SFT_NORM, true);
        Btn_ShowCod->set_DrawBoard(false);
        Btn_ShowCod->set_OnlyBdInHot(true);
        break;
    }
}

// Hides the face fields without clearing them. Their text is still read by dts_NSdGmInfo and sent
// along with the visible fields.
void TFrameVRGmRoomBase::hide_FaceCtrls()
{
    for (QWidget *w : {static_cast<QWidget *>(Label_BKFace), static_cast<QWidget *>(Label_WTFace),
                       static_cast<QWidget *>(Edit_BKFace), static_cast<QWidget *>(Edit_WTFace)})
        w->hide();
}

bool TFrameVRGmRoomBase::eventFilter(QObject *obj, QEvent *ev)
{
    // A resize puts the button back into the lower right corner and only notes that the board must
    // be refitted. In a panel of 514 by 634 the 18 pixel button lands at 495, 607. It is raised so
    // that the board does not cover it.
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        Btn_ShowCod->move(Panel_LeftBase->width() - Btn_ShowCod->width() - 1,
                          Panel_LeftBase->height() - Btn_ShowCod->height() - 9);
        Btn_ShowCod->raise();
        Is_PanelResize = true;
    } else if (obj == Panel_LeftBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        // Cleared before the refit is queued, so several resizes ahead of one paint lead to one
        // brd_Resize. The room is the context of the queued call, which is dropped if the room is
        // destroyed before it runs.
        Is_PanelResize = false;
        // Refitted after this paint, never inside it.
        QTimer::singleShot(0, this, [this] { brd_Resize(); });
    }
    // Events are only watched, not swallowed; the panel still gets its own resize and paint
    // through the base.
    return TTenroFrameInterface::eventFilter(obj, ev);
}

void TFrameVRGmRoomBase::set_RoomNum(int32_t roomnum)
{
    // The base stores the number first, then the board is told, so both stay on the same room.
    TTenroFrameInterface::set_RoomNum(roomnum);
    brd_SetRoom(roomnum);
}

QString TFrameVRGmRoomBase::get_FrameTitleInfo()
{
    // Taken from the fields and not from the confirmed names, so the caption shows what the form
    // holds when it is asked for. The order of the names follows titleWhiteFirst, which is
    // separate from whiteFirst.
    const QString wt = Edit_WTName->text(), bk = Edit_BKName->text();
    return tenroText(Look.titleKey) + QStringLiteral("    ") + Edit_GMName->text() + QStringLiteral("   ")
           + (Look.titleWhiteFirst ? wt : bk) + QStringLiteral(" VS ") + (Look.titleWhiteFirst ? bk : wt);
}

// ---------------------------------------------------------------- set-up

void TFrameVRGmRoomBase::ini_VRGmInfo(const QString &rmdsc)
{
    Edit_GMName->setText(rmdsc);
    // Both sides start with the same face id. The fields are hidden below, so this is the value
    // that goes out with the information unless code changes it.
    Edit_BKFace->setText(QStringLiteral("U10001"));
    Edit_WTFace->setText(QStringLiteral("U10001"));
    const QString own = get_OwnNickname();
    // The broadcast user starts as the operator's own nickname, in the field and in the stored
    // value alike.
    Edit_BCUserID->setText(own);
    AuthBoc_UserID = own;
    hide_FaceCtrls();
}

void TFrameVRGmRoomBase::take_ReturnState(const TVRGmReturnState &st)
{
    // Also a room already open takes the whole state over: its clocks start from the new one.
    stop_Clocks();
    // Switched off while the state is replaced, so that nothing restarts the clocks half way.
    // resume_Game turns it on again if the game is being played.
    OPTM_AutoGo = false;
    hide_FaceCtrls();
    Edit_BKName->setText(st.bkname);
    Edit_BKFace->setText(st.bkfcid);
    Edit_BKLevel->setText(st.bklevel);
    Edit_WTName->setText(st.wtname);
    Edit_WTFace->setText(st.wtfcid);
    Edit_WTLevel->setText(st.wtlevel);
    Edit_GMName->setText(st.gmname);
    UserNm_BK = st.bkname;
    UserNm_WT = st.wtname;
    UserLv_BK = st.bklevel;
    UserLv_WT = st.wtlevel;
    // Counts as confirmed only if the game name and both players' names and levels are there. With
    // one missing, upd_OpeBtnState leaves the operation buttons off and the operator has to send
    // the information first.
    Is_SDGMInfo =
        filled(st.gmname) && filled(st.bkname) && filled(st.bklevel) && filled(st.wtname) && filled(st.wtlevel);
    if (Is_SDGMInfo)
        Btn_SureGmInfo->set_Caption(tenroText("VRGM_EDITGMINFO"));
    // The state holds seconds and the field shows whole minutes: 3630 seconds appears as 60. The
    // rule value below keeps the full 3630.
    Edit_LmtTime->setText(QString::number(st.lmtm / 60));
    Edit_LmtSec->setText(QString::number(st.lmsec));
    Edit_SecCt->setText(QString::number(st.secct));
    LmtTm_Rule = st.lmtm;
    LmtSec_Rule = st.lmsec;
    LmtSct_Rule = st.secct;
    // The other information and the result text, split into lines.
    const QString memo = st.gmotherinfo + QChar(13) + st.gmresult;
    {
        // The length limit is the operator's typing; what the server kept is shown whole.
        const QSignalBlocker whole(Memo_OtherInfo);
        Memo_OtherInfo->setPlainText(memo.split(QLatin1Char('\n')).join(QLatin1Char('\n')));
    }
    // Any other mode from the server is taken as preparing: the room knows only these three.
    GM_Mode = st.gmstmod == VRGM_PLAYING || st.gmstmod == VRGM_OVER ? st.gmstmod : VRGM_PREPARE;
    // Must be stored before upd_OpeBtnState runs, which offers the upload of a finished game only
    // if it is not saved yet.
    Is_QPSaved = st.qpsvd;
    AuthBoc_UserID = st.aubocusid;
    // Without a stored broadcast user the operator's own nickname stands in, as in a new room.
    if (AuthBoc_UserID.isEmpty())
        AuthBoc_UserID = get_OwnNickname();
    Edit_BCUserID->setText(AuthBoc_UserID);
    LmtTm_BK = st.bktm;
    LmtSct_BK = st.bksct;
    LmtTm_WT = st.wttm;
    LmtSct_WT = st.wtsct;
    // A side already in byo-yomi goes on with a whole period.
    LmtSec_WT = LmtSec_BK = LmtSec_Rule;
    // Comes last because it reads the mode, the confirmed flag and the saved flag, which were all
    // set above.
    upd_OpeBtnState();
}

void TFrameVRGmRoomBase::resume_Game()
{
    // Second half of a return, after take_ReturnState has filled the names, mode and times. The
    // board should hold its position by now, since the clock colours come from brd_IsBlackTurn.
    Label_BKUserName->setText(UserNm_BK);
    Label_WTUserName->setText(UserNm_WT);
    if (GM_Mode == VRGM_PLAYING) {
        upd_GmTimeShow();
        // The flag goes with the running clocks: send_Move restarts them after a move only while
        // it is set.
        OPTM_AutoGo = true;
        run_Clocks();
    } else {
        brd_SetPlaying(false);
    }
}

// ---------------------------------------------------------------- button rule

void TFrameVRGmRoomBase::upd_OpeBtnState()
{
    // Everything is switched off first and the mode then turns its own set on, so a control cannot
    // stay enabled from an earlier mode. Btn_SureGmInfo is not in this list: it stays as it was
    // until the game is playing or over.
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_GmStart, Btn_UpGmInfo, Btn_GmOver, Btn_EditTime, Btn_Regret,
                                                       Btn_PassOne, Btn_UpQP, Btn_ShowNum, Btn_Study, Btn_AuZtn,
                                                       ChxBox_GmResult, CBox_GmResult, Edit_BCUserID})
        if (w)
            w->setEnabled(false);
    // Any earlier choice of a result is dropped on each refresh, so the operator has to tick the
    // box again before ending a game.
    ChxBox_GmResult->setChecked(false);
    if (!Is_SDGMInfo)
        return;
    switch (GM_Mode) {
    case VRGM_PREPARE: Btn_GmStart->setEnabled(true); break;
    case VRGM_PLAYING:
        for (QWidget *w :
             std::initializer_list<QWidget *>{Btn_AuZtn, Edit_BCUserID, Btn_UpGmInfo, Btn_GmOver, ChxBox_GmResult,
                                              Btn_EditTime, Btn_Regret, Btn_ShowNum, Btn_Study, Btn_PassOne})
            if (w)
                w->setEnabled(true);
        Btn_SureGmInfo->setEnabled(false);
        break;
    case VRGM_OVER:
        if (Btn_ShowNum)
            Btn_ShowNum->setEnabled(true);
        Btn_Study->setEnabled(true);
        // The finished record can be uploaded until the server has confirmed it once.
        Btn_UpQP->setEnabled(!Is_QPSaved);
        Btn_SureGmInfo->setEnabled(false);
        break;
    default: break;
    }
    // Ties the list to the box again, which was just unticked, so a refresh leaves the list
    // disabled.
    CBox_GmResult->setEnabled(ChxBox_GmResult->isChecked());
}

// ---------------------------------------------------------------- information and start

void TFrameVRGmRoomBase::dts_NSdGmInfo()
{
    // Checks the form, sends it, then keeps a local copy of rule and names. Every failed check
    // tells the operator which field is wrong and returns before anything is sent or stored.
    TVRGmInfoInput in;
    auto inputErr = [this](const char *key) {
        show_MsgText(tenroText("MSG_INPUT_ERROR") + QStringLiteral(" \" ") + tenroText(key) + QStringLiteral(" \" "));
    };
    if (!readInt(Edit_LmtTime, in.lmtm))
        return inputErr("VRGM_LMTTIME");
    // The step time is read only for looks that have the field; otherwise the struct keeps its
    // default.
    if (Edit_LmtStpTM && !readInt(Edit_LmtStpTM, in.stptm))
        return inputErr("VRGM_STPLMT");
    if (!readInt(Edit_LmtSec, in.lmsec))
        return inputErr("VRGM_LMTSEC");
    if (!readInt(Edit_SecCt, in.secct))
        return inputErr("VRGM_LMTSECCT");
    // Negative values cannot come through the digit-only edits but would make no clock.
    if (in.lmtm < 0 || Edit_LmtTime->text().trimmed().isEmpty())
        return inputErr("VRGM_LMTTIME");
    if (in.stptm < 0)
        return inputErr("VRGM_STPLMT");
    if (in.lmsec < 0)
        return inputErr("VRGM_LMTSEC");
    if (in.secct < 0)
        return inputErr("VRGM_LMTSECCT");
    in.gmname = Edit_GMName->text().trimmed();
    in.bkname = Edit_BKName->text().trimmed();
    in.bkface = Edit_BKFace->text().trimmed();
    in.bklevel = Edit_BKLevel->text().trimmed();
    in.wtname = Edit_WTName->text().trimmed();
    in.wtface = Edit_WTFace->text().trimmed();
    in.wtlevel = Edit_WTLevel->text().trimmed();
    // Names and levels are required, the face ids are not. The texts were trimmed above, so spaces
    // alone do not pass.
    if (in.gmname.isEmpty() || in.bkname.isEmpty() || in.bklevel.isEmpty() || in.wtname.isEmpty()
        || in.wtlevel.isEmpty())
        return show_Msg("ERR_VRGMUPINFO");
    // From here on the main time is in seconds: 480 entered minutes become 28800. It has to happen
    // before both the sending and the copy into LmtTm_Rule.
    in.lmtm *= 60;
    in.memo = get_MemoText();
    snd_GmInfo(in);
    // Copied on sending, without waiting for the answer. rcv_GmStart reads these values for the
    // name labels and, through set_TimeFromRule, for both clocks.
    LmtTm_Rule = in.lmtm;
    LmtSec_Rule = in.lmsec;
    LmtSct_Rule = in.secct;
    UserNm_BK = in.bkname;
    UserNm_WT = in.wtname;
    UserLv_BK = in.bklevel;
    UserLv_WT = in.wtlevel;
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameVRGmRoomBase::rcv_GmInfo(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    // From now on upd_OpeBtnState lets buttons through, so the start button becomes usable once it
    // runs below.
    Is_SDGMInfo = true;
    Btn_SureGmInfo->set_Caption(tenroText("VRGM_EDITGMINFO"));
    // A late answer never moves a running or ended game back to preparing.
    if (GM_Mode != VRGM_PLAYING && GM_Mode != VRGM_OVER)
        GM_Mode = VRGM_PREPARE;
    upd_OpeBtnState();
    // The names in the form may have changed, and the caption is built from them.
    host_CaptionChanged();
    show_Msg("MSG_VRGMINFOUPOK");
}

void TFrameVRGmRoomBase::Btn_GmStartClick()
{
    // Only asks. The mode, the board and the clocks stay untouched until rcv_GmStart brings a good
    // answer, so a refused start needs no undoing.
    snd_RoomReq(TVRGmReq::Start);
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameVRGmRoomBase::rcv_GmStart(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    // The mode is set first because the button rule depends on it and do_GmTimeTick ignores ticks
    // in any other mode.
    GM_Mode = VRGM_PLAYING;
    upd_OpeBtnState();
    Label_BKUserName->setText(UserNm_BK);
    Label_WTUserName->setText(UserNm_WT);
    brd_SetPlaying(true);
    // The times must be loaded before they are shown and before the clocks run; otherwise the
    // first display and the first tick would use old values.
    set_TimeFromRule();
    upd_GmTimeShow();
    OPTM_AutoGo = true;
    run_Clocks();
    show_Msg("MSG_VRGMINFOUPOK");
}

void TFrameVRGmRoomBase::set_TimeFromRule()
{
    // Both sides start level from the rule: main time, length of a period and number of periods.
    LmtTm_BK = LmtTm_WT = LmtTm_Rule;
    LmtSec_BK = LmtSec_WT = LmtSec_Rule;
    LmtSct_BK = LmtSct_WT = LmtSct_Rule;
}

void TFrameVRGmRoomBase::Btn_RegretClick()
{
    // If the board has nothing to take back, no request goes out, so server and board stay in
    // step. Otherwise the turn may have changed and the clock colours are set again.
    if (!brd_TakeBack())
        return;
    snd_RoomReq(TVRGmReq::TakeBack);
    upd_GmTimeTurn();
}

// ---------------------------------------------------------------- clocks

void TFrameVRGmRoomBase::run_Clocks()
{
    // The starting point is taken before the timer runs, and catch_Up measures from it with the
    // same source: now_Ms if set, the steady clock otherwise. Calling this on a running clock
    // drops the part of a second gone so far.
    Clock_From = now_Ms ? now_Ms() : steady_Ms();
    Timer_Gm->start();
}

void TFrameVRGmRoomBase::stop_Clocks()
{
    Timer_Gm->stop();
}

// Charges one side with the whole seconds since Clock_From. It works from the time and not from
// the number of firings, so late or merged timer events lose nothing.
void TFrameVRGmRoomBase::catch_Up(bool black)
{
    const qint64 now = now_Ms ? now_Ms() : steady_Ms();
    // A clock that goes backwards counts nothing.
    if (now < Clock_From) {
        Clock_From = now;
        return;
    }
    // After 2700 ms this gives 2 ticks and moves Clock_From on by 2000; the other 700 ms stay on
    // account for the next call. Setting Clock_From to now would lose them each time and make the
    // clock run slow.
    const qint64 secs = (now - Clock_From) / 1000;
    Clock_From += secs * 1000;
    // Second by second instead of one subtraction, so a long gap passes correctly from main time
    // into the periods and from one period to the next.
    for (qint64 i = 0; i < secs; ++i)
        one_Tick(black);
}

void TFrameVRGmRoomBase::settle_Mover()
{
    // The turn has passed already: the time gone was the mover's.
    if (Look.elapsedClocks && Timer_Gm->isActive())
        catch_Up(!brd_IsBlackTurn());
}

// To be called when the board has already passed the turn, as settle_Mover charges the side that
// is not to move. The timer stands still while snd runs, then the colours change, and the clocks
// restart for the new side unless they are paused.
void TFrameVRGmRoomBase::send_Move(const std::function<void()> &snd)
{
    settle_Mover();
    Timer_Gm->stop();
    snd();
    // The mover's running period stays as it is: a relayed clock is not reset by a move.
    upd_GmTimeTurn();
    if (OPTM_AutoGo)
        run_Clocks();
}

void TFrameVRGmRoomBase::do_GmTimeTick()
{
    // Ticks before the start or after the end change nothing, even if the timer is still running.
    if (GM_Mode != VRGM_PLAYING)
        return;
    // Without elapsed clocks each firing counts as exactly one second for the side to move,
    // however late it comes.
    if (!Look.elapsedClocks)
        return one_Tick(brd_IsBlackTurn());
    // A firing that was already queued when the clocks stopped counts nothing.
    if (Timer_Gm->isActive())
        catch_Up(brd_IsBlackTurn());
}

// Takes one second from one side. The references write straight into that side's members, so the
// counts survive between ticks. The main time comes first, then the periods, and with none left
// the clock rests at 0.
void TFrameVRGmRoomBase::one_Tick(bool black)
{
    int32_t &tm = black ? LmtTm_BK : LmtTm_WT;
    int32_t &sec = black ? LmtSec_BK : LmtSec_WT;
    int32_t &sct = black ? LmtSct_BK : LmtSct_WT;
    QLabel *mainbox = black ? SShp_BKMTTime : SShp_WTMTTime;
    QLabel *sctbox = black ? SShp_BKSecCT : SShp_WTSecCT;
    // Main time of 0 still takes a tick and becomes -1, and that negative value is what marks the
    // side as being in its periods. The next tick then counts down sec.
    if (tm >= 0) {
        --tm;
        mainbox->setText(TTenroUtils::get_TimeStringShow(tm));
        return;
    }
    // The last period ran out: the clock stays at 0 (a relayed clock decides nothing).
    if (sct <= 0) {
        sctbox->setText(QStringLiteral("0"));
        return;
    }
    --sec;
    if (sec >= 0) {
        mainbox->setText(QString::number(sec));
        return;
    }
    --sct;
    if (sct > 0) {
        // A used-up period gives way to a fresh one: with sec at 0, sct at 3 and a rule of 60,
        // this tick makes sct 2 and sec 60.
        sec = LmtSec_Rule;
        mainbox->setText(QString::number(sec));
        sctbox->setText(QString::number(sct));
    } else {
        // The last period is gone. From the next tick on the early return above applies, so sec
        // does not sink any further.
        sct = 0;
        sctbox->setText(QStringLiteral("0"));
    }
}

// Writes a side's boxes from the stored values without using up a second, for the start, a return
// and an edit. It uses the same tests as one_Tick: main time while tm is 0 or more, then zeros if
// no period is left, else a period.
void TFrameVRGmRoomBase::show_SideTime(bool black)
{
    const int32_t tm = black ? LmtTm_BK : LmtTm_WT;
    const int32_t sct = black ? LmtSct_BK : LmtSct_WT;
    QLabel *mainbox = black ? SShp_BKMTTime : SShp_WTMTTime;
    QLabel *sctbox = black ? SShp_BKSecCT : SShp_WTSecCT;
    if (tm >= 0) {
        mainbox->setText(TTenroUtils::get_TimeStringShow(tm));
        sctbox->setText(QString::number(sct));
    } else if (sct <= 0) {
        mainbox->setText(QStringLiteral("0"));
        sctbox->setText(QStringLiteral("0"));
    } else {
        mainbox->setText(QString::number(LmtSec_Rule));
        sctbox->setText(QString::number(sct));
    }
}

void TFrameVRGmRoomBase::upd_GmTimeShow()
{
    show_SideTime(true);
    show_SideTime(false);
    upd_GmTimeTurn();
}

// Changes the colours only, not the figures, so it can follow each move or take-back. The side not
// to move is grey.
void TFrameVRGmRoomBase::upd_GmTimeTurn()
{
    const QString base = QStringLiteral("color:white;font-weight:bold;background:rgb(%1);");
    const QString grey = base.arg(QLatin1String(kIdleClock)), red = base.arg(QStringLiteral("159,0,0")),
                  blue = base.arg(QStringLiteral("7,66,124"));
    const bool black = brd_IsBlackTurn();
    SShp_BKMTTime->setStyleSheet(black ? red : grey);
    SShp_BKSecCT->setStyleSheet(black ? blue : grey);
    SShp_WTMTTime->setStyleSheet(black ? grey : blue);
    SShp_WTSecCT->setStyleSheet(black ? grey : blue);
}

void TFrameVRGmRoomBase::Btn_EditTimeClick()
{
    // The negative offset opens the menu above the button, which sits low in the column.
    PMU_EditTime->popup(Btn_EditTime->mapToGlobal(QPoint(0, -102)));
}

void TFrameVRGmRoomBase::Mnu_PauseTimeClick()
{
    // The seconds gone so far are charged before the timer stops, as catch_Up is not called for
    // them later and run_Clocks starts from a new point.
    if (Look.elapsedClocks && Timer_Gm->isActive())
        catch_Up(brd_IsBlackTurn());
    stop_Clocks();
    // Without this the next send_Move would start the paused clocks again.
    OPTM_AutoGo = false;
}

void TFrameVRGmRoomBase::Mnu_AuToCntnClick()
{
    // Set even if the clocks are already running, because send_Move and the time editor look at
    // this flag to decide on a restart.
    OPTM_AutoGo = true;
    // Counted ticks start a new second; elapsed time keeps a running clock's count.
    if (!Look.elapsedClocks || !Timer_Gm->isActive())
        run_Clocks();
}

void TFrameVRGmRoomBase::Mnu_EditTimeClick()
{
    // Brings the side to move up to date first, so the editor opens with the time really left. The
    // clocks then stand still while it is open.
    if (Look.elapsedClocks && Timer_Gm->isActive())
        catch_Up(brd_IsBlackTurn());
    stop_Clocks();
    // The editor's first clock is the side shown first. The editor runs modally: the room may
    // be gone after it.
    const bool wt1 = Look.whiteFirst;
    // Both pointers turn null by themselves if their object dies during the modal run. The dialog
    // is a child of the room, so closing the room takes it along.
    QPointer<TFrameVRGmRoomBase> self(this);
    QPointer<TDlgEditGmTime> dlg = new TDlgEditGmTime(this);
    // First and second mean the order on screen, not black and white. The four assignments after
    // the dialog use the same wt1 test; changing it in one place only would swap the players'
    // times.
    dlg->ini_TmShowInfo(wt1 ? Look.wtEditStyle : EDTM_STYLE_BKWT, wt1 ? LmtTm_WT : LmtTm_BK,
                        wt1 ? LmtSct_WT : LmtSct_BK, wt1 ? LmtTm_BK : LmtTm_WT, wt1 ? LmtSct_BK : LmtSct_WT);
    const int ret = host_ModalDlg(dlg);
    if (!self)
        return;
    // Anything but 1, or a dialog that is gone, leaves the times as they were. The rest of the
    // current period is not part of the edit.
    if (dlg && ret == 1) {
        (wt1 ? LmtTm_WT : LmtTm_BK) = dlg->Fst_Time;
        (wt1 ? LmtSct_WT : LmtSct_BK) = dlg->Fst_SecCt;
        (wt1 ? LmtTm_BK : LmtTm_WT) = dlg->Sct_Time;
        (wt1 ? LmtSct_BK : LmtSct_WT) = dlg->Sct_SecCt;
    }
    // Deleting a null pointer does nothing, so this also covers a dialog already destroyed.
    delete dlg.data();
    upd_GmTimeShow();
    // Clocks that were paused before the edit stay paused; the operator starts them from the menu.
    if (OPTM_AutoGo)
        run_Clocks();
}

// ---------------------------------------------------------------- comments and result

void TFrameVRGmRoomBase::dts_UpGmMidInfo()
{
    const QString text = get_MemoText();
    if (text.isEmpty())
        return show_Msg("MSG_CANTUPVRGMINFOBYEMPTY");
    // The comment travels with the index of the present stone, so it belongs to the position on
    // the board at the time of sending.
    snd_MidInfo(brd_NowStoneIndex(), text);
    show_Msg("MSG_UPVRGMNTWTSRV");
}

void TFrameVRGmRoomBase::dts_NsdGmOver()
{
    // Three conditions in turn: some text, not too long, and a ticked result. The game goes on
    // until the server's answer reaches rcv_GmOver.
    const QString text = get_MemoText();
    if (text.isEmpty())
        return show_Msg("MSG_GMOVINFOEMPTY");
    // The length is that of the joined text, in which each line break counts as two characters.
    // Two lines of 60 and 39 make 101 and are refused.
    if (text.size() > MAX_RESULTLEN)
        return show_MsgText(
            tenroText("MSG_GMOVINFOOVFSZ").replace(QStringLiteral("%1%"), QString::number(MAX_RESULTLEN)));
    if (!ChxBox_GmResult->isChecked())
        return show_Msg("VRGM_RESTCHEERR");
    // The list starts at 0 and the codes at 1, so the first entry is sent as 1.
    snd_GmOver(text, CBox_GmResult->currentIndex() + 1);
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameVRGmRoomBase::rcv_GmOver(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    // The clocks stop before the mode changes, and the mode must be set before the button rule,
    // which then opens study and upload and closes the playing controls.
    stop_Clocks();
    brd_SetPlaying(false);
    GM_Mode = VRGM_OVER;
    upd_OpeBtnState();
    show_Msg("MSG_VRGMINFOUPOK");
}

void TFrameVRGmRoomBase::Btn_UpQPClick()
{
    snd_RoomReq(TVRGmReq::SaveQP);
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameVRGmRoomBase::rcv_SvSaveQP(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    // Besides disabling the button this spares the operator the question about an unsaved record
    // in dts_NsdExtRmDelSVRM.
    Is_QPSaved = true;
    Btn_UpQP->setEnabled(false);
    show_Msg("MSG_VRGMINFOUPOK");
}

// ---------------------------------------------------------------- broadcast user

void TFrameVRGmRoomBase::dts_NsdAuthBocUser()
{
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty())
        return show_Msg("MSG_CANTUPVRGMINFOBYEMPTY");
    // Locked before the request goes out, so a second click cannot send another while the first is
    // unanswered. Either the answer or the timer unlocks the controls.
    Btn_AuZtn->setEnabled(false);
    Edit_BCUserID->setEnabled(false);
    Timer_AuthLost->start();
    snd_AuthBocUser(usid);
}

void TFrameVRGmRoomBase::authBoc_GiveBack()
{
    // Enabled again only while the game runs: an answer after the end keeps the button rule.
    const bool playing = Is_SDGMInfo && GM_Mode == VRGM_PLAYING;
    Btn_AuZtn->setEnabled(playing);
    Edit_BCUserID->setEnabled(playing);
}

// Stops the timer first, so it cannot unlock the controls a second time. Any retid but 0 is
// reported with the refused id, and the stored broadcast user stays as it was.
void TFrameVRGmRoomBase::rcv_AuthBocUser(const QString &bcusid, int32_t retid)
{
    Timer_AuthLost->stop();
    authBoc_GiveBack();
    if (retid != 0)
        return show_MsgText(tenroText("ERR_USNKNOEXT").replace(QStringLiteral("%1%"), bcusid));
    AuthBoc_UserID = bcusid;
    show_Msg("MSG_VRGMINFOUPOK");
}

// ---------------------------------------------------------------- leaving

void TFrameVRGmRoomBase::set_ExtMenuState()
{
    // While preparing both ways out are open. A game in play can only be left with the room kept,
    // and a finished one only with the room deleted.
    Mnu_ExtMtnRm->setEnabled(GM_Mode != VRGM_OVER);
    Mnu_ExtDelRm->setEnabled(GM_Mode != VRGM_PLAYING);
}

void TFrameVRGmRoomBase::Btn_ExitRoomClick()
{
    set_ExtMenuState();
    PMU_ExtRm->popup(Btn_ExitRoom->mapToGlobal(QPoint(0, -68)));
}

void TFrameVRGmRoomBase::dts_NsdExtRmMTSVRM()
{
    // The request goes out before the tab closes, since the room may not exist afterwards. Nothing
    // is asked, because the room stays on the server.
    snd_RoomReq(TVRGmReq::ExitKeep);
    exit_Room2();
}

void TFrameVRGmRoomBase::dts_NsdExtRmDelSVRM()
{
    // Deleting may take two confirmations, and refusing either keeps the operator in the room with
    // nothing sent.
    if (GM_Mode == VRGM_PLAYING && !ask_Sure("MSG_GMNOTOVERSRUDELRM"))
        return;
    // Depends on the saved flag alone, so the question also comes for a game that has not started.
    if (!Is_QPSaved && !ask_Sure("MSG_VRGM_NOTSVQP"))
        return;
    snd_RoomReq(TVRGmReq::ExitDelete);
    exit_Room2();
}

void TFrameVRGmRoomBase::exit_Room2()
{
    // Nothing may count or touch the labels once the tab is being closed, so the clocks stop first
    // and the closing is the last step.
    stop_Clocks();
    host_CloseTab();
}

// ---------------------------------------------------------------- helpers

QString TFrameVRGmRoomBase::get_MemoText() const
{
    // Returns the memo with its lines joined by carriage return and line feed. If no line holds
    // more than spaces the result is empty, which the callers take as nothing entered; otherwise
    // blank lines are kept.
    const QStringList lines = Memo_OtherInfo->toPlainText().split(QLatin1Char('\n'));
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            return lines.join(QStringLiteral("\r\n"));
    return QString();
}

void TFrameVRGmRoomBase::show_Msg(const char *key) const
{
    show_MsgText(tenroText(key));
}

void TFrameVRGmRoomBase::show_MsgText(const QString &text) const
{
    // Without a host the message is dropped silently, so the answer handlers may call this without
    // a check of their own.
    if (IRoomFrameHost *h = get_FrameHost())
        h->Show_KZFMsgDlg(text);
}

bool TFrameVRGmRoomBase::ask_Sure(const char *key)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = tenroText("CAP_EXITROOM");
    a.text = tenroText(key);
    a.showTime = -1; // no refusal by itself
    // Any result other than 1 counts as a refusal, closing the box included if it returns
    // something else.
    return tenro_AskBox(a) == 1;
}

QString TFrameVRGmRoomBase::get_OwnNickname() const
{
    // Empty while no user is set, so callers get an empty broadcast user and not a crash.
    return tenroCtx().USER_INFO ? tenroCtx().USER_INFO->user_nickname : QString();
}
