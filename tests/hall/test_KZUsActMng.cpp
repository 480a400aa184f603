/*
 * Checks the store of saved login accounts: its scrambled file layout, its tolerant reading, its
 * rules for when a login is written, and the takeover of an older login file. Most tests build a
 * manager on a temporary folder, record logins, then open a second manager on the same folder and
 * compare the two through dump(). Reading happens in the constructor and writing inside
 * set_LstLoginAct, so deleting the file between two calls shows whether the second one wrote.
 * Damaged files must be copied aside before anything replaces them.
 */
#include "CCaseName.h"
#include "CFullDisk.h"
#include "CKZUsActMng.h"
#include "CTenroUserDirs.h"

#include <QScopeGuard>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// K ends the default kind and each kind's list, A ends the kind name and each account, F separates
// an account's id, password and flag. These are defined ahead of ONE, which is built from them
// during static initialisation in the same order.
const QChar K(0x0001), A(0x0006), F(0x0007);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from one that is empty, a difference the
    // empty store test depends on.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ASSERT_TRUE leaves only this helper, not the calling test, so a test goes on after a failed
    // open although it is reported as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A store's content as one line per account: "kind|id|pwd|flag", kinds in key order.
QStringList dump(const TUsActSetMng &m)
{
    // The default kind always comes first, so even an empty store dumps one line.
    QStringList out{"default=" + m.uslg_seqid};
    for (const auto &kv : m.UsAct_ListMap)
        for (const auto &a : kv.second->usact_lst)
            out << kv.first + "|" + a->usact_id + "|" + a->usact_pwd + "|" + (a->usact_svpwd ? "1" : "0");
    return out;
}

// Gives each test its own empty folder. putText scrambles readable text before writing it, so a
// test can plant a file in the form the manager expects.
class UsActFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return QDir(dir.path()).filePath("QXQp.dat"); }
    void putText(const QString &text) { writeAll(path(), TUsActSetMng::auto_desbytes(text.toUtf8())); }
};

// ------------------------------------------------------------------ layout

TEST(UsActLayout, ScrambleKeepsTheFirstByteAndIsItsOwnInverse)
{
    // The x after \x01 is not a hex digit, so the escape ends there and the separator is a single
    // byte.
    const QByteArray plain("brelk\x01xyz");
    const QByteArray s = TUsActSetMng::auto_desbytes(plain);
    ASSERT_EQ(s.size(), plain.size());
    EXPECT_EQ(s[0], 'b');
    for (int i = 1; i < plain.size(); ++i)
        EXPECT_NE(s[i], plain[i]);
    // Equal differences at two positions mean that the same value is combined with each byte by
    // exclusive or, which is also why applying the function twice restores the text.
    EXPECT_EQ(s[1] ^ plain[1], s[2] ^ plain[2]) << "one fixed value";
    EXPECT_EQ(TUsActSetMng::auto_desbytes(s), plain);
    EXPECT_TRUE(TUsActSetMng::auto_desbytes(QByteArray()).isEmpty());
}

// One call of set_LstLoginAct. The password is what was typed, and it reaches the file only if
// save is true.
struct Login
{
    const char *kind, *id;
    bool save;
    const char *pwd;
};

struct LayoutCase
{
    const char *name;
    std::vector<Login> logins; // oldest first
    QString text;
};

class UsActLayoutCases : public ::testing::TestWithParam<LayoutCase>
{ };

TEST_P(UsActLayoutCases, WritesTheExactText)
{
    QTemporaryDir dir;
    TUsActSetMng m(dir.path());
    for (const Login &l : GetParam().logins)
        m.set_LstLoginAct(l.kind, QString::fromUtf8(l.id), l.save, QString::fromUtf8(l.pwd));
    // Each login has already written the file, but the case without logins has not. Without this
    // call its file would not exist and readAll would return the marker instead of empty bytes.
    ASSERT_EQ(m.save_UsActFile(), USACT_OK);
    const QByteArray raw = readAll(QDir(dir.path()).filePath("QXQp.dat"));
    EXPECT_EQ(QString::fromUtf8(TUsActSetMng::auto_desbytes(raw)), GetParam().text);
    // And it reads back as it was.
    TUsActSetMng again(dir.path());
    EXPECT_EQ(again.get_LoadErr(), USACT_OK);
    EXPECT_EQ(dump(again), dump(m));
}

