// Test commands of the contest zone: its lists, the hall's score button and the own state.
//   csmrow <id>   prints "ui: csmrow zone=<0|1> hall=<0|1> users=<user count shown in the zone's list>
//                 hallusers=<the same in the hall's list> stage=<stage or round shown in the zone's list>"
//   zonepane      prints "ui: zonepane text=<the notice pane's plain text, its lines joined by " | ">"
//   hallcntgm     shows the hall's contest game list (its button) and prints
//                 "ui: hallcntgm rows=<room:kind:type:status:cut,...>": for each row the room, the
//                 game kind its picture shows (-1 for none), the contest type, the status and
//                 whether a text of the type column is wider than it (1) or not (0)
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZQXCntZoneLists.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

bool TKZUiScript::run_Zone(const QString &cmd, const QString &arg)
{
    TFmQXArea *z = m_Form->frame_area;
    if (cmd == QLatin1String("zonetab")) {
        m_Form->PageControl_Main->setCurrentIndex(1);
        return true;
    }
    if (cmd == QLatin1String("scrbtn")) {
        if (m_Hall && m_Hall->SBtn_AppPSCt)
            Q_EMIT m_Hall->SBtn_AppPSCt->clicked();
        return true;
    }
    // The double-score buttons sit on a page never shown; the click is theirs all the same.
    if (cmd == QLatin1String("dbscrbtn")) {
        const int k = arg.toInt();
        if (m_Hall && k >= 0 && k < 3 && m_Hall->SBtn_DbScr[k])
            Q_EMIT m_Hall->SBtn_DbScr[k]->clicked();
        return true;
    }
    if (cmd == QLatin1String("csmrow")) {
        const auto row = [&arg](const QTreeWidget *lv) -> const QTreeWidgetItem * {
            for (int i = 0; lv && i < lv->topLevelItemCount(); ++i)
                if (TKZQXCntCsmTreeView::cnt_Id(lv->topLevelItem(i)) == arg.trimmed())
                    return lv->topLevelItem(i);
            return nullptr;
        };
        const QTreeWidgetItem *zr = row(z ? z->LstVw_CsmCnt_All : nullptr);
        const QTreeWidgetItem *hr = row(m_Hall ? m_Hall->LstVw_CsmCnt_All : nullptr);
        qInfo("ui: csmrow zone=%d hall=%d users=%s hallusers=%s stage=%s", zr ? 1 : 0, hr ? 1 : 0,
              qUtf8Printable(zr ? zr->text(4) : QString()), qUtf8Printable(hr ? hr->text(4) : QString()),
              qUtf8Printable(zr ? zr->text(6) : QString()));
        return true;
    }
    if (cmd == QLatin1String("zonepane")) {
        const QTextBrowser *pane = z && z->web() ? z->web()->WebBs_SShow.data() : nullptr;
        const QStringList lines =
            pane ? pane->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
        qInfo("ui: zonepane text=%s", qUtf8Printable(lines.join(QStringLiteral(" | "))));
        return true;
    }
    if (cmd == QLatin1String("hallcntgm")) {
        // The player presses the hall's button with the hall in front.
        m_Form->PageControl_Main->setCurrentIndex(0);
        if (m_Hall && m_Hall->SBtn_HallRm_Cnt)
            Q_EMIT m_Hall->SBtn_HallRm_Cnt->clicked();
        const QTreeWidget *v = m_Hall ? m_Hall->LstVw_GmInfoList_All : nullptr;
        QStringList rows;
        for (int i = 0; v && i < v->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = v->topLevelItem(i);
            const QImage shown = it->icon(2).pixmap(16, 16).toImage();
            int kind = -1;
            for (int k = 0; k < 5 && kind < 0; ++k)
                if (!shown.isNull() && shown == m_Form->get_ListIcon(get_ChessTypeImgIdx(k)).pixmap(16, 16).toImage())
                    kind = k;
            rows << QStringLiteral("%1:%2:%3:%4:%5")
                        .arg(it->text(1))
                        .arg(kind)
                        .arg(it->text(3), it->text(10))
                        .arg(static_cast<const QAbstractItemView *>(v)->sizeHintForColumn(3) > v->columnWidth(3) ? 1
                                                                                                                 : 0);
        }
        qInfo("ui: hallcntgm rows=%s", qUtf8Printable(rows.join(QLatin1Char(','))));
        return true;
    }
    if (cmd != QLatin1String("zone"))
        return false;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    TKZImgGdiBitBtn *b = m_Hall ? m_Hall->SBtn_AppPSCt : nullptr;
    const int kind = tenroCtx().PT_GM_TYPE;
    qInfo("ui: zone page=%d games=%d clubs=%d enabled=%d state=%d dbstate=%d score=%d gold=%lld silver=%lld "
          "scrbtn=%s",
          z ? z->current_Page() : -1, z ? z->LstVw_GmInfoList_All->topLevelItemCount() : -1,
          z ? z->LstVw_CsmCnt_All->topLevelItemCount() : -1, b && b->isEnabled() ? 1 : 0,
          z ? z->core().scrState(kind) : -1, z ? z->core().dbState(kind) : -1, me ? me->usScore_GO : -1,
          static_cast<long long>(me ? me->omny_gold : -1), static_cast<long long>(me ? me->omny_silv : -1),
          qUtf8Printable(b ? b->Caption() : QString()));
    return true;
}
