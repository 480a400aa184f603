/*
 * Drives the login frame without a server: the fixture gives it a small dictionary and a word
 * filter, and replaces its outgoing callbacks with lambdas that append one line each to a shared
 * log. The tests set widgets directly, call a handler and compare the log with the request or
 * message expected. They also check which controls are enabled, since sending a request locks them
 * and an error unlocks them again.
 */
#include "CFrameLogin.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZQXUSRgsIf.h"
#include "CKZWordShield.h"
#include "DlgTestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_framelogin {
class FrameLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each list is a count followed by numbered text and id pairs. The ids differ between
        // lists (30 and 31 for GO, 50 for CC, 11 and 12 for IC), so an id taken from the wrong
        // list shows up in the logged request.
        QStringList dict = {
            QStringLiteral("CT_AREA=2"),       QStringLiteral("AREA_ST_1=North"), QStringLiteral("AREA_ID_1=101"),
            QStringLiteral("AREA_ST_2=South"), QStringLiteral("AREA_ID_2=102"),   QStringLiteral("CT_LEV_GO=2"),
            QStringLiteral("LVGO_ST_1=g1"),    QStringLiteral("LVGO_ID_1=30"),    QStringLiteral("LVGO_ST_2=g2"),
            QStringLiteral("LVGO_ID_2=31"),    QStringLiteral("CT_LEV_CC=1"),     QStringLiteral("LVCC_ST_1=c1"),
            QStringLiteral("LVCC_ID_1=50"),    QStringLiteral("CT_LEV_IC=2"),     QStringLiteral("LVIC_ST_1=i1"),
            QStringLiteral("LVIC_ID_1=11"),    QStringLiteral("LVIC_ST_2=i2"),    QStringLiteral("LVIC_ID_2=12"),
            QStringLiteral("SX_M=1"),          QStringLiteral("SX_F=2")};
        rgs = std::make_unique<TKZQXUSRgsIf>(&dict);
        shield =
            std::make_unique<TKZWordShield>(QStringList{QStringLiteral("WDSHDCOUNT=1"), QStringLiteral("WDSHD1=bad")});
        frame = std::make_unique<TFrameLogin>(nullptr, rgs.get(), shield.get());
        frame->resize(800, 600);
        frame->on_LoginSv = [this](const QString &id) { log << QStringLiteral("login ") + id; };
        frame->show_Msg = [this](const QString &t) { log << QStringLiteral("msg ") + t; };
        // The nine fields are logged in a fixed order with one blank between them, so an empty
        // nickname leaves two blanks after "rgs".
        frame->send_RgsIf = [this](const TKZQXUSRgsIf &r) {
            log << QStringLiteral("rgs %1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(r.rs_usnick)
                       .arg(r.rs_sx)
                       .arg(r.rs_area_id)
                       .arg(r.rs_lv_go)
                       .arg(r.rs_lv_cc)
                       .arg(r.rs_lv_ic)
                       .arg(r.rs_lv_pd)
                       .arg(r.rs_lv_wzq)
                       .arg(r.rs_faceid);
        };
    }
    TDlgEnvGuard env;
    std::unique_ptr<TKZQXUSRgsIf> rgs;
    std::unique_ptr<TKZWordShield> shield;
    // Declared after rgs and shield because it gets raw pointers to both: members are destroyed in
    // reverse order, so the frame goes before the objects it points to.
    std::unique_ptr<TFrameLogin> frame;
    QStringList log;
};

TEST_F(FrameLoginTest, ServerChoiceStartsOneLoginAndWaitsForAnError)
{
    frame->ini_AllSrvIf({{QStringLiteral("7"), QStringLiteral("East")}, {QStringLiteral("9"), QStringLiteral("West")}});
    ASSERT_FALSE(frame->PnlSvLstBk->isHidden());
    EXPECT_EQ(frame->LstVw_SrvIf_All->currentItem(), frame->LstVw_SrvIf_All->topLevelItem(0));
    // Column 0 holds a mark for the current row only. It is empty for row 1 here and must leave
    // row 0 once the selection moves.
    EXPECT_EQ(frame->LstVw_SrvIf_All->topLevelItem(1)->text(0), QString());
    frame->LstVw_SrvIf_All->setCurrentItem(frame->LstVw_SrvIf_All->topLevelItem(1));
    EXPECT_EQ(frame->LstVw_SrvIf_All->topLevelItem(0)->text(0), QString());
    frame->do_LoginWSelSv();
    frame->do_LoginWSelSv(); // the double click's second half
    EXPECT_EQ(log, QStringList{QStringLiteral("login 9")});
    EXPECT_FALSE(frame->SBtn_SvSel->S_Enabled());
    // The first login disabled the choice, which is why the second call logged nothing. Enabling
    // the list again is what lets the next call through as login number two.
    frame->do_SetEnbSvLst(true); // a socket error
    frame->do_LoginWSelSv();
    EXPECT_EQ(log.size(), 2);
}

