#pragma once
#include "CFmEntRoomBase.h"

#include <QList>
#include <memory>
#include <vector>

class QLabel;
class QTimer;
class QToolButton;
class TKZTimeShow;
class TKZUserRewardInfo;

// The reward-box room: in each turn the server puts boxes in the room; after the entry countdown
// each user may open boxes for copper, up to the per-turn allowance, and each box holds a reward.
class TFmEntRndReward : public TFmEntRoomBase
{
public:
    static constexpr int PLACES = 4;

    explicit TFmEntRndReward(QWidget *owner = nullptr);
    ~TFmEntRndReward() override;

    int32_t rwd_turn = 0;
    int32_t rwd_allct = 0;
    int32_t rwd_rmdct = 0;
    int32_t self_getct = 0;
    bool fst_show = true;

    QTreeWidget *ListView_RwdIf = nullptr;
    QLabel *Lbl_RwdAllNt_Cap = nullptr, *Lbl_RwdRmdCt_Cap = nullptr, *Lbl_OpStTm_Cap = nullptr;
    TKZTimeShow *STime_Rmd = nullptr;
    QPushButton *SBtn_Open = nullptr;
    QToolButton *Img_BoxOpS = nullptr;      // the closed box; enabled with SBtn_Open
    QList<QLabel *> Img_OpBox, Lbl_RwdNote; // places 1-4
    QTimer *Timer_DwCt = nullptr;

    int get_RoomType() const override { return 101; }
    QString get_FrameTitleInfo() override;

    void ini_RwdRmInfo(int32_t rmid, int32_t turn, int32_t allbox, int32_t rmdbox, const QStringList &usids,
                       const std::vector<std::unique_ptr<TKZUserRewardInfo>> &rwdlist);
    void dRec_OpenBox(int nowst, int rwdcount, const QString &sfgd, const QString &sgsv, const QString &sgcp) override;
    void dRec_OpenBox_Error(int errcode) override;
    void dRec_RewardRmChged(int nowst, int rmdbox, int uscouty, int usgrp, const QString &usnick,
                            int usrwdcount) override;
    void dRec_RewardRmNewOpen(int nowst, int allbox) override;

    void doOpen_Box();
    void Timer_DwCtTimer();
    // One reward row; the own nickname counts as an own box only when countOwn is set.
    void add_UsRwdInfoToList(const TKZUserRewardInfo &info, bool countOwn);
    bool is_OpenEnabled() const;
    static int32_t allowance();

private:
    void set_OpenEnabled(bool e);
    void set_CountLabels();
    // Shows the entry countdown unless it is over or no box is left; true when it runs.
    bool start_Countdown(int32_t boxes);
};