// In the first case "secret" was typed but not saved, so two F stand next to each other with
// nothing between. In the third, brelk leads as the default because it had the last login, yet the
// alias list comes first because lists follow key order; within brelk, account 2 precedes the
// older 1.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UsActLayoutCases,
    ::testing::Values(LayoutCase{"Example",
                                 {{"brelk", "1234567", false, "secret"}},
                                 "brelk" + QString(K) + "brelk" + A + "1234567" + F + F + "0" + A + K},
                      LayoutCase{"SavedPassword",
                                 {{"alias", "棋手", true, "p w"}},
                                 "alias" + QString(K) + "alias" + A + "棋手" + F + "p w" + F + "1" + A + K},
                      LayoutCase{"NewestFirstTwoKinds",
                                 {{"brelk", "1", false, ""}, {"alias", "n", true, "x"}, {"brelk", "2", true, "y"}},
                                 "brelk" + QString(K) + "alias" + A + "n" + F + "x" + F + "1" + A + K + "brelk" + A
                                     + "2" + F + "y" + F + "1" + A + "1" + F + F + "0" + A + K},
                      LayoutCase{"NothingSaved", {}, ""}),
    TCaseNameOf());

TEST_F(UsActFile, EmptyStoreWritesAnEmptyFileAndReadsBackEmpty)
{
    TUsActSetMng m(dir.path());
    m.set_LstLoginAct("brelk", "1", false, "");
    // Removes the only account of the default kind. A kind without accounts is not written, and
    // with no kind left the default name is dropped too, so the file has zero bytes.
    m.del_OneUsAct(0);
    ASSERT_EQ(m.save_UsActFile(), USACT_OK);
    EXPECT_EQ(readAll(path()), QByteArray());
    TUsActSetMng again(dir.path());
    EXPECT_EQ(again.get_LoadErr(), USACT_OK);
    EXPECT_TRUE(again.UsAct_ListMap.empty());
    EXPECT_EQ(again.uslg_seqid, "brelk");
}

TEST_F(UsActFile, WritesOnlyNinePerKindAndForgetsTheTenth)
{
    // After ten logins, ids 10 down to 2 remain at indexes 0 to 8. The list in memory is cut along
    // with the file, so both hold nine.
    TUsActSetMng m(dir.path());
    for (int i = 1; i <= 10; ++i)
        m.set_LstLoginAct("brelk", QString::number(i), false, "");
    TUsActMng *set = m.get_OneActSet("brelk");
    ASSERT_EQ(set->get_Count(), 9) << "the write at the tenth login dropped the oldest";
    EXPECT_EQ(set->get_OneUsAct(0)->usact_id, "10");
    EXPECT_EQ(set->get_OneUsAct(8)->usact_id, "2");
    EXPECT_EQ(set->get_OneUsAct("1"), nullptr);
    // The temporary manager lives until the end of the full expression, so the list it owns can
    // still be read here.
    EXPECT_EQ(TUsActSetMng(dir.path()).get_OneActSet("brelk")->get_Count(), 9);
}

