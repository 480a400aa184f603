#pragma once
#include <QIcon>
#include <cstdint>

class KZUsGrp_GUser;
class QTreeWidgetItem;

// The pictures of the club windows: the club tree's list (units, game kinds, members by role,
// sex and presence) and the club logos, both from the resource loader. An index outside a list
// gives no picture.
class TKZGrpPics
{
public:
    static QIcon tree_Icon(int32_t idx);
    // Logo number n (counted from 1) of a club; none for 0 or less.
    static QIcon logo_Icon(int32_t logono);
    // A member's row in a club dialog's list: his tree picture in the column and grey text while
    // he is offline.
    static void dress_UserRow(QTreeWidgetItem *it, int col, const KZUsGrp_GUser &u);
};
