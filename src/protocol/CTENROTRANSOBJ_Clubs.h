#pragma once

#include "CTENROSEROBJ.h"

#include <memory>

class KZUsGrp_GrpInfo;
struct KZUsGrp_ChmpObj;
class KZUsGrp_GUnit;
class KZUsGrp_GUser;
struct KZUsGrp_AppOrVteInfo;
struct TKZQXGroupDspMnyObj;
class TKZBchUsGmInfo;
class TKZBchCntGmInfo;
class TKZGrpBchCntClrInfo;
class TKZBnchCntScrHisInfo;
class TKZGrpCntHisInfo;

// Readers of the club records, keep discipline (see CTENROTRANSOBJ.h): a default record is
// filled item by item until the first item that cannot be read; null or a value of another
// kind gives the default record. Lists of these records: trs_SERSeqToList of
// CTENROTRANSOBJ_Contests.h with one of these readers.

std::unique_ptr<KZUsGrp_GrpInfo> trs_SERSeqToGrpInfo(const TTENRONETSERObject *seq);
// The club with its championship counts.
std::unique_ptr<KZUsGrp_GrpInfo> trs_SERSeqToGrpInfoWithChmp(const TTENRONETSERObject *seq);
std::unique_ptr<KZUsGrp_ChmpObj> trs_SERSeqToGrpChmpObj(const TTENRONETSERObject *seq);
// A unit lacking its two registration items is the default unit.
std::unique_ptr<KZUsGrp_GUnit> trs_SERSeqToGrpUnit(const TTENRONETSERObject *seq);
std::unique_ptr<KZUsGrp_GUser> trs_SERSeqToGrpUser(const TTENRONETSERObject *seq);
std::unique_ptr<KZUsGrp_AppOrVteInfo> trs_SERSeqToGrpAppOrVte(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXGroupDspMnyObj> trs_SERSeqToGrpDspMnyObj(const TTENRONETSERObject *seq);
std::unique_ptr<TKZBchUsGmInfo> trs_SERSeqToBchUsGmInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZBchCntGmInfo> trs_SERSeqToBchCntGmInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZGrpBchCntClrInfo> trs_SERSeqToGrpBchCntClrInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZBnchCntScrHisInfo> trs_SERSeqToBnchCntScrHisInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZGrpCntHisInfo> trs_SERSeqToGrpCntHisInfo(const TTENRONETSERObject *seq);
