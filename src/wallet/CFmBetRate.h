#pragma once
#include <QFrame>
#include <QImage>
#include <QString>
#include <cstdint>

class QLabel;

// The share bar of a bet area: the first side's colour left of the split, the second's right of
// it, with the two percentages at its ends.
class TFmBetRate : public QFrame
{
public:
    explicit TFmBetRate(QWidget *owner = nullptr);

    QLabel *LblBt_Fst = nullptr;
    QLabel *LblBt_Sct = nullptr;
    int32_t split_x = 0; // where the second colour starts, in pixels from the left
    // The two sides' bar pictures stretched to the bar; null while the pictures are missing (the
    // bar then shows two plain colours).
    QImage fstbmp, sctbmp;

    void do_ReDrawAll(int32_t rtfst, int32_t rtsct);
    void do_RelignAll();
    void do_CreAllImg();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int32_t m_fst = 0, m_sct = 0;
};
