/*
 * Copies and merges contest records that own their children in maps. The single-record add methods
 * go through fileCopy, which stores a copy under a new key or updates the record already there;
 * the list forms build a fresh map and swap it in. Updating a record replaces its child map by
 * deep copies, so a standing brings its rounds along and these bring their games. Result codes
 * become text through one shared function, and a registration derives its contest type and game
 * kind from its key.
 */
#include "CKZQXCntGroupPtPInfo.h"

#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "IMainWndLookup.h"

#include <QString>

namespace {
// Copies the registration's values; the shown group letter changes only for a real group.
void copyPtp(TKZQXCntGroupPtPInfo &to, const TKZQXCntGroupPtPInfo &from)
{
    to.ctgrp_ctid_js = from.ctgrp_ctid_js;
    to.ctgrp_ctid_clrct = from.ctgrp_ctid_clrct;
    to.ctgrp_cnttype = from.ctgrp_cnttype;
    to.ctgrp_cntchess = from.ctgrp_cntchess;
    to.ctgrp_cntstus = from.ctgrp_cntstus;
    to.ctgrp_dout_stage = from.ctgrp_dout_stage;
    to.ctgrp_cntowseq = from.ctgrp_cntowseq;
    to.ctgrp_gpcntset = from.ctgrp_gpcntset;
    if (from.ctgrp_gpcntset > 0)
        to.ctgrp_gpsetshow = CKZQXContestOBJ::get_LevelLetter(from.ctgrp_gpcntset);
    to.ctgrp_uslst = from.ctgrp_uslst;
    // Runs last because it may override the type and game kind copied above with those in the key.
    // If the key does not parse, the copied values stay.
    to.set_cttype();
}

QString winnerText(const QString &name)
{
    return tenroText(QStringLiteral("QXGM_WINNAME_CNT")).replace(QStringLiteral("%1%"), name);
}

// The caller decides what the two sides are called: a game passes player nicks, a round passes a
// unit name and a club name. BCHGM_NONE and unknown codes give an empty text.
QString resultText(int32_t result, const QString &own, const QString &other)
{
    switch (result) {
    case BCHGM_OWNWIN: return winnerText(own);
    case BCHGM_CHGWIN: return winnerText(other);
    case BCHGM_STDOFF: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case BCHGM_NOUSE: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    default: return QString();
    }
}

// Files a copy under its key, or updates the record filed there.
template <class Map, class T, class Key, class Upd> void fileCopy(Map &map, const T *rec, const Key &key, Upd upd)
{
    if (!rec)
        return;
    // Updating in place keeps the record's address, so pointers lent out for it stay valid, though
    // pointers to its children do not if the update rebuilds its map.
    const auto it = map.find(key);
    if (it != map.end())
        upd(*it->second, rec);
    else
        map.emplace(key, std::make_unique<T>(*rec));
}

template <class Map> auto values(const Map &map)
{
    // The list follows key order, so rounds come out by rising number. The pointers stay owned by
    // the map.
    QList<typename Map::mapped_type::element_type *> list;
    for (const auto &kv : map)
        list.append(kv.second.get());
    return list;
}

// A map of copies of another map's records; built apart so that a record may copy itself.
template <class Map> Map copies(const Map &from)
{
    Map map;
    for (const auto &kv : from)
        map.emplace(kv.first, std::make_unique<typename Map::mapped_type::element_type>(*kv.second));
    return map;
}
} // namespace

TKZQXCntGroupPtPInfo::TKZQXCntGroupPtPInfo(const TKZQXCntGroupPtPInfo &other)
{
    // Members hold their defaults at this point. The group letter is worked out from the number
    // and not copied, so it stays empty when the source has no group above 0.
    copyPtp(*this, other);
}

void TKZQXCntGroupPtPInfo::update_CntUsInfo(const TKZQXCntGroupPtPInfo *other)
{
    if (other && other != this)
        copyPtp(*this, *other);
}

void TKZQXCntGroupPtPInfo::update_UsIDList(const QStringList *ids)
{
    // A null list empties the stored one instead of leaving it alone.
    ctgrp_uslst = ids ? *ids : QStringList();
}

