/*
 * One thread accepts connections and starts a worker for each, which reads one request, records
 * it, asks the handler, and then writes the reply or holds the connection open. State is what
 * these threads share: Mutex guards the requests, the open sockets and the growing list of
 * workers, and Arrived wakes a test that waits for requests. Connection hides whether TLS is in
 * use and turns a closed socket into an exception that ends the worker. The destructor relies on
 * this, for it shuts the sockets down so that blocked threads fail and can be joined.
 */
#include "tests/support/http_server.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>

using namespace Vessa;

namespace Testing
{
namespace
{

/// A listening socket on a port of the system's choice, and that port.
std::pair<int, int> Listen()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The port in the address is zero, so bind picks a free one, and getsockname writes it back
    // into the same address in network byte order.
    if (bind(listener, general, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, general, &size) != 0)
        throw IOException("Could not listen on loopback");
    return {listener, ntohs(address.sin_port)};
}

std::shared_ptr<SSL_CTX> MakeSelfSignedContext()
{
    constexpr long ValidSeconds = 3600;
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now until an hour after, so a start time of this very second
    // cannot be taken for one in the future.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -ValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ValidSeconds);

    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The public key has to be in place before signing, because the signature covers it. The
    // context takes its own references to the certificate and the key, so the local pointers may
    // let go of theirs.
    if (!X509_set_pubkey(certificate.get(), key.get()) || !X509_sign(certificate.get(), key.get(), EVP_sha256()) ||
        !SSL_CTX_use_certificate(context.get(), certificate.get()) || !SSL_CTX_use_PrivateKey(context.get(), key.get()))
        throw IOException("Could not make a certificate");
    return context;
}

/// TLS writes to its socket in the ordinary way, which would end the process once the other side has gone.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, here the worker that serves the connection, so other
    // threads keep their own handling of the signal. A failed write then comes back as an error
    // for Checked to throw.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Reads and writes throw IOException once the other side has gone.
class Connection
{
public:
    Connection(int socket, SSL_CTX* tlsContext) : socket(socket)
    {
        if (!tlsContext)
            return;
        BlockBrokenPipeSignal();
        tls.reset(SSL_new(tlsContext), SSL_free);
        // The TLS object does not own the socket set this way; Serve closes it after the
        // Connection is gone.
        SSL_set_fd(tls.get(), socket);
        Checked(SSL_accept(tls.get()));
    }

    HttpRequest ReadRequest()
    {
        const std::string first = ReadLine();
        // A first line of fewer than two words makes at() throw, which ends the connection in
        // Serve without a record of the request.
        const auto words = Split(first, ' ');
        HttpRequest request{.Method = std::string(words.at(0)), .Target = std::string(words.at(1))};
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
            request.Headers.emplace_back(line.substr(0, line.find(':')), Trim(line.substr(line.find(':') + 1)));

        // Such a client holds its body back until it is told to go on, so this must be written
        // before the body is read.
        if (request.Header("Expect"))
            Write("HTTP/1.1 100 Continue\r\n\r\n");
        // A missing header also differs from "chunked", and with no Content-Length either the body
        // is empty.
        if (request.Header("Transfer-Encoding") != "chunked")
            request.Body = Read(std::stoul(request.Header("Content-Length").value_or("0")));
        else
        {
            // Each chunk begins with its size in hexadecimal: "1a" means 26 bytes, so 28 are read
            // with the line break after them and 26 are kept. The chunk of size zero ends the
            // loop.
            while (const std::size_t size = std::stoul(ReadLine(), nullptr, 16))
                request.Body += Read(size + 2).substr(0, size);
            // Takes the empty line that follows the last chunk.
            ReadLine();
        }
        return request;
    }

