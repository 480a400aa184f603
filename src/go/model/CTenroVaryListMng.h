#pragma once
#include "CTenroSgfRecords.h"
#include "CTenroBoard.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One mark on a board: a label character or an image.
struct Stone_Mark
{
    int32_t x = -1;
    int32_t y = -1;
    QChar adchr;
    int32_t imgindex = 0;
    bool operator==(const Stone_Mark &o) const = default;
};

// One entry of a server list of relayed-game or broadcast records.
struct TenroVRGmQPList_Info
{
    QString sgf_id;
    QString sgf_dt;
    QString sgf_gmname;
    QString sgf_wtname;
    QString sgf_wtlevel;
    QString sgf_bkname;
    QString sgf_bklevel;
    QString sgf_result;
    int32_t sgf_count = 0;
    int32_t sgf_dgmcount = 0;
};

// One variation as listed in a broadcast room.
struct TENRO_VARYINFO
{
    QString vary_id;
    QString vary_text;
};

// Game information of a relayed or broadcast game.
struct TENRO_GAMEINFO
{
    QString bk_id, bk_name, bk_faceid, bk_level;
    QString wt_id, wt_name, wt_faceid, wt_level;
    QString gm_name;
    int32_t gm_type = 0;
    int32_t gm_rule = 0;
    int32_t gm_lmttm = 0;
    int32_t gm_lmtsec = 0;
    int32_t gm_lmtsecct = 0;
    QString gm_bkyet;
    int32_t gm_road = 0;
    int32_t gm_hdcap = 0;
    bool gm_canRegret = false;
    bool gm_canCalByCmp = false;
    QString gm_otherinfo;
    QString gm_result;
};

// Copies every field but bk_id, gm_otherinfo and gm_result, which the rooms set themselves.
void copy_GameInfo(const TENRO_GAMEINFO &src, TENRO_GAMEINFO &dest);

// One variation: an alternative sequence from a move of the main line, with text and marks.
class TTenroVaryObj
{
public:
    int32_t stone_index = 0;
    QString vary_textinfo;
    QList<TTenroStone> vary_stlist;
    QList<Stone_Mark> vary_mklist;

    TTenroVaryObj() = default;
    TTenroVaryObj(int32_t stindex, const QString &stinfo, const QList<TTenroStone> *strecd,
                  const QList<Stone_Mark> *mkrecd);
    void set_VaryObj(int32_t stindex, const QString &stinfo, const QList<TTenroStone> *strecd,
                     const QList<Stone_Mark> *mkrecd);
    void clear_Objs();
};

// The variations of a broadcast, by the move index at which they branch off.
class TTenroVaryListMng
{
public:
    using VaryList = std::vector<std::unique_ptr<TTenroVaryObj>>;

    TTenroVaryListMng() = default;
    TTenroVaryListMng(const TTenroVaryListMng &) = delete;
    TTenroVaryListMng &operator=(const TTenroVaryListMng &) = delete;

    // The variations stored under the move index, or nullptr.
    const VaryList *get_varyobj(int32_t stidx) const;
    // Takes ownership; 0 for nullptr, else 1.
    int add_varyobj(TTenroVaryObj *newobj);
    // Replaces the content by copies of another manager's variations.
    void set_List(const TTenroVaryListMng *listobj);
    void delete_allvaryobj();
    void clear_allvaryobj();
    int count() const { return int(VaryObj_ListMap.size()); }

    std::map<int32_t, VaryList> VaryObj_ListMap;
};
