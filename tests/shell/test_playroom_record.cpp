// The main window saves a Go play room's finished game in the month folder of the Go records.
#include "CQXMGoDesk.h"
#include "CShellFormEnv.h"

#include "CTenroSGFInfo.h"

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
    QDirIterator it(f.get_QiPuRtPath_Go(), {QStringLiteral("*.sgf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    ASSERT_EQ(files.size(), 1);
    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromFile(files[0]), 1);
    EXPECT_EQ(back.game_bgmode, "3.75");
    EXPECT_EQ(back.game_result, "W+3.75");
    EXPECT_EQ(back.stone_id.size(), 2);
}

} // namespace shellplayroomrecord
