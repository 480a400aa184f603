#pragma once
#include <QString>
#include <functional>

class QTreeWidget;

// The member search of the club dialogs: the rows whose nickname (column 0) holds the text move
// to the top, the last hit first, and the first row is selected. An empty text and a search
// without a hit are told through say; a list of 3 rows or fewer is left alone.
class TKZGrpUserSearch
{
public:
    static bool run(QTreeWidget *list, const QString &text, const std::function<void(const QString &)> &say);
};