void TKZQXCntGroupPtPInfo::set_cttype()
{
    // "2~1~3~x" has the required four parts, so 1 is read as the game kind and 3 as the level code
    // that get_CntTypeByLevel turns into the type. "2~1~3" is too short and changes nothing.
    const QStringList parts = ctgrp_ctid_clrct.split(QLatin1Char('~'));
    if (parts.size() < 4 || parts.at(0) != QLatin1String("2"))
        return;
    int32_t chess = 0;
    if (!CKZQXContestOBJ::to_Int(parts.at(1), chess))
        return;
    ctgrp_cntchess = chess;
    // An unreadable level leaves the old type in place although the game kind has already been
    // set.
    int32_t level = 0;
    if (CKZQXContestOBJ::to_Int(parts.at(2), level))
        ctgrp_cnttype = CKZQXContestOBJ::get_CntTypeByLevel(level);
}

void TKZBchUsGmInfo::upd_bhusgminfo(const TKZBchUsGmInfo *other)
{
    // The game id is overwritten too. When fileCopy calls this, it has found the record by that
    // same id, so the map key and the field still agree.
    if (other && other != this)
        *this = *other;
}

QString TKZBchUsGmInfo::get_RstString() const
{
    return resultText(gmwinner, bchus_nick, chgus_nick);
}

TKZBchCntGmInfo::TKZBchCntGmInfo(const TKZBchCntGmInfo &other)
{
    upd_BchRndGmInfo(&other);
}

void TKZBchCntGmInfo::upd_BchRndGmInfo(const TKZBchCntGmInfo *other)
{
    if (!other || other == this)
        return;
    cnt_rnd = other->cnt_rnd;
    bch_id = other->bch_id;
    bch_name = other->bch_name;
    chg_bchnm = other->chg_bchnm;
    chg_grpid = other->chg_grpid;
    gmwinner = other->gmwinner;
    // The games are replaced, not merged: those absent from other disappear, and pointers to the
    // former ones become invalid.
    usscr_map = copies(other->usscr_map);
}

void TKZBchCntGmInfo::addOneUsGmInfo(const TKZBchUsGmInfo *game)
{
    if (game)
        fileCopy(usscr_map, game, game->cntgm_id,
                 [](TKZBchUsGmInfo &to, const TKZBchUsGmInfo *from) { to.upd_bhusgminfo(from); });
}

void TKZBchCntGmInfo::addUsGmLst(const QList<TKZBchUsGmInfo *> *games)
{
    // The list may hold this round's own games: copy them before the old ones go.
    std::map<QString, std::unique_ptr<TKZBchUsGmInfo>> map;
    // The key is worked out before fileCopy can test for null, hence the check in the argument. If
    // an id occurs twice, the later entry overwrites the earlier. A null list leaves the map empty
    // and so clears the round.
    if (games)
        for (const TKZBchUsGmInfo *g : *games)
            fileCopy(map, g, g ? g->cntgm_id : QString(),
                     [](TKZBchUsGmInfo &to, const TKZBchUsGmInfo *from) { to.upd_bhusgminfo(from); });
    // The former games now sit in the local map and are destroyed when the method returns.
    usscr_map.swap(map);
}

QList<TKZBchUsGmInfo *> TKZBchCntGmInfo::get_AllUsGmInfo() const
{
    return values(usscr_map);
}

QString TKZBchCntGmInfo::get_RstString() const
{
    // The opposing side is named by its club, looked up from chg_grpid. Without a lookup the name
    // is empty.
    const IMainWndLookup *lookup = tenroCtx().MAIN_LOOKUP;
    return resultText(gmwinner, bch_name, lookup ? lookup->get_GroupName(chg_grpid) : QString());
}

TKZGrpBchCntClrInfo::TKZGrpBchCntClrInfo(const TKZGrpBchCntClrInfo &other)
{
    upd_BchClrInfo(&other);
}

void TKZGrpBchCntClrInfo::upd_BchClrInfo(const TKZGrpBchCntClrInfo *other)
{
    if (!other || other == this)
        return;
    qxcnt_id = other->qxcnt_id;
    group_id = other->group_id;
    bch_id = other->bch_id;
    bch_name = other->bch_name;
    bch_score = other->bch_score;
    bch_nowseq = other->bch_nowseq;
    // The copy constructor of the round runs for each entry and copies its games in turn, so no
    // child is shared between the two standings.
    bchrdgm_map = copies(other->bchrdgm_map);
}

void TKZGrpBchCntClrInfo::addOneBchRndInfo(const TKZBchCntGmInfo *round)
{
    // A round number already filed takes over the new round's games as a whole; games known only
    // to the old record are lost.
    if (round)
        fileCopy(bchrdgm_map, round, round->cnt_rnd,
                 [](TKZBchCntGmInfo &to, const TKZBchCntGmInfo *from) { to.upd_BchRndGmInfo(from); });
}

