#pragma once
#include "CKZHanvoLogicDef.h"
#include "CTenroUtils.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

// The registration count of one score contest level of one game kind. Its id is the level
// code + game kind x 1000; only id and the two counts come from the server.
class TQxCtRgsStsInfo
{
public:
    int32_t rgs_id = -1;
    int32_t rgs_nowct = 0;
    int32_t rgs_rstct = 99;
    int32_t rgs_chstype = 0;
    int32_t rgs_cttype = 0;
    QString rgs_cttypestr;
    QString rgs_cttypestr_nt;
    int32_t rgs_ctlevel = 0;
    QString rgs_ctlevelstr;

    TQxCtRgsStsInfo() = default;
    explicit TQxCtRgsStsInfo(const TQxCtRgsStsInfo *src) { update_RgsInfo(src); }
    TQxCtRgsStsInfo(const TQxCtRgsStsInfo &src) : TQxCtRgsStsInfo(&src) { }
    TQxCtRgsStsInfo &operator=(const TQxCtRgsStsInfo &) = delete;

    void update_RgsInfo(const TQxCtRgsStsInfo *src);
    void set_RgsIfId();
    bool Is_UsScrCt() const { return rgs_ctlevel <= 14; }
    int32_t get_ChtTpIconIdx() const;
    TKZColor get_LstVw_BKColor() const;
    TKZColor get_LstVw_UCtColor() const;
    QString get_RsgLimitOneStr() const;
};

// Registration counts by record id.
class TQxCtRgsStsInfoLstMng
{
public:
    std::map<int32_t, std::unique_ptr<TQxCtRgsStsInfo>> QxCtRgsIf_ListMap;

    TQxCtRgsStsInfo *add_rgsif(const TQxCtRgsStsInfo *info);
    TQxCtRgsStsInfo *get_rgsif(int32_t id) const;
    int32_t del_rgsif(int32_t id) { return QxCtRgsIf_ListMap.erase(id) ? 1 : 0; }
    void del_all() { QxCtRgsIf_ListMap.clear(); }
    std::vector<TQxCtRgsStsInfo *> get_rgsiflist() const;
    int32_t get_size() const { return static_cast<int32_t>(QxCtRgsIf_ListMap.size()); }
    void get_UsRgsCnt(int32_t &go, int32_t &cc, int32_t &ic, int32_t &pd, int32_t &wzq) const;
    int32_t get_UsRgsCnt_OneChs(int32_t chstype) const;
};

// The list view that shows registration counts, as the controller fills it.
class IQXRgsListView
{
public:
    virtual ~IQXRgsListView() = default;
    virtual void set_Columns(const QVector<TTenroListViewData::Column> &columns) = 0;
    virtual void clr_Rows() = 0;
    virtual void begin_Update() = 0;
    virtual void end_Update() = 0;
    // Creates or refills the row of the record: its cells and the picture of column 2.
    virtual void set_Row(TQxCtRgsStsInfo *info, const QStringList &cells, int32_t chsImgIdx) = 0;
    virtual int32_t get_RowCount() const = 0;
    // Sorts the rows by cmp_Rows.
    virtual void sort_Rows() = 0;
};

// Owns a store of counts and fills one list view with it.
class TQxCtRgsStsInfoMngCtrl
{
public:
    std::unique_ptr<TQxCtRgsStsInfoLstMng> rgslistmng = std::make_unique<TQxCtRgsStsInfoLstMng>();
    IQXRgsListView *LstVw_RgsIf_All = nullptr;
    std::set<int32_t> LstVwMng_All;
    bool isin_area = false;

    TQxCtRgsStsInfoMngCtrl(IQXRgsListView *view, bool inArea);

    void add_RgsInfo(const std::vector<const TQxCtRgsStsInfo *> *list);
    TQxCtRgsStsInfo *add_RgsInfo_One(const TQxCtRgsStsInfo *info, bool sort);
    int32_t get_PsScrCt_NeedCt(int32_t chstype, int32_t score) const;
    int32_t get_GrpScrCt_NeedCt(int32_t chstype, int32_t grplevidx) const;
    void get_UsRgsCnt(int32_t &go, int32_t &cc, int32_t &ic, int32_t &pd, int32_t &wzq) const
    {
        rgslistmng->get_UsRgsCnt(go, cc, ic, pd, wzq);
    }
    int32_t get_UsRgsCnt_OneChs(int32_t chstype) const { return rgslistmng->get_UsRgsCnt_OneChs(chstype); }

    static QVector<TTenroListViewData::Column> get_Columns(bool inArea);
    QStringList get_RowCells(const TQxCtRgsStsInfo *info) const;
    // Row order: more registrants first, then the lower id; rows without a record are equal.
    static int32_t cmp_Rows(const TQxCtRgsStsInfo *a, const TQxCtRgsStsInfo *b);
    // Look of one cell: background, font colour (CLR_DEFAULT: the view's own) and boldness.
    static void get_CellStyle(const TQxCtRgsStsInfo *info, int32_t column, TKZColor &background, TKZColor &font,
                              bool &bold);

private:
    void put_Row(TQxCtRgsStsInfo *info);
    int32_t neededOf(int64_t id) const;
    void sort_IfMoreThanTwo();
};

// The clubs registered for one team score level.
class TQxGrpCtRgsInfo
{
public:
    int32_t chs_type = 0;
    int32_t cnt_level = 0;
    QVector<int32_t> rgs_grplist;

    void set_GrpRgsIf(int32_t chstype, int32_t level, const QVector<int32_t> *grps);
    QString get_GrpListShowStr() const;
    QString get_LevelShowStr() const;
};
