#pragma once

#include "CTENROSEROBJ.h"

#include <memory>

class TKZQXContestInfo;
class TKZQXGameInfo;
class TKZQXCntUsVsTableInfo;
class TKZQXCntGrpVsTableInfo;
class TKZQXCntUntJSGrpInfo;
class TKZQXCntGroupPtInfo;
class TKZQXCntUserJSClrPtInfo;
struct TKZQXCntData_PSJSCnt;
struct TKZQXCntData_GrpJSCnt;
struct TKZQXCntData_PSScrCnt;
class TKZQXCntData_DBScrCnt;
struct TKZQXCntData_GRPScrCnt;
class TKZQXCsmCntUserInfo;
class TKZQXCsmCntRwdInfo;
class TKZQXCsmCntRwdMng;
class TKZQXCsmCntRgsRstnInfo;
class TKZQXCsmCntJnVntInfo;
class TKZQXCsmCntClrInfo;
class TKZQXCntGroupPtPInfo;
class TQxCtRgsStsInfo;
class TKZHanvoGmTmMng;
class TDbListStrPkg;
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

// The contest and club records as the server sends them: one writer per record layout, the
// inverse of the client's reader of the same name (what a reader fills, the writer puts back at
// the same position). Fields no layout carries are not written.
namespace standin_cnt {

using TSeqPtr = std::unique_ptr<TTENRONETSERSequenceObject>;

// Official contests.
TSeqPtr wr_UsVsTableInfo(const TKZQXCntUsVsTableInfo &v);
TSeqPtr wr_PsCntVtbInfo(const TKZQXContestInfo &c);
TSeqPtr wr_GrpCntVtbInfo(const TKZQXContestInfo &c);
TSeqPtr wr_PSJSCntData(const TKZQXCntData_PSJSCnt &d);
TSeqPtr wr_GrpJSCntData(const TKZQXCntData_GrpJSCnt &d);
TSeqPtr wr_UserJSClrPtInfo(const TKZQXCntUserJSClrPtInfo &u);
TSeqPtr wr_UntJSGrpInfo(const TKZQXCntUntJSGrpInfo &g);
TSeqPtr wr_GrpVsTableInfo(const TKZQXCntGrpVsTableInfo &v);
TSeqPtr wr_ScrGameInfo(const TKZQXGameInfo &g);
// Item 0, which the client does not read, is an empty text.
TSeqPtr wr_QXGameInfo(const TKZQXGameInfo &g);
TSeqPtr wr_PSScrCntData(const TKZQXCntData_PSScrCnt &d);
TSeqPtr wr_DBScrCntData(const TKZQXCntData_DBScrCnt &d);
TSeqPtr wr_CntGroupPtInfo(const TKZQXCntGroupPtInfo &g);
TSeqPtr wr_GRPScrCntData(const TKZQXCntData_GRPScrCnt &d);
TSeqPtr wr_CsmCntUserInfo(const TKZQXCsmCntUserInfo &u);
TSeqPtr wr_CtRgsStsInfo(const TQxCtRgsStsInfo &r);
TSeqPtr wr_CntGroupPtPInfo(const TKZQXCntGroupPtPInfo &p);

// Club-organised contests.
TSeqPtr wr_CsmContestInfo(const TKZQXContestInfo &c);
TSeqPtr wr_GmTmMng(const TKZHanvoGmTmMng &t);
TSeqPtr wr_CsmCntRwdInfo(const TKZQXCsmCntRwdInfo &r);
TSeqPtr wr_CsmCntRwdMng(const TKZQXCsmCntRwdMng &m);
TSeqPtr wr_CsmCntRgsRstnInfo(const TKZQXCsmCntRgsRstnInfo &r);
TSeqPtr wr_CsmCntJnVntInfo(const TKZQXCsmCntJnVntInfo &j);
TSeqPtr wr_CsmCntRgsUserInfo(const TKZQXCsmCntUserInfo &u);
TSeqPtr wr_CsmUsVsTableInfo(const TKZQXCntUsVsTableInfo &v);
// One row: its texts as a single group.
TSeqPtr wr_DbListStrPkg(const TDbListStrPkg &p);
TSeqPtr wr_CsmCntClrInfo(const TKZQXCsmCntClrInfo &c);

// Clubs.
TSeqPtr wr_GrpInfo(const KZUsGrp_GrpInfo &g);
TSeqPtr wr_GrpInfoWithChmp(const KZUsGrp_GrpInfo &g);
TSeqPtr wr_GrpChmpObj(const KZUsGrp_ChmpObj &c);
TSeqPtr wr_GrpUnit(const KZUsGrp_GUnit &u);
TSeqPtr wr_GrpUser(const KZUsGrp_GUser &u);
TSeqPtr wr_GrpAppOrVte(const KZUsGrp_AppOrVteInfo &a);
TSeqPtr wr_GrpDspMnyObj(const TKZQXGroupDspMnyObj &d);
TSeqPtr wr_BchUsGmInfo(const TKZBchUsGmInfo &g);
TSeqPtr wr_BchCntGmInfo(const TKZBchCntGmInfo &r);
TSeqPtr wr_GrpBchCntClrInfo(const TKZGrpBchCntClrInfo &c);
TSeqPtr wr_BnchCntScrHisInfo(const TKZBnchCntScrHisInfo &h);
TSeqPtr wr_GrpCntHisInfo(const TKZGrpCntHisInfo &h);

// A list of records: each element written by the writer.
template <class Range, class Writer> TSeqPtr wr_List(const Range &items, Writer &&writer)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (const auto &it : items)
        q->add(writer(*it));
    return q;
}

} // namespace standin_cnt
