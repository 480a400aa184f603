#include "CDlgSdMVolCtrl.h"
#include "CDlgSetting.h"

#include "CKZHotKeySetting.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_dlgsetting {
class DlgSettingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tenroCtx().USER_INFO = &me;
        tenroCtx().PT_GM_TYPE = 1;
        cur = std::make_unique<TTENROSettingInfoDic>(dir.path());
    }
    TDlgEnvGuard env;
    TTenroUserInfo me;
    QTemporaryDir dir;
    std::unique_ptr<TTENROSettingInfoDic> cur;
};

TEST_F(DlgSettingTest, OkWithoutChangesKeepsEveryStoredValue)
{
    cur->INFO_USER_IsRMInvate = true;
    cur->INFO_USER_IsDrtMsg = true;
    cur->INFO_USER_IsFdMsg = true;
    cur->INFO_HTKEY_ISSET = true;
    cur->INFO_HTKEY_CTRL = true;
    cur->INFO_HTKEY_KECHR = 'K';
    cur->INFO_SKIN_BOARD = 5; // another kind's look
    cur->INFO_USER_IsAcGrpCt = false;
    cur->INFO_SYS_AUTOAPPGM = 2;
    TDlgSetting dlg(cur.get());
    std::unique_ptr<TTENROSettingInfoDic> got;
    dlg.on_SetOK = [&](std::unique_ptr<TTENROSettingInfoDic> s) { got = std::move(s); };
    dlg.SBtn_OKClick();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->INFO_USER_IsRMInvate);
    EXPECT_TRUE(got->INFO_USER_IsDrtMsg);
    EXPECT_TRUE(got->INFO_USER_IsFdMsg);
    EXPECT_TRUE(got->INFO_HTKEY_ISSET);
    EXPECT_TRUE(got->INFO_HTKEY_CTRL);
    EXPECT_EQ(got->INFO_HTKEY_KECHR, 'K');
    EXPECT_EQ(got->INFO_SKIN_BOARD, 5);
    EXPECT_FALSE(got->INFO_USER_IsAcGrpCt); // hidden for a player without a club
    EXPECT_EQ(got->INFO_SYS_AUTOAPPGM, 2);
    EXPECT_EQ(got->INFO_STSDAFFECT, cur->INFO_STSDAFFECT); // each choice keeps its own radio group
    EXPECT_EQ(got->INFO_SYS_NMAILADLG, cur->INFO_SYS_NMAILADLG);
    EXPECT_EQ(got->INFO_USER_IsGmInvate, cur->INFO_USER_IsGmInvate);
    EXPECT_EQ(env.mainWnd.calls.last(), QStringLiteral("del2032:32"));
}

// The club-contest box speaks in the largest of the program's fonts, bold, where the other boxes
// keep the dialog's normal one.
TEST_F(DlgSettingTest, ClubContestBoxIsInTheLargeBoldFont)
{
    TDlgSetting dlg(cur.get());
    const QFont f = dlg.ChkBox_AcGrpCt->font();
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pointSize(), tenroUi().SFT_XBIG.pointSize());
    EXPECT_EQ(dlg.CkBox_GpCtRemind->font().pointSize(), tenroUi().SFT_NORM.pointSize());
}

TEST_F(DlgSettingTest, PagesOfTheOwnKindAndRuleBoxInverse)
{
    TDlgSetting dlg(cur.get());
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(dlg.btn_list[i]->isHidden(), i != 3) << i;
    dlg.CkBox_RuIfNote->setChecked(true);
    EXPECT_FALSE(dlg.create_SetInfo()->INFO_SYS_CGRuNtDlg_CC);
    dlg.CkBox_RuIfNote->setChecked(false);
    EXPECT_TRUE(dlg.create_SetInfo()->INFO_SYS_CGRuNtDlg_CC);
    dlg.RBtn_GmVt_No->setChecked(true);
    const auto s = dlg.create_SetInfo();
    EXPECT_FALSE(s->INFO_USER_CCHSInvate);
    EXPECT_TRUE(s->INFO_USER_IsGmInvate);
}

