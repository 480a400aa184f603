// The courseware maker room: buttons by mode, the courseware list's order with the loaded item
// following a move, .sgn files saved and read back, damaged and oversized files dropped, a
// server record at its last move.
#include <QLineEdit>

#include "../../go_rooms/CVRGmRoomRig.h"
#include "CFrameSGFMaker.h"
#include "CTenroSGFMakerRMMng.h"
#include "CTenroUserDirs.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace sgfmakertest {

// The room asks its go-on questions through ask_GoOn, so the rig puts its own function there: the
// text is kept in asked and goOn is the answer. With goOn true, as at the start, a save that asks
// goes ahead without anyone at the keyboard.
struct MakerRoomRig : TVRGmRoomRig
{
    std::unique_ptr<TFrameSGFMaker> room;
    QStringList asked;
    bool goOn = true;
    MakerRoomRig()
    {
        room = std::make_unique<TFrameSGFMaker>(&board.parent, &host, &boardHost, board.res.get());
        room->resize(1000, 700);
        room->show();
        room->ask_GoOn = [this](const QString &t) {
            asked << t;
            return goOn;
        };
    }
    // The room holds a function that writes to asked. Members go in reverse order of declaration,
    // so without this reset asked would be destroyed before the room.
    ~MakerRoomRig() { room.reset(); }
    TFrameSGFMaker &r() { return *room; }
    // Puts one item at the end of the courseware list by the same steps a user takes. The name is
    // typed after the load, so the row shows it and not the GN of the record.
    void add(const QString &sgf, const QString &name)
    {
        r().load_SingleServerSGF(sgf);
        r().Edit_SgfName->setText(name);
        r().Edit_SgfResult->setText("B+R");
        r().save_SingleSGFToSGFUN();
    }
    // Here i counts from 0, while select_Row and load_SgfUnItem count from 1. Column 0 holds the
    // number and column 1 the name. The row must exist, as topLevelItem gives null past the end.
    QString row(int i, int col) const { return room->ListView_SgfUn->topLevelItem(i)->text(col); }
};

// Three moves, so the last position is St_Index 3. Its GN is g, unlike the names the tests type,
// which shows whether a typed name or the record's own was used.
const char *const kRec = "(;GM[1]SZ[19]GN[g];B[dd];W[pp];B[dp])";

} // namespace sgfmakertest

using namespace sgfmakertest;

// The buttons of each mode.
TEST(SGFMaker, ButtonsByMode)
{
    MakerRoomRig g;
    TFrameSGFMaker &r = g.r();
    struct Case
    {
        const char *mode;
        // One flag can stand for two buttons: next covers Btn_goNext and Btn_goJump, tools covers
        // Btn_AddBlack and Btn_ClearMark.
        bool study, restore, clear, next, tools, radios;
    };
    auto check = [&](const Case &c) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(r.Btn_Study->isEnabled(), c.study);
        EXPECT_EQ(r.Btn_Restore->isEnabled(), c.restore);
        EXPECT_EQ(r.Btn_ClearSGF->isEnabled(), c.clear);
        EXPECT_EQ(r.Btn_goNext->isEnabled(), c.next);
        EXPECT_EQ(r.Btn_goJump->isEnabled(), c.next);
        EXPECT_EQ(r.Btn_AddBlack->isEnabled(), c.tools);
        EXPECT_EQ(r.Btn_ClearMark->isEnabled(), c.tools);
        EXPECT_EQ(r.Rbt_BKFirst->isEnabled(), c.radios);
        EXPECT_TRUE(r.Btn_goStart->isEnabled());
    };
    check({"edit", true, false, false, false, true, false});
    // The record opens at its last move, yet the next and jump buttons are expected on: they go by
    // the mode and not by the position.
    r.load_SingleServerSGF(kRec);
    check({"replay", true, false, true, true, false, false});
    EXPECT_EQ(r.Mng_LookOn->St_Index, 3) << "a server record at its last move";
    r.Btn_Study->click();
    check({"trial", false, true, true, false, true, true});
    // Restore leads from trial back to replay, with the record still loaded; only clearing leads
    // back to edit.
    r.Btn_Restore->click();
    check({"replay", true, false, true, true, false, false});
    r.Btn_ClearSGF->click();
    check({"edit", true, false, false, false, true, false});
    // the room the factory makes for -101
    EXPECT_EQ(r.get_RoomNum(), SGFMAKER_ROOMID);
    EXPECT_EQ(r.get_RoomType(), FRMTP_SGFMAKER);
    EXPECT_TRUE(dynamic_cast<IGoSgfMakerRoom *>(&r));
}

