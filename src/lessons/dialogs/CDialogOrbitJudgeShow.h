#pragma once
#include <QFrame>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

// A room whose board shows a territory judgement the popup reports on.
class IOrbitJudgeRoom
{
public:
    virtual ~IOrbitJudgeRoom() = default;
    // The popup closed: the board's territory view goes off.
    virtual void toclose_OrbitJudge() = 0;
};

// The outcome of a territory judgement: both sides' judged scores, the stones each captured in
// play and who leads by how much. A child of its room, it lives inside the room's page: it goes
// with the tab and moves with the main window, and is never over other programs. Closing it in
// any way turns the board's territory view off through the room.
class TDialogOrbitJudgeShow : public QFrame
{
public:
    explicit TDialogOrbitJudgeShow(QWidget *parent);

    // Totals and judged dead stones of black and white, then the stones captured in play.
    void set_OrbitInfo(int32_t bktotal, int32_t wttotal, int32_t bkdead, int32_t wtdead, int32_t bkcapt,
                       int32_t wtcapt);
    // Who leads and by how much; a tie reads as white by 0.
    static QString get_LeadLine(int32_t bktotal, int32_t wttotal);
    // Places the popup at its room's right edge, vertically centred, and shows it over the room's
    // other controls.
    void show_AtRight();

    QLabel *Label_BKSC = nullptr, *Label_WTSC = nullptr, *Label_BKDead = nullptr, *Label_WTDead = nullptr,
           *Shp_Res = nullptr;
    QPushButton *Btn_Close = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void tell_Room();
};
