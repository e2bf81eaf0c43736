// Serves a sample market on loopback until it is killed. Its only output is the port, once it accepts connections.
// For the benchmark, /served lists the requests since it was last asked: "<Unix time of the reply in µs> <target>".
#include <httplib.h>

#include <charconv>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "sample_provider/replies.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";

using Options = std::map<std::string_view, int>;

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; index += 2) {
        if (index + 1 == argc || !options.contains(argv[index])) return false;
        const std::string_view text = argv[index + 1];
        int& value = options[argv[index]];
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error != std::errc() || end != text.end() || value < 0) return false;
    }
    return options["--stocks"] <= SampleMarket::kMaxStocks;
}

class RequestLog {
public:
    void Add(const std::string& target) {
        const auto time = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
        const std::lock_guard lock(mutex_);
        lines_ += std::to_string(time) + ' ' + target + '\n';
    }

    std::string Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::string lines_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options = {{"--stocks", 200}, {"--seed", 1}, {"--delay", 0}};
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: sample_provider [--stocks COUNT] [--seed NUMBER] [--delay MILLISECONDS]\n";
        return 2;
    }
    const SampleMarket market(options["--stocks"], options["--seed"]);
    const std::chrono::milliseconds delay(options["--delay"]);

    httplib::Server server;
    server.set_tcp_nodelay(true);  // or every reply's body would wait for the acknowledgement of its headers
    RequestLog served;
    server.Get("/served", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(served.Take(), "text/plain");
    });
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const auto due = std::chrono::steady_clock::now() + delay;
        const SampleReply reply = AnswerRequest(market, request.target);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        std::this_thread::sleep_until(due);
        served.Add(request.target);
    });

    const int port = server.bind_to_any_port(kLoopback);
    if (port < 0) {
        std::cerr << "sample_provider: cannot listen on " << kLoopback << '\n';
        return 1;
    }
    std::cout << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
