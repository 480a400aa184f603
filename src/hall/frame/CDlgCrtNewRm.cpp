/*
 * Collects the settings of a new room, checks them and leaves them in the public c_ fields for the
 * caller. The constructor builds two stacked pages; choose_Page selects one by the own user's
 * rights, and that page's rule shows or hides controls as the radio buttons change. set_ChsType
 * supplies the game kind, and with it the picture, the relayed-room lists and the preset web
 * address. OK runs to_CrtRmOK, which clears the old results, reads the current page and closes
 * with 1, or shows a message and stays open. Cancel closes with 2.
 */
#include "CDlgCrtNewRm.h"

#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IMainWndLookup.h"
#include "IResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolTip>

#include <initializer_list>

namespace dlgcrtnewrm_detail {
// Counted in QString units (UTF-16), so a character outside the basic plane uses up two of the 60.
constexpr int kMsgLen = 60;

QLabel *caption(QWidget *parent, const QString &text, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 22);
    return l;
}

// A description box that keeps at most kMsgLen characters.
QPlainTextEdit *msgEdit(QWidget *parent, const QRect &r)
{
    auto *e = new QPlainTextEdit(parent);
    e->setGeometry(r);
    e->setFont(tenroUi().SFT_BIG);
    // setPlainText raises textChanged again from inside this handler. The second pass sees exactly
    // 60 units and does nothing, which ends the recursion.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
        const QString t = e->toPlainText();
        if (t.size() > kMsgLen)
            e->setPlainText(t.left(kMsgLen));
    });
    return e;
}

// The off state sets black explicitly instead of clearing the style sheet, so the label does not
// fall back to a colour inherited from the skin.
void markLabel(QLabel *l, bool on)
{
    l->setStyleSheet(on ? QStringLiteral("color: red; font-weight: bold;") : QStringLiteral("color: black;"));
}

// Null when the context holds no user; the callers test for that and then treat the user as having
// no special rights.
const TTenroUserInfo *ownUser()
{
    return tenroCtx().USER_INFO;
}

// Without a main window lookup the bare number stands in for the name. With one, the result can
// still be blank, which choose_Page handles.
QString club_Name(int grpid)
{
    IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    return lk ? lk->get_GroupName(grpid) : QString::number(grpid);
}

// An entry of the web address list ("name=value" lines).
QString url_Text(const char *name)
{
    // The cast gives null both when there is no resource object and when it is of another class;
    // the address is then simply empty.
    const auto *mix = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    if (!mix)
        return {};
    // The equals sign is part of the prefix, so a name that merely begins another name does not
    // match. For NTURL_NTBCGO the head is 13 characters long and the value starts at index 13. The
    // first matching line wins.
    const QString head = QLatin1String(name) + QLatin1Char('=');
    for (const QString &line : mix->WebUrlDic_List)
        if (line.startsWith(head, Qt::CaseInsensitive))
            return line.mid(head.size()).trimmed();
    return {};
}
} // namespace dlgcrtnewrm_detail

using namespace dlgcrtnewrm_detail;

