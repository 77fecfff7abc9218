#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server on 127.0.0.1 for the life of a test. It answers 404 for a path that it has not been given.
class HttpServer {
public:
    HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    std::string Url(const std::string& path) const;

    /// Each returns the path's URL.
    std::string Serve(const std::string& path, const std::string& body);
    std::string Redirect(const std::string& path, const std::string& target);
    std::string Answer(const std::string& path, const std::string& response);

    std::vector<std::string> RequestedPaths();

private:
    void Respond(int connection);

    int m_socket;
    int m_port = 0;
    std::mutex m_lock;
    std::map<std::string, std::string> m_responses;
    std::vector<std::string> m_requested;
    std::thread m_thread;
};
