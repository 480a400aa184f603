#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class IRoomTalkTrs;
class QPoint;
class QWidget;
class TKZHanvoSmcDgm;
class TQXMForm;
class TTenroUserInfo;

// Chat and its texts: chat lines, faces and preset lines, the bans and the word filter, what is
// said in a room, and the own club's pane in the hall.
class TQXMChat
{
public:
    explicit TQXMChat(TQXMForm &form) : m_F(form) { }

    // A chat line formatted for a room of a game kind, from a text or a preset.
    QString line(const QString &usid, const QString &msg, int32_t chstype);
    QString line(const QString &usid, int32_t msgid, int32_t chstype);
    QString plain(const QString &text);
    QString plain(const QString &usid, const QString &msg);
    QString plain(const QString &usid, int32_t msgid);
    // A user's chat text as a line of the club pane; face markers as pictures.
    QString club_Line(const QString &usid, const QString &msg);
    QString parse_Faces(const QString &text) const;
    void send(int32_t rmid, const QString &text);
    void popup_Preset(int32_t rmid, const QPoint &pos);
    QString choose_Face(QWidget *anchor);
    bool is_Forbidden(int32_t rmid) const;
    bool can_ChatAll() const;
    bool in_WordShield(const QString &text) const;
    QString civility_Tip() const;
    QStringList room_OpeTips() const;
    void level_AndIcon(const QString &usid, int32_t chstype, QString &levstr, QString &icimg);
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
    TQXMForm &m_F;
};
