/*
 * Saves a chess record either without asking, into a month folder made from the host's record
 * folder, or to a path the user picks, as a record or as PGN. Each way gives up at once without a
 * host, which supplies the folder and the dialogs. The record writes itself to the path;
 * TTenroUtils tells the user how it went, and the result tells the caller.
 */
#include "CKZICQiPuSaver.h"

#include "CKZICQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QFileInfo>

bool TKZICQiPuSaver::saveToFile(const TKZICQiPu &rec, IICRecordHost *host)
{
    if (!host)
        return false;
    const QString root = host->get_QiPuRtPath_IChs();
    const QString folder = TTenroUtils::make_MonthFolder(root);
    // With no month folder the path stays empty, so a missing folder and a name that could not be
    // reserved end in the same message below.
    const QString path = folder.isEmpty() ? QString() : TTenroUtils::reserve_FreeFile(folder, rec.get_SaveFileName());
    if (!path.isEmpty() && rec.writeRecordFile(path)) {
        TTenroUtils::tell_RecordSaved(path);
        return true;
    }
    if (!path.isEmpty())
        QFile::remove(path); // no empty record left behind
    // No name could be reserved (a full disk may take no new file at all): the record's own name.
    TTenroUtils::tell_RecordNotSaved(root, path.isEmpty() ? rec.get_SaveFileName() : QFileInfo(path).fileName());
    return false;
}

bool TKZICQiPuSaver::saveToFileByNODate(const TKZICQiPu &rec, IICRecordHost *host)
{
    if (!host)
        return false;
    if (!rec.has_Content()) {
        host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    const QString path =
        host->ask_SaveFileName(tenroText(QStringLiteral("CAP_SGFCAP")) + QStringLiteral("(*.icf)|*.icf"),
                               host->get_QiPuRtPath_IChs(), QStringLiteral("icf"), rec.get_ProposedFileName());
    // An empty path is a cancelled dialog: && stops before the write, and false is returned
    // without a message.
    return !path.isEmpty() && TTenroUtils::tell_IfRecordNotSaved(path, rec.writeRecordFile(path));
}

bool TKZICQiPuSaver::saveToFile_AllFmt(const TKZICQiPu &rec, IICRecordHost *host)
{
    if (!host)
        return false;
    if (!rec.has_Content()) {
        host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    const QString filter = tenroText(QStringLiteral("CAP_QPFMT_PGN")) + QStringLiteral("(*.pgn)|*.pgn|")
                           + tenroText(QStringLiteral("CAP_QPFMT_SYS")) + QStringLiteral("(*.icf)|*.icf");
    const QString path = host->ask_SaveFileName(filter, host->get_QiPuRtPath_IChs(), QStringLiteral("pgn|icf"),
                                                rec.get_ProposedFileName());
    if (path.isEmpty())
        return false;
    // The old file is replaced only once the new one is complete.
    if (QFile::exists(path) && host->Show_KZFMsgDlg_UsSure(tenroText(QStringLiteral("DTT_MSG_FRPSE")), 20) != 1)
        return false;
    // "game.PGN" is a PGN file too.
    const bool pgn = path.endsWith(QLatin1String(".pgn"), Qt::CaseInsensitive);
    // Only the ending decides the format: "game.pgn" is written as PGN, while "game.icf" and a
    // name with another ending become a record.
    return TTenroUtils::tell_IfRecordNotSaved(path, pgn ? rec.writePgnFile(path) : rec.writeRecordFile(path));
}
