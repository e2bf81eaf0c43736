/*
 * Serves prepared replies on a loopback port, one connection after another, from a thread that the
 * constructor starts. Serve accepts a client, reads its request, stores it under the mutex and
 * sends the reply, while Request reads the stored texts from the test's own thread. The destructor
 * depends on closing the listener before it joins.
 */
#include <winsock2.h>

#include "support/loopback_server.h"

namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    const size_t end = request.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const size_t header = request.find(kLengthHeader);
    // A missing header gives npos, which is greater than end, so the body counts as empty.
    const size_t bodySize = header < end ? std::atoi(&request[header + kLengthHeader.size()]) : 0;
    return request.size() >= end + 4 + bodySize;
}

void SendAndClose(SOCKET client, const std::string& reply) {
    send(client, reply.data(), static_cast<int>(reply.size()), 0);
    closesocket(client);
}

}  // namespace

std::string RawReply(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

LoopbackServer::LoopbackServer(std::vector<std::string> replies, std::string challenge) : challenge_(challenge) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    // The port in the address is still 0, so the system picks a free one, and getsockname reads it
    // back.
    bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener_, SOMAXCONN);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::jthread([this, replies] {
        for (const std::string& reply : replies) Serve(reply);
    });
}

LoopbackServer::~LoopbackServer() {
    // This makes a waiting accept fail, so that Serve returns. Joining first could wait forever.
    closesocket(listener_);
    thread_.join();
    WSACleanup();
}

std::string LoopbackServer::Request(size_t index) const {
    const std::lock_guard lock(mutex_);
    return index < requests_.size() ? requests_[index] : "";
}

void LoopbackServer::Serve(const std::string& reply) {
    const SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    std::string request;
    // For an empty reply the end of the request does not stop the loop, which reads on until the
    // client gives up.
    char byte = 0;
    while ((reply.empty() || !IsWhole(request)) && recv(client, &byte, 1, 0) == 1) request += byte;
    // The challenge uses up the connection but not the reply, which waits for a request with
    // credentials.
    if (!challenge_.empty() && request.find("Authorization:") == std::string::npos) {
        SendAndClose(client, challenge_);
        return Serve(reply);
    }
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    SendAndClose(client, reply);
}
