#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A diagram posted to a room, the hall or a club.
class TKZHanvoSmcDgm
{
public:
    int32_t sdgm_stdidx = 0; // move of the game the diagram refers to
    QString sdgm_id;
    QString sdgm_usid;
    QString sdgm_usnick;
    QString sdgm_uslvstr;
    QString sdgm_qpinfo;
    QString sdgm_admkinfo;
    QString sdgm_note;
    int32_t sdgm_chstype = 0;

    TKZHanvoSmcDgm() = default;
    explicit TKZHanvoSmcDgm(const TKZHanvoSmcDgm *other)
    {
        if (other)
            *this = *other;
    }
};

// Diagrams keyed by id; the manager owns them.
class TKZmcDgmListMng
{
public:
    std::map<QString, std::unique_ptr<TKZHanvoSmcDgm>> SmcDgm_ListMap;

    // 1 when a copy was stored; -1 for null or an id already present.
    int32_t add_SmcDgm(const TKZHanvoSmcDgm *dgm);
    TKZHanvoSmcDgm *get_SmcDgm(const QString &id) const;
    int32_t del_SmcDgm(const QString &id);
    QList<TKZHanvoSmcDgm *> get_dgmlist() const;
    int32_t get_size() const { return int32_t(SmcDgm_ListMap.size()); }
    void del_AllDgm() { SmcDgm_ListMap.clear(); }
};

// Diagrams of a broadcast room by move, in order of arrival; ids may repeat.
class TKZmcDgmBocListMng
{
public:
    using TDgmList = std::vector<std::unique_ptr<TKZHanvoSmcDgm>>;
    std::map<int32_t, TDgmList> SmcDgm_Map;

    // The new length of the step's list; 0 for null.
    int32_t add_SmcDgm(int32_t step, const TKZHanvoSmcDgm *dgm);
    // The manager's own list of the step; null when the step has none.
    const TDgmList *get_dgmlist(int32_t step) const;
    TKZHanvoSmcDgm *get_SmcDgm(int32_t step, const QString &id) const;
    int32_t del_SmcDgm(int32_t step, const QString &id);
    int32_t get_size() const { return int32_t(SmcDgm_Map.size()); }
    void del_AllDgm() { SmcDgm_Map.clear(); }
};
