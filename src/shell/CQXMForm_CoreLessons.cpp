// What the main window gives the lessons desk beyond what it offers every desk.
#include "CQXMForm.h"
#include "CQXMLessonDesk.h"
#include "CTenroFrameInterface.h"

#include "CKZLangUrlDic.h"

#include <QTcpSocket>

QString TQXMForm::srv_HostName() const
{
    const QTcpSocket *s = Client_Skt_Main;
    if (!s)
        return {};
    return s->peerName().isEmpty() ? s->peerAddress().toString() : s->peerName();
}

QString TQXMForm::upload_UrlPath() const
{
    return LGURL_DIC ? LGURL_DIC->NTURL_USUPSGN : QString();
}

void TQXMForm::exit_RoomFrc(TTenroFrameInterface *frm)
{
    if (m_LessonDesk)
        m_LessonDesk->exit_RoomFrc(frm);
    else
        frm->exit_Room();
}
