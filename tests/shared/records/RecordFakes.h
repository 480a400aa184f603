#pragma once
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"
#include "IMainWndLookup.h"
#include "IParamTable.h"

#include <QHash>

class FakeParamTable : public IParamTable
{
public:
    int32_t goldMin = 100, goldUnit = 100, goldMax = 10000;
    int32_t coppMin = 1000, coppUnit = 0, coppMax = 50000;
    int32_t go1 = 1000, go2 = 2000, go3 = 3000;
    std::array<TKZScrRange, 4> pstm{{{0, 999}, {1000, 1999}, {2000, 2999}, {3000, 99999}}};
    std::array<TKZScrRange, 4> gct{{{0, 1499}, {1500, 2999}, {3000, 4499}, {4500, 99999}}};

    int32_t mnyfe_gold_min() const override { return goldMin; }
    int32_t mnyfe_gold_unt() const override { return goldUnit; }
    int32_t mnyfe_gold_max() const override { return goldMax; }
    QString mnyfe_gold_max_str() const override { return QStringLiteral("1万"); }
    int32_t mnyfe_copp_min() const override { return coppMin; }
    int32_t mnyfe_copp_unt() const override { return coppUnit; }
    int32_t mnyfe_copp_max() const override { return coppMax; }
    QString mnyfe_copp_max_str() const override { return QStringLiteral("5万"); }
    int32_t psscr_go_1() const override { return go1; }
    int32_t psscr_go_2() const override { return go2; }
    int32_t psscr_go_3() const override { return go3; }
    std::array<TKZScrRange, 4> pstmtscr_range() const override { return pstm; }
    std::array<TKZScrRange, 4> gctscr_range() const override { return gct; }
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
        name = server;
        return serverOk;
    }
};

// Installs a dictionary, a parameter table, a lookup and a logged-in user for one test.
class RecordEnv
{
public:
    RecordEnv() : m_saved(tenroCtx())
    {
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().MAIN_LOOKUP = &lookup;
        tenroCtx().USER_INFO = &self;
        tenroCtx().PT_GM_TYPE = 0;
        self.user_id = QStringLiteral("me");
    }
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
