// The stand-in's chess records from a seeded folder: lists and records with their diagrams, a
// recording's bytes; names that leave the folder or are not there give empty answers.
#include "CStandinClient.h"

#include "CKZICQiPu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace standinichsrecords_test {

class StandinIChsRecords : public ::testing::Test
{
protected:
    QTemporaryDir seed;
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient ha, ga;

    void SetUp() override
    {
        for (const char *sub : {"games", "boc", "video"})
            QDir(seed.path()).mkpath(QString::fromLatin1(sub));
        TKZICQiPu q;
        q.game_white = QStringLiteral("Wt");
        q.game_black = QStringLiteral("Bk");
        q.game_name = QStringLiteral("Cup");
        q.game_result = QStringLiteral("WL+");
        ASSERT_TRUE(q.writeRecordFile(seed.filePath("games/g1.icf")));
        ASSERT_TRUE(q.writeRecordFile(seed.filePath("boc/b1.icf")));
        QFile d(seed.filePath("boc/b1.dgm"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("2|d2|A|a note | with a bar\nbroken line\n");
        d.close();
        QFile v(seed.filePath("video/v1.igd"));
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write(QByteArray("\x78\x9c\x00\xff", 4));
        v.close();
        cfg.params.insert(QStringLiteral("ichs_records"), seed.path());
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    }
};

TEST_F(StandinIChsRecords, ListsRecordsAndRecordings)
{
    ga.send(0, 30336, ser_Seq(ser_Int(0), ser_Str(""), ser_Int(7), ser_Int(0)));
    auto m = ga.next(1, 30337);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(1), 7);
    EXPECT_EQ(m->get_BdSeq().get_Seq(2).count(), 1);

    ga.send(0, 31410, ser_Seq(ser_Int(-302), ser_Str("b1")));
    m = ga.next(1, 31411);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->get_BdSeq().get_Str(1).contains(QLatin1String("qipu")));
    const auto &dgms = m->get_BdSeq().get_Seq(2);
    ASSERT_EQ(dgms.count(), 1);
    EXPECT_EQ(dgms.get_Seq(0).get_Int(0), 2);
    EXPECT_EQ(dgms.get_Seq(0).get_Str(4), "a note | with a bar");

    // Names that leave the folder, or are not there: empty answers.
    for (const char *id : {"../games/g1", "missing", "/etc/passwd"}) {
        ga.send(0, 31406, ser_Seq(ser_Int(-302), ser_Str(id)));
        m = ga.next(1, 31407);
        ASSERT_TRUE(m) << id;
        EXPECT_TRUE(m->get_BdSeq().get_Str(1).isEmpty()) << id;
    }

    ga.send(0, 30356, ser_Seq(ser_Str("v1"), ser_Str("")));
    m = ga.next(1, 30357);
    ASSERT_TRUE(m);
    EXPECT_EQ(static_cast<const TTENRONETSERStringObject &>(m->get_Bd()).get_Bytes(),
              QByteArray("\x78\x9c\x00\xff", 4));
}

} // namespace standinichsrecords_test
