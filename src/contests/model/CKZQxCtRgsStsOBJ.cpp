/*
 * Stores registration counts by id, derives game kind, level and captions from that id, and feeds
 * the result to a list view. An incoming record is first merged into the store by add_rgsif, and
 * the stored copy, not the caller's, is then written as a row by put_Row. The lookups for needed
 * registrations and the totals read the same store, so they work without a view. The last part
 * keeps the clubs of one team level and turns their ids into names when asked.
 */
#include "CKZQxCtRgsStsOBJ.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "IMainWndLookup.h"

#include <algorithm>

using namespace CKZQXContestOBJ;

// ---- one count ----

void TQxCtRgsStsInfo::update_RgsInfo(const TQxCtRgsStsInfo *src)
{
    // A null source changes nothing, so a record constructed from null keeps the defaults, with id
    // -1.
    if (!src || src == this)
        return;
    rgs_id = src->rgs_id;
    rgs_nowct = src->rgs_nowct;
    rgs_rstct = src->rgs_rstct;
    // Captions and kind in the source are ignored; they are rebuilt here from the id just copied.
    set_RgsIfId();
}

void TQxCtRgsStsInfo::set_RgsIfId()
{
    // Outside 0..5000 the derived fields stay as they were.
    if (rgs_id < 0 || rgs_id > 5000)
        return;
    // Id 2007 gives kind 2 and level 7. The cap at 4 makes id 5000 kind 4 with level 1000 instead
    // of kind 5 with level 0.
    rgs_chstype = std::min(rgs_id / 1000, 4);
    rgs_ctlevel = rgs_id - rgs_chstype * 1000;
    // Levels up to 14 are personal score bands and have their own captions.
    rgs_ctlevelstr = rgs_ctlevel > 14 ? get_CntLevelCaption(rgs_ctlevel) : get_PsScrBandCap(rgs_ctlevel);
    rgs_cttype = get_CntTypeByLevel(rgs_ctlevel);
    rgs_cttypestr = get_CntTypeCaption(QString::number(rgs_cttype));
    rgs_cttypestr_nt = get_CntTypeShortCaption(QString::number(rgs_cttype));
}

int32_t TQxCtRgsStsInfo::get_ChtTpIconIdx() const
{
    switch (rgs_chstype) {
    case CHSTP_GO: return 9;
    case CHSTP_CCHS: return 10;
    case CHSTP_ICHS: return 11;
    case CHSTP_PD: return 29;
    default: return 30;
    }
}

TKZColor TQxCtRgsStsInfo::get_LstVw_BKColor() const
{
    switch (rgs_chstype) {
    case CHSTP_GO:
    case CHSTP_WZQ: return kzRgb(0xEEFDF3);
    case CHSTP_CCHS:
    case CHSTP_PD: return kzRgb(0xEEF1FD);
    default: return kzRgb(0xFFF0F0);
    }
}

TKZColor TQxCtRgsStsInfo::get_LstVw_UCtColor() const
{
    // The steps are 1 to 2, 3 to 5, and 6 or more; with nobody registered the view's own colour
    // stays.
    if (rgs_nowct <= 0)
        return CLR_DEFAULT;
    if (rgs_nowct <= 2)
        return kzRgb(0x0B5911);
    if (rgs_nowct <= 5)
        return kzRgb(0x15107A);
    return kzRgb(0xBA1014);
}

QString TQxCtRgsStsInfo::get_RsgLimitOneStr() const
{
    // Gives text only when exactly one registration is lacking, such as 7 of 8. The subtraction is
    // done in 64 bits so that extreme counts cannot overflow.
    if (rgs_ctlevel < 1 || rgs_ctlevel > 14 || int64_t(rgs_rstct) - rgs_nowct != 1)
        return QString();
    QString s = TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QXCNT_MSG_PSRGSNOTE")), 2, rgs_ctlevelstr);
    return TTenroUtils::fill_Pmt(s, 1, get_ChessTypeCaption(rgs_chstype, true));
}

// ---- the store ----

