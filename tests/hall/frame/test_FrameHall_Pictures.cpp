// Pictures and colours of the hall's list rows: icons come from the main window's icon list by
// the record's own icon numbers, levels take their rank's colour.
#include "CHallFixture.h"
#include "CSkinPics.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "CTextContrast.h"
#include "IResources.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace hallpictures {
// Icon n is an n×1 picture, so a cell's icon tells which number it was asked for.
class TIconHost : public THallRecHost
{
public:
    QIcon list_Icon(int index) const override
    {
        if (index < 1 || index > 99)
            return {};
        QPixmap p(index, 1);
        p.fill(Qt::red);
        return QIcon(p);
    }
};

int iconNumber(const QTreeWidgetItem *it, int col)
{
    const QList<QSize> sizes = it->icon(col).availableSizes();
    return sizes.isEmpty() ? 0 : sizes.first().width();
}

// What a cell shows for an icon number: the picture, or none for numbers outside the list.
int shownAs(int n)
{
    return n >= 1 && n <= 99 ? n : 0;
}

class FrameHallPictures : public HallFixture
{ };

// A friend's or blocked user's row shows the picture of his all-users row while he is online, and
// none once he is gone (the row then grey).
TEST_F(FrameHallPictures, FriendsAndBlockedRowsShowAnOnlineUsersPicture)
{
    TIconHost icons;
    TFrameHall h(nullptr, &icons);
    auto rowOf = [](const QTreeWidget *v, const QString &id) -> const QTreeWidgetItem * {
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            if (v->topLevelItem(i)->data(0, Qt::UserRole).toString() == id)
                return v->topLevelItem(i);
        return nullptr;
    };
    for (const QString &id : QStringList{"f1", "b1", "off"}) {
        TTenroUserInfo u;
        u.user_id = id;
        u.user_nickname = id;
        u.user_countryid = 7;
        if (id != "off")
            h.user_Add(1, u, true);
        h.user_Add(id == "b1" ? 2 : 3, u, true);
    }
    ASSERT_TRUE(rowOf(h.ListView_Us_FdList, "f1"));
    EXPECT_EQ(iconNumber(rowOf(h.ListView_Us_FdList, "f1"), 1), 7);
    EXPECT_EQ(iconNumber(rowOf(h.ListView_Us_PsList, "b1"), 1), 7);
    EXPECT_EQ(iconNumber(rowOf(h.ListView_Us_FdList, "off"), 1), 0);
    EXPECT_TRUE(h.user_RowIsGrey(3, "off"));
    h.user_Delete(1, "f1");
    EXPECT_EQ(iconNumber(rowOf(h.ListView_Us_FdList, "f1"), 1), 0);
    EXPECT_TRUE(h.user_RowIsGrey(3, "f1"));
}

// An offline friend's grey row reads at 4.5 : 1 at least, measured on the list as drawn.
TEST_F(FrameHallPictures, OfflineFriendRowsRead)
{
    TIconHost icons;
    TFrameHall h(nullptr, &icons);
    TTenroUserInfo u;
    u.user_id = "off";
    u.user_nickname = QStringLiteral("棋友甲Offline");
    h.user_Add(3, u, true);
    ASSERT_TRUE(h.user_RowIsGrey(3, "off"));
    QTreeWidget *v = h.ListView_Us_FdList;
    v->resize(300, 200);
    v->show();
    QCoreApplication::processEvents();
    const QImage shot = v->viewport()->grab().toImage();
    const QTreeWidgetItem *it = v->topLevelItem(0);
    ASSERT_NE(it, nullptr);
    for (int col : {1, 2}) {
        if (it->text(col).isEmpty())
            continue;
        const QRect cell = v->visualItemRect(it).intersected(
            QRect(v->header()->sectionViewportPosition(col), 0, v->header()->sectionSize(col), shot.height()));
        EXPECT_GE(tenro_TextContrast(shot, cell.adjusted(2, 1, -2, -1)), 4.5) << col;
    }
}

