#include "CKZICQiPuSaver.h"

#include "CKZICQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>

bool TKZICQiPuSaver::saveToFile(const TKZICQiPu &rec, IICRecordHost *host)
{
    if (!host)
        return false;
    const QString folder = TTenroUtils::make_MonthFolder(host->get_QiPuRtPath_IChs());
    return !folder.isEmpty() && rec.writeRecordFile(folder + rec.get_SaveFileName());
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
    return TKZICQiPu::is_FilsSvFmt_Pgn(path) ? rec.writePgnFile(path) : rec.writeRecordFile(path);
}
