#pragma once
#include "CTenroBocBoardMng.h"

#include <QStringList>
#include <memory>

class TKZHanvoSmcDgm;

// What a click on the commentator's board does in a study.
constexpr int32_t BOCMARK_STONE = 20;
constexpr int32_t BOCMARK_LETTER = 24;

// The commentator's board in a broadcast room: follows the relayed game (mode 14), browses its
// record (15) and holds studies with stones and letters (16). Every step it takes is sent so
// that the viewers' boards can follow; the mode numbers and indexes are wire values.
class TTenroBocPSDMng : public TTenroBocBoardMng
{
public:
    TTenroBocPSDMng(QWidget *Owner, int32_t goroad, TTenroResourceMIX *resmix, IGoBoardHost *host = nullptr);

    // ---- the relayed game
    void ini_StonesInfo(int32_t gmmode, int32_t gmroad, const QList<TTenroStone> &stids, int32_t ydsize);
    void net_RmGoStart(const TTENROGameRuleInfo &ruleinfo);
    // false for a point off the board or a colour that is not a stone's
    bool net_RmGoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_RmGoPass();
    void net_RmRegret();
    void clear_RMBoard(bool isretroad);

    // ---- the commentator's navigation; the results are the move index to show, or -1
    int32_t rmw_go_Next();
    int32_t rmw_go_Next5();
    int32_t rmw_go_End();
    int32_t rmw_go_ToNum(int32_t num);
    int32_t rmw_go_Pres();
    int32_t rmw_go_Pres5();
    int32_t rmw_go_Start();

    // ---- study
    void set_Mode_ToStudy();
    void set_Mode_ToStudyOver();
    void set_MarkMode(bool ison);
    void rmw_clrAllMark();
    // A click of the commentator in a study: a stone of the side to move, or the next letter.
    bool go_StudyStone(int32_t posx, int32_t posy);
    bool add_StudyMark(int32_t posx, int32_t posy);
    // The present study as a diagram of the given author; none outside a study.
    std::unique_ptr<TKZHanvoSmcDgm> get_NowScmDgm(const QString &usid) const;

    QList<TTenroStone> St_BoardStones;
    int32_t gm_now_mode = 1;
    int32_t Mark_Mode = BOCMARK_STONE;
    QChar Char_Add;

private:
    void send(int32_t trsid, const QStringList &more = {});
    void send_Mode();
    void clear_StudyMarks(bool issend);
    void takeBack_Study(int32_t count);
};