TEST_F(FrameHallPictures, RoomAndUserRowsTakeTheRecordsIconsAndLevelColours)
{
    TIconHost icons;
    TFrameHall h(nullptr, &icons);
    auto r = room(12, 2, 2, 2); // a broadcast room with an open bet: room and status icons
    r->is_bet = 2;
    r->chess_type = 0;
    r->rm_fuser_nknm = "A";
    r->rm_fuser_level = "15";
    r->rm_suser_nknm = "B";
    r->rm_suser_level = "x"; // not a number: counts as 0
    h.roomAll_Add(*r, false);
    const QTreeWidgetItem *row = h.ListView_RmInfo_All->topLevelItem(0);
    ASSERT_TRUE(row);
    TTenroRoomInfo shown(r.get());
    shown.toSet_RoomUsLevShowStr();
    ASSERT_EQ(shown.get_RmShowIcon(), 2);
    ASSERT_EQ(shown.get_RmShowIcon_Status(), 3);
    EXPECT_EQ(iconNumber(row, 0), shownAs(shown.get_RmShowIcon()));
    EXPECT_EQ(iconNumber(row, 2), shownAs(shown.get_RmShowIcon_ChessType()));
    EXPECT_EQ(iconNumber(row, 8), shownAs(shown.get_RmShowIcon_Status()));
    // Go shows the second player in column 4 and the first in column 6.
    EXPECT_EQ(row->text(4), "B");
    EXPECT_EQ(iconNumber(row, 4), shownAs(shown.get_UsLvOrgIcon(false)));
    EXPECT_EQ(iconNumber(row, 6), shownAs(shown.get_UsLvOrgIcon(true)));
    const auto colour = [](int level) {
        const TKZColor c = TTenroUserInfo::getUsLevelColor_ByChess(level, 0);
        return c == CLR_DEFAULT ? QColor(Qt::black) : QColor::fromRgb(QRgb(c));
    };
    EXPECT_EQ(row->foreground(5).color(), colour(0));
    EXPECT_EQ(row->foreground(7).color(), colour(15));

    TTenroUserInfo u;
    u.user_id = "u1";
    u.user_nickname = "U";
    h.user_Add(1, u, true);
    for (int i = 0; i < h.ListView_UsInfo_All->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = h.ListView_UsInfo_All->topLevelItem(i);
        if (it->text(1) == "U") {
            EXPECT_EQ(iconNumber(it, 1), shownAs(u.usicon_GetListVWIconIdx()));
        }
    }
}

// Rows made before the main window's icon list is loaded take their pictures once it is.
class TLateIconHost : public TIconHost
{
public:
    bool loaded = false;
    QIcon list_Icon(int index) const override { return loaded ? TIconHost::list_Icon(index) : QIcon(); }
};

TEST_F(FrameHallPictures, RowsMadeBeforeTheIconsTakeThemWhenTheyCome)
{
    TLateIconHost icons;
    TFrameHall h(nullptr, &icons);
    auto r = room(3, 3);
    r->chess_type = 1;
    h.roomAll_Add(*r, false);
    auto u = user("u1");
    u->user_countryid = 7;
    h.user_Add(1, *u, true);
    const QTreeWidgetItem *row = h.ListView_RmInfo_All->topLevelItem(0);
    ASSERT_TRUE(row);
    const QTreeWidgetItem *urow = nullptr;
    for (int i = 0; i < h.ListView_UsInfo_All->topLevelItemCount(); ++i)
        if (h.ListView_UsInfo_All->topLevelItem(i)->text(1) == u->user_nickname)
            urow = h.ListView_UsInfo_All->topLevelItem(i);
    ASSERT_TRUE(urow);
    EXPECT_EQ(iconNumber(row, 2), 0);
    EXPECT_EQ(iconNumber(urow, 1), 0);

    icons.loaded = true;
    h.reDraw_ListPictures();
    EXPECT_EQ(iconNumber(row, 2), shownAs(r->get_RmShowIcon_ChessType()));
    EXPECT_EQ(iconNumber(urow, 1), 7);
    EXPECT_EQ(row->text(0), "3") << "the texts stay";
}

