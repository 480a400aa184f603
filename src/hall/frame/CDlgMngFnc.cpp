/*
 * Lets a manager send a system notice, mute or kick a user, and switch a setting, each on its own
 * page. Requests go from the page through a check and then through send, which hands them to
 * send_Hook or to the transfer object. A notice only pauses its button for two seconds. A mute or
 * kick disables its button until dRec_OpRst brings the reply or a timer gives up waiting. The two
 * user pages share their code, with index 0 for mute and 1 for kick selecting the controls.
 * ini_FbtMsg and ini_TickOff prepare those pages for a given user.
 */
#include "CDlgMngFnc.h"

#include "CKZFormStyle.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENRONETUtils.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <limits>

namespace dlgmngfnc_detail {
// The order is the page order: button i shows page i, so this table and the addWidget calls in the
// constructor must change together.
const char *const kPageCaps[4] = {"MNGS_SYSMGS", "MNGS_FBTMSG_CAP", "MNGS_TIKOFF_CAP", "GAME_BASESET"};

QLineEdit *mngEdit(QWidget *p, const QString &cap, int y, bool digits)
{
    auto *l = new QLabel(cap, p);
    l->setGeometry(12, y, 110, 24);
    auto *e = new QLineEdit(p);
    e->setGeometry(124, y, 180, 24);
    // The pattern also accepts an empty field, so the readers of these fields still have to handle
    // a failed conversion.
    if (digits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

TKZImgGdiBitBtn *mngBtn(QWidget *p, const char *key, const QRect &r)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
    b->set_Caption(tenroText(key));
    b->setGeometry(r);
    return b;
}
} // namespace dlgmngfnc_detail

TDlgMngFnc::TDlgMngFnc()
{
    setFont(tenroUi().SFT_BIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("MNGS_MNGFNCCAP"));
    TKZFormStyle::set_StayOnTop(this, true);
    QWidget *base = Panel_SPF_ContBase;
    PageControl1 = new QStackedWidget(base);
    PageControl1->setGeometry(110, 4, 420, 330);
    // the pages lie on the light veil: their dark captions did not read on the blue skin
    PageControl1->setAutoFillBackground(true);
    QPalette veil = PageControl1->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    PageControl1->setPalette(veil);
    // Page 0 is the notice, 1 and 2 are the user pages, 3 is the setting. ini_UserPage and
    // dRec_OpRst compute 1 + k from this order.
    PageControl1->addWidget(build_NoticePage());
    PageControl1->addWidget(build_UserPage(0));
    PageControl1->addWidget(build_UserPage(1));
    PageControl1->addWidget(build_SetPage());
    for (int i = 0; i < 4; ++i) {
        auto *b = dlgmngfnc_detail::mngBtn(base, dlgmngfnc_detail::kPageCaps[i], QRect(4, 4 + i * 40, 100, 36));
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { PageControl1->setCurrentIndex(i); });
    }
    Tm_1 = new QTimer(this);
    // The timer repeats by default, so its handler stops it after the first tick. It is what
    // enables the notice button again, as notices wait for no reply.
    Tm_1->setInterval(2000);
    connect(Tm_1, &QTimer::timeout, this, [this] {
        Tm_1->stop();
        Btn_1->set_S_Enabled(true);
    });
    // Each user page has its own timer, so a mute and a kick can wait for their replies
    // independently.
    for (int k = 0; k < 2; ++k) {
        Timer_Lost[k] = new QTimer(this);
        Timer_Lost[k]->setSingleShot(true);
        Timer_Lost[k]->setInterval(kLostReplyMs);
        // The server never answered: the page takes a new request and says the last one came to nothing.
        connect(Timer_Lost[k], &QTimer::timeout, this, [this, k] {
            Btn_Ok[k]->set_S_Enabled(true);
            Lbl_Rst[k]->setText(tenroText("USGP_ERR_OPENORESULT").remove(QStringLiteral("%1%")));
        });
    }
    resize(540, 372);
}

TDlgMngFnc::~TDlgMngFnc() = default;

