// Hall chat line and information pane: "/N" enters room N, filtered words stop the line, face
// codes are appended, and the pane scrolls only while automatic scrolling is on.
#include "CFrameHall.h"

#include "CKZWebBSUtil.h"
#include "CKZWordShield.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>

void TFrameHall::do_HallChatSend(const QString &text)
{
    if (text.isEmpty())
        return;
    const TKZWordShield *shield = m_Shield ? m_Shield : m_Host->word_Shield();
    if (shield && shield->Is_InWordShield(text)) {
        add_HallInfo(TTenroUtils::get_HtmlSystemTipsString(tenroText(QStringLiteral("CAP_SYSTIPSHEAD")),
                                                           tenroText(QStringLiteral("CAP_SYSWORDCIVILITYPLS"))),
                     false);
        return;
    }
    const int rmid = TTenroUtils::parse_ChatMsgIsToRoom(text);
    if (rmid > 0) {
        m_Host->dotrs_AppComInRoom(rmid);
        return;
    }
    m_Host->dotrs_SendChatTxtMsg(-1, text);
}

void TFrameHall::Edit_ChatReturn()
{
    const QString text = Edit_Chat->text();
    Edit_Chat->clear();
    Edit_Chat->setFocus();
    do_HallChatSend(text);
}

void TFrameHall::add_FaceCode(const QString &code)
{
    Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + code);
    Edit_Chat->setFocus();
    Edit_Chat->end(false);
}

void TFrameHall::add_HallInfo(const QString &infostr, bool)
{
    if (infostr.isEmpty())
        return;
    QScrollBar *sb = WBsw_HallInfo->verticalScrollBar();
    const int keep = sb->value();
    SWeb_HallInfo->add_WebShowMsg(infostr);
    // The pane object scrolls by itself; with automatic scrolling off the view stays put.
    if (hallinfo_autoscroll)
        sb->setValue(sb->maximum());
    else
        sb->setValue(keep);
    Q_EMIT sig_Note(QStringLiteral("hallinfo %1").arg(WBsw_HallInfo->toPlainText().split(QLatin1Char('\n')).last()));
}

QString TFrameHall::hallInfo_PlainText() const
{
    return WBsw_HallInfo->toPlainText();
}
