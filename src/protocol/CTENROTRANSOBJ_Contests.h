#pragma once

#include "CTENROSEROBJ.h"

#include <memory>
#include <vector>

class TKZQXContestInfo;
class TKZQXGameInfo;
class TKZQXCntUsVsTableInfo;
class TKZQXCntGrpVsTableInfo;
class TKZQXCntUntJSGrpInfo;
class TKZQXCntGroupPtInfo;
class TKZQXCntUserJSClrPtInfo;
class TKZQXCntData_PSJSCnt;
class TKZQXCntData_GrpJSCnt;
class TKZQXCntData_PSScrCnt;
class TKZQXCntData_DBScrCnt;
class TKZQXCntData_GRPScrCnt;
class TKZQXCsmCntUserInfo;
class TKZQXCsmCntRwdInfo;
class TKZQXCsmCntRwdMng;
class TKZQXCsmCntRgsRstnInfo;
class TKZQXCsmCntJnVntInfo;
class TKZQXCsmCntClrInfo;
class TKZQXCntGroupPtPInfo;
class TQxCtRgsStsInfo;

// Readers of the records that contest messages carry, in the disciplines of CTENROTRANSOBJ.h:
// keep readers return a record (defaults where reading stopped), strict readers null on any
// failure. Every reader takes a value that may be null or of another kind and never throws.

// Official contests (keep unless marked strict).
std::unique_ptr<TKZQXCntUsVsTableInfo> trs_SERSeqToUsVsTableInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXContestInfo> trs_SERSeqToPsCntVtbInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXContestInfo> trs_SERSeqToGrpCntVtbInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntData_PSJSCnt> trs_SERSeqToPSJSCntData(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntData_GrpJSCnt> trs_SERSeqToGrpJSCntData(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntUserJSClrPtInfo> trs_SERSeqToUserJSClrPtInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntUntJSGrpInfo> trs_SERSeqToUntJSGrpInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntGrpVsTableInfo> trs_SERSeqToGrpVsTableInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXGameInfo> trs_SERSeqToScrGameInfo(const TTENRONETSERObject *seq);
// strict; item 0 is not read.
std::unique_ptr<TKZQXGameInfo> trs_SERSeqToQXGameInfo(const TTENRONETSERObject *seq);
// The same reader under its second name.
std::unique_ptr<TKZQXGameInfo> trs_SERObjToQXGameInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntData_PSScrCnt> trs_SERSeqToPSScrCntData(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntData_DBScrCnt> trs_SERSeqToDBScrCntData(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntGroupPtInfo> trs_SERSeqToCntGroupPtInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntData_GRPScrCnt> trs_SERSeqToGRPScrCntData(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntUserInfo> trs_SERSeqToCsmCntUserInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TQxCtRgsStsInfo> trs_SERSeqToCtRgsStsInfo(const TTENRONETSERObject *seq);
// A club unit's registration in an official contest (read by the club unit reader too).
std::unique_ptr<TKZQXCntGroupPtPInfo> trs_SERSeqToCntGroupPtPInfo(const TTENRONETSERObject *seq);

// Club-organised contests (keep).
std::unique_ptr<TKZQXContestInfo> trs_SERSeqToCsmContestInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntRwdInfo> trs_SERSeqToCsmCntRwdInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntRwdMng> trs_SERSeqToCsmCntRwdMng(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntRgsRstnInfo> trs_SERSeqToCsmCntRgsRstnInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntJnVntInfo> trs_SERSeqToCsmCntJnVntInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntUserInfo> trs_SERSeqToCsmCntRgsUserInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCntUsVsTableInfo> trs_SERSeqToCsmUsVsTableInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXCsmCntClrInfo> trs_SERSeqToCsmCntClrInfo(const TTENRONETSERObject *seq);

// list: every element of a Sequence read by the element reader; an element that is no record
// (another kind, an unknown tag) or that yields null is skipped. A null or non-Sequence value
// gives an empty list.
template <class T, class Reader>
std::vector<std::unique_ptr<T>> trs_SERSeqToList(const TTENRONETSERObject *seq, Reader &&reader)
{
    std::vector<std::unique_ptr<T>> out;
    const auto *s = dynamic_cast<const TTENRONETSERSequenceObject *>(seq);
    if (!s)
        return out;
    out.reserve(s->the_value.size());
    for (const auto &el : s->the_value)
        if (el && el->get_Type() == SER_TAG_SEQUENCE)
            if (auto rec = reader(el.get()))
                out.push_back(std::move(rec));
    return out;
}

std::vector<std::unique_ptr<TKZQXCsmCntRgsRstnInfo>> trs_SERSeqToCsmCntRgsRstnList(const TTENRONETSERObject *seq);
std::vector<std::unique_ptr<TKZQXCsmCntJnVntInfo>> trs_SERSeqToCsmCntJnVntList(const TTENRONETSERObject *seq);
std::vector<std::unique_ptr<TKZQXContestInfo>> trs_SERSeqToCsmContestList(const TTENRONETSERObject *seq);
std::vector<std::unique_ptr<TKZQXGameInfo>> trs_SERSeqToQXGameList(const TTENRONETSERObject *seq);
std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>> trs_SERSeqToCsmCntRgsUserList(const TTENRONETSERObject *seq);
// Pairings in the club-organised contest's layout (trs_SERSeqToCsmUsVsTableInfo).
std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> trs_SERSeqToUsVsTableList(const TTENRONETSERObject *seq);