TEST_F(DlgSettingTest, NewHotKeyTakenOnlyWhenEntered)
{
    TDlgSetting dlg(cur.get());
    dlg.hotKey_Down(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    const auto s = dlg.create_SetInfo();
    EXPECT_TRUE(s->INFO_HTKEY_ISSET);
    EXPECT_TRUE(s->INFO_HTKEY_CTRL);
    EXPECT_TRUE(s->INFO_HTKEY_ALT);
    EXPECT_FALSE(s->INFO_HTKEY_SHIFT);
    EXPECT_EQ(s->INFO_HTKEY_KECHR, 'Q');
}

// Keys pressed in the boss-key editor (opened by a click on its label): any key with or without
// Ctrl, Alt and Shift is taken and named; a modifier alone waits for its key; Delete or Backspace
// alone clears the key. Each case is what the editor shows and the key code the setting keeps.
TEST_F(DlgSettingTest, KeyEditorTakesAnyKeyAndNamesIt)
{
    TDlgSetting dlg(cur.get());
    dlg.show();
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dlg.Lbl_HtKeyNote, &click);
    ASSERT_FALSE(dlg.Edt_HtKey->isHidden());
    const auto press = [&](int key, Qt::KeyboardModifiers mods, const QString &text = {}) {
        QKeyEvent k(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(dlg.Edt_HtKey, &k);
    };
    const Qt::KeyboardModifiers CA = Qt::ControlModifier | Qt::AltModifier;
    const struct
    {
        int key;
        Qt::KeyboardModifiers mods;
        QString shown;
        int code;
    } cases[] = {
        {Qt::Key_Space, CA, "Ctrl + Alt + Space", 32},
        {Qt::Key_Home, Qt::NoModifier, "Home", 36},
        {Qt::Key_Left, Qt::ControlModifier, "Ctrl + Left", 37},
        {Qt::Key_PageDown, Qt::AltModifier, "Alt + PageDown", 34},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift + Insert", 45},
        {Qt::Key_Pause, Qt::ControlModifier, "Ctrl + Pause", 19},
        {Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl + Num 5", 101},
        {Qt::Key_Plus, Qt::KeypadModifier, "Num +", 107},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl + Shift + 1", '1'},
        {Qt::Key_BracketLeft, Qt::AltModifier, "Alt + [", 219},
        {Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl + Shift + /", 191},
        {Qt::Key_F7, CA, "Ctrl + Alt + F7", 118},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift + Delete", 46},
    };
    for (const auto &c : cases) {
        press(c.key, c.mods);
        EXPECT_EQ(dlg.Edt_HtKey->text(), c.shown);
        const auto s = dlg.create_SetInfo();
        EXPECT_TRUE(s->INFO_HTKEY_ISSET) << c.shown.toStdString();
        EXPECT_EQ(s->INFO_HTKEY_KECHR, c.code) << c.shown.toStdString();
    }
    // The modifiers of the next combination come first: the shown key stays until its key comes.
    press(Qt::Key_Control, Qt::ControlModifier);
    press(Qt::Key_Alt, CA);
    EXPECT_EQ(dlg.Edt_HtKey->text(), "Shift + Delete");
    press(Qt::Key_Q, CA, "q");
    EXPECT_EQ(dlg.Edt_HtKey->text(), "Ctrl + Alt + Q");
    EXPECT_TRUE(dlg.Edt_HtKey->text().indexOf('q') < 0) << "typed characters are swallowed";
    for (const int clear : {Qt::Key_Delete, Qt::Key_Backspace}) {
        press(Qt::Key_Q, CA);
        press(clear, Qt::NoModifier);
        EXPECT_EQ(dlg.Edt_HtKey->text(), env.T("CAP_HKNULL"));
        EXPECT_FALSE(dlg.create_SetInfo()->INFO_HTKEY_ISSET);
    }
}

TEST_F(DlgSettingTest, ChessStoneStyleSwitchEnablesItsBoxAndIsSaved)
{
    tenroCtx().PT_GM_TYPE = 2;
    cur->INFO_ICSKIN_STONE3D = true;
    TDlgSetting dlg(cur.get());
    EXPECT_TRUE(dlg.CmbBox_IChs3DStone->isEnabled());
    EXPECT_FALSE(dlg.CmbBox_IChs2DStone->isEnabled());
    dlg.Rbtn_IChs2DStone->setChecked(true);
    EXPECT_FALSE(dlg.CmbBox_IChs3DStone->isEnabled());
    EXPECT_TRUE(dlg.CmbBox_IChs2DStone->isEnabled());
    EXPECT_FALSE(dlg.create_SetInfo()->INFO_ICSKIN_STONE3D);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(dlg.btn_list[i]->isHidden(), i != 4) << i;
}

// A stored board this dialog has no picture for (the chess board 2 of every new settings file,
// with two boards listed) is kept by an OK that changed something else; a board the player picks
// is stored.
TEST_F(DlgSettingTest, AStoredBoardTheListLacksIsKeptUntilOneIsPicked)
{
    tenroCtx().PT_GM_TYPE = 2;
    QTemporaryDir rd;
    TTenroResourceMIX mix(rd.path() + QLatin1Char('/'), 0, true);
    mix.IC_BoardList = {{QImage(8, 8, QImage::Format_RGB32)}, {QImage(8, 8, QImage::Format_RGB32)}};
    IResources *old = tenroUi().RES_MIX;
    tenroUi().RES_MIX = &mix;
    cur->INFO_ICSKIN_BOARD = 2;
    {
        TDlgSetting dlg(cur.get());
        ASSERT_EQ(dlg.CmbBox_IChsBoard->count(), 2);
        EXPECT_EQ(dlg.CmbBox_IChsBoard->currentIndex(), 0);
        EXPECT_EQ(dlg.create_SetInfo()->INFO_ICSKIN_BOARD, 2);
        Q_EMIT dlg.CmbBox_IChsBoard->activated(0);
        EXPECT_EQ(dlg.create_SetInfo()->INFO_ICSKIN_BOARD, 0);
    }
    tenroUi().RES_MIX = old;
}

// The 3D chess pieces stand taller than a square: the back row is drawn first, so the front
// row stands before it.
TEST_F(DlgSettingTest, Chess3DPreviewDrawsTheBackRowFirst)
{
    tenroCtx().PT_GM_TYPE = 2;
    cur->INFO_ICSKIN_STONE3D = true;
    QTemporaryDir rd;
    TTenroResourceMIX mix(rd.path() + QLatin1Char('/'), 0, true);
    QImage back(10, 30, QImage::Format_ARGB32), front(10, 30, QImage::Format_ARGB32);
    back.fill(Qt::red);
    front.fill(Qt::blue);
    QList<QImage> set(12, QImage());
    for (int i : {0, 7, 2})
        set[i] = front;
    for (int i : {9, 4, 11})
        set[i] = back;
    mix.IC_3DStoneList = {set};
    IResources *old = tenroUi().RES_MIX;
    tenroUi().RES_MIX = &mix;
    {
        TDlgSetting dlg(cur.get());
        const QImage shown = dlg.Image_IChsBoard->pixmap().toImage();
        // Column 2: the back piece reaches down to y 98, the front one up from y 57.
        const int cell = (shown.width() - 40) / 5;
        EXPECT_EQ(QColor(shown.pixel(2 * cell + 20 + cell / 2, 80)), QColor(Qt::blue));
    }
    tenroUi().RES_MIX = old;
}

TEST_F(DlgSettingTest, EachPreviewDrawsOnlyInItsOwnClient)
{
    tenroCtx().PT_GM_TYPE = 3;
    TDlgSetting pd(cur.get());
    EXPECT_FALSE(pd.Image_PDBoard->pixmap().isNull());
    EXPECT_TRUE(pd.Image_Board->pixmap().isNull());
    tenroCtx().PT_GM_TYPE = 0;
    TDlgSetting go(cur.get());
    EXPECT_FALSE(go.Image_Board->pixmap().isNull());
    EXPECT_TRUE(go.Image_PDBoard->pixmap().isNull());
    EXPECT_EQ(go.Now_Showdow, TDlgSetting::go_Shadow(cur->INFO_SKIN_SHADOW));
}

TEST(DlgSettingPreview, ShadowAnd3DValuesAndBoardTiling)
{
    EXPECT_EQ(TDlgSetting::go_Shadow(0), 0);
    EXPECT_EQ(TDlgSetting::go_Shadow(1), 7);
    EXPECT_EQ(TDlgSetting::cc_Shadow(1), 8);
    EXPECT_EQ(TDlgSetting::cc_Shadow(-1), 0);
    EXPECT_EQ(TDlgSetting::board_3DAlpha(0), 0);
    EXPECT_EQ(TDlgSetting::board_3DAlpha(9), 135);
    EXPECT_TRUE(TDlgSetting::is_BoardTiled(QImage(400, 10, QImage::Format_RGB32)));
    EXPECT_FALSE(TDlgSetting::is_BoardTiled(QImage(401, 10, QImage::Format_RGB32)));
    // The first pixel of each tile is red: a tiled board repeats it every 20 rows.
    for (int w : {400, 401}) {
        QImage board(w, 20, QImage::Format_RGB32);
        board.fill(Qt::white);
        board.setPixel(0, 0, qRgb(255, 0, 0));
        QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
        TDlgSetting::draw_BoardBack(target, board);
        EXPECT_EQ(QColor(target.pixel(0, 20)).green() == 0, w == 400) << w;
    }
}

TEST_F(DlgSettingTest, VolumePopupTopIsLoudestAndStoresTheValue)
{
    int mic = 90, wave = 30, played = -1;
    TDlgSdMVolCtrl pop(&mic, &wave);
    pop.ini_Position();
    EXPECT_EQ(pop.TrackBar1->value(), 70);
    pop.TrackBar1->setValue(0);
    EXPECT_EQ(wave, 100);
    pop.set_WaveOutCtrl([&](int v) { played = v; });
    pop.TrackBar1->setValue(40);
    EXPECT_EQ(played, 60);
    pop.set_IsMicroPhoneSet(true);
    pop.ini_Position();
    EXPECT_EQ(pop.TrackBar1->value(), 10);
    pop.TrackBar1->setValue(25);
    EXPECT_EQ(mic, 75);
    EXPECT_EQ(wave, 60);
}
} // namespace test_dlgsetting
