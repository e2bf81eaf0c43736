// An HTTP server whose replies are given byte for byte, so that they can be wrong. Windows only.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

std::string RawReply(const std::string& status, const std::string& headers = "", const std::string& body = "");

// Sends one prepared reply on each connection and keeps the requests. An empty reply is silence. With a challenge,
// every request without credentials gets that instead.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> replies, std::string challenge = {});
    ~LoopbackServer();

    const std::string& Host() const { return host_; }
    std::string Url(const std::string& target = "/") const { return "http://" + host_ + target; }
    std::string Request(size_t index = 0) const;

private:
    void Serve(const std::string& reply);

    std::string challenge_;
    std::uintptr_t listener_;  // a SOCKET, whose header would have to come before every windows.h
    std::string host_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};
