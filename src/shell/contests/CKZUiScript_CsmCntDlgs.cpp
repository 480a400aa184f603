// Test commands of the club-contest creation wizards and the organiser console:
//   wizopen <kind>     chooses the hall menu's creation item of the format (11..16)
//   wizset <field> <text>  types into the open wizard: name, note, seta, setb, maxct, sfmny
//   wiznext           presses the wizard's Next / Finish button
//   wizdump        prints "ui: wizdump shown=<0|1> wait=<0|1> page=<n> name=<name> status=<text>"
//   wizsgs            prints "ui: wizsgs text=<the red suggestion under the name>"
//   orgmng [op]       opens the console (the hall menu's item) or applies an operation to the
//                     selected contest: stop, cont, start, revoke, end, draw, open, ready,
//                     revokerooms, selall, gmtime, page <n>, export <txt|xls> <file>, close,
//                     gmclick <row> (a mouse click on that game row's player A); prints
//                     "ui: orgmng shown=<0|1> rows=<n> sel=<id> page=<n> enabled=<0|1> wait=<0|1>
//                     games=<rows> users=<rows> fin=<finished games> his=<past pairings>
//                     stage=<stage caption> btns=<the stage buttons a press reaches: s stop,
//                     c continue, t start, r revoke> chk=<checked game rows> gicons=<game rows with
//                     a picture beside both players> looks=<game rows>
//                     scr=<the results rows, "nick/score/order", ";" between>
//                     hisrnd=<the rounds of the past pairings, "," between>
//                     rwd=<the reward preview's rows, cells "|" and rows ";" between>
//                     rwdnote=<the shown reward notes, "|" between>
//                     status=<text>"; a game row reads
//                     "<player A>,<player B>,<status>" in the colours the cells are drawn in
//                     ("#rrggbb", "-" for the list's own, "!" after a bold one), rows joined by "/"
//   orgshot <file>    saves a picture of the console
// Modal dialogs opened by an operation are answered by the script: the note dialog with "early"
// and the game-time dialog with its fifth main time; message boxes as "boxes" says.
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMCsmCntDlgs.h"

#include "CDlgCsmCntManage.h"
#include "CDlgCsmCtCrtBase.h"
#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgMsgNtInput.h"
#include "CKZImgGdiBitBtn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTreeWidget>

namespace uiscript_csmcntdlgs {

int32_t g_Kind = 0;

// Answers the console's modal dialogs as a user would.
int answerModal(QDialog *d)
{
    if (auto *n = qobject_cast<TDlgMsgNtInput *>(d)) {
        n->Memo_Msg->setPlainText(QStringLiteral("early"));
        n->done(1);
        return 1;
    }
    if (auto *t = qobject_cast<TDlgCsmCtGmTmOpe *>(d)) {
        t->Cbx_TmAll->setCurrentIndex(4 == t->Cbx_TmAll->currentIndex() ? 5 : 4);
        t->Btn_OkClick();
        return 1;
    }
    return 2;
}

} // namespace uiscript_csmcntdlgs

