/*
 * Edits a room message in a modal-style dialog: set_OriMsg fills the editor, and OK stores the
 * text in rm_nmsg and closes with result 1.
 */
#include "CDlgMsgInput.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgMsgInput::TDlgMsgInput()
{
    set_S_Title(tenroText("ROOM_UPDMSG"));
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    auto *lay = new QVBoxLayout(Panel_SPF_ContBase);
    Lbl_Note = new QLabel(tenroText("CAP_RMMSG"), Panel_SPF_ContBase);
    QFont f = Lbl_Note->font();
    f.setBold(true);
    Lbl_Note->setFont(f);
    RchEdt_Msg = new QPlainTextEdit(Panel_SPF_ContBase);
    SBtn_OK = new QPushButton(tenroText("CAP_OK"), Panel_SPF_ContBase);
    lay->addWidget(Lbl_Note);
    lay->addWidget(RchEdt_Msg, 1);
    lay->addWidget(SBtn_OK, 0, Qt::AlignRight);
    connect(SBtn_OK, &QPushButton::clicked, this, [this] { SBtn_OKClick(); });
    resize(420, 260);
}

void TDlgMsgInput::set_OriMsg(const QString &orimsg)
{
    rm_nmsg = orimsg;
    // The editor gets plain line feeds, while rm_nmsg keeps the message as it came; get_NewMsg
    // splits at the line feeds again.
    RchEdt_Msg->setPlainText(QString(orimsg).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TDlgMsgInput::get_NewMsg() const
{
    bool has = false;
    const QString s = TTenroUtils::get_RchEditLinesString(RchEdt_Msg->toPlainText().split(QLatin1Char('\n')), has);
    return has ? s : QString();
}

void TDlgMsgInput::SBtn_OKClick()
{
    // Stored before done, so the new text is ready when the dialog reports its result.
    rm_nmsg = get_NewMsg();
    done(1);
}