// Every named picture and list a colour of its own, and icon i of a list an (i + 1)-pixel-wide
// picture, so a button's pictures tell which ones it was given.
// The main window's fonts and pictures while a test runs, the old ones back afterwards: icon lists
// long enough for the hall's icons, their disabled forms grey.
class FrameHallSkins : public HallFixture
{
protected:
    skin_test::TSkinPics res{40, 18, true};
    static int iconOf(const TKZImgGdiBitBtn *b) { return b->S_IsShowIcon() ? b->S_ShowPic().width() - 1 : -1; }
    static bool boldIn(const QFont &f, const QFont &base) { return f.bold() && f.pointSize() == base.pointSize(); }
};

// The hall's buttons wear the light, dark and tab skins with their fonts and icons, and its edits
// the big fonts; before, every button was a bare caption in the window's font.
TEST_F(FrameHallSkins, ButtonsAndEditsTakeTheirSkinsFontsAndIcons)
{
    using namespace TResName;
    const TTenroUiEnv &ui = tenroUi();
    TFrameHall &h = *hall;
    for (TKZImgGdiBitBtn *b : {h.Btn_AutoReq, h.Btn_CreateRoom, h.SBtn_GmRdy_All, h.SBtn_AppPSCt}) {
        EXPECT_EQ(b->S_BKNormPic(), res.get_Picture(BTNBKLGTB_NM)) << b->objectName().toStdString();
        EXPECT_TRUE(boldIn(b->S_Font(), ui.SFT_BIG)) << b->objectName().toStdString();
    }
    EXPECT_EQ(h.SBtn_ToSrUser->S_BKNormPic(), res.get_Picture(BTNBKLGTA_NM));
    EXPECT_EQ(iconOf(h.SBtn_ToSrUser), 22);
    EXPECT_EQ(h.SBtn_ToSrUser->S_DisableShowPic(), res.get_ListPicture(SBtnIcnAList, 22));
    const std::pair<TKZImgGdiBitBtn *, int> tools[] = {{h.SBtn_CrtCnt, 26}, {h.SBtn_SelfMny, 33}};
    for (const auto &[b, icon] : tools) {
        EXPECT_EQ(b->S_BKNormPic(), res.get_Picture(BTNBKLGTB_NM));
        EXPECT_EQ(iconOf(b), icon);
        EXPECT_EQ(b->S_ShowPicLayout(), blGlyphTop);
        EXPECT_TRUE(boldIn(b->S_Font(), ui.SFT_XBIG));
        // Tall enough for the picture above the caption.
        EXPECT_GE(b->height(), b->sizeHint().height());
    }
    EXPECT_EQ(h.Btn_PreChatMsg->S_BKNormPic(), res.get_Picture(BTNBKDARK_NM));
    EXPECT_EQ(h.Btn_PreChatMsg_Grp->S_BKNormPic(), res.get_Picture(BTNBKDARK_NM));

    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h.SBtn_TBSht[i]->S_BKPressPic(), res.get_Picture(BTNTABRP_PRS));
        EXPECT_TRUE(boldIn(h.SBtn_TBSht[i]->S_Font(), ui.SFT_NORM));
        EXPECT_EQ(h.SBtn_TBSht[i]->Down(), i == 0);
    }
    for (TKZImgGdiBitBtn *b : {h.SBtn_HallRm_All, h.SBtn_HallRm_Cnt, h.SBtn_HallUs_All, h.SBtn_HallUs_Grp}) {
        EXPECT_EQ(b->S_BKPressPic(), res.get_Picture(BTNTABRP_PRS));
        EXPECT_TRUE(boldIn(b->S_Font(), ui.SFT_NORM));
    }
    EXPECT_EQ(iconOf(h.SBtn_HallUs_Grp), 27);
    EXPECT_EQ(iconOf(h.SBtn_HallRm_Cnt), 7);
    EXPECT_EQ(h.SBtn_HallRm_Cnt->S_ShowPic(), res.get_ListPicture(SMenuIconList, 7));
    // The pressed tab is the page shown, after a click as at the start.
    EXPECT_TRUE(h.SBtn_HallRm_All->Down());
    h.SBtn_HallRm_Cnt->Click();
    EXPECT_TRUE(h.SBtn_HallRm_Cnt->Down());
    EXPECT_FALSE(h.SBtn_HallRm_All->Down());

    EXPECT_EQ(h.Edit_Chat->font().pointSize(), ui.SFT_BIG.pointSize());
    EXPECT_EQ(h.Edit_Chat_Grp->font().pointSize(), ui.SFT_BIG.pointSize());
    EXPECT_TRUE(boldIn(h.Edt_SrchUser->font(), ui.SFT_XBIG));
    EXPECT_EQ(h.ListView_RmInfo_All->font().pointSize(), ui.SFT_NORM.pointSize());
}
// The club attention flash alternates the club page button between the plain tab picture with a
// black caption and the selected-tab picture with a dark red one, and ends on the latter.
TEST_F(FrameHallSkins, ClubFlashAlternatesTheTabAndTheSelectedTabPictures)
{
    using namespace TResName;
    TFrameHall &h = *hall;
    TKZImgGdiBitBtn *b = h.SBtn_TBSht[2];
    const QImage plain = res.get_Picture(BTNTABRP_NM), lit = res.get_Picture(SPgCtrlTabSelBk_Png);
    ASSERT_NE(plain, lit);
    h.set_GpPageVisible(true);
    h.set_HallTabActive(true);
    EXPECT_EQ(b->S_BKNormPic(), plain);
    h.qxgrp_Web_RecChatMsg("<div>from the club</div>");
    ASSERT_TRUE(h.Timer_GrpAtten->isActive());
    QList<bool> looks{b->S_BKNormPic() == lit && b->S_FontColor() == QColor(0xC0, 0, 0)};
    while (h.Timer_GrpAtten->isActive() && looks.size() < 20) {
        QMetaObject::invokeMethod(h.Timer_GrpAtten, "timeout", Qt::DirectConnection);
        const bool isLit = b->S_BKNormPic() == lit && b->S_FontColor() == QColor(0xC0, 0, 0);
        const bool isPlain = b->S_BKNormPic() == plain && b->S_FontColor() == QColor(Qt::black);
        EXPECT_TRUE(isLit || isPlain) << looks.size();
        looks << isLit;
    }
    EXPECT_EQ(looks, (QList<bool>{true, false, true, false, true, false, true, false, true, false, true}));
    // Opening the club page ends it on the plain picture.
    h.reSet_TabBtnDown(3);
    EXPECT_EQ(b->S_BKNormPic(), plain);
    EXPECT_EQ(b->S_FontColor(), QColor(Qt::black));
}

