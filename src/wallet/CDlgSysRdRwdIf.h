#pragma once
#include "CSPanelSkinForm.h"

#include <QImage>
#include <QString>
#include <cstdint>

class QLabel;
class QTimer;
class TKZImgGdiBitBtn;
class TQXPropsTMnger;
class TTenroImage;

// The reward notice: a stay-on-top window with a picture and a text, shown for a number of
// seconds counted down on its close button (0 or less: until closed). Closing asks the main window
// to drop it from the dialog register, which frees it.
class TDlgSysRdRwdIf : public TSPanelSkinForm
{
    Q_OBJECT
public:
    static constexpr int DLG_TYPE = 202;
    static constexpr int IMG_SIZE = 86;
    static constexpr int TEXT_WIDTH = 480;

    // props: where props pictures are found (may be null: no picture).
    explicit TDlgSysRdRwdIf(const TQXPropsTMnger *props = nullptr, QWidget *parent = nullptr);

    TTenroImage *Img_Sts = nullptr;
    QLabel *SLabel_Info = nullptr;
    TKZImgGdiBitBtn *SBtn_Close = nullptr;
    QTimer *Timer1 = nullptr;
    int32_t Show_Time = 0;
    QString CanCelBtn_Caption;

    void do_SetRwdInfo(int32_t propsId, int32_t count, int32_t seconds);
    // A null picture with an empty text changes nothing.
    void do_SetShowImgAndStr(const QImage &img, const QString &text, int32_t seconds);

    // The text a reward of a props id and count shows.
    static QString get_RwdText(int32_t propsId, int32_t count);

    void Timer1Timer();
    void SBtn_CloseClick();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void placeContent(bool withPicture);

    const TQXPropsTMnger *m_props = nullptr;
};
