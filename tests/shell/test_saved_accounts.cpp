// Loader thread A makes the saved-accounts store and moves the older one-login file into it once.
#include "CTenroFailBox.h"
#include "CShippedFiles.h"
#include "CKZAtUsPwdFile.h"
#include "CKZExeStDllFnc.h"
#include "CKZUsActMng.h"
#include "CQXMForm.h"
#include "CScriptedPeer.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroUserDirs.h"
#include "CTestUserDirs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace savedaccounts {
// Copies of what ships: the build's program folder is never written through a link.
QString rootWithResources(QTemporaryDir &dir)
{
    // The trailing slash is needed because file names are appended directly, as in root +
    // TUsActSetMng::file_Name() below. The test expects no accounts store in this folder after a
    // start.
    tenro_CopyShipped(dir.path(), {TUsActSetMng::file_Name()});
    return dir.path() + "/";
}

// Starts a form on the given root and pumps until loading ends, for at most 20 seconds. The checks
// are EXPECT because gtest's ASSERT macros return without a value and so can't be used in a
// function that returns one.
std::unique_ptr<TQXMForm> loadedForm(const QString &root)
{
    auto form = std::make_unique<TQXMForm>(root);
    form->m_Terminator = [] {};
    form->m_BoxRunner = [](TKZBoxAsk &) { return 1; };
    // Three states: -1 while loading, 0 for a failed load, 1 for a good one. The wait ends on
    // either result, so a failed load shows up in the second check and not as a timeout.
    int finished = -1;
    QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&](bool ok) { finished = ok ? 1 : 0; });
    form->do_Set_GmTp(false, 0, "10086", "key", "pw");
    EXPECT_TRUE(tenro_WaitUntil([&] { return finished >= 0; }, 20000));
    EXPECT_EQ(finished, 1);
    return form;
}

TEST(SavedAccounts, OldLoginMovesInOnceAndTheOldFileGoesEvenWhenAutoLoginIsOff)
{
    qApp->setQuitOnLastWindowClosed(false);
    TTenroFailBox::set_Hook([](const QString &, const QString &, bool) { return false; });
    for (bool autoLogin : {true, false}) {
        SCOPED_TRACE(autoLogin);
        const TTestUserDirs user;
        const QString cfg = TTenroUserDirs::config();
        QTemporaryDir dir;
        const QString root = rootWithResources(dir);
        if (!autoLogin) {
            // Written to disk before the form exists, so that the load below already finds
            // auto-login off.
            TTENROSettingInfoDic set(cfg);
            set.INFO_SYS_AUTOUSPWD = false;
            ASSERT_TRUE(set.saveSettingInfo());
        }
        // A login by nickname, as earlier clients saved it.
        ASSERT_TRUE(CKZAtUsPwdFile::auto_SaveUsPwd(cfg, false, "OldNick", "oldpw"));
        auto form = loadedForm(root);
        ASSERT_TRUE(form->USActSet_Mng);
        EXPECT_FALSE(QFile::exists(CKZAtUsPwdFile::file_Path(cfg)));
        // Asked for by the nickname kind, as the old file was written for a nickname login. With
        // auto-login off this may be null, which the else branch accepts.
        const TUsActMng *alias = form->USActSet_Mng->get_OneActSet(USACT_KIND_NICK);
        if (autoLogin) {
            ASSERT_TRUE(alias);
            ASSERT_TRUE(alias->get_OneUsAct("OldNick"));
            EXPECT_EQ(alias->get_OneUsAct("OldNick")->usact_pwd, "oldpw");
            // The store belongs in the user's config folder; the next check makes sure that
            // nothing was written beside the program.
            EXPECT_TRUE(QFile::exists(cfg + TUsActSetMng::file_Name()));
            EXPECT_FALSE(QFile::exists(root + TUsActSetMng::file_Name()));
        } else {
            EXPECT_TRUE(!alias || !alias->get_OneUsAct("OldNick"));
        }
        // Destroyed before the second form is made, so the two never work on the same files
        // together.
        form.reset();
        // Once: a second start finds nothing to move.
        auto again = loadedForm(root);
        EXPECT_FALSE(QFile::exists(CKZAtUsPwdFile::file_Path(cfg)));
    }
    // The hook is static and would otherwise stay in force for later tests in the same process.
    TTenroFailBox::set_Hook({});
}
} // namespace savedaccounts
