#include "CQXMBoxes.h"
#include "CQXMForm.h"

#include "CDialogSysInfoQuery.h"
#include "CQXMHallDesk.h"
#include "IGoRooms.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

QWidget *TQXMBoxes::window()
{
    return &m_F;
}

bool TQXMBoxes::is_Shown() const
{
    return m_F.Is_SelfShowWnd && m_F.isVisible();
}

int TQXMBoxes::ask(TKZBoxAsk &a)
{
    return m_F.ask(a);
}

void TQXMBoxes::show_Msg(const QString &text)
{
    m_F.Show_KZFMsgDlg(text);
}

void TQXMBoxes::show_Msg(const QString &text, int seconds)
{
    m_F.Show_KZFMsgDlg(text, seconds);
}

void TQXMBoxes::show_Notice(const QString &text, int seconds)
{
    m_F.show_Notice(text, seconds);
}

int TQXMBoxes::ask_Sure(const QString &text, int seconds)
{
    return m_F.Show_KZFMsgDlg_UsSure(text, seconds);
}

int TQXMBoxes::ask_Sure(const QString &text, const QString &okcap, const QString &clscap, int seconds)
{
    return m_F.Show_KZFMsgDlg_UsSure(text, okcap, clscap, seconds);
}

int TQXMBoxes::ask_Sure(const QString &text, const QString &okcap, int seconds)
{
    return m_F.Show_KZFMsgDlg_UsSure(text, okcap, tenroText("QXGMOV_CNPQXS_NO"), seconds);
}

void TQXMBoxes::ask_Query(const QString &title, const QString &text, std::function<void(bool)> done)
{
    // Asked from the event loop, not inside the message that brought the question.
    QMetaObject::invokeMethod(
        &m_F,
        [this, title, text, done] {
            QPointer<TDialogSysInfoQuery> dlg = new TDialogSysInfoQuery(&m_F);
            dlg->setWindowTitle(title);
            dlg->set_ShowInfo(text);
            const int r = run_GmDlg(dlg);
            if (dlg)
                dlg->deleteLater();
            done(dlg && r != TDialogSysInfoQuery::mrCancel);
        },
        Qt::QueuedConnection);
}

int TQXMBoxes::run_GmDlg(QDialog *dlg)
{
    return run_GmDlg(dlg, true);
}

int TQXMBoxes::run_GmDlg(QDialog *dlg, bool tosetdgs)
{
    return m_F.m_GmDlgRunner ? m_F.m_GmDlgRunner(dlg) : m_F.showModelDlg_InCenter(dlg, tosetdgs);
}

int TQXMBoxes::run_Modal(QDialog *dlg)
{
    return m_F.show_ModalDlg(dlg);
}

int TQXMBoxes::run_Centered(QDialog *dlg, bool tosetdgs)
{
    return m_F.showModelDlg_InCenter(dlg, tosetdgs);
}

void TQXMBoxes::show_Centered(QWidget *dlg)
{
    m_F.showDlg_InCenter(dlg);
}

void TQXMBoxes::show_Centered(IGoSvSgfDlg *dlg)
{
    if (auto *w = dynamic_cast<QWidget *>(dlg))
        m_F.showDlg_InCenter(w);
}

bool TQXMBoxes::show_Restored(QWidget *dlg)
{
    return m_F.showDlg_InRestore(dlg);
}

void TQXMBoxes::place_Centered(QWidget *dlg)
{
    m_F.set_DlgInSFmCenter(dlg);
}

QString TQXMBoxes::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                    const QString &proposed)
{
    QString path = QFileDialog::getSaveFileName(&m_F, QString(), folder + QLatin1Char('/') + proposed,
                                                TTenroUtils::get_QtFileFilter(filter));
    // A name typed without its extension would be a record the record dialogs never list.
    if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defext;
    return path;
}

void TQXMBoxes::show_Flash(int32_t flashid)
{
    m_F.showDlg_Flash(flashid);
}

void TQXMBoxes::wait(bool on, const QString &text)
{
    if (on)
        m_F.do_SysWaitDlg_Show(text, true);
    else
        m_F.do_SysWaitDlg_Close(true);
}

void TQXMBoxes::close_Wait(bool unlock)
{
    m_F.do_SysWaitDlg_Close(unlock);
}

void TQXMBoxes::later(std::function<void()> fn)
{
    QTimer::singleShot(0, &m_F, std::move(fn));
}

void TQXMBoxes::post_Message(int32_t msg, int32_t wparam, int32_t lparam)
{
    m_F.send_WndMessage(msg, wparam, lparam);
}

TQXMDlgMnger *TQXMBoxes::dlg_Register()
{
    return m_F.QXMDlg_Mnger.get();
}

QWidget *TQXMBoxes::open_RegDlg(int dgtp, const std::function<QWidget *()> &maker)
{
    return m_F.opn_RegDlg(dgtp, maker);
}

void TQXMBoxes::drop_RegDlg(int dgtp)
{
    m_F.post_DelQXMDlg(dgtp);
}

void TQXMBoxes::drop_MsgDlg(int32_t dlgid)
{
    m_F.post_DelMsgDlg(dlgid);
}

TKZDlgListMng *TQXMBoxes::msg_Dlgs()
{
    return m_F.MsgDlg_List.get();
}

IDialogHub &TQXMBoxes::hub()
{
    return m_F;
}

IDlgMainWnd &TQXMBoxes::dlg_MainWnd()
{
    return *m_F.m_HallDesk;
}

QString TQXMBoxes::error_Text(int32_t code) const
{
    return m_F.get_ErrorResultString(code);
}

QString TQXMBoxes::lottery_Text(int32_t code) const
{
    return m_F.get_ErrRstStr_Loty(code);
}
