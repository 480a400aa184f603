/*
 * Shows a received short message and handles the reply and the block request. set_UsInfo fills the
 * window; Btn_OKClick checks the reply, sends it through the main window and closes. Every close
 * ends in closeEvent, which sends the block request if the box is ticked and then asks the main
 * window to drop the dialog by dlg_id. The caller has to set dlg_id and sdus_id itself, because
 * set_UsInfo touches neither.
 */
#include "CDialogRecShortMsg.h"
#include "CKZClickLabel.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"
#include "IResources.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// Keeps a memo at its maximum length while typing.
void limitMemo(QPlainTextEdit *m, int maxLen)
{
    // setPlainText fires textChanged again from inside this handler; the nested call finds the
    // text at exactly maxLen and stops, so the recursion is one level deep. Pasting 130 characters
    // with a limit of 100 keeps the first 100. Replacing the text puts the cursor at the start,
    // hence the move to the end.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, maxLen] {
        const QString t = m->toPlainText();
        if (t.size() > maxLen) {
            m->setPlainText(t.left(maxLen));
            m->moveCursor(QTextCursor::End);
        }
    });
}
} // namespace

TDialogRecShortMsg::TDialogRecShortMsg() : QDialog(nullptr, Qt::Window)
{
    const TTenroUiEnv &env = tenroUi();
    setFont(env.SFT_BIG);
    setFixedSize(361, 422);
    Image_FmBG = new TTenroImage(this);
    Image_FmBG->setGeometry(rect());
    Image_FmBG->size_PictureToCtrl();
    if (env.RES_MIX)
        TTenroDrawUtil::draw_BakImg(Image_FmBG, env.RES_MIX->get_ListPicture(QLatin1String(TResName::bak_bmpList), 7));

    Label_SdID = new QLabel(tenroText(QStringLiteral("CAP_SHORTMSGRECHINT")) + QStringLiteral(": "), this);
    Label_SdID->setGeometry(10, 12, 70, 22);
    Edit_SdID = new QLineEdit(this);
    Edit_SdID->setGeometry(80, 10, 90, 24);
    Edit_SdID->setReadOnly(true);
    Label_SdNick = new QLabel(tenroText(QStringLiteral("CAP_USNICK")) + QStringLiteral(": "), this);
    Label_SdNick->setGeometry(178, 12, 60, 22);
    Edit_SdNick = new QLineEdit(this);
    Edit_SdNick->setGeometry(238, 10, 112, 24);
    Edit_SdNick->setReadOnly(true);
    Memo_RecMsg = new QPlainTextEdit(this);
    Memo_RecMsg->setGeometry(10, 42, 341, 130);
    Memo_RecMsg->setReadOnly(true);
    Memo_RecMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label_ReplyHInt = new QLabel(tenroText(QStringLiteral("CAP_SHORTMSGREDO")) + QStringLiteral(" : "), this);
    Label_ReplyHInt->setGeometry(10, 178, 200, 22);
    Label_ReplyHInt->setStyleSheet(QStringLiteral("color:#800000"));
    Memo_SdMsg = new QPlainTextEdit(this);
    Memo_SdMsg->setGeometry(10, 202, 341, 130);
    limitMemo(Memo_SdMsg, MAX_MSG_LEN);
    ChkBx_AddPs = new QCheckBox(this);
    Lbl_AddPs = new TKZClickLabel(this);
    Lbl_AddPs->setWordWrap(true);
    // The text carries another user's nickname: never markup.
    Lbl_AddPs->setTextFormat(Qt::PlainText);
    Lbl_AddPs->setGeometry(30, 338, 320, 36);
    QFont bf = env.SFT_BIG;
    bf.setBold(true);
    Lbl_AddPs->setFont(bf);
    Lbl_AddPs->setStyleSheet(QStringLiteral("color:#800000"));
    ChkBx_AddPs->adjustSize();
    // Centres the box on the label's height: with a label at 338, 36 high, and a box 16 high, the
    // box lands at 338 + 10 = 348.
    ChkBx_AddPs->move(10, Lbl_AddPs->y() + (Lbl_AddPs->height() - ChkBx_AddPs->height()) / 2);
    Btn_Cancel = new QPushButton(tenroText(QStringLiteral("CAP_CLOSE")), this);
    Btn_OK = new QPushButton(tenroText(QStringLiteral("CAP_SHORTMSGREDO")), this);
    Btn_Cancel->setGeometry(40, 382, 120, 30);
    Btn_OK->setGeometry(200, 382, 120, 30);
    // Push buttons in a QDialog are auto-default, so a plain Enter could press one of them. With
    // that off, the keyboard sends only through Ctrl+Enter in keyPressEvent.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
    connect(Btn_OK, &QPushButton::clicked, this, &TDialogRecShortMsg::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QWidget::close);
    setWindowTitle(tenroText(QStringLiteral("CAP_SHORTMSG")));
    setTabOrder(Memo_SdMsg, Btn_OK);
    Memo_SdMsg->setFocus();
}

