// Test commands of the club contest pairing tables (the organiser console opens them in use):
//   csmvtb <contest id>  opens the pairing table of the zone's record; when it closes prints
//                        "ui: csmvtb result=<modal result>" (GRPPCHG: the order then leaves as
//                        the console sends it)
//   csmvtbin <group>     ">>" of the group (from 0) on the open table
//   csmvtbout <group>    "<<" of the group
//   csmvtbok             the table's OK
//   csmvtbshot <file>    saves a picture of the open table
//   csmmove <contest id> opens the side or team moves of the zone's record; when it closes prints
//                        "ui: csmmove result=<modal result>"
//   csmmovebal [shown]   the balancing move of the open moves dialog (with shown: none); prints
//                        "ui: csmmove shown=<0|1> sides=<registrants per side>" before it
//   csmrec <contest id>  prints "ui: csmrec found=<0|1 the zone has the record> pairs=<red/blue of the
//                        zone record's current pairings>"
//   csmcrt <kind>        opens the creation dialog of a club contest format
//   csmcrtset <name>|<side 1>|<side 2>  types the contest's and the two sides' names
//   csmcrtlmt <side> <kind>  chooses a side's (from 0) registration limit and opens its picker
//   csmlmtlev <min> <max>    in the open level picker: the levels (1..14), then OK
//   csmlmtusers <n1,n2,..>   in the open user picker: adds the nicknames, then OK
//   csmcrtnext           the creation dialog's next button; each of these prints "ui: csmcrt
//                        shown=<0|1> step=<page> lmt=<kind:texts per side> status=<status line>"
// Each of the table's moves prints "ui: csmvtb shown=<0|1> src=<unplaced per group> rows=<red/blue per
// row, groups split by '|'>".
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgCmRgsUsOpe.h"
#include "CDlgCmRtLmtScrAsg.h"
#include "CDlgCmRtLmtUIdAsg.h"
#include "CDlgCsmCtCrtBase.h"
#include "CDlgCsmVtbMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCsmCntClrInfo.h"
#include "ICsmCntSubDlgs.h"
#include "IQXCntEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace uiscript_csmsubdlgs {

template <class D> D *openModal()
{
    return qobject_cast<D *>(QApplication::activeModalWidget());
}

void dumpCrt(TDlgCsmCtCrtBase *d)
{
    QStringList lmt;
    if (d)
        for (const TKZQXCsmCntRgsRstnInfo &r : d->rgslmt)
            lmt << QString::number(r.csmctrgs_mark) + QLatin1Char(':') + r.csmctrgs_dsc.join(QLatin1Char('/'));
    qInfo("ui: csmcrt shown=%d step=%d lmt=%s status=%s", d && d->isVisible() ? 1 : 0, d ? d->opestep_idx : 0,
          qUtf8Printable(lmt.join(QLatin1Char(','))), qUtf8Printable(d ? d->Lbl_Status->text() : QString()));
}

void dump(const TDlgCsmVtbMng *d)
{
    QStringList src, groups;
    if (d)
        for (const TCsmVtbGroup &g : d->board.groups) {
            src << QString::number(g.source.size());
            QStringList rows;
            for (const TCsmVtbRow &r : g.rows)
                rows << r.red.id + QLatin1Char('/') + r.blue.id;
            groups << rows.join(QLatin1Char(','));
        }
    qInfo("ui: csmvtb shown=%d src=%s rows=%s", d ? 1 : 0, qUtf8Printable(src.join(QLatin1Char(','))),
          qUtf8Printable(groups.join(QLatin1Char('|'))));
}

} // namespace uiscript_csmsubdlgs

