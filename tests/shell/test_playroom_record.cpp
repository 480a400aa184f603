// The main window saves a Go play room's finished game in the month folder of the Go records.
#include "CQXMGoDesk.h"
#include "CShellFormEnv.h"

#include "CTenroSGFInfo.h"
#include "CRecordRoomScope.h"
#include "CTenroUtils.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace shellplayroomrecord {
using namespace shellenv;

TEST(PlayRoomRecord, SavedUnderTheGoRecordsAndReadBack)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    TTenroSGFInfo rec;
    rec.initial_sgf();
    rec.game_road = 9;
    rec.game_black = QStringLiteral("me");
    rec.game_white = QStringLiteral("rival");
    rec.game_rule = QStringLiteral("chn");
    rec.game_bgmode = QStringLiteral("3.75");
    rec.game_result = QStringLiteral("W+3.75");
    const QList<TTenroStone> moves{TTenroStone(2, 2, STONE_BLACK), TTenroStone(6, 6, STONE_WHITE)};
    rec.setStones(&moves);
    ASSERT_TRUE(f.go_Desk()->save_GoRecord(rec));

    QStringList files;
    QDirIterator it(f.m_Settings.go_Folder(), {QStringLiteral("*.sgf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    ASSERT_EQ(files.size(), 1);
    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromFile(files[0]), 1);
    EXPECT_EQ(back.game_bgmode, "3.75");
    EXPECT_EQ(back.game_result, "W+3.75");
    EXPECT_EQ(back.stone_id.size(), 2);
}

// A second game with the same opponent in a new room, the first room still open: the saved line
// goes to the room whose game was saved, and into no other.
TEST(PlayRoomRecord, SavedLineGoesToTheRoomOfTheSavedGame)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    TQXMForm &f = *env.form;
    QList<TFakeRoomFrame *> rooms;
    for (int num : {300, 301}) {
        auto *r = static_cast<TFakeRoomFrame *>(f.m_Tabs.open_Tab(TRoomKind::PlayGo, num, QString::number(num), 0));
        ASSERT_TRUE(r);
        r->gmusid_fst = QStringLiteral("10001");
        r->gmusid_sct = QStringLiteral("10002");
        rooms << r;
    }
    auto saved = [](TFakeRoomFrame *r) {
        return r->calls.filter(QStringLiteral("add_ChatMsg")).filter(QStringLiteral("rec.ccf")).size();
    };
    {
        const TRecordRoomScope scope(301);
        TTenroUtils::tell_RecordSaved(QStringLiteral("/r/rec.ccf"));
    }
    EXPECT_EQ(saved(rooms[0]), 0);
    EXPECT_EQ(saved(rooms[1]), 1);
    {
        const TRecordRoomScope scope(300);
        TTenroUtils::tell_RecordSaved(QStringLiteral("/r/rec.ccf"));
    }
    EXPECT_EQ(saved(rooms[0]), 1);
    EXPECT_EQ(saved(rooms[1]), 1);
}

} // namespace shellplayroomrecord