QWidget *TDlgMngFnc::build_NoticePage()
{
    using namespace dlgmngfnc_detail;
    auto *pg = new QWidget;
    ChkBx_CmRm = new QCheckBox(tenroText("MNGS_MSGCMRM"), pg);
    ChkBx_CmRm->setGeometry(12, 8, 160, 24);
    LbEdt_RmNum = mngEdit(pg, tenroText("QXCNT_LVCLM_RMNUM") + QStringLiteral(" : "), 36, true);
    LbEdt_RmNum->setEnabled(false);
    RBtn_1 = new QRadioButton(tenroText("MNGS_MSGALL"), pg);
    RBtn_1->setGeometry(12, 66, 140, 24);
    RBtn_1->setChecked(true);
    RBtn_2 = new QRadioButton(tenroText("MNGS_MSGOHALL"), pg);
    RBtn_2->setGeometry(160, 66, 140, 24);
    auto *cap = new QLabel(tenroText("MNGS_MSGCNT"), pg);
    cap->setGeometry(12, 94, 200, 22);
    Memo_MsgCnt = new QPlainTextEdit(pg);
    Memo_MsgCnt->setGeometry(12, 118, 396, 120);
    // Cutting the text raises textChanged once more; at exactly 300 the condition is false and the
    // handler ends.
    connect(Memo_MsgCnt, &QPlainTextEdit::textChanged, this, [this] {
        if (Memo_MsgCnt->toPlainText().size() > 300)
            Memo_MsgCnt->setPlainText(Memo_MsgCnt->toPlainText().left(300));
    });
    auto *lk = new QLabel(tenroText("MNGS_ADDURLLK"), pg);
    lk->setGeometry(12, 246, 90, 24);
    Edt_Link = new QLineEdit(QStringLiteral("http://"), pg);
    Edt_Link->setGeometry(104, 246, 200, 24);
    Btn_AddUrlLInk = mngBtn(pg, "MNGS_ADDURLLK", QRect(310, 244, 98, 28));
    Btn_1 = mngBtn(pg, "MNGS_MSGSND", QRect(310, 284, 98, 30));
    // A notice to one room needs the room number and takes no link, so the two controls are
    // enabled in opposition.
    connect(ChkBx_CmRm, &QCheckBox::toggled, this, [this](bool on) {
        LbEdt_RmNum->setEnabled(on);
        Btn_AddUrlLInk->set_S_Enabled(!on);
    });
    connect(Btn_AddUrlLInk, &TKZImgGdiBitBtn::clicked, this, &TDlgMngFnc::Btn_AddUrlLInkClick);
    connect(Btn_1, &TKZImgGdiBitBtn::clicked, this, [this] {
        // toSnd_SysNtMsg clears this flag for the pause after a notice, and a click that arrives
        // meanwhile is dropped here.
        if (Btn_1->S_Enabled())
            toSnd_SysNtMsg();
    });
    return pg;
}

