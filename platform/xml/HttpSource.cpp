#include "platform/xml/HttpSource.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "platform/win32/Descriptor.h"
#include "platform/xml/Failure.h"
#include "platform/xml/InheritableSockets.h"

namespace Platform::Xml {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr long PatienceInSeconds = 30;
constexpr int PollMilliseconds = 250;
constexpr long FirstSuccessStatus = 200;
constexpr long LastSuccessStatus = 299;
constexpr std::size_t ReadingSize = 64 * 1024;

/// The multi handle's wakeup pair is made without close-on-exec.
CURLM* NewDriver() {
    const InheritableSockets before;
    CURLM* const driver = curl_multi_init();
    before.SealNewOnes();
    return driver;
}

/// OpenSSL opens the bundle of trusted certificates without close-on-exec, so we read it and hand it over. Empty when
/// it cannot be read, and libcurl then opens it as before.
std::string TrustedCertificates(CURL* transfer) {
    const char* path = nullptr;
    std::string bundle;
    if (curl_easy_getinfo(transfer, CURLINFO_CAINFO, &path) != CURLE_OK || path == nullptr) {
        return bundle;
    }
    const Descriptor file(open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY));
    std::string buffer(ReadingSize, '\0');
    ssize_t count = -1;
    while (file && (count = ReadSome(file.Get(), buffer.data(), buffer.size())) > 0) {
        bundle.append(buffer, 0, static_cast<std::size_t>(count));
    }
    return count == 0 ? bundle : std::string();
}

/// A transfer that advances only when it is read from, so that a hostile server cannot fill the memory ahead of the
/// parser.
class HttpSource : public StreamSource {
public:
    explicit HttpSource(const Location& location) : StreamSource(location) {
        Configure();
        if (curl_multi_add_handle(m_driver.get(), m_transfer.get()) != CURLM_OK) {
            throw std::bad_alloc();
        }
    }

    ~HttpSource() override { curl_multi_remove_handle(m_driver.get(), m_transfer.get()); }

    void AwaitAnswer() {
        AwaitBytes();
        RequireSuccessStatus();
        const char* url = nullptr;
        if (curl_easy_getinfo(m_transfer.get(), CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url != nullptr) {
            const Location answered = Location::FromText(url);
            m_location = answered.IsRemote() ? answered : m_location;
        }
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode code = curl_easy_setopt(m_transfer.get(), option, value); code != CURLE_OK) {
            Fail(INET_E_RESOURCE_NOT_FOUND, curl_easy_strerror(code));
        }
    }

