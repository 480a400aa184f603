/*
 * Shows one user's chess records, with rows built by the server list's to_Row so that a record
 * looks the same in both. Page and record requests go through the host, as does the return to the
 * user information on closing. Each is skipped without a host.
 */
#include "CDlgIChsUsQPList.h"

#include "CDlgIChsSvQPList.h"
#include "CTenroContext.h"
#include "IICQPListHost.h"

TDlgIChsUsQPList::TDlgIChsUsQPList(IICQPListHost *host) : Host(host)
{
    ini_Captions();
}

void TDlgIChsUsQPList::add_SgfListInToLv(const QList<KZIChsQPList_Info> &rows)
{
    QList<TQPListRow> out;
    out.reserve(rows.size());
    for (const KZIChsQPList_Info &e : rows)
        out << TDlgIChsSvQPList::to_Row(e);
    take_Page(out);
}

QString TDlgIChsUsQPList::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_WHITE"));
}

void TDlgIChsUsQPList::snd_Page(const QString &usid, const QString &nick, int32_t page)
{
    if (Host)
        Host->dts_IChsAppUserQPList(usid, nick, page);
}

void TDlgIChsUsQPList::snd_QPInfo(const QString &id)
{
    if (Host)
        Host->dts_IChsAppUserQPInfo(id);
}

void TDlgIChsUsQPList::closed_Dlg()
{
    if (Host)
        Host->show_UserInfoAgain();
}
