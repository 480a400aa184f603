/*
 * Shows one user's Chinese-chess records, with rows built by the server list's to_Row so that both
 * lists agree. Requests for a page or a record go out through the host, and closing the dialog
 * asks it to show the user information again. Each is skipped without a host.
 */
#include "CDlgCChsUsQPList.h"

#include "CDlgCChsSvQPList.h"
#include "CTenroContext.h"
#include "ICCQPListHost.h"

TDlgCChsUsQPList::TDlgCChsUsQPList(ICCQPListHost *host) : Host(host)
{
    ini_Captions();
}

void TDlgCChsUsQPList::add_SgfListInToLv(const QList<KZCChsQPList_Info> &rows)
{
    QList<TQPListRow> out;
    out.reserve(rows.size());
    for (const KZCChsQPList_Info &e : rows)
        out << TDlgCChsSvQPList::to_Row(e);
    take_Page(out);
}

QString TDlgCChsUsQPList::first_SideCaption() const
{
    return tenroText(QStringLiteral("GAME_RED"));
}

void TDlgCChsUsQPList::snd_Page(const QString &usid, const QString &nick, int32_t page)
{
    if (Host)
        Host->dts_CChsAppUserQPList(usid, nick, page);
}

void TDlgCChsUsQPList::snd_QPInfo(const QString &id)
{
    if (Host)
        Host->dts_CChsAppUserQPInfo(id);
}

void TDlgCChsUsQPList::closed_Dlg()
{
    if (Host)
        Host->show_UserInfoAgain();
}
