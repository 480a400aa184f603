/*
 * Gets the text of a draughts record, settles on a path and has the record write itself there. One
 * way picks the path without asking and reports the outcome through TTenroUtils; the other lets
 * the user choose through the host. Both fetch the content first, so a record with nothing to save
 * reserves no file and opens no save dialog.
 */
#include "CKZPDQiPuSaver.h"

#include "CDraughtsLog.h"
#include "CKZPDQiPu.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>
#include <QFileInfo>

bool TKZPDQiPuSaver::do_SaveQP_SelfGm(TKZPDQiPu &rec, IPDRecordHost *host)
{
    QString content, err;
    // This case returns false without a message, unlike a failed write further down.
    if (!host || !rec.get_SaveContent(false, content))
        return false;
    const QString root = host->get_QiPuRtPath_PD();
    const QString folder = TTenroUtils::make_MonthFolder(root);
    // An empty path stands for either failure, no folder or no free name, and keeps both writeFile
    // and the removal below from running.
    const QString path = folder.isEmpty() ? QString() : TTenroUtils::reserve_FreeFile(folder, rec.fileSafeName());
    const bool ok = !path.isEmpty() && rec.writeFile(path, content, err);
    if (!ok) {
        if (!path.isEmpty())
            QFile::remove(path); // no empty record left behind
        qCWarning(lcDraughts) << "the draughts game record could not be saved" << err;
        // No name could be reserved (a full disk may take no new file at all): the record's own name.
        TTenroUtils::tell_RecordNotSaved(root, path.isEmpty() ? rec.fileSafeName() : QFileInfo(path).fileName());
    } else {
        TTenroUtils::tell_RecordSaved(path);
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
    const QString path =
        host->ask_SaveFileName(tenroText(QStringLiteral("MSG_SGFFILE")) + QLatin1String(PDN_FILEFILTER),
                               host->get_QiPuRtPath_PD(), QLatin1String(PDN_FILEEXT), rec.fileSafeName());
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) && host->Show_KZFMsgDlg_UsSure(tenroText(QStringLiteral("DTT_MSG_FRPSE")), 20) != 1)
        return false;
    QString err;
    if (rec.writeFile(path, content, err))
        return true;
    qCWarning(lcDraughts) << "the draughts record could not be saved" << err;
    return TTenroUtils::tell_IfRecordNotSaved(path, false);
}
