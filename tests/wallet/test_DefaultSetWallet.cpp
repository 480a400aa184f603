// The default resource set as the props model and the registration choices read it.
#include "CKZQXUSRgsIf.h"
#include "CShippedFiles.h"
#include "CQXPropsTMnger.h"
#include "CTenroResourceMIX.h"
#include "WalletTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A program folder holding the built default set, loaded through both stages.
class DefaultSetWallet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        tenro_CopyShipped(dir.path());
        root = dir.path() + QLatin1Char('/');
        mix = std::make_unique<TTenroResourceMIX>(root, 0, false);
        mix->load_BsRes(0);
        ASSERT_TRUE(mix->res_OK) << mix->res_err_str.toStdString();
        mix->load_usgrplogos();
        QThread *t = QThread::create([this] { mix->load_MnRes(); });
        t->start();
        t->wait();
        delete t;
        ASSERT_TRUE(mix->res_OK) << mix->res_err_str.toStdString();
    }
    void TearDown() override { CQXBetToolsDef::set_PropsNameList({}); }

    QTemporaryDir dir;
    QString root;
    std::unique_ptr<TTenroResourceMIX> mix;
};

} // namespace

TEST_F(DefaultSetWallet, EveryDefaultPropHasARealKindNameHintAndPicture)
{
    FakeLangDic dic;
    FakePropsHost host;
    TQXPropsTMnger mng(root, &host);
    mng.prp_ids = mix->prp_ids;
    mng.ini_SysAllPrps(mix->prpini_name, mix->prpini_hint);
    ASSERT_EQ(mng.prpif_map.size(), size_t(mix->prp_ids.size()));

    QSet<int32_t> kinds;
    for (const auto &[id, info] : mng.prpif_map) {
        SCOPED_TRACE(id);
        const int32_t kind = CQXBetToolsDef::get_PropsKind(id);
        EXPECT_NE(kind, PRPKIND_NONE);
        kinds.insert(kind);
        EXPECT_FALSE(info->prp_name.isEmpty());
        // The default edition is Simplified Chinese: every item name holds a Han character.
        EXPECT_TRUE(std::any_of(info->prp_name.cbegin(), info->prp_name.cend(), [](QChar c) {
            return c.script() == QChar::Script_Han;
        })) << info->prp_name.toStdString();
        EXPECT_FALSE(info->prp_hint.isEmpty());
        EXPECT_FALSE(QImage(mng.getProps_ImgFileName(id)).isNull());
        // A lock prop is useless without its partner.
        if (kind == PRPKIND_LCK) {
            EXPECT_NE(mng.get_OnePrpObj(CQXBetToolsDef::get_LckPartnerId(id)), nullptr);
        }
    }
    EXPECT_EQ(kinds, (QSet<int32_t>{PRPKIND_MNY, PRPKIND_BET, PRPKIND_LCK, PRPKIND_INF}));
    // The info props the client uses by id: face, nickname, score clearing and level raising.
    for (int32_t id : {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3010, 3011, 3012, 3013, 3014})
        EXPECT_NE(mng.get_OnePrpObj(id), nullptr) << id;
}

TEST_F(DefaultSetWallet, RegistrationChoicesHaveCaptionsAndUsableIds)
{
    ASSERT_FALSE(mix->UsAdClrIfDic_List.isEmpty());
    TKZQXUSRgsIf r(&mix->UsAdClrIfDic_List);

    struct Lists
    {
        const char *what;
        const QStringList &caps;
        const QList<int32_t> &ids;
        int32_t lo, hi; // ids that mean something to the client
    };
    // Areas index a list of 300 flags; Go levels up to amateur 9 dan, chess levels up to grandmaster.
    const Lists lists[] = {{"area", r.lstss_area, r.lstid_area, 100, 299},
                           {"go", r.lstss_go, r.lstid_go, 1, 27},
                           {"cc", r.lstss_cc, r.lstid_cc, 1, 18},
                           {"ic", r.lstss_ic, r.lstid_ic, 1, 18}};
    for (const Lists &l : lists) {
        SCOPED_TRACE(l.what);
        ASSERT_FALSE(l.caps.isEmpty());
        ASSERT_EQ(l.caps.size(), l.ids.size());
        EXPECT_EQ(QSet<QString>(l.caps.begin(), l.caps.end()).size(), l.caps.size());
        EXPECT_EQ(QSet<int32_t>(l.ids.begin(), l.ids.end()).size(), l.ids.size());
        for (int i = 0; i < l.caps.size(); ++i) {
            EXPECT_FALSE(l.caps.at(i).trimmed().isEmpty()) << i;
            EXPECT_GE(l.ids.at(i), l.lo) << i;
            EXPECT_LE(l.ids.at(i), l.hi) << i;
        }
    }
    for (const QString *note : {&r.lvntstr_go, &r.lvntstr_cc, &r.lvntstr_ic})
        EXPECT_FALSE(note->isEmpty());
    EXPECT_NE(r.rs_sx_m, r.rs_sx_f);

    // The first choice of every list is what a new user sends without touching the boxes.
    r.set_arlvids(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(r.rs_area_id, r.lstid_area.first());
    EXPECT_EQ(r.rs_lv_go, r.lstid_go.first());
}
