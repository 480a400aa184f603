#pragma once
// The club contest sub-dialogs' test world: dialog services, contest fakes, a recording
// connection with the contest request classes, and one record the zone knows.
#include "../contests/ContestFakes.h"
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "DlgTestEnv.h"

struct TSubDlgEnv
{
    TDlgEnvGuard dlg;
    CntEnv cnt;
    TFrameRecWnd net;
    TKZGnrlTrsBean bean;
    TKZQXContestInfo info;
    std::unique_ptr<TKZQXCsmCntClrInfo> rec;

    explicit TSubDlgEnv(std::unique_ptr<TKZQXCsmCntClrInfo> r) : rec(std::move(r))
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        qxcnt_ClearRows();
        reg_QXCntCsmTrs();
        if (rec)
            cnt.zone.states[rec->qxcsmct_seqid] = rec.get();
    }
    ~TSubDlgEnv()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        qxcnt_ClearRows();
    }
    TSubDlgEnv(const TSubDlgEnv &) = delete;
    TSubDlgEnv &operator=(const TSubDlgEnv &) = delete;

    QStringList boxes() const
    {
        QStringList out;
        for (const TKZBoxAsk &a : dlg.hub.asked)
            out << a.text;
        return out;
    }
};