// Keeps only the pointer to the room manager, which must therefore outlive the dialog. The pages
// have to be built before the font loop and choose_Page at the end, because both dereference the
// pages' controls.
TDlgCrtNewRm::TDlgCrtNewRm(const TTenroRoomListManager *vrrooms) : m_VRRooms(vrrooms)
{
    setFont(tenroUi().SFT_BIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("CAP_CREATEROOM"));
    QWidget *base = Panel_SPF_ContBase;
    NtBook = new QStackedWidget(base);
    NtBook->setGeometry(0, 0, 514, 460);
    // the pages lie on the light veil: their dark captions did not read on the blue skin
    NtBook->setAutoFillBackground(true);
    QPalette veil = NtBook->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    NtBook->setPalette(veil);
    NtBook->addWidget(build_PgNorm());
    NtBook->addWidget(build_PgMnger());
    Img_ChsType = new QLabel(base);
    Img_ChsType->setGeometry(8, 466, 55, 55);
    Btn_Ok = new TKZImgGdiBitBtn(base);
    Btn_Cancel = new TKZImgGdiBitBtn(base);
    IResources *res = tenroUi().RES_MIX;
    // The index selects the button, its picture in both icon lists and its place: 0 is OK at x
    // 300, 1 is Cancel at x 404. Without resources the buttons get null images and keep their
    // captions.
    for (int i = 0; i < 2; ++i) {
        TKZImgGdiBitBtn *b = i == 0 ? Btn_Ok : Btn_Cancel;
        const QImage ic = res ? res->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnList), i) : QImage();
        const QImage ica = res ? res->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnAList), i) : QImage();
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ic, ica, tenroUi().SFT_NORM, false);
        b->set_Caption(tenroText(i == 0 ? "CAP_OK" : "CAP_CANCEL"));
        b->setGeometry(300 + i * 104, 476, 96, 30);
    }
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    connect(Btn_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { to_CrtRmOK(); });
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
    // Guessing, password, address, fee and voice stand out in the large bold font; guessing, fee and
    // voice in red (a shade darker than pure red, which reads under 4.5 : 1 on the light pages).
    QFont xb = tenroUi().SFT_XBIG;
    xb.setBold(true);
    for (QWidget *w :
         std::initializer_list<QWidget *>{CkBox_PrGuess, Edit_Pwd, Edt_NtBcUrl, Edt_Scl_Fee, CkBox_IsSound})
        w->setFont(xb);
    for (QWidget *w : std::initializer_list<QWidget *>{CkBox_PrGuess, Edt_Scl_Fee, CkBox_IsSound})
        w->setStyleSheet(QStringLiteral("color: #c00000;"));
    // The larger font needs a taller box.
    for (QWidget *w :
         std::initializer_list<QWidget *>{CkBox_PrGuess, Edit_Pwd, Edt_NtBcUrl, Edt_Scl_Fee, CkBox_IsSound})
        w->resize(w->width(), qMax(w->height(), w->sizeHint().height()));
    // tall enough for the game kind's picture below the pages
    resize(524, 466 + 55 + 2 + SPF_CONT_TOP + SPF_CONT_INSET);
    // Run last so that the dialog has a valid page and control visibility even before its first
    // show event.
    choose_Page();
}

TDlgCrtNewRm::~TDlgCrtNewRm() = default;

