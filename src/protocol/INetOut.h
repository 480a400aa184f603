#pragma once

class QByteArray;

// One connection of the main window that frames can be written to.
class INetOut
{
public:
    virtual ~INetOut() = default;
    // Writes the frame only while the connection is open; write errors are ignored.
    virtual void net_SendMsg(const QByteArray &frame) = 0;
};
