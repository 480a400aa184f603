/*
 * Shows one user's Go records page by page, using the rows and columns of the server record dialog
 * so that both look alike. The base asks for pages and records through snd_Page and snd_QPInfo,
 * which pass the request to the host; without a host they do nothing.
 */
#include "CDialogUserSGF.h"

#include "CDialogServSGF.h"
#include "CKZPagedListView.h"
#include "CTenroContext.h"
#include "CTenroSgfRecords.h"
#include "IGoQPListHost.h"

TDialogUserSGF::TDialogUserSGF(IGoQPListHost *host) : Host(host)
{
    ini_Captions();
    LstVw_UserSGF->set_Columns(goqplistrows::user_Columns());
    resize(790, 490);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void TDialogUserSGF::add_SgfListInfo(const QList<TenroSGF_Info> &sgflist)
{
    QList<TQPListRow> rows;
    rows.reserve(sgflist.size());
    for (const TenroSGF_Info &e : sgflist)
        rows << goqplistrows::to_Row(e);
    take_Page(rows);
}

QString TDialogUserSGF::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

void TDialogUserSGF::snd_Page(const QString &usid, const QString &nick, int32_t page)
{
    if (Host)
        Host->dotrs_ReqUserSGFListSingle(usid, nick, page);
}

void TDialogUserSGF::snd_QPInfo(const QString &id)
{
    if (Host)
        Host->dotrs_ReqUserSGFInfoSingle(id);
}

// Closing this list brings the user information back through the host.
void TDialogUserSGF::closed_Dlg()
{
    if (Host)
        Host->show_UserInfoAgain();
}
