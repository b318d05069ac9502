// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client tests: fixed answers by path, one
// connection at a time, and a record of the request targets it saw. No outside network needed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qb::test {

// Runs a small web server on its own thread for as long as the object lives. The constructor opens
// the listening socket and starts Serve, which accepts a connection, gathers bytes up to the blank
// line that ends the headers, hands them to Respond and closes the connection. A test registers
// answers through Route, builds addresses from Base and later reads Targets. routes_ and targets_
// are shared with the serving thread, so mutex_ guards both.
class LocalHttpServer {
  public:
    struct Answer {
        int status = 200;
        std::string body{};
        bool neverAnswer = false;  // holds the connection open without replying
    };

    LocalHttpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(listener_, 8);
        socklen_t length = sizeof(address);
        // The kernel picks the port at bind, so it has to be read back before Base can name it.
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: Serve polls listener_ until it sees the flag, so the descriptor is
        // closed only after the thread has ended.
        stopping_ = true;
        thread_.join();
        close(listener_);
    }

    void Route(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(answer);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }

  private:
    // Waits in 20 ms slices so that a set stopping_ is noticed soon even with no traffic. False
    // means only that the server is stopping; a timeout just polls again.
    bool WaitReadable(int fd) {
        while (!stopping_) {
            pollfd entry{fd, POLLIN, 0};
            if (poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(listener_)) {
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
                const ssize_t n = read(connection, buffer, sizeof(buffer));
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            Respond(connection, request);
            close(connection);
        }
    }

    void Respond(int connection, const std::string& request) {
        // "GET /path?query HTTP/1.1"
        const size_t start = request.find(' ') + 1, end = request.find(' ', start);
        // For "GET /a?x=1 HTTP/1.1" start is 4 and end is 10, giving "/a?x=1". With no space at
        // all, start wraps to 0 and the whole text is taken.
        const std::string target = request.substr(start, end - start);
        Answer answer{404, "missing"};
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(target);
            // The full target is recorded, but the lookup drops the query: "/a?x=1" finds the
            // route "/a".
            auto route = routes_.find(target.substr(0, target.find('?')));
            if (route != routes_.end()) answer = route->second;
        }
        if (answer.neverAnswer) {
            // Drains input until the client hangs up or the server stops. No other connection is
            // accepted meanwhile, since one thread does it all.
            while (WaitReadable(connection)) {
                char sink[256];
                if (read(connection, sink, sizeof(sink)) <= 0) break;
            }
            return;
        }
        const std::string response = "HTTP/1.1 " + std::to_string(answer.status) +
                                     " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + answer.body;
        size_t sent = 0;
        // write may take only part of the data, so the loop resumes from the first unsent byte.
        while (sent < response.size()) {
            const ssize_t n = write(connection, response.data() + sent, response.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::map<std::string, Answer> routes_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace qb::test
