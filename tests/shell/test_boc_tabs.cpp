// The main window's tabs of broadcast rooms.
#include "CShellFormEnv.h"
#include "CPexaRoomFactory.h"
#include "CQXMGoDesk.h"
#include "CTenroContext.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

using shellenv::TFakeRoomFrame;
using shellenv::TLoadedForm;

TEST(BocTabs, CommentatorsReturnReusesTheOpenTab)
{
    TLoadedForm env;
    env.factory.maker = [](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
        return new TFakeRoomFrame(parent, kind == TRoomKind::BocGo ? FRMTP_BROADCAST : FRMTP_BROADCAST_LKON);
    };
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    // Counted after loading, so the tabs the window opens by itself do not matter.
    const int tabs = f.PageControl_Main->count();
    IRoomFrame *first = f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 31, QStringLiteral("31"), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 31, QStringLiteral("31"), 0), first);
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 1);
    // another broadcast room gets its own tab
    EXPECT_NE(f.go_Desk()->crt_RoomTab(TGoRoomKind::Boc, 32, QStringLiteral("32"), 0), first);
    // Three calls made two frames: one for room 31, asked for twice, and one for room 32.
    EXPECT_EQ(env.factory.made.size(), 2);
}

namespace boctabs {

struct TPanesCase
{
    const char *name;
    TRoomKind kind;
    int game;
    bool commentator;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TPanesCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const TPanesCase &c, std::ostream *os)
{
    *os << c.name;
}

// The caption of the tab that holds w.
QString tab_Of(QWidget *w)
{
    // QTabWidget keeps its pages in an inner stacked widget, so a page's grandparent is the tab
    // widget. The walk goes upwards and stops at the innermost match, so an outer tab widget, such
    // as the main window's, counts only if no inner one holds w. A null w gives an empty caption.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (int i = tabs->indexOf(p); i >= 0)
                return tabs->tabText(i);
    return QString();
}

class BocPanes : public ::testing::TestWithParam<TPanesCase>
{
protected:
    TLoadedForm env;
    std::unique_ptr<TPexaRoomFactory> rooms;

    void SetUp() override
    {
        // The client must be loaded for the game of the case before the factory is built on its
        // form. A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(env.load(GetParam().game));
        rooms = std::make_unique<TPexaRoomFactory>(env.form.get());
        env.form->m_Tabs.m_RoomFactory = rooms.get();
    }
};

// The commentator's users and chat are on a tab of their own, beside the commentary; the viewers'
// stand under the commentary, on its tab.
TEST_P(BocPanes, UsersAndChatTab)
{
    const TPanesCase c = GetParam();
    TTenroFrameInterface *frm = env.form->m_Tabs.open_Tab(c.kind, 31, QStringLiteral("31"), -1);
    ASSERT_TRUE(frm);
    QTreeWidget *users = nullptr;
    // The tree is known by its first header caption and the chat by the end of its object name, as
    // the room classes differ from case to case.
    for (QTreeWidget *t : frm->findChildren<QTreeWidget *>())
        if (t->headerItem()->text(0).startsWith(tenroText("USER_ROOMUSER")))
            users = t;
    QTextBrowser *chat = nullptr;
    for (QTextBrowser *b : frm->findChildren<QTextBrowser *>())
        if (b->objectName().endsWith(QLatin1String("_ChatInfo")))
            chat = b;
    ASSERT_TRUE(users && chat);
    const QString want = tenroText(c.commentator ? "CAP_RMINFOHINT" : "CAP_GMINFOHINT");
    EXPECT_EQ(tab_Of(users), want);
    EXPECT_EQ(tab_Of(chat), want);
}

// Three games in two roles. The game number has to fit the room kind: 0 for Go, 1 for Chinese
// chess, 2 for chess. The names become test name suffixes, so they may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Games, BocPanes,
                         ::testing::Values(TPanesCase{"GoCommentator", TRoomKind::BocGo, 0, true},
                                           TPanesCase{"GoViewer", TRoomKind::BocLkOnGo, 0, false},
                                           TPanesCase{"ChineseChessCommentator", TRoomKind::BocCC, 1, true},
                                           TPanesCase{"ChineseChessViewer", TRoomKind::BocLkOnCC, 1, false},
                                           TPanesCase{"ChessCommentator", TRoomKind::BocIC, 2, true},
                                           TPanesCase{"ChessViewer", TRoomKind::BocLkOnIC, 2, false}),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace boctabs
