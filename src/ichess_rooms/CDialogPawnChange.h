#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>

class QLabel;
class QPushButton;
class TTenroResourceMIX;

// The piece a pawn becomes on the last rank: queen, bishop, knight or rook in the mover's
// colour, the chosen one framed in red. change_type is read whatever closed the window, so a
// window closed by other means gives the current choice (queen unless another was clicked).
class TDialogPawnChange : public QDialog
{
    Q_OBJECT
public:
    // resmix may be null: the pieces are then drawn as letters.
    explicit TDialogPawnChange(QWidget *owner, TTenroResourceMIX *resmix);

    // Piece types: 2 queen, 3 bishop, 4 knight, 5 rook.
    uint8_t change_type = 2;
    // 1 white, 2 black.
    uint8_t img_color = 1;

    QLabel *Image_Queen = nullptr, *Image_Bishop = nullptr, *Image_Knight = nullptr, *Image_Rook = nullptr;
    QPushButton *Btn_Ok = nullptr;
    // How many times the piece pictures were drawn (for checking that a repeated choice does not
    // redraw).
    int m_DrawCount = 0;

    void set_StoneCol(int32_t stcol);
    // The click handlers of the four pictures.
    void choose(int32_t type);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void draw_Pieces();
    QImage piece_Image(int32_t type) const;
    QLabel *image_Of(int32_t type) const;
    TTenroResourceMIX *m_Res = nullptr;
    QImage m_Bak; // the dialog's ground, tiled
};
