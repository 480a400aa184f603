#include "CKZICQiPuSaver.h"

#include "CKZICQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>

namespace kzicqipusaver {
// Reserves a name no file has yet: the name itself, else the name with "_2", "_3", ... before its
// extension. Both players of a game may save into one folder in the same second, and neither
// record may replace the other; creating the file exclusively keeps two programs apart.
QString reserve_Name(const QString &folder, const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot), ext = dot < 0 ? QString() : name.mid(dot);
    for (int i = 1; i <= 100; ++i) {
        const QString path = folder + (i == 1 ? name : stem + QStringLiteral("_%1").arg(i) + ext);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFile::exists(path))
            return {}; // not a clash: the folder cannot be written
    }
    return {};
}
} // namespace kzicqipusaver

bool TKZICQiPuSaver::saveToFile(const TKZICQiPu &rec, IICRecordHost *host)
{
    if (!host)
        return false;
    const QString folder = TTenroUtils::make_MonthFolder(host->get_QiPuRtPath_IChs());
    if (folder.isEmpty())
        return false;
    const QString path = kzicqipusaver::reserve_Name(folder, rec.get_SaveFileName());
    if (path.isEmpty())
        return false;
    if (rec.writeRecordFile(path))
        return true;
    QFile::remove(path); // no empty record left behind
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
    return !path.isEmpty() && rec.writeRecordFile(path);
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
    return pgn ? rec.writePgnFile(path) : rec.writeRecordFile(path);
}
