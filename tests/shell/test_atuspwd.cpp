/*
 * Saves and loads an account name and password through two overload pairs, one with a bool flag,
 * the other with an integer kind. Both pairs work on one file, so what either saves must be
 * readable through the other. writeRaw puts other contents there, bypassing the saver but keeping
 * its scrambling.
 */
#include "CKZAtUsPwdFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace CKZAtUsPwdFile;

namespace {
void writeRaw(const QString &root, const QByteArray &plain)
{
    QFile f(file_Path(root));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(scramble(plain));
}
} // namespace

TEST(AtUsPwdFile, RoundTripsBothLayouts)
{
    QTemporaryDir d;
    const QString root = d.path() + "/";
    bool isid = true;
    QString n, p;
    auto_GetUsPwd(root, isid, n, p);
    EXPECT_FALSE(isid);
    EXPECT_TRUE(n.isEmpty() && p.isEmpty());
    int32_t mk = 0;
    auto_GetUsPwd(root, n, p, mk);
    EXPECT_EQ(mk, 2);

    ASSERT_TRUE(auto_SaveUsPwd(root, false, QStringLiteral("棋手"), "p w"));
    auto_GetUsPwd(root, isid, n, p);
    EXPECT_FALSE(isid);
    EXPECT_EQ(n, QStringLiteral("棋手"));
    EXPECT_EQ(p, "p w");

    ASSERT_TRUE(auto_SaveUsPwd(root, "10086", "pw", 7));
    auto_GetUsPwd(root, n, p, mk);
    EXPECT_EQ(mk, 7);
    EXPECT_EQ(n, "10086");
    auto_GetUsPwd(root, isid, n, p);
    EXPECT_FALSE(isid); // kind "7" is no platform account

    ASSERT_TRUE(auto_SaveUsPwd(root, true, "10086", "pw"));
    auto_GetUsPwd(root, isid, n, p);
    EXPECT_TRUE(isid);
    // Scrambled on disk: the password is not there in plain text.
    QFile f(file_Path(root));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("10086"));
}

TEST(AtUsPwdFile, OldAndForeignContents)
{
    QTemporaryDir d;
    const QString root = d.path() + "/";
    // The fields are separated by \r. One field is a bare name, two are name and password. Of
    // four, those led by OTHER give empty texts, those led by TNRATUS2 keep theirs, and the kind x
    // reads as 2.
    const struct
    {
        QByteArray plain;
        bool isid;
        QString name, pwd;
        int mk;
    } cases[] = {
        {"onlyname", true, "onlyname", "", 2},
        {"name\rpwd", true, "name", "pwd", 2},
        {"", true, "", "", 2},
        {"OTHER\r1\rname\rpwd", true, "", "", 2},
        {"TNRATUS2\rx\rname\rpwd", false, "name", "pwd", 2},
    };
    for (const auto &c : cases) {
        writeRaw(root, c.plain);
        // The flag starts inverted and the texts as "x", so an output the loader leaves untouched
        // fails.
        bool isid = !c.isid;
        QString n = "x", p = "x";
        auto_GetUsPwd(root, isid, n, p);
        EXPECT_EQ(isid, c.isid) << c.plain.constData();
        EXPECT_EQ(n, c.name) << c.plain.constData();
        EXPECT_EQ(p, c.pwd) << c.plain.constData();
        int32_t mk = 0;
        auto_GetUsPwd(root, n, p, mk);
        EXPECT_EQ(mk, c.mk) << c.plain.constData();
    }
}

TEST(AtUsPwdFile, RefusesAFieldThatWouldShiftTheOthers)
{
    QTemporaryDir d;
    const QString root = d.path() + "/";
    ASSERT_TRUE(auto_SaveUsPwd(root, true, "keep", "me"));
    // "p\rw" would be read back as two fields, p and w, so the save is refused and the earlier
    // file stays.
    EXPECT_FALSE(auto_SaveUsPwd(root, true, "bad", "p\rw"));
    bool isid = false;
    QString n, p;
    auto_GetUsPwd(root, isid, n, p);
    EXPECT_EQ(n, "keep");
    EXPECT_EQ(p, "me");
}
