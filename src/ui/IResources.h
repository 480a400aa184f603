#pragma once
#include <QImage>
#include <QString>

// Pictures of the resource libraries, as the skinned bases and the drawing utilities take them.
// The resource loader implements it; tests use a fake that draws simple pictures.
// A picture that is not there is a null QImage: callers then draw without it.
class IResources
{
public:
    virtual ~IResources() = default;

    // PNG picture of the program's own resources by number: title pictures 6000/6001 (minimise
    // normal, hover), 6010/6011 (maximise), 6020/6021 (restore), 6030/6031 (close), 7001 (title icon).
    virtual QImage get_ProgramPng(int resId) const = 0;

    // A single picture of the loader by its field name (the names in TResName below).
    virtual QImage get_Picture(const QString &name) const = 0;

    // Entry of one of the loader's picture lists; null when the list or the index is not there.
    virtual QImage get_ListPicture(const QString &listName, int index) const = 0;
    virtual int get_ListCount(const QString &listName) const = 0;
};

// Names the skinned controls ask for: the loader's field names.
namespace TResName {
// button backgrounds
inline constexpr const char *BTNBKIMG_DSB = "BTNBKIMG_DSB";
inline constexpr const char *BTNBKDARK_NM = "BTNBKDARK_NM";
inline constexpr const char *BTNBKDARK_HOT = "BTNBKDARK_HOT";
inline constexpr const char *BTNBKDARK_PRS = "BTNBKDARK_PRS";
inline constexpr const char *BTNBKLGTA_NM = "BTNBKLGTA_NM";
inline constexpr const char *BTNBKLGTA_HOT = "BTNBKLGTA_HOT";
inline constexpr const char *BTNBKLGTA_PRS = "BTNBKLGTA_PRS";
inline constexpr const char *BTNBKLGTB_NM = "BTNBKLGTB_NM";
inline constexpr const char *BTNBKLGTB_HOT = "BTNBKLGTB_HOT";
inline constexpr const char *BTNBKLGTB_PRS = "BTNBKLGTB_PRS";
inline constexpr const char *BTNTABRP_NM = "BTNTABRP_NM";
inline constexpr const char *BTNTABRP_HOT = "BTNTABRP_HOT";
inline constexpr const char *BTNTABRP_PRS = "BTNTABRP_PRS";
inline constexpr const char *BTNTABRP_HOT_2 = "BTNTABRP_HOT_2";
inline constexpr const char *BTNTABRP_HOT_3 = "BTNTABRP_HOT_3";
inline constexpr const char *SPgCtrlTabSelBk_Png = "SPgCtrlTabSelBk_Png";
// picture lists
inline constexpr const char *SMBTNList_A = "SMBTNList_A"; // small buttons: 0 normal, 1 hot, 2 pressed
inline constexpr const char *SMBTNList_B = "SMBTNList_B";
inline constexpr const char *bak_bmpList = "bak_bmpList";   // background tiles
inline constexpr const char *SBtnIcnList = "SBtnIcnList";   // small button icons, normal
inline constexpr const char *SBtnIcnAList = "SBtnIcnAList"; // ... disabled
inline constexpr const char *NormToolsBtnList = "NormToolsBtnList";
inline constexpr const char *NormToolsBtnAList = "NormToolsBtnAList";
inline constexpr const char *SclWvBtnList = "SclWvBtnList"; // the school rooms' sound bar
inline constexpr const char *SclWvBtnAList = "SclWvBtnAList";
inline constexpr const char *KZToolsBtnList = "KZToolsBtnList";
inline constexpr const char *KZToolsBtnList_A = "KZToolsBtnList_A";
inline constexpr const char *SMenuIconList = "SMenuIconList"; // menu icons (one list, no disabled faces)
inline constexpr const char *StoneIconList_GO = "StoneIconList_GO";
inline constexpr const char *StoneIconList_CC = "StoneIconList_CC";
inline constexpr const char *StoneIconList_IC = "StoneIconList_IC";
inline constexpr const char *StoneIconList_PD = "StoneIconList_PD";
// The side icons of a game kind: Go and gomoku (4) share the stones, every other kind is draughts'.
inline constexpr const char *stoneIconList(int gameKind)
{
    return gameKind == 0 || gameKind == 4 ? StoneIconList_GO
           : gameKind == 1                ? StoneIconList_CC
           : gameKind == 2                ? StoneIconList_IC
                                          : StoneIconList_PD;
}
} // namespace TResName

// Numbers of the title-bar pictures among the program's PNG resources.
namespace TTitleResId {
inline constexpr int MIN_NM = 6000, MIN_PS = 6001;
inline constexpr int MAX_NM = 6010, MAX_PS = 6011; // maximise face
inline constexpr int RST_NM = 6020, RST_PS = 6021; // restore face
inline constexpr int CLOSE_NM = 6030, CLOSE_PS = 6031;
inline constexpr int TITLE_ICON = 7001;
} // namespace TTitleResId
