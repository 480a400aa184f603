/*
 * Turns list numbers into icons and dresses member rows with them. Both icon methods go through
 * listIcon, which gives an empty icon when the resource loader is missing, the index is negative
 * or no picture comes back.
 */
#include "CKZGrpPics.h"

#include "CKZUserGroup.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QColor>
#include <QPixmap>
#include <QTreeWidgetItem>

namespace grppics_detail {
QIcon listIcon(const char *list, int idx)
{
    const IResources *r = tenroUi().RES_MIX;
    const QImage img = r && idx >= 0 ? r->get_ListPicture(QLatin1String(list), idx) : QImage();
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}
} // namespace grppics_detail

QIcon TKZGrpPics::tree_Icon(int32_t idx)
{
    return grppics_detail::listIcon("QXGrpTvBmp_List", idx);
}

QIcon TKZGrpPics::logo_Icon(int32_t logono)
{
    // Logos count from 1, pictures from 0: logo 1 is picture 0, and logo 0 becomes -1, which gives
    // no icon.
    return grppics_detail::listIcon("ListBmp_UsGrpLogo", logono - 1);
}

void TKZGrpPics::dress_UserRow(QTreeWidgetItem *it, int col, const KZUsGrp_GUser &u)
{
    if (!it)
        return;
    it->setIcon(col, tree_Icon(u.get_UsImgIdx()));
    it->setTextAlignment(col, Qt::AlignCenter); // the member lists centre their one column
    // An empty brush clears any grey left from before.
    it->setForeground(col, u.guser_iscnt ? QBrush() : QBrush(TTenroDrawUtil::get_GoneUserColor()));
}
