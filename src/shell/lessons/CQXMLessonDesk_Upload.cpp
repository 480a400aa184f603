// What the recording upload dialog (type 103) asks of the lessons desk: the upload service's
// address, the game kind and the own club, files and the lists of the game's types.
#include "CQXMLessonDesk.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"

#include "CDlgUpdSvd.h"
#include "CTENROLangDic.h"
#include "CTenroUtils.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IMainWndLookup.h"

#include <QFileDialog>

namespace qxmlessondesk_upload {

const TTENROLangDic *lang_Dic()
{
    return dynamic_cast<const TTENROLangDic *>(tenroCtx().LANG_DIC);
}

} // namespace qxmlessondesk_upload

QWidget *TQXMLessonDesk::crt_UpdSvdDlg()
{
    return new TDlgUpdSvd(this);
}

QString TQXMLessonDesk::upload_Host()
{
    return m_Session.srv_HostName();
}

QString TQXMLessonDesk::upload_PortPath()
{
    return m_Session.upload_UrlPath();
}

int32_t TQXMLessonDesk::game_Kind()
{
    // The dialog numbers the games as the client does; draughts has no recordings and gets Go's page.
    const int32_t tp = m_Session.game_Type();
    return tp == 1 || tp == 2 ? tp : 0;
}

QString TQXMLessonDesk::club_Name()
{
    const TTenroUserInfo *me = m_Session.own_User();
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    return me && lk && me->ustype_IsInQXGroup() ? lk->get_GroupName(me->user_orgid) : QString();
}

int32_t TQXMLessonDesk::club_Id()
{
    const TTenroUserInfo *me = m_Session.own_User();
    return me && me->ustype_IsInQXGroup() ? me->user_orgid : 0;
}

QString TQXMLessonDesk::choose_File(QWidget *parent, const QString &filter, const QString &dir)
{
    return QFileDialog::getOpenFileName(parent, QString(), dir, TTenroUtils::get_QtFileFilter(filter));
}

void TQXMLessonDesk::show_Msg(QWidget *, const QString &text)
{
    m_Boxes.show_Msg(text);
}

QList<QStringList> TQXMLessonDesk::type_Lists(int32_t gmkind)
{
    const TTENROLangDic *d = qxmlessondesk_upload::lang_Dic();
    if (!d)
        return {};
    return gmkind == 1 ? d->CCRCUN_TPTEXTLIST : gmkind == 2 ? d->ICRCUN_TPTEXTLIST : d->GORCUN_TPTEXTLIST;
}

QString TQXMLessonDesk::ct_Prefix(int32_t gmkind, bool courseware)
{
    const TTENROLangDic *d = qxmlessondesk_upload::lang_Dic();
    if (!d)
        return {};
    if (gmkind == 1)
        return courseware ? d->HDSTR_KZCCQPUN : d->HDSTR_KZCCREC;
    if (gmkind == 2)
        return courseware ? d->HDSTR_KZICQPUN : d->HDSTR_KZICREC;
    return courseware ? d->HDSTR_TENROQPUN : d->HDSTR_TENROREC;
}

QString TQXMLessonDesk::token()
{
    return tenroText("HDSTR_UPTOKEN");
}