// Fills slot k of each control array; the captions are the only difference between the mute page
// and the kick page.
QWidget *TDlgMngFnc::build_UserPage(int k)
{
    using namespace dlgmngfnc_detail;
    auto *pg = new QWidget;
    LbEdt_UsID[k] = mngEdit(pg, tenroText("CAP_USERID"), 12, false);
    LbEdt_UsNick[k] = mngEdit(pg, tenroText("CAP_USNICK"), 42, false);
    LbEdt_UsNick[k]->setReadOnly(true);
    LbEdt_OpTm[k] = mngEdit(pg, tenroText("MNGS_OPETIME_CAP"), 72, true);
    LbEdt_OpTm[k]->setText(QStringLiteral("0"));
    CBx_Tm[k] = new QComboBox(pg);
    CBx_Tm[k]->setGeometry(310, 72, 90, 24);
    // The order of the entries fixes the unit passed to period_Seconds: 0 minutes, 1 hours, 2
    // days.
    CBx_Tm[k]->addItem(tenroText("GAME_TMMINCAP").remove(QStringLiteral("%1%")));
    CBx_Tm[k]->addItem(tenroText("GAME_TMHORCAP").remove(QStringLiteral("%1%")));
    CBx_Tm[k]->addItem(QStringLiteral("  ") + tenroText("MNGS_OPETIME_DAY").remove(QStringLiteral("%1%")));
    CBx_Tm[k]->setCurrentIndex(0);
    RBtn_OK[k] = new QRadioButton(tenroText(k == 0 ? "MENU_FBTMSGALL" : "MENU_TICKOFFPTFM"), pg);
    RBtn_OK[k]->setGeometry(12, 106, 190, 24);
    // pure red and green do not read on the veil: a shade darker of each
    RBtn_OK[k]->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    RBtn_OK[k]->setChecked(true);
    RBtn_NO[k] = new QRadioButton(tenroText(k == 0 ? "MNGS_FBTMSG_DEL" : "MNGS_TIKOFF_DEL"), pg);
    RBtn_NO[k]->setGeometry(210, 106, 190, 24);
    RBtn_NO[k]->setStyleSheet(QStringLiteral("color: darkgreen; font-weight: bold;"));
    // Lifting a mute or kick has no period, so the field is zeroed and locked. Going back to
    // applying unlocks it but leaves the 0, which snd_UserOp refuses until a period is typed.
    connect(RBtn_NO[k], &QRadioButton::toggled, this, [this, k](bool lift) {
        LbEdt_OpTm[k]->setEnabled(!lift);
        if (lift)
            LbEdt_OpTm[k]->setText(QStringLiteral("0"));
    });
    Btn_Ok[k] = mngBtn(pg, "CAP_OK", QRect(310, 140, 90, 30));
    connect(Btn_Ok[k], &TKZImgGdiBitBtn::clicked, this, [this, k] {
        if (Btn_Ok[k]->S_Enabled())
            snd_UserOp(k);
    });
    Lbl_Rst[k] = new QLabel(pg);
    Lbl_Rst[k]->setGeometry(12, 180, 396, 120);
    Lbl_Rst[k]->setWordWrap(true);
    // The result contains the user's nick and id; as plain text they are displayed literally, even
    // if they look like HTML.
    Lbl_Rst[k]->setTextFormat(Qt::PlainText);
    Lbl_Rst[k]->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold;"));
    return pg;
}

QWidget *TDlgMngFnc::build_SetPage()
{
    auto *pg = new QWidget;
    auto *cap = new QLabel(QStringLiteral("  ") + tenroText("MNGS_SET_RCMSGCAP") + QStringLiteral("  "), pg);
    cap->setObjectName(QStringLiteral("SGrp_Set_RcMsg"));
    cap->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    cap->setGeometry(12, 12, 300, 24);
    Rbtn_Set_RcMsgYes = new QRadioButton(tenroText("MNGS_SET_RCMSGYES"), pg);
    Rbtn_Set_RcMsgYes->setGeometry(24, 40, 300, 24);
    Rbtn_Set_RcMsgNo = new QRadioButton(tenroText("MNGS_SET_RCMSGNO"), pg);
    Rbtn_Set_RcMsgNo->setGeometry(24, 68, 300, 24);
    // The choice is written through rec_Switch at once, without an OK button. Only the button
    // turning on writes, so each change stores one value.
    for (QRadioButton *r : {Rbtn_Set_RcMsgYes, Rbtn_Set_RcMsgNo})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on && rec_Switch)
                *rec_Switch = r == Rbtn_Set_RcMsgYes;
        });
    return pg;
}

// Showing the dialog goes back to page 0 and empties the user fields, so ini_FbtMsg and
// ini_TickOff must be called after it is shown. The setting is read back as well; without a switch
// the Yes button is checked.
void TDlgMngFnc::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    PageControl1->setCurrentIndex(0);
    for (int k = 0; k < 2; ++k) {
        LbEdt_UsID[k]->clear();
        LbEdt_UsNick[k]->clear();
        Lbl_Rst[k]->clear();
    }
    ((rec_Switch && !*rec_Switch) ? Rbtn_Set_RcMsgNo : Rbtn_Set_RcMsgYes)->setChecked(true);
}

// The nick stays empty when no nick_Of is supplied. Checking the apply button also releases a
// period field that a previous lift had locked; the period itself is kept.
void TDlgMngFnc::ini_UserPage(int k, const QString &usid)
{
    PageControl1->setCurrentIndex(1 + k);
    LbEdt_UsID[k]->setText(usid);
    LbEdt_UsNick[k]->setText(nick_Of ? nick_Of(usid) : QString());
    RBtn_OK[k]->setChecked(true);
    LbEdt_OpTm[k]->setEnabled(true);
}

