// What the draughts play room and the draughts boards ask of the main window.
#include "CQXMForm.h"

#include "CDlgPDGmConsult.h"
#include "CFrameHall.h"
#include "CKZPDQiPu.h"
#include "CKZPDQiPuSaver.h"
#include "CShellLog.h"
#include "CTenroUserOBJ.h"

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

bool TQXMForm::save_PDRecord(TKZPDQiPu &rec)
{
    const bool ok = TKZPDQiPuSaver::do_SaveQP_SelfGm(rec, this);
    if (!ok)
        qCWarning(lcShell) << "the draughts game record could not be saved";
    return ok;
}

void TQXMForm::toShowStudyDlg_PD(const TKZPDQiPu &rec, int32_t rmid, int32_t qpnumid, bool cansdgm, int32_t jumpstidx)
{
    qCInfo(lcShell) << "room" << rmid << "asks for the draughts study window; it has none yet" << rec.stone_id.size()
                    << qpnumid << cansdgm << jumpstidx;
}

void TQXMForm::toShowStudyDlg_PD(const TKZHanvoSmcDgm &, int32_t rmid, bool cansdgm)
{
    qCInfo(lcShell) << "room" << rmid << "asks for the draughts study window on a diagram; it has none yet"
                    << cansdgm;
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
