/*
 * Puts up a small form with a caption, a memo and a pre-ticked check box, and keeps the typed text
 * within a length limit. The caller gives limit and caption through setNoteMsg; from then on each
 * text change is measured against m_MaxLen. Closing runs through done, which copies the memo into
 * msg_note for the caller to read.
 */
#include "CDlgMsgNtInput.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TDlgMsgNtInput::TDlgMsgNtInput() : TSPanelSkinForm(nullptr)
{
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("CAP_SYSTIPSHEAD"));
    QWidget *base = Panel_SPF_ContBase;
    auto *lay = new QVBoxLayout(base);
    Lbl_Note = new QLabel(base);
    Lbl_Note->setWordWrap(true);
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    Lbl_Note->setFont(f);
    lay->addWidget(Lbl_Note);
    Memo_Msg = new QPlainTextEdit(base);
    Memo_Msg->setFixedSize(409, 105);
    lay->addWidget(Memo_Msg);
    ChkBox_SysAutoGm = new QCheckBox(tenroText("QXCSMCT_MSG_SYSATGM"), base);
    ChkBox_SysAutoGm->setStyleSheet(QStringLiteral("color:#ff0000;font-weight:bold"));
    ChkBox_SysAutoGm->setChecked(true);
    lay->addWidget(ChkBox_SysAutoGm);
    auto *bar = new QHBoxLayout;
    lay->addLayout(bar);
    bar->addStretch(1);
    Btn_OK = new TKZImgGdiBitBtn(base);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, tenroUi().SFT_NORM, false);
    Btn_OK->set_Caption(tenroText("CAP_OK"));
    Btn_OK->setFixedSize(90, 26);
    bar->addWidget(Btn_OK);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgMsgNtInput::Btn_OKClick);
    // The memo never holds more than the caller allows.
    connect(Memo_Msg, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = Memo_Msg->toPlainText();
        if (t.size() > m_MaxLen) {
            // setPlainText raises textChanged again, so this handler runs nested. With a limit of
            // 30, a paste of 45 characters is cut to 30, and the nested run finds 30 > 30 false
            // and stops.
            Memo_Msg->setPlainText(t.left(m_MaxLen));
            // Replacing the text puts the cursor at the start; without this the next typed
            // character would land before the note.
            Memo_Msg->moveCursor(QTextCursor::End);
        }
    });
    resize(440, 260);
}

void TDlgMsgNtInput::setNoteMsg(int maxlen, const QString &caption)
{
    // A limit of 0 or below becomes 1.
    m_MaxLen = std::max(1, maxlen);
    Lbl_Note->setText(caption);
}

void TDlgMsgNtInput::Btn_OKClick()
{
    done(1);
}

QString TDlgMsgNtInput::get_Note() const
{
    bool has = false;
    return TTenroUtils::get_MemoLinesString(Memo_Msg->toPlainText().split(QLatin1Char('\n')), has);
}

void TDlgMsgNtInput::done(int r)
{
    // Every way of closing leaves the note behind.
    msg_note = get_Note();
    TSPanelSkinForm::done(r);
}
