/*
 * Runs one request on a libcurl easy handle of its own and sorts the result into an outcome. The
 * Transfer sets its options first, then Run drives the handle until it ends, stalls or is stopped,
 * and Judge reads status and error from it. During Run, libcurl calls TakeBody, CountHeader and
 * GiveBody with the Transfer as context; one that has to end the transfer leaves its reason in
 * `refusal` for Judge. OriginOf uses only libcurl's address parser.
 */
#include "engine/net/web_transfer.hpp"

#include "engine/core/text.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <istream>

namespace Vessa::WebTransfer
{
namespace
{

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Free), Free>>;

constexpr int FirstErrorStatus = 400;
constexpr std::chrono::milliseconds LongestPoll = 1s;

class Transfer
{
public:
    explicit Transfer(const WebRequest& request) : request(request) {}

    Reply Perform(const std::stop_token& stop)
    {
        // A local static is initialised once, even when several threads send their first request
        // together; later requests reuse the result.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        handle.reset(initialised == CURLE_OK ? curl_easy_init() : nullptr);
        if (!handle)
            return {{.Error = curl_easy_strerror(CURLE_FAILED_INIT)}};

        SetUpConnection();
        SetUpMethodAndBody();
        SetUpHeaders();
        Judge(Run(stop));

        // Redirect statuses lie below 400 and so count as success here. The text belongs to the
        // handle and is copied into the Reply before the handle goes.
        const char* redirect = response.Succeeded() ? Info<char*>(CURLINFO_REDIRECT_URL) : nullptr;
        return {std::move(response), redirect ? redirect : ""};
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        // The function is variadic, so T must be exactly the type that libcurl reads: 1L for a
        // long option, not 1.
        curl_easy_setopt(handle.get(), option, value);
    }

    template <class T>
    T Info(CURLINFO what) const
    {
        T value{};
        curl_easy_getinfo(handle.get(), what, &value);
        return value;
    }

    void SetUpConnection()
    {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request.ReadsFiles ? "http,https,file" : "http,https");
        // Keeps libcurl from using signals for its timeouts, which do not go together with
        // requests on several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a request that is given up waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
        if (!request.ValidatesCertificate)
        {
            Set(CURLOPT_SSL_VERIFYPEER, 0L);
            Set(CURLOPT_SSL_VERIFYHOST, 0L);
        }
        Set(CURLOPT_WRITEFUNCTION, TakeBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, CountHeader);
        Set(CURLOPT_HEADERDATA, this);
    }

    void SetUpMethodAndBody()
    {
        if (request.BodyStream)
        {
            // Without a length, the body goes in chunks.
            Set(CURLOPT_UPLOAD, 1L);
            Set(CURLOPT_READFUNCTION, GiveBody);
            Set(CURLOPT_READDATA, this);
        }
        else if (request.Body || request.Method == "POST" || request.Method == "PUT")
        {
            // libcurl keeps the pointer without copying, so the body must stay unchanged until Run
            // returns. The explicit size lets it hold zero bytes, and a POST or PUT without a body
            // sends length 0.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body ? request.Body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request.Body ? request.Body->data() : "");
        }
        // HEAD as a mere custom method would leave libcurl waiting for a body that never comes.
        if (request.Method == "HEAD")
            Set(CURLOPT_NOBODY, 1L);
        else
            Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }

    void SetUpHeaders()
    {
        const auto add = [this](const std::string& line)
        { headerLines.reset(curl_slist_append(headerLines.release(), line.c_str())); };

        // To libcurl "Name;" is a header without a value, and "Name:" takes away the one that it would send itself.
        for (const auto& [name, value] : request.Headers)
            add(Trim(value).empty() ? name + ";" : fmt::format("{}: {}", name, value));
        for (const char* unasked : {"Accept:", "Content-Type:", "Expect:"})
            add(unasked);
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    /// Through a multi handle, because only that can be woken the moment the stop is requested.
    CURLcode Run(const std::stop_token& stop)
    {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (!multi || curl_multi_add_handle(multi.get(), handle.get()) != CURLM_OK)
            return CURLE_FAILED_INIT;

        // Declared after `multi`, so it is destroyed first, and its destructor waits for a wake-up
        // that is running on another thread. The multi handle is thus still there whenever it is
        // woken.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        // Stands if a stop ends the loop before libcurl has a result.
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        {
            const std::chrono::milliseconds wait = std::min(LongestPoll, PatienceLeft());
            if (wait <= 0ms)
            {
                result = CURLE_OPERATION_TIMEDOUT;
                break;
            }
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }

        int queued = 0;
        // A result that libcurl already has wins over a stop or a stall noticed in the same round.
        if (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
            result = message->data.result;
        curl_multi_remove_handle(multi.get(), handle.get());
        return result;
    }

    // The time left before the transfer counts as stalled, measured from the last round that saw
    // the byte totals change. With a StallTimeout of 300 ms and the last change 100 ms ago it
    // gives 200, and Run then polls for no longer than that. Rounding up keeps a remainder below 1
    // ms from counting as used up.
    std::chrono::milliseconds PatienceLeft()
    {
        if (request.StallTimeout <= 0ms)
            return std::chrono::milliseconds::max();
        const curl_off_t moved = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) +
                                 Info<long>(CURLINFO_HEADER_SIZE);
        const SteadyClock::time_point now = SteadyClock::now();
        if (std::exchange(bytesMoved, moved) != moved)
            lastMove = now;
        return std::chrono::ceil<std::chrono::milliseconds>(lastMove + request.StallTimeout - now);
    }

    void Judge(CURLcode result)
    {
        // A file leaves the status at 0, which passes as success.
        response.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (result == CURLE_OK && response.Status < FirstErrorStatus)
            response.Outcome = WebOutcome::Success;
        else if (result == CURLE_OK)
        {
            response.Outcome = WebOutcome::ErrorStatus;
            response.Error = fmt::format("The server answered with status {}", response.Status);
        }
        else
        {
            const bool cancelled = result == CURLE_ABORTED_BY_CALLBACK;
            const bool unanswered = response.Status == 0 || cancelled || result == CURLE_OPERATION_TIMEDOUT;
            response.Outcome = unanswered ? WebOutcome::ConnectionFailure : WebOutcome::DataFailure;
            // `refusal` comes first because an abort by GiveBody arrives with the same code as a
            // cancellation.
            response.Error = refusal ? refusal : cancelled ? "The request was cancelled" : curl_easy_strerror(result);
        }
    }

    static std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* context) noexcept
    {
        auto& self = *static_cast<Transfer*>(context);
        // No exception may pass through libcurl's C code, so running out of memory is reported by
        // a count that differs from the one given, which ends the transfer.
        try
        {
            self.response.Body.append(bytes, count);
            return count;
        }
        catch (const std::exception&)
        {
            self.refusal = "The reply does not fit in memory";
            return 0;
        }
    }

    static std::size_t CountHeader(char*, std::size_t, std::size_t count, void* context) noexcept
    {
        auto& self = *static_cast<Transfer*>(context);
        self.headerBytes += count;
        if (self.headerBytes <= self.request.MaxHeaderBytes)
            return count;
        self.refusal = "The headers of the reply are too long";
        return 0;
    }

    static std::size_t GiveBody(char* bytes, std::size_t, std::size_t count, void* context) noexcept
    {
        auto& self = *static_cast<Transfer*>(context);
        std::istream& stream = *self.request.BodyStream;
        try
        {
            stream.read(bytes, static_cast<std::streamsize>(count));
        }
        catch (...) // NOLINT(bugprone-empty-catch): the stream's state is read below.
        {
            // A stream may be set to throw at its end as well as on failure; its state tells which it was.
        }
        // Reading past the end sets both eof and fail: with 10 bytes left and room for 16, the 10
        // are sent, and the next call returns 0, which ends the body.
        if (!stream.bad() && (stream.eof() || !stream.fail()))
            return static_cast<std::size_t>(stream.gcount());
        self.refusal = "The body of the request could not be read";
        return CURL_READFUNC_ABORT;
    }

    const WebRequest& request;
    WebResponse response;
    /// Why one of our callbacks ended the transfer.
    const char* refusal = nullptr;
    std::size_t headerBytes = 0;
    curl_off_t bytesMoved = 0;
    SteadyClock::time_point lastMove = SteadyClock::now();
    // Declared before the handle, which refers to the list and is therefore freed first.
    Owned<curl_slist, curl_slist_free_all> headerLines;
    Owned<CURL, curl_easy_cleanup> handle;
};

std::string PartOf(CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    // The flag fills in the port that the scheme implies, so an https address without a port
    // compares equal to the same one with 443.
    curl_url_get(url, which, &text, CURLU_DEFAULT_PORT);
    const Owned<char, curl_free> owned(text);
    return text ? ToLower(text) : "";
}

} // namespace

Reply Perform(const WebRequest& request, const std::stop_token& stop)
{
    return Transfer(request).Perform(stop);
}

std::string OriginOf(const std::string& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return {};
    return fmt::format("{}://{}:{}", scheme, PartOf(parsed.get(), CURLUPART_HOST),
                       PartOf(parsed.get(), CURLUPART_PORT));
}

} // namespace Vessa::WebTransfer