QWidget *TDlgCrtNewRm::build_PgNorm()
{
    // Created without a parent; addWidget on the stacked widget takes ownership of the page.
    auto *pg = new QWidget;
    caption(pg, tenroText("CAP_RMSELTYPE"), 8, 4, 200);
    RdBtn_RmGm = new QRadioButton(tenroText("CAP_RMNORMGM"), pg);
    RdBtn_RmGm->setGeometry(16, 28, 180, 24);
    RdBtn_RmGm->setChecked(true);
    RdBtn_RmCls = new QRadioButton(tenroText("CAP_RMSTUDY"), pg);
    RdBtn_RmCls->setGeometry(16, 54, 180, 24);
    RdBtn_RmBdBoc = new QRadioButton(tenroText("VRGM_BOCUSVDRM"), pg);
    RdBtn_RmBdBoc->setGeometry(16, 80, 180, 24);
    RdBtn_Boc_Vip = new QRadioButton(tenroText("VRGM_GMBOCRM2"), pg);
    RdBtn_Boc_Vip->setGeometry(16, 106, 180, 24);
    const TTenroUserInfo *me = ownUser();
    RdBtn_Boc_Vip->setVisible(me && me->ustype_IsBocUser());
    // Connected after the default button was checked, because set_RBtnChk_1 uses controls that are
    // created further down. A change of choice raises toggled on two buttons; only the one turning
    // on runs the rule.
    for (QRadioButton *r : {RdBtn_RmGm, RdBtn_RmCls, RdBtn_RmBdBoc, RdBtn_Boc_Vip})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                set_RBtnChk_1();
        });
    CkBox_Pwd = new QCheckBox(tenroText("CAP_RMNOTPMT"), pg);
    CkBox_Pwd->setGeometry(16, 140, 180, 24);
    Lbl_CkPwd = caption(pg, QString(), 0, 0, 0);
    Lbl_CkPwd->hide();
    Label_Pwd = caption(pg, tenroText("CAP_PWD") + QStringLiteral(" : "), 16, 168, 60);
    Edit_Pwd = new QLineEdit(pg);
    Edit_Pwd->setGeometry(80, 168, 110, 24);
    Edit_Pwd->setMaxLength(8);
    // Blanks pass the validator as well as digits, so to_CrtRmOK trims the text before it tests
    // for an empty password.
    Edit_Pwd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), Edit_Pwd));
    // The rule is shown before typing, and said again when a key is refused, rather than letters
    // vanishing without a word. Shown while typed, hidden afterwards; the echo is switched by hand
    // because Qt's echo-on-edit mode clears the field when typing resumes after a focus change.
    Edit_Pwd->setPlaceholderText(tenroText("CAP_PWDDIGITS"));
    Edit_Pwd->setToolTip(tenroText("MSG_PWDDIGITS"));
    Edit_Pwd->setEchoMode(QLineEdit::Password);
    // Routes the field's focus events through eventFilter, which switches the echo mode.
    Edit_Pwd->installEventFilter(this);
    connect(Edit_Pwd, &QLineEdit::inputRejected, this, [this] {
        QToolTip::showText(Edit_Pwd->mapToGlobal(QPoint(0, Edit_Pwd->height())), tenroText("MSG_PWDDIGITS"), Edit_Pwd);
    });
    Edit_Pwd->setEnabled(false);
    // Unticking empties the field as well as disabling it, so an earlier password does not come
    // back when the box is ticked again.
    connect(CkBox_Pwd, &QCheckBox::toggled, this, [this](bool on) {
        Edit_Pwd->setEnabled(on);
        if (!on)
            Edit_Pwd->clear();
        CkBox_Pwd->setStyleSheet(on ? QStringLiteral("color: red; font-weight: bold;") : QString());
    });
    CkBox_IsSound = new QCheckBox(tenroText("CAP_STDYSOUND"), pg);
    CkBox_IsSound->setGeometry(16, 200, 180, 24);
    CkBox_IsSound->setChecked(true);
    // The relayed-room list and its caption belong to the board-broadcast choice, which no
    // visibility rule shows.
    Lbl_VRRm_1 = caption(pg, tenroText("VRGM_GMBOCSELCAP"), 16, 230, 110);
    Lbl_VRRm_1->hide();
    CmBox_AllVRRm_1 = new QComboBox(pg);
    CmBox_AllVRRm_1->setGeometry(130, 230, 300, 24);
    Lbl_RmMsg_1 = caption(pg, tenroText("CAP_RMMSG"), 8, 262, 200);
    REdt_RmMsg_1 = msgEdit(pg, QRect(16, 286, 480, 80));

    Pnl_SclLmtBs = new QWidget(pg);
    Pnl_SclLmtBs->setGeometry(210, 89, 290, 130);
    ChkBx_Scl_LmtGrp = new QCheckBox(Pnl_SclLmtBs);
    ChkBx_Scl_LmtGrp->setGeometry(4, 4, 20, 24);
    Lbl_Scl_LmtGrp = caption(Pnl_SclLmtBs, QString(), 26, 4, 260);
    ChkBx_Scl_Fee = new QCheckBox(Pnl_SclLmtBs);
    ChkBx_Scl_Fee->setGeometry(4, 36, 20, 24);
    Lbl_Scl_Fee = caption(Pnl_SclLmtBs, tenroText("MNY_CMPFCAP"), 26, 36, 200);
    Rdb_Scl_Gold = new QRadioButton(get_MnyKindCaption(1), Pnl_SclLmtBs);
    Rdb_Scl_Gold->setGeometry(26, 64, 90, 24);
    Rdb_Scl_Gold->setChecked(true);
    Rdb_Scl_Copp = new QRadioButton(get_MnyKindCaption(3), Pnl_SclLmtBs);
    Rdb_Scl_Copp->setGeometry(120, 64, 90, 24);
    Edt_Scl_Fee = new QLineEdit(QStringLiteral("0"), Pnl_SclLmtBs);
    Edt_Scl_Fee->setGeometry(26, 94, 160, 24);
    Edt_Scl_Fee->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edt_Scl_Fee));
    // textEdited fires for the user's typing only, so the setText below does not call this handler
    // again. setText moves the caret to the end, hence the caret is put back afterwards.
    connect(Edt_Scl_Fee, &QLineEdit::textEdited, this, [this](const QString &t) {
        int32_t caret = Edt_Scl_Fee->cursorPosition();
        const QString nt = TTenroUtils::LbEdt_ValChange(t, caret);
        if (nt != t) {
            Edt_Scl_Fee->setText(nt);
            Edt_Scl_Fee->setCursorPosition(caret);
        }
    });
    // Shared by the initial state and the toggle handler. The connection captures a copy of this
    // lambda, since the local one is gone once the page is built.
    auto feeCtrls = [this](bool enb) {
        for (QWidget *w : {static_cast<QWidget *>(Rdb_Scl_Gold), static_cast<QWidget *>(Rdb_Scl_Copp),
                           static_cast<QWidget *>(Edt_Scl_Fee)})
            w->setEnabled(enb);
    };
    // The fee box starts unticked and has raised no toggle yet, so the starting state is set by
    // hand.
    feeCtrls(false);
    connect(ChkBx_Scl_Fee, &QCheckBox::toggled, this, [this, feeCtrls](bool on) {
        feeCtrls(on);
        markLabel(Lbl_Scl_Fee, on);
        if (!on)
            Edt_Scl_Fee->setText(QStringLiteral("0"));
    });
    connect(ChkBx_Scl_LmtGrp, &QCheckBox::toggled, this, [this](bool on) { markLabel(Lbl_Scl_LmtGrp, on); });
    // Hides the fee controls without unticking them, so the choice returns with the sound.
    // to_CrtRmOK in turn ignores the fee while sound is off.
    connect(CkBox_IsSound, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : {static_cast<QWidget *>(ChkBx_Scl_Fee), static_cast<QWidget *>(Lbl_Scl_Fee),
                           static_cast<QWidget *>(Rdb_Scl_Gold), static_cast<QWidget *>(Rdb_Scl_Copp),
                           static_cast<QWidget *>(Edt_Scl_Fee)})
            w->setVisible(on);
    });
    return pg;
}

