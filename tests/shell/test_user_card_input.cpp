// User cards from the server, cut short or with items of the wrong kind, reach the real
// information dialog through the dispatcher: bad ones are dropped or read as far as they go.
#include "CDialogUserInfo.h"
#include "CFrameRecWnd.h"
#include "CQXMForm.h"
#include "CShellFormEnv.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_user_card_input {
using R = TTENRONETTransActionRoot;

// A whole card (87 items) with the Go results "nowsc", score text "ctsc" and face "face".
std::unique_ptr<TTENRONETSERSequenceObject> card(const QString &nowsc, const QString &ctsc, const QString &face)
{
    auto body = std::make_unique<TTENRONETSERSequenceObject>();
    body->add(ser_Str("u2"));
    body->add(ser_Str("Two"));
    body->add(ser_Int(120));
    body->add(ser_Int(0));
    body->add(ser_Bool(true));
    for (int k = 0; k < 5; ++k)
        body->add(ser_Int(1000));
    body->add(ser_Str(face));
    body->add(ser_Str("2026-12-01"));
    body->add(ser_Str("1234567"));
    for (int k = 0; k < 5; ++k) {
        body->add(ser_Int(3));
        body->add(ser_Int(10));
        body->add(ser_Str(k == 0 ? nowsc : QString()));
        body->add(ser_Str(QString()));
        body->add(ser_Str(k == 0 ? ctsc : QString()));
        for (int s = 3; s < 7; ++s)
            body->add(ser_Str(QString()));
        for (int c = 0; c < 5; ++c)
            body->add(ser_Int(c));
    }
    body->add(ser_Int(5));
    body->add(ser_Str("1"));
    body->add(std::make_unique<TTENRONETSERSequenceObject>());
    body->add(ser_Int(1));
    return body;
}

struct CardCase
{
    const char *name;
    int keep;    // items kept (87: all)
    int wrongAt; // item replaced by a text of digits' wrong kind (-1: none)
    bool shown;  // the dialog shows the card
};

class UserCardInput : public ::testing::TestWithParam<CardCase>
{
protected:
    shellenv::TLoadedForm env;
};

TEST_P(UserCardInput, NeverACrash)
{
    ASSERT_TRUE(env.load());
    TFrameRecWnd rec;
    const CardCase &c = GetParam();
    auto full = card(QStringLiteral("2101"), QStringLiteral("1-2"), QStringLiteral("../../x"));
    auto body = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < c.keep && i < full->count(); ++i) {
        if (i == c.wrongAt)
            body->add(ser_Str("not a number"));
        else
            body->add(std::move(full->the_value[size_t(i)]));
    }
    R::do_ReceiveTrs(*ser_Message(1, 121, std::move(body)));
    auto *dlg = dynamic_cast<TDialogUserInfo *>(env.form->m_Mod.user_InfoDlg());
    EXPECT_EQ(dlg != nullptr && dlg->Edit_UsNick->text() == QStringLiteral("Two"), c.shown) << c.name;
    if (dlg && c.shown) {
        EXPECT_TRUE(dlg->Image_UsFace->pixmap().isNull());
        EXPECT_EQ(dlg->LstVw_Scr[0]->topLevelItem(0)->text(3), QStringLiteral("2"));
        EXPECT_EQ(dlg->strip_State(0, 2), 0);
        EXPECT_EQ(dlg->strip_State(0, 4), 3);
    }
}
INSTANTIATE_TEST_SUITE_P(Cards, UserCardInput,
                         ::testing::Values(CardCase{"whole", 87, -1, true}, CardCase{"empty", 0, -1, false},
                                           CardCase{"cut after the face", 11, -1, false},
                                           CardCase{"cut before the mark", 86, -1, false},
                                           CardCase{"text for the country", 87, 2, false},
                                           CardCase{"text for a level", 87, 13, false}),
                         [](const auto &i) {
                             QString n = QString::fromLatin1(i.param.name);
                             n.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return n.toStdString();
                         });
} // namespace test_user_card_input
