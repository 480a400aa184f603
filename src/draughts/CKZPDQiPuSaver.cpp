#include "CKZPDQiPuSaver.h"

#include "CKZPDQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFileInfo>

bool TKZPDQiPuSaver::do_SaveQP_SelfGm(TKZPDQiPu &rec, IPDRecordHost *host)
{
    QString content;
    if (!host || !rec.get_SaveContent(false, content))
        return false;
    const QString folder = TTenroUtils::make_MonthFolder(host->get_QiPuRtPath_PD());
    QString err;
    return !folder.isEmpty() && rec.writeFile(folder + rec.fileSafeName(), content, err);
}

bool TKZPDQiPuSaver::do_SaveQP_ToFile(TKZPDQiPu &rec, IPDRecordHost *host)
{
    if (!host)
        return false;
    QString content;
    if (!rec.get_SaveContent(true, content)) {
        host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    const QString path = host->ask_SaveFileName(QLatin1String(PDN_FILEFILTER), host->get_QiPuRtPath_PD(),
                                                QLatin1String(PDN_FILEEXT), rec.fileSafeName());
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) && host->Show_KZFMsgDlg_UsSure(tenroText(QStringLiteral("DTT_MSG_FRPSE")), 20) != 1)
        return false;
    QString err;
    return rec.writeFile(path, content, err);
}
