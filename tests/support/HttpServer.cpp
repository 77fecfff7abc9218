/*
 * Answers HTTP requests on a loopback port from a thread of its own, with replies that a test
 * registers by path. A reply is kept as its full bytes, the number to send at once and the pause
 * between the remaining ones, so plain, slow and stalled answers share one sending routine. The
 * replies and the list of requested paths are shared with the test's threads under m_lock.
 */
#include "tests/support/HttpServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

/// A stalled reply waits at most this long for the client to hang up, so that a client that never does cannot keep
/// the test from ending.
constexpr int LongestStallMilliseconds = 120'000;
// Marks a stalled reply; Respond compares against it and does not sleep for it.
constexpr std::chrono::milliseconds NeverAgain = std::chrono::milliseconds::max();

std::string Head(const std::string& statusAndHeaders, std::size_t length) {
    return "HTTP/1.0 " + statusAndHeaders + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string Response(const std::string& statusAndHeaders, const std::string& body) {
    return Head(statusAndHeaders, body.size()) + body;
}

bool Send(int connection, const char* bytes, std::size_t count) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and by
    // default end the test program. A partial send counts as failure too.
    return send(connection, bytes, count, MSG_NOSIGNAL) == static_cast<ssize_t>(count);
}

void AwaitHangUp(int connection) {
    pollfd watched{connection, POLLIN, 0};
    char byte = 0;
    // Bytes that still arrive are discarded, and each one starts the wait afresh. A hang-up makes
    // read return 0, which ends the loop.
    while (poll(&watched, 1, LongestStallMilliseconds) == 1 && read(connection, &byte, 1) == 1) {
    }
}

}  // namespace

HttpServer::HttpServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, so the system picks a free one, and getsockname reads it back for
    // Url.
    if (bind(m_socket, generic, length) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    m_port = ntohs(address.sin_port);
    // Started once the port is known. Connections are served one after another, so a slow or
    // stalled reply holds up the next client.
    m_thread = std::thread([this] {
        for (int connection = 0; (connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;
             close(connection)) {
            Respond(connection);
        }
    });
}

HttpServer::~HttpServer() {
    // On Linux this wakes the blocked accept4 with an error, which ends the loop. The socket is
    // closed only after the join, since the thread uses it until then.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string HttpServer::Serve(const std::string& path, const std::string& body) {
    return Answer(path, Response("200 OK", body));
}

std::string HttpServer::Redirect(const std::string& path, const std::string& target) {
    return Answer(path, Response("302 Found\r\nLocation: " + target, ""));
}

std::string HttpServer::Answer(const std::string& path, const std::string& response) {
    return Answer(path, Reply{response, response.size()});
}

std::string HttpServer::Trickle(const std::string& path, const std::string& body, std::chrono::milliseconds gap) {
    const std::string head = Head("200 OK", body.size());
    return Answer(path, Reply{head + body, head.size(), gap});
}

std::string HttpServer::Stall(const std::string& path, const std::string& body, std::size_t sent) {
    const std::string head = Head("200 OK", body.size());
    return Answer(path, Reply{head + body, head.size() + sent, NeverAgain});
}

std::string HttpServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_lock);
    m_replies[path] = std::move(reply);
    return Url(path);
}

std::vector<std::string> HttpServer::RequestedPaths() {
    const std::lock_guard lock(m_lock);
    return m_requested;
}

void HttpServer::Respond(int connection) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) {
        request += byte;
    }
    // In "GET /a HTTP/1.0" the path starts at 4 and the next space is at 6, which gives "/a". With
    // no space at all, npos + 1 wraps to 0 and the whole request is taken.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);

    Reply reply;
    {
        const std::lock_guard lock(m_lock);
        m_requested.push_back(path);
        const std::string missing = Response("404 Not Found", "<error/>");
        // The reply is copied so that the lock is not held during a slow send. Checking first
        // keeps operator[] from adding an empty reply for an unknown path.
        reply = m_replies.contains(path) ? m_replies[path] : Reply{missing, missing.size()};
    }
    const std::string& response = reply.response;
    if (!Send(connection, response.data(), reply.atOnce)) {
        return;
    }
    if (reply.gap == NeverAgain) {
        AwaitHangUp(connection);
        return;
    }
    for (std::size_t next = reply.atOnce; next < response.size() && Send(connection, &response[next], 1); ++next) {
        std::this_thread::sleep_for(reply.gap);
    }
}