void TDlgMngFnc::ini_FbtMsg(const QString &usid)
{
    ini_UserPage(0, usid);
}

void TDlgMngFnc::ini_TickOff(const QString &usid)
{
    ini_UserPage(1, usid);
}

int TDlgMngFnc::current_Page() const
{
    return PageControl1->currentIndex();
}

void TDlgMngFnc::refuse(const QString &msg)
{
    last_Msg = msg;
    Show_NPMsgDlg(msg, 20);
}

// The position of each argument is the contract with send_Hook. A notice carries the hall-only
// flag, the room flag, the room number and the text; "mute" and "kick" carry the user id, the
// seconds and the apply flag. Flags are "1" or "0". last_Msg is cleared first, so it is empty
// after a request that passed its checks.
void TDlgMngFnc::send(const QString &op, const QStringList &args)
{
    last_Msg.clear();
    if (send_Hook) {
        send_Hook(op, args);
        return;
    }
    // Without a transfer object nothing is sent. For a mute or kick the waiting timer then reports
    // that no result came.
    TKZGnrlTrsBean *b = gnrlTrsBean();
    if (!b)
        return;
    if (op == QLatin1String("notice"))
        b->dSnd_MngSysMsg(args[0] == QLatin1String("1"), args[1] == QLatin1String("1"), args[2].toInt(), args[3]);
    else if (op == QLatin1String("mute"))
        b->dSnd_MngFbtUsMsg(args[0], args[1].toInt(), args[2] == QLatin1String("1"));
    else
        b->dSnd_MngTickOffUsPtFm(args[0], args[1].toInt(), args[2] == QLatin1String("1"));
}

namespace {
// A script link would run in the notice pane of everyone who reads the notice. Browsers ignore
// blanks and control characters inside the scheme, so they are dropped before the look.
bool is_ScriptLink(const QString &link)
{
    // Lower-casing makes the prefix test independent of case: " Java Script:x" is compared as
    // "javascript:x" and matches.
    QString bare;
    for (const QChar c : link)
        if (c.unicode() > 0x20)
            bare += c.toLower();
    for (const char *s : {"javascript:", "vbscript:", "data:"})
        if (bare.startsWith(QLatin1String(s)))
            return true;
    return false;
}
} // namespace

void TDlgMngFnc::Btn_AddUrlLInkClick()
{
    // The link goes in as typed; only the HTML's own characters are escaped.
    const QString typed = Edt_Link->text().trimmed();
    if (typed.isEmpty())
        return;
    if (is_ScriptLink(typed)) {
        refuse(tenroText("MNGS_LINKSCRIPT"));
        return;
    }
    // A double quote in the link would end the href attribute early, and an angle bracket would
    // start a tag. The single arg call fills both places at once, so the address and the visible
    // text are the same.
    const QString l = typed.toHtmlEscaped();
    Memo_MsgCnt->appendPlainText(QStringLiteral("<a href=\"%1\"  target=\"_blank\"> %1 </a>").arg(l));
}

// The room number stays 0 for a notice that is not bound to a room. When the room box is ticked,
// an empty field or a number beyond int fails the conversion and is refused before the text is
// examined.
bool TDlgMngFnc::toSnd_SysNtMsg()
{
    int rmid = 0;
    if (ChkBx_CmRm->isChecked()) {
        bool ok = false;
        rmid = LbEdt_RmNum->text().trimmed().toInt(&ok);
        if (!ok) {
            refuse(tenroText("MNGS_RMIDNED"));
            return false;
        }
    }
    bool has = false;
    const QString text = TTenroUtils::get_MemoLinesString(Memo_MsgCnt->toPlainText().split(QLatin1Char('\n')), has);
    if (!has) {
        refuse(tenroText("MNGS_CNTEMPT"));
        return false;
    }
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    send(QStringLiteral("notice"),
         {flag(RBtn_2->isChecked()), flag(ChkBx_CmRm->isChecked()), QString::number(rmid), text});
    Btn_1->set_S_Enabled(false);
    Tm_1->start();
    return true;
}

