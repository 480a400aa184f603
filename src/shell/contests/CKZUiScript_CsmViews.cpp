// Test commands of the club contest information views, by contest kind (11-16):
//   csmopen <id>                 double-clicks the contest's row of the zone's club contest list
//   csmview <kind>               prints "ui: csmview shown=<0|1> id=<id> rgs=<register enabled>
//                                side=<chosen side> users=<registrants by side, "|" between sides>
//                                ijt=<injection sums by side> stage=<stage> predel=<0|1>
//                                destroy=<0|1> rdy=<ready enabled> kind=<the menu icon the game-kind
//                                picture shows, -1 none> vd=<nm|ct|- the validation mark shown>
//                                status=<status line>"
//   csmtexts <kind>              prints "ui: csmtexts his=<rounds of the pairing history, "," between>
//                                caps=<the sides' registrant list captions, "|" between> murgs=<the
//                                register-on-behalf choices shown, "|" between> looks=<colour and "/b"
//                                when bold of each restriction label shown> sets=<caption:text of each
//                                side-name field captioned> rdcut=<the round count's caption and
//                                value, "/" between, "-" when hidden> jtif=<the injection total of the
//                                first list> sfwin=<the caption of the backed player, "-" when hidden>
//                                owfund=<the organiser's own money field> (these four without
//                                blanks) note=<the note beside the draw handling, "-" when hidden>"
//   csmresult <kind>             prints "ui: csmresult id=<id> text=<the result line>"
//   csmrows <kind>               prints "ui: csmrows rows=<the registrant list of the first side, its
//                                cells "/" between, rows ";" between>"
//   csmrgs <kind> <side>         chooses the side (none for 0) and clicks register
//   csmijt <kind> <side> <amount>  injects for the side
//   csmrefresh <kind>            clicks the refresh button
//   csmpredel <kind> <note>      the management page's revoke with the note
//   csmdestroy <kind>            the management page's destroy
//   csmurgs <kind> <side> <nicks>  registers the nicknames ("," between) on their behalf into the
//                                side and prints "ui: csmurgs memo=<the tab's memo, lines "|" between>"
//                                once the report has come
//   csmready <kind> [players]    clicks the league's ready button (on the players' page)
//   csmcontact <name>|<phone>|<card>|<address>  fills the open contact form and clicks OK
//   csmshot <kind> <file>        saves a picture of the view
//   csmijtlst <kind> <list> <team>  chooses the team of the team format's first or second
//                                injection list and prints "ui: csmijtlst sums=<the two lists'
//                                totals, "|" between> rows=<the chosen list's injectors, "," between>"
//   csmlmt <kind> <side>         clicks the side's restriction detail button
//   csmlmtdlg [keep]             prints "ui: csmlmtdlg rows=<the open allowed-clubs window's entries,
//                                each "<text>/<1 with a logo, else 0>", "," between> note=<its verdict>
//                                fits=<1 when its columns fit the list's width>"
//                                and closes the window (unless keep)
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgCmRtLmtInfo.h"
#include "CDlgCsmCtIFCore.h"
#include "CDlgCsmCtRgsAtcIf.h"
#include "CFmQXArea.h"
#include "CKZQXCntZoneLists.h"
#include "CTenroResourceMIX.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "CKZImgGdiBitBtn.h"
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace uiscript_csmviews {

// A press as the user's: a switched-off button does nothing.
void press(TKZImgGdiBitBtn *b)
{
    if (b && b->isEnabled())
        b->Click();
}

QString rows(const QTreeWidget *v)
{
    QStringList out;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        out << v->topLevelItem(i)->text(1);
    return out.join(QLatin1Char(','));
}

} // namespace uiscript_csmviews