bool TKZUiScript::run_CsmCntDlgs(const QString &cmd, const QString &arg)
{
    using namespace uiscript_csmcntdlgs;
    TQXMForm &f = *m_Form;
    TQXMCsmCntDlgs *links = f.QXCsmCntDlgs_Links.get();
    if (!(cmd.startsWith(QLatin1String("wiz")) || cmd.startsWith(QLatin1String("org"))) || !links)
        return false;
    auto *crt = qobject_cast<TDlgCsmCtCrtBase *>(g_Kind ? f.m_ClubCnt.crt_Dlg(g_Kind) : nullptr);
    if (cmd == QLatin1String("wizopen")) {
        g_Kind = arg.toInt();
        QMenu *m = links->crt_Menu();
        QAction *a = m ? m->findChild<QAction *>(QStringLiteral("Mn_CrtCt_%1").arg(g_Kind)) : nullptr;
        if (a)
            a->trigger();
        else
            f.m_ClubCnt.show_CrtDlg(g_Kind);
        return true;
    }
    if (cmd == QLatin1String("wizset")) {
        const QString field = arg.section(QLatin1Char(' '), 0, 0), text = arg.section(QLatin1Char(' '), 1);
        if (!crt)
            return true;
        if (field == QLatin1String("name"))
            crt->Edt_FQ_CtNm->setText(text);
        else if (field == QLatin1String("note"))
            crt->Mo_FQ_Note->setPlainText(text);
        else if (field == QLatin1String("seta") && crt->Edt_FQ_Set[0])
            crt->Edt_FQ_Set[0]->setText(text);
        else if (field == QLatin1String("setb") && crt->Edt_FQ_Set[1])
            crt->Edt_FQ_Set[1]->setText(text);
        else if (field == QLatin1String("maxct") && crt->LbEdt_MaxGmCt)
            crt->LbEdt_MaxGmCt->setText(text);
        else if (field == QLatin1String("sfmny"))
            crt->Edt_FQ_SfMny->setText(text);
        return true;
    }
    if (cmd == QLatin1String("wiznext")) {
        if (crt)
            crt->Btn_NextClick();
        return true;
    }
    if (cmd == QLatin1String("wizdump")) {
        qInfo("ui: wizdump shown=%d wait=%d page=%d name=%s status=%s", crt && crt->isVisible() ? 1 : 0,
              crt && crt->is_WaitAnswer() ? 1 : 0, crt ? crt->opestep_idx : 0,
              qUtf8Printable(crt ? crt->Edt_FQ_CtNm->text() : QString()),
              qUtf8Printable(crt ? crt->Lbl_Status->text() : QString()));
        return true;
    }
    if (cmd == QLatin1String("wizsgs")) {
        qInfo("ui: wizsgs text=%s", qUtf8Printable(crt ? crt->Lbl_CtNameSgs->text() : QString()));
        return true;
    }
    TDlgCsmCntManage *c = links->console();
    if (cmd == QLatin1String("orgshot")) {
        if (c)
            c->grab().save(arg);
        qInfo("ui: orgshot %s", qUtf8Printable(arg));
        return true;
    }
    if (cmd != QLatin1String("orgmng"))
        return false;
    const QString op = arg.section(QLatin1Char(' '), 0, 0);
    if (op.isEmpty() || !c) {
        QMenu *m = links->crt_Menu();
        QAction *a = m ? m->findChild<QAction *>(QStringLiteral("Mn_CsmCt_Mng")) : nullptr;
        if (a)
            a->trigger();
        else
            links->show_Console();
        c = links->console();
    } else {
        TDlgCsmCntManage::modal_Runner = answerModal;
        if (op == QLatin1String("stop"))
            c->dSnd_StgOpe(2);
        else if (op == QLatin1String("cont"))
            c->dSnd_StgOpe(1);
        else if (op == QLatin1String("start"))
            c->dSnd_StgOpe(3);
        else if (op == QLatin1String("revoke"))
            c->dSnd_StgOpe(4);
        else if (op == QLatin1String("end"))
            c->dSnd_GdpNmOver();
        else if (op == QLatin1String("draw"))
            c->dSnd_CmC_CsVtbLst();
        else if (op == QLatin1String("selall")) {
            c->ChkBx_GmVtSelAll->setChecked(true);
            c->do_SelAllNorNowGmVtb();
        } else if (op == QLatin1String("open"))
            c->doOpeVtb(4);
        else if (op == QLatin1String("revokerooms"))
            c->doOpeVtb(5);
        else if (op == QLatin1String("ready"))
            c->doOpeVtb(6);
        else if (op == QLatin1String("gmtime"))
            c->dSnd_CmC_GmTmUpd();
        else if (op == QLatin1String("page"))
            c->sel_LftToolBtn(arg.section(QLatin1Char(' '), 1, 1).toInt());
        else if (op == QLatin1String("close"))
            c->close();
        else if (op == QLatin1String("rgsdbl")) {
            // A double click on a row of the registrant list ("left") or the removal list, as the
            // mouse gives it: press, release, double click, release.
            QTreeWidget *l = arg.section(QLatin1Char(' '), 1, 1) == QLatin1String("left") ? c->LstVw_RgsMng_OriUsLst
                                                                                          : c->LstVw_RgsMng_RmvUsLst;
            if (QTreeWidgetItem *it = l->topLevelItem(arg.section(QLatin1Char(' '), 2, 2).toInt())) {
                QWidget *vp = l->viewport();
                const QPointF at = l->visualItemRect(it).center();
                for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()},
                                              std::pair{QEvent::MouseButtonDblClick, Qt::MouseButtons(Qt::LeftButton)},
                                              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
                    QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                    QCoreApplication::sendEvent(vp, &e);
                }
            }
        } else if (op == QLatin1String("gmclick")) {
            QTreeWidget *l = c->LstVw_GmMng_VtbLst;
            if (QTreeWidgetItem *it = l->topLevelItem(arg.section(QLatin1Char(' '), 1, 1).toInt())) {
                QWidget *vp = l->viewport();
                const QRect cell = l->visualItemRect(it);
                const QPointF at(l->header()->sectionViewportPosition(TKZCsmMngRules::GMCLM_USA) + 4,
                                 cell.center().y());
                for (const auto &[t, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
                    QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                    QCoreApplication::sendEvent(vp, &e);
                }
            }
        } else if (op == QLatin1String("export")) {
            const bool xls = arg.section(QLatin1Char(' '), 1, 1) == QLatin1String("xls");
            const QString file = arg.section(QLatin1Char(' '), 2);
            const auto saved = TKZDlgRpSkinIntface::file_Picker;
            TKZDlgRpSkinIntface::file_Picker = [file](QWidget *, bool, const QString &, const QString &,
                                                      const QString &, const QString &) { return file; };
            c->doDtOut_RgsUs(xls);
            TKZDlgRpSkinIntface::file_Picker = saved;
        }
        TDlgCsmCntManage::modal_Runner = nullptr;
    }
    const QTreeWidgetItem *row = c ? c->LstVw_SfCmc->currentItem() : nullptr;
    QStringList looks;
    for (int i = 0; c && i < c->LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int col : {TKZCsmMngRules::GMCLM_USA, TKZCsmMngRules::GMCLM_USB, TKZCsmMngRules::GMCLM_STATUS}) {
            const TKZQXLvCellStyle st = c->get_GmCellLook(i, col);
            cells << (st.font == CLR_DEFAULT ? QStringLiteral("-")
                                             : QStringLiteral("#%1").arg(st.font & 0xFFFFFF, 6, 16, QLatin1Char('0')))
                         + (st.bold ? QStringLiteral("!") : QString());
        }
        looks << cells.join(QLatin1Char(','));
    }
    int fin = 0, chk = 0, gicons = 0;
    for (int i = 0; c && i < c->LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *g = c->LstVw_GmMng_VtbLst->topLevelItem(i);
        gicons += !g->icon(TKZCsmMngRules::GMCLM_USA).isNull() && !g->icon(TKZCsmMngRules::GMCLM_USB).isNull();
    }
    for (int i = 0; c && i < c->LstVw_GmMng_VtbLst->topLevelItemCount(); ++i)
        fin += c->LstVw_GmMng_VtbLst->topLevelItem(i)->data(0, Qt::UserRole + 2).toInt() == 5;
    for (int i = 0; c && i < c->LstVw_GmMng_VtbLst->topLevelItemCount(); ++i)
        chk += c->LstVw_GmMng_VtbLst->topLevelItem(i)->checkState(0) == Qt::Checked;
    QStringList scr, hisrnd;
    for (int i = 0; c && i < c->LstVw_UsScr->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *u = c->LstVw_UsScr->topLevelItem(i);
        scr << u->text(1) + QLatin1Char('/') + u->text(2) + QLatin1Char('/') + u->text(3);
    }
    for (int i = 0; c && i < c->LstVw_VtbIf_His->topLevelItemCount(); ++i)
        hisrnd << c->LstVw_VtbIf_His->topLevelItem(i)->text(1);
    QString btns;
    if (c)
        for (const auto &[b, letter] : {std::pair{c->SBtn_BsMng_RgsStop, 's'}, std::pair{c->SBtn_BsMng_RgsCntn, 'c'},
                                        std::pair{c->SBtn_BsMng_CtStart, 't'}, std::pair{c->SBtn_BsMng_RvcCnt, 'r'}})
            if (b->S_Enabled() && b->isVisibleTo(c))
                btns += QLatin1Char(letter);
    QStringList rwd, rwdnote;
    for (int i = 0; c && i < c->LstVw_RwdPrew->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int col = 1; col < c->LstVw_RwdPrew->columnCount(); ++col)
            cells << c->LstVw_RwdPrew->topLevelItem(i)->text(col);
        rwd << cells.join(QLatin1Char('|'));
    }
    for (const QLabel *l : {c ? c->Lab_Gdb_RwdIsGp : nullptr, c ? c->Lab_RwdFbd : nullptr})
        if (l && !l->isHidden())
            rwdnote << l->text();
    qInfo(
        "ui: orgmng shown=%d rows=%d sel=%s page=%d enabled=%d wait=%d games=%d users=%d fin=%d his=%d stage=%s rmv=%d "
        "btns=%s chk=%d gicons=%d looks=%s scr=%s hisrnd=%s rwd=%s rwdnote=%s status=%s",
        c && c->isVisible() ? 1 : 0, c ? c->LstVw_SfCmc->topLevelItemCount() : 0,
        qUtf8Printable(c ? c->sel_id : QString()), c ? c->get_ShownPage() : 0, c && c->Pnl_Content->isEnabled() ? 1 : 0,
        c && c->is_Waiting() ? 1 : 0, c ? c->LstVw_GmMng_VtbLst->topLevelItemCount() : 0,
        c ? c->LstVw_RgsMng_OriUsLst->topLevelItemCount() : 0, fin, c ? c->LstVw_VtbIf_His->topLevelItemCount() : 0,
        qUtf8Printable(row ? row->text(3) : QString()), c ? c->LstVw_RgsMng_RmvUsLst->topLevelItemCount() : 0,
        qUtf8Printable(btns), chk, gicons, qUtf8Printable(looks.join(QLatin1Char('/'))),
        qUtf8Printable(scr.join(QLatin1Char(';'))), qUtf8Printable(hisrnd.join(QLatin1Char(','))),
        qUtf8Printable(rwd.join(QLatin1Char(';'))), qUtf8Printable(rwdnote.join(QLatin1Char('|'))),
        qUtf8Printable(c ? c->Lbl_SfNoOwnCsmCt->text() : QString()));
    return true;
}