// Acts on the focus change and still passes the event on; swallowing it would keep the line edit
// from handling its own focus.
bool TDlgCrtNewRm::eventFilter(QObject *o, QEvent *e)
{
    if (o == Edit_Pwd && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        Edit_Pwd->setEchoMode(e->type() == QEvent::FocusIn ? QLineEdit::Normal : QLineEdit::Password);
    return TKZDlgRpSkinIntface::eventFilter(o, e);
}

QWidget *TDlgCrtNewRm::build_PgMnger()
{
    auto *pg = new QWidget;
    caption(pg, tenroText("CAP_RMSELTYPE"), 8, 4, 200);
    RdBtn_CRm_Boc_2 = new QRadioButton(tenroText("VRGM_GMBOCRM"), pg);
    RdBtn_CRm_Boc_2->setGeometry(16, 28, 200, 24);
    RdBtn_CRm_VrGm = new QRadioButton(tenroText("CAP_RMBOCGM"), pg);
    RdBtn_CRm_VrGm->setGeometry(16, 54, 200, 24);
    RdBtn_CRm_VrGm->setChecked(true);
    RdBtn_CRm_NtBoc = new QRadioButton(tenroText("ROOM_NTBCCP"), pg);
    RdBtn_CRm_NtBoc->setGeometry(16, 80, 200, 24);
    // As on the other page, the default button is checked before the handlers are connected, so
    // the rule does not run while the address controls are still null.
    for (QRadioButton *r : {RdBtn_CRm_Boc_2, RdBtn_CRm_VrGm, RdBtn_CRm_NtBoc})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                set_RBtnChk_2();
        });
    Lbl_VRRm_2 = caption(pg, tenroText("VRGM_GMBOCSELCAP"), 16, 112, 110);
    Lbl_VRRm_2->hide();
    CmBox_AllVRRm_2 = new QComboBox(pg);
    CmBox_AllVRRm_2->setGeometry(130, 112, 300, 24);
    caption(pg, tenroText("CAP_RMMSG"), 8, 144, 200);
    REdt_RmMsg_2 = msgEdit(pg, QRect(16, 168, 480, 80));
    CkBox_PrGuess = new QCheckBox(tenroText("ROOM_GSBCNT"), pg);
    CkBox_PrGuess->setGeometry(16, 256, 300, 24);
    Lbl_NtBcUrl = caption(pg, tenroText("ROOM_NTBCUR"), 16, 288, 100);
    Edt_NtBcUrl = new QLineEdit(pg);
    Edt_NtBcUrl->setGeometry(120, 288, 376, 24);
    return pg;
}

