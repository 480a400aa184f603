#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// What the recording upload dialog asks of the program; the lessons desk implements it, tests give
// a fake.
class IUpdSvdHost
{
public:
    virtual ~IUpdSvdHost() = default;
    // The game server's host (of the main connection) and the upload service's port and path.
    virtual QString upload_Host() = 0;
    virtual QString upload_PortPath() = 0;
    // The client's game kind: 0 Go, 1 Chinese chess, 2 chess.
    virtual int32_t game_Kind() = 0;
    // The own club; an empty name when the user has none.
    virtual QString club_Name() = 0;
    virtual int32_t club_Id() = 0;
    virtual QString choose_File(QWidget *parent, const QString &filter, const QString &dir) = 0;
    // The dialog's message box (closes itself after 20 seconds).
    virtual void show_Msg(QWidget *dlg, const QString &text) = 0;
    // The level and type lists of a game (first string of each list a level; the first list's
    // further strings the types) and the content-type prefix of a game and file kind.
    virtual QList<QStringList> type_Lists(int32_t gmkind) = 0;
    virtual QString ct_Prefix(int32_t gmkind, bool courseware) = 0;
    // The upload service's fixed token.
    virtual QString token() = 0;
};
