#include "CQPUiScript.h"
#include "CDlgMFmMessage.h"
#include "CDlgPtLoginNw.h"
#include "CDlgUsDUpIf.h"
#include "CFmDoRgs.h"
#include "CQPHall.h"

#include "CKZFitLabel.h"
#include "CKZImgGdiBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

TQPUiScript::TQPUiScript(TQPHall *hall, const QString &path)
    : QObject(hall), m_hall(hall), m_path(path), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TQPUiScript::poll);
    m_timer->start(200);
}

void TQPUiScript::poll()
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= m_pos)
        return;
    f.seek(m_pos);
    const QByteArray data = f.readAll();
    const qsizetype end = data.lastIndexOf('\n');
    if (end < 0)
        return;
    m_pos += end + 1;
    for (const QByteArray &line : data.left(end).split('\n'))
        if (!line.trimmed().isEmpty())
            run(QString::fromUtf8(line).trimmed());
}

void TQPUiScript::run(const QString &line)
{
    const QStringList a = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cmd = a.value(0);
    qInfo("ui: run %s", qUtf8Printable(cmd));
    TDlgPtLoginNw *lg = m_hall->dlg_dlogin;
    TDlgUsDUpIf *up = m_hall->dlg_usupif;
    if (cmd == QLatin1String("register") && a.size() == 4 && lg) {
        lg->do_ShowPg_DRgs();
        // The page exists once the dialog's loader has finished.
        QTimer::singleShot(500, this, [this, a] {
            TDlgPtLoginNw *d = m_hall->dlg_dlogin;
            if (!d || !d->FmDoRgs)
                return;
            TFmDoRgs *p = d->FmDoRgs;
            p->Edt_Rgs_ID->setText(a.at(1));
            p->Edt_Rgs_NK->setText(a.at(2));
            p->Edt_Rgs_PWD->setText(a.at(3));
            p->Edt_Rgs_RPWD->setText(a.at(3));
            for (QLineEdit *h : {p->EdtNt_Act, p->EdtNt_Nk, p->EdtNt_Pwd, p->EdtNt_RPwd})
                h->hide();
            qInfo("ui: register filled");
        });
    } else if (cmd == QLatin1String("regok") && lg && lg->FmDoRgs) {
        lg->FmDoRgs->SBtn_DRgs_Ok->Click();
        qInfo("ui: regok note=%s", qUtf8Printable(lg->FmDoRgs->Lbl_AllNt->text()));
    } else if (cmd == QLatin1String("profile") && a.size() == 8 && up && up->isVisible()) {
        (a.at(1) == QLatin1String("1") ? up->RBtn_Sex_F : up->RBtn_Sex_M)->setChecked(true);
        QComboBox *const boxes[] = {up->Cbx_UPft_Area, up->Cbx_UPft_GO, up->Cbx_UPft_CC,
                                    up->Cbx_UPft_IC,   up->Cbx_UPft_PD, up->Cbx_UPft_WZQ};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setCurrentIndex(std::clamp(a.at(2 + i).toInt(), 0, std::max(0, boxes[i]->count() - 1)));
        up->SBtn_UPft_OK->Click();
    } else if (cmd == QLatin1String("game") && a.size() == 2) {
        const int k = a.at(1).toInt();
        m_hall->ensure_HallCtrls();
        if (k >= 0 && k < m_hall->btnlst_gm.size())
            m_hall->btnlst_gm.at(k)->Click();
    } else if (cmd == QLatin1String("dump")) {
        const char *state = m_hall->isVisible() ? "hall" : up && up->isVisible() ? "profile" : "login";
        qInfo("ui: state=%s", state);
        m_hall->ensure_HallCtrls();
        qInfo("ui: nick=%s", qUtf8Printable(m_hall->Lbl_SelfNick->text()));
        const QString cut = label_CutOf(m_hall->Lbl_SelfNick);
        qInfo("ui: nickcut=%s", cut.isEmpty() ? "-" : qUtf8Printable(cut));
        qInfo("ui: face=%s", m_hall->Img_UsFace->isVisibleTo(m_hall) ? "shown" : "hidden");
        qInfo("ui: title=%s icon=%s", qUtf8Printable(m_hall->windowTitle()),
              m_hall->windowIcon().isNull() ? "none" : "set");
        const QString note = up && up->isVisible() ? up->Lbl_UPft_NkNote->text()
                             : lg && lg->FmDoRgs   ? lg->FmDoRgs->Lbl_AllNt->text()
                                                   : QString();
        qInfo("ui: note=%s", qUtf8Printable(note));
    } else if (cmd == QLatin1String("close")) {
        // After this line's turn: the close may ask its question in a loop of its own.
        QTimer::singleShot(0, m_hall, [h = m_hall] { h->close(); });
    } else if (cmd == QLatin1String("boxok")) {
        bool found = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QDialog *>(w);
            if (d && d->isVisible() && (qobject_cast<TDlgMFmMessage *>(w) || qobject_cast<TDlgLgMessage *>(w))) {
                found = true;
                QTimer::singleShot(0, d, [d] { d->done(1); });
                break;
            }
        }
        qInfo("ui: boxok %s", found ? "pressed" : "none");
    } else if (cmd == QLatin1String("login")) {
        qInfo("ui: login shown=%d enabled=%d", int(lg && lg->isVisible()), int(lg && lg->Edt_UsAct->isEnabled()));
    } else if (cmd == QLatin1String("shot") && a.size() == 3) {
        QWidget *w = a.at(1) == QLatin1String("hall")      ? static_cast<QWidget *>(m_hall)
                     : a.at(1) == QLatin1String("profile") ? static_cast<QWidget *>(up)
                                                           : static_cast<QWidget *>(lg);
        if (w && w->grab().save(a.at(2))) {
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            qInfo("ui: shot %s at=%d,%d", qUtf8Printable(a.at(2)), at.x(), at.y());
        }
    }
}