bool TKZUiScript::run_CsmSubDlgs(const QString &cmd, const QString &arg)
{
    using namespace uiscript_csmsubdlgs;
    TQXMForm *f = m_Form;
    if (cmd == QLatin1String("csmvtb")) {
        const QString id = arg.trimmed();
        // Modal: opened from the event loop, so that the next commands reach it.
        QTimer::singleShot(0, f, [f, id] {
            const TKZQXCsmCntClrInfo *rec = f->m_ClubCnt.m_CsmCntLookup ? f->m_ClubCnt.m_CsmCntLookup(id) : nullptr;
            const IQXCntZone *zone = qxCntEnv().ZONE;
            ICsmCntSubDlgs *dlgs = f->m_ClubCnt.sub_Dlgs();
            if (!rec || !dlgs) {
                qInfo("ui: csmvtb result=0");
                return;
            }
            std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
            const int r =
                dlgs->show_VtbMng(nullptr, zone ? zone->get_CsmCntBaseInfo(id) : nullptr, rec, false, &newvtb);
            if (r == 1 && !newvtb.empty())
                if (TKZGnrlTrsBean *bean = gnrlTrsBean()) {
                    std::vector<const TDbListStrPkg *> out;
                    for (const auto &p : newvtb)
                        out.push_back(p.get());
                    bean->dSnd_CmC_CsVtbLst(id, 1, out);
                }
            qInfo("ui: csmvtb result=%d", r);
        });
        return true;
    }
    if (cmd == QLatin1String("csmvtbin") || cmd == QLatin1String("csmvtbout") || cmd == QLatin1String("csmvtbok")) {
        TDlgCsmVtbMng *d = uiscript_Shown<TDlgCsmVtbMng>();
        if (d && cmd == QLatin1String("csmvtbin"))
            d->doOriMvNew(arg.toInt(), 0);
        else if (d && cmd == QLatin1String("csmvtbout"))
            d->doNewMvOri(arg.toInt(), 0);
        else if (d)
            d->doSnd_CstmVtb();
        dump(uiscript_Shown<TDlgCsmVtbMng>());
        return true;
    }
    if (cmd == QLatin1String("csmrec")) {
        const TKZQXCsmCntClrInfo *rec =
            f->m_ClubCnt.m_CsmCntLookup ? f->m_ClubCnt.m_CsmCntLookup(arg.trimmed()) : nullptr;
        QStringList pairs;
        if (rec)
            for (const auto &v : rec->qxcsmct_nowvtlist)
                pairs << v->usvt_usid_1 + QLatin1Char('/') + v->usvt_usid_2;
        qInfo("ui: csmrec found=%d pairs=%s", rec ? 1 : 0, qUtf8Printable(pairs.join(QLatin1Char(','))));
        return true;
    }
    if (cmd == QLatin1String("csmmove")) {
        const QString id = arg.trimmed();
        QTimer::singleShot(0, f, [f, id] {
            const TKZQXCsmCntClrInfo *rec = f->m_ClubCnt.m_CsmCntLookup ? f->m_ClubCnt.m_CsmCntLookup(id) : nullptr;
            ICsmCntSubDlgs *dlgs = f->m_ClubCnt.sub_Dlgs();
            qInfo("ui: csmmove result=%d", rec && dlgs ? dlgs->show_RgsUsMove(nullptr, rec) : 0);
        });
        return true;
    }
    if (cmd == QLatin1String("csmmovebal")) {
        TDlgCmRgsUsOpeBase *d = uiscript_Shown<TDlgCmRgsUsOpeBase>();
        QStringList sides;
        if (d)
            for (const auto &s : d->sides)
                sides << QString::number(s.size());
        qInfo("ui: csmmove shown=%d sides=%s", d ? 1 : 0, qUtf8Printable(sides.join(QLatin1Char(','))));
        if (d && arg.trimmed() != QLatin1String("shown"))
            d->SBtn_SysMoveClick();
        return true;
    }
    if (cmd.startsWith(QLatin1String("csmcrt")) || cmd.startsWith(QLatin1String("csmlmt"))) {
        if (cmd == QLatin1String("csmcrt")) {
            const int kind = arg.toInt();
            QTimer::singleShot(0, f, [f, kind] { f->m_ClubCnt.show_CrtDlg(kind); });
            return true;
        }
        TDlgCsmCtCrtBase *crt = nullptr;
        for (int k = CSMCT_FQ; k <= CSMCT_PLG && !crt; ++k)
            crt = qobject_cast<TDlgCsmCtCrtBase *>(f->m_ClubCnt.crt_Dlg(k));
        if (cmd == QLatin1String("csmcrtset") && crt) {
            const QStringList parts = arg.split(QLatin1Char('|'));
            crt->Edt_FQ_CtNm->setText(parts.value(0));
            for (int i = 1; i < parts.size() && i <= 4; ++i)
                if (crt->Edt_FQ_Set[size_t(i - 1)])
                    crt->Edt_FQ_Set[size_t(i - 1)]->setText(parts.value(i));
        } else if (cmd == QLatin1String("csmcrtlmt") && crt) {
            const int side = arg.section(QLatin1Char(' '), 0, 0).toInt(),
                      kind = arg.section(QLatin1Char(' '), 1).toInt();
            if (side >= 0 && side < 4 && crt->Cbx_FQ_UsLmt[size_t(side)]) {
                crt->Cbx_FQ_UsLmt[size_t(side)]->setCurrentIndex(kind);
                crt->cvd_UsLmt(side);
                QPointer<TDlgCsmCtCrtBase> p(crt);
                QTimer::singleShot(0, f, [p, side] {
                    if (p)
                        p->ShowDlg_CsmCtRgsAsg(side);
                });
            }
        } else if (cmd == QLatin1String("csmlmtlev")) {
            if (auto *d = openModal<TDlgCmRtLmtScrAsg>()) {
                d->Cbx_MinLev->setCurrentIndex(arg.section(QLatin1Char(' '), 0, 0).toInt() - 1);
                d->Cbx_MaxLev->setCurrentIndex(arg.section(QLatin1Char(' '), 1).toInt() - 1);
                d->SBtnOKClick();
            }
        } else if (cmd == QLatin1String("csmlmtusers")) {
            if (auto *d = openModal<TDlgCmRtLmtUIdAsg>()) {
                for (const QString &n : arg.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    d->LbEdt_UsNick->setText(n);
                    d->SBtnAddClick();
                }
                d->SBtnOKClick();
            }
        } else if (cmd == QLatin1String("csmcrtnext") && crt) {
            crt->Btn_NextClick();
        }
        dumpCrt(crt);
        return true;
    }
    if (cmd == QLatin1String("csmvtbshot")) {
        if (TDlgCsmVtbMng *d = uiscript_Shown<TDlgCsmVtbMng>()) {
            d->grab().save(arg);
            qInfo("ui: csmvtbshot %s", qUtf8Printable(arg));
        }
        return true;
    }
    return false;
}