// Add, load, move (the loaded item and the selection go along), update writes back to it,
// remove renumbers, clear empties.
TEST(SGFMaker, CoursewareList)
{
    MakerRoomRig g;
    TFrameSGFMaker &r = g.r();
    g.add(kRec, "one");
    g.add(kRec, "two");
    g.add(kRec, "three");
    ASSERT_EQ(r.ListView_SgfUn->topLevelItemCount(), 3);
    EXPECT_EQ(g.row(2, 1), "three");
    r.load_SgfUnItem(2);
    EXPECT_EQ(r.SgfUn.upsgf_index, 2);
    EXPECT_TRUE(r.Btn_UpToSgfUn->isEnabled());
    r.select_Row(2);
    // The second item goes up one place, so "two" takes row 0 and is numbered 1, and both the
    // loaded index and the selection drop from 2 to 1. If the loaded index stayed at 2, the update
    // below would overwrite "one".
    r.move_Selected(-1);
    EXPECT_EQ(g.row(0, 1), "two");
    EXPECT_EQ(g.row(0, 0), "1");
    EXPECT_EQ(r.SgfUn.upsgf_index, 1);
    EXPECT_EQ(r.SgfUn.sel_sgfnum, 1);
    r.Edit_SgfName->setText("two v2");
    r.Edit_SgfResult->setText("W+R");
    r.upd_SingleSGFToSGFUN();
    EXPECT_EQ(g.row(0, 1), "two v2");
    EXPECT_EQ(g.row(1, 1), "one") << "the neighbour stays";
    // Row 1 is also the loaded item. Once it is gone an update has nothing to write back to, so
    // its button must go off, and the two items left are numbered 1 and 2.
    r.select_Row(1);
    r.remove_Selected();
    EXPECT_EQ(r.ListView_SgfUn->topLevelItemCount(), 2);
    EXPECT_EQ(g.row(1, 0), "2");
    EXPECT_FALSE(r.Btn_UpToSgfUn->isEnabled());
    // an empty name asks first; no stops
    r.set_ClrBoard();
    g.goOn = false;
    r.save_SingleSGFToSGFUN();
    // The questions pile up from the start of the test, so a size of 1 also shows that the earlier
    // adds and the update, all with a name, asked nothing.
    EXPECT_EQ(g.asked.size(), 1);
    EXPECT_EQ(r.SgfUn.count(), 2);
    r.clear_SGFUN();
    EXPECT_EQ(r.ListView_SgfUn->topLevelItemCount(), 0);
    EXPECT_EQ(r.SgfUn.sel_sgfnum, -1);
}

// The tool bar at the room widths of a 1024 and a 1600 wide screen: no control covers another
// and each stays inside the bar.
TEST(SGFMaker, ToolBarControlsNeverOverlap)
{
    MakerRoomRig g;
    TFrameSGFMaker &r = g.r();
    for (int w : {1010, 1590}) {
        SCOPED_TRACE(w);
        r.resize(w, 700);
        QList<QWidget *> shown;
        // Only direct children have their geometry in the bar's own coordinates; a nested widget's
        // would not compare. isHidden looks at the control's own state, so the visibility of its
        // parents does not matter.
        for (QWidget *c : r.Panel_Tools->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden())
                shown << c;
        // Without this floor a bar with few or no controls would pass the loops below unchecked.
        ASSERT_GT(shown.size(), 20);
        for (int i = 0; i < shown.size(); ++i) {
            const QRect a = shown[i]->geometry();
            EXPECT_TRUE(r.Panel_Tools->rect().contains(a)) << shown[i]->objectName().toStdString();
            // Starting at i + 1 takes each pair once and never a control with itself. Controls
            // that merely touch do not intersect, so they may stand edge to edge.
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(a.intersects(shown[j]->geometry()))
                    << (qobject_cast<QAbstractButton *>(shown[i]) ? qobject_cast<QAbstractButton *>(shown[i])->text()
                                                                  : QString())
                           .toStdString()
                    << " / "
                    << (qobject_cast<QAbstractButton *>(shown[j]) ? qobject_cast<QAbstractButton *>(shown[j])->text()
                                                                  : QString())
                           .toStdString();
        }
    }
}