// Game kinds 1 and 2 have their own picture and address entry; any other value takes the Go ones.
// A picture that cannot be loaded leaves the previous one in place. The address field is
// overwritten on each call, including what the user typed there.
void TDlgCrtNewRm::set_ChsType(int chstype)
{
    c_chstp = chstype;
    set_S_Title(tenroText("CAP_CREATEROOM"));
    if (IResources *res = tenroUi().RES_MIX) {
        const char *pic = chstype == 1 ? "Invate_CChs" : chstype == 2 ? "Invate_IChs" : "Invate_Go";
        const QImage img = res->get_Picture(QString::fromLatin1(pic));
        if (!img.isNull())
            Img_ChsType->setPixmap(QPixmap::fromImage(img));
    }
    ini_VrGmInfo(chstype);
    Edt_NtBcUrl->setText(url_Text(chstype == 1 ? "NTURL_NTBCCC" : chstype == 2 ? "NTURL_NTBCIC" : "NTURL_NTBCGO"));
}

// Refills both lists with the rooms of one game kind. Position i in either combo box and in
// VRRm_List must mean the same room, since get_SelVRGmRmNum turns a combo index into a room number
// through that list.
void TDlgCrtNewRm::ini_VrGmInfo(int chstype)
{
    // Cleared before the null test, so a dialog without a room manager ends up with empty lists
    // rather than old ones.
    VRRm_List.clear();
    CmBox_AllVRRm_1->clear();
    CmBox_AllVRRm_2->clear();
    if (!m_VRRooms)
        return;
    for (const TTenroRoomInfo *r : m_VRRooms->get_roomlist()) {
        // Skipped rooms add nothing to any of the three lists, which keeps their indexes equal.
        if (!r || r->chess_type != chstype)
            continue;
        const QString item = QString::number(r->room_num) + QStringLiteral(" - ") + r->room_msg;
        CmBox_AllVRRm_1->addItem(item);
        CmBox_AllVRRm_2->addItem(item);
        VRRm_List << r->room_num;
    }
    if (!VRRm_List.isEmpty()) {
        CmBox_AllVRRm_1->setCurrentIndex(0);
        CmBox_AllVRRm_2->setCurrentIndex(0);
    }
}

// Answers for the current page only. The result is -1 when that page's broadcast button is not
// checked or nothing is selected; an empty combo box reports index -1.
int TDlgCrtNewRm::get_SelVRGmRmNum() const
{
    const bool mng = NtBook->currentIndex() == 1;
    const QRadioButton *boc = mng ? RdBtn_CRm_Boc_2 : RdBtn_RmBdBoc;
    const QComboBox *cb = mng ? CmBox_AllVRRm_2 : CmBox_AllVRRm_1;
    const int idx = cb->currentIndex();
    if (!boc->isChecked() || idx < 0 || idx >= VRRm_List.size())
        return -1;
    return VRRm_List[idx];
}