TQxCtRgsStsInfo *TQxCtRgsStsInfoLstMng::add_rgsif(const TQxCtRgsStsInfo *info)
{
    if (!info)
        return nullptr;
    // The index operator creates an empty slot for a new id, and it must be filled below because
    // the loops over the map dereference every entry. A known id is updated in place, which keeps
    // pointers already handed out valid.
    auto &slot = QxCtRgsIf_ListMap[info->rgs_id];
    if (slot)
        slot->update_RgsInfo(info);
    else
        slot = std::make_unique<TQxCtRgsStsInfo>(info);
    return slot.get();
}

TQxCtRgsStsInfo *TQxCtRgsStsInfoLstMng::get_rgsif(int32_t id) const
{
    const auto it = QxCtRgsIf_ListMap.find(id);
    return it != QxCtRgsIf_ListMap.end() ? it->second.get() : nullptr;
}

std::vector<TQxCtRgsStsInfo *> TQxCtRgsStsInfoLstMng::get_rgsiflist() const
{
    // The pointers come in ascending id order and stay owned by the store; deleting a record
    // invalidates its pointer.
    std::vector<TQxCtRgsStsInfo *> out;
    for (const auto &[id, r] : QxCtRgsIf_ListMap)
        out.push_back(r.get());
    return out;
}

void TQxCtRgsStsInfoLstMng::get_UsRgsCnt(int32_t &go, int32_t &cc, int32_t &ic, int32_t &pd, int32_t &wzq) const
{
    go = get_UsRgsCnt_OneChs(CHSTP_GO);
    cc = get_UsRgsCnt_OneChs(CHSTP_CCHS);
    ic = get_UsRgsCnt_OneChs(CHSTP_ICHS);
    pd = get_UsRgsCnt_OneChs(CHSTP_PD);
    wzq = get_UsRgsCnt_OneChs(CHSTP_WZQ);
}

int32_t TQxCtRgsStsInfoLstMng::get_UsRgsCnt_OneChs(int32_t chstype) const
{
    int32_t n = 0;
    for (const auto &[id, r] : QxCtRgsIf_ListMap)
        if (r->Is_UsScrCt() && r->rgs_chstype == chstype)
            n += r->rgs_nowct;
    return n;
}

// ---- the controller ----

TQxCtRgsStsInfoMngCtrl::TQxCtRgsStsInfoMngCtrl(IQXRgsListView *view, bool inArea)
    : LstVw_RgsIf_All(view), isin_area(inArea)
{
    if (view)
        view->set_Columns(get_Columns(inArea));
}

QVector<TTenroListViewData::Column> TQxCtRgsStsInfoMngCtrl::get_Columns(bool inArea)
{
    // The order must match get_RowCells, and get_CellStyle relies on index 4 being the registrant
    // count.
    return {{QString(), 1},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CNTTP")), inArea ? 218 : 118},
            {tenroText(QStringLiteral("QXCNT_LVCLM_CHSTP")), inArea ? 40 : 30},
            {tenroText(QStringLiteral("QXCNT_LVCLM_LEVEL")), 50},
            {tenroText(QStringLiteral("QXCNT_LVCLM_BERGSCAP")), inArea ? 80 : 60},
            {tenroText(QStringLiteral("QXCNT_LVCLM_BECTSTNEED")), inArea ? 80 : 60}};
}

QStringList TQxCtRgsStsInfoMngCtrl::get_RowCells(const TQxCtRgsStsInfo *info) const
{
    if (!info)
        return {};
    return {QString(),
            isin_area ? info->rgs_cttypestr : info->rgs_cttypestr_nt,
            QString(),
            info->rgs_ctlevelstr,
            QString::number(info->rgs_nowct),
            QString::number(info->rgs_rstct)};
}

void TQxCtRgsStsInfoMngCtrl::put_Row(TQxCtRgsStsInfo *info)
{
    if (!LstVw_RgsIf_All || !info)
        return;
    LstVw_RgsIf_All->set_Row(info, get_RowCells(info), info->get_ChtTpIconIdx());
    LstVwMng_All.insert(info->rgs_id);
}

void TQxCtRgsStsInfoMngCtrl::sort_IfMoreThanTwo()
{
    if (LstVw_RgsIf_All && LstVw_RgsIf_All->get_RowCount() > 2)
        LstVw_RgsIf_All->sort_Rows();
}

