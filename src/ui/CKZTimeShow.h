#pragma once
#include <QFont>
#include <QWidget>

class QLabel;

// Clock display of the game rooms: a time in seconds as one to three two-digit fields, bold and
// centred on a rounded shape whose fill tells time left, time up or clock off.
class TKZTimeShow : public QWidget
{
    Q_OBJECT
public:
    explicit TKZTimeShow(QWidget *parent = nullptr);

    // The text of a time with 3 (h:mm:ss), 2 (mm:ss) or 1 (seconds of the minute) fields; "0" for v <= 0.
    static QString get_TmText(int v, int fields);

    int S_Time() const { return show_tm; }
    void set_S_Time(int v);
    bool S_Enabled() const { return show_enb; }
    void set_S_Enabled(bool e);
    QFont S_Font() const;
    void set_S_Font(const QFont &f);
    int S_TimeSize() const { return TmShow_Size; }
    void set_S_TimeSize(int n);

    void to_Repaint();
    void reset_ShowPos();
    void reset_ShapeColor();

    QString ShowText() const;
    unsigned int InnerColor() const { return in_color; }
    QLabel *Show_Label = nullptr;

    // Colours (VCL values) and the field count, set by the clock styles.
    unsigned int SColor_TmZero = 128;
    unsigned int SColor_TmSup = 159;
    unsigned int SColor_SFalse = 0x808080;
    unsigned int FntCol_Actv = 0xFFFFFF;
    unsigned int FntCol_DisEnb = 0xFFFFFF;
    int TmShow_Size = 3;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void set_LabelColor(unsigned int c);
    int show_tm = 0;
    bool show_enb = true;
    unsigned int in_color = 0x7C4207;
};
