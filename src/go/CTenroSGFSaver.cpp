/*
 * Saves a Go record along two routes, both ending in the record's own writeToFile(). One builds
 * the path from the month folder without asking, the other proposes a name and lets the player
 * choose the file. Both return false at once without a host.
 */
#include "CTenroSGFSaver.h"

#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroUtils.h"

bool TTenroSGFSaver::saveToFile(const TTenroSGFInfo &rec, IGoRecordHost *host)
{
    if (!host)
        return false;
    const QString root = host->get_QiPuRtPath_Go();
    const QString folder = TTenroUtils::make_MonthFolder(root);
    // An empty folder name skips the write, so that case and a failed write end in the same
    // message below.
    if (!folder.isEmpty() && rec.writeToFile(folder + rec.fileSafeName())) {
        TTenroUtils::tell_RecordSaved(folder + rec.fileSafeName());
        return true;
    }
    TTenroUtils::tell_RecordNotSaved(root, rec.fileSafeName());
    return false;
}

bool TTenroSGFSaver::saveToFileByNODate(const TTenroSGFInfo &rec, IGoRecordHost *host)
{
    if (!host)
        return false;
    if (!rec.has_Content()) {
        host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    const QString proposed = proposed_Name(rec);
    const QString path =
        host->ask_SaveFileName(tenroText(QStringLiteral("CAP_SGFCAP")) + QStringLiteral("(*.sgf)|*.sgf"),
                               host->get_QiPuRtPath_Go(), QStringLiteral("sgf"), proposed);
    // A cancelled dialog gives an empty path, and && then skips both the write and the message.
    return !path.isEmpty() && TTenroUtils::tell_IfRecordNotSaved(path, rec.writeToFile(path));
}

QString TTenroSGFSaver::proposed_Name(const TTenroSGFInfo &rec)
{
    return TTenroSGFInfo::fileSafe(rec.game_black + QLatin1Char('(') + rec.game_blacklevel + QStringLiteral(")vs")
                                   + rec.game_white + QLatin1Char('(') + rec.game_whitelevel + QLatin1Char(')')
                                   + rec.get_SgfDate());
}
