// Test commands on whether texts are seen whole:
//   termsfit               prints "ui: termsfit kind=<go|cc|ic|pd|none> texts=<proposer|answerer>
//                          cut=<name:need/have,... or -> inscreen=<0|1>" for the shown game-terms
//                          dialog: its two players' names, those not seen whole (cut by the label,
//                          a panel around it or a picture over it), and whether the dialog lies
//                          within the screen
//   xqrecline              prints "ui: xqrecline line=<the texts on the clock line of the chess or
//                          Chinese-chess lesson player shown, left to right>" or "ui: xqrecline none"
#include "CKZUiScript.h"

#include "dlgfrms/CDialogGameRequest.h"
#include "CDlgCCGmConsult.h"
#include "CDlgICGmConsult.h"
#include "CDlgPDGmConsult.h"
#include "CFmXQRecdLkOnBase.h"
#include "CKZFitLabel.h"
#include "CQXMForm.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>

bool TKZUiScript::run_Fit(const QString &cmd, const QString &arg)
{
    if (cmd == QLatin1String("termsfit")) {
        const char *kind = "none";
        QLabel *req = nullptr, *acp = nullptr;
        QWidget *dlg = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *d = dynamic_cast<TDialogGameRequest *>(w))
                kind = "go", req = d->Label_Req, acp = d->Label_Acp;
            else if (auto *d = dynamic_cast<TDlgCCGmConsult *>(w))
                kind = "cc", req = d->Label_Req, acp = d->Label_Acp;
            else if (auto *d = dynamic_cast<TDlgICGmConsult *>(w))
                kind = "ic", req = d->Label_Req, acp = d->Label_Acp;
            else if (auto *d = dynamic_cast<TDlgPDGmConsult *>(w))
                kind = "pd", req = d->Label_Req, acp = d->Label_Acp;
            else
                continue;
            dlg = w;
            break;
        }
        QStringList texts, cut;
        bool inscreen = false;
        if (dlg) {
            for (QLabel *l : {req, acp}) {
                texts << uiscript_Word(l->text());
                const QString c = label_CutOf(l);
                if (!c.isEmpty())
                    cut << c;
            }
            const QScreen *s = dlg->screen();
            inscreen = s && s->geometry().contains(dlg->frameGeometry());
        }
        qInfo("ui: termsfit kind=%s texts=%s cut=%s inscreen=%d", kind, qUtf8Printable(texts.join(QLatin1Char('|'))),
              cut.isEmpty() ? "-" : qUtf8Printable(cut.join(QLatin1Char(','))), inscreen ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("xqrecline")) {
        TFmXQRecdLkOnBase *r = uiscript_Room<TFmXQRecdLkOnBase>(m_Form);
        if (!r || !r->isVisible()) {
            qInfo("ui: xqrecline none");
            return true;
        }
        // the labels whose middle lies on the clock's line, as the eye reads them
        const QWidget *top = r->window();
        const QRect clock(r->Label_NowTm->mapTo(top, QPoint(0, 0)), r->Label_NowTm->size());
        QList<QPair<int, QString>> line;
        for (QLabel *l : r->findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            const QRect g(l->mapTo(top, QPoint(0, 0)), l->size());
            if (g.center().y() >= clock.top() && g.center().y() <= clock.bottom())
                line.append({g.left(), l->text()});
        }
        std::sort(line.begin(), line.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QString text;
        for (const auto &p : line)
            text += p.second;
        qInfo("ui: xqrecline line=%s", qUtf8Printable(uiscript_Word(text)));
        return true;
    }
    Q_UNUSED(arg);
    return false;
}
