// What the Go rooms ask of the desk: the play, contest, school and broadcast rooms
// (IGoPlayRoomHost), the relayed-game, record replay and courseware rooms (IGoVRGmRoomHost). The
// room's tab, chat, user menu and moderation are the window's; the records and study windows are
// the desk's.
#include "CQXMGoDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CShellLog.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroSGFSaver.h"

#include <QFileDialog>

namespace qxmgodesk_rooms {

// The record folder as the record saver asks for it.
class TRecordFolder : public IGoRecordHost
{
public:
    TRecordFolder(TQXMBoxes &boxes, TQXMSettings &settings) : m_Boxes(boxes), m_Settings(settings) { }
    QString get_QiPuRtPath_Go() const override { return m_Settings.go_Folder(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Boxes.show_Msg(text); }
    // The finished game is saved under its own name: nobody is asked.
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

private:
    TQXMBoxes &m_Boxes;
    TQXMSettings &m_Settings;
};

} // namespace qxmgodesk_rooms

// ---- the room on its tab

void TQXMGoDesk::post_CloseRoom(int32_t roomnum)
{
    m_Tabs.post_Close(roomnum);
}

bool TQXMGoDesk::is_FullScreen() const
{
    return m_Tabs.is_FullScreen();
}

void TQXMGoDesk::opt_FullScreen()
{
    m_Tabs.toggle_FullScreen();
}

void TQXMGoDesk::set_GmRsting(bool isrsting)
{
    m_Session.set_Resting(isrsting);
}

void TQXMGoDesk::get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg)
{
    m_Chat.level_AndIcon(usid, CHSTP_GO, levstr, icimg);
}

int TQXMGoDesk::show_ModalDlg(QDialog *dlg)
{
    return m_Boxes.run_Modal(dlg);
}

void TQXMGoDesk::doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out)
{
    m_Boxes.show_Volume(btn, out);
}

// ---- game flow

void TQXMGoDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Session.send_HeartBeat(rmid, rmdtm, scdct);
}

void TQXMGoDesk::showDlg_Flash(int32_t flashid)
{
    m_Boxes.show_Flash(flashid);
}

// ---- counting and the game record

bool TQXMGoDesk::save_GoRecord(const TTenroSGFInfo &rec)
{
    qxmgodesk_rooms::TRecordFolder folder(m_Boxes, m_Settings);
    const bool ok = TTenroSGFSaver::saveToFile(rec, &folder);
    if (!ok)
        qCWarning(lcShell) << "the game record could not be saved";
    return ok;
}

QString TQXMGoDesk::choose_GoSgfFile(QWidget *parent)
{
    const QString filter = tenroText(QStringLiteral("MSG_SGFFILE")) + QStringLiteral("(*.sgf)");
    return QFileDialog::getOpenFileName(parent ? parent : m_Boxes.window(), QString(), m_Settings.go_Folder(), filter);
}

QWidget *TQXMGoDesk::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
{
    return m_Records.crt_GoSvSgfDlg(owner, rmid);
}

// ---- users, chat and menus

bool TQXMGoDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Chat.is_Forbidden(rmid);
}

void TQXMGoDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

QString TQXMGoDesk::get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const
{
    return m_Session.apply_Line(usinfo);
}

void TQXMGoDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Session.receive_UserCmd(usid, cmd);
}

// ---- moderation