void TQxCtRgsStsInfoMngCtrl::add_RgsInfo(const std::vector<const TQxCtRgsStsInfo *> *list)
{
    // An empty list leaves the present rows alone. Otherwise the view is refilled, but the store
    // is only merged into, so records from earlier calls still count in totals and lookups.
    if (!list || list->empty())
        return;
    if (LstVw_RgsIf_All)
        LstVw_RgsIf_All->clr_Rows();
    LstVwMng_All.clear();
    if (LstVw_RgsIf_All)
        LstVw_RgsIf_All->begin_Update();
    for (const TQxCtRgsStsInfo *r : *list)
        put_Row(rgslistmng->add_rgsif(r));
    sort_IfMoreThanTwo();
    if (LstVw_RgsIf_All)
        LstVw_RgsIf_All->end_Update();
}

TQxCtRgsStsInfo *TQxCtRgsStsInfoMngCtrl::add_RgsInfo_One(const TQxCtRgsStsInfo *info, bool sort)
{
    TQxCtRgsStsInfo *stored = rgslistmng->add_rgsif(info);
    if (!stored)
        return nullptr;
    put_Row(stored);
    if (sort && LstVw_RgsIf_All) {
        LstVw_RgsIf_All->begin_Update();
        sort_IfMoreThanTwo();
        LstVw_RgsIf_All->end_Update();
    }
    return stored;
}

int32_t TQxCtRgsStsInfoMngCtrl::neededOf(int64_t id) const
{
    // A game kind from outside may push the id past any record.
    const TQxCtRgsStsInfo *r = id >= INT32_MIN && id <= INT32_MAX ? rgslistmng->get_rgsif(int32_t(id)) : nullptr;
    // Without a record for the id, 4 registrations are taken as needed.
    return r ? r->rgs_rstct : 4;
}

int32_t TQxCtRgsStsInfoMngCtrl::get_PsScrCt_NeedCt(int32_t chstype, int32_t score) const
{
    const int32_t level = get_UsLevelByScore(score, chstype);
    // Rounds the level up to the top of its band, since that code forms the record id: level 5 of
    // kind 2 becomes 7 and looks up 2007.
    const int32_t band = level <= 3 ? 3 : level <= 7 ? 7 : level <= 11 ? 11 : 14;
    return neededOf(band + int64_t(chstype) * 1000);
}

int32_t TQxCtRgsStsInfoMngCtrl::get_GrpScrCt_NeedCt(int32_t chstype, int32_t grplevidx) const
{
    // Widened before multiplying, as a large kind times 1000 would overflow 32 bits.
    return neededOf(get_GrpScrLevelCode(grplevidx) + int64_t(chstype) * 1000);
}

int32_t TQxCtRgsStsInfoMngCtrl::cmp_Rows(const TQxCtRgsStsInfo *a, const TQxCtRgsStsInfo *b)
{
    if (!a || !b)
        return 0;
    if (a->rgs_nowct != b->rgs_nowct)
        return a->rgs_nowct > b->rgs_nowct ? -1 : 1;
    // Compares instead of subtracting, so distant ids cannot overflow.
    return a->rgs_id < b->rgs_id ? -1 : a->rgs_id > b->rgs_id ? 1 : 0;
}

void TQxCtRgsStsInfoMngCtrl::get_CellStyle(const TQxCtRgsStsInfo *info, int32_t column, TKZColor &background,
                                           TKZColor &font, bool &bold)
{
    // Set before the null check, so the outputs are defined even without a record.
    background = CLR_DEFAULT;
    font = CLR_DEFAULT;
    bold = false;
    if (!info)
        return;
    background = info->get_LstVw_BKColor();
    if (column == 4) {
        font = info->get_LstVw_UCtColor();
        bold = true;
    }
}

// ---- clubs of a team level ----

void TQxGrpCtRgsInfo::set_GrpRgsIf(int32_t chstype, int32_t level, const QVector<int32_t> *grps)
{
    chs_type = chstype;
    cnt_level = level;
    // A null list empties the earlier one.
    rgs_grplist = grps ? *grps : QVector<int32_t>();
}

QString TQxGrpCtRgsInfo::get_GrpListShowStr() const
{
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    QStringList names;
    for (int32_t id : rgs_grplist)
        names << (m ? m->get_GroupName(id) : QString());
    return names.join(QStringLiteral(" ; "));
}

QString TQxGrpCtRgsInfo::get_LevelShowStr() const
{
    return get_CntLevelCaption(cnt_level);
}
