#include "CTenroVaryListMng.h"

void copy_GameInfo(const TENRO_GAMEINFO &src, TENRO_GAMEINFO &dest)
{
    const QString bkId = dest.bk_id;
    const QString other = dest.gm_otherinfo;
    const QString result = dest.gm_result;
    dest = src;
    dest.bk_id = bkId;
    dest.gm_otherinfo = other;
    dest.gm_result = result;
}

TTenroVaryObj::TTenroVaryObj(int32_t stindex, const QString &stinfo, const QList<TTenroStone> *strecd,
                             const QList<Stone_Mark> *mkrecd)
{
    set_VaryObj(stindex, stinfo, strecd, mkrecd);
}

void TTenroVaryObj::set_VaryObj(int32_t stindex, const QString &stinfo, const QList<TTenroStone> *strecd,
                                const QList<Stone_Mark> *mkrecd)
{
    stone_index = stindex;
    vary_textinfo = stinfo;
    // Copy first: the source may be this variation's own lists.
    const QList<TTenroStone> stones = strecd ? *strecd : QList<TTenroStone>();
    const QList<Stone_Mark> marks = mkrecd ? *mkrecd : QList<Stone_Mark>();
    clear_Objs();
    vary_stlist = stones;
    vary_mklist = marks;
}

void TTenroVaryObj::clear_Objs()
{
    vary_stlist.clear();
    vary_mklist.clear();
}

const TTenroVaryListMng::VaryList *TTenroVaryListMng::get_varyobj(int32_t stidx) const
{
    const auto it = VaryObj_ListMap.find(stidx);
    return it == VaryObj_ListMap.end() ? nullptr : &it->second;
}

int TTenroVaryListMng::add_varyobj(TTenroVaryObj *newobj)
{
    if (!newobj)
        return 0;
    VaryObj_ListMap[newobj->stone_index].emplace_back(newobj);
    return 1;
}

void TTenroVaryListMng::set_List(const TTenroVaryListMng *listobj)
{
    if (!listobj || listobj == this)
        return;
    delete_allvaryobj();
    for (const auto &[index, list] : listobj->VaryObj_ListMap)
        for (const auto &v : list)
            add_varyobj(new TTenroVaryObj(v->stone_index, v->vary_textinfo, &v->vary_stlist, &v->vary_mklist));
}

void TTenroVaryListMng::delete_allvaryobj()
{
    clear_allvaryobj();
}

void TTenroVaryListMng::clear_allvaryobj()
{
    VaryObj_ListMap.clear();
}
