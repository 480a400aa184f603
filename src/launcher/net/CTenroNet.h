#pragma once
#include "ITenroNet.h"

// The launcher's sockets over Qt Network (the module TenroNet.so).
class TTenroNet : public ITenroNet
{
public:
    std::unique_ptr<ITenroTcpLink> make_TcpLink(QObject *parent, ITenroTcpLink::Events events) override;
    std::unique_ptr<ITenroLocalServer> listen_Local(const QString &name, bool userOnly,
                                                    std::function<void(const QByteArray &)> onRequest,
                                                    QString *err) override;
    void send_Local(const QString &name, const QByteArray &request, QObject *ctx, std::function<void(bool)> done,
                    int timeoutMs) override;
};
