#pragma once
#include <QList>
#include <QObject>
#include <functional>

class QPushButton;
class QWidget;
class TKZImgGdiBitBtn;
class TTenroResourceMIX;

// The small buttons at a board panel's right edge that every room has: full screen at the top,
// the tool-bar toggle at the foot, board coordinates one step above where the toggle sits and,
// in rooms that turn their board, the turn button one step above that. They wear a small-button
// skin (which one is the room's choice) with the tool pictures above the caption, framed only
// while hot; they are placed again on every resize of the panel and stay above the board drawn in it.
class TBoardCornerBtns : public QObject
{
public:
    enum Skin { SmallA, SmallB };

    TBoardCornerBtns(QWidget *panel, Skin skin, std::function<void()> fullscreen, std::function<void()> coordinates);

    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr;
    TKZImgGdiBitBtn *Btn_ShowCodP = nullptr;
    TKZImgGdiBitBtn *Btn_ShowTools = nullptr;
    TKZImgGdiBitBtn *Btn_TrsBoard = nullptr;

    // The toggle that shows or hides bar; toggled (may be empty) runs after each change.
    TKZImgGdiBitBtn *add_ToolsBtn(QWidget *bar, std::function<void()> toggled = {});
    TKZImgGdiBitBtn *add_TurnBtn(std::function<void()> turn);
    // The distance between the lower buttons' tops: 25 unless a room's board wants more.
    void set_Step(int step);
    // After the room showed or hid the bar itself: the toggle's picture and hint follow.
    void sync_ToolsBtn();
    // A toggle's picture and hint for a bar shown or hidden: the press does the other.
    static void show_ToolsState(TKZImgGdiBitBtn *btn, bool barShown);

    // Step buttons in the order start, back five, back, forward, forward five, end (and jump):
    // the skin's direction pictures 0 onwards. A button whose picture the skin lacks keeps its sign.
    // A null entry keeps its place: rooms with four steps pass start, -, back, forward, -, end.
    static void set_StepPictures(const QList<QPushButton *> &btns);
    // The same for the image buttons, on the small skin A (see-through where the bar's picture
    // should show around the arrows).
    static void set_StepPictures(const QList<TKZImgGdiBitBtn *> &btns, bool transparent = false);
    // A turn button the room placed itself: tool picture 13 on the small skin B, framed only while
    // hot; a skin without the picture leaves the sign.
    static void skin_TurnTool(const TTenroResourceMIX *res, TKZImgGdiBitBtn *button, bool glyphtop);
    // Board-side buttons a room placed itself (any may be null): tool pictures 1 (tools), 2
    // (coordinates), 3 (full screen) and the turn's, the same way; a sign stays where the skin
    // has no picture.
    // A lesson player's sound-bar button: school-voice picture i (the button's text stays its
    // hint); the sign only where the skin has no picture.
    static void set_VoicePicture(QPushButton *btn, int i, const QString &glyph);
    static void skin_SideTools(const TTenroResourceMIX *res, TKZImgGdiBitBtn *tools, TKZImgGdiBitBtn *cod,
                               TKZImgGdiBitBtn *full, TKZImgGdiBitBtn *turn);

    void place();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    TKZImgGdiBitBtn *make(const char *name, const char *hint, int pic);
    QWidget *Panel;
    Skin Look;
    QWidget *Bar = nullptr;
    int Step = 25;
};
