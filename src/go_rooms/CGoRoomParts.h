#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class IGoPlayRoomHost;
class QAction;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;
class QObject;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class QWidget;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TTenroResourceMIX;
class TTenroUserInfo;

// What the Go play room and the Go contest room build and do alike: named controls, the common
// rows of buttons, the timers, the chat line and its permission, the diagram list and leaving the
// room. Each room keeps its own fields and calls these with them.
namespace GoRoomParts {
using TDgmList = std::vector<std::unique_ptr<TKZHanvoSmcDgm>>;

// ---- controls named as their members
TKZImgGdiBitBtn *btn(QWidget *parent, const char *name);
QLabel *lbl(QWidget *parent, const char *name, const QString &text = QString());
QWidget *pnl(QWidget *parent, const char *name);
QAction *act(QMenu *menu, const char *name);
// A button that says what it does (its text key, or the hint's), sized to that text.
QPushButton *text_Btn(QWidget *parent, const char *name, const char *hint, const char *cap = nullptr);
// The bet panel and its splitter at the end of a column, hidden until the room's bet information
// comes.
void add_BetPanel(QWidget *parent, QBoxLayout *col, QWidget *&split, QWidget *&panel);
// Named buttons made in order into a row.
void add_Buttons(QWidget *parent, QBoxLayout *row,
                 std::initializer_list<std::pair<TKZImgGdiBitBtn **, const char *>> buttons);
// The room buttons under the chat: leave, menu, study, move numbers, the orbit.
void add_RoomButtons(QWidget *parent, QBoxLayout *row, TKZImgGdiBitBtn *&extroom, TKZImgGdiBitBtn *&menu,
                     TKZImgGdiBitBtn *&study, TKZImgGdiBitBtn *&shownum, TKZImgGdiBitBtn *&orbit);
// The chat line: faces, the prepared lines, the text (at most 100 characters).
void add_ChatLine(QWidget *parent, QBoxLayout *row, TKZImgGdiBitBtn *&faces, TKZImgGdiBitBtn *&prechat,
                  QLineEdit *&edit);
// The game-information column: time limit, seconds, the draw flag and the disconnection count-down
// that discnt makes on the panel.
void crt_GmInfo(QWidget *panel, QLabel *&lmtm, QLabel *&scttm, QLabel *&eq,
                const std::function<QWidget *(QWidget *)> &discnt);
// The result flags: both players' pictures set, all three hidden until a game ends.
void ini_ResultFlags(const TTenroResourceMIX *res, QLabel *bk, QLabel *wt, QLabel *eq);
// The players' pictures before anybody is shown: the default face on each face given, and the
// first and second side's icons (entries 0 and 1 of the game's side icons) on their labels.
void ini_PlayerPics(const TTenroResourceMIX *res, const QList<QImage> &sideicons, std::initializer_list<QLabel *> faces,
                    QLabel *fststone, QLabel *sctstone);
// A side's icon in the top left corner of its player's face, where it marks whose face it is.
QLabel *crt_SideIcon(QLabel *face, const char *name);
// The three timers of a game: the clocks' second, the 30-second heartbeat, the disconnection second.
void crt_Timers(QObject *owner, QTimer *&cal, QTimer *&heatbeat, QTimer *&discnt);
// The side tools' pictures (tool pictures from 1 on), drawn without a border unless hot.
void skin_SideTools(const TTenroResourceMIX *res, std::initializer_list<TKZImgGdiBitBtn *> buttons, bool glyphtop);
// Picture idx of the resources' background list, tiled, as a plain panel's ground: it grows with the
// panel, and children without a ground of their own show it. Without that picture the panel keeps
// its own.
void lay_BakPicture(const TTenroResourceMIX *res, int idx, QWidget *panel);

// A commentator's study tools, captioned: study, restore and clear marks on light skin A, posting the
// study on light skin B, all in the big font.
void skin_BocStudyTools(TKZImgGdiBitBtn *study, TKZImgGdiBitBtn *restore, TKZImgGdiBitBtn *clear,
                        TKZImgGdiBitBtn *post);
// The commentator's note on his study: at most 300 characters, typed or pasted; what goes beyond
// is cut and the cursor stays at the end.
constexpr int BOC_NOTE_MAX = 300;
void limit_BocNote(QTextEdit *memo);
void limit_BocNote(QPlainTextEdit *memo);

// A question in a modal box of the main window: true for yes.
bool ask_Query(const QString &title, const QString &text);
// The main window's self-closing message box (20 seconds) as a notice over a room whose clock may
// run: it stands over `over` and takes no click or key from the room; the call returns at once.
void show_Notice(const QString &text, QWidget *over);

// ---- chat
// Sets the chat controls for the permission; the tip line to write when it changed, else empty.
// The system tip that tells whether the user may chat.
QString chat_PermitTip(bool can);
QString set_ChatCtrls(bool can, bool &told, bool &canchat, bool &candgm, TKZImgGdiBitBtn *prechat,
                      TKZImgGdiBitBtn *faces, QLineEdit *edit);
// The line of the chat field, which is emptied and keeps the focus.
QString take_ChatLine(QLineEdit *edit);
// Leaving: the own game's rest flag off for a seated player, out of full screen, the room closed
// by the main window later (nothing of the room may run after a synchronous free).
void leave_Room(IGoPlayRoomHost *host, int32_t rmid, bool seated);

// ---- diagrams
// A received diagram with its sender's nickname and level.
std::unique_ptr<TKZHanvoSmcDgm> named_Dgm(const TKZHanvoSmcDgm &dgminfo, const TTenroUserInfo *sender);
// Adds a diagram not yet listed; null when its id was known.
const TKZHanvoSmcDgm *add_Dgm(TDgmList &list, std::unique_ptr<TKZHanvoSmcDgm> dgm);
// The chat line that shows a diagram.
QString dgm_Line(IGoPlayRoomHost *host, const TKZHanvoSmcDgm &dgm);
// Opens the study window on a listed diagram.
void show_Dgm(IGoPlayRoomHost *host, const TDgmList &list, const QString &dgmid, int32_t rmid, bool cansddgm);
} // namespace GoRoomParts
