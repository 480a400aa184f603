#pragma once
#include "IGoCntGmRoomHost.h"

#include <QObject>

class TQXMForm;

// The main window's side of the Go contest game room: the contest zone's records of the game
// and the hand-off of its end, the hall's readiness, the guess-first dialog and chat lines.
// A child of the main window, made when the first Go contest room opens.
class TQXMFormGoCntRm : public QObject, public IGoCntGmRoomHost
{
public:
    explicit TQXMFormGoCntRm(TQXMForm *form);

    QString get_CntGmInfoText(const QString &gmid) override;
    QString get_CntGmStdOffNote(const QString &gmid, bool isaddgm) override;
    bool get_CntGoCanJudge(const QString &gmid) override;
    void doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) override;
    void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override;
    void cancel_NmGmReady() override;
    int ask_GuessFirst(bool isfst) override;
    bool is_NowPageRoom(int32_t rmid) override;
    void refresh_StudyDlgStep(int32_t posx, int32_t posy, int32_t stcol) override;
    QString get_ShowChatMsg(const QString &usid, const QString &msg) override;
    QString get_ShowChatMsg(const QString &usid, int32_t msgid) override;

private:
    TQXMForm *m_Form;
};