bool TKZUiScript::run_CsmViews(const QString &cmd, const QString &arg)
{
    using namespace uiscript_csmviews;
    static const QStringList mine = {"csmopen",   "csmcontact", "csmview",   "csmrgs",  "csmijt",   "csmrefresh",
                                     "csmpredel", "csmdestroy", "csmready",  "csmshot", "csmrows",  "csmurgs",
                                     "csmtexts",  "csmijtlst",  "csmresult", "csmlmt",  "csmlmtdlg"};
    if (!mine.contains(cmd))
        return false;
    if (cmd == QLatin1String("csmopen")) {
        TFmQXArea *z = m_Form->frame_area;
        bool found = false;
        if (z) {
            m_Form->PageControl_Main->setCurrentIndex(1);
            for (int i = 0; i < z->LstVw_CsmCnt_All->topLevelItemCount() && !found; ++i) {
                QTreeWidgetItem *it = z->LstVw_CsmCnt_All->topLevelItem(i);
                if (TKZQXCntCsmTreeView::cnt_Id(it) == arg.trimmed()) {
                    found = true;
                    Q_EMIT z->LstVw_CsmCnt_All->itemDoubleClicked(it, 0);
                }
            }
        }
        qInfo("ui: csmopen found=%d", found ? 1 : 0);
        return true;
    }
    if (cmd == QLatin1String("csmcontact")) {
        const QStringList f = arg.split(QLatin1Char('|'));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDlgCsmCtRgsAtcIf *>(w); d && d->isVisible()) {
                d->Edt_Name->setText(f.value(0));
                d->Edt_Phone->setText(f.value(1));
                d->Edt_CtId->setText(f.value(2));
                d->Edt_Address->setText(f.value(3));
                d->SBtn_OkClick();
                qInfo("ui: csmcontact done");
                return true;
            }
        qInfo("ui: csmcontact none");
        return true;
    }
    if (cmd == QLatin1String("csmlmtdlg")) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDlgCmRtLmtGrpInfo *>(w); d && d->isVisible()) {
                QStringList rows;
                for (int i = 0; i < d->LstVw_GpLst->topLevelItemCount(); ++i)
                    for (int c = 1; c < d->LstVw_GpLst->columnCount(); ++c) {
                        const QTreeWidgetItem *it = d->LstVw_GpLst->topLevelItem(i);
                        if (!it->text(c).isEmpty())
                            rows << it->text(c).trimmed()
                                        + (it->icon(c).isNull() ? QStringLiteral("/0") : QStringLiteral("/1"));
                    }
                // Whether the three columns fit the list without scrolling sideways.
                const int fits = d->LstVw_GpLst->horizontalScrollBar()->maximum() == 0 ? 1 : 0;
                qInfo("ui: csmlmtdlg fits=%d rows=%s note=%s", fits, qUtf8Printable(rows.join(QLatin1Char(','))),
                      qUtf8Printable(d->Lbl_Note->text().remove(QLatin1Char(' '))));
                if (arg.trimmed() != QLatin1String("keep"))
                    d->done(1);
                return true;
            }
        qInfo("ui: csmlmtdlg none");
        return true;
    }
    const int kind = arg.section(QLatin1Char(' '), 0, 0).toInt();
    const QString rest = arg.section(QLatin1Char(' '), 1);
    auto *v = qobject_cast<TDlgCsmCtIFCore *>(m_Form->m_ClubCnt.view(kind, false));
    if (cmd == QLatin1String("csmview")) {
        if (!v) {
            qInfo(
                "ui: csmview shown=0 id= rgs=0 side=0 users= ijt= stage= predel=0 destroy=0 rdy=0 kind=-1 vd=- status=");
            return true;
        }
        int side = 0;
        for (int i = 0; i < TDlgCsmCtIFCore::MAXSIDES; ++i)
            if (v->RBtn_Rgs[size_t(i)]->isVisible() && v->RBtn_Rgs[size_t(i)]->isChecked())
                side = i + 1;
        QStringList users, ijt;
        const int cols = v->sides() ? v->sides() : 1;
        for (int i = 0; i < cols; ++i) {
            users << rows(v->LstVw_UsIf_RgsLst[size_t(i)]);
            ijt << v->Lbl_JtMnySum[size_t(i)]
                       ->text()
                       .section(QStringLiteral(" : "), -1)
                       .remove(QLatin1Char(' '))
                       .remove(QStringLiteral("】"));
        }
        auto argb = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); };
        const QImage kindPic = argb(v->Img_ChsType->pixmap().toImage());
        int kindIdx = -1;
        for (int i = 0; m_Form->RES_MIX && !kindPic.isNull() && i < m_Form->RES_MIX->SMenuIconList.size(); ++i)
            if (argb(m_Form->RES_MIX->SMenuIconList.at(i)) == kindPic) {
                kindIdx = i;
                break;
            }
        const QImage vdPic = v->Img_MngVd->isHidden() ? QImage() : argb(v->Img_MngVd->pixmap().toImage());
        const char *vd = vdPic.isNull()                       ? "-"
                         : vdPic == argb(m_Form->Bmp_NmMnger) ? "nm"
                         : vdPic == argb(m_Form->Bmp_CtMnger) ? "ct"
                                                              : "?";
        qInfo("ui: csmview shown=%d id=%s rgs=%d side=%d users=%s ijt=%s stage=%s predel=%d destroy=%d rdy=%d "
              "kind=%d vd=%s status=%s",
              v->isVisible() ? 1 : 0, qUtf8Printable(v->get_CsmCntSeqId()), v->SBtn_BsIf_Rgs->isEnabled() ? 1 : 0, side,
              qUtf8Printable(users.join(QLatin1Char('|'))), qUtf8Printable(ijt.join(QLatin1Char('|'))),
              qUtf8Printable(v->Edt_BsIf_NowStage->text().remove(QLatin1Char(' '))),
              v->SBtn_CntPreDel->isEnabled() ? 1 : 0, v->SBtn_CntDestroy->isEnabled() ? 1 : 0,
              v->SBtn_BsIf_RdyGm->isEnabled() ? 1 : 0, kindIdx, vd, qUtf8Printable(v->Lbl_SysIf->text()));
        return true;
    }
    if (cmd == QLatin1String("csmtexts")) {
        QStringList his, caps, murgs, rgs, lmts, looks, sets;
        const QTreeWidget *lv = v ? v->LstVw_VtbIf_His : nullptr;
        for (int i = 0; lv && i < lv->topLevelItemCount(); ++i)
            his << lv->topLevelItem(i)->text(1);
        for (int i = 0; v && i < TDlgCsmCtIFCore::MAXSIDES; ++i) {
            if (i < v->sides())
                caps << v->Lbl_UsTotal[size_t(i)]->text();
            if (!v->RBtn_MURgs[size_t(i)]->isHidden())
                murgs << v->RBtn_MURgs[size_t(i)]->text();
            if (!v->RBtn_Rgs[size_t(i)]->isHidden()) {
                QRadioButton *b = v->RBtn_Rgs[size_t(i)];
                b->ensurePolished();
                rgs << b->text().remove(QLatin1Char(' ')) + QLatin1Char('/')
                           + b->palette().color(QPalette::Disabled, b->foregroundRole()).name()
                           + (b->font().bold() ? QStringLiteral("/b") : QString());
            }
            if (!v->Lbl_BsIf_UsLmt[size_t(i)]->isHidden()) {
                QLabel *l = v->Lbl_BsIf_UsLmt[size_t(i)];
                lmts << l->text() + QLatin1Char('/')
                            + (v->Edt_BsIf_Set[size_t(i)]->isHidden() ? QStringLiteral("-") : QStringLiteral("+"));
                l->ensurePolished();
                looks << l->palette().color(l->foregroundRole()).name()
                             + (l->font().bold() ? QStringLiteral("/b") : QString());
            }
            if (!v->Lbl_BsIf_Set[size_t(i)]->isHidden())
                sets << v->Lbl_BsIf_Set[size_t(i)]->text() + QLatin1Char(':') + v->Edt_BsIf_Set[size_t(i)]->text();
        }
        const QString note = v && !v->Lbl_StdOffNote->isHidden() ? v->Lbl_StdOffNote->text() : QStringLiteral("-");
        QString rdcut = QStringLiteral("-"), sfwin = QStringLiteral("-");
        if (v && v->Edt_BsIf_CtRdCut && !v->Edt_BsIf_CtRdCut->isHidden())
            if (auto *f = qobject_cast<QFormLayout *>(v->Edt_BsIf_CtRdCut->parentWidget()->layout()))
                if (auto *l = qobject_cast<QLabel *>(f->labelForField(v->Edt_BsIf_CtRdCut)))
                    rdcut = l->text() + QLatin1Char('/') + v->Edt_BsIf_CtRdCut->text();
        if (v && v->Lbl_FdIf_SelfDtWin && !v->Lbl_FdIf_SelfDtWin->isHidden())
            sfwin = v->Lbl_FdIf_SelfDtWin->text();
        qInfo("ui: csmtexts his=%s caps=%s murgs=%s rgs=%s lmts=%s looks=%s sets=%s rwd=%s ctnm=%s rdcut=%s jtif=%s "
              "sfwin=%s owfund=%s note=%s",
              qUtf8Printable(his.join(QLatin1Char(','))), qUtf8Printable(caps.join(QLatin1Char('|'))),
              qUtf8Printable(murgs.join(QLatin1Char('|'))), qUtf8Printable(rgs.join(QLatin1Char('|'))),
              qUtf8Printable(lmts.join(QLatin1Char('|'))), qUtf8Printable(looks.join(QLatin1Char('|'))),
              qUtf8Printable(sets.join(QLatin1Char('|'))),
              qUtf8Printable(v ? v->SBtn_FdIf_RwdClrIf->Caption().remove(QLatin1Char(' ')) : QString()),
              qUtf8Printable(v ? v->Lbl_BsIf_CtNm->text().remove(QLatin1Char(' ')) : QString()),
              qUtf8Printable(rdcut.remove(QLatin1Char(' '))),
              qUtf8Printable(v ? v->Lbl_JtMnySum[0]->text().remove(QLatin1Char(' ')) : QString()),
              qUtf8Printable(sfwin.remove(QLatin1Char(' '))),
              qUtf8Printable(v ? v->Edt_FdIf_OwMny->text().remove(QLatin1Char(' ')) : QString()), qUtf8Printable(note));
        return true;
    }
    if (cmd == QLatin1String("csmresult")) {
        qInfo("ui: csmresult id=%s text=%s", qUtf8Printable(v ? v->get_CsmCntSeqId() : QString()),
              qUtf8Printable(v ? v->SLbl_CtResult->text() : QString()));
        return true;
    }
    if (cmd == QLatin1String("csmrows")) {
        QStringList out;
        const QTreeWidget *lv = v ? v->LstVw_UsIf_RgsLst[0] : nullptr;
        for (int i = 0; lv && i < lv->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 1; c < lv->columnCount(); ++c)
                cells << lv->topLevelItem(i)->text(c);
            out << cells.join(QLatin1Char('/'));
        }
        qInfo("ui: csmrows rows=%s", qUtf8Printable(out.join(QLatin1Char(';'))));
        return true;
    }
    if (!v) {
        qInfo("ui: %s noview", qUtf8Printable(cmd));
        return true;
    }
    if (cmd == QLatin1String("csmrgs")) {
        const int side = rest.toInt();
        if (side >= 1 && side <= TDlgCsmCtIFCore::MAXSIDES)
            v->RBtn_Rgs[size_t(side - 1)]->click();
        // Later: the league's contact form runs its own loop, in which the next commands come.
        QTimer::singleShot(0, v->SBtn_BsIf_Rgs, [b = v->SBtn_BsIf_Rgs] { press(b); });
    } else if (cmd == QLatin1String("csmlmt")) {
        const int side = rest.toInt();
        // Later: the window runs its own loop, in which the next commands come.
        if (side >= 1 && side <= TDlgCsmCtIFCore::MAXSIDES)
            QTimer::singleShot(0, v->SBtn_BsIf_UsLmt[size_t(side - 1)],
                               [b = v->SBtn_BsIf_UsLmt[size_t(side - 1)]] { press(b); });
    } else if (cmd == QLatin1String("csmijt")) {
        v->sel_Page(TDlgCsmCtIFCore::PG_FUND);
        v->CBx_FdIf_IjtSet->setCurrentIndex(rest.section(QLatin1Char(' '), 0, 0).toInt() - 1);
        v->Edt_FdIf_IJtCut->setText(rest.section(QLatin1Char(' '), 1, 1));
        press(v->SBtn_FdIf_IJtMny);
    } else if (cmd == QLatin1String("csmijtlst")) {
        v->sel_Page(TDlgCsmCtIFCore::PG_FUND);
        const int k = qBound(0, rest.section(QLatin1Char(' '), 0, 0).toInt() - 1, 1);
        const int team = rest.section(QLatin1Char(' '), 1, 1).toInt() - 1;
        QComboBox *cb = v->CBx_FdIf_IjtLst[size_t(k)];
        cb->setCurrentIndex(team);
        Q_EMIT cb->activated(team);
        QStringList sums, rows;
        for (int i = 0; i < 2; ++i)
            sums << v->Lbl_JtMnySum[size_t(i)]->text().section(QStringLiteral(" : "), -1);
        const QTreeWidget *lv = v->LstVw_FdIf_IjtIfSet[size_t(k)];
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            rows << lv->topLevelItem(i)->text(1);
        qInfo("ui: csmijtlst sums=%s rows=%s", qUtf8Printable(sums.join(QLatin1Char('|'))),
              qUtf8Printable(rows.join(QLatin1Char(','))));
        return true;
    } else if (cmd == QLatin1String("csmrefresh")) {
        press(v->SBtn_Lft_ReFresh);
    } else if (cmd == QLatin1String("csmpredel")) {
        v->doMng_ShowMngPage(false);
        v->Memo_CntPreDel->setPlainText(rest);
        press(v->SBtn_CntPreDel);
    } else if (cmd == QLatin1String("csmdestroy")) {
        v->doMng_ShowMngPage(false);
        press(v->SBtn_CntDestroy);
    } else if (cmd == QLatin1String("csmurgs")) {
        v->doMng_ShowMngPage(true);
        const int side = rest.section(QLatin1Char(' '), 0, 0).toInt();
        if (side >= 1 && side <= TDlgCsmCtIFCore::MAXSIDES)
            v->RBtn_MURgs[size_t(side - 1)]->click();
        v->Memo_MUsNkLst->setPlainText(
            rest.section(QLatin1Char(' '), 1).split(QLatin1Char(',')).join(QLatin1Char('\n')));
        press(v->SBtn_MngUsRgs);
        // The report clears the memo and writes its lines there.
        auto *poll = new QTimer(v);
        QObject::connect(poll, &QTimer::timeout, v, [v, poll] {
            if (!v->Panel_SPF_ContBase->isEnabled() || !v->Memo_MUsNkLst->toPlainText().contains(QLatin1Char('=')))
                return;
            poll->deleteLater();
            qInfo("ui: csmurgs memo=%s",
                  qUtf8Printable(v->Memo_MUsNkLst->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))));
        });
        poll->start(20);
    } else if (cmd == QLatin1String("csmready")) {
        if (rest.trimmed() == QLatin1String("players")) {
            press(v->SBtn_Lft[TDlgCsmCtIFCore::PG_USER]);
            press(v->SBtn_BsIf_RdyGm2);
        } else {
            press(v->SBtn_BsIf_RdyGm);
        }
    } else if (cmd == QLatin1String("csmshot")) {
        v->grab().save(rest);
    } else {
        return false;
    }
    qInfo("ui: %s done", qUtf8Printable(cmd));
    return true;
}