// Reads the own user afresh on each call; with no user it falls back to page 0 and hides the
// special choices. The page's rule runs last, after the page and the club controls are set.
void TDlgCrtNewRm::choose_Page()
{
    const TTenroUserInfo *me = ownUser();
    const bool mng = me && me->ustype_CanMnyQXCntRm();
    NtBook->setCurrentIndex(mng ? 1 : 0);
    // The board broadcast of an existing relayed room is not offered.
    RdBtn_CRm_Boc_2->hide();
    RdBtn_RmBdBoc->hide();
    RdBtn_Boc_Vip->setVisible(me && me->ustype_IsBocUser());
    // Only a club member sees the club limit.
    const bool member = me && me->ustype_IsInQXGroup();
    ChkBx_Scl_LmtGrp->setVisible(member);
    Lbl_Scl_LmtGrp->setVisible(member);
    if (!member) {
        // A tick left from an earlier user would otherwise still count in to_CrtRmOK, which looks
        // at the box and not at its visibility.
        ChkBx_Scl_LmtGrp->setChecked(false);
    } else {
        // a club the lists do not name (yet) reads without empty brackets
        const QString club = club_Name(me->user_orgid).trimmed();
        Lbl_Scl_LmtGrp->setText(
            tenroText("MNY_GRPONCM")
                .replace(QStringLiteral("%1%"),
                         club.isEmpty() ? QString() : QStringLiteral(" 【 ") + club + QStringLiteral(" 】 ")));
    }
    if (mng)
        set_RBtnChk_2();
    else
        set_RBtnChk_1();
}

// The password controls go away for the RdBtn_Boc_Vip room, and the sound box and limits panel
// appear for the study room alone. The description's caption changes too, and to_CrtRmOK quotes
// that caption when the text is missing.
void TDlgCrtNewRm::set_RBtnChk_1()
{
    Pnl_SclLmtBs->hide();
    const bool vr = RdBtn_Boc_Vip->isChecked();
    const bool school = RdBtn_RmCls->isChecked();
    CkBox_Pwd->setVisible(!vr);
    Label_Pwd->setVisible(!vr);
    Edit_Pwd->setVisible(!vr);
    Edit_Pwd->setEnabled(CkBox_Pwd->isChecked());
    CkBox_IsSound->setVisible(school);
    CmBox_AllVRRm_1->hide();
    Lbl_RmMsg_1->setText(tenroText(vr ? "VRGM_NAME" : "CAP_RMMSG"));
    Pnl_SclLmtBs->setVisible(school);
}

// The web address and the guessing box exclude each other: a tick hidden here is not read, because
// to_CrtRmOK takes it in the other branch only.
void TDlgCrtNewRm::set_RBtnChk_2()
{
    const bool web = RdBtn_CRm_NtBoc->isChecked();
    CkBox_PrGuess->setVisible(!web);
    CmBox_AllVRRm_2->hide();
    Lbl_NtBcUrl->setVisible(web);
    Edt_NtBcUrl->setVisible(web);
}

// c_chstp is left out on purpose of the reset: set_ChsType fills it, not the OK check, so clearing
// it would lose the game kind after a refusal.
void TDlgCrtNewRm::reset_Result()
{
    c_rmtp = 0;
    c_islock = c_issound = c_isbcogs = c_ismnger = false;
    c_pwd.clear();
    c_rmnturl.clear();
    c_rmmsg.clear();
    c_alrmnum = c_grpid = c_mnytp = c_mnyct = 0;
    last_Msg.clear();
}

// The text is stored before the message is shown, so last_Msg is already set while the message
// dialog is up.
void TDlgCrtNewRm::refuse(const QString &msg)
{
    last_Msg = msg;
    Show_NPMsgDlg(msg, 20);
}

