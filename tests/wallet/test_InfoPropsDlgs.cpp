/*
 * Checks the dialogs for changing the face and the nickname against a fake host. The host writes
 * sends, messages and close notices as strings into one log, so a test compares both their content
 * and their order. The current face and nickname come from env.user and are set before the dialog
 * is built.
 */
#include "CDlgStsChgNick.h"
#include "CDlgStsChgSysFace.h"
#include "IInfoPropsDlgHost.h"
#include "WalletTestEnv.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FakeInfoHost : public IInfoPropsDlgHost
{
public:
    // Only ids in faces yield an image. The shield list matches a whole text, so "bad" is caught
    // but "badly" would not be.
    QStringList log, faces{"F1", "F2"}, shield{"bad"};
    QString pick;

    // The text is filled in last, so a percent mark inside it is not taken as a placeholder.
    void send_StsUsInf(int32_t id, const QString &t) override { log << QStringLiteral("send:%1:%2").arg(id).arg(t); }
    QImage get_UsFace(const QString &id) const override
    {
        if (!faces.contains(id))
            return {};
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        return img;
    }
    QString pick_Face() override { return pick; }
    bool is_InWordShield(const QString &t) const override { return shield.contains(t); }
    void show_Msg(const QString &t, int32_t s) override { log << QStringLiteral("msg:%1:%2").arg(s).arg(t); }
    void infoDlg_Closed(int32_t type, bool sent) override { log << QStringLiteral("closed:%1:%2").arg(type).arg(sent); }
    // Empties the log as it is read, so the next check sees only later calls.
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
};

} // namespace

TEST(ChgSysFace, OkNeedsANewLoadableFace)
{
    WalletEnv env;
    env.user.user_faceid = QStringLiteral("F1");
    FakeInfoHost host;
    TDlgStsChgSysFace d(&host);
    d.show();
    EXPECT_EQ(d.new_fcid, QStringLiteral("F1"));
    // The face is still the current one, so OK neither sends nor closes.
    d.SBtn_Ok->click();
    EXPECT_TRUE(host.take().isEmpty());
    EXPECT_TRUE(d.isVisible());
    // None of these ids is in the fake's faces, so get_UsFace would give a null image for each. A
    // refused pick must leave new_fcid at F1.
    for (const char *bad : {"../F2", "F3", "", "F2/../x", "a b"}) {
        host.pick = QString::fromLatin1(bad);
        d.do_SelNewFace();
        EXPECT_EQ(d.new_fcid, QStringLiteral("F1")) << bad;
    }
    EXPECT_TRUE(d.isVisible());
    host.pick = QStringLiteral("F2");
    d.do_SelNewFace();
    EXPECT_EQ(d.new_fcid, QStringLiteral("F2"));
    d.SBtn_Ok->click();
    // The send comes before the close notice, whose final 1 is the sent flag. After a cancel that
    // flag is 0 and there is no send entry.
    EXPECT_EQ(host.take(), (QStringList{"send:3001:F2", "closed:200:1"}));
    EXPECT_FALSE(d.isVisible());
}

TEST(ChgSysFace, CancelShowsTheWalletWithoutWaiting)
{
    WalletEnv env;
    FakeInfoHost host;
    TDlgStsChgSysFace d(&host);
    d.show();
    d.SBtn_Cnl->click();
    EXPECT_EQ(host.take(), QStringList{"closed:200:0"});
}

TEST(ChgNick, ChecksBeforeSending)
{
    WalletEnv env;
    env.user.user_nickname = QStringLiteral("Alpha");
    const struct
    {
        // An empty log means the input is ignored silently. Outer spaces are trimmed before the
        // comparison, so " Alpha " counts as unchanged, while "ALPHA" differs by case and is sent.
        const char *typed;
        QStringList log;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"Alpha", {}},
        {" Alpha ", {}},
        {"a", {"msg:20:【<LGIN_USNK>】 <LGIN_RNT_UNK>"}},
        {"a b", {"msg:20:<LGIN_USNK_NT>"}},
        {"<b>x</b>", {"msg:20:<LGIN_USNK_NT>"}},
        {"bad", {"msg:20:<CAP_SYSWORDCIVILITYPLS>"}},
        {"ALPHA", {"send:3002:ALPHA", "closed:201:1"}},
        {" 新名字 ", {"send:3002:新名字", "closed:201:1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A new host and dialog for each case keep a closed dialog or old log entries from
        // affecting the next one.
        FakeInfoHost host;
        TDlgStsChgNick d(&host);
        d.show();
        EXPECT_TRUE(d.Edt_New->text().isEmpty());
        EXPECT_EQ(d.Edt_New->placeholderText(), QStringLiteral("<LGIN_NT_2>"));
        EXPECT_EQ(d.Edt_Ori->text(), QStringLiteral("Alpha"));
        d.Edt_New->setText(QString::fromUtf8(c.typed));
        d.SBtn_Ok->click();
        EXPECT_EQ(host.take(), c.log);
        // Only a successful change logs two entries, send and closed. Refused input logs none or
        // one, and the dialog must stay open.
        EXPECT_EQ(d.isVisible(), c.log.size() != 2);
    }
}
