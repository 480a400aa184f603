// The program's room factory makes the draughts play room with the main window as its host; the
// main window keeps both players' records of one game saved in the same second.
#include "CShellFormEnv.h"
#include "CQXMPDDesk.h"

#include "CFmPDQXNmGmPlayRm.h"
#include "CKZPDQiPu.h"
#include "CPexaRoomFactory.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace shellpdroomhost {
using namespace shellenv;

TEST(PDRoomHost, FactoryMakesThePlayRoomAndRecordsNeverReplaceEachOther)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(3));
    // f refers to the form that env owns, so env must outlive every use of it.
    TQXMForm &f = *env.form;
    TPexaRoomFactory fac(&f);
    QWidget parent;
    // The frame is owned by frm although it is made with a parent. Because frm is declared after
    // parent it is destroyed first; in the other order a parent that still held the frame as its
    // child would delete it before frm did.
    std::unique_ptr<TTenroFrameInterface> frm(fac.crt_RoomFrame(TRoomKind::PlayPD, &parent));
    auto *room = dynamic_cast<TFmPDQXNmGmPlayRm *>(frm.get());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->get_ChessType(), 3);
    EXPECT_EQ(room->get_RoomType(), 3);

    TKZPDQiPu rec;
    rec.set_QPProp_WithGm(QStringLiteral("game"), QStringLiteral("2026-01-02 03:04:05"), QStringLiteral("white"),
                          QStringLiteral("3"), QStringLiteral("black"), QStringLiteral("4"), 600, 3, 1);
    rec.set_StnList(QStringList{QStringLiteral("32-28"), QStringLiteral("19-23")});
    ASSERT_TRUE(f.pd_Desk()->save_PDRecord(rec));
    // The second save uses the same record with the same players and time, so a file name built
    // from those alone would overwrite the first file. The test expects two files.
    ASSERT_TRUE(f.pd_Desk()->save_PDRecord(rec));
    QStringList files;
    QDirIterator it(f.m_Settings.pd_Folder(), {QStringLiteral("*.pdn")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    ASSERT_EQ(files.size(), 2) << files.join('\n').toStdString();
    for (const QString &file : files) {
        QString text, err;
        ASSERT_TRUE(TKZPDQiPu::read_PdnFile(file, text, err)) << file.toStdString();
        TKZPDQiPu back;
        // Both files are parsed back, so a second file that exists but is empty or cut short fails
        // too. A return of 0 means the text was loaded.
        ASSERT_EQ(back.Load_QPPdn(text), 0);
        EXPECT_EQ(back.stone_id.size(), 2);
        EXPECT_EQ(back.game_rst_qp, 1);
    }
}

} // namespace shellpdroomhost
