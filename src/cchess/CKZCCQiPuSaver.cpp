#include "CKZCCQiPuSaver.h"

#include "CKZCCQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

bool TKZCCQiPuSaver::saveToFile(const TKZCCQiPu &rec, ICCRecordHost *host)
{
    if (!host)
        return false;
    const QString root = host->get_QiPuRtPath_CChs();
    const QString folder = TTenroUtils::make_MonthFolder(root);
    if (!folder.isEmpty() && rec.writeRecordFile(folder + rec.get_SaveFileName())) {
        TTenroUtils::tell_RecordSaved(folder + rec.get_SaveFileName());
        return true;
    }
    TTenroUtils::tell_RecordNotSaved(root, rec.get_SaveFileName());
    return false;
}

bool TKZCCQiPuSaver::saveToFileByNODate(const TKZCCQiPu &rec, ICCRecordHost *host)
{
    if (!host)
        return false;
    if (!rec.has_Content()) {
        host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    const QString path =
        host->ask_SaveFileName(tenroText(QStringLiteral("CAP_SGFCAP")) + QStringLiteral("(*.ccf)|*.ccf"),
                               host->get_QiPuRtPath_CChs(), QStringLiteral("ccf"), rec.get_ProposedFileName());
    return !path.isEmpty() && TTenroUtils::tell_IfRecordNotSaved(path, rec.writeRecordFile(path));
}