// The top tabs lie, dark and see-through, on the window's picture under a white veil, over a grey
// line that opens under the pressed ones; the information page buttons have a line of their own
// that opens in white under the page shown.
TEST_F(FrameHallSkins, TabsLieOnTheStripPictureOverLinesThatOpenUnderThePressedOnes)
{
    QImage skin(64, 64, QImage::Format_RGB32);
    skin.fill(QColor(0, 0, 255));
    tenroUi().S_SkinBakGdiBmp = skin;
    TFrameHall &h = *hall;
    h.resize(1200, 700);
    h.show();
    QCoreApplication::sendPostedEvents();
    const auto *topBase = h.findChild<TTenroImage *>(QStringLiteral("Image_TopBase"));
    const auto *topLine = h.findChild<TTenroImage *>(QStringLiteral("Img_TopAll_Line"));
    const auto *pgLine = h.findChild<TTenroImage *>(QStringLiteral("Img_TbBtnLine"));
    ASSERT_TRUE(topBase && topLine && pgLine);
    for (TKZImgGdiBitBtn *b : {h.SBtn_HallRm_All, h.SBtn_HallRm_Cnt, h.SBtn_HallUs_All, h.SBtn_HallUs_Fd,
                               h.SBtn_HallUs_Ps, h.SBtn_HallUs_Grp}) {
        EXPECT_EQ(b->S_BKTimageCtrl(), topBase) << b->objectName().toStdString();
        EXPECT_TRUE(b->Is_GduDcd) << b->objectName().toStdString();
    }
    // The blue picture under a veil: lighter at the top than at the bottom.
    const QImage &strip = topBase->Picture;
    ASSERT_EQ(strip.size(), topBase->parentWidget()->size());
    EXPECT_EQ(strip.pixelColor(0, 0).blue(), 255);
    EXPECT_NEAR(strip.pixelColor(0, 0).red(), 158, 3);
    EXPECT_NEAR(strip.pixelColor(0, strip.height() - 1).red(), 98, 6);

    auto lineUnder = [](const TTenroImage *line, const TKZImgGdiBitBtn *b) {
        const int x = line->mapFromGlobal(b->mapToGlobal(QPoint(b->width() / 2, 0))).x();
        return line->Picture.pixelColor(x, 0);
    };
    const QColor face = h.palette().color(QPalette::Button), grey(134, 134, 134), pgGrey(118, 118, 118);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallRm_All), face);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallRm_Cnt), grey);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallUs_All), face);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallUs_Fd), grey);
    h.SBtn_HallRm_Cnt->Click();
    h.SBtn_HallUs_Fd->Click();
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallRm_All), grey);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallRm_Cnt), face);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallUs_All), grey);
    EXPECT_EQ(lineUnder(topLine, h.SBtn_HallUs_Fd), face);

    EXPECT_EQ(lineUnder(pgLine, h.SBtn_TBSht[0]), QColor(Qt::white));
    EXPECT_EQ(lineUnder(pgLine, h.SBtn_TBSht[1]), pgGrey);
    h.SBtn_TBSht[1]->Click();
    EXPECT_EQ(lineUnder(pgLine, h.SBtn_TBSht[0]), pgGrey);
    EXPECT_EQ(lineUnder(pgLine, h.SBtn_TBSht[1]), QColor(Qt::white));
}

