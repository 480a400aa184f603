#pragma once

#include "CKZDlgRpSkinIntface.h"

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class TKZImgGdiBitBtn;

// The contest manager's editor of a GRPDSDT contest's club limits, optionally counting the
// contest in the subsidy statistics. Sends the change itself; result 1 when it left.
class TDlgCsmCtMngUpdRgsLmt : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCsmCtMngUpdRgsLmt();

    int32_t origpid1 = -1, origpid2 = -1, ori_vdst = -1;
    QString cnt_id;
    QLineEdit *LbEdt_SetNm1 = nullptr, *LbEdt_SetNm2 = nullptr, *LbEdt_GpNm1 = nullptr, *LbEdt_GpNm2 = nullptr;
    QLineEdit *LbEdt_GpID1 = nullptr, *LbEdt_GpID2 = nullptr;
    QRadioButton *RBtn_OnlyRgs = nullptr, *RBtn_UpdRgVd = nullptr;
    TKZImgGdiBitBtn *SBtn_Chk = nullptr, *SBtn_Ok = nullptr;
    // The club name of an id; empty when there is no such club.
    std::function<QString(int32_t)> groupName;

    void ini_Data(int32_t orivdst, const QString &cntid, const QString &cntname, const QString &setname1,
                  const QString &setname2, const QString &gpname1, const QString &gpname2, int32_t gpid1,
                  int32_t gpid2);
    void ini_Data(int32_t orivdst, const QString &cntid, const QString &cntname, const QString &setname1,
                  const QString &setname2);
    bool is_GpidOk(int32_t &gpid1, int32_t &gpid2, QString &errmsg);
    void SBtn_ChkClick();
    void SBtn_OkClick();
    void to_PaintInnerBkImg(bool) override { }

protected:
    void reject() override { done(2); }
};
