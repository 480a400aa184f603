#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

// What the change-face and change-nickname dialogs ask of the main window.
class IInfoPropsDlgHost
{
public:
    virtual ~IInfoPropsDlgHost() = default;
    // dSnd_Sts_UsInf with mark 1.
    virtual void send_StsUsInf(int32_t propsId, const QString &text) = 0;
    // The picture of a face id; null when there is none.
    virtual QImage get_UsFace(const QString &faceId) const = 0;
    // Runs the face picker; the chosen id, or empty.
    virtual QString pick_Face() = 0;
    virtual bool is_InWordShield(const QString &text) const = 0;
    virtual void show_Msg(const QString &text, int32_t seconds) = 0;
    // The wallet shown again after the dialog, with its wait panel while a change is on its way;
    // then the dialog is dropped from the register (window message 2032 with its type).
    virtual void infoDlg_Closed(int32_t dlgType, bool sent) = 0;
};
