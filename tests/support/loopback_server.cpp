/*
 * Answers HTTP requests on a thread of its own, one connection after another, with the status and
 * body last stored under the mutex. Destruction shuts the listening socket down, which ends the
 * thread's loop.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(std::string status) : _status(std::move(status)) {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so the system picks a free one and getsockname reads it back.
    bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_socket, 8);
    socklen_t length = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    _thread.join();
    // After the join nothing else touches the held clients, so no lock is needed.
    for (int client : _held) close(client);
}

void LoopbackServer::Answer(std::string status, std::string body) {
    std::lock_guard lock(_mutex);
    _status = std::move(status);
    _body = std::move(body);
}

void LoopbackServer::Serve() {
    for (;;) {
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0) return;
        char buffer[2048];
        (void)read(client, buffer, sizeof buffer);
        std::string status, body;
        {
            std::lock_guard lock(_mutex);
            status = _status;
            body = _body;
        }
        // Counted before the answer goes out, so a client that has its answer is already in the
        // count.
        ++_requests;
        // An empty status is what Hang stores.
        if (status.empty()) {
            _held.push_back(client);
            continue;
        }
        const std::string answer = "HTTP/1.1 " + status +
                                   "\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + body;
        (void)write(client, answer.data(), answer.size());
        close(client);
    }
}
