// A lecture being recorded: its time marks (recording time, pauses left out), the sound buffer's
// cap, a write that fails keeping the lesson, and names made safe for the recordings folder.
#include "CLectureRecorder.h"
#include "CTenroRecdUtils.h"
#include "IClock.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lecturerecorder {

// Time moves only when a test changes ms, so the expected marks are exact and no test has to wait.
class TManualClock : public IClock
{
public:
    qint64 ms = 0;
    qint64 get_ElapsedMs() const override { return ms; }
};

using R = TTenroRecdUtils;

TEST(LectureRecorder, MarksCountRecordingTimeWithoutPauses)
{
    TManualClock c;
    // Starting at 5000 rather than 0 shows that marks count from start(), not from the clock's own
    // zero.
    c.ms = 5000;
    TLectureRecorder r(&c);
    r.start(QStringLiteral("/nowhere.sgd"), R::crtMsgBts_IniA(19, {}, {}));
    EXPECT_EQ(r.tm_Mark(), 1);
    c.ms += 1000;
    // Marks count tenths of a second from 1: 1000 ms gives 1000 / 100 + 1 = 11.
    EXPECT_EQ(r.tm_Mark(), 11);
    r.pause();
    c.ms += 60000;
    EXPECT_EQ(r.tm_Mark(), 11); // stands still while paused
    r.add_Sound(QByteArray(38, 'x'));
    EXPECT_TRUE(r.sound().isEmpty());
    r.add_Action(R::crtMsgBts_GoNext(r.tm_Mark())); // actions go in while paused
    r.resume();
    c.ms += 250;
    // The 60000 ms of pause drop out, leaving 1000 + 250 = 1250 ms; 1250 / 100 is 12 in whole
    // tenths, plus 1 is 13.
    EXPECT_EQ(r.tm_Mark(), 13);
    EXPECT_GT(r.actions().size(), R::crtMsgBts_IniA(19, {}, {}).size());
}

TEST(LectureRecorder, SoundStopsAtTheCap)
{
    TManualClock c;
    TLectureRecorder r(&c);
    r.start(QStringLiteral("/nowhere.sgd"), {});
    const QByteArray buf(760, 'v');
    qsizetype n = 0;
    // The loop has no other exit, so it ends only because add_Sound returns false once the buffer
    // is full.
    while (r.add_Sound(buf))
        n += buf.size();
    EXPECT_EQ(r.sound().size(), TLectureRecorder::SOUND_CAP);
    EXPECT_TRUE(r.sound_Full());
    EXPECT_FALSE(r.add_Sound(buf));
    EXPECT_EQ(r.sound().size(), TLectureRecorder::SOUND_CAP);
}

TEST(LectureRecorder, AFailedWriteKeepsTheLessonForSaveAs)
{
    QTemporaryDir dir;
    TManualClock c;
    TLectureRecorder r(&c);
    // A folder where the file should be: the write fails.
    const QString blocked = dir.filePath(QStringLiteral("self/a.sgd"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    r.start(blocked, R::crtMsgBts_IniA(19, {}, {}));
    r.add_Sound(QByteArray(380, 's'));
    // 481000 ms gives mark 4811, and 4811 / 10 in whole numbers is the 481 seconds expected in the
    // file.
    c.ms = 481000;
    QString err;
    EXPECT_FALSE(r.stop_AndSave(&err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_TRUE(r.has_Unsaved());
    // The failed stop keeps actions and sound in memory, so save_As can write them to a path that
    // is free.
    const QString other = dir.filePath(QStringLiteral("b.sgd"));
    ASSERT_TRUE(r.save_As(other, &err)) << err.toStdString();
    EXPECT_FALSE(r.has_Unsaved());
    TTenroRecdUnit u;
    ASSERT_TRUE(R::load_RecdFile(other, u, &err, R::RECD_GO)) << err.toStdString();
    EXPECT_EQ(u.tmval, 481); // marks div 10
    EXPECT_EQ(u.sound.size(), 380);
}

TEST(LectureRecorder, NamesStayPlainFileNamesInTheRecordingsFolder)
{
    const QString root = QStringLiteral("/prog");
    const struct
    {
        // An empty file means that no path may come back. In the second case the slashes turn into
        // underscores and the leading dots go, while dots further in stay; a name of dots or
        // blanks alone has nothing left.
        const char *name, *file;
    } cases[] = {
        {"lesson 1", "/prog/self/lesson 1.sgd"},
        {"../../etc/passwd", "/prog/self/_.._etc_passwd.sgd"},
        {"a\\b:c*?", "/prog/self/a_b_c__.sgd"},
        {"line\nbreak", "/prog/self/line_break.sgd"},
        {"...", ""},
        {"   ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLectureRecorder::file_Path(root, QString::fromUtf8(c.name)), QString::fromUtf8(c.file)) << c.name;
}

} // namespace lecturerecorder
