#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QString>
#include <cstdint>

class IInfoPropsDlgHost;
class QLabel;
class QPushButton;
class TTenroImage;

// The change-face dialog of props 3001: the current and the new face; OK sends the change.
class TDlgStsChgSysFace : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr int DLG_TYPE = 200;

    explicit TDlgStsChgSysFace(IInfoPropsDlgHost *host);

    TTenroImage *Img_Fc_Ori = nullptr, *Img_Fc_New = nullptr;
    QLabel *Lbl_Arrow = nullptr, *Lbl_Note = nullptr;
    QPushButton *SBtn_Ok = nullptr, *SBtn_Cnl = nullptr;
    QString new_fcid;
    bool issel_ok = false;
    int32_t sts_id = 3001;

    void do_SelNewFace();
    // Takes a face id when it is a plain id whose picture loads; false otherwise.
    bool take_Face(const QString &faceid);
    void SBtn_OkClick();
    void to_PaintInnerBkImg(bool) override { }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    IInfoPropsDlgHost *m_host;
    bool m_closed = false;
};