// The fields are valid only after a true result. A refusal can leave some of them filled: an
// unreadable fee, for instance, returns false with c_rmtp already 1.
bool TDlgCrtNewRm::to_CrtRmOK()
{
    reset_Result();
    if (NtBook->currentIndex() == 1) {
        c_ismnger = true;
        // Joins the lines with nothing between them, so "ab" over "cd" becomes "abcd" and the
        // description travels as a single line.
        c_rmmsg = REdt_RmMsg_2->toPlainText().split(QLatin1Char('\n')).join(QString());
        if (RdBtn_CRm_NtBoc->isChecked()) {
            c_rmnturl = Edt_NtBcUrl->text().trimmed();
            // Measured after trimming: 11 characters are refused, 12 are accepted.
            if (c_rmnturl.size() <= 11) {
                refuse(tenroText("ROOM_NTURLC"));
                return false;
            }
            c_rmtp = 24;
        } else {
            // Room type 9 also comes from page 0; c_ismnger tells the two apart, true here and
            // false there.
            c_rmtp = 9;
            c_isbcogs = CkBox_PrGuess->isChecked();
        }
        done(1);
        return true;
    }
    c_rmmsg = REdt_RmMsg_1->toPlainText().split(QLatin1Char('\n')).join(QString());
    // Leaves before the password is looked at. A box ticked earlier and now hidden therefore has
    // no effect, and c_islock stays false from the reset.
    if (RdBtn_Boc_Vip->isChecked()) {
        if (c_rmmsg.trimmed().isEmpty()) {
            refuse(tenroText("MSG_DATAEP_ERRIPT")
                       .replace(QStringLiteral("%1%"),
                                QStringLiteral("【 ") + Lbl_RmMsg_1->text() + QStringLiteral(" 】")));
            return false;
        }
        c_rmtp = 9;
        done(1);
        return true;
    }
    const QString pwd = Edit_Pwd->text().trimmed();
    if (CkBox_Pwd->isChecked() && pwd.isEmpty()) {
        refuse(tenroText("MSG_PWDRMIPT"));
        return false;
    }
    c_islock = CkBox_Pwd->isChecked();
    c_pwd = c_islock ? pwd : QString();
    if (!RdBtn_RmCls->isChecked()) {
        c_rmtp = 3;
        done(1);
        return true;
    }
    c_rmtp = 1;
    c_issound = CkBox_IsSound->isChecked();
    const TTenroUserInfo *me = ownUser();
    // A club number below 400 leaves c_grpid at 0, that is no limit, and raises no message.
    if (ChkBx_Scl_LmtGrp->isChecked() && me && me->user_orgid >= 400)
        c_grpid = me->user_orgid;
    if (ChkBx_Scl_Fee->isChecked() && c_issound) {
        bool ok = false;
        // "12,500" reads as 12500. An empty field or a number beyond int, such as 3,000,000,000,
        // fails the conversion and is refused.
        const int amount = Edt_Scl_Fee->text().remove(QLatin1Char(',')).trimmed().toInt(&ok);
        if (!ok) {
            refuse(tenroText("MNY_MNYINPUTERROR"));
            return false;
        }
        // An amount of 0 is accepted as no fee: money kind and amount both stay 0.
        if (amount >= 1) {
            // The numbers are the same ones that gave the two radio buttons their captions through
            // get_MnyKindCaption.
            const int kind = Rdb_Scl_Gold->isChecked() ? 1 : 3;
            QString msg;
            if (chk_MnyFeeVal(kind, amount, msg) != 1) {
                refuse(msg);
                return false;
            }
            c_mnytp = kind;
            c_mnyct = amount;
        }
    }
    done(1);
    return true;
}

void TDlgCrtNewRm::to_PaintInnerBkImg(bool)
{
    choose_Page();
    update();
}

// The base class handles the event first; then the page is chosen again, as the user's rights or
// club may differ from those at construction.
void TDlgCrtNewRm::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    choose_Page();
}