    void Configure() {
        Set(CURLOPT_URL, m_location.Text().c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // libcurl gives up on a stall in connecting, and AwaitBytes on one after it: libcurl's low-speed limit is an
        // average, which also gives up on a server that is slow but alive.
        Set(CURLOPT_CONNECTTIMEOUT, PatienceInSeconds);
        Set(CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
        TrustCertificatesFromMemory();
        Set(CURLOPT_RESOLVER_START_FUNCTION, &StartResolving);
        Set(CURLOPT_RESOLVER_START_DATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Keep);
        Set(CURLOPT_WRITEDATA, this);
    }

    void TrustCertificatesFromMemory() {
        std::string bundle = TrustedCertificates(m_transfer.get());
        if (!bundle.empty()) {
            curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        }
    }

    /// A program that the host starts during the transfer must not inherit the connection.
    static curl_socket_t OpenSocket(void* /*self*/, curlsocktype /*purpose*/, curl_sockaddr* address) noexcept {
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    /// The resolver makes its sockets in the call to curl_multi_perform that follows.
    static int StartResolving(void* /*resolver*/, void* /*reserved*/, void* self) noexcept {
        try {
            // A redirect may start another look-up in the same call; the first note covers both.
            if (std::optional<InheritableSockets>& before = static_cast<HttpSource*>(self)->m_beforeResolving;
                !before) {
                before.emplace();
            }
        } catch (const std::exception&) {
            // Without the note, the resolver's sockets stay as libcurl made them.
        }
        return 0;
    }

    /// Bytes that there is no room for end the transfer, and are then a shortage of memory, not a failed fetch.
    static std::size_t Keep(char* bytes, std::size_t /*one*/, std::size_t count, void* self) noexcept {
        HttpSource& source = *static_cast<HttpSource*>(self);
        try {
            source.m_arrived.append(bytes, count);
            return count;
        } catch (const std::bad_alloc&) {
            source.m_isShort = true;
        } catch (const std::exception&) {
            // Any other failure ends the transfer as a failed fetch.
        }
        return 0;
    }

    std::size_t Receive(char* buffer, std::size_t capacity) override {
        if (m_taken == m_arrived.size()) {
            m_arrived.clear();
            m_taken = 0;
            AwaitBytes();
        }
        const std::size_t count = m_arrived.copy(buffer, capacity, m_taken);
        m_taken += count;
        return count;
    }

    void AwaitBytes() {
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(PatienceInSeconds);
        while (m_running != 0 && m_arrived.empty()) {
            CURLMcode code = Perform();
            if (code == CURLM_OK && m_running != 0 && m_arrived.empty()) {
                if (std::chrono::steady_clock::now() >= patience) {
                    Fail(INET_E_RESOURCE_NOT_FOUND,
                         "the server has sent nothing for " + std::to_string(PatienceInSeconds) + " seconds");
                }
                code = curl_multi_poll(m_driver.get(), nullptr, 0, PollMilliseconds, nullptr);
            }
            if (code != CURLM_OK) {
                Fail(INET_E_RESOURCE_NOT_FOUND, curl_multi_strerror(code));
            }
        }
        if (m_isShort) {
            throw std::bad_alloc();
        }
        int further = 0;
        if (const CURLMsg* const end = curl_multi_info_read(m_driver.get(), &further);
            end != nullptr && end->data.result != CURLE_OK) {
            RefuseRedirectOffTheNetwork(end->data.result);
            Fail(INET_E_RESOURCE_NOT_FOUND, curl_easy_strerror(end->data.result));
        }
    }

    CURLMcode Perform() {
        const CURLMcode code = curl_multi_perform(m_driver.get(), &m_running);
        if (m_beforeResolving) {
            m_beforeResolving->SealNewOnes();
            m_beforeResolving.reset();
        }
        return code;
    }

    /// It is refused as a reference from the network to a file is, and not taken for a place that cannot be reached.
    void RefuseRedirectOffTheNetwork(CURLcode result) const {
        const char* target = nullptr;
        if (result == CURLE_UNSUPPORTED_PROTOCOL &&
            curl_easy_getinfo(m_transfer.get(), CURLINFO_EFFECTIVE_URL, &target) == CURLE_OK && target != nullptr &&
            !Location::FromText(target).IsRemote()) {
            Fail(E_ACCESSDENIED, "the server sends it on to \"" + std::string(target) +
                                     "\", which a document from the network may not reach");
        }
    }

    void RequireSuccessStatus() {
        long status = 0;
        curl_easy_getinfo(m_transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status < FirstSuccessStatus || status > LastSuccessStatus) {
            Fail(INET_E_OBJECT_NOT_FOUND, "the server answered with status " + std::to_string(status));
        }
    }

    [[noreturn]] void Fail(HRESULT code, const std::string& why) const {
        throw Failure{code, "Cannot fetch \"" + m_location.Text() + "\": " + why + "."};
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_driver{Allocated(NewDriver()), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_transfer{Allocated(curl_easy_init()), &curl_easy_cleanup};
    std::string m_arrived;
    std::size_t m_taken = 0;
    int m_running = 1;
    bool m_isShort = false;
    std::optional<InheritableSockets> m_beforeResolving;
};

}  // namespace

std::unique_ptr<Source> OpenHttp(const Location& location) {
    // libcurl counts its users. Ours is never given back, so a host's own clean-up cannot pull it from under us.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    auto source = std::make_unique<HttpSource>(location);
    source->AwaitAnswer();
    return source;
}

}  // namespace Platform::Xml
