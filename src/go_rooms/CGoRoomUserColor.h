#pragma once
#include <QColor>

class QTreeWidget;
class QTreeWidgetItem;

// The colours of a Go room's user list rows: grey beside the nickname for a user the hall no
// longer knows, the Go score level's colour in the level column, the list's own colour elsewhere.
class TGoRoomUserColor
{
public:
    static QColor get_Color(const QTreeWidget *list, int column, const QTreeWidgetItem *item);
    // Every column of the row but the nickname takes its colour.
    static void paint_Row(const QTreeWidget *list, QTreeWidgetItem *item);
};
