#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the web request tests. Each connection gets its own
// thread; every wait is bounded, so a broken test ends instead of hanging. Routes by path:
//   /ok/<anything>         200 with the body "body:<path>"
//   /drop/<n>/<anything>   closes the first n connections without answering, then as /ok
//   /missing/<anything>    404 with a short body
//   /gate/<anything>       answers as /ok once Open(path) is called
//   /headers               200 with the request's header lines as the body
//   /half/<anything>       announces 8 bytes, sends 4, and the other 4 once Open(path) is called
//   /size/<n>              200 with n bytes, their length announced
//   /stream/<n>            200 with n bytes, their length not announced (the end is the close)
//   /redirect<path>        302 to <path> on this server ("/redirect/ok/a" goes to "/ok/a")
//   /to/<url>              302 to <url> itself ("/to/file:///etc/hostname")
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class HttpTestServer {
public:
    HttpTestServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~HttpTestServer() {
        stop_ = true;
        {
            std::lock_guard lock(mutex_);
            cv_.notify_all();
        }
        acceptor_.join();
        for (auto& t : workers_) t.join();
        ::close(listen_);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Connections seen for a path (answered or dropped).
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    int TotalHits() {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [p, c] : hits_) n += c;
        return n;
    }
    void Open(const std::string& path) {
        std::lock_guard lock(mutex_);
        open_.insert(path);
        cv_.notify_all();
    }

private:
    void AcceptLoop() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    static void SendAll(int fd, const std::string& s) {
        std::size_t sent = 0;
        while (sent < s.size()) {
            const ssize_t n = ::send(fd, s.data() + sent, s.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void Serve(int fd) {
        std::string request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buf[2048];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        const std::string path = sp1 == std::string::npos || sp2 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        int hit = 0;
        {
            std::lock_guard lock(mutex_);
            hit = ++hits_[path];
        }
        std::string status = "200 OK";
        std::string body = "body:" + path;
        std::string extra;
        bool drop = false;
        bool answered = false;
        bool announce = true;
        if (path.rfind("/half/", 0) == 0) {
            SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\nhalf");
            std::unique_lock lock(mutex_);
            cv_.wait_for(lock, std::chrono::seconds(10), [&] { return stop_ || open_.count(path) > 0; });
            lock.unlock();
            SendAll(fd, "done");
            answered = true;
        } else if (path.rfind("/size/", 0) == 0 || path.rfind("/stream/", 0) == 0) {
            announce = path.rfind("/size/", 0) == 0;
            body.assign(std::stoul(path.substr(path.find('/', 1) + 1)), 'x');
        } else if (path.rfind("/redirect/", 0) == 0) {
            status = "302 Found";
            extra = "Location: " + path.substr(9) + "\r\n";
            body.clear();
        } else if (path.rfind("/to/", 0) == 0) {
            status = "302 Found";
            extra = "Location: " + path.substr(4) + "\r\n";
            body.clear();
        } else if (path.rfind("/drop/", 0) == 0) {
            const int n = std::stoi(path.substr(6));
            drop = hit <= n;
        } else if (path.rfind("/missing/", 0) == 0) {
            status = "404 Not Found";
            body = "no such thing";
        } else if (path.rfind("/gate/", 0) == 0) {
            std::unique_lock lock(mutex_);
            cv_.wait_for(lock, std::chrono::seconds(10), [&] { return stop_ || open_.count(path) > 0; });
        } else if (path == "/headers") {
            const auto start = request.find("\r\n") + 2;
            body = request.substr(start, request.find("\r\n\r\n") - start);
        }
        if (!drop && !answered)
            SendAll(fd, "HTTP/1.1 " + status + "\r\n" + extra +
                            (announce ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : std::string()) +
                            "Connection: close\r\n\r\n" + body);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, int> hits_;
    std::set<std::string> open_;
};
