/*
 * Two stores of diagrams, one keyed by unique id and one grouping them by move, where ids may
 * repeat. Both store their own copy of what is added and hand out plain pointers into the store,
 * which are valid only until that diagram is deleted or the store is cleared.
 */
#include "CKZHanvoSmcDgm.h"

int32_t TKZmcDgmListMng::add_SmcDgm(const TKZHanvoSmcDgm *dgm)
{
    // A second diagram with a known id is rejected, not replaced; delete the old one first to
    // update it.
    if (!dgm || SmcDgm_ListMap.count(dgm->sdgm_id))
        return -1;
    SmcDgm_ListMap.emplace(dgm->sdgm_id, std::make_unique<TKZHanvoSmcDgm>(dgm));
    return 1;
}

TKZHanvoSmcDgm *TKZmcDgmListMng::get_SmcDgm(const QString &id) const
{
    const auto it = SmcDgm_ListMap.find(id);
    return it == SmcDgm_ListMap.end() ? nullptr : it->second.get();
}

int32_t TKZmcDgmListMng::del_SmcDgm(const QString &id)
{
    return SmcDgm_ListMap.erase(id) ? 1 : -1;
}

QList<TKZHanvoSmcDgm *> TKZmcDgmListMng::get_dgmlist() const
{
    QList<TKZHanvoSmcDgm *> out;
    // The map sorts by id, so this is id order and not order of arrival.
    for (const auto &kv : SmcDgm_ListMap)
        out << kv.second.get();
    return out;
}

int32_t TKZmcDgmBocListMng::add_SmcDgm(int32_t step, const TKZHanvoSmcDgm *dgm)
{
    if (!dgm)
        return 0;
    // Creates the move's list when this is its first diagram.
    TDgmList &list = SmcDgm_Map[step];
    list.push_back(std::make_unique<TKZHanvoSmcDgm>(dgm));
    return int32_t(list.size());
}

const TKZmcDgmBocListMng::TDgmList *TKZmcDgmBocListMng::get_dgmlist(int32_t step) const
{
    const auto it = SmcDgm_Map.find(step);
    return it == SmcDgm_Map.end() ? nullptr : &it->second;
}

TKZHanvoSmcDgm *TKZmcDgmBocListMng::get_SmcDgm(int32_t step, const QString &id) const
{
    if (const TDgmList *list = get_dgmlist(step))
        for (const auto &d : *list)
            if (d->sdgm_id == id)
                return d.get();
    return nullptr;
}

int32_t TKZmcDgmBocListMng::del_SmcDgm(int32_t step, const QString &id)
{
    const auto it = SmcDgm_Map.find(step);
    if (it == SmcDgm_Map.end())
        return -1;
    TDgmList &list = it->second;
    for (auto d = list.begin(); d != list.end(); ++d) {
        if ((*d)->sdgm_id == id) {
            // Erasing invalidates the loop's iterator, so the method returns at once; of repeated
            // ids only the earliest goes.
            list.erase(d);
            return 1;
        }
    }
    return -1;
}