// The list's menu: the move items show by the selected row, the separator between them only
// when both are there.
TEST(SGFMaker, ListMenuSeparatorBetweenTheMovesOnlyWithBoth)
{
    MakerRoomRig g;
    TFrameSGFMaker &r = g.r();
    for (const char *name : {"one", "two", "three"})
        g.add(kRec, name);
    auto shown = [&] {
        QStringList items;
        for (QAction *a : r.PMnu_List->actions())
            if (a->isVisible())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    };
    const QString del = tenroText("CAP_SGFUTDEL"), clr = tenroText("CAP_SGFUTDELLIST"), up = tenroText("MENU_MOVEUP"),
                  down = tenroText("MENU_MOVEDW");
    const struct
    {
        // Counts from 1. With three items, row 1 has nothing above it and row 3 nothing below, so
        // only row 2 gets both moves and the second separator.
        int row;
        QStringList items;
    } cases[] = {
        {1, {del, clr, "-", down}},
        {2, {del, clr, "-", up, "-", down}},
        {3, {del, clr, "-", up}},
    };
    for (const auto &c : cases) {
        r.select_Row(c.row);
        // The menu is read straight after the signal, so the handler has to return with the menu
        // filled instead of waiting for a choice.
        emit r.ListView_SgfUn->customContextMenuRequested(QPoint(4, 4));
        EXPECT_EQ(shown(), c.items) << c.row;
        r.PMnu_List->hide();
    }
}

// Three records to .sgn (UTF-8 with its mark, separator) and back, equal; an .sgf with its mark;
// files damaged, tiny, oversized or in the old code page.
TEST(SGFMaker, FilesSavedAndReadBack)
{
    MakerRoomRig g;
    TFrameSGFMaker &r = g.r();
    QTemporaryDir dir;
    g.add(kRec, QString::fromUtf8("第一"));
    g.add("(;GM[1]SZ[13]AB[aa]AW[bb])", "two");
    g.add("(;GM[1]SZ[9];B[ee])", "three");
    const QString sgn = dir.filePath("c.sgn");
    ASSERT_TRUE(r.save_ToSGFUnFile(sgn));
    QFile f(sgn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(TTenroSGFInfo::get_SGFUNSpitString()));
    const QString before = r.SgfUn.sgn_Text();
    // Emptied first, so the three items counted next can only have come from the file.
    r.clear_SGFUN();
    r.open_Files({sgn});
    ASSERT_EQ(r.SgfUn.count(), 3);
    EXPECT_EQ(r.SgfUn.sgn_Text(), before);
    EXPECT_EQ(g.row(0, 1), QString::fromUtf8("第一"));

    r.load_SingleServerSGF(kRec);
    const QString sgf = dir.filePath("one.sgf");
    r.Edit_SgfName->setText("typed");
    r.Edit_SgfResult->setText("x");
    // A file that cannot be written is told, and what was typed stays.
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &, const QString &path) { told << path; });
    // The hook is shared by the whole program and holds a reference to the local told. The guard
    // takes it out even when an ASSERT leaves the test early, and runs before told is destroyed.
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    // The folder none is not there and opening a file does not create it, so the write fails.
    const QString nowhere = dir.filePath("none/one.sgf");
    EXPECT_FALSE(r.save_SingleSGFToFile(nowhere));
    EXPECT_EQ(told, QStringList{nowhere});
    EXPECT_EQ(r.Edit_SgfName->text(), "typed");
    ASSERT_TRUE(r.save_SingleSGFToFile(sgf));
    QFile s(sgf);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray sb = s.readAll();
    EXPECT_TRUE(sb.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(sb.contains("GN[g]")) << "replay saves the record's own name";

    auto write = [&](const char *name, const QByteArray &b) {
        QFile o(dir.filePath(name));
        o.open(QIODevice::WriteOnly);
        o.write(b);
        return dir.filePath(name);
    };
    // C6 E5 is not valid UTF-8, because E5 cannot follow C6 as a continuation byte. The name can
    // only come out right if the reader falls back to the old code page.
    const QString gb = write("gb.sgn", QByteArray("(;GM[1]SZ[19]GN[\xC6\xE5];B[dd])"));
    const QString tiny = write("tiny.sgn", "(;GM[1])");
    // The accepted gb.sgn has only 26 bytes, so these 400 are dropped for their content and not
    // for being short.
    const QString junk = write("junk.sgn", QByteArray(400, '\x01'));
    const QString huge = write("huge.sgn", QByteArray(TSgfUnList::kMaxFileBytes + 10, '('));
    const QString bad = write("bad.sgf", "(;GM[1]SZ[19];B[dd");
    r.clear_SGFUN();
    // Of the six paths only gb.sgn yields an item; the bad ones and the missing one must not stop
    // the rest. at counts from 1.
    r.open_Files({gb, tiny, junk, huge, bad, dir.filePath("missing.sgn")});
    ASSERT_EQ(r.SgfUn.count(), 1);
    EXPECT_EQ(r.SgfUn.at(1)->game_name, QString::fromUtf8("棋"));
    r.open_Files({bad});
    EXPECT_EQ(r.Mng_LookOn->Now_Mod, SGFMK_EDIT) << "a damaged file loads nothing";
}