TEST_F(UsActFile, FileIsReadableByItsOwnerOnly)
{
    TUsActSetMng m(dir.path());
    m.set_LstLoginAct("alias", "n", true, "pw");
    const QFileInfo fi(path());
    // Masks out everything but the four group and other bits; the remainder must be empty, because
    // the file can hold passwords.
    EXPECT_EQ(
        fi.permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
}

// ------------------------------------------------------------------ reading

struct ParseCase
{
    const char *name;
    QString text;
    QStringList want; // dump()
    // Expected return value of ini_UsActFrmString. False does not mean that nothing was read:
    // accounts that were valid are still in want.
    bool whole;       // no part of the text was malformed
};

class UsActParseCases : public ::testing::TestWithParam<ParseCase>
{ };

TEST_P(UsActParseCases, ReadsWhatIsValid)
{
    QTemporaryDir dir;
    TUsActSetMng m(dir.path());
    EXPECT_EQ(m.ini_UsActFrmString(GetParam().text), GetParam().whole);
    EXPECT_EQ(dump(m), GetParam().want);
}

// Holds one kind with one account and its closing K, but not the leading default kind, so cases
// put a default and K in front or append it after another list.
const QString ONE = QString("brelk") + A + "123" + F + F + "0" + A + K; // a valid kind text

// A bad account is skipped alone: of three accounts, one with four fields and one with an empty id
// are dropped and "2" stays. A default kind that ends up with no list gives way to a kind that is
// held, so "alias" becomes "brelk". Flag "2" counts as not saved, though the password read is
// kept. Dropping only the final K, as ONE.chopped(1) does, keeps account 123 but still reports the
// text as not whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, UsActParseCases,
    ::testing::Values(
        ParseCase{"Empty", "", {"default=brelk"}, true},
        ParseCase{"NineCharacters", QString("alias") + K + "a" + A + "b", {"default=brelk"}, false},
        ParseCase{"NoKindSeparator", QString("alias") + A + "n" + F + F + "0" + A, {"default=brelk"}, false},
        ParseCase{
            "DefaultWithoutListTakesAKindHeld", "alias" + QString(K) + ONE, {"default=brelk", "brelk|123||0"}, true},
        ParseCase{"FourFieldsOrEmptyIdSkipped",
                  "brelk" + QString(K) + "brelk" + A + "1" + F + "a" + F + "1" + F + "x" + A + F + "p" + F + "1" + A
                      + "2" + F + "q" + F + "1" + A + K,
                  {"default=brelk", "brelk|2|q|1"},
                  false},
        ParseCase{"BlanksTrimmed",
                  "brelk" + QString(K) + "brelk" + A + " 7 " + F + "  pw  " + F + " 1 " + A + K,
                  {"default=brelk", "brelk|7|pw|1"},
                  true},
        ParseCase{"UnsavedFlagKeepsWhatTheFileHeld",
                  "brelk" + QString(K) + "brelk" + A + "7" + F + "pw" + F + "2" + A + K,
                  {"default=brelk", "brelk|7|pw|0"},
                  true},
        ParseCase{"KindReadTwiceKeepsTheLast",
                  "brelk" + QString(K) + ONE + "brelk" + A + "456" + F + F + "0" + A + K,
                  {"default=brelk", "brelk|456||0"},
                  true},
        ParseCase{"KindWithoutValidAccount",
                  "alias" + QString(K) + "alias" + A + "x" + F + "y" + A + K + ONE,
                  {"default=brelk", "brelk|123||0"},
                  false},
        ParseCase{"CutShort",
                  "brelk" + QString(K) + ONE + "alias" + A + "nick" + F + "pa",
                  {"default=brelk", "brelk|123||0"},
                  false},
        ParseCase{"CutAtAnAccountEnd", "brelk" + QString(K) + ONE.chopped(1), {"default=brelk", "brelk|123||0"}, false},
        ParseCase{"OtherKindsKept",
                  "qq" + QString(K) + "qq" + A + "z" + F + "s" + F + "1" + A + K,
                  {"default=qq", "qq|z|s|1"},
                  true}),
    TCaseNameOf());

// ------------------------------------------------------------------ damaged files

TEST_F(UsActFile, MissingFileGivesAnEmptyStore)
{
    TUsActSetMng m(dir.path());
    // No file is the normal state before the first login, so it is not reported as an error.
    EXPECT_EQ(m.get_LoadErr(), USACT_OK);
    EXPECT_TRUE(m.UsAct_ListMap.empty());
    EXPECT_EQ(m.uslg_seqid, "brelk");
    EXPECT_FALSE(QFile::exists(path())) << "reading writes nothing";
}

