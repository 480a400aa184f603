/*
 * Asks for a new nickname, checks it and passes it to the host, which does the sending. The
 * constructor builds the form, showEvent starts a fresh round by clearing the two flags, and both
 * the OK button and the Enter key run SBtn_OkClick. An accepted close ends in closeEvent, which
 * tells the host whether a change was sent.
 */
#include "CDlgStsChgNick.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IInfoPropsDlgHost.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TDlgStsChgNick::TDlgStsChgNick(IInfoPropsDlgHost *host) : m_host(host)
{
    set_S_Title(tenroText("CAP_USNICK_NEW"));
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    auto *g = new QGridLayout(Panel_SPF_ContBase);
    Lbl_Ori = new QLabel(tenroText("LGIN_USNK") + QStringLiteral(" : "), Panel_SPF_ContBase);
    Lbl_New = new QLabel(tenroText("CAP_USNICK_NEW") + QStringLiteral(" : "), Panel_SPF_ContBase);
    Lbl_New->setStyleSheet(QStringLiteral("color: rgb(128,0,0)"));
    Edt_Ori = new QLineEdit(Panel_SPF_ContBase);
    Edt_Ori->setReadOnly(true);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    Edt_Ori->setText(me ? me->user_nickname : QString());
    Edt_New = new QLineEdit(Panel_SPF_ContBase);
    // The limit counts the text as typed, outer blanks included, because trimming waits until OK.
    Edt_New->setMaxLength(20);
    // The prompt is a placeholder: it is never taken for the nickname.
    Edt_New->setPlaceholderText(tenroText("LGIN_NT_2"));
    SBtn_Ok = new QPushButton(tenroText("CAP_OK"), Panel_SPF_ContBase);
    SBtn_Cnl = new QPushButton(tenroText("CAP_CANCEL"), Panel_SPF_ContBase);
    g->addWidget(Lbl_Ori, 0, 0);
    g->addWidget(Edt_Ori, 0, 1, 1, 2);
    g->addWidget(Lbl_New, 1, 0);
    g->addWidget(Edt_New, 1, 1, 1, 2);
    g->addWidget(SBtn_Ok, 2, 1);
    g->addWidget(SBtn_Cnl, 2, 2);
    connect(SBtn_Ok, &QPushButton::clicked, this, [this] { SBtn_OkClick(); });
    connect(SBtn_Cnl, &QPushButton::clicked, this, [this] { close(); });
    connect(Edt_New, &QLineEdit::returnPressed, this, [this] { SBtn_OkClick(); });
}

void TDlgStsChgNick::showEvent(QShowEvent *e)
{
    issel_ok = false;
    m_closed = false;
    TKZDlgRpSkinIntface::showEvent(e);
    Edt_New->setFocus();
}

void TDlgStsChgNick::SBtn_OkClick()
{
    const QString nick = Edt_New->text().trimmed();
    // A blank or unchanged nickname does nothing and leaves the dialog open.
    if (nick.isEmpty() || nick == Edt_Ori->text())
        return;
    QString msg;
    if (!TTenroUtils::chkUsNick_IsVid(nick, msg)) {
        if (m_host)
            m_host->show_Msg(msg, 20);
        return;
    }
    if (m_host && m_host->is_InWordShield(nick)) {
        m_host->show_Msg(tenroText("CAP_SYSWORDCIVILITYPLS"), 20);
        return;
    }
    // Set before close(), because closeEvent runs inside that call and reports this flag.
    issel_ok = true;
    if (m_host)
        m_host->send_StsUsInf(sts_id, nick);
    close();
}

void TDlgStsChgNick::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    // A refused close leaves the dialog open, so nothing is reported. m_closed holds back a second
    // report until the next showEvent clears it.
    if (!e->isAccepted() || m_closed)
        return;
    m_closed = true;
    if (m_host)
        m_host->infoDlg_Closed(DLG_TYPE, issel_ok);
}