void TKZGrpBchCntClrInfo::addBchRndInfoLst(const QList<TKZBchCntGmInfo *> *rounds)
{
    // Built apart from bchrdgm_map, because the list may hold pointers into that map, as
    // get_AllBchRndInfo returns them.
    std::map<int32_t, std::unique_ptr<TKZBchCntGmInfo>> map;
    if (rounds)
        for (const TKZBchCntGmInfo *r : *rounds)
            fileCopy(map, r, r ? r->cnt_rnd : 0,
                     [](TKZBchCntGmInfo &to, const TKZBchCntGmInfo *from) { to.upd_BchRndGmInfo(from); });
    bchrdgm_map.swap(map);
}

QList<TKZBchCntGmInfo *> TKZGrpBchCntClrInfo::get_AllBchRndInfo() const
{
    return values(bchrdgm_map);
}

TKZGrpJSCntClrInfo::TKZGrpJSCntClrInfo(const TKZGrpJSCntClrInfo &other)
    : group_id(other.group_id), grpjsct_map(copies(other.grpjsct_map))
{
}

void TKZGrpJSCntClrInfo::addOneBchCntInfo(const TKZGrpBchCntClrInfo *standing)
{
    // Filed by contest id, so a second standing for the same contest updates the first, rounds
    // included.
    if (standing)
        fileCopy(grpjsct_map, standing, standing->qxcnt_id,
                 [](TKZGrpBchCntClrInfo &to, const TKZGrpBchCntClrInfo *from) { to.upd_BchClrInfo(from); });
}

TKZGrpBchCntClrInfo *TKZGrpJSCntClrInfo::get_OneBchCntInfo(const QString &ctid) const
{
    // find adds no entry for an unknown id, which operator[] would do; the caller gets null.
    const auto it = grpjsct_map.find(ctid);
    return it != grpjsct_map.end() ? it->second.get() : nullptr;
}

QList<TKZGrpBchCntClrInfo *> TKZGrpJSCntClrInfo::get_AllBchCntInfo() const
{
    return values(grpjsct_map);
}

TKZGrpCntHisInfo::TKZGrpCntHisInfo(const TKZGrpCntHisInfo &other)
{
    upd_GrpHisInfo(&other);
}

void TKZGrpCntHisInfo::upd_GrpHisInfo(const TKZGrpCntHisInfo *other)
{
    if (!other || other == this)
        return;
    Group_ID = other->Group_ID;
    ChmpCount_ScrCnt_GO = other->ChmpCount_ScrCnt_GO;
    ChmpCount_ScrCnt_CC = other->ChmpCount_ScrCnt_CC;
    ChmpCount_ScrCnt_IC = other->ChmpCount_ScrCnt_IC;
    ChmpCount_JSCnt_GO = other->ChmpCount_JSCnt_GO;
    ChmpCount_JSCnt_CC = other->ChmpCount_JSCnt_CC;
    ChmpCount_JSCnt_IC = other->ChmpCount_JSCnt_IC;
    ChmpCount_OthCnt_GO = other->ChmpCount_OthCnt_GO;
    ChmpCount_OthCnt_CC = other->ChmpCount_OthCnt_CC;
    ChmpCount_OthCnt_IC = other->ChmpCount_OthCnt_IC;
    // Unit histories missing from other are dropped, as this replaces the whole map.
    bchscrhis_map = copies(other->bchscrhis_map);
}

void TKZGrpCntHisInfo::addOneBchCntHisInfo(const TKZBnchCntScrHisInfo *history)
{
    // A unit's history owns no children, so updating a filed one is a plain assignment and
    // invalidates no pointers.
    if (history)
        fileCopy(bchscrhis_map, history, history->branchId,
                 [](TKZBnchCntScrHisInfo &to, const TKZBnchCntScrHisInfo *from) { to.upd_BchCtDscInfo(from); });
}

TKZBnchCntScrHisInfo *TKZGrpCntHisInfo::get_OneBchCntHisInfo(int32_t bchid) const
{
    const auto it = bchscrhis_map.find(bchid);
    return it != bchscrhis_map.end() ? it->second.get() : nullptr;
}

QList<TKZBnchCntScrHisInfo *> TKZGrpCntHisInfo::get_AllBchCntHisInfo() const
{
    return values(bchscrhis_map);
}
