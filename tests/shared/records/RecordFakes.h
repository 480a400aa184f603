/*
 * Gives the record tests a fixed application context, so that code reading tenroCtx() finds known
 * money limits, in-memory lookups and the user "me". RecordEnv saves the whole context, points it
 * at its own members and puts the saved state back at the end. Build it before calling the code
 * under test; later changes to env.params, env.lookup or env.self take effect at once, since the
 * context holds their addresses.
 */
#pragma once
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"
#include "IMainWndLookup.h"
#include "CFakeParamTable.h"

#include <QHash>

// Money limits of 100..10000 gold by 100 and 1000..50000 copper, Go score thresholds of
// 1000, 2000 and 3000.
class FakeParamTable : public TFakeParamTable
{
public:
    FakeParamTable()
    {
        v.mnyfe_gold_min = 100;
        v.mnyfe_gold_unt = 100;
        v.mnyfe_gold_max = 10000;
        v.mnyfe_gold_max_str = QStringLiteral("1万");
        v.mnyfe_copp_min = 1000;
        v.mnyfe_copp_unt = 0;
        v.mnyfe_copp_max = 50000;
        v.mnyfe_copp_max_str = QStringLiteral("5万");
        v.psscr_go_1 = 1000;
        v.psscr_go_2 = 2000;
        v.psscr_go_3 = 3000;
        v.pstmtscr_range = {{{0, 999}, {1000, 1999}, {2000, 2999}, {3000, 99999}}};
        v.gctscr_range = {{{0, 1499}, {1500, 2999}, {3000, 4499}, {4500, 99999}}};
    }
};

class FakeLookup : public IMainWndLookup
{
public:
    QHash<int32_t, int32_t> logos;
    QHash<int32_t, QString> clubNames;
    QHash<int32_t, int32_t> roomKinds;
    QString server;
    bool serverOk = true;

    int32_t get_GroupLogoImgidx(int32_t grpid) const override { return logos.value(grpid, -1); }
    QString get_GroupName(int32_t grpid) const override { return clubNames.value(grpid); }
    int32_t get_RoomChessType(int32_t rmid) const override { return roomKinds.value(rmid, 0); }
    QString get_PropsNameOrNone(int32_t propsid) const override
    {
        return propsid ? QStringLiteral("props%1").arg(propsid) : QStringLiteral("none");
    }
    bool get_NowServerName(QString &name) const override
    {
        // The name is written even when serverOk is false, so a caller must go by the result.
        name = server;
        return serverOk;
    }
};

// Installs a dictionary, a parameter table, a lookup and a logged-in user for one test.
class RecordEnv
{
public:
    // m_saved is the last member, so the copy is made after the fakes are built but before this
    // body changes the context.
    RecordEnv() : m_saved(tenroCtx())
    {
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().MAIN_LOOKUP = &lookup;
        tenroCtx().USER_INFO = &self;
        tenroCtx().PT_GM_TYPE = 0;
        self.user_id = QStringLiteral("me");
    }
    // Members are destroyed after this body, so the context stops pointing at them while they
    // still exist.
    ~RecordEnv() { tenroCtx() = m_saved; }
    RecordEnv(const RecordEnv &) = delete;
    RecordEnv &operator=(const RecordEnv &) = delete;

    FakeLangDic dic;
    FakeParamTable params;
    FakeLookup lookup;
    TTenroUserInfo self;

private:
    TTenroContext m_saved;
};
