#pragma once

#include "INetOut.h"

#include <QPointer>
#include <QTcpSocket>

// A client socket as a frame writer: writes only while connected, ignores write errors.
class TTenroSktOut : public INetOut
{
public:
    explicit TTenroSktOut(QTcpSocket *skt = nullptr) : m_Skt(skt) { }
    void set_Socket(QTcpSocket *skt) { m_Skt = skt; }
    QTcpSocket *get_Socket() const { return m_Skt; }
    void net_SendMsg(const QByteArray &frame) override
    {
        if (m_Skt && m_Skt->state() == QAbstractSocket::ConnectedState)
            m_Skt->write(frame);
    }

private:
    QPointer<QTcpSocket> m_Skt;
};