// The information page buttons' strip shows the window's picture under an even white veil of
// alpha 218, drawn again when the skin changes; before, the strip had the frame's plain ground.
TEST_F(FrameHallSkins, PageButtonsLieOnTheWindowsPictureUnderAnEvenWhiteVeil)
{
    QImage skin(64, 64, QImage::Format_RGB32);
    skin.fill(QColor(0, 0, 255));
    tenroUi().S_SkinBakGdiBmp = skin;
    TFrameHall &h = *hall;
    h.resize(1200, 700);
    h.show();
    QCoreApplication::sendPostedEvents();
    QWidget *strip = h.SBtn_TBSht[0]->parentWidget();
    // right of the last page button, above the line under them
    auto seen = [strip](int y) { return strip->grab().toImage().pixelColor(strip->width() - 4, y); };
    auto near = [](const QColor &c, int r, int g, int b) {
        return std::abs(c.red() - r) <= 1 && std::abs(c.green() - g) <= 1 && std::abs(c.blue() - b) <= 1;
    };
    for (int y : {1, strip->height() - 3})
        EXPECT_TRUE(near(seen(y), 218, 218, 255)) << y << " " << seen(y).name().toStdString();
    skin.fill(QColor(255, 0, 0));
    tenroUi().S_SkinBakGdiBmp = skin;
    h.reDraw_SkinImg();
    EXPECT_TRUE(near(seen(1), 255, 218, 218)) << seen(1).name().toStdString();
}
} // namespace hallpictures
