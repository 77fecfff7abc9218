#include "tests/support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

std::string Response(const std::string& statusAndHeaders, const std::string& body) {
    return "HTTP/1.0 " + statusAndHeaders + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

HttpServer::HttpServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, generic, length) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection)) {
            Respond(connection);
        }
    });
}

HttpServer::~HttpServer() {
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
    const std::lock_guard lock(m_lock);
    m_responses[path] = response;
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
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);

    const std::lock_guard lock(m_lock);
    m_requested.push_back(path);
    const std::string response = m_responses.contains(path) ? m_responses[path] : Response("404 Not Found", "<error/>");
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
