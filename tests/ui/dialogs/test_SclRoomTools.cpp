// The chat line's preset and face buttons as every room wires them to its own host.
#include "CSclRoomTools.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace test_sclroomtools {

// The two calls a room makes on the main window for its chat buttons.
struct TFakeChatHost
{
    int32_t preRoom = -1;
    QPoint preAt;
    QWidget *faceAnchor = nullptr;
    QString face;
    std::function<void()> duringFace; // runs while the picker is open
    void popup_PreChatMsg(int32_t rmid, const QPoint &pos)
    {
        preRoom = rmid;
        preAt = pos;
    }
    QString choose_ChatFace(QWidget *anchor)
    {
        faceAnchor = anchor;
        if (duringFace)
            duringFace();
        return face;
    }
};

struct TChatRow
{
    // The row owns the room alone. The button and the field are its Qt children, so resetting the
    // room deletes both and leaves btn and edit dangling.
    std::unique_ptr<QWidget> room = std::make_unique<QWidget>();
    QPushButton *btn = new QPushButton(room.get());
    QLineEdit *edit = new QLineEdit(room.get());
    TChatRow()
    {
        // Both offsets are non-zero, so a position left in the button's own coordinates cannot
        // pass for a global one.
        room->move(40, 60);
        btn->move(5, 7);
    }
};

TEST(SclRoomTools, PresetLinesOpenAboveTheButton)
{
    TChatRow r;
    TFakeChatHost host;
    TSclRoomTools::popup_PreChat(&host, 12, r.btn);
    EXPECT_EQ(host.preRoom, 12);
    // Two pixels above the button's top left corner, which is (5, 5) inside the room.
    EXPECT_EQ(host.preAt, r.btn->mapToGlobal(QPoint(0, -2)));
    // a room without its host does nothing
    TSclRoomTools::popup_PreChat(static_cast<TFakeChatHost *>(nullptr), 12, r.btn);
}

TEST(SclRoomTools, ChosenFaceGoesToTheChatField)
{
    struct Case
    {
        // A chosen face is added as three slashes and its code, so "hi" and "1203" give
        // "hi///1203". An empty face leaves the text alone.
        const char *before, *face, *after;
    } cases[] = {{"hi", "1203", "hi///1203"}, {"hi", "", "hi"}, {"", "7", "///7"}, {"a///1", "2", "a///1///2"}};
    for (const Case &c : cases) {
        TChatRow r;
        TFakeChatHost host;
        host.face = QString::fromLatin1(c.face);
        r.edit->setText(QString::fromLatin1(c.before));
        // With the cursor at the front, a face inserted at the cursor would give "///1203hi" and
        // fail.
        r.edit->setCursorPosition(0);
        TSclRoomTools::pick_Face(&host, r.btn, r.edit);
        EXPECT_EQ(host.faceAnchor, r.btn) << c.before << c.face;
        EXPECT_EQ(r.edit->text(), QString::fromLatin1(c.after)) << c.before << c.face;
        if (*c.face) {
            EXPECT_EQ(r.edit->cursorPosition(), r.edit->text().size()) << c.before << c.face;
        }
    }
}

TEST(SclRoomTools, FaceAfterTheRoomWentOrWithoutHostIsDropped)
{
    TChatRow r;
    TFakeChatHost host;
    host.face = QStringLiteral("1101");
    // The room dies while the picker is open, as in a nested event loop. The face still comes
    // back, but the field it was meant for is gone by then.
    host.duringFace = [&r] { r.room.reset(); };
    TSclRoomTools::pick_Face(&host, r.btn, r.edit);
    EXPECT_EQ(r.room, nullptr);

    TChatRow r2;
    r2.edit->setText(QStringLiteral("hi"));
    TSclRoomTools::pick_Face(static_cast<TFakeChatHost *>(nullptr), r2.btn, r2.edit);
    EXPECT_EQ(r2.edit->text(), QStringLiteral("hi"));
}

} // namespace test_sclroomtools
