#pragma once

#include <chrono>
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
    /// Sends the head at once, then a byte of the body every `gap`.
    std::string Trickle(const std::string& path, const std::string& body, std::chrono::milliseconds gap);
    /// Sends the head and the first `sent` bytes of the body, then nothing until the client hangs up.
    std::string Stall(const std::string& path, const std::string& body, std::size_t sent);

    std::vector<std::string> RequestedPaths();

private:
    /// `response` goes out `atOnce` bytes at first and then a byte every `gap`.
    struct Reply {
        std::string response;
        std::size_t atOnce = 0;
        std::chrono::milliseconds gap{};
    };

    std::string Answer(const std::string& path, Reply reply);
    void Respond(int connection);

    int m_socket;
    int m_port = 0;
    std::mutex m_lock;
    std::map<std::string, Reply> m_replies;
    std::vector<std::string> m_requested;
    std::thread m_thread;
};