TEST_F(UsActFile, BytesThatAreNotUtf8LoseOnlyTheirAccountAndTheFileIsKeptAside)
{
    // The two invalid bytes are added after the conversion to UTF-8, inside the password of the
    // second account. The separators around them stay intact, so "good" can still be read and only
    // "bad" is lost.
    QByteArray plain = (QString("alias") + K + "alias" + A + "good" + F + "pw" + F + "1" + A + "bad" + F + "p").toUtf8()
                       + QByteArray("\xff\xfe") + (QString(F) + "1" + A + K).toUtf8();
    const QByteArray raw = TUsActSetMng::auto_desbytes(plain);
    writeAll(path(), raw);

    TUsActSetMng m(dir.path());
    EXPECT_EQ(m.get_LoadErr(), USACT_ERR_DAMAGED);
    EXPECT_EQ(dump(m), QStringList({"default=alias", "alias|good|pw|1"}));
    EXPECT_EQ(readAll(path()), raw) << "reading never rewrites";
    EXPECT_TRUE(m.is_FileDamaged());
    EXPECT_EQ(readAll(m.get_BadCopyPath()), raw) << "a copy is kept at once";

    // The first write after the damaged read replaces the file with what could be read plus the
    // new login. The original bytes then exist only in the copy, which must still match raw.
    ASSERT_EQ(m.set_LstLoginAct("alias", "new", false, ""), USACT_OK);
    EXPECT_EQ(readAll(m.get_BadCopyPath()), raw) << "the damaged file is set aside whole";
    TUsActSetMng again(dir.path());
    EXPECT_EQ(again.get_LoadErr(), USACT_OK);
    EXPECT_EQ(dump(again), QStringList({"default=alias", "alias|new||0", "alias|good|pw|1"}));

    // Only the first write after the damaged read sets a file aside.
    writeAll(m.get_BadCopyPath(), "kept");
    m.set_LstLoginAct("alias", "third", false, "");
    EXPECT_EQ(readAll(m.get_BadCopyPath()), QByteArray("kept"));
}

TEST_F(UsActFile, TooLargeOrUnreadableFilesAreNotReadAndNotLost)
{
    // Two MiB are over the size limit, so the content is not parsed and the store stays empty. The
    // whole file is still copied, because the next login replaces it.
    const QByteArray big(2 * 1024 * 1024, 'x');
    writeAll(path(), big);
    TUsActSetMng m(dir.path());
    EXPECT_EQ(m.get_LoadErr(), USACT_ERR_TOOLARGE);
    EXPECT_TRUE(m.is_FileDamaged());
    EXPECT_EQ(readAll(m.get_BadCopyPath()), big) << "a copy is kept at once";
    EXPECT_TRUE(m.UsAct_ListMap.empty());
    ASSERT_EQ(m.set_LstLoginAct("brelk", "1", false, ""), USACT_OK);
    EXPECT_EQ(readAll(m.get_BadCopyPath()), big);
    EXPECT_EQ(dump(TUsActSetMng(dir.path())), QStringList({"default=brelk", "brelk|1||0"}));

    QTemporaryDir other;
    const QString odd = QDir(other.path()).filePath("QXQp.dat");
    // A folder under the file's name cannot be opened for reading. It counts as unreadable, not
    // damaged, yet the next write moves it to ".bad" with its contents and puts a regular file in
    // its place.
    ASSERT_TRUE(QDir().mkpath(odd + "/inside"));
    TUsActSetMng n(other.path());
    EXPECT_EQ(n.get_LoadErr(), USACT_ERR_UNREADABLE);
    EXPECT_FALSE(n.is_FileDamaged());
    ASSERT_EQ(n.set_LstLoginAct("brelk", "1", false, ""), USACT_OK);
    EXPECT_TRUE(QFileInfo(odd + ".bad/inside").isDir());
    EXPECT_TRUE(QFileInfo(odd).isFile());
}

