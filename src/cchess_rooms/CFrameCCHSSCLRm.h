#pragma once
#include "CFrameCCHSSclRoomBase.h"
#include "ICChsSclRooms.h"

#include <memory>

class QCheckBox;
class QMenu;
class QPushButton;
class TKZCCSCLMng;

// The teacher's side of a Chinese-chess school room (type 1): the demonstration board with its
// tools, the users, the chat. The board's requests go out through the handler.
class TFrameCCHSSCLRm : public TFrameCCHSSclRoomBase, public ICChsSclRoom
{
public:
    static constexpr int SFRM_TYPE = 1;

    TFrameCCHSSCLRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSSCLRm() override;

    int get_RoomType() const override { return SFRM_TYPE; }
    TKZCCSclBoardBase *board() const override;
    TKZCCSCLMng *manager() const { return Mng_Scl.get(); }

    // ==== ICChsSclRoom
    void ini_AllRmInfo(const TCCSclRmState &st) override;
    void NtRc_SvSingQP(const QString &qpinfo) override;
    void rmAct_SetMdCBDAdd() override { }
    void rmAct_AddOneStone(int32_t, int32_t, int32_t, int32_t) override { }
    void rmAct_AddMark(int32_t, int32_t, const QString &) override { }
    void rmAct_SetMdCBDPlay() override { }
    void rmAct_PlayStep(int32_t, int32_t, int32_t, int32_t) override { }

    void set_ButtonOpe();
    // The tool actions, as the buttons run them.
    void do_Tool(const QString &name);
    void choose_Piece(int32_t stcol, int32_t sttype);
    void load_LocalFile(const QString &path);

    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                *Btn_LoadSGF = nullptr, *Btn_ClearMark = nullptr, *Btn_ClearSGF = nullptr, *Btn_NewBoard = nullptr,
                *Btn_AddRedStone = nullptr, *Btn_AddBlackStone = nullptr, *Btn_AddCht = nullptr;
    QCheckBox *ChkBox_Add = nullptr;

private:
    std::unique_ptr<TKZCCSCLMng> Mng_Scl;
    QMenu *menu_Pieces(int32_t stcol);
    void show_QPInfo();
};
