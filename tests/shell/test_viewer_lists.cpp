// The record viewer rooms of the real main window: each viewer's own server list is named after
// the viewer, so that it is not taken for the list the school rooms share.
#include "CShellFormEnv.h"

#include "CDlgSvQPListBase.h"
#include "CPexaRoomFactory.h"
#include "CTenroContext.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace viewerlists {
using namespace shellenv;

// One viewer per case: game goes to the form's load, kind and roomid to open_Tab, and roomid also
// picks out the viewer's list afterwards.
struct TViewerCase
{
    const char *name;
    TRoomKind kind;
    int game;
    int32_t roomid;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TViewerCase;
// without it a failure prints the case as raw bytes.
void PrintTo(const TViewerCase &c, std::ostream *os)
{
    *os << c.name;
}

class ViewerOwnList : public ::testing::TestWithParam<TViewerCase>
{
protected:
    TLoadedForm env;
    std::unique_ptr<TPexaRoomFactory> rooms;
    TQXMForm *f = nullptr;

    void SetUp() override
    {
        // A failed load is fatal here, so gtest skips the test body and f is not used while null.
        ASSERT_TRUE(env.load(GetParam().game));
        f = env.form.get();
        rooms = std::make_unique<TPexaRoomFactory>(f);
        f->m_Tabs.m_RoomFactory = rooms.get();
    }
};

TEST_P(ViewerOwnList, CaptionStartsWithTheViewersName)
{
    const TViewerCase c = GetParam();
    ASSERT_TRUE(f->m_Tabs.open_Tab(c.kind, c.roomid, tenroText("QP_QPAPPC"), -1));
    QStringList titles;
    // Lists are sought among all top-level windows and kept only if their room id matches, -102
    // for Go.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TDlgSvQPListBase *>(w); d && d->room_Id() == c.roomid)
            titles << d->S_Title();
    // Must be fatal: first() below needs a non-empty list.
    ASSERT_EQ(titles.size(), 1) << titles.join('|').toStdString();
    EXPECT_TRUE(titles.first().startsWith(tenroText("QP_QPAPPC") + QStringLiteral("  ")))
        << titles.first().toStdString();
}

// The names become test name suffixes, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Games, ViewerOwnList,
                         ::testing::Values(TViewerCase{"Go", TRoomKind::QPPcGo, 0, -102},
                                           TViewerCase{"ChineseChess", TRoomKind::QPPcCC, 1, -202},
                                           TViewerCase{"Chess", TRoomKind::QPPcIC, 2, -302}),
                         [](const auto &i) { return std::string(i.param.name); });

} // namespace viewerlists
