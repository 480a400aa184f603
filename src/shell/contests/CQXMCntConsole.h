#pragma once

#include "IQXCntConsoleHost.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TQXMBoxes;
class TQXMContests;
class TQXMClubContests;
class TQXMSettings;
struct TQXCntZoneKeep;
class TDlgQXCntMng;
class TDlgQXCntOpe;
class TKZQXCsmCntUserInfo;
class TTenroUserInfo;

// The contest desk's side of the official contest console and the participants' view: it makes
// them for the window's dialog register (types 11 and 10), answers what they ask of the window and
// the contest model, and puts the open one in the general handler's targets.
class TQXMCntConsole : public IQXCntConsoleHost
{
public:
    TQXMCntConsole(TQXMBoxes &boxes, TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings,
                   const TQXCntZoneKeep &keep);
    ~TQXMCntConsole() override;
    TQXMCntConsole(const TQXMCntConsole &) = delete;
    TQXMCntConsole &operator=(const TQXMCntConsole &) = delete;

    // The open windows (null when closed).
    TDlgQXCntMng *console() const;
    TDlgQXCntOpe *view() const;

    // What the zone's replies change in the open window, after the model has them.
    void ntf_ScrCntAtvNow(bool isactive);
    void ntf_PsJsList(const QString &cntid, const std::vector<std::unique_ptr<TKZQXCsmCntUserInfo>> &uslst,
                      bool results);
    void ntf_PsJsCntChanged();
    // A stage of a knockout contest moved on: a participant's open view shows it.
    void ntf_StageChanged();

    // IQXCntConsoleHost
    TKZQXCntGmMng *cnt_Mng() const override;
    TKZQXCntSelfInfo *cnt_SelfInfo() const override;
    bool can_RgsQXScrCnt() const override;
    QString err_Text(int32_t code) const override;
    void show_Msg(const QString &text) override;
    QString grp_Name(int32_t grpid) const override;
    int32_t grp_LogoIdx(int32_t grpid) const override;
    QImage icon_Img(int32_t idx) const override;
    void show_Modal(QDialog *dlg) override;
    QString self_Id() const override;
    QString self_Nick() const override;
    bool self_IsPtMng() const override;

private:
    TQXMBoxes &m_Boxes;
    TQXMContests &m_Cnt;
    TQXMClubContests &m_ClubCnt;
    TQXMSettings &m_Settings;
    const TQXCntZoneKeep &m_Keep;
    std::function<QWidget *(int)> m_Prior;
    QPointer<TDlgQXCntMng> m_Mng;
    QPointer<TDlgQXCntOpe> m_Ope;
    std::unique_ptr<TKZQXCntSelfInfo> m_Self;

    QWidget *make(int dgtp);
    static TTenroUserInfo *me();
};