TEST_F(UsActFile, DamagedFileThatCannotBeSetAsideIsNotReplaced)
{
    // The text breaks off inside the kind name after the default, which is enough to mark the file
    // as damaged.
    const QByteArray raw = TUsActSetMng::auto_desbytes((QString("brelk") + K + "brel").toUtf8());
    writeAll(path(), raw);
    // A non-empty folder where the copy should go.
    ASSERT_TRUE(QDir().mkpath(path() + ".bad/x"));
    TUsActSetMng m(dir.path());
    EXPECT_EQ(m.get_LoadErr(), USACT_ERR_DAMAGED);
    // If no copy can be made, the damaged file is the only one left, so the login is refused with
    // its own error code and the bytes on disk stay as they were.
    EXPECT_EQ(m.set_LstLoginAct("brelk", "1", false, ""), USACT_ERR_KEEPBAD);
    EXPECT_EQ(readAll(path()), raw);
}

TEST(UsActWrite, FailedWriteReportsAnErrorAndChangesNothing)
{
    QTemporaryDir dir;
    const QString gone = QDir(dir.path()).filePath("no/such/folder");
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    // The hook is static and captures told by reference. Clearing it at scope exit keeps later
    // tests from calling it after told is gone; the guard is declared after told and so runs
    // first.
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    TUsActSetMng m(gone);
    // The parent folders do not exist and the store does not create them, so the write has to
    // fail.
    EXPECT_EQ(m.set_LstLoginAct("brelk", "1", false, ""), USACT_ERR_WRITE);
    EXPECT_FALSE(QFile::exists(m.file_Path()));
    // The player is told what was not saved and where.
    EXPECT_EQ(told, QStringList{"登录账号|" + m.file_Path()});

    // The launcher keeps the kind last saved, so the next login in that kind writes again.
    TUsActSetMng l(gone, TUsActSetMng::UsAct_Launcher);
    EXPECT_EQ(l.set_LstLoginAct("alias", "n", false, ""), USACT_ERR_WRITE);
    // Had the failed write moved this to alias, the repeated login below would look unchanged and
    // would be skipped, leaving the account unsaved.
    EXPECT_EQ(l.uslg_seq_fst, "brelk");
    ASSERT_TRUE(QDir().mkpath(gone));
    EXPECT_EQ(l.set_LstLoginAct("alias", "n", false, ""), USACT_OK);
    EXPECT_EQ(l.uslg_seq_fst, "alias");
    EXPECT_TRUE(QFile::exists(l.file_Path()));
}

// A login on a full disk: the saved accounts file stays as it was (not emptied), the error is
// reported and the player told which file; the next login in that kind writes again.
TEST(UsActWrite, AFullDiskKeepsTheSavedAccounts)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    TUsActSetMng l(disk.path(), TUsActSetMng::UsAct_Launcher);
    ASSERT_EQ(l.set_LstLoginAct("brelk", "10002", true, "pw"), USACT_OK);
    // Taken while there is still room, as the reference for the bytes that must survive the failed
    // write.
    const QByteArray before = readAll(l.file_Path());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(l.set_LstLoginAct("alias", "棋手", true, "x"), USACT_ERR_WRITE);
    // Holds only if the old file is left alone until the new content is completely written;
    // emptying it first would lose account 10002 on a full disk.
    EXPECT_EQ(readAll(l.file_Path()), before);
    EXPECT_EQ(told, QStringList{"登录账号|" + l.file_Path()});
    EXPECT_EQ(l.uslg_seq_fst, "brelk");
    TUsActSetMng again(disk.path());
    EXPECT_EQ(again.get_LoadErr(), USACT_OK);
    EXPECT_EQ(again.UsAct_ListMap.size(), 1u);
    // Frees space again. The same login then has to write, because the kind last saved is still
    // brelk.
    ASSERT_TRUE(QFile::remove(disk.path("filler1")));
    EXPECT_EQ(l.set_LstLoginAct("alias", "棋手", true, "x"), USACT_OK);
    EXPECT_EQ(l.uslg_seq_fst, "alias");
}

