/*
 * Each run keeps an entry in a list while its modal dialog blocks. Notices that arrive meanwhile
 * look through the entries, mark the matching ones gone and end their dialogs. The entry is erased
 * by its own run alone, so a notice can close several questions in one pass while the list stays
 * intact.
 */
#include "CQXMGameAsks.h"
#include "CQXMBoxes.h"

#include "CTenroContext.h"
#include "dlgfrms/CDialogInvate.h"

#include <QDialog>

namespace {
// How long the word that a question closed stays up, in seconds.
constexpr int kGoneNoteSecs = 10;
} // namespace

const TQXMAskCodes TQXMGameAsks::kInvitation{
    {TDialogInvate::mrAccept, TDialogInvate::mrRefuse, TDialogInvate::mrLapsed}, 0};

int TQXMGameAsks::result_Of(int r, const TQXMAskCodes &codes)
{
    return codes.answers.contains(r) ? r : codes.cancel;
}

TQXMGameAsks::Outcome TQXMGameAsks::run(QDialog *dlg, const TQXMAskCodes &codes, int32_t roomid,
                                        const QString &otherid, const QString &othernick, bool tosetdgs)
{
    if (!dlg)
        return {codes.cancel, false};
    auto it = m_Open.insert(m_Open.end(), Open{dlg, roomid, otherid, othernick, codes.cancel});
    const int r = m_Boxes.run_GmDlg(dlg, tosetdgs);
    // Read before the erase, which destroys the entry.
    const bool gone = it->gone;
    m_Open.erase(it);
    if (gone || !dlg)
        return {codes.cancel, gone};
    return {result_Of(r, codes), false};
}

void TQXMGameAsks::close_Gone(Open &o, const QString &text)
{
    // A player who leaves the room and then the hall is reported once.
    if (o.gone)
        return;
    // Marked before done ends the dialog, so run finds the mark when it continues.
    o.gone = true;
    if (o.dlg)
        o.dlg->done(o.cancel);
    if (!text.isEmpty())
        m_Boxes.show_Notice(text, kGoneNoteSecs);
}

void TQXMGameAsks::user_LeftRoom(int32_t roomid, const QString &usid)
{
    // Questions of the hall carry roomid 0, which the test above zero keeps out.
    for (Open &o : m_Open)
        if (roomid > 0 && o.roomid == roomid && !usid.isEmpty() && o.otherid == usid)
            close_Gone(o, o.othernick + QStringLiteral("  ") + tenroText("MSG_GAMEPLAYCANCEL"));
}

void TQXMGameAsks::user_LeftHall(const QString &usid)
{
    for (Open &o : m_Open)
        if (!usid.isEmpty() && o.otherid == usid)
            close_Gone(o, o.othernick + QStringLiteral("  ") + tenroText("ERR_USERNOTEXISTMSG"));
}

void TQXMGameAsks::room_Closed(int32_t roomid)
{
    for (Open &o : m_Open)
        if (roomid > 0 && o.roomid == roomid)
            close_Gone(o, QString());
}
