#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IRoomTalkTrs;
class QMenu;
class QPoint;
class QWidget;
class TDialogFaceImgs;
class TKZHanvoSmcDgm;
class TQXMForm;
class TTenroUserInfo;

// Chat and its texts: chat lines, faces and preset lines, the bans and the word filter, what is
// said in a room, and the own club's pane in the hall.
class TQXMChat
{
public:
    // Connects the form's preset choice to its sending.
    explicit TQXMChat(TQXMForm &form);

    // A chat line formatted for a room of a game kind, from a text or a preset.
    QString line(const QString &usid, const QString &msg, int32_t chstype);
    QString line(const QString &usid, int32_t msgid, int32_t chstype);
    // Chat lines as HTML fragments; every user value is escaped.
    QString plain(const QString &text);
    QString plain(int32_t msgid);
    QString plain(const QString &usid, const QString &msg);
    QString plain(const QString &usid, int32_t msgid);
    // A user's chat text as a line of the club pane; face markers as pictures.
    QString club_Line(const QString &usid, const QString &msg);
    QString parse_Faces(const QString &text) const;
    // 1402 only while the user may chat there; muted everywhere: the mute note instead.
    void send(int32_t rmid, const QString &text);
    // The preset menu (made anew with the texts) pops up for a room, which its choice goes to.
    void build_PresetMenu();
    QMenu *preset_Menu() const;
    void popup_Preset(int32_t rmid, const QPoint &pos);
    static int32_t preset_Id(int group, int index) { return 20000 + 100 * group + index; }
    // Empty for anything but groups 1-8, phrases 1-6.
    QString preset_Text(int32_t msgid) const;
    QString choose_Face(QWidget *anchor);
    bool is_Forbidden(int32_t rmid) const;
    bool can_ChatAll() const;
    bool in_WordShield(const QString &text) const;
    QString civility_Tip() const;
    QStringList room_OpeTips() const;
    // The hall's notice of a room as a plain chat line; empty when the room has none.
    QString room_Notice(int32_t rmid);
    void level_AndIcon(const QString &usid, int32_t chstype, QString &levstr, QString &icimg);
    // A system line in a Go room: school rooms as system information, play rooms as chat.
    void sys_InRoom(int32_t rmid, const QString &html);
    // A finished game's record saved by itself: a line names the file, in the room of the own
    // game (the hall's pane when no open room is the own game's).
    void note_RecordSaved(const QString &path);
    // The handler of an open room's game kind for what is said in it; null when there is none.
    IRoomTalkTrs *room_Talk(int32_t rmid);
    // The own club's pane: a member changed, a diagram, a line (false when there is no pane), and
    // its user and diagram links.
    void pane_Member(const TTenroUserInfo &usif);
    void pane_Diagram(const TKZHanvoSmcDgm &dgm);
    bool pane_Msg(const QString &html);
    void user_Click(const QString &usid);
    void diagram_Click(const QString &dgmid);

private:
    // The preset menu's choice (1401) to the room that popped it up, under the same bans.
    void send_Preset(int32_t msgid);
    QString plain(const QString &usid, const QString &msg, int32_t chstype);
    QString level_Str(const TTenroUserInfo *usif, int32_t chstype) const;
    // The file of face n, or empty when there is none.
    QString face_File(int n) const;
    bool is_ClubPaneClick() const;

    TQXMForm &m_F;
    QPointer<QMenu> m_PresetMenu;
    int32_t m_PresetRoom = -1;
    std::shared_ptr<TDialogFaceImgs> m_Faces; // made on first use
};
