#pragma once
#include "CKZHanvoLogicDef.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

// One game of a server game list.
class TSQXQPListInfo
{
public:
    bool is_setStr = false;
    TKZColor qpls_color = CLR_DEFAULT;
    QString sqpaif_id;
    QString sqpaif_dt;
    QString sqpaif_fusid, sqpaif_fusnk, sqpaif_fuslvl;
    QString sqpaif_susid, sqpaif_susnk, sqpaif_suslvl;
    int32_t sqpaif_gmtype = 0;
    QString sqpaif_gmname;
    QString sqpaif_result;
    int32_t sqpaif_chstype = -1;
    QString sqpaif_gmtype_str;
    QString sqpaif_result_str;

    TSQXQPListInfo() = default;
    // Copies the game's data; the display texts are built when the other's game kind is known.
    explicit TSQXQPListInfo(const TSQXQPListInfo *other);

    static QString get_QPACPGmTp_ShowStr(int32_t gmtype);
    static QString get_QPACPGmRst_ShowStr(const QString &result, int32_t chstype = -1);
    static TKZColor get_QPACPGmRst_Color(const QString &result, int32_t chstype = -1);
    QString get_QPTpOrNmShowStr();
    TKZColor get_ResultColor() const { return qpls_color; }

    void buildTexts(int32_t chstype);

private:
    TSQXQPListInfo(const TSQXQPListInfo &) = default;
    TSQXQPListInfo &operator=(const TSQXQPListInfo &) = default;
};

// Game-list entries keyed by game id; the manager owns them.
class TSQXQPListMnger
{
public:
    std::map<QString, std::unique_ptr<TSQXQPListInfo>> qplist_map;

    TSQXQPListInfo *add_qplsinfo_one(const TSQXQPListInfo *info);
    void add_qplsinfo(const QList<const TSQXQPListInfo *> &list);
    TSQXQPListInfo *get_Oneqplsinfo(const QString &id) const;
    void del_Oneqplsinfo(const QString &id) { qplist_map.erase(id); }
    QList<TSQXQPListInfo *> get_allqplist() const;
    void clrqplst_all() { qplist_map.clear(); }
};
