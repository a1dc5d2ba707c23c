// The program's one HTTP client. It speaks http and https, and reads file:// addresses.
#pragma once

#include "engine/core/exceptions.hpp"

#include <atomic>
#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace Vessa
{

class World;

enum class WebOutcome
{
    Success,
    /// No answer: refused, unknown host, bad address, timed out or cancelled.
    ConnectionFailure,
    /// An answer with a status of 400 or above.
    ErrorStatus,
    /// An answer that could not be taken in: cut off, or redirected too often.
    DataFailure,
};

struct WebResponse
{
    WebOutcome Outcome = WebOutcome::ConnectionFailure;
    /// 0 when there was no answer, and for a file.
    int Status = 0;
    std::string Body;
    /// Empty on success. It never quotes the address, which may hold secrets.
    std::string Error;

    bool Succeeded() const { return Outcome == WebOutcome::Success; }
};

/// A failed request, for callers that have no use for its outcome.
struct WebException : IOException
{
    explicit WebException(const WebResponse& response)
        : IOException(response.Error), Outcome(response.Outcome), Status(response.Status)
    {
    }

    WebOutcome Outcome;
    int Status;
};

/// A request that is under way on the thread pool.
class WebOperation
{
public:
    bool IsDone() const { return done; }

    /// Only once it is done.
    const WebResponse& Response() const { return response; }

private:
    friend struct WebRequest;

    WebResponse response;
    std::atomic<bool> done = false;
};

struct WebRequest
{
    std::string Url;
    std::string Method = "GET";
    /// Sent as they are, with only "Host" and the length of the body added. A malformed one fails the request. Those
    /// that hold credentials do not follow a redirect to another scheme, host or port.
    std::vector<std::pair<std::string, std::string>> Headers;
    std::optional<std::string> Body;
    /// A redirect that would take the body to another scheme, host or port then fails.
    bool BodyHoldsCredentials = false;
    /// In place of Body: sent in chunks, from where it stands to its end. A redirect that wants it again fails.
    std::shared_ptr<std::istream> BodyStream;
    /// For the whole request; zero waits for ever.
    std::chrono::milliseconds Timeout{0};
    /// For each stretch in which no byte goes either way; zero waits for ever.
    std::chrono::milliseconds StallTimeout{0};
    int MaxRedirects = 16;
    /// For the status line and the headers of one reply.
    std::size_t MaxHeaderBytes = 64 * 1024;
    bool ValidatesCertificate = true;
    /// A redirect never leads to a file.
    bool ReadsFiles = true;

    /// The name is a token, and the value stays on its line.
    static bool IsWellFormedHeader(std::string_view name, std::string_view value);

    /// Blocks, on any thread, until it ends or the stop is requested. Failures are outcomes, not exceptions.
    WebResponse Send(const std::stop_token& stop = {}) const;

    /// Send, for the body alone. Throws WebException.
    std::string Fetch(const std::stop_token& stop = {}) const;

    /// The application's quit cancels it.
    std::shared_ptr<const WebOperation> SendAsync(World& world) const;
};

} // namespace Vessa
