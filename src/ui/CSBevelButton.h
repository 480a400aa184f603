/*
 * Declares a button built on one coloured label, with separate colours for rest, hover and press,
 * given as VCL values. A new rest colour shows at once; the other two show from the next mouse
 * event that uses them.
 */
#pragma once
#include <QFont>
#include <QWidget>

class QLabel;

// A flat coloured button: an inner raised panel whose colour follows the mouse (enter, press).
class TSBevelButton : public QWidget
{
    Q_OBJECT
public:
    explicit TSBevelButton(QWidget *parent = nullptr);

    unsigned int KZ_BBtnColor() const { return F_BBtnColor; }
    void set_KZ_BBtnColor(unsigned int c);
    unsigned int KZ_EnterColor() const { return F_EnterColor; }
    void set_KZ_EnterColor(unsigned int c) { F_EnterColor = c; }
    unsigned int KZ_DownColor() const { return F_DownColor; }
    void set_KZ_DownColor(unsigned int c) { F_DownColor = c; }
    QString Caption() const;
    void set_Caption(const QString &c);
    // Font and its caption colour (VCL value).
    void set_KZ_Font(const QFont &f, unsigned int color);
    // Calls QWidget::setEnabled as well, and changeEvent leads back here, so either call may be
    // used.
    void set_Enabled(bool e);

    QLabel *s_panel = nullptr;
    unsigned int panelColor() const { return s_curcol; }
    unsigned int captionColor() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void set_PanelColor(unsigned int c);
    void set_CaptionColor(unsigned int c);
    unsigned int F_BBtnColor = 0, F_EnterColor = 0, F_DownColor = 0;
    // s_bkfontcol is the caption colour to put back on enabling; s_curcol is the panel colour now
    // shown.
    unsigned int s_bkfontcol = 0, s_curcol = 0;
    bool s_isin = false, s_enabled = true;
};
