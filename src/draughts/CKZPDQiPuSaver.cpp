#include "CKZPDQiPuSaver.h"

#include "CDraughtsLog.h"
#include "CKZPDQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QFileInfo>

namespace kzpdqipusaver {
// A name no file has yet in the folder: the name, else the name with "_2", "_3", ... before its
// extension. Both players of a game may save into one folder in the same second, and neither
// record may replace the other; the file is created exclusively.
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
            return {};
    }
    return {};
}
} // namespace kzpdqipusaver

bool TKZPDQiPuSaver::do_SaveQP_SelfGm(TKZPDQiPu &rec, IPDRecordHost *host)
{
    QString content, err;
    if (!host || !rec.get_SaveContent(false, content))
        return false;
    const QString folder = TTenroUtils::make_MonthFolder(host->get_QiPuRtPath_PD());
    const QString path = folder.isEmpty() ? QString() : kzpdqipusaver::reserve_Name(folder, rec.fileSafeName());
    const bool ok = !path.isEmpty() && rec.writeFile(path, content, err);
    if (!ok) {
        if (!path.isEmpty())
            QFile::remove(path); // no empty record left behind
        qCWarning(lcDraughts) << "the draughts game record could not be saved" << err;
    }
    return ok;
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
    if (rec.writeFile(path, content, err))
        return true;
    host->Show_KZFMsgDlg(err);
    return false;
}