// Turns the typed number into seconds: 5 gives 300 in minutes, 18000 in hours and 432000 in days.
// Text that is not a number gives 0, which the caller refuses like a typed 0.
int64_t TDlgMngFnc::period_Seconds(const QString &text, int unit)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    const int64_t mul = unit == 1 ? 3600 : unit == 2 ? 86400 : 60;
    // Far beyond any period: kept out of the multiplication's overflow.
    if (n > std::numeric_limits<int64_t>::max() / mul || n < std::numeric_limits<int64_t>::min() / mul)
        return n > 0 ? std::numeric_limits<int64_t>::max() : 0;
    return int64_t(n) * mul;
}

bool TDlgMngFnc::snd_UserOp(int k)
{
    const QString usid = LbEdt_UsID[k]->text().trimmed();
    const bool apply = RBtn_OK[k]->isChecked();
    // A lift sends 0 seconds whatever the field holds, so the period check below applies to new
    // mutes and kicks only.
    const int64_t secs = apply ? period_Seconds(LbEdt_OpTm[k]->text(), CBx_Tm[k]->currentIndex()) : 0;
    if (usid.isEmpty()) {
        refuse(tenroText("MSG_OP_USIDEMPTY"));
        return false;
    }
    // The wire carries 32 bits: a longer period is refused, not wrapped.
    if (apply && (secs <= 0 || secs > std::numeric_limits<int32_t>::max())) {
        refuse(tenroText("MSG_OP_OPTMEMPTY"));
        return false;
    }
    send(k == 0 ? QStringLiteral("mute") : QStringLiteral("kick"),
         {usid, QString::number(secs), apply ? QStringLiteral("1") : QStringLiteral("0")});
    // From here the page waits: the button stays disabled until dRec_OpRst or the timer enables
    // it, and the old result is removed so that it is not taken for the new one.
    Btn_Ok[k]->set_S_Enabled(false);
    Lbl_Rst[k]->clear();
    Timer_Lost[k]->start();
    return true;
}

bool TDlgMngFnc::dSnd_FbtMsg()
{
    return snd_UserOp(0);
}

bool TDlgMngFnc::dSnd_TickOff()
{
    return snd_UserOp(1);
}

// opemk 1 and 2 report a mute set and lifted, 3 and 4 the same for a kick. rstmk 0 is success, 1
// yields a message with the user id, and any other value gives the same text as a reply that never
// came.
void TDlgMngFnc::dRec_OpRst(int rstmk, int opemk, int optm, const QString &usnick, const QString &usid)
{
    // Keeps opemk - 1 inside the four message keys below; an unknown value changes nothing, and a
    // running wait goes on.
    if (opemk < 1 || opemk > 4)
        return;
    const int k = opemk <= 2 ? 0 : 1;
    // Stopped first, or the timer would later overwrite this result with the no-result text.
    Timer_Lost[k]->stop();
    Btn_Ok[k]->set_S_Enabled(true);
    // Brings up the page the reply belongs to, even if the manager has moved to another one
    // meanwhile.
    PageControl1->setCurrentIndex(1 + k);
    QString text;
    if (rstmk == 0) {
        static const char *const keys[4] = {"MSG_RST_FBTMSGOK", "MSG_RST_FBTMSGDL", "MSG_RST_TICKOFOK",
                                            "MSG_RST_TICKOFDL"};
        text = tenroText(keys[opemk - 1]).replace(QStringLiteral("%1%"), usnick).replace(QStringLiteral("%2%"), usid);
        // Only setting a mute or kick has a period to show, so the lift messages leave optm
        // unused.
        if (opemk == 1 || opemk == 3)
            text.replace(QStringLiteral("%3%"), TTenroUtils::get_TimeShowStr(optm));
    } else if (rstmk == 1) {
        text = tenroText("MSG_RST_USNOIST").replace(QStringLiteral("%1%"), usid);
    } else {
        text = tenroText("USGP_ERR_OPENORESULT").remove(QStringLiteral("%1%"));
    }
    Lbl_Rst[k]->setText(text);
}

void TDlgMngFnc::to_PaintInnerBkImg(bool)
{
    update();
}