TEST_F(FrameLoginTest, MarkTwoSendsAnEmptyNicknameWithLevelIds)
{
    frame->doSet_IsLoginFc(2, false);
    EXPECT_TRUE(frame->Edt_UPft_Nk->isHidden());
    EXPECT_EQ(frame->Cbx_UPft_PD->count(), 2);  // chess levels
    EXPECT_EQ(frame->Cbx_UPft_WZQ->count(), 2); // Go levels
    frame->RBtn_Sex_F->setChecked(true);
    frame->Cbx_UPft_Area->setCurrentIndex(1);
    frame->Cbx_UPft_GO->setCurrentIndex(1);
    frame->Cbx_UPft_PD->setCurrentIndex(1);
    frame->doSnd_UsRgsIf();
    // Index 1 gives area 102, GO 31 and PD 12, the last from the IC ids. Boxes left at index 0
    // give CC 50, IC 11 and WZQ 30, the last from the GO ids.
    EXPECT_EQ(log, QStringList{QStringLiteral("rgs  2 102 31 50 11 12 30 U10001")});
    EXPECT_FALSE(frame->SBtn_UPft_OK->S_Enabled());
    EXPECT_FALSE(frame->Cbx_UPft_GO->isEnabled());
}

struct NickCase
{
    const char *nick;
    bool sent;
    bool filtered;
};
class NickCheckTest : public FrameLoginTest, public ::testing::WithParamInterface<NickCase>
{ };
TEST_P(NickCheckTest, MarkOneChecksTheNickname)
{
    frame->doSet_IsLoginFc(1, false);
    frame->Edt_UPft_Nk->setText(QString::fromUtf8(GetParam().nick));
    frame->doSnd_UsRgsIf();
    // Exactly one line is expected either way: the request if the nickname passes, or one message
    // saying why it does not.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].startsWith(QLatin1String("rgs ")), GetParam().sent) << log[0].toStdString();
    if (GetParam().filtered) {
        EXPECT_EQ(log[0], QStringLiteral("msg ") + env.T("CAP_SYSWORDCIVILITYPLS"));
    }
    EXPECT_EQ(frame->SBtn_UPft_OK->S_Enabled(), !GetParam().sent);
}
// Blanks around a name are accepted but one inside is not, and a single letter is too short. With
// "bad" as the filtered word, "B.a_D" shows that the filter ignores case and punctuation between
// letters.
INSTANTIATE_TEST_SUITE_P(Nicks, NickCheckTest,
                         ::testing::Values(NickCase{"", false, false}, NickCase{"a", false, false},
                                           NickCase{"ab cd", false, false}, NickCase{"  Tom  ", true, false},
                                           NickCase{"xbadx", false, true}, NickCase{"B.a_D", false, true}));

TEST_F(FrameLoginTest, TakenNicknameShownBoldRedAndEscaped)
{
    frame->doSet_IsLoginFc(1, false);
    frame->Edt_UPft_Nk->setText(QStringLiteral("Tom<i>"));
    frame->doSnd_UsRgsIf();
    log.clear();
    // The box is changed after sending, so the note is shown to quote the text in the box when the
    // error arrives, not the name that was sent.
    frame->Edt_UPft_Nk->setText(QStringLiteral("Tom&Co"));
    frame->do_RgsErr(3008);
    EXPECT_TRUE(frame->SBtn_UPft_OK->S_Enabled());
    EXPECT_EQ(frame->Edt_UPft_Nk->text(), QStringLiteral("Tom&Co"));
    const QString note = frame->Lbl_UPft_NkNote->text();
    // The note is rich text, so the ampersand has to appear as an entity; a typed name must not be
    // read as markup.
    EXPECT_TRUE(note.contains(QStringLiteral("<b><font color=\"red\">Tom&amp;Co</font></b>"))) << note.toStdString();
}
} // namespace test_framelogin
