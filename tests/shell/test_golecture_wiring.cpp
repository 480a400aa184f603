// The program's room factory makes both Go lecture rooms with the main window as their host, and
// the tool box's upload item opens the upload dialog registered by its type.
#include "CShellFormEnv.h"

#include "CDlgUpdSvd.h"
#include "CFrameSchoolRoom.h"
#include "CFrameStudyLookOn.h"
#include "CPexaRoomFactory.h"
#include "CQXMLessonDesk.h"
#include "CQXMDlgMnger.h"

#include <gtest/gtest.h>

namespace shellgolecture {
using namespace shellenv;

TEST(GoLectureWiring, FactoryMakesBothRoomsAndTheUploadDialogIsRegisteredByType)
{
    TLoadedForm env;
    // Go rooms are made only in a Go client, with its Go desk.
    ASSERT_TRUE(env.load(0));
    TQXMForm &f = *env.form;
    TPexaRoomFactory fac(&f);
    QWidget parent;
    std::unique_ptr<TTenroFrameInterface> t(fac.crt_RoomFrame(TRoomKind::SchoolGo, &parent));
    std::unique_ptr<TTenroFrameInterface> l(fac.crt_RoomFrame(TRoomKind::SchoolLkOnGo, &parent));
    ASSERT_TRUE(dynamic_cast<TFrameSchoolRoom *>(t.get()));
    ASSERT_TRUE(dynamic_cast<TFrameStudyLookOn *>(l.get()));
    EXPECT_EQ(t->get_RoomType(), FRMTP_CLASS);
    EXPECT_EQ(l->get_RoomType(), FRMTP_CLASS_LKON);
    for (TTenroFrameInterface *r : {t.get(), l.get()}) {
        EXPECT_EQ(r->get_ChessType(), 0);
        EXPECT_TRUE(dynamic_cast<IGoSchoolRoom *>(r));
        EXPECT_TRUE(dynamic_cast<IGoSclRmIni *>(r));
    }
    EXPECT_TRUE(dynamic_cast<IGoSclLkOnRoom *>(l.get()));
    EXPECT_TRUE(dynamic_cast<IGoSclTeacherRoom *>(t.get()));

    f.m_Tools.opendlg_UpdSvd();
    ASSERT_TRUE(f.QXMDlg_Mnger);
    EXPECT_TRUE(dynamic_cast<TDlgUpdSvd *>(f.QXMDlg_Mnger->get_Dlg(DGTP_UPDSVD)));
}

// The upload page of each client's game: the kind decides the file filter, the kind byte a
// recording must carry and the server's list of types.
TEST(GoLectureWiring, UploadPageOfTheClientsGame)
{
    const int want[] = {0, 1, 2, 0}; // Go, Chinese chess, chess, draughts (no recordings)
    for (int gmtp = 0; gmtp < 4; ++gmtp) {
        TLoadedForm env;
        ASSERT_TRUE(env.load(gmtp));
        ASSERT_TRUE(env.form->lesson_Desk());
        EXPECT_EQ(static_cast<IUpdSvdHost *>(env.form->lesson_Desk())->game_Kind(), want[gmtp]) << gmtp;
    }
}

} // namespace shellgolecture