    void Write(std::string_view bytes) const
    {
        while (!bytes.empty())
        {
            bytes.remove_prefix(Checked(tls ? SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                            : send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
        }
    }

    [[noreturn]] void Stall()
    {
        // Whatever still arrives is read but not looked at. The way out is the exception from
        // Checked, when the client leaves or the server's destructor shuts the socket down.
        while (true)
            Fill();
    }

private:
    static std::size_t Checked(ssize_t count)
    {
        // The calls wrapped in this give a positive number when they succeed: a byte count, or 1
        // from SSL_accept. Zero means the end of the connection and less than zero an error, and
        // both are treated alike.
        if (count <= 0)
            throw IOException("The connection has closed");
        return static_cast<std::size_t>(count);
    }

    void Fill()
    {
        char bytes[16384];
        buffer.append(bytes,
                      Checked(tls ? SSL_read(tls.get(), bytes, sizeof bytes) : recv(socket, bytes, sizeof bytes, 0)));
    }

    std::string Read(std::size_t count)
    {
        // One Fill may bring more than was asked for; the rest stays in the buffer for the next
        // read.
        while (buffer.size() < count)
            Fill();
        std::string bytes = buffer.substr(0, count);
        buffer.erase(0, count);
        return bytes;
    }

    std::string ReadLine()
    {
        while (buffer.find("\r\n") == std::string::npos)
            Fill();
        const std::size_t length = buffer.find("\r\n");
        // Takes the line break out of the buffer too, but does not return it: "GET / HTTP/1.1"
        // removes 16 bytes and gives 14.
        return Read(length + 2).substr(0, length);
    }

    int socket;
    std::shared_ptr<SSL> tls;
    std::string buffer;
};

} // namespace

struct HttpServer::State
{
    Handler Answer;
    std::shared_ptr<SSL_CTX> Tls;
    int Listener = -1;
    int Port = 0;
    std::thread Acceptor;
    std::vector<std::thread> Workers;

    std::mutex Mutex;
    std::condition_variable Arrived;
    std::vector<HttpRequest> Requests;
    std::set<int> Open;

    void Accept()
    {
        // Ends when accept4 fails, as it does once the destructor has shut the listener down.
        for (int client = 0; (client = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        {
            const std::scoped_lock lock(Mutex);
            // The socket is listed before its worker starts, so the worker's erase cannot come too
            // early.
            Open.insert(client);
            Workers.emplace_back(&State::Serve, this, client);
        }
    }

    void Serve(int client)
    {
        try
        {
            Connection connection(client, Tls.get());
            const HttpRequest request = connection.ReadRequest();
            // Recorded before the handler runs, so a test can see a request whose reply is still
            // being made or never comes.
            Record(request);
            if (const std::optional<std::string> reply = Answer(request))
                connection.Write(*reply);
            else
                connection.Stall();
        }
        catch (const std::exception&)
        {
            // The client went away, or spoke no HTTP; the test sees that from its side.
        }
        const std::scoped_lock lock(Mutex);
        // Erased and closed under one lock. Otherwise the destructor could shut down a number that
        // is already closed and perhaps in use for something else.
        Open.erase(client);
        close(client);
    }

    void Record(const HttpRequest& request)
    {
        const std::scoped_lock lock(Mutex);
        Requests.push_back(request);
        Arrived.notify_all();
    }
};

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : Headers)
    {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

HttpServer::HttpServer(Handler handler, Security security) : state(std::make_unique<State>())
{
    state->Answer = std::move(handler);
    if (security == Security::SelfSigned)
        state->Tls = MakeSelfSignedContext();
    std::tie(state->Listener, state->Port) = Listen();
    // The thread starts last, because it and its workers use the handler, the TLS context and the
    // listener without a lock.
    state->Acceptor = std::thread(&State::Accept, state.get());
}

HttpServer::~HttpServer()
{
    // Wakes the acceptor from accept4. It is joined before the clients are shut down, so no
    // connection or worker can be added after that.
    shutdown(state->Listener, SHUT_RDWR);
    state->Acceptor.join();
    close(state->Listener);
    {
        const std::scoped_lock lock(state->Mutex);
        for (const int client : state->Open)
            shutdown(client, SHUT_RDWR);
    }
    // The lock is released by now, and has to be: each worker needs it to take its socket off the
    // list before it can finish.
    for (std::thread& worker : state->Workers)
        worker.join();
}

std::string HttpServer::Reply(int status, std::string_view body, std::string_view headerLines)
{
    return fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       headerLines, body);
}

int HttpServer::FreePort()
{
    const auto [listener, port] = Listen();
    close(listener);
    return port;
}

int HttpServer::Port() const
{
    return state->Port;
}

std::string HttpServer::Url(std::string_view target) const
{
    return fmt::format("{}://127.0.0.1:{}{}", state->Tls ? "https" : "http", state->Port, target);
}

std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::scoped_lock lock(state->Mutex);
    return state->Requests;
}

bool HttpServer::WaitForRequests(std::size_t count) const
{
    std::unique_lock lock(state->Mutex);
    // The count is of all requests since the server began, and it is checked before waiting, so
    // those that came earlier count as well.
    return state->Arrived.wait_for(lock, std::chrono::seconds(10), [&] { return state->Requests.size() >= count; });
}

} // namespace Testing