// ------------------------------------------------------------------ recording logins

TEST_F(UsActFile, LoginsWriteOnlyWhenSomethingChanged)
{
    TUsActSetMng m(dir.path());
    m.set_LstLoginAct("brelk", "111", true, "a");
    m.set_LstLoginAct("brelk", "222", false, "typed");
    // With the file gone, its reappearance is the proof of a write. The manager keeps its accounts
    // in memory, so a later write brings back the whole list, not just the latest login.
    ASSERT_TRUE(QFile::remove(path()));

    // The same first account, password and flag: nothing to write (a typed but unsaved
    // password is no change either).
    EXPECT_EQ(m.set_LstLoginAct("brelk", "222", false, "other"), USACT_OK);
    // The overload without a kind takes id, password and flag and works on the default kind, here
    // brelk.
    EXPECT_EQ(m.set_LstLoginAct("222", "other", false), USACT_OK);
    EXPECT_FALSE(QFile::exists(path()));

    // The second account comes to the front.
    m.set_LstLoginAct("brelk", "111", true, "a");
    EXPECT_EQ(dump(TUsActSetMng(dir.path())), QStringList({"default=brelk", "brelk|111|a|1", "brelk|222||0"}));

    // A new password or flag for the first account is written.
    m.set_LstLoginAct("111", "b", true);
    EXPECT_EQ(TUsActSetMng(dir.path()).get_OneActObj(0)->usact_pwd, "b");
    // Turning the flag off is a change even though the password is the same, and it also removes
    // the stored password, as the manager read back shows.
    m.set_LstLoginAct("111", "b", false);
    // The manager read back must outlive the account it hands out.
    TUsActSetMng reread(dir.path());
    const TUsActInfo *first = reread.get_OneActObj(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->usact_svpwd);
    EXPECT_TRUE(first->usact_pwd.isEmpty());

    // Another kind becomes the default.
    m.set_LstLoginAct("alias", "nick", false, "");
    EXPECT_EQ(m.uslg_seqid, "alias");
    EXPECT_EQ(TUsActSetMng(dir.path()).uslg_seqid, "alias");

    // Empty names or kinds record nothing.
    EXPECT_EQ(m.set_LstLoginAct("", "x", false, ""), USACT_OK);
    EXPECT_EQ(m.set_LstLoginAct("alias", "", false, ""), USACT_OK);
    // Still one account: the login with an empty id was not added, although the call returned
    // USACT_OK.
    EXPECT_EQ(m.get_OneActSet("alias")->get_Count(), 1);
}

TEST_F(UsActFile, TextsThatWouldNotReadBackAreNotSaved)
{
    TUsActSetMng m(dir.path());
    // A separator inside an id would shift the fields of the whole file.
    EXPECT_EQ(m.set_LstLoginAct("brelk", QString("12") + K + "3", true, "p"), USACT_OK);
    EXPECT_EQ(m.set_LstLoginAct(QString("br") + F, "123", true, "p"), USACT_OK);
    EXPECT_TRUE(m.UsAct_ListMap.empty());
    EXPECT_FALSE(QFile::exists(path()));
    // Such passwords, or ones with blanks at an end, would come back different: the account
    // is kept without its password.
    m.set_LstLoginAct("brelk", "1", true, QString("p") + A + "w");
    // The reader trims blanks around a field, so " pw" would come back as "pw". The inner blank of
    // "p w" survives trimming, and that password is kept.
    m.set_LstLoginAct("brelk", "2", true, " pw");
    m.set_LstLoginAct("brelk", "3", true, "p w");
    TUsActSetMng again(dir.path());
    EXPECT_EQ(again.get_LoadErr(), USACT_OK);
    EXPECT_EQ(dump(again), QStringList({"default=brelk", "brelk|3|p w|1", "brelk|2||0", "brelk|1||0"}));
}

