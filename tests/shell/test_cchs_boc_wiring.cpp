// Chinese-chess relayed games and broadcasts in the real window: the handler is the target of
// their messages, and the server's creation and entry messages open the three rooms through the
// program's own room factory, each on its own tab.
#include "CShellFormEnv.h"

#include "CCChsTrs.h"
#include "CFmCCVRBocLKOnRm.h"
#include "CFmCCVRBocRm.h"
#include "CFrameCCHSVRGMRm.h"
#include "CKZCCSmallBDMng.h"
#include "CKZCChsTrsBean.h"
#include "CPexaRoomFactory.h"
#include "CQXMCChsDesk.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace cchsbocwiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

std::unique_ptr<TTENRONETSERSequenceObject> boc_Body(int32_t vroom, int32_t room)
{
    auto b = ser_Seq(ser_Int(vroom), ser_Int(room));
    for (const char *t : {"R", "f", "5", "B", "f", "6", "G"})
        b->add(ser_Str(QLatin1String(t)));
    for (int v : {5400, 10, 30, 3})
        b->add(ser_Int(v));
    b->add(ser_Str("o"));
    b->add(ser_Int(2));
    return b;
}

std::unique_ptr<TTENRONETSERObject> two_Moves()
{
    return ser_Seq(ser_Seq(ser_Int(7), ser_Int(7), ser_Int(4), ser_Int(7)),
                   ser_Seq(ser_Int(7), ser_Int(0), ser_Int(6), ser_Int(2)));
}

} // namespace cchsbocwiring

using namespace cchsbocwiring;

TEST(CChsBocWiring, ServerMessagesOpenTheThreeRoomsThroughTheProgramsFactory)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->cchsTrsBean());
    EXPECT_EQ(cchsTargets().vrgame, static_cast<ICChsVRGmRelay *>(f->cchsTrsBean()));
    EXPECT_EQ(cchsTargets().boc, static_cast<ICChsBocRelay *>(f->cchsTrsBean()));
    f->show();
    TPexaRoomFactory real(f);
    env.factory.maker = [&real](TRoomKind kind, QWidget *parent) { return real.crt_RoomFrame(kind, parent); };

    R::do_ReceiveTrs(*ser_Message(1, 21101, ser_Seq(ser_Int(31), ser_Str("desc"), ser_Int(0))));
    auto *vr = dynamic_cast<TFrameCCHSVRGMRm *>(f->m_Tabs.frame(31));
    ASSERT_NE(vr, nullptr);
    EXPECT_EQ(vr->Edit_GMName->text(), "desc");

    auto b = boc_Body(31, 40);
    b->add(two_Moves());
    b->add(ser_Seq(ser_Int(100), ser_Int(3)));
    b->add(ser_Seq(ser_Int(90), ser_Int(2)));
    b->add(ser_Seq());
    R::do_ReceiveTrs(*ser_Message(1, 21121, std::move(b)));
    auto *boc = dynamic_cast<TFmCCVRBocRm *>(f->m_Tabs.frame(40));
    ASSERT_NE(boc, nullptr);
    EXPECT_EQ(boc->smallBoard()->get_HisStoneMVCount(), 2);

    auto v = boc_Body(31, 41);
    for (auto &&item : {ser_Str("m"), ser_Str("nick"), ser_Int(5), ser_Int(14), ser_Int(2)})
        v->add(TTENRONETSERCodeUtils::decodeSEROBJ(item->get_Encoded()));
    v->add(ser_Seq());
    v->add(ser_Seq());
    v->add(ser_Seq(ser_Str("m")));
    v->add(two_Moves());
    v->add(ser_Seq());
    v->add(ser_Seq(ser_Int(100), ser_Int(3)));
    v->add(ser_Seq(ser_Int(90), ser_Int(2)));
    v->add(ser_Str(""));
    R::do_ReceiveTrs(*ser_Message(1, 21158, std::move(v)));
    auto *lk = dynamic_cast<TFmCCVRBocLKOnRm *>(f->m_Tabs.frame(41));
    ASSERT_NE(lk, nullptr);
    EXPECT_EQ(env.factory.made, (QList<TRoomKind>{TRoomKind::VRGmCC, TRoomKind::BocCC, TRoomKind::BocLkOnCC}));
    // Relayed moves reach both broadcast rooms' small boards.
    R::do_ReceiveTrs(*ser_Message(1, 21124,
                                  ser_Seq(ser_Int(41), ser_Seq(ser_Int(7), ser_Int(9), ser_Int(6), ser_Int(7)),
                                          ser_Seq(ser_Int(1), ser_Int(1)), ser_Seq(ser_Int(1), ser_Int(1)))));
    EXPECT_EQ(lk->smallBoard()->get_HisStoneMVCount(), 3);
}

// Only a Chinese-chess client has the desk: elsewhere there is no handler to target and no
// Chinese-chess room to make; the desk's handler leaves the targets with the window.
TEST(CChsDesk, MadeOnlyForAChineseChessClient)
{
    {
        TLoadedForm env;
        ASSERT_TRUE(env.load(0));
        EXPECT_FALSE(env.form->cchs_Desk());
        EXPECT_FALSE(env.form->cchsTrsBean());
        EXPECT_EQ(cchsTargets().game, nullptr);
        TPexaRoomFactory real(env.form.get());
        EXPECT_EQ(real.crt_RoomFrame(TRoomKind::PlayCC, nullptr), nullptr);
    }
    TLoadedForm env;
    ASSERT_TRUE(env.load(1));
    ASSERT_TRUE(env.form->cchs_Desk());
    EXPECT_EQ(cchsTargets().game, static_cast<ICChsGameRelay *>(env.form->cchsTrsBean()));
    env.form.reset();
    EXPECT_EQ(cchsTargets().game, nullptr);
}
