#pragma once

class QWidget;
class TTenroFrameInterface;

// Every room frame the main window can put on a tab. The kinds name the frame class, not the
// room's role: a play room opened as player or as onlooker is one kind.
enum class TRoomKind {
    PlayGo,       // Go play room (player or look-on)
    SchoolGo,     // Go school room, teacher side
    SchoolLkOnGo, // Go school look-on room, listener side
    CntGmGo,      // Go contest game room
    VRGmGo,       // Go relayed (virtual) game room
    BocGo,        // Go broadcast room, commentator side
    BocLkOnGo,    // Go broadcast look-on room
    RecdLkOnGo,   // lesson-record look-on rooms, room numbers -100, -200, -300
    RecdLkOnCC,
    RecdLkOnIC,
    QPPcGo, // record replay rooms, room numbers -102, -202, -302, -402
    QPPcCC,
    QPPcIC,
    QPPcPD,
    SGFMaker,     // Go record maker, room number -101
    PlayCC,       // Chinese-chess play room (player or look-on)
    SchoolCC,     // Chinese-chess school room, teacher side
    SchoolLkOnCC, // Chinese-chess school look-on room, listener side
    PlayIC,       // chess play room (player or look-on)
    PlayPD,       // draughts play room (player or look-on)
    CntGmPD,      // draughts contest game room in a tab
    CntGmCC,      // Chinese-chess contest game room in a tab
    VRGmCC,       // Chinese-chess relayed (virtual) game room
    BocCC,        // Chinese-chess broadcast room, commentator side
    BocLkOnCC,    // Chinese-chess broadcast look-on room
    CntGmIC,      // chess contest game room in a tab
    VRGmIC,       // chess virtual-game room, operator side
    BocIC,        // chess broadcast room, commentator side
    BocLkOnIC,    // chess broadcast look-on room
    SchoolIC,     // chess school room, teacher side
    SchoolLkOnIC, // chess school room, pupil side
    Lottery,      // lottery room (frame type 100)
    Reward,       // reward-box room (101)
    NetBoc,       // web-broadcast room (102)
};

// Makes room frames by kind. Each room's issue fills in its kind; a kind the program cannot
// make yet gives null and no tab is opened.
class IRoomFactory
{
public:
    virtual ~IRoomFactory() = default;
    // A new frame as a child of parent; the caller owns it through the widget tree.
    virtual TTenroFrameInterface *crt_RoomFrame(TRoomKind kind, QWidget *parent) = 0;
};