TEST_F(UsActFile, LauncherComparesWithTheKindLastSaved)
{
    putText("brelk" + QString(K) + ONE);
    TUsActSetMng m(dir.path(), TUsActSetMng::UsAct_Launcher);
    // Loaded from the default kind in the file. In launcher mode, logins are compared with this
    // value and not with uslg_seqid, which the dialog may change.
    EXPECT_EQ(m.uslg_seq_fst, "brelk");
    EXPECT_FALSE(m.is_svLastAct);
    // The login dialog switched the kind and back: a login in the kind last saved changes
    // nothing on disk.
    ASSERT_TRUE(QFile::remove(path()));
    m.uslg_seqid = "alias";
    EXPECT_EQ(m.set_LstLoginAct("brelk", "123", false, ""), USACT_OK);
    EXPECT_TRUE(m.is_svLastAct);
    EXPECT_EQ(m.uslg_seqid, "brelk");
    EXPECT_FALSE(QFile::exists(path()));
    // A login in another kind is written, and that kind is now the one last saved.
    m.uslg_seqid = "alias";
    // In memory alias is already the default, so only the comparison with uslg_seq_fst, still
    // brelk, makes the kind change visible.
    m.set_LstLoginAct("alias", "nick", false, "");
    EXPECT_EQ(m.uslg_seq_fst, "alias");
    EXPECT_EQ(TUsActSetMng(dir.path()).uslg_seqid, "alias");

    // The game client compares with the default kind as it stands.
    TUsActSetMng c(dir.path());
    ASSERT_TRUE(QFile::remove(path()));
    // The file already names alias as default with the same account. In this mode the changed
    // uslg_seqid is what counts, so a login in alias differs from brelk and is written.
    c.uslg_seqid = "brelk";
    c.set_LstLoginAct("alias", "nick", false, "");
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(UsActFile, DefaultKindLookupsAndDeletionsWriteNothing)
{
    putText("alias" + QString(K) + "alias" + A + "a" + F + F + "0" + A + "b" + F + F + "0" + A + "c" + F + F + "0" + A
            + K);
    const QByteArray before = readAll(path());
    TUsActSetMng m(dir.path());
    // Lookup by id and by index must return the same object, not two copies.
    EXPECT_EQ(m.get_OneActObj("b"), m.get_OneActObj(1));
    EXPECT_EQ(m.get_OneActObj(3), nullptr);
    m.del_OneUsAct(QStringLiteral("b"));
    // Indexes close up after a deletion: with b gone, index 0 is a, and removing it leaves c in
    // front. Index 5 is out of range and changes nothing.
    m.del_OneUsAct(0);
    m.del_OneUsAct(5);
    EXPECT_EQ(m.get_OneActObj(0)->usact_id, "c");
    EXPECT_EQ(readAll(path()), before);
    // Now the default kind has no list at all, so a lookup gives null and a deletion has nothing
    // to act on.
    m.uslg_seqid = "none";
    EXPECT_EQ(m.get_OneActObj(0), nullptr);
    m.del_OneUsAct(0);
}

TEST_F(UsActFile, NicknameChangeRenamesOnlyTheNicknameEntry)
{
    TUsActSetMng m(dir.path());
    m.set_LstLoginAct("brelk", "old", false, "");
    m.set_LstLoginAct("alias", "other", false, "");
    m.set_LstLoginAct("alias", "new", false, "");
    m.set_LstLoginAct("alias", "old", true, "pw");
    // The alias list is old, new, other at this point. The existing "new" is removed so the id
    // does not occur twice, and the renamed entry keeps its first place and its password. The
    // brelk account called "old" is not a nickname and stays.
    EXPECT_EQ(m.do_UpdNkSelf("old", "new"), USACT_OK);
    EXPECT_EQ(dump(TUsActSetMng(dir.path())),
              QStringList({"default=alias", "alias|new|pw|1", "alias|other||0", "brelk|old||0"}));
    ASSERT_TRUE(QFile::remove(path()));
    // An unknown old name or an empty new one changes nothing, so the deleted file must not come
    // back.
    m.do_UpdNkSelf("absent", "x");
    m.do_UpdNkSelf("new", "");
    EXPECT_FALSE(QFile::exists(path()));
}

// ------------------------------------------------------------------ the older login file

struct MigrateCase
{
    const char *name;
    // readable is what the reader callback returns. A login is taken only if the setting is on,
    // the reader succeeds and the login is not by number.
    bool setting, bynumber, readable;
    QStringList want;
};

class UsActMigrate : public ::testing::TestWithParam<MigrateCase>
{ };

TEST_P(UsActMigrate, TakesANicknameLoginOnceAndDeletesTheOldFile)
{
    QTemporaryDir dir;
    const QString old = QDir(dir.path()).filePath("atuswd.dat");
    // The content does not matter, since the callback below supplies the login; the file only has
    // to exist so that its deletion can be seen.
    writeAll(old, "whatever");
    TUsActSetMng m(dir.path());
    const MigrateCase &c = GetParam();
    int reads = 0;
    m.do_MigrateOldLogin(c.setting, [&](bool &bynumber, QString &name, QString &pwd) {
        ++reads;
        bynumber = c.bynumber;
        name = "老用户";
        pwd = "pw";
        return c.readable;
    });
    // With the setting off the reader must not be called at all, yet the old file is deleted in
    // that case too.
    EXPECT_EQ(reads, c.setting ? 1 : 0);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(dump(TUsActSetMng(dir.path())), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Old, UsActMigrate,
    ::testing::Values(MigrateCase{"ByNickname", true, false, true, {"default=alias", "alias|老用户|pw|1"}},
                      MigrateCase{"SettingOff", false, false, true, {"default=brelk"}},
                      MigrateCase{"ByNumber", true, true, true, {"default=brelk"}},
                      MigrateCase{"Unreadable", true, false, false, {"default=brelk"}}),
    TCaseNameOf());

TEST(UsActMigrateFail, OldFileStaysWhenItsLoginCouldNotBeWritten)
{
    QTemporaryDir dir;
    const QString old = QDir(dir.path()).filePath("atuswd.dat");
    writeAll(old, "whatever");
    TUsActSetMng m(dir.path());
    // Created after m has loaded, so m starts without a load error and the failure comes from the
    // write alone.
    ASSERT_TRUE(QDir().mkpath(m.file_Path() + "/x")); // a folder in the way of the new file
    m.do_MigrateOldLogin(true, [](bool &bynumber, QString &name, QString &pwd) {
        bynumber = false;
        name = "n";
        pwd = "p";
        return true;
    });
    // Until the new store is on disk, the old file is the only place that holds the login, so it
    // may be deleted only after a successful write.
    EXPECT_TRUE(QFile::exists(old));
    TUsActSetMng none(dir.path());
    none.do_MigrateOldLogin(true, nullptr); // no reader: nothing taken, still deleted
    EXPECT_FALSE(QFile::exists(old));
}

// Every input the fuzzer ever kept: what is read writes out to a text that reads back whole.
TEST(UsActFuzzCorpus, Replays)
{
    QDir corpus(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_qxqp"));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // Without this check a wrong corpus path would give an empty list, and the test would pass
    // without running the loop.
    ASSERT_FALSE(names.isEmpty());
    QTemporaryDir dir;
    for (const QString &name : names) {
        TUsActSetMng m(dir.path());
        // The result is ignored because corpus inputs may be malformed; what matters is that the
        // accounts kept from them can be written and read again.
        m.ini_UsActFrmBytes(readAll(corpus.filePath(name)));
        const QString once = m.crt_SvFileString();
        TUsActSetMng again(dir.path());
        EXPECT_TRUE(again.ini_UsActFrmString(once)) << qPrintable(name);
        const QString twice = again.crt_SvFileString();
        TUsActSetMng third(dir.path());
        EXPECT_TRUE(third.ini_UsActFrmString(twice));
        // The comparison is between the second and third texts: once a text has been read and
        // written again, another round must leave it unchanged.
        EXPECT_EQ(third.crt_SvFileString(), twice) << qPrintable(name);
    }
}
} // namespace
