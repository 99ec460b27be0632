/*
 * Serves set HTTP answers to a test on the loopback interface, from a thread of its own. The
 * constructor binds and listens before it starts that thread, so a client can connect as soon as
 * the object exists. The thread takes one connection at a time: it reads the request's head, notes
 * the target and sends the bytes set for its path. A mutex guards the answers and the list of
 * requests, which both threads use.
 */
#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

/// A web server on this machine, which gives each path the answer that the test has set, and any other a 404.
class LocalServer {
public:
    LocalServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // A proxy named in the environment could not reach this server.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so the system picks a free one; getsockname then writes it back into
        // this same structure.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, 16) != 0 ||
            getsockname(listener_, generic, &size) != 0) {
            throw std::runtime_error("can't start the local server");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LocalServer() {
        // The shutdown makes a blocked accept fail, which ends the loop in Serve. The kept
        // connections are closed after the join because the thread adds to their list without the
        // lock.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        for (const int connection : keptWaiting_) close(connection);
        close(listener_);
    }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    /// Each line of `headers` ends in "\r\n".
    void Answer(const std::string& path, int status, std::string_view body, std::string_view headers = {}) {
        AnswerRaw(path, fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                                    body.size(), headers, body));
    }
    /// Sends exactly these bytes and hangs up.
    void AnswerRaw(const std::string& path, std::string bytes) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(bytes);
    }
    /// Takes the request and says nothing.
    void NeverAnswer(const std::string& path) { AnswerRaw(path, ""); }

    /// The paths asked for so far, with their queries.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            const std::string answer = Note(ReadTarget(connection));
            // The connection stays open, so the client waits for an answer instead of seeing a
            // hang-up.
            if (answer.empty()) {
                keptWaiting_.push_back(connection);
                continue;
            }
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    static std::string ReadTarget(int connection) {
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string head;
        for (char byte; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
        // For "GET /a?b=1 HTTP/1.1" the start is 4 and the target "/a?b=1". Without a space, npos
        // + 1 wraps to 0 and the whole head is the target.
        const std::size_t start = head.find(' ') + 1;
        return head.substr(start, head.find(' ', start) - start);
    }

    std::string Note(const std::string& target) {
        const std::lock_guard lock(mutex_);
        requests_.push_back(target);
        // The lookup leaves out the query, so "/a?b=1" gets the answer set for "/a".
        const auto found = answers_.find(target.substr(0, target.find('?')));
        return found != answers_.end() ? found->second : "HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n";
    }

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::vector<int> keptWaiting_;
    std::thread thread_;
};