// The id shown here is also the one closeEvent blocks, while the reply goes to sdus_id, so both
// must name the same user.
void TDialogRecShortMsg::set_UsInfo(const QString &usid, const QString &nick, const QString &msg, bool canReply)
{
    Edit_SdID->setText(usid);
    Edit_SdNick->setText(nick);
    Lbl_AddPs->setText(TTenroUtils::fill_Pmt(tenroText(QStringLiteral("CAP_SET_ADUSTOPS")), 1, nick));
    Memo_RecMsg->setPlainText(msg.left(MAX_MSG_LEN).split(QLatin1Char('\n')).join(QLatin1Char('\n')));
    Btn_OK->setEnabled(canReply);
}

void TDialogRecShortMsg::Show_KZFMsgDlg(const QString &text)
{
    TKZBoxAsk a;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    tenro_AskBox(a);
}

// The checks run in order: empty text, shielded words, then the right to chat. Each refusal shows
// its notice and leaves the dialog open with the typed text intact. Without a main window the word
// check is skipped and the last notice appears with a ban time of 0.
void TDialogRecShortMsg::Btn_OKClick()
{
    // Ctrl+Enter calls this directly, without going through the button, so a disabled reply has to
    // be stopped here too.
    if (!Btn_OK->isEnabled())
        return;
    // Guards against the dialog being deleted while the send call runs; close() is reached only if
    // it still exists.
    QPointer<TDialogRecShortMsg> self(this);
    bool has = false;
    const QString text = TTenroUtils::get_MemoLinesString(Memo_SdMsg->toPlainText().split(QLatin1Char('\n')), has);
    IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    if (!has) {
        Show_KZFMsgDlg(tenroText(QStringLiteral("MSG_REPMSGISEMP")));
        return;
    }
    if (m && m->is_InWordShield(text)) {
        Show_KZFMsgDlg(tenroText(QStringLiteral("CAP_SYSWORDCIVILITYPLS")));
        return;
    }
    if (m && m->IS_CanChatAll()) {
        m->dotrs_UserReqSendShortMsg(sdus_id, text);
        if (self)
            close();
        return;
    }
    const int ban = m ? m->get_FbtMsgDwct() : 0;
    Show_KZFMsgDlg(
        TTenroUtils::fill_Pmt(tenroText(QStringLiteral("MSG_FBTMSG_SHOW")), 1, TTenroUtils::get_TimeShowStr(ban)));
}

void TDialogRecShortMsg::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        Btn_OKClick();
        return;
    }
    // Goes through close() so that closeEvent does the blocking and the removal.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDialogRecShortMsg::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    // A window can get more than one close event. The flag lets the first one through, so the
    // requests and the removal are not sent twice.
    if (close_reported)
        return;
    close_reported = true;
    IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    if (!m)
        return;
    const QString usid = Edit_SdID->text();
    if (ChkBx_AddPs->isChecked() && !usid.isEmpty()) {
        // A sender found in list 3 is taken out of it before being added to list 2; one who is not
        // there is just added.
        if (m->is_UserInList(3, usid))
            m->dotrs_ReqDelUserToSAct(3, usid);
        m->dotrs_ReqAddUserToSAct(2, usid);
    }
    // freed by the main window later, never here
    m->post_DelMsgDlg(dlg_id);
}
