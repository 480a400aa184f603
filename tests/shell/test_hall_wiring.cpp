// The main window's hall tab: a frame on page 0 for each login, reached by the general handler,
// and the window's signals that the hall takes over.
#include "CTenroFailBox.h"
#include "CShippedFiles.h"
#include "CFrameHall.h"
#include "CKZExeStDllFnc.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMForm.h"
#include "CScriptedPeer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hallwiring {
QString rootWithResources(QTemporaryDir &dir)
{
    tenro_CopyShipped(dir.path());
    return dir.path() + "/";
}

TEST(HallWiring, FrameOnTheHallTabForEachLoginWithTheWindowSignals)
{
    qApp->setQuitOnLastWindowClosed(false);
    TTenroFailBox::set_Hook([](const QString &, const QString &, bool) { return false; });
    QTemporaryDir dir;
    auto form = std::make_unique<TQXMForm>(rootWithResources(dir));
    form->m_Terminator = [] {};
    form->m_BoxRunner = [](TKZBoxAsk &) { return 1; };
    int finished = -1;
    QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&](bool ok) { finished = ok ? 1 : 0; });
    form->do_Set_GmTp(false, 0, "10086", "key", "pw");
    ASSERT_TRUE(tenro_WaitUntil([&] { return finished >= 0; }, 20000));

    form->crt_FrameHall();
    QPointer<TFrameHall> first = form->frame_hall;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), form->TabSheet_Hall);
    EXPECT_EQ(form->PageControl_Main->indexOf(form->TabSheet_Hall), 0);
    EXPECT_EQ(gnrlTargets().frame_hall, static_cast<IHallLookup *>(first.data()));

    // (The page control is locked until the login data are in: the button is checked on its own.)
    first->SBtn_ToSrUser->set_S_Enabled(false);
    EXPECT_FALSE(first->SBtn_ToSrUser->isEnabledTo(form->TabSheet_Hall));
    Q_EMIT form->sig_SrchUserEnable();
    EXPECT_TRUE(first->SBtn_ToSrUser->isEnabledTo(form->TabSheet_Hall));
    first->Is_AutoApping = true;
    Q_EMIT form->sig_HallAutoAppGmStop();
    EXPECT_FALSE(first->Is_AutoApping);
    const int boc = first->BocLoadCount;
    Q_EMIT form->sig_ShowHall();
    EXPECT_EQ(first->BocLoadCount, boc + 1);

    // The next login makes a new frame; the old one is gone and no longer reached.
    form->crt_FrameHall();
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(form->frame_hall);
    EXPECT_EQ(gnrlTargets().frame_hall, static_cast<IHallLookup *>(form->frame_hall));
    form.reset();
    EXPECT_EQ(gnrlTargets().frame_hall, nullptr);
    TTenroFailBox::set_Hook({});
}
} // namespace hallwiring
