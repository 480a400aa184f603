// What the draughts play room and the draughts boards ask of the main window.
#include "CQXMForm.h"

#include "CDlgPDGmConsult.h"
#include "CFrameHall.h"
#include "CKZPDQiPu.h"
#include "CTenroUtils.h"
#include "CShellLog.h"
#include "CTenroUserOBJ.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>

void TQXMForm::del_UserInAll_PD(const QString &usid)
{
    // A player whose connection broke is gone from the hall until he comes back.
    if (frame_hall && !usid.isEmpty())
        frame_hall->user_Delete(1, usid);
}

void TQXMForm::ask_GmConsult_PD(const QString &ownerid, const QString &chgid, const TKZPDGmRuleIf &rule, bool fstshow,
                                std::function<void(int32_t, const TKZPDGmRuleIf &)> done)
{
    // Asked from the event loop, not inside the message that brought the proposal.
    QMetaObject::invokeMethod(
        this,
        [this, ownerid, chgid, rule, fstshow, done] {
            QPointer<TDlgPDGmConsult> dlg = new TDlgPDGmConsult;
            dlg->ini_DlgInfo(ownerid, chgid, rule, fstshow, frame_hall);
            const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
            TKZPDGmRuleIf chosen = rule;
            if (dlg) {
                chosen = dlg->Rule_Info;
                dlg->deleteLater();
            }
            done(dlg ? r : int32_t(TDlgPDGmConsult::mrCancel), chosen);
        },
        Qt::QueuedConnection);
}

namespace qxmform_pdroomhost {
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
} // namespace qxmform_pdroomhost

bool TQXMForm::save_PDRecord(TKZPDQiPu &rec)
{
    QString content, err;
    const QString folder = TTenroUtils::make_MonthFolder(get_QiPuRtPath_PD());
    const QString path = folder.isEmpty() || !rec.get_SaveContent(false, content)
                             ? QString()
                             : qxmform_pdroomhost::reserve_Name(folder, rec.fileSafeName());
    const bool ok = !path.isEmpty() && rec.writeFile(path, content, err);
    if (!ok) {
        if (!path.isEmpty())
            QFile::remove(path); // no empty record left behind
        qCWarning(lcShell) << "the draughts game record could not be saved" << err;
    }
    return ok;
}

void TQXMForm::play_PDSound(const QByteArray &wave)
{
    play_GoSound(wave);
}

QString TQXMForm::ask_OpenFileName(const QString &filter, const QString &folder)
{
    return QFileDialog::getOpenFileName(this, QString(), folder, filter);
}

QString TQXMForm::get_OwnUserId() const
{
    return USER_INFO ? USER_INFO->user_id : QString();
}
