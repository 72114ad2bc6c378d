#pragma once
// One blocking HTTP GET on libcurl: no redirects followed (the caller decides),
// only http and https, TLS peers and host names verified, proxy set
// explicitly so the environment's proxy variables are never read.
#include <QByteArray>
#include <QString>
#include <chrono>

namespace HttpGet {

struct Proxy {
    QString host;      // empty: connect directly
    int port = 80;     // 1 to 65535
    bool sendCredentials = false;
    QString user;
    QString password;
};

struct Request {
    QString url;
    Proxy proxy;
    std::chrono::milliseconds timeout{30000};
    QString caBundle;  // empty: the system's certificate authorities
};

struct Reply {
    bool answered = false;  // false: no connection, time-out, refused, TLS failure
    int status = 0;
    QByteArray location;    // the "Location" header, empty when absent
    QByteArray body;
    QString error;          // why no reply came, for logs and tests
};

// The largest body kept; a longer reply counts as no reply.
inline constexpr qsizetype kMaxBody = 64 * 1024 * 1024;

Reply get(const Request &request);

} // namespace HttpGet
