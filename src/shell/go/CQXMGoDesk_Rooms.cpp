// What the Go rooms ask of the desk: the play, contest, school and broadcast rooms
// (IGoPlayRoomHost), the relayed-game, record replay and courseware rooms (IGoVRGmRoomHost). The
// room's tab, chat, user menu and moderation are the window's; the records and study windows are
// the desk's.
#include "CQXMGoDesk.h"

#include "CShellLog.h"
#include "CKZHanvoLogicDef.h"
#include "CTenroContext.h"
#include "CTenroSGFSaver.h"
#include "IQXMCore.h"

#include <QFileDialog>

namespace qxmgodesk_rooms {

// The record folder as the record saver asks for it.
class TRecordFolder : public IGoRecordHost
{
public:
    explicit TRecordFolder(IQXMCore &core) : m_Core(core) { }
    QString get_QiPuRtPath_Go() const override { return m_Core.get_QiPuRtPath_Go(); }
    void Show_KZFMsgDlg(const QString &text) override { m_Core.Show_KZFMsgDlg(text); }
    // The finished game is saved under its own name: nobody is asked.
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }

private:
    IQXMCore &m_Core;
};

} // namespace qxmgodesk_rooms

// ---- the room on its tab

void TQXMGoDesk::post_CloseRoom(int32_t roomnum)
{
    m_Core.post_CloseRoom(roomnum);
}

bool TQXMGoDesk::is_FullScreen() const
{
    return m_Core.is_FullScreen();
}

void TQXMGoDesk::opt_FullScreen()
{
    m_Core.opt_FullScreen();
}

void TQXMGoDesk::set_GmRsting(bool isrsting)
{
    m_Core.set_GmRsting(isrsting);
}

void TQXMGoDesk::get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg)
{
    m_Core.doSet_UsWebScrLvAndIcImgUrl(usid, CHSTP_GO, levstr, icimg);
}

int TQXMGoDesk::show_ModalDlg(QDialog *dlg)
{
    return m_Core.show_ModalDlg(dlg);
}

void TQXMGoDesk::doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out)
{
    m_Core.doSDlg_SdVolCtrl(btn, out);
}

// ---- game flow

void TQXMGoDesk::dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct)
{
    m_Core.dts_SdHrtBeatWithGmPlay(rmid, rmdtm, scdct);
}

void TQXMGoDesk::showDlg_Flash(int32_t flashid)
{
    m_Core.showDlg_Flash(flashid);
}

// ---- counting and the game record

bool TQXMGoDesk::save_GoRecord(const TTenroSGFInfo &rec)
{
    qxmgodesk_rooms::TRecordFolder folder(m_Core);
    const bool ok = TTenroSGFSaver::saveToFile(rec, &folder);
    if (!ok)
        qCWarning(lcShell) << "the game record could not be saved";
    return ok;
}

QString TQXMGoDesk::choose_GoSgfFile(QWidget *parent)
{
    const QString filter = tenroText(QStringLiteral("MSG_SGFFILE")) + QStringLiteral("(*.sgf)");
    return QFileDialog::getOpenFileName(parent ? parent : m_Core.main_Widget(), QString(), m_Core.get_QiPuRtPath_Go(),
                                        filter);
}

QWidget *TQXMGoDesk::crt_GoSvSgfDlg(QWidget *owner, int32_t rmid)
{
    return m_Core.crt_GoSvSgfDlg(owner, rmid);
}

// ---- users, chat and menus

bool TQXMGoDesk::is_InForbitChatRm(int32_t rmid) const
{
    return m_Core.is_InForbitChatRm(rmid);
}

void TQXMGoDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Core.dotrs_AppComInRoom(rmid);
}

QString TQXMGoDesk::get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const
{
    return m_Core.get_GMApplyWebStr_Go(usinfo);
}

void TQXMGoDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Core.do_ReceiveUsCmd(usid, cmd);
}

// ---- moderation
