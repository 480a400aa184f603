#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QString>
#include <cstdint>

class IInfoPropsDlgHost;
class QLabel;
class QLineEdit;
class QPushButton;

// The change-nickname dialog of props 3002: the current nickname and a new one, checked before
// it is sent.
class TDlgStsChgNick : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr int DLG_TYPE = 201;

    explicit TDlgStsChgNick(IInfoPropsDlgHost *host);

    QLabel *Lbl_Ori = nullptr, *Lbl_New = nullptr;
    QLineEdit *Edt_Ori = nullptr, *Edt_New = nullptr;
    QPushButton *SBtn_Ok = nullptr, *SBtn_Cnl = nullptr;
    bool issel_ok = false;
    int32_t sts_id = 3002;

    void SBtn_OkClick();
    void to_PaintInnerBkImg(bool) override { }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    IInfoPropsDlgHost *m_host;
    bool m_closed = false;
};
