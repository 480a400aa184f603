#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

class QDialog;
class TKZQXCntGmMng;
class TKZQXCntSelfInfo;

// What the official contest console and the participants' view ask of the main window and the
// contest zone above them. The records belong to the zone's contest manager.
class IQXCntConsoleHost
{
public:
    virtual ~IQXCntConsoleHost() = default;
    // The zone's contest manager; null before it exists.
    virtual TKZQXCntGmMng *cnt_Mng() const = 0;
    // The logged-in user's contest participations; null when there is no store.
    virtual TKZQXCntSelfInfo *cnt_SelfInfo() const { return nullptr; }
    // The zone's flag: the platform score contest takes registrations.
    virtual bool can_RgsQXScrCnt() const { return false; }
    // The main window's text for a server error code (empty when it has none) and its message box.
    virtual QString err_Text(int32_t code) const = 0;
    virtual void show_Msg(const QString &text) = 0;
    // A club of the main window's club list: its name (empty when unknown) and logo index (-1).
    virtual QString grp_Name(int32_t grpid) const { return {}; }
    virtual int32_t grp_LogoIdx(int32_t grpid) const { return -1; }
    // A picture of the main window's icon list (club logos, country icons); null when none.
    virtual QImage icon_Img(int32_t idx) const { return {}; }
    // Shows a dialog modally, centred; returns at once while the main window is hidden.
    virtual void show_Modal(QDialog *dlg) = 0;
    // The logged-in user.
    virtual QString self_Id() const { return {}; }
    virtual QString self_Nick() const { return {}; }
    virtual bool self_IsPtMng() const { return false; } // platform role 8
};

// Requests of the console and the view as (name of the general handler's send, arguments).
// Without a hook they go to the general handler.
namespace CKZQXCntConsoleSend {
void send(const QString &op, const QStringList &args);
}
