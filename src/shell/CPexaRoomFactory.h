#pragma once
#include "IRoomFactory.h"

class TQXMForm;

// The room frames Pexa can show, made with the main window as their host.
class TPexaRoomFactory : public IRoomFactory
{
public:
    explicit TPexaRoomFactory(TQXMForm *form) : m_Form(form) { }
    TTenroFrameInterface *crt_RoomFrame(TRoomKind kind, QWidget *parent) override;

private:
    TTenroFrameInterface *make_Frame(TRoomKind kind, QWidget *parent);

    TQXMForm *m_Form;
};
