/*
 * Builds a frameless tool window around one centred, word-wrapped label. The text setter and
 * getter work straight on that label, so the box keeps no copy of its message.
 */
#include "CKZWaitSvBox.h"

#include <QLabel>
#include <QVBoxLayout>

TKZWaitSvBox::TKZWaitSvBox(QWidget *owner) : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    // Closing the box only hides it, so the same object and its label can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setStyleSheet(QStringLiteral("TKZWaitSvBox{background:#f4efe2;border:1px solid #8a6d3b}"));
    auto *lay = new QVBoxLayout(this);
    Lab_Msg = new QLabel(this);
    Lab_Msg->setAlignment(Qt::AlignCenter);
    Lab_Msg->setWordWrap(true);
    lay->addWidget(Lab_Msg);
    resize(260, 70);
}

void TKZWaitSvBox::set_ShowMsg(const QString &text)
{
    Lab_Msg->setText(text);
}

QString TKZWaitSvBox::get_ShowMsg() const
{
    return Lab_Msg->text();
}
