/*
 * Searches a member list by nickname and reorders its rows so that hits stand on top.
 */
#include "CKZGrpUserSearch.h"

#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QList>
#include <QTreeWidget>

bool TKZGrpUserSearch::run(QTreeWidget *list, const QString &text, const std::function<void(const QString &)> &say)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        say(tenroText("USGP_MSG_SRUSEMP"));
        return false;
    }
    const int n = list ? list->topLevelItemCount() : 0;
    if (n <= 3)
        return false;
    // The rows are gathered first because moving a hit shifts the indexes.
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < n; ++i)
        rows << list->topLevelItem(i);
    bool hit = false;
    for (QTreeWidgetItem *r : rows)
        if (r->text(0).contains(t, Qt::CaseSensitive)) {
            // With rows A, B, C, D and hits B and D, B goes up first, then D, giving D, B, A, C.
            list->takeTopLevelItem(list->indexOfTopLevelItem(r));
            list->insertTopLevelItem(0, r);
            hit = true;
        }
    list->setCurrentItem(list->topLevelItem(0));
    if (!hit)
        say(TTenroUtils::fill_Pmt(tenroText("USGP_MSG_SRUSNUL"), 1, t));
    return hit;
}
